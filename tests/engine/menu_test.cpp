/*
 * Drives a popup menu with simulated keys and clicks and checks which row it answers with. The
 * fixture builds six rows, and popUp starts the menu's own loop through the driver, which hands
 * control back to the test while the menu waits for input. The answer lands in chosen when that
 * loop ends: a row index, or -1 for no choice. Tests that leave the menu open press Escape before
 * they return. The last test hangs two menus on a bar, where the choice arrives as an item id
 * instead.
 */
#include "engine/widgets/menu_bar.h"
#include "tests/engine/controls_test.h"

namespace engine {
namespace {

class MenuTest : public ControlsTest {
protected:
    MenuTest()
    {
        // Row indexes count from 0 and include the separator, so id 13 is row 3 and id 15 is row
        // 5. The tests use both kinds of number.
        menu.reset();
        menu.addItem(10, "&Fortify|F");
        menu.addSeparator(11);
        menu.addItem(12, "Sell && &buy");
        menu.addItem(13, "&Wait");
        menu.addItem(14, "Salt & pepper");
        menu.addItem(15, "Dis&band");
        menu.setItemDisabled(15);
    }

    void popUp(Point at = {100, 100})
    {
        // No test expects -99, so an answer left from an earlier run cannot pass for a new one.
        chosen = -99;
        driver.run([this, at] { chosen = menu.popUp(at); });
    }

    Menu menu{engine};
    int chosen = 0;
};

TEST_F(MenuTest, OnlyTheFirstAmpersandMarksAndOnlyEnabledRowsAnswerTheirLetter)
{
    EXPECT_EQ(menu.itemText(2), "Sell & &buy");
    EXPECT_EQ(menu.itemText(4), "Salt & pepper");
    popUp();
    // None of these keys may close the menu: b follows a later ampersand in row 2 and is the
    // letter of the disabled row 5, and the ampersand in row 4 stands before a blank.
    driver.type("b& p");
    EXPECT_FALSE(driver.isFinished());
    driver.type("w");
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(menu.chosenId(), 13);
    EXPECT_FALSE(menu.isShown());
}

TEST_F(MenuTest, RefusedRowsLeaveItUnchanged)
{
    EXPECT_EQ(menu.addItem(10, "Again"), Status::Failed);
    EXPECT_EQ(menu.addItem(-1, "No id"), Status::BadArgument);
    EXPECT_EQ(menu.hideItem(6), Status::PastEnd);
    EXPECT_EQ(menu.setItemTick(99), Status::Unsupported);
    // Six rows exist already, so 250 of these 300 fit and the other 50 are turned away at 256.
    for (int id = 100; id < 400; ++id)
        menu.addItem(id, "Row");
    EXPECT_EQ(menu.itemCount(), 256);
}

TEST_F(MenuTest, ArrowsSkipSeparatorsAndHiddenRowsAndEscapeChoosesNothing)
{
    menu.hideItem(2);
    popUp();
    // Rows 0, 1, 3, 4 and 5 remain. The separator is as high as a text row, and the frame adds 2
    // above and 2 below.
    EXPECT_EQ(menu.clientSize().height, 5 * font.lineHeight() + 4);
    // The first Down lands on row 0, the second passes over rows 1 and 2 to row 3.
    for (const Key key : {Key::Down, Key::Down, Key::Enter})
        driver.press(key);
    EXPECT_EQ(chosen, 3);

    popUp();
    driver.press(Key::Escape);
    EXPECT_EQ(chosen, -1);

    popUp();
    driver.press(Key::Up);
    driver.press(Key::Enter);
    // Up with nothing selected goes to the last row, though it is disabled. popUp returns its
    // index, while chosenIndex() says that there was no valid choice.
    EXPECT_EQ(chosen, 5);
    EXPECT_EQ(menu.chosenIndex(), -1);
}

TEST_F(MenuTest, SeparatorsAndTheSpecialRowKeepItOpenAndAPressOutsideEndsIt)
{
    const Sprite icon = block({20, 20}, 1);
    menu.addItem(Menu::kSpecialId, "More", false, &icon);
    int asked = 0;
    menu.onSpecialItem = [&](int, Menu&) { return ++asked > 0; };
    popUp();
    clickIn(menu, menu.rowRect(1));
    clickIn(menu, menu.rowRect(6));
    EXPECT_EQ(asked, 1);
    driver.moveTo(menu.localToScreen(menu.rowRect(3).centre()));
    screenshot("menu");
    clickIn(menu, menu.rowRect(4));
    EXPECT_EQ(chosen, 4);

    popUp();
    driver.click({5, 5});
    EXPECT_EQ(chosen, -1);

    // The frame above the first row belongs to it; that below the last row to none.
    popUp();
    driver.click(menu.localToScreen({20, 0}));
    EXPECT_EQ(chosen, 0);
    popUp();
    driver.click(menu.localToScreen({20, menu.clientSize().height - 1}));
    EXPECT_FALSE(driver.isFinished());
    driver.press(Key::Escape);
}

TEST_F(MenuTest, ADisabledRowCastsItsShadowTwoPixelsDownAndRight)
{
    constexpr auto kText = Colour::raw(0x7C00);
    constexpr auto kShadow = Colour::raw(0x03E0);
    engine.shared<MenuStyle>().disabledText = {kText, kShadow, {1, 1}};
    popUp();
    const Rect row = menu.rowRect(menu.findItem(15));
    // The cores of the glyphs, where neither blends with the paper.
    Rect text{1000, 1000, -1, -1};
    // Both rectangles start inside out, so the first matching pixel sets all four edges. If none
    // matches, right stays -1 and the assertion below ends the test.
    Rect shadow = text;
    for (int y = row.top; y < row.bottom; ++y) {
        for (int x = row.left; x < row.right; ++x) {
            const Colour colour = driver.colourAt(menu.localToScreen({x, y}));
            Rect* core = colour == kText ? &text : colour == kShadow ? &shadow : nullptr;
            if (core)
                *core = {std::min(core->left, x), std::min(core->top, y), std::max(core->right, x + 1),
                         std::max(core->bottom, y + 1)};
        }
    }
    // Below, the row's own edge cuts the shadow off.
    ASSERT_GE(text.right, 0);
    EXPECT_EQ(shadow.right, text.right + 2);
    driver.press(Key::Escape);
}

TEST_F(MenuTest, NearTheCornerAFreeMenuFlipsAndOneWithAParentSlides)
{
    popUp({630, 470});
    // Right and bottom are exclusive, so the menu's last pixel lies on the pointer at (630, 470).
    EXPECT_EQ(Point(menu.windowRect().right, menu.windowRect().bottom), (Point{631, 471}));
    driver.press(Key::Escape);

    engine.desktop().setMainWidget(&panel);
    menu.reset();
    menu.addItem(1, "Only row");
    popUp({630, 470});
    EXPECT_EQ(Point(menu.windowRect().right, menu.windowRect().bottom), (Point{640, 480}));
    driver.press(Key::Escape);
}

TEST_F(MenuTest, ItIsAsWideAsItsWidestRowAndItsMarginsAndNoWiderWhenUsedAgain)
{
    // Each side: the text inset of 10 and the frame of 2. The second text stands two double blanks off.
    popUp();
    const int widest = font.textWidth("&Fortify") + 2 * font.textWidth("  ") + font.textWidth("F");
    const auto widthOf = [&](const char* text) { return font.textWidth(text); };
    const int others = std::max(
        {widthOf("Sell && &buy"), widthOf("&Wait"), widthOf("Salt & pepper"), widthOf("Dis&band"), widthOf("Disband")});
    EXPECT_EQ(menu.clientSize().width, std::max(widest, others) + 24);
    driver.press(Key::Escape);

    menu.reset();
    menu.addItem(1, "Go");
    popUp();
    EXPECT_EQ(menu.clientSize().width, font.textWidth("Go") + 24);
    driver.press(Key::Escape);
}

TEST_F(MenuTest, ABarOpensTheMenuUnderThePointerAndReportsTheChoice)
{
    MenuBar bar(engine);
    Menu second(engine);
    bar.setup({0, 0, 640, 20}, panel);
    menu.reset(&bar);
    menu.addItem(1, "Save");
    second.reset(&bar);
    second.addItem(2, "Zoom");
    bar.addMenu("Game", menu);
    bar.addMenu("View", second);
    bar.onItemChosen = [&](int id) { chosen = id; };
    bar.show();

    clickIn(bar, bar.spots().spots()[0].area);
    EXPECT_TRUE(menu.isShown());
    // With one menu open, moving to another spot switches menus without a click.
    driver.moveTo(bar.spots().spots()[1].area.centre());
    EXPECT_FALSE(menu.isShown());
    clickIn(second, second.rowRect(0));
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(bar.isShown());
}

} // namespace
} // namespace engine
