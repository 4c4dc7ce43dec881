/*
 * Checks how marked-up text is cut into runs, measured, aligned, wrapped and drawn, and what it
 * leaves behind on the canvas: link targets, spots for the mouse and open styles. A hook on the
 * text options notes each run and its position, so most tests compare words and places instead of
 * pixels. Expected widths are measured with the same fonts and not written as numbers, which keeps
 * the tests independent of exact glyph sizes. Drawing and measuring are checked against each
 * other, as callers reserve space by the one and fill it by the other.
 */
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Brace text uses the large font and other text the plain one. The canvas is a reference into the
// widget, so the widget has to be declared before it.
class CanvasTextTest : public EngineTest {
protected:
    CanvasTextTest()
    {
        plain.create(engine, "Arial", 14);
        large.create(engine, "Arial", 24, FontStyle::Bold);
        widget.open({0, 0, 400, 300});
        canvas.setFonts(plain, &large);
        canvas.setTextColours(kWhite);
        // The hook only listens: after it returns true the text is still drawn, which the tests
        // that look at ink depend on.
        canvas.textOptions().drawHook = [this](std::string_view run, Point at) {
            runs.emplace_back(run);
            places.push_back(at);
            return true;
        };
    }

    Rect ink() const
    {
        return extentWhere(canvas, [](Colour colour) { return colour != kBlack; });
    }

    Font plain;
    Font large;
    Probe widget{engine};
    Canvas& canvas = widget.canvas();
    std::vector<std::string> runs;
    std::vector<Point> places;
};

TEST_F(CanvasTextTest, MarkupCutsRunsAndEachIsMeasuredInItsFont)
{
    // A square bracket closes a style opened by a brace, a doubled brace stands for one literal
    // brace, and a link shows its text without its target.
    const std::string_view text = "a{b]c{{=^$5 $LINK<d=hidden>e";
    const int end = canvas.drawText(text, {10, 10});
    EXPECT_THAT(runs, ElementsAre("a", "b", "c", "{", "=^", "$5 ", "d", "e"));
    // Each run is measured on its own: an ordinary "$" begins a run of its own as well.
    int runsWidth = large.textWidth("b");
    for (const std::string_view run : {"a", "c", "{", "=^", "$5 ", "d", "e"})
        runsWidth += plain.textWidth(run);
    EXPECT_EQ(end, 10 + runsWidth);
    EXPECT_EQ(canvas.textWidth(text), end - 10);

    // The other font applies just to this one expression and covers brace text too. The next line
    // is back to the large font.
    EXPECT_EQ(canvas.withFont(plain)->textWidth("{b}"), plain.textWidth("b"));
    EXPECT_EQ(canvas.textWidth("{b}"), large.textWidth("b"));
    canvas.textOptions().markup = false;
    EXPECT_EQ(canvas.textWidth("{b}"), plain.textWidth("{b}"));

    // Plain text takes nothing from a style that marked-up text left open.
    canvas.textOptions().markup = true;
    // The brace is left open on purpose. With markup off, the following text must be measured and
    // drawn in the plain font all the same.
    canvas.drawText("{open", {0, 40});
    canvas.textOptions().markup = false;
    EXPECT_EQ(canvas.textWidth("bbb"), plain.textWidth("bbb"));
    EXPECT_EQ(canvas.drawText("bbb", {0, 80}), plain.textWidth("bbb"));
}

TEST_F(CanvasTextTest, StylesShareABaselineAndFallBackOnThePlainColours)
{
    // Brace text gets a colour but no shadow of its own, while bracket text has no colours set and
    // takes the plain red with its blue shadow 40 pixels below.
    canvas.setTextColours(kRed, kBlue, {0, 40});
    canvas.setBraceTextColours(kGreen);
    canvas.drawText("[EH] {EH}", {10, 10});
    const auto inkOf = [&](Colour channel) {
        // Smoothed glyph edges are darker shades of a colour, so ink is found by its channel bits
        // and not by an exact match.
        return extentWhere(canvas, [=](Colour each) { return (each.lowWord() & channel.lowWord()) != 0; });
    };
    // The large font sets the baseline for the whole line, also for the bracket text that comes
    // before it.
    EXPECT_EQ(inkOf(kRed).bottom, 10 + large.capHeight());
    EXPECT_EQ(inkOf(kGreen).bottom, inkOf(kRed).bottom);
    EXPECT_EQ(inkOf(kBlue), inkOf(kRed).moved({0, 40}));
}

TEST_F(CanvasTextTest, TheTextPaletteGivesIndicesTheirColoursAndTurnsOffShadow255)
{
    Palette palette;
    palette.setFromColourTable(engine, std::array{Rgb{0, 255, 0}}, 20);
    engine.setTextPalette(&palette);
    canvas.setTextColours(Colour::index(20), Colour::index(255), {0, 100});
    canvas.drawText("{H}", {10, 10});
    EXPECT_FALSE(extentOf(canvas, kGreen).empty());
    // A shadow would be drawn 100 pixels further down, so ink that ends above 100 proves there is
    // none.
    EXPECT_LT(ink().bottom, 100);
}

TEST_F(CanvasTextTest, AnUnderscoreIsABlankAndATabGoesToTheNextStop)
{
    canvas.drawText("H", {90, 10});
    const Rect atNinety = ink();
    for (const int tabAt : {60, 65, 89}) {
        canvas.clear(kBlack);
        // The start is moved left by one blank, which puts the tab itself at 60, 65 or 89. From
        // all three it goes to 90, even from 60, where the match also shows that the underscore
        // leaves no ink and is as wide as a blank.
        canvas.drawText("_\tH", {tabAt - plain.textWidth(" "), 10});
        EXPECT_EQ(ink(), atNinety) << tabAt;
    }
}

TEST_F(CanvasTextTest, LinesAreAligned)
{
    const int width = plain.textWidth("word");
    // The box measures 101 by 41. Text given a width is centred by halving the space left over,
    // while text centred on a point moves left by half its own width.
    const Rect box{100, 50, 201, 91};
    const int middle = 50 + (41 - plain.capHeight()) / 2;
    canvas.drawTextCentredAt("word", {100, 7});
    canvas.drawTextRightAt("word", {100, 7});
    canvas.drawTextCentredInWidth("word", {100, 7}, 101);
    canvas.drawTextRightInWidth("word", {100, 7}, 101);
    canvas.drawTextLeftInRect("word", box);
    canvas.drawTextInRect("word", box);
    canvas.drawTextRightInRect("word", box);
    const int centred = 100 + (101 - width) / 2;
    EXPECT_THAT(places,
                ElementsAre(Point{100 - width / 2, 7}, Point{100 - width, 7}, Point{centred, 7}, Point{201 - width, 7},
                            Point{100, middle}, Point{centred, middle}, Point{201 - width, middle}));
}

TEST_F(CanvasTextTest, LinesBreakAtBlanksAndAnOverlongWordOverflows)
{
    // This width holds two words exactly, so a line may fill it completely; one pixel less and
    // they part.
    const int two = plain.textWidth("aa aa");
    EXPECT_THAT(canvas.wrapLines("aa aa aa aa aa", two), ElementsAre("aa aa", "aa aa", "aa"));
    EXPECT_THAT(canvas.wrapLines("aa aa aa", two - 1), ElementsAre("aa", "aa", "aa"));
    EXPECT_THAT(canvas.wrapLines("aa overlongword aa ", two), ElementsAre("aa", "overlongword", "aa "));
    EXPECT_THAT(canvas.wrapLines("{overlongword} aa", two), ElementsAre("{overlongword", "} aa"));
    // A run's first word that no longer fits moves whole, its leading blank too, with the marks before it.
    EXPECT_THAT(canvas.wrapLines("[aa aa] aa", two), ElementsAre("[aa aa", "] aa"));
    // The target between the equals sign and the closing bracket takes no room. What shows is two
    // words, so the line is not broken.
    EXPECT_THAT(canvas.wrapLines("$LINK<aa=a long key> aa", two), ElementsAre("$LINK<aa=a long key> aa"));
    // A doubled brace that does not fit moves to the next line whole and is not split into two
    // style marks.
    EXPECT_THAT(canvas.wrapLines("aa aa{{", two), ElementsAre("aa aa", "{{"));
    // A negative width must not loop forever or drop text: a word still goes on each line.
    EXPECT_THAT(canvas.wrapLines("a b", -5), ElementsAre("a", "b"));
    EXPECT_EQ(canvas.wrappedTextHeight("aa aa aa", two), 2 * plain.lineHeight());
}

TEST_F(CanvasTextTest, BreakLineCarriesAnOpenStyleToTheNextLine)
{
    const int room = large.textWidth("aa") + 3;
    // The width is passed in and out. After a break it is 0; when the text ends on the line it
    // holds the space left over. That is why it is set again before each further call.
    int width = room;
    EXPECT_EQ(canvas.breakLine("{aa a a}", width), "a a}");
    EXPECT_EQ(width, 0);
    EXPECT_EQ(canvas.breakLine("a a}", width = room), "a}");
    EXPECT_EQ(canvas.breakLine("a}", width = room), std::nullopt);
    // The last two texts have no opening brace, yet the letter is measured in the large font. The
    // style stays open on the canvas from the first call, so the lines of a text have to be broken
    // in order.
    EXPECT_EQ(width, room - large.textWidth("a"));
}

TEST_F(CanvasTextTest, ItemsFlowIntoParagraphsWithAHangingIndent)
{
    using enum TextItem::Kind;
    const TextItem items[] = {{"aa"}, {"aa aa"}, {"", EmptyLine}, {"b", Centred}, {"c", Paragraph}, {"d"}};
    const int width = plain.textWidth("aa aa");
    const int line = plain.lineHeight();
    canvas.textOptions().hangingIndent = 4;

    // The first two items flow together as three words, two of which fit, so the third goes to the
    // next line with the indent of 4. The empty line, the centred item and the new paragraph take
    // one line each: 2 + 1 + 1 + 1 = 5.
    EXPECT_EQ(canvas.drawTextItems(items, {10, 0}, width), 5 * line);
    EXPECT_EQ(canvas.textItemsHeight(items, width), 5 * line);
    EXPECT_THAT(runs, ElementsAre("aa aa", "aa", "b", "c d"));
    EXPECT_THAT(places, ElementsAre(Point{10, 0}, Point{14, line},
                                    Point{10 + (width - plain.textWidth("b")) / 2, 3 * line}, Point{10, 4 * line}));
}

TEST_F(CanvasTextTest, TheBlankBetweenTwoItemsEndsTheLineItDoesNotFitAfter)
{
    // The blank joining two items belongs to the first: after a style mark it does not start the next line, as a
    // blank inside one item's text does.
    const TextItem items[] = {{"{aa}"}, {"aa"}, {"$LINK<aa=1>", TextItem::Kind::Paragraph}, {"aa aa"}};
    // The width holds one word in the large font. The link opens a paragraph and so starts at 10;
    // the lines that continue a paragraph start at 14.
    const int width = large.textWidth("aa");
    const int line = plain.lineHeight();
    canvas.textOptions().hangingIndent = 4;

    EXPECT_EQ(canvas.drawTextItems(items, {10, 0}, width), 5 * line);
    EXPECT_EQ(canvas.textItemsHeight(items, width), 5 * line);
    EXPECT_THAT(runs, ElementsAre("aa", "aa", "aa", "aa", "aa"));
    EXPECT_THAT(places, ElementsAre(Point{10, 0}, Point{14, line}, Point{10, 2 * line}, Point{14, 3 * line},
                                    Point{14, 4 * line}));

    // Within one text the blank after the closing brace does go to the next line, unlike the
    // joining blank above.
    EXPECT_THAT(canvas.wrapLines("{aa} aa", width), ElementsAre("{aa", "} aa"));
}

TEST_F(CanvasTextTest, ItemsFlowingIntoNoWidthPutEachWordOnALineOfItsOwn)
{
    // A flow has no width left for any word, so each one overflows a line of its own.
    const TextItem items[] = {{"aa b"}, {"c"}};
    const int line = plain.lineHeight();

    // No hanging indent is set here, so the continued lines start at the same x as the first.
    EXPECT_EQ(canvas.drawTextItems(items, {10, 0}, 0), 3 * line);
    EXPECT_EQ(canvas.textItemsHeight(items, 0), 3 * line);
    EXPECT_THAT(runs, ElementsAre("aa", "b", "c"));
    EXPECT_THAT(places, ElementsAre(Point{10, 0}, Point{10, line}, Point{10, 2 * line}));
}

TEST_F(CanvasTextTest, ALinkHasItsTargetAndASpotOnEachOfItsLines)
{
    const int width = plain.textWidth("aa aa");
    // The first link breaks after one word, giving lines that read "aa aa" and "aa b". It is
    // stored once but has a spot on both lines.
    canvas.drawParagraph("aa $LINK<aa aa=12 x> $LINK<b=KEY>", {0, 0}, width);
    ASSERT_EQ(canvas.links().size(), 2U);
    // The leading number of a target becomes the id and the rest is passed over. A target that is
    // no number gets -1 and is found by its text.
    EXPECT_EQ(canvas.links()[0].id, 12);
    EXPECT_EQ(canvas.links()[1].id, -1);
    EXPECT_EQ(canvas.links()[1].text, "KEY");

    const auto linkAt = [&](Point at) {
        // A spot's id is the link's place in the list, not the id from the target: the link with
        // target 12 is hit as 0.
        const Spot* spot = canvas.linkSpots().hitTest(at);
        return spot ? spot->id : -1;
    };
    EXPECT_EQ(linkAt({1, 1}), -1);
    EXPECT_EQ(linkAt({width - 1, 1}), 0);
    EXPECT_EQ(linkAt({1, plain.lineHeight() + 1}), 0);
    EXPECT_EQ(linkAt({plain.textWidth("aa ") + 1, plain.lineHeight() + 1}), 1);
}

TEST_F(CanvasTextTest, TheFortyFirstLinkIsRefusedWithAWarning)
{
    for (int link = 1; link <= 41; ++link)
        canvas.drawText("$LINK<a=" + std::to_string(link) + '>', {0, link});
    // The refused link adds neither a target nor a spot, so the last one kept is number 40.
    EXPECT_EQ(canvas.links().back().id, 40);
    EXPECT_EQ(canvas.linkSpots().spots().size(), 40U);
    ASSERT_EQ(driver.backend().messageBoxes().size(), 1U);
    EXPECT_EQ(driver.backend().messageBoxes()[0].text, "Maximum hypertext links exceeded!");
}

// Stands in for a drop-down list inside text. It remembers where it was asked to appear, and the
// size it returns decides how far the drawn text moves on.
struct Selector final : DropDownList {
    explicit Selector(Engine& engine) : DropDownList(engine.substitutions()) {}

    std::string_view currentText() const override { return "Great Wall"; }
    Size showInText(Widget&, Point at, int width, int, const Font&) override
    {
        field = Rect::at(at, {width, 20});
        return field.size();
    }

    Rect field;
};

TEST_F(CanvasTextTest, ADropDownShowsItsSelectorWhileThatLivesAndThenTheMarker)
{
    const Sprite marker = block({9, 9}, 1);
    canvas.textOptions().dropDownMarker = &marker;
    const int start = plain.textWidth("Build ");
    // The expanded text is kept beyond the block in which the selector lives, so the same string
    // can be drawn with and without one.
    std::string text;
    {
        Selector selector(engine);
        engine.substitutions().setSubstitutionDropDown(3, selector);
        text = engine.substitutions().expandText("Build $DROPDOWN3?");
        EXPECT_EQ(canvas.textWidth(text), plain.textWidth("Build Great Wall?") + 25);
        // Cut short before its end, a drop-down still measures the selector's arrow, marker or none.
        EXPECT_EQ(canvas.textWidth("Build $DROPDOWN3Gre"), plain.textWidth("Build Gre") + 30);
        // The text after the selector starts at the 200 pixels it returned, not at the width of
        // its caption. The caption is left to the selector, so the hook sees just the text around
        // it.
        EXPECT_EQ(canvas.drawText(text, {0, 5}), start + 200 + plain.textWidth("?"));
        EXPECT_EQ(selector.field, Rect::at(start, 5, 200, 20));
        EXPECT_THAT(runs, ElementsAre("Build ", "?"));
    }
    // The selector has been destroyed, so the text must not reach for it and shows the 9-pixel
    // marker instead.
    canvas.drawText(text, {0, 50});
    EXPECT_EQ(extentOf(canvas, kRed), Rect::at(start, 50, 9, 9));
    const std::span<const Spot> spots = canvas.dropDownSpots().spots();
    ASSERT_EQ(spots.size(), 2U);
    // Both spots carry the drop-down's number, 3. The value is 1 for the drawing with a live
    // selector and 0 for the one with the marker.
    EXPECT_EQ(std::tuple(spots[0].id, spots[0].value, spots[1].value), std::tuple(3, 1, 0));
}

TEST_F(CanvasTextTest, AFontSetRoundsSizesDownAndHoldsThemToItsRange)
{
    FontSet set;
    // Asking before the set is built gives an empty font, not a failure.
    EXPECT_FALSE(set.font(12));
    // A step of 0 would never get from 6 to 42, so it is refused.
    EXPECT_EQ(set.build(engine, "", "Arial", 6, 42, 0), Status::BadArgument);
    ASSERT_EQ(set.build(engine, "", "Arial", 6, 42, 2), Status::Ok);
    // With a step of 2 from 6 there is no size 25, so 24 is used, the size of the fixture's bold
    // font.
    EXPECT_EQ(set.font(25, FontStyle::Bold).textWidth("sample"), large.textWidth("sample"));
    EXPECT_EQ(set.font(14).textWidth("sample"), plain.textWidth("sample"));
    EXPECT_EQ(&set.font(1), &set.font(6));
    // Style bits are held to 7 just as the size is held to 42. Masking would not do, as it would
    // turn 9 into 1.
    EXPECT_EQ(&set.font(50, FontStyles::fromBits(9)), &set.font(42, FontStyles::fromBits(7)));
}

} // namespace
} // namespace engine
