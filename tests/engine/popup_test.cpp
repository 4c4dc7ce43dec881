/*
 * Runs script-driven popups, drop-down selectors and the gamma dialog with simulated input and
 * checks their answers, layout and sounds. A test writes a script, loads it into the popup and
 * starts the popup's loop through the driver, then sends keys or clicks until the loop ends and
 * the result lands in answer. The popup, its shared defaults and the numbered substitution slots
 * belong to one engine, so what a test puts there holds for later loads in the same test. The
 * selector tests place one list both directly on a panel and in a popup's text.
 */
#include "engine/popups/gamma_dialog.h"
#include "engine/popups/list_popup.h"
#include "engine/popups/popup.h"
#include "tests/engine/controls_test.h"

namespace engine {
namespace {

// Popups answer -1 or more, so this value means that the loop has not ended.
constexpr int kStillRunning = -99;
// The line after the blank one starts the choices. Their values are 0, 7 and 2: #itemindex changes
// the value of the next choice, and the one after it counts by its position again.
constexpr std::string_view kQuestion = "#caption War?\nThis breaks our peace.\n\nStay.\n#itemindex 7\nStrike!\nWait.\n";

class PopupTest : public ControlsTest {
protected:
    /// Loads a script whose only section is "TEST".
    Status load(std::string_view lines, const PopupOptions& options = {})
    {
        // A name of its own, since texts are cached by the time of their last change.
        const std::string file = fmt::format("script{}.txt", ++m_scriptCount);
        userFolder.write(file, fmt::format("#TEST\n{}#END\n", lines));
        engine.shared<PopupDefaults>().setPopupScriptFile(file);
        // The section is written as TEST and asked for as test, so the case of the name must not
        // matter.
        return popup.load("test", options);
    }

    void run()
    {
        answer = kStillRunning;
        driver.run([this] { answer = popup.run(); });
    }

    PushButton& button(int id)
    {
        // Script buttons and the popup's own are children of the popup, found by type and id. A
        // missing one throws, which ends the test as failed.
        for (Widget* child : popup.children())
            if (auto* found = dynamic_cast<PushButton*>(child); found && found->id() == id)
                return *found;
        throw std::runtime_error("no such button");
    }

    Popup popup{engine};
    int answer = 0;

private:
    int m_scriptCount = 0;
};

TEST_F(PopupTest, LinesBecomeBodyTextOrChoicesWithTheirSlotsFilledIn)
{
    using enum TextItem::Kind;
    // Slot text that looks like a command must stay text, so commands are recognised before the
    // slots are filled in.
    engine.substitutions().setSubstitutionText(0, "#button Tyre");
    engine.substitutions().setSubstitutionNumber(1, 12);
    ASSERT_EQ(load("$CITY0\n## remark\n^$NUM1 gold\n^\n^^^Middle\n#comment x\n#extra 3\n"
                   "#itemlist\nA\n#itemindex 7\nB\nC\n#text\nAfter\n#x10\nNever\n"),
              Status::Ok);

    std::vector<std::pair<std::string, TextItem::Kind>> lines;
    for (const TextItem& line : popup.bodyText())
        lines.emplace_back(line.text, line.kind);
    // The remark, #comment and #extra leave no line and do not end the text, while #x10 does, so
    // "Never" is missing. #text returns from the choices to the body, which is why "After" stands
    // here and not in the list.
    EXPECT_EQ(lines, (decltype(lines){{"#button Tyre", Continued},
                                      {"12 gold", Paragraph},
                                      {"", EmptyLine},
                                      {"Middle", Centred},
                                      {"After", Continued}}));
    TextList& choices = popup.list().model();
    EXPECT_EQ((std::vector{choices.idAt(0), choices.idAt(1), choices.idAt(2)}), (std::vector{0, 7, 2}));
}

TEST_F(PopupTest, LoadSaysWhatItCouldNotFindAndCutsLongLines)
{
    EXPECT_EQ(load(std::string(400, 'x') + '\n'), Status::Ok);
    // Of the 400 letters 239 are kept.
    EXPECT_EQ(popup.bodyText()[0].text.size(), 239U);
    // With Append the earlier line stays and the same one is added again. Without it a load starts
    // from nothing, so the failed loads below leave the text empty.
    EXPECT_EQ(popup.load("TEST", {.flags = PopupFlag::Append}), Status::Ok);
    EXPECT_EQ(popup.bodyText().size(), 2U);
    // The file does contain #END, but that line closes the script and is no section to load.
    EXPECT_EQ(popup.load("END"), Status::Failed);
    EXPECT_EQ(popup.load("MISSING"), Status::Failed);
    EXPECT_EQ(popup.load({}), Status::BadArgument);
    EXPECT_TRUE(popup.bodyText().empty());
}

TEST_F(PopupTest, TheSoundsOfTheScriptPlayAtOpeningAndClosing)
{
    Events sounds;
    engine.shared<PopupDefaults>().style.soundPlayer = [&](const PopupSound& s, bool opening) {
        sounds.push_back(
            fmt::format("{} {} {} {} {} {} {}", opening, s.file, s.number, s.volume, s.pitch, s.fade, s.pan));
    };
    // A leading 2 addresses the closing sound, the other lines the opening one. So "#wave 25"
    // gives the closing sound number 5, and "#wave 2 drum" adds a file name to it without clearing
    // that number.
    const std::string_view script = "#wave horn\n#vol 90\n#pitch -3\n#wave 25\n#wave 2 drum\n#fade 2 40\n#PAN 2 7\n";
    load(script);
    run();
    driver.press(Key::Enter);
    // Nothing is recorded for this second run, so the list below still has two entries.
    load(script, {.flags = PopupFlag::Silent});
    run();
    driver.press(Key::Enter);
    EXPECT_EQ(sounds, (Events{"true horn 0 90 -3 0 0", "false drum 5 0 0 40 7"}));
}

TEST_F(PopupTest, KeysGiveTheAnswer)
{
    // Escape answers 0 where there is nothing to choose and -1 where cancelling is allowed; with
    // choices but no Cancel it is ignored. An initial item that does not exist falls back to the
    // first. Check boxes answer with one bit each: the first and third ticked give binary 101.
    const struct {
        std::string_view script;
        PopupOptions options;
        std::vector<Key> keys;
        int answer;
    } cases[] = {
        {"Hello\n", {}, {Key::Escape}, 0},
        {"Hello\n", {.flags = PopupFlag::Cancel}, {Key::Escape}, -1},
        {kQuestion, {}, {Key::Escape, Key::Down, Key::Enter}, 7},
        {kQuestion, {.initialItem = 7}, {Key::Down, Key::Enter}, 2},
        {kQuestion, {.initialItem = 99}, {Key::Enter}, 0},
        {"#active 1\n#listbox\n\nAsh\nBirch\nCedar\n", {}, {Key::Down, Key::Enter}, 2},
        {"#checkbox\n\nA\nB\nC\n", {}, {Key::Space, Key::Down, Key::Down, Key::Space, Key::Enter}, 0b101},
    };
    for (const auto& each : cases) {
        load(each.script, each.options);
        run();
        for (const Key key : each.keys)
            driver.press(key);
        EXPECT_EQ(answer, each.answer) << each.script;
        EXPECT_FALSE(popup.isShown());
    }
}

TEST_F(PopupTest, ButtonsSpotsAndASecondClickOnAChoiceEndIt)
{
    load(std::string(kQuestion) + "#button Advice\n#button History\n", {.flags = PopupFlag::Cancel});
    // The spot is added after loading and still answers in the third run, so running again does
    // not clear it.
    popup.buttonSpots().addSpot(40, 0, {0, 0, 8, 8});
    run();
    ListView& choices = popup.list().optionList();
    clickIn(choices, choices.rowRect(1));
    screenshot("popup");
    EXPECT_EQ(answer, kStillRunning);
    // The first click selected the row, and this one on the same row confirms it. No button took
    // part, so pressedButton() is 0.
    clickIn(choices, choices.rowRect(1));
    EXPECT_EQ(std::pair(answer, popup.pressedButton()), std::pair(7, 0));

    run();
    driver.click(button(2));
    // A button of the script ends the popup with the answer 0; which one it was has to be read
    // from pressedButton().
    EXPECT_EQ(std::pair(answer, popup.pressedButton()), std::pair(0, 2));
    run();
    clickIn(popup, {0, 0, 8, 8});
    EXPECT_EQ(popup.pressedButton(), 40);
    run();
    driver.click(button(kCommandCancel));
    EXPECT_EQ(answer, -1);

    // The loop ends when addButton refuses a further button.
    while (popup.addButton("More") == Status::Ok) {
    }
    popup.layout();
    EXPECT_EQ(popup.geometry().buttonCount, 10);
}

TEST_F(PopupTest, TheLayoutAddsUpAndThePositionCountsFromEitherEdge)
{
    const int buttonHeight = font.capHeight() * 7 / 4;
    // One line of text, a margin of 10 at top and bottom, three choices of 38, the button, and two
    // gaps of 4 between these parts.
    const int height = font.lineHeight() + 2 * 10 + 3 * 38 + buttonHeight + 2 * 4;
    load(kQuestion, {.flags = PopupFlag::Cancel});
    run();
    EXPECT_EQ(popup.clientSize(), (Size{334, height}));
    // Centred on a screen 640 wide: (640 - 334) / 2 = 153.
    EXPECT_EQ(popup.position(), (Point{153, 100}));
    EXPECT_EQ(popup.list().optionList().position(), (Point{10, 10 + font.lineHeight() + 4}));
    // Two buttons of 155 and a gap of 4 fill the 314 between the margins. The second one starts at
    // 10 + 155 + 4 = 169.
    EXPECT_EQ(button(kCommandCancel).windowRect(), Rect::at(169, height - 10 - buttonHeight, 155, buttonHeight));
    driver.press(Key::Enter);

    load("#XS 200\n#ys 50\n#x -20\n#y 30\n", {.flags = PopupFlag::Passive});
    EXPECT_EQ(popup.run(), 0);
    // The given size is that of the content, so the margins of 10 make it 220 by 70. A negative x
    // counts from the right: the popup ends at 640 - 20 = 620 and so begins at 400. A passive
    // popup returns at once, without the driver.
    EXPECT_EQ(Rect::at(popup.position(), popup.clientSize()), Rect::at(400, 30, 220, 70));
}

TEST(WidePopupTest, SizesGrowByHalfOnAWideScreen)
{
    test::EngineRig rig;
    Popup popup(rig.engine);
    // Margins grow along with the content: 200 becomes 300 and each margin 15, in all 330. Without
    // enlargement it is 200 + 2 * 10.
    for (const auto& [flags, width] : {std::pair{PopupFlags{}, 330}, {PopupFlag::NoEnlargement, 220}}) {
        popup.begin(flags);
        popup.setListWidth(200);
        popup.layout();
        EXPECT_EQ(popup.geometry().size.width, width);
    }
}

TEST_F(PopupTest, APictureStandsLeftOfTheTextAndButtonPicturesAtTheRightEdge)
{
    const Sprite icons[] = {block({20, 20}, 1), block({20, 20}, 1), block({20, 20}, 1)};
    PopupDefaults& defaults = engine.shared<PopupDefaults>();
    defaults.style.okPictures = statePictures(icons);
    defaults.okCaptionOverride = "So be it";
    load("#sprite zindle\n#col 2\n^^{Tidings}\n^A caravan of salt and amber has come down the river from the north.\n");
    run();
    EXPECT_EQ(popup.geometry().picture, (Size{67 + 10 + 4, 68}));
    // The picture begins at the margin of 10, so this looks at its own pixel (17, 51), which must
    // have been painted.
    EXPECT_NE(colourAt(popup.canvas(), {10 + 17, 10 + 51}), kWhite);
    EXPECT_EQ(popup.list().style().requestedColumns, 2);
    EXPECT_EQ(button(kCommandOk).position().x, popup.clientSize().width - 60);
    // The button shows a picture, so its caption turns up as the hint.
    EXPECT_EQ(button(kCommandOk).hintText(), "So be it");
    screenshot("popup_picture");
    driver.click(button(kCommandOk));
    EXPECT_EQ(answer, 0);

    // Its size is read from the picture of the language.
    engine.substitutions().setLanguage(Language::French);
    writeFile("tidings.pcf", base::encodePcx({{5, 3}, base::Bytes(15, 1), {}}));
    load("#sprite tidings\n");
    popup.layout();
    EXPECT_EQ(popup.geometry().picture, (Size{5 + 10, 3}));
}

TEST_F(PopupTest, EditFieldsStartFromAndEndInTheTextSlots)
{
    engine.substitutions().setSubstitutionText(1, "Queen");
    // The first field starts with the given editText and the second with slot 1. In an edit box
    // #active limits the length: typing replaces "Ulla", and of "Ragnhild" five letters are kept.
    load("#editbox\n#active 5\nWho are you?\n\nName\nTitle\n", {.editText = "Ulla"});
    run();
    driver.type("Ragnhild");
    screenshot("popup_edit");
    driver.press(Key::Enter);
    EXPECT_EQ(engine.substitutions().textSlot(0).text, "Ragnh");
    EXPECT_EQ(engine.substitutions().textSlot(1).text, "Queen");
}

TEST_F(PopupTest, AModelessPopupStaysUntilItsButtonHidesIt)
{
    load(kQuestion, {.flags = PopupFlag::Modeless});
    // A modeless run returns 0 at once and pushes nothing on the modal stack. The choice has to be
    // read from result() after the button has hidden the popup.
    EXPECT_EQ(popup.run(), 0);
    EXPECT_EQ(engine.desktop().modalDepth(), 0U);
    clickIn(popup.list().optionList(), popup.list().optionList().rowRect(1));
    driver.click(button(kCommandOk));
    EXPECT_FALSE(popup.isShown());
    EXPECT_EQ(popup.result(), 7);
}

TEST_F(PopupTest, ItCanFillItsOwnersFrameOrBeDrawnOnAHost)
{
    const Rect frame = Rect::at(40, 50, 300, 250);
    engine.shared<PopupDefaults>().setPopupOwner(&panel, frame);
    // The frame decides the size, so the #xs of the script has no effect.
    load("#xs 99\n" + std::string(kQuestion), {.flags = PopupFlag::KeepOwner});
    run();
    EXPECT_EQ(popup.windowOnScreen(), frame);
    // The owner and not the popup is the modal widget, and the keys go back to it once the popup
    // has ended.
    EXPECT_EQ(engine.desktop().modalWidget(), &panel);
    driver.press(Key::Down);
    driver.press(Key::Enter);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(engine.desktop().keyTarget(), &panel);

    load(kQuestion, {.host = &panel});
    // Drawn on a host, the popup makes no window of its own: run returns at once and the list
    // becomes a child of the panel.
    EXPECT_EQ(popup.run(), 0);
    EXPECT_FALSE(popup.isCreated());
    EXPECT_EQ(popup.list().optionList().parent(), &panel);
    // The text starts where that of a centred popup would: 153 for the popup's left edge and 10
    // for its margin.
    EXPECT_NEAR(extentWhere(panel.canvas(), [](Colour colour) { return colour != kPaper; }).left, 153 + 10, 1);
}

TEST_F(PopupTest, APopupThatCannotAskOrIsLoadedAnewAnswersNoChoice)
{
    load(kQuestion);
    // A function that returns false keeps the popup from asking, and the answer is -1.
    driver.run([&] { answer = popup.run([] { return false; }); });
    EXPECT_EQ(answer, -1);

    int inner = kStillRunning;
    run();
    // The handler runs inside the outer loop, loads other content into the same popup and runs it
    // again. One Enter ends both loops: the inner one answers 7, and the outer one -1 because its
    // choices are gone.
    popup.callbacks().mouse[MouseEvent::RightClick] = [&](Point) {
        load(kQuestion, {.initialItem = 7});
        inner = popup.run();
    };
    driver.click(popup.localToScreen({2, 2}), platform::MouseButton::Right);
    driver.press(Key::Enter);
    EXPECT_EQ(std::pair(inner, answer), std::pair(7, -1));

    // Fills the modal stack to its limit, so the popup finds no place on it and must give up
    // without staying on screen.
    for (std::size_t depth = 0; depth < Desktop::kDeepestModal; ++depth)
        panel.runModal(ModalMode::EnterOnly);
    run();
    EXPECT_EQ(answer, -1);
    EXPECT_FALSE(popup.isShown());
}

class SelectorTest : public PopupTest {
protected:
    // Records the calls of both hooks in order, so a test can compare what was reported and also
    // see that nothing else was.
    struct Selector : ListPopup {
        using ListPopup::ListPopup;
        void onValueClicked(int value) override { events.push_back(fmt::format("link {}", value)); }
        void onSelect(int value) override { events.push_back(fmt::format("select {}", value)); }
        Events events;
    };

    SelectorTest()
    {
        engine.shared<ListPopupStyle>().field = {&piece, &piece, &piece};
        selector->addItem("Granary", 10);
        selector->addItem("Temple", 20);
        selector->addItem("Walls", 30);
        selector->select(20);
    }

    Point rowOnScreen(int index) { return selector->list().localToScreen(selector->list().rowRect(index).centre()); }

    // The shared style keeps pointers to this sprite. Declared before the selector, it is
    // destroyed after it.
    Sprite piece = block({30, 26}, 2);
    // Held by pointer so that a test can destroy the selector while the engine and the popup live
    // on.
    std::unique_ptr<Selector> selector = std::make_unique<Selector>(engine);
};

TEST_F(SelectorTest, TheInlineListChangesTheValueOnlyByAClick)
{
    ASSERT_EQ(selector->create({50, 50}, 200, 110, panel), Status::Ok);
    selector->show();
    // No choice has the value -1, so the current one stays "Temple", as the check after closing
    // shows.
    selector->select(-1);
    EXPECT_EQ(selector->arrow().windowRect(), Rect::at(171, 0, 25, 25));

    driver.click(selector->arrow());
    EXPECT_EQ(selector->list().windowRect(), Rect::at(50, 76, 200, 85));
    driver.moveTo(rowOnScreen(0));
    // Pointing at a row moves the selection of the list but not the selector's value. Closing with
    // the arrow therefore leaves "Temple" in place.
    EXPECT_EQ(selector->list().selectedText(), "Granary");
    screenshot("selector");
    driver.click(selector->arrow());
    EXPECT_FALSE(selector->isOpen());
    EXPECT_EQ(selector->currentText(), "Temple");

    driver.click(selector->arrow());
    driver.click(rowOnScreen(2));
    // Neither the pointing nor the select calls in the code were reported, just the click on a
    // row.
    EXPECT_EQ(selector->events, Events{"select 30"});
    EXPECT_EQ(panel.focusedChild(), nullptr);
}

TEST_F(SelectorTest, InAPopupsTextItOpensAWindowAndLeavesItsSlotWhenDestroyed)
{
    engine.substitutions().setSubstitutionDropDown(0, *selector);
    load("Now build $DROPDOWN0\n^\n");
    run();
    driver.moveTo(selector->field().localToScreen({10, 10}));
    EXPECT_EQ(driver.backend().cursor(), platform::Cursor::Hand);
    // A click on the field reports the current value as a link; the list opens from the arrow.
    clickIn(selector->field(), {0, 0, 20, 20});
    driver.click(selector->arrow());
    EXPECT_EQ(selector->list().windowOnScreen().right, selector->field().windowOnScreen().right);
    screenshot("selector_popup");
    driver.click(rowOnScreen(0));
    EXPECT_EQ(selector->events, (Events{"link 20", "select 10"}));

    driver.click(selector->arrow());
    driver.press(Key::Down);
    // Closing with the arrow drops the move made by the Down key, so the value is still 10. The
    // list no longer takes the keys, and the next Enter goes to the popup.
    driver.click(selector->arrow());
    EXPECT_FALSE(selector->isOpen());
    driver.press(Key::Enter);
    EXPECT_EQ(std::pair(answer, selector->currentValue()), std::pair(0, 10));

    // Destroying the selector must also clear its slot, or the next text to use the slot would
    // reach a dead object.
    selector.reset();
    EXPECT_EQ(engine.substitutions().dropDownSlot(0).list, nullptr);
}

TEST_F(SelectorTest, TheInlineListTakesTheSelectorsLookAndTheWindowTheListsOwn)
{
    // Built before the shared style is changed below, it serves as the measure for the usual
    // indent.
    const ListWidget plain(engine);
    ASSERT_EQ(selector->create({50, 50}, 200, 110, panel), Status::Ok);
    selector->show();
    driver.click(selector->arrow());
    const ListWidget& inPlace = selector->list();
    EXPECT_EQ(std::pair(inPlace.selectedFillColour, inPlace.selectedTextColour),
              std::pair(Colour::raw(0x7FD1), Colour::raw(0x021F)));
    EXPECT_EQ(inPlace.frameWidth, 0);
    EXPECT_GT(inPlace.style().textIndent, plain.style().textIndent) << "its choices start clear of its edge";
    driver.click(selector->arrow());

    auto& defaults = engine.shared<ListWidgetStyle>();
    // The selector exists already and has been open once. Its window must still show these
    // colours, so they have to be taken over no earlier than this.
    defaults.selectedFill = Colour::raw(0x1234);
    defaults.selectedText = Colour::raw(0x0042);
    engine.substitutions().setSubstitutionDropDown(0, *selector);
    load("Now build $DROPDOWN0\n^\n");
    run();
    driver.click(selector->arrow());
    const ListWidget& window = selector->list();
    EXPECT_EQ(std::pair(window.selectedFillColour, window.selectedTextColour),
              std::pair(defaults.selectedFill, defaults.selectedText));
    EXPECT_EQ(window.frameWidth, defaults.selectionFrameWidth);
    EXPECT_EQ(window.style().textIndent, plain.style().textIndent);
    driver.click(selector->arrow());
    driver.press(Key::Enter);
}

class GammaTest : public ControlsTest {
protected:
    // Blue lies above the scale's maximum of 235, while red and green lie within it.
    GammaTest() { palette.setFromColourTable(engine, std::vector<Rgb>(256, Rgb{47, 234, 255})); }

    Palette palette;
    GammaDialog dialog{engine};
};

TEST_F(GammaTest, OnlyTheFreeEntriesAreCorrectedOnAScaleOf235)
{
    EXPECT_EQ(dialog.setup(&palette, 1, GammaDialog::Mode::ApplyOnly), 1.0);
    // A gamma of 1 leaves 47 and 234 alone, but 255 is cut to 235.
    EXPECT_EQ(palette.colours()[10], (Rgb{47, 234, 235}));
    dialog.applyGamma(2);
    // Red 47 is 0.2 of 235; its square root, about 0.447, times 235 gives 105. Entries 10 and 245
    // are the first and last to be corrected, and the neighbours 9 and 246 keep their colours.
    EXPECT_EQ(palette.colours()[245], (Rgb{105, 235, 235}));
    EXPECT_EQ(palette.colours()[9], (Rgb{47, 234, 255}));
    EXPECT_EQ(palette.colours()[246], (Rgb{47, 234, 255}));
}

TEST_F(GammaTest, EnterTakesTheSlidersValueAndEscapeTheInitialOne)
{
    // Escape gives back the float just as it was passed in, so the expected value is 0.29F widened
    // to double and not 0.29.
    for (const auto& [key, expected] : {std::pair{Key::Enter, 2.5}, {Key::Escape, double{0.29F}}}) {
        double gamma = 0;
        driver.run([&] { gamma = dialog.setup(&palette, 0.29F, GammaDialog::Mode::Ask); });
        // The slider counts in hundredths and cuts off the rest: 0.29F lies just below 0.29, so 28
        // comes out and not 29.
        EXPECT_EQ(dialog.slider().value(), 28);
        // From 249 the click brings the slider to 250, which Enter returns as 2.5.
        dialog.slider().setPosition(249);
        driver.click(dialog.slider().localToScreen({225, 12}));
        screenshot("gamma");
        driver.press(key);
        EXPECT_DOUBLE_EQ(gamma, expected);
    }
}

} // namespace
} // namespace engine
