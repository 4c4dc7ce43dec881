/*
 * Runs the palace, spaceship, era and wonder screens inside the whole program. Each test starts a
 * late game before it touches the player's state, then opens a screen through call and steers it
 * with the driver, which finds widgets by name and sends keys and clicks. callsHaveEnded tells
 * whether the screen has closed and handed control back. Results are read from the game state, the
 * pixels on show, the sounds played or the log of pictures that could not be read.
 */
#include "base/files.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/list_view.h"
#include "interface/context.h"
#include "interface/ports/audio.h"
#include "interface/ports/screens.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/rewards/spaceship_view.h"
#include "tests/app/support/program_rig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace screens {
namespace {

using engine::Key;

/// Counts the histographs that are asked for, and whether the era's splash was still up.
class RecordingRecords final : public interface::RecordScreens {
public:
    explicit RecordingRecords(test::Driver& driver) : m_driver(driver) {}

    void showHistograph() override
    {
        ++histographs;
        // Once true it stays true, so a later histograph asked for in the right order cannot hide
        // an earlier one in the wrong order.
        splashWasUp = splashWasUp || m_driver.find("ERA_SPLASH") != nullptr;
    }

    int histographs = 0;
    bool splashWasUp = false;

private:
    test::Driver& m_driver;
};

class RewardScreens : public testing::Test, public test::ProgramRig {
protected:
    rules::PalaceRecord& palace() { return game().history.palaceRecords[context().viewerSlot()]; }
    interface::RewardScreens& rewards() { return *context().screens().rewards; }

    void openPalace()
    {
        call([&] { rewards().openPalace(context().viewerSlot()); });
    }

    std::string dataFile(std::string_view name)
    {
        // A file that cannot be opened gives an empty string, which the caller's search for the
        // section then catches.
        std::ifstream file(std::string(base::PathResolver::defaultDataFolder()) + "/" + std::string(name));
        std::stringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

    void buildWholeShip()
    {
        for (std::int16_t& kind : player().spaceshipParts)
            kind = 1;
    }
};

TEST_F(RewardScreens, AMalformedPlanOfThePalaceOpensNothing)
{
    startLateGame();
    std::string plan = dataFile("Text/PalaceView.txt");
    const std::size_t rules = plan.find("#PVRULES_EUROPEAN\n");
    ASSERT_NE(rules, std::string::npos);
    // The character right after the heading is the first of the first rule; a 2 there is neither 0
    // nor 1, so the rule does not parse.
    plan[rules + std::string_view("#PVRULES_EUROPEAN\n").size()] = '2';
    userFolder.write("Text/PalaceView.txt", plan);
    palace().pendingCount = 1;

    openPalace();
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(driver.find("PALACE"), nullptr);
    // No plan was loaded, so there are no parts to count, and the part still to be placed is not
    // used up.
    EXPECT_EQ(rewards().largestPalacePartCount(), 0);
    EXPECT_EQ(palace().pendingCount, 1);
}

TEST_F(RewardScreens, ThePalaceExplainsItselfOnceAndPassesOnFunctionKeys)
{
    startLateGame();
    palace().reset();
    palace().pendingCount = 2;
    openPalace();
    // The instructions have to be answered before the palace appears; the second opening below
    // goes straight to it.
    answer("PALACE_INSTRUCTIONS");
    driver.waitFor("PALACE");
    EXPECT_GT(rewards().largestPalacePartCount(), 16);

    driver.press(Key::F9);
    EXPECT_NE(driver.find("PALACE"), nullptr) << "the key that opens it does not close it";
    driver.press(Key::F1);
    driver.waitFor("DOMESTIC_ADVISOR");
    driver.press(Key::Escape);
    ASSERT_TRUE(callsHaveEnded());

    openPalace();
    driver.waitFor("PALACE");
    EXPECT_EQ(driver.find("PALACE_INSTRUCTIONS"), nullptr);
    driver.press(Key::Escape);
}

TEST_F(RewardScreens, AClickBuildsThePartUnderThePointerInTheChosenStyle)
{
    startLateGame();
    palace().reset();
    palace().pendingCount = 1;
    // Marks the palace as explained, so no instructions come up in front of it and take the
    // clicks.
    player().status.set(rules::PlayerStatus::PalaceExplained);
    openPalace();
    const engine::Widget& view = driver.waitFor("PALACE");
    // The third style's button, then the hall in the middle of the terrace, the one part that rests on nothing.
    driver.click(view.localToScreen({470 + 2 * 108 + 40, 700}));
    driver.moveTo(view.localToScreen({512, 420}));
    driver.click(view.localToScreen({512, 420}));

    EXPECT_EQ(palace().pendingCount, 0);
    EXPECT_EQ(palace().builtCount, 1);
    // One part stands, so the lowest set bit is its number: builtParts of 0b100 would give 2.
    const int part = std::countr_zero(palace().builtParts);
    EXPECT_EQ(palace().partStyle[part], 2);
    driver.press(Key::Escape);
}

TEST_F(RewardScreens, ACompleteShipShowsOnlyAtItsLaunch)
{
    startLateGame();
    buildWholeShip();
    // false asks for the ship outside its launch: a complete one is turned away and the call ends
    // at once.
    call([&] { rewards().openSpaceship(false); });
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(driver.find("SPACESHIP"), nullptr);

    call([&] { rewards().openSpaceship(true); });
    const engine::Widget& ship = driver.waitFor("SPACESHIP");
    driver.press(Key::Escape);
    driver.press(Key::F9);
    // Time has to pass before the check, since the ship reacts at its next frame and would still
    // be found even if a key had closed it.
    driver.pass(100);
    EXPECT_NE(driver.find("SPACESHIP"), nullptr) << "only the launch button closes it";
    driver.click(ship.localToScreen({858, 502}));
    // The ship's loop notices at its next frame.
    driver.pass(100);
    EXPECT_TRUE(callsHaveEnded());
}

TEST_F(RewardScreens, TheShipTurnsAPageOnOpeningAndAgainOnLeavingItUnfinished)
{
    struct Recorder : interface::Audio {
        // The context takes ownership of the recorder, so the sounds go to a list held by the
        // test.
        std::vector<rules::Sound>& played;
        explicit Recorder(std::vector<rules::Sound>& into) : played(into) {}
        void playSound(rules::Sound sound) override { played.push_back(sound); }
    };
    std::vector<rules::Sound> played;
    startLateGame();
    context().setAudio(std::make_unique<Recorder>(played));
    const std::vector twice{rules::Sound::PageTurn, rules::Sound::PageTurn};

    call([&] { rewards().openSpaceship(false); });
    driver.waitFor("SPACESHIP");
    driver.press(Key::Escape);
    driver.pass(100);
    ASSERT_TRUE(callsHaveEnded());
    // Escape reaches the screen first as the cancel command, which is no spot of its own.
    EXPECT_EQ(played, (std::vector{rules::Sound::PageTurn, rules::Sound::SpaceSelect, rules::Sound::PageTurn}));

    // Rules the screen cannot draw: it still turns the page, and again as it gives up on the unfinished ship.
    played.clear();
    // Nine counts do not fit the ten drawn parts. No key is pressed here, so SpaceSelect is
    // missing from the sounds.
    game().scenario.rules.spaceshipPartCounts.assign(9, 1);
    call([&] { rewards().openSpaceship(false); });
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(played, twice);

    // A complete ship outside its launch: the page turns once and the screen stays shut.
    played.clear();
    game().scenario.rules.spaceshipPartCounts.assign(10, 1);
    buildWholeShip();
    call([&] { rewards().openSpaceship(false); });
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(played, std::vector{rules::Sound::PageTurn});
}

TEST_F(RewardScreens, TheShipClosesOnMostFunctionKeys)
{
    startLateGame();
    call([&] { rewards().openSpaceship(false); });
    driver.waitFor("SPACESHIP");
    // F10 is one of the keys that leave the ship open, so Escape has to end the call.
    driver.press(Key::F10);
    driver.pass(100);
    EXPECT_NE(driver.find("SPACESHIP"), nullptr);
    driver.press(Key::Escape);
    driver.pass(100);
    EXPECT_TRUE(callsHaveEnded());
}

TEST_F(RewardScreens, AnUnfinishedShipHasTheSharedCloseBoxAndItsCross)
{
    startLateGame();
    call([&] { rewards().openSpaceship(false); });
    auto& ship = dynamic_cast<engine::ImageWidget&>(driver.waitFor("SPACESHIP"));
    const interface::InterfaceArt& art = context().art();
    // A marker for pixels the art does not draw. They are skipped below, because there the ship's
    // own picture shows through.
    const engine::Colour blank = engine::Colour::raw(0x1234);
    engine::Canvas expected(engine());
    ASSERT_EQ(expected.create(ship.canvas().size()), engine::Status::Ok);
    expected.clear(blank);
    // Box first, then the cross over it, 29 to the right and 15 down from its corner; the other
    // order would let the box cover the cross.
    art.exitBoxBackground.draw(expected, {952, 718});
    art.exitBoxCross[0].draw(expected, {981, 733});
    int drawn = 0;
    for (int y = 718; y < 768; ++y) {
        for (int x = 952; x < 1024; ++x) {
            if (expected.getPixel({x, y}) == blank.lowWord())
                continue;
            ++drawn;
            ASSERT_EQ(ship.canvas().getPixel({x, y}), expected.getPixel({x, y})) << x << "," << y;
        }
    }
    // Without this the test would pass on art that draws nothing, as every pixel would be skipped.
    EXPECT_GT(drawn, 0);
    driver.press(Key::Escape);
    driver.pass(100);
    EXPECT_TRUE(callsHaveEnded());
}

TEST_F(RewardScreens, APartInProductionCountsItsTurnsInTheOneWordForTurns)
{
    startLateGame();
    rules::City* first = nullptr;
    for (rules::City& each : game().cities)
        if (!first && each.ownerId == context().viewerSlot())
            first = &each;
    ASSERT_TRUE(first);
    rules::City& city = *first;
    const int kind = 0;
    int improvement = -1;
    // Turns the kind of part into the index of its building, which production orders go by; if
    // several matched, the last would win.
    for (int index = 0; index < std::ssize(game().scenario.buildings); ++index)
        if (game().scenario.buildings[index].spaceshipPart == kind)
            improvement = index;
    ASSERT_NE(improvement, -1);
    city.setProduction(rules::Build::improvement(improvement), /*ask=*/false);
    // One turn left: the row still says it in the word for several.
    city.shieldsPerTurn = std::max(city.shieldsPerTurn, 1);
    city.shieldsStored = city.productionCost() - 1;
    ASSERT_EQ(city.turnsToComplete(rules::Build::improvement(improvement)), 1);
    call([&] { rewards().openSpaceship(false); });
    auto& ship = dynamic_cast<SpaceshipView&>(driver.waitFor("SPACESHIP"));
    EXPECT_EQ(ship.rowStatus(kind), city.name + " (1 " + context().label(rules::Label::Turns) + ")");
    driver.press(Key::Escape);
    driver.pass(100);
    EXPECT_TRUE(callsHaveEnded());
}

TEST_F(RewardScreens, TheNewEraOpensTheHistoryOnlyWhenAskedAndAfterItCloses)
{
    startLateGame();
    auto records = std::make_unique<RecordingRecords>(driver);
    // Moving the unique_ptr into the context leaves the object where it is, so this reference
    // stays good afterwards.
    RecordingRecords& history = *records;
    context().screens().records = std::move(records);
    // Gives the address of the splash now up; it must be fetched again after each showing because
    // the one before has closed.
    const auto show = [&] {
        call([&] { rewards().showEraSplash(player().era); });
        return &driver.waitFor("ERA_SPLASH");
    };

    show();
    // Enter takes the answer already chosen, which is to go on without the history.
    driver.press(Key::Enter);
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(history.histographs, 0);

    const engine::Widget* splash = show();
    driver.click(splash->localToScreen({645 + 8, 610 + 10}));
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(history.histographs, 0) << "the X button";

    splash = show();
    // 15 right and 10 down from the list's corner at (15, 555), on its first row: the history. The
    // click chooses and Enter confirms.
    driver.click(splash->localToScreen({30, 565}));
    driver.press(Key::Enter);
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(history.histographs, 1);
    EXPECT_FALSE(history.splashWasUp);
}

TEST_F(RewardScreens, TheNewErasAnswersTickTheSharedCheckBoxesOfTheLists)
{
    startLateGame();
    call([&] { rewards().showEraSplash(player().era); });
    const engine::Widget& splash = driver.waitFor("ERA_SPLASH");
    const engine::Sprite& ticked = context().art().checkBoxPictures[2];
    const engine::Colour blank = engine::Colour::raw(0x1234);
    // The ticked box is drawn on a marker colour to learn which of its pixels are opaque, as the
    // rest show the splash behind.
    engine::Canvas picture(engine());
    ASSERT_EQ(picture.create(ticked.size()), engine::Status::Ok);
    picture.clear(blank);
    ticked.draw(picture, {0, 0});
    // The list stands at (15, 555) and the answer to go on, its second row, is current.
    const auto shownAt = [&](engine::Point at) {
        for (int y = 0; y < picture.size().height; ++y) {
            for (int x = 0; x < picture.size().width; ++x) {
                const auto pixel = picture.getPixel({x, y});
                if (pixel != blank.lowWord() &&
                    driver.colourAt(splash.localToScreen(at + engine::Point{x, y})).lowWord() != pixel)
                    return false;
            }
        }
        return true;
    };
    int found = 0;
    // The exact row is left open: the box is tried at 60 heights within the list, from 20 below
    // its top, and must match at one of them alone.
    for (int y = 575; y < 635; ++y)
        found += shownAt({15, y}) ? 1 : 0;
    EXPECT_EQ(found, 1);
    driver.press(Key::Enter);
    EXPECT_TRUE(callsHaveEnded());
}

TEST_F(RewardScreens, TheNewErasAnswersAreTwoSharedLabelsInABoxOfTheirOwnBelowTheText)
{
    startLateGame();
    call([&] { rewards().showEraSplash(player().era); });
    const engine::Widget& splash = driver.waitFor("ERA_SPLASH");
    const engine::ListView* answers = nullptr;
    for (const engine::Widget* child : splash.children())
        answers = answers ? answers : dynamic_cast<const engine::ListView*>(child);
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(answers->windowOnScreen(), engine::Rect::at(splash.localToScreen({15, 555}), {280, 80}));

    // Line 27 of the labels answers 0 (the history) and line 26 answers 1, which is chosen at first.
    const interface::Labels& labels = context().labels();
    const std::string& line26 = labels.after(rules::Label::EncyclopediaEntry, 1);
    const std::string& line27 = labels.after(rules::Label::EncyclopediaEntry, 2);
    // Two missing labels would both be empty and still match empty rows, so that is ruled out
    // first.
    EXPECT_FALSE(line26.empty());
    EXPECT_FALSE(line27.empty());
    const auto& items = answers->model().items;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].text, line27);
    EXPECT_EQ(items[0].value, 0);
    EXPECT_EQ(items[1].text, line26);
    EXPECT_EQ(items[1].value, 1);
    EXPECT_EQ(answers->selectedIndex(), 1);
    driver.press(Key::Escape);
    EXPECT_TRUE(callsHaveEnded());
}

TEST_F(RewardScreens, TheEraPicturesAreNamedByTheSectionsFirstTwoLinesCutTo259Characters)
{
    const std::string longName = "Art\\" + std::string(251, 'a') + ".pcx";
    // 4 characters of folder, 251 letters and 4 of ending make 259, the longest name that is kept
    // whole.
    ASSERT_EQ(longName.size(), 259U);
    struct Case {
        std::string section;
        std::vector<std::string> tried;
        std::vector<std::string> untried;
    };
    // In the first case the line has 259 + 12 = 271 characters, so reading must stop at 259 and
    // must not take the 12 left over for the second line.
    const std::vector<Case> cases{
        // The rest of a long first line is dropped; the second line still names the new era's picture.
        {longName + "Art\\rest.pcx\nArt\\next.pcx\n",
         {longName, "Art\\next.pcx"},
         {longName + "Art\\rest.pcx", "Art\\rest.pcx"}},
        // An empty first line names no old picture, and the new one is read from the line after it.
        {"\nArt\\second.pcx\nArt\\third.pcx\n", {"Art\\second.pcx"}, {"Art\\third.pcx"}},
    };
    startLateGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // The heading carries the number of the era before the one shown.
        userFolder.write("Text/PediaIcons.txt",
                         "#ERA_SPLASH_ERA_" + std::to_string(player().era - 1) + "\n" + c.section);
        call([&] { rewards().showEraSplash(player().era); });
        driver.waitFor("ERA_SPLASH");
        driver.press(Key::Escape);
        EXPECT_TRUE(callsHaveEnded());

        // None of these pictures exist, so a name in this log is a name the screen tried to load.
        // Nothing here clears the log between cases, so a name one case leaves untried must not be
        // tried by an earlier one.
        const std::set<std::string>& unread = engine().log().unreadable();
        for (const std::string& name : c.tried)
            EXPECT_TRUE(unread.contains(name)) << name;
        for (const std::string& name : c.untried)
            EXPECT_FALSE(unread.contains(name)) << name;
    }
}

TEST_F(RewardScreens, TheWondersPictureIsNamedByItsSectionsFirstLineCutTo259Characters)
{
    const std::string longName = "Art\\" + std::string(251, 'w') + ".pcx";
    ASSERT_EQ(longName.size(), 259U);
    struct Case {
        std::string section;
        std::vector<std::string> tried;
        std::vector<std::string> untried;
    };
    const std::vector<Case> cases{
        // The rest of a long line is dropped, and the line after it is not read.
        {longName + "Art\\rest.pcx\nArt\\next.pcx\n",
         {longName},
         {longName + "Art\\rest.pcx", "Art\\rest.pcx", "Art\\next.pcx"}},
        // A name of 259 characters or fewer is used whole.
        {"Art\\short.pcx\nArt\\after.pcx\n", {"Art\\short.pcx"}, {"Art\\after.pcx"}},
        // An empty first line names no picture, and the line after it is not read either.
        {"\nArt\\second.pcx\n", {}, {"Art\\second.pcx"}},
    };
    startLateGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        userFolder.write("Text/PediaIcons.txt", "#WON_SPLASH_30\n" + c.section);
        call([&] { rewards().showWonderSplash(30, *player().capital()); });
        driver.waitFor("WONDER_SPLASH");
        driver.press(Key::Escape);
        EXPECT_TRUE(callsHaveEnded());

        const std::set<std::string>& unread = engine().log().unreadable();
        // The last case lists no tried names, so it rests on the untried one alone.
        for (const std::string& name : c.tried)
            EXPECT_TRUE(unread.contains(name)) << name;
        for (const std::string& name : c.untried)
            EXPECT_FALSE(unread.contains(name)) << name;
    }
}

TEST_F(RewardScreens, TheWonderSplashClosesOnEnterOrEscape)
{
    startLateGame();
    // Opened anew for each key. No frame has to pass before the check, unlike with the ship.
    for (const Key key : {Key::Enter, Key::Escape}) {
        call([&] { rewards().showWonderSplash(30, *player().capital()); });
        driver.waitFor("WONDER_SPLASH");
        driver.press(key);
        EXPECT_TRUE(callsHaveEnded());
    }
}

} // namespace
} // namespace screens
