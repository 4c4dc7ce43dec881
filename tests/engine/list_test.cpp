/*
 * Tests the list widget and the list control with its text, option, check, picture and edit kinds.
 * Both fixtures draw their items from kGoods, numbered from 100, so index and value are easy to
 * tell apart in a failure. A test fills and styles the list, opens it in the panel, and sends
 * keys, clicks and wheel turns through the driver. Results come back as the panel's notes,
 * callbacks set on the list, or the selection and scroll state of the list itself.
 */
#include "base/math.h"
#include "engine/widgets/list_control.h"
#include "tests/engine/controls_test.h"

namespace engine {
namespace {

// There are thirteen names, so the helpers below can take at most 13 items. "cork" is in lower
// case and far from "Cedar" to show that a letter key ignores case and steps on to the next match.
constexpr std::string_view kGoods[] = {"Amber",  "Bronze", "Cedar", "Dyes", "Ebony", "Furs",    "Gems",
                                       "Horses", "Iron",   "Jade",  "cork", "Linen", "Marble|3"};
constexpr Point kCorner{20, 20};

/// Five rows of 20 pixels, and items whose values count from 100.
class ListWidgetTest : public ControlsTest {
protected:
    void open(int itemCount, int columns = 1)
    {
        // Rows start 20 pixels apart but are 14 high, so five need 4 * 20 + 14 = 94. A grid gets
        // 22 more for the scroll bar beneath it.
        list.setupInRect(Rect::at(kCorner, {200, columns == 1 ? 94 : 116}));
        list.style().fixedRowHeight = 20;
        list.style().requestedColumns = columns;
        for (int index = 0; index < itemCount; ++index)
            list.addItem(kGoods[index], 100 + index);
        // A failure here leaves only this helper; the test that called it runs on.
        ASSERT_EQ(list.create(panel, kCorner), Status::Ok);
        list.show();
    }

    std::vector<int> marked() const
    {
        std::vector<int> indices;
        for (int index = 0; index < list.itemCount(); ++index)
            if (list.isRowSelected(index))
                indices.push_back(index);
        return indices;
    }

    // Valid only while the list has a vertical bar: the pointer is null when all items fit.
    const ScrollBar& bar() const { return static_cast<const ScrollBar&>(*list.verticalScrollBar()); }

    ListWidget list{engine};
};

TEST_F(ListWidgetTest, TheScrollBarLiesInsideTheGivenSizeAndComesAndGoesWithTheItems)
{
    open(13);
    EXPECT_EQ(list.windowRect(), Rect::at(kCorner, {200, 94}));
    EXPECT_EQ(list.capacity(), 5);
    // The bar takes 16 of the 200 pixels, which leaves rows 184 wide.
    EXPECT_EQ(list.rowRect(1), (Rect{0, 20, 184, 34}));
    // Thirteen items less the five in view leave 8 places to scroll, and the last item, index 12,
    // is in view from there.
    EXPECT_EQ(bar().maximum(), 8);

    list.selectValue(112);
    EXPECT_EQ(list.top(), 8);
    EXPECT_EQ(bar().value(), 8);
    screenshot("text_list");

    list.removeAll();
    list.addItem("Salt", 1);
    // One item fits without a bar, so the refresh removes it, and the new item is selected without
    // any click.
    list.refresh();
    EXPECT_EQ(list.verticalScrollBar(), nullptr);
    EXPECT_EQ(list.selectedText(), "Salt");
    EXPECT_TRUE(list.isVisible());
}

TEST_F(ListWidgetTest, BothButtonsSelectAndADoubleClickChooses)
{
    open(3);
    clickIn(list, list.rowRect(1));
    driver.click(list.localToScreen(list.rowRect(2).centre()), platform::MouseButton::Right);
    driver.doubleClick(list.localToScreen(list.rowRect(0).centre()));
    // With three items nothing lies in the fifth row, so this click must add no event.
    clickIn(list, list.rowRect(4));
    EXPECT_EQ(panel.take(), (Events{"select 101", "select 102", "right select 102", "select 100", "choose 100"}));
}

TEST_F(ListWidgetTest, KeysWheelAndBarKeepTheSelectionInView)
{
    open(13);
    const struct {
        KeyCode key;
        int selected;
        int top;
    } steps[] = {{Key::Up, 0, 0}, {Key::Numpad2, 1, 0}, {Key::Right, 1, 0}, {Key::C, 2, 0},
                 {Key::C, 10, 6}, {Key::C, 2, 2},       {Key::Up, 1, 1},    {Key::PageDown, 5, 5},
                 {Key::M, 12, 8}, {Key::Down, 12, 9},   {Key::Z, 12, 9}};
    for (const auto& step : steps) {
        driver.press(step.key);
        EXPECT_EQ(std::pair(list.selectedIndex(), list.top()), std::pair(step.selected, step.top)) << step.key.code();
    }

    list.scrollTo(7);
    // The pointer has to be over the list for the wheel to reach it. Three notches from 7 stop at
    // 8, and the selection stays where it was.
    driver.moveTo(list.clientOnScreen().centre());
    for (const int notch : {-1, -1, -1})
        driver.turnWheel(notch);
    EXPECT_EQ(list.top(), 8);
    EXPECT_EQ(list.selectedIndex(), 12);
}

TEST_F(ListWidgetTest, AGridScrollsSidewaysByWholeColumns)
{
    open(13, 2);
    ASSERT_NE(list.horizontalScrollBar(), nullptr);
    EXPECT_EQ(list.capacity(), 10);
    clickIn(list, list.rowRect(9));
    screenshot("grid_list");
    driver.press(Key::Right);
    // Items run down the columns, five to each, so Right means index + 5. From 9 that is 14, which
    // is held to the last item, 12; two steps left then give 7 and 2.
    EXPECT_EQ(std::pair(list.selectedIndex(), list.top()), std::pair(12, 5));
    driver.press(Key::Left);
    driver.press(Key::Left);
    EXPECT_EQ(std::pair(list.selectedIndex(), list.top()), std::pair(2, 0));
}

TEST_F(ListWidgetTest, ClicksMarkOneControlTogglesAndShiftMarksARange)
{
    open(5);
    list.multiSelect = true;
    clickIn(list, list.rowRect(1));
    clickHolding(Key::Control, list, list.rowRect(4));
    EXPECT_EQ(marked(), (std::vector{1, 4}));
    // The range runs from the item clicked last, 4, to the one clicked now, and replaces the
    // earlier marks, so 1 is dropped.
    clickHolding(Key::Shift, list, list.rowRect(2));
    EXPECT_EQ(marked(), (std::vector{2, 3, 4}));
    clickIn(list, list.rowRect(0));
    EXPECT_EQ(marked(), std::vector{0});
}

TEST_F(ListWidgetTest, WrappedItemsTakeSeveralRowsAndTheLastCanBeScrolledTo)
{
    open(0);
    for (int value = 0; value < 3; ++value)
        list.addItem("A caravan of salt and amber has come down the river", value);
    list.refresh();
    // Each text wraps onto two rows, so items start 40 pixels apart and end after 20 + 14 = 34.
    // The gap below an item still belongs to it, hence y = 39 is item 0.
    EXPECT_EQ(list.rowRect(1), (Rect{0, 40, 184, 74}));
    EXPECT_EQ(list.itemAt({5, 39}), 0);
    EXPECT_EQ(list.itemAt({5, 40}), 1);

    list.create(panel, kCorner);
    // Three items need 80 + 34 = 114 pixels and only 94 are there, so one step of scrolling
    // remains.
    EXPECT_EQ(std::pair(bar().value(), bar().maximum()), std::pair(0, 1));
}

TEST_F(ListWidgetTest, AParentCanLendItsScrollBar)
{
    struct Lender : Panel {
        using Panel::Panel;
        AttachedScrollBar* providedChildScrollBar() override { return &bar; }
        ScrollBar bar{engine()};
    } lender(engine);
    lender.setupInRect({0, 0, 400, 300});
    lender.bar.setupVertical({300, 0}, 200, lender, kVerticalScrollBar);
    // Hidden first, so that the check below proves that the list shows it.
    lender.bar.hide();

    open(13);
    list.create(lender, kCorner, WidgetFlag::ProvidedScrollBars);
    EXPECT_TRUE(lender.bar.isShown());
    EXPECT_EQ(lender.bar.maximum(), 8);
    // The lent bar stands outside the list, which keeps its full width.
    EXPECT_EQ(list.clientSize().width, 200);
    // The list belongs to the fixture and outlives the lender, so it has to let go of the bar
    // before this test ends.
    list.reset();
    EXPECT_FALSE(lender.bar.isShown());
}

class ListControlTest : public ControlsTest {
protected:
    void fill(ListKind kind, int itemCount, Size size = {})
    {
        // The kind has to be set before the items, since a control without one takes none. An
        // empty size leaves the control to size itself.
        control.setKind(kind);
        control.style().size = size;
        for (int index = 0; index < itemCount; ++index)
            control.addItem(kGoods[index], 100 + index);
    }

    void open(ListKind kind)
    {
        ASSERT_EQ(control.create(kind, panel, kCorner), Status::Ok);
        control.current()->show();
    }

    ListControl control{engine};
};

TEST_F(ListControlTest, WithoutAKindItTakesNoItemsAndAsATextListIgnoresTheRightButton)
{
    fill(ListKind::None, 3);
    EXPECT_EQ(control.model().itemCount(), 0);
    EXPECT_EQ(control.create(ListKind::None, panel, kCorner), Status::BadArgument);
    EXPECT_EQ(control.create(ListKind::Option, panel, kCorner), Status::NotInitialised);

    fill(ListKind::Text, 3);
    open(ListKind::Text);
    driver.click(control.textList(), platform::MouseButton::Right);
    EXPECT_EQ(control.model().selectedIndex, 0);
}

TEST_F(ListControlTest, ThirteenOptionsFlowIntoTwoColumnsWhoseEmptyCellIsDead)
{
    fill(ListKind::Option, 13);
    ListView& list = control.optionList();
    Events events;
    list.onCurrentChanged = [&](int index) { events.push_back(fmt::format("current {}", index)); };
    list.onChoose = [&](int value) { events.push_back(fmt::format("choose {}", value)); };
    open(ListKind::Option);
    // Two columns of seven make 14 cells for 13 options, so the cell below item 12 is empty.
    EXPECT_EQ(std::pair(list.grid().columns, list.grid().visibleRows), std::pair(2, 7));

    driver.press(Key::Up);
    driver.press(Key::Right);
    driver.press(Key::Right);
    clickIn(list, list.rowRect(12).moved({0, 38}));
    clickIn(list, list.rowRect(3));
    clickIn(list, list.rowRect(3));
    // Right from 0 lands on 7, and pressing it again reports 7 once more. The click on the empty
    // cell reports nothing. The first click on 3 makes it current, the second chooses it, by value
    // and not by index.
    EXPECT_EQ(events, (Events{"current 0", "current 7", "current 7", "current 3", "choose 103"}));
    screenshot("option_list");
}

TEST_F(ListControlTest, AnOptionSoundsWhenThePointerComesOnItButNotWhenItComesBackFromTheCurrentOne)
{
    fill(ListKind::Option, 3);
    ListView& list = control.optionList();
    open(ListKind::Option);
    int sounds = 0;
    list.sounds()[WidgetSound::ChildButtonHovered] = [&] { ++sounds; };
    for (const int index : {1, 0, 1, 2, 1})
        driver.moveTo(list.localToScreen(list.rowRect(index).centre()));
    // Item 0 is the current one and makes no sound, nor does the return from it to 1. That leaves
    // the first arrival on 1, then 2, then 1 again.
    EXPECT_EQ(sounds, 3);
    EXPECT_EQ(control.model().hoverIndex, 1);
}

TEST_F(ListControlTest, EveryKindTakesAtLeastOneRowAndColumnInASizeTooSmallForAny)
{
    const Sprite picture = block({20, 20}, 1);
    for (const ListKind kind : {ListKind::Check, ListKind::Text, ListKind::Edit, ListKind::Picture, ListKind::Option}) {
        // One control serves all kinds in turn, so the items of the last round must go before the
        // next kind is filled.
        control.reset();
        control.style().requestedColumns = 0;
        control.style().maximumVisibleRows = 0;
        fill(kind, kind == ListKind::Picture ? 0 : 3, {128, 1});
        // Pictures need a sprite each, so they bypass fill(), which only sets the kind here.
        for (int value = 0; kind == ListKind::Picture && value < 3; ++value)
            control.pictureList().addItem(picture, kGoods[value], value);
        SCOPED_TRACE(base::toInt(kind));
        open(kind);

        const ListBase& list = *control.current();
        EXPECT_GE(list.grid().visibleRows, 1) << base::toInt(kind);
        EXPECT_GE(list.grid().columns, 1) << base::toInt(kind);
        // Nothing is expected of these keys and clicks beyond getting through them with a grid
        // this small.
        for (const Key key : {Key::Down, Key::Right, Key::Left})
            driver.press(key);
        driver.click(list.localToScreen({0, 0}));
        driver.click(list.localToScreen({0, 40}));
    }
}

TEST_F(ListControlTest, AWrappedOptionPushesTheLaterOnesDown)
{
    fill(ListKind::Option, 0, {140, 0});
    control.addItem("Send the envoy home with gifts and fair words", 1);
    control.addItem("Refuse", 2);
    open(ListKind::Option);
    ListView& list = control.optionList();
    // The heights below are worked out from three lines, so another wrapping would make them
    // meaningless.
    ASSERT_EQ(control.model().items[0].span, 3);
    EXPECT_EQ(list.rowRect(1).top, 3 * font.lineHeight() + 6 + 3);
    EXPECT_EQ(list.itemAt(list.rowRect(1).centre()), 1);
}

TEST_F(ListControlTest, CheckBoxesFollowClicksAndSpaceAndShareThirtyTwoBits)
{
    fill(ListKind::Check, 5, {300, 120});
    control.style().requestedColumns = 2;
    CheckListView& list = control.checkList();
    std::vector<CheckListView::Mask> masks;
    list.onCheckChanged = [&](CheckListView::Mask mask) { masks.push_back(mask); };
    open(ListKind::Check);

    clickIn(list, list.rowRect(4));
    driver.press(Key::Left);
    driver.press(Key::Space);
    clickIn(list, list.rowRect(5));
    // Bits follow the index, not the value: item 4 gives 0b10000. Five items in two columns make
    // three rows, so Left goes from 4 to 1 and Space adds 0b10. The second report repeats the mask
    // unchanged, and the click on row 5, which has no item, sends none.
    EXPECT_EQ(masks, (std::vector<CheckListView::Mask>{0b10000, 0b10000, 0b10010}));
    EXPECT_TRUE(list.isChecked(101));
    EXPECT_FALSE(list.isChecked(7));
    // Index 33 shares a bit with index 1, as 33 - 32 = 1.
    EXPECT_TRUE(list.isCheckedAt(33));
    screenshot("check_list");

    driver.moveTo(list.localToScreen(list.rowRect(0).centre()));
    EXPECT_EQ(control.model().hoverIndex, 0);
    driver.moveTo(list.localToScreen(list.rowRect(1).centre()));
    // Item 1 is the current one since the Left key, and the current item does not count as
    // hovered.
    EXPECT_EQ(control.model().hoverIndex, -1);
}

TEST_F(ListControlTest, ACheckListThatSizesItselfKeepsItsWidestItemOnOneLine)
{
    fill(ListKind::Check, 0);
    control.addItem("Ask for orders after every unit is built", 0);
    open(ListKind::Check);
    const Canvas& canvas = control.checkList().canvas();
    // Whatever differs from the panel's colour is ink. A wrapped text would end well short of the
    // right edge.
    EXPECT_NEAR(extentWhere(canvas, [](Colour colour) { return colour != kPaper; }).right, canvas.width(), 2);
}

TEST_F(ListControlTest, PicturesAreScaledAndOnlyTheirSpotsTakeClicks)
{
    const Sprite pictures[] = {block({80, 60}, 1), block({80, 60}, 2), block({40, 40}, 3)};
    PictureListView& list = control.pictureList();
    for (int index = 0; index < 3; ++index)
        list.addItem(pictures[index], kGoods[index], 100 + index);
    list.setScale(1, 2);
    list.markCurrent = true;
    control.style().maximumVisibleRows = 2;
    control.style().flags = {};
    std::vector<int> clicked;
    list.onPictureEvent[MouseEvent::LeftClick] = [&](int value) { clicked.push_back(value); };
    open(ListKind::Picture);
    // Half of 80 by 60 is 40 by 30, and the second picture lies below the first.
    EXPECT_EQ(extentOf(list.canvas(), kGreen), Rect::at(0, 42, 40, 30));

    clickIn(list, extentOf(list.canvas(), kGreen));
    // Just right of the first picture, which is 40 wide, so no picture is hit.
    clickIn(list, Rect::at(50, 10, 2, 2));
    EXPECT_EQ(clicked, std::vector{101});
    driver.press(Key::Right);
    // With two rows to a column, Right from index 1 would be index 3, which does not exist, so the
    // selection stays. From index 0 it reaches index 2.
    EXPECT_EQ(list.selectedId(), 101);
    driver.press(Key::Up);
    driver.press(Key::Right);
    EXPECT_EQ(list.selectedId(), 102);
    screenshot("picture_list");
}

TEST_F(ListControlTest, TabGoesRoundTheEditFields)
{
    EditListView& form = control.editList();
    control.style().flags = {};
    form.addField("Name", "Ulla", 6);
    form.addField("Title", std::nullopt, 20);
    open(ListKind::Edit);

    driver.type("Ragnhild\tQueen\t");
    driver.press(Key::Backspace);
    // The typed name replaces "Ulla" and stops at the limit of 6 as "Ragnhi". The second Tab comes
    // back round to this field with nothing selected, so Backspace takes only the last letter.
    EXPECT_EQ(form.text(0), "Ragnh");
    EXPECT_EQ(form.text(1), "Queen");
    EXPECT_EQ(form.text(2), std::nullopt);
    screenshot("edit_list");

    while (form.itemCount() < EditListView::kMostFields)
        form.addField("More", {}, 1);
    EXPECT_EQ(form.addField("Too many", {}, 1), Status::Failed);
}

} // namespace
} // namespace engine
