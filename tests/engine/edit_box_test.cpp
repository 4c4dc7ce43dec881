/*
 * Drives an edit box with simulated keys, clicks and drags, then checks its text, selection,
 * scrolling and pixels. A test first calls open(), which puts the box in the panel with a fresh
 * text, wholly selected, and gives it the focus; input then reaches it through the driver. state()
 * folds text, caret and anchor into one string, so a single comparison covers all three.
 */
#include "tests/engine/controls_test.h"

namespace engine {
namespace {

class EditBoxTest : public ControlsTest {
protected:
    void open(Size size, int maxLength, std::string_view text)
    {
        box.create(Rect::at({20, 20}, size), panel);
        box.canvas().setFonts(font);
        // The limit comes before the text, so that a longer text is cut on the way in: with 6,
        // "Aqueduct" becomes "Aquedu".
        box.setMaxLength(maxLength);
        box.setText(text);
        box.show();
        box.onFocus(true);
    }

    /// The text with "|" for the caret and, when it lies elsewhere, "^" for the anchor.
    std::string state() const
    {
        std::string text = box.text();
        text.insert(box.caret(), "|");
        // The caret mark already in the text shifts what follows by one. With caret 0 and anchor
        // 3, "old" becomes "|old", and the anchor goes in at 3 + 1: "|old^".
        if (box.anchor() != box.caret())
            text.insert(box.anchor() + (box.anchor() > box.caret() ? 1 : 0), "^");
        return text;
    }

    EditBox box{engine};
};

TEST_F(EditBoxTest, KeysEditAndRefusedEditsBeep)
{
    // The box holds at most 8 characters. A full "old mill" refuses X with a beep, yet takes it
    // when two selected letters make room. Right at the end of the text adds a space while there
    // is room, and beeps at 8.
    const struct {
        std::string_view text;
        int anchor;
        int caret;
        KeyCode key;
        std::string_view expected;
        bool beeps = false;
    } cases[] = {
        {"old mill", 8, 8, Key::X, "old mill|", true},
        {"old mill", 1, 3, Key::X, "ox| mill"},
        {"old", 1, 1, Key::Numpad7, "o7|ld"},
        {"old", 3, 3, Key::Right, "old |"},
        {"old mill", 8, 8, Key::Right, "old mill|", true},
        {"old dam", 7, 7, withControl(Key::Left), "old| dam"},
        {"old dam", 3, 3, withControl(Key::Left), "|old dam"},
        {"old dam", 0, 0, withControl(Key::Right), "old |dam"},
        {"old dam", 4, 4, withControl(Key::Right), "old dam|"},
        {"old", 3, 3, withShift(Key::Home), "|old^"},
        {"old", 1, 1, withShift(Key::End), "o^ld|"},
        {"old", 3, 0, Key::Left, "|old"},
        {"old", 2, 2, Key::Backspace, "o|d"},
        {"old", 0, 0, Key::Backspace, "|old", true},
        {"old", 2, 2, withShift(Key::Backspace), "ol|d", true},
        {"old", 1, 1, Key::Delete, "o|d"},
        {"old", 3, 3, Key::Delete, "old|", true},
        {"old mill", 6, 2, Key::Delete, "ol|ll"},
        {"old", 1, 1, Key::Down, "o|ld"},
    };
    for (const auto& each : cases) {
        open({200, 24}, 8, each.text);
        box.setSelection(each.anchor, each.caret);
        // The count runs on through the whole test, so only its growth belongs to this row.
        const int beeps = driver.backend().beepCount();
        driver.press(each.key);
        EXPECT_EQ(state(), each.expected);
        EXPECT_EQ(driver.backend().beepCount() - beeps, each.beeps ? 1 : 0) << each.expected;
    }
}

TEST_F(EditBoxTest, TextIsCutToTheMaximumLengthAndNeverExceeds255)
{
    open({200, 24}, 6, "Aqueduct");
    EXPECT_EQ(state(), "^Aquedu|");
    box.setMaxLength(3);
    EXPECT_EQ(state(), "^Aqu|");
    driver.type("\xC5{s");
    EXPECT_EQ(state(), "\xC5{s|");

    open({200, 24}, 300, std::string(254, 'x'));
    // End drops the selection that open() leaves; otherwise the y would replace all 254
    // characters.
    driver.press(Key::End);
    driver.type("yz");
    EXPECT_EQ(box.text(), std::string(254, 'x') + 'y');
}

TEST_F(EditBoxTest, ANarrowBoxScrollsWithTheCaret)
{
    open({60, 24}, 40, "");
    driver.type("The long road to Tyre");
    const int first = box.firstVisibleCharacter();
    // The view starts at the earliest character from which the rest still fits: one character
    // sooner, the text would be 52 pixels wide or more.
    EXPECT_LT(font.textWidth(box.text().substr(first)), 52);
    EXPECT_GE(font.textWidth(box.text().substr(first - 1)), 52);
    driver.press(Key::Home);
    EXPECT_EQ(box.firstVisibleCharacter(), 0);
    driver.press(Key::End);
    EXPECT_EQ(box.firstVisibleCharacter(), first);
}

TEST_F(EditBoxTest, AClickPlacesTheCaretAndADragSelects)
{
    open({200, 24}, 40, "harbour town");
    // Text starts 4 pixels from the edge; one more pixel puts the point just inside the next
    // character.
    const auto after = [&](std::string_view text) { return box.localToScreen({4 + font.textWidth(text) + 1, 10}); };
    driver.click(after("har"));
    EXPECT_EQ(state(), "har|bour town");
    driver.drag(after("h"), after("harbou"));
    // The drag ends on the r and takes it in, so the caret lands at 7, whereas the click above
    // stopped before the letter it hit.
    EXPECT_EQ(state(), "h^arbour| town");
    screenshot("edit_box");
}

TEST_F(EditBoxTest, TheCaretBlinksOnlyWhileTheBoxHasTheFocusAndAMaskHidesTheText)
{
    open({200, 24}, 40, "");
    const auto caretShows = [&] { return colourAt(box.canvas(), {4, 12}) == kBlack; };
    driver.pass(600);
    EXPECT_TRUE(caretShows());
    driver.pass(500);
    EXPECT_FALSE(caretShows());
    box.onFocus(false);
    driver.pass(500);
    EXPECT_FALSE(caretShows());

    const auto inkOf = [&](std::string_view text) {
        box.setText(text);
        return extentWhere(box.canvas(), [](Colour colour) { return colour != kWhite; });
    };
    // Bevel pixels would count as ink and could stretch the rectangle to the whole box, whatever
    // the text.
    box.style().bevelLines = 0;
    const Rect stars = inkOf("****");
    box.setMasked(true);
    EXPECT_EQ(inkOf("WWWW"), stars);
}

TEST_F(EditBoxTest, ASelectionInABoxLowerThanALineLeavesTheBevelWhole)
{
    constexpr Colour kEdge = Colour::rgb(125, 90, 34);
    constexpr Colour kBand = Colour::rgb(181, 207, 181);
    open({120, font.lineHeight() - 4}, 20, "Rome");
    box.style().bevelLight = kEdge;
    box.style().bevelDark = kEdge;
    box.style().bevelLines = 1;
    box.style().selection = kBand;
    box.setSelection(0, 4);
    box.redraw();

    const Rect band = extentOf(box.canvas(), kBand);
    // An empty band would let the loop below pass without a single check.
    ASSERT_FALSE(band.empty());
    const int bottom = box.canvas().height() - 1;
    for (int x = band.left; x < band.right; ++x) {
        EXPECT_EQ(colourAt(box.canvas(), {x, 0}), kEdge) << x;
        EXPECT_EQ(colourAt(box.canvas(), {x, bottom}), kEdge) << x;
    }
}

TEST_F(EditBoxTest, ATallBoxWrapsScrollsAndMovesByLines)
{
    open({90, 3 * font.lineHeight()}, 80, "northern southern eastern western central");
    ASSERT_TRUE(box.scrollBar().isShown());
    EXPECT_EQ(box.scrollBar().maximum(), 3);

    driver.press(Key::Home);
    // Each of the five words has its own line, so four steps down from the start end before
    // "central".
    for (int line = 0; line < 4; ++line)
        driver.press(withShift(Key::Down));
    EXPECT_EQ(state(), "^northern southern eastern western |central");
    EXPECT_EQ(box.scrollBar().value(), 2);
    screenshot("edit_lines");

    driver.press(Key::Delete);
    EXPECT_FALSE(box.scrollBar().isShown());
}

} // namespace
} // namespace engine
