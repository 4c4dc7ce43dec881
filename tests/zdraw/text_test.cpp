/*
 * Checks how fonts measure and draw by reading pixels back from small in-memory surfaces. Most
 * drawing tests pass a blank surface to `written`, which selects a font, draws and returns the
 * picture. They then judge it by the bounds of its ink or by the set of its pixel values; one test
 * looks for gaps between columns instead. Expected positions follow from the fixed starting point
 * in `written` plus the font's own measured width.
 */
#include "tests/zdraw/drawing_test.h"

#include <set>

namespace zdraw {
namespace {

class Text : public DrawingTest {
protected:
    Handle<FontInterface> fontOf(FontStyles styles = {})
    {
        Handle<FontInterface> font = graphics.newFont();
        EXPECT_EQ(font->create("Arial", 20, styles), Status::Ok);
        return font;
    }

    // Tests count on this position: the text starts at x 10 and its baseline is y 25. The local
    // handle to the font ends with the `selectFont` statement, so the drawing relies on what the
    // surface keeps.
    Picture written(DrawSurface& surface, std::string_view text, FontStyles styles = {})
    {
        surface.selectFont(*fontOf(styles));
        surface.textOut({10, 25}, text);
        return pictureOf(surface);
    }

    // The top-left pixel stands for the background, so nothing may be drawn there. Right and
    // bottom are exclusive: a single inked pixel at (3, 4) gives {3, 4, 4, 5}. A blank picture
    // gives a default Rect.
    static Rect inkOf(const Picture& picture)
    {
        Rect ink;
        for (int y = 0; y < std::ssize(picture); ++y)
            for (int x = 0; x < std::ssize(picture[y]); ++x)
                if (picture[y][x] != picture[0][0])
                    ink = ink.united(Rect::at(x, y, 1, 1));
        return ink;
    }

    // The background counts as a value too, so unsmoothed text in one colour yields exactly two.
    static std::set<int> valuesOf(const Picture& picture)
    {
        std::set<int> values;
        for (const std::vector<int>& row : picture)
            values.insert(row.begin(), row.end());
        return values;
    }
};

TEST_F(Text, MetricsSurroundTheCharacterHeight)
{
    const auto font = fontOf();
    const FontMetrics metrics = font->metrics();
    EXPECT_EQ(metrics.ascent + metrics.descent - metrics.internalLeading, 20);
    EXPECT_EQ(metrics.ascentAboveLeading, metrics.ascent - metrics.internalLeading);
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent);
    EXPECT_GT(fontOf(FontStyle::Bold)->textWidth("Granary"), font->textWidth("Granary"));

    // The handle still owns the font object after `release`; its measurements must drop to zero
    // rather than fail.
    font->release();
    EXPECT_EQ(font->metrics().lineHeight, 0);
    EXPECT_EQ(font->textWidth("Granary"), 0);
}

TEST_F(Text, AMissingFontFileFailsUnlessAFreeFaceStandsIn)
{
    const auto font = graphics.newFont();
    // Neither path exists. The outcome depends on the face name, for which the second call finds a
    // replacement.
    EXPECT_EQ(font->installTruetype("/missing/a", "Nobody's Face", 12, {}), Status::Failed);
    EXPECT_EQ(font->installTruetype("/missing/LSANS.TTF", "Lucida Sans", 12, {}), Status::Ok);
    EXPECT_GT(font->textWidth("a"), 0);
    // An overlong face name still yields a font, whereas a negative height is refused.
    EXPECT_EQ(font->create(std::string(500, 'x'), 12, {}), Status::Ok);
    EXPECT_EQ(font->create("Arial", -12, {}), Status::FontNotCreated);
}

TEST_F(Text, StandsOnItsBaselineAndIsAsWideAsMeasured)
{
    const int right = 10 + fontOf()->textWidth("HIH");
    const Rect plain = inkOf(written(*blank(16, {80, 40}, kWhite), "HIH"));
    EXPECT_EQ(plain.bottom, 25);
    // The ink of an H begins slightly inside its advance width, hence 11 rather than 10, with a
    // pixel of tolerance.
    EXPECT_NEAR(plain.left, 11, 1);
    EXPECT_NEAR(plain.right, right - 1, 1);

    // An underline spans the whole advance width, so left and right are exact here, and it lies
    // below the baseline.
    const Rect underlined = inkOf(written(*blank(16, {80, 40}, kWhite), "HIH", FontStyle::Underline));
    EXPECT_GT(underlined.bottom, 26);
    EXPECT_EQ(underlined.left, 10);
    EXPECT_EQ(underlined.right, right);

    const auto clipped = blank(16, {80, 40}, kWhite);
    clipped->setClip({15, 15, 30, 22});
    // Uniting the ink with the clip gives back the clip only if no ink lies outside it.
    EXPECT_EQ(inkOf(written(*clipped, "HIH", FontStyle::Underline)).united({15, 15, 30, 22}), clipped->clipRect());
}

/// The widest run of blank columns between the first and the last inked column.
int widestGapInside(const Picture& picture, int background)
{
    std::vector<bool> inked(picture[0].size());
    for (const std::vector<int>& row : picture)
        for (std::size_t x = 0; x < row.size(); ++x)
            inked[x] = inked[x] || row[x] != background;
    const auto first = std::find(inked.begin(), inked.end(), true);
    // `base()` points one past the last inked column. In a blank picture `first` is the end and
    // `last` the beginning, so the loop is skipped and the result is 0.
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    int widest = 0;
    for (auto column = first; column < last;) {
        // Each pass skips a run of ink and the blank run after it. For columns 1 1 0 0 1 0 1 the
        // gaps are 2, then 1, then 0 when no blank is left, so the result is 2.
        const auto gapEnd = std::find(std::find(column, last, false), last, true);
        widest = std::max<int>(widest, static_cast<int>(gapEnd - std::find(column, last, false)));
        column = gapEnd;
    }
    return widest;
}

TEST_F(Text, LettersOfAWordNeverStandASpaceApart)
{
    // Each glyph is hinted on its own, which can move its edges by up to half a pixel either way; at small
    // sizes two such roundings once opened "turns" into "tu rns".
    for (const std::string_view word : {"turns", "Military", "minimum", "Hangzhou"})
        for (const FontStyles styles : {FontStyles{}, FontStyles{FontStyle::Bold}})
            for (int size = 6; size <= 42; size += 2) {
                Handle<FontInterface> font = graphics.newFont();
                ASSERT_EQ(font->create("Lucida Sans", size, styles), Status::Ok);
                const int space = font->textWidth(" ");
                for (const int background : {kWhite, int{kKeyPixel555}}) {
                    // The surface grows with the text so that nothing is cut off: "turns" at size
                    // 6 gets 62 by 12 pixels, with its baseline at y 9.
                    const auto surface =
                        blank(16, {40 + 3 * size * static_cast<int>(word.size()) / 4, 2 * size}, background);
                    surface->selectFont(*font);
                    surface->textOut({10, 3 * size / 2}, word);
                    const Picture picture = pictureOf(*surface);
                    EXPECT_LT(widestGapInside(picture, background), space)
                        << word << " at " << size << (styles.has(FontStyle::Bold) ? " bold" : "")
                        << (background == kWhite ? "" : " on the key colour");
                    // The tolerance grows with the size, from 1 pixel at size 6 to 6 pixels at
                    // size 42.
                    EXPECT_NEAR(inkOf(picture).right, 10 + font->textWidth(word), 1 + size / 8)
                        << word << " at " << size;
                }
            }
}

TEST_F(Text, IsSmoothedButLeavesNoFringeOnTheKeyColour)
{
    // Many values mean blended edges. On the key colour a blend would no longer equal the key and
    // would show as a fringe, so exactly two values are allowed there.
    EXPECT_GT(valuesOf(written(*blank(16, {80, 40}, kWhite), "Sow")).size(), 8U);

    const auto keyed = blank(16, {80, 40}, kKeyPixel555);
    keyed->setTextColourRgb(0, 255, 0);
    EXPECT_EQ(valuesOf(written(*keyed, "Sow")), (std::set<int>{rgb5(0, 31, 0), kKeyPixel555}));
    // An empty rectangle fills the whole surface. Without this the green of the first text would
    // remain as a third value.
    keyed->fillRect({}, Colour::key());
    keyed->setPalette(palette.get());
    keyed->setTextColourIndex(7);
    EXPECT_EQ(valuesOf(written(*keyed, "Sow")), (std::set<int>{c(7), kKeyPixel555}));
}

TEST_F(Text, On8BitsIsAnIndexOrTheNearestColour)
{
    const auto surface = blank(8, {80, 40}, 255);
    surface->setTextColourIndex(7);
    EXPECT_EQ(valuesOf(written(*surface, "Sow")), (std::set{7, 255}));
    setColour(40, {200, 0, 0});
    surface->setPalette(palette.get());
    // The second text lands on the same pixels as the first, so no 7 survives. Pure red is not in
    // the palette under that index; entry 40 is taken as the nearest.
    surface->setTextColourRgb(255, 0, 0);
    EXPECT_EQ(valuesOf(written(*surface, "Sow")), (std::set{40, 255}));
}

} // namespace
} // namespace zdraw
