/*
 * Checks widget geometry, tree roles, painting and hit testing on a 640 by 480 desktop. The
 * fixture opens a blue backdrop and gives two more probes a colour each, which stay uncreated
 * until a test opens them. Tests then arrange the probes, let the driver work off what is pending,
 * and compare screen pixels or the desktop's state with rectangles worked out by hand. Pixels have
 * to be settled before they are read, or a redraw still waiting would leave the old ones in view.
 */
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using enum WidgetFlag;
using testing::ElementsAre;

class WidgetTreeTest : public EngineTest {
protected:
    WidgetTreeTest()
    {
        screen.colour = kBlue;
        screen.open({0, 0, 640, 480});
        first.colour = kRed;
        second.colour = kGreen;
    }

    /// The smallest rectangle around that colour in the window, once all is painted.
    Rect shown(Colour colour)
    {
        driver.settle();
        // Starts empty, so a colour that is nowhere gives Rect{}. Gaps inside the extent go
        // unnoticed: a green area with a white square in its middle still counts as whole.
        Rect extent;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (driver.colourAt({x, y}) == colour)
                    extent = extent.united(Rect::at(x, y, 1, 1));
        return extent;
    }

    Desktop& desktop = engine.desktop();
    Probe screen{engine};
    Probe first{engine};
    Probe second{engine};
};

TEST_F(WidgetTreeTest, FlagsAndCaptionDecideTheFrame)
{
    struct Case {
        WidgetFlags flags;
        const char* caption;
        Rect client;
    };
    // A border takes 8 pixels on each side (100 + 8 = 108, 300 - 8 = 292) and a caption 16 more at
    // the top, 124. A caption brings the border along even without the flag, NeverFramed beats
    // both, and ThinTop drops the caption's 16. Scroll bars take 16 at the right and the bottom.
    const Case cases[] = {
        {{}, "", {100, 100, 300, 200}},
        {Bordered, "", {108, 108, 292, 192}},
        {{}, "Title", {108, 124, 292, 192}},
        {{Bordered, NeverFramed}, "Title", {100, 100, 300, 200}},
        {{Bordered, ThinTop}, "Title", {108, 108, 292, 192}},
        {{VerticalScrollBar, HorizontalScrollBar}, "", {100, 100, 284, 184}},
        {SizeIsClient, "Title", {100, 100, 300, 200}},
    };
    for (const auto& [flags, caption, client] : cases) {
        ASSERT_EQ(first.setup({.rect = {100, 100, 300, 200}, .caption = caption, .flags = flags}), Status::Ok);
        EXPECT_EQ(first.clientOnScreen(), client) << flags.bits();
        EXPECT_EQ(first.canvas().size(), client.size()) << flags.bits();
    }
    // Relies on the last case still being set up. There the rectangle is the client, so the window
    // grows around it: 100 - 8 - 16 = 76 at the top, 300 + 8 = 308 at the right.
    EXPECT_EQ(first.windowRect(), (Rect{92, 76, 308, 208}));
    EXPECT_EQ(Widget(engine).create({.flags = PictureFrame}), Status::BadArgument);
}

TEST_F(WidgetTreeTest, ChildrenCountFromTheirParentAndWindowsFromTheScreen)
{
    first.setup({.rect = {100, 100, 300, 200}, .caption = "Title"});
    // The caption puts the parent's client corner at (108, 124), so a child at (5, 5) lands on
    // (113, 129). InFrameArea counts from the window's corner at (100, 100) instead, and without
    // Child the parent does not shift the position at all.
    const std::pair<WidgetFlags, Point> cases[] = {
        {Child, {113, 129}}, {{Child, InFrameArea}, {105, 105}}, {{}, {5, 5}}};
    for (const auto& [flags, corner] : cases) {
        second.setupInRect(Rect::at(5, 5, 20, 20), flags, &first);
        EXPECT_EQ(second.localToScreen({}), corner);
        second.centreOnScreen();
        EXPECT_EQ(second.clientOnScreen(), Rect::at(310, 230, 20, 20));
    }
    // Negative coordinates count from the parent's far edges: 640 - 100 - 10 = 530 and 480 - 50 -
    // 20 = 410.
    second.setupInRect(Rect::at(-10, -20, 100, 50), Child, &screen);
    EXPECT_EQ(second.position(), (Point{530, 410}));
}

TEST_F(WidgetTreeTest, ResizingRebuildsTheCanvasAndTellsTheCallback)
{
    first.open({0, 0, 100, 100}, &screen, {Bordered, EightBitCanvas});
    Size told;
    first.callbacks().resize = [&](Size size) { told = size; };
    // A new thickness keeps the window's size and changes the client: 100 - 2 * 3 = 94.
    first.setFrameThickness(3);
    EXPECT_EQ(told, (Size{94, 94}));
    EXPECT_EQ(first.windowRect().size(), (Size{100, 100}));

    // An empty size still leaves a canvas of one pixel, and the rebuilt canvas keeps its eight
    // bits.
    first.resize({0, 0});
    EXPECT_EQ(first.canvas().size(), (Size{1, 1}));
    EXPECT_EQ(first.canvas().depth(), 8);

    writeFile("picture.pcx", base::encodePcx({{3, 2}, base::Bytes(6, 7), {}}));
    ASSERT_EQ(first.canvas().loadPcx("picture"), Status::Ok);
    // Loading makes the widget fit the picture: 3 by 2 pixels plus 3 of frame on each side is 9 by
    // 8.
    EXPECT_EQ(first.windowRect().size(), (Size{9, 8}));
    EXPECT_EQ(first.canvas().getPixel({2, 1}), 7U);
}

TEST_F(WidgetTreeTest, TheSecondCanvasAndTheCaptionButtonsFollowTheSize)
{
    first.setup(
        {.rect = {0, 0, 200, 100}, .caption = "Title", .flags = {SecondCanvas, SizeIsClient, VerticalScrollBar}});
    // The canvas is 16 wider than the 200 asked for, which is the width of a vertical bar. The
    // rebuild with an empty size then leaves the second canvas at 200, without those columns.
    EXPECT_EQ(first.canvas().size(), (Size{216, 100}));
    first.rebuildCanvas({});
    EXPECT_EQ(first.secondCanvas()->size(), (Size{200, 100}));

    auto button = std::make_unique<Widget>(engine);
    button->create({.rect = {0, 0, 20, 20}, .flags = {Child, InFrameArea}, .parent = &first});
    // Taken before the move, as the unique pointer is empty afterwards. The reference does not own
    // the button and turns false once the reset has destroyed it.
    const WidgetRef<> placed = button.get();
    first.setCaptionButton(2, std::move(button));
    first.resize({300, 100}, SizeOf::Window);
    // The place is measured from the window's right edge, so it has to be worked out again after a
    // resize; at 300 wide it is 262.
    EXPECT_EQ(placed->position(), (Point{300 - 4 - 8 - 24 - 2, 2}));
    first.reset();
    EXPECT_FALSE(placed);
}

TEST_F(WidgetTreeTest, AResetTakesTheSubtreeOutOfEveryRole)
{
    // From here on a widget opened without a parent becomes a child of the main widget, as the
    // check on first.parent() shows.
    desktop.setMainWidget(&screen);
    first.open({0, 0, 50, 50});
    second.open({0, 0, 50, 50}, &first);
    EXPECT_EQ(first.parent(), &screen);
    desktop.setDefaultKeyTarget(&second);
    // EnterOnly returns without waiting for the modal state to end, so both widgets can be modal
    // at once and the reset has two levels to undo.
    second.runModal(ModalMode::EnterOnly);
    first.runModal(ModalMode::EnterOnly, {}, &second);
    second.captureMouse();
    second.clipCursor();
    second.showHint("hint", {0, 0, 9, 9});

    // Opening the screen again resets it with its whole subtree. It is still the main widget, yet
    // must not become its own parent.
    screen.open({0, 0, 640, 480});
    EXPECT_EQ(screen.parent(), nullptr);
    EXPECT_TRUE(screen.children().empty());
    EXPECT_FALSE(second.isCreated());
    EXPECT_EQ(desktop.modalDepth(), 0U);
    EXPECT_EQ(desktop.mouseCapture(), nullptr);
    EXPECT_EQ(desktop.hint(), nullptr);
    EXPECT_EQ(driver.backend().pointerConfinement(), std::nullopt);
    // Creating the widget anew must not bring its old role back: the desktop has to have dropped
    // the key target, not merely passed over it while it was gone.
    second.open({0, 0, 50, 50});
    EXPECT_EQ(desktop.keyTarget(), nullptr);
}

TEST_F(WidgetTreeTest, TooManyTopLevelWidgetsEndTheProgram)
{
    // With the fixture's screen these make 128 top-level widgets, and one more ends the program.
    // EXPECT_EXIT runs that last create in a child process, so the test itself lives on to compare
    // the exit code.
    auto widgets = arrayOf<Widget, 127>(engine);
    for (Widget& widget : widgets)
        widget.create({});
    driver.stop();
    EXPECT_EXIT(first.create({}), testing::ExitedWithCode(4), "");
}

TEST_F(WidgetTreeTest, ChildrenAreClippedAndWindowsLieAboveThem)
{
    first.open({100, 100, 200, 200}, &screen);
    second.open({50, 50, 150, 150}, &first);
    // The child would reach from 150 to 250 on the screen, but its parent ends at 200.
    EXPECT_EQ(shown(kGreen), (Rect{150, 150, 200, 200}));

    second.setupInRect({150, 150, 250, 250}, {}, &screen);
    second.show();
    first.activate();
    EXPECT_EQ(shown(kGreen), (Rect{150, 150, 250, 250}));
    // The extent alone would not tell: with first on top, the green left over would still span 150
    // to 250. This point lies where both overlap.
    EXPECT_EQ(driver.colourAt({160, 160}), kGreen);

    second.moveTo({300, 300});
    first.hide();
    EXPECT_EQ(shown(kGreen), (Rect{300, 300, 400, 400}));
    EXPECT_EQ(shown(kRed), Rect{});
}

TEST_F(WidgetTreeTest, APressRaisesAWidgetUnlessItStaysBehind)
{
    for (const auto& [flags, onTop] : {std::pair<WidgetFlags, Colour>{{}, kRed}, {StaysBehind, kGreen}}) {
        first.open({0, 0, 100, 100}, &screen, flags);
        second.open({50, 50, 150, 150}, &screen);
        // Presses first outside second, which was opened later and lies above it. The point read
        // next is in their overlap.
        driver.click({10, 10});
        EXPECT_EQ(driver.colourAt({75, 75}), onTop);
    }
}

TEST_F(WidgetTreeTest, RedrawsPresentOnlyTheirAreaOnceAndAnIdleProgramNothing)
{
    first.open({100, 100, 200, 150}, &screen);
    driver.settle();
    platform::HeadlessBackend& backend = driver.backend();
    // Taking the area empties it, so that the next one holds just what this test causes.
    backend.takePresentedArea();
    const int presents = backend.presentCount();
    // Changed without a redraw, so the screen must stay blue. White at (0, 0) would mean that more
    // than first's area was painted.
    screen.canvas().clear(kWhite);

    first.colour = kGreen;
    // A redraw asked for while drawing must not lead to another pass; with the two calls below it
    // still makes a single present.
    first.callbacks().preDraw = [&] { first.redraw(); };
    first.redraw();
    first.redraw();
    driver.pass(5000);
    EXPECT_EQ(backend.takePresentedArea(), (Rect{100, 100, 200, 150}));
    EXPECT_EQ(backend.presentCount(), presents + 1);
    EXPECT_EQ(colourAt(engine.screen(), {0, 0}), kBlue);

    screen.updateRect({0, 0, 5, 5});
    EXPECT_EQ(driver.colourAt({0, 0}), kWhite);
    EXPECT_EQ(backend.takePresentedArea(), (Rect{0, 0, 5, 5}));
}

TEST_F(WidgetTreeTest, AShapedWidgetShowsAndPassesClicksThroughItsHoles)
{
    first.open({100, 100, 200, 200}, &screen, Shaped);
    // The key colour marks holes, here the left half, from 100 to 150 on the screen. Clicks there
    // reach the widget below until HitAnywhere is set.
    first.canvas().fillRect({0, 0, 50, 100}, Colour::key());
    EXPECT_EQ(shown(kRed), (Rect{150, 100, 200, 200}));
    EXPECT_EQ(driver.colourAt({110, 110}), kBlue);
    EXPECT_EQ(desktop.findMouseTarget({110, 110}).widget, &screen);
    EXPECT_EQ(desktop.findMouseTarget({160, 110}).widget, &first);
    first.setFlag(HitAnywhere);
    EXPECT_EQ(desktop.findMouseTarget({110, 110}).widget, &first);
}

TEST_F(WidgetTreeTest, ATransparentWidgetTakesItsParentsPixels)
{
    screen.canvas().fillRect({110, 120, 115, 125}, kWhite);
    first.open({100, 100, 200, 200}, &screen, Transparent);
    first.copyParentBackground(kGreen);
    EXPECT_EQ(extentOf(first.canvas(), kWhite), (Rect{10, 20, 15, 25}));
    // The parent has pixels under the whole child, so the colour passed in must not appear.
    EXPECT_EQ(extentOf(first.canvas(), kGreen), Rect{});
}

TEST_F(WidgetTreeTest, AWidgetWithoutACanvasCentresItsPicture)
{
    // Declared before the widget that points to it, and so destroyed after it.
    Canvas picture(engine);
    picture.create({10, 10});
    picture.clear(kWhite);
    Widget plain(engine);
    plain.create({.rect = {100, 100, 200, 200}, .parent = &screen});
    plain.look().backgroundColour = kGreen;
    plain.look().backgroundPicture = &picture;
    plain.show();
    // Centred: 100 + (100 - 10) / 2 = 145.
    EXPECT_EQ(shown(kWhite), (Rect{145, 145, 155, 155}));
    EXPECT_EQ(shown(kGreen), (Rect{100, 100, 200, 200}));
}

TEST_F(WidgetTreeTest, APlainFrameIsRaisedOutsideAndSunkenInside)
{
    WidgetLook& look = desktop.defaults().look;
    look.frameColour = kGreen;
    look.bevelLight = kWhite;
    look.bevelDark = kBlack;
    first.open({100, 100, 200, 200}, &screen, Bordered);
    driver.settle();
    const auto across = [&](int from) {
        std::vector<Colour> colours;
        for (int x = from; x < from + 8; ++x)
            colours.push_back(driver.colourAt({x, 150}));
        return colours;
    };
    EXPECT_THAT(across(100), ElementsAre(kWhite, kWhite, kGreen, kGreen, kGreen, kGreen, kBlack, kBlack));
    // The same order on the right side puts light on its inner edge and dark on its outer one, the
    // reverse of the left side. That makes the frame look raised outside and sunken inside.
    EXPECT_EQ(across(192), across(100));

    first.open({100, 100, 200, 200}, &screen, {Bordered, VerticalScrollBar});
    driver.settle();
    // The client ends at 200 - 8 - 16 = 176. Row 107 is the last of the top frame, where the dark
    // inner edge runs above the client but stops short of the bar.
    const int barLeft = first.clientOnScreen().right;
    EXPECT_EQ(driver.colourAt({barLeft - 1, 107}), kBlack);
    EXPECT_EQ(driver.colourAt({barLeft + 5, 107}), kGreen);
}

TEST_F(WidgetTreeTest, APictureFrameSpreadsItsCornersOverThePiecesAndIsHitByItsShape)
{
    const Sprite wide = block({40, 30}, 2);
    const Sprite narrow = block({20, 20}, 2);
    const Sprite edge = block({4, 4}, 1);
    desktop.setDefaultWidgetStyle(
        {.topLeft = &wide, .topRight = &narrow, .bottomLeft = &narrow, .bottomRight = &narrow, .right = &edge});
    std::string painted;
    desktop.defaults().captionPainter = [&](ImageWidget&, std::string_view caption, Canvas&) { painted = caption; };
    first.colour = kWhite;
    first.setup({.rect = {100, 100, 300, 200}, .caption = "Title", .flags = PictureFrame, .parent = &screen});
    first.show();

    // Two corners must fit side by side and one above the other: 40 + 20 = 60 and 30 + 20 = 50.
    EXPECT_EQ(first.minimumSize(), (Size{60, 50}));
    EXPECT_EQ(painted, "Title");
    EXPECT_EQ(shown(kGreen), (Rect{100, 100, 300, 200}));
    // The right edge is 4 wide and runs down to the bottom corner at 200 - 20 = 180. It starts at
    // 124, not at 120 where the corner sprite's own height ends, which leaves 56 rows, the height
    // of 14 pieces.
    EXPECT_EQ(shown(kRed), (Rect{296, 124, 300, 180}));
    EXPECT_EQ(driver.colourAt({101, 129}), kGreen);
    EXPECT_EQ(desktop.findMouseTarget({101, 129}).widget, &first);
    // The 30 rows of the top left corner end at 130. No left edge was given, so below that the
    // frame has a hole and the screen is hit.
    EXPECT_EQ(desktop.findMouseTarget({101, 131}).widget, &screen);
}

TEST_F(WidgetTreeTest, AHintSitsAboveItsSubjectInsideTheScreenAndLeavesNoTrace)
{
    desktop.hintLook() = {.fill = kWhite, .frame = kRed, .text = kBlack};
    const Font& font = engine.defaultFont();
    // A ^ starts a new line, so the text has three, and the longest sets the width with two spaces
    // added.
    const int width = font.textWidth("longest  ");
    const int height = 3 * font.lineHeight();
    // Normally centred above the subject. With no room above it goes below, at 20, and at the
    // sides it is pushed back inside the screen.
    const std::pair<Rect, Point> cases[] = {{{300, 200, 340, 220}, {(640 - width) / 2, 200 - height}},
                                            {{0, 0, 10, 20}, {0, 20}},
                                            {{630, 200, 640, 220}, {640 - width, 200 - height}}};
    for (const auto& [subject, corner] : cases) {
        // The string is a temporary, gone before shown() paints, so the hint cannot lean on the
        // caller's text. The redraw beneath must not wipe the hint out either.
        screen.showHint(std::string("a^longest^b"), subject);
        screen.redraw();
        EXPECT_EQ(shown(kRed), Rect::at(corner, {width, height}));
    }
    EXPECT_EQ(engine.screen().clipRect(), engine.screen().bounds());
    desktop.hideWidgetHint();
    EXPECT_EQ(extentWhere(engine.screen(), [](Colour colour) { return colour != kBlue; }), Rect{});
}

TEST_F(WidgetTreeTest, ASpriteCursorFollowsThePointerOverFreshPixels)
{
    const Sprite cursor = block({8, 8}, 2);
    first.open({300, 0, 400, 100}, &screen);
    first.setSystemCursor(platform::Cursor::Hand);
    screen.setCursorSprite(cursor, {4, 4});
    driver.moveTo({2, 2});
    // The hot spot (4, 4) puts the sprite's corner at 100 - 4 = 96. Green left behind at the first
    // stop would widen the extent.
    driver.moveTo({100, 100});
    screen.colour = kWhite;
    screen.redraw();
    EXPECT_EQ(shown(kGreen), Rect::at(96, 96, 8, 8));
    EXPECT_FALSE(driver.backend().isCursorVisible());

    driver.moveTo({350, 50});
    // The screen turned white while the sprite lay over it. Putting back pixels saved before that
    // would leave blue here.
    EXPECT_EQ(driver.colourAt({100, 100}), kWhite);
    EXPECT_TRUE(driver.backend().isCursorVisible());
    EXPECT_EQ(driver.backend().cursor(), platform::Cursor::Hand);
    EXPECT_EQ(first.setSystemCursor(platform::Cursor{5}), Status::BadArgument);
}

} // namespace
} // namespace engine
