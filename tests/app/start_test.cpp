/*
 * Follows the program from its launch to a game and back to the title: screen size, settings file,
 * title menu, setup screens and scenarios. The tests put settings and files into the user folder,
 * usually before the launch, then steer with keys and with clicks at fixed points of the setup
 * screens. Results are read from the running game, or from the settings file as it was saved.
 * Several tests begin a second game in the same run, to show what must not carry over from the
 * first.
 */
#include "app/display.h"
#include "engine/widgets/progress_bar.h"
#include "interface/front_end/game_commands.h"
#include "interface/map/main_screen.h"
#include "interface/map/terrain_art.h"
#include "interface/settings/settings.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using engine::Key;
using interface::TitleChoice;
using testing::HasSubstr;

class Start : public testing::Test, public test::ProgramRig {
protected:
    void openPlayerSetup()
    {
        startAtTitle();
        chooseFromTitle(TitleChoice::NewGame);
        driver.waitFor("WORLD_SETUP");
        driver.click({230, 135}); // A tiny world.
        driver.press(Key::Enter);
        driver.waitFor("PLAYER_SETUP");
    }
};

TEST(Display, TheSizeFollowsTheSettings)
{
    struct Case {
        DisplaySettings settings;
        base::Size desktop;
        base::Size screen;
    };
    // With the switch off the screen is 1024 by 768, whatever the mode says. Mode 0 takes the
    // desktop's size, kept between 1024 by 768 and 8192 by 8192. Another mode is a width, and the
    // widest known size that does not exceed it wins: 1151 gives 1024, 1152 gives 1152, 1599 gives
    // 1280 and 4000 gives 1600, even on a smaller desktop.
    const Case cases[] = {
        {{false, 1600}, {1920, 1080}, {1024, 768}}, {{true, 0}, {1920, 1080}, {1920, 1080}},
        {{true, 0}, {800, 600}, {1024, 768}},       {{true, 0}, {9000, 9000}, {8192, 8192}},
        {{true, 1151}, {1920, 1080}, {1024, 768}},  {{true, 1152}, {1920, 1080}, {1152, 864}},
        {{true, 1599}, {800, 600}, {1280, 1024}},   {{true, 4000}, {800, 600}, {1600, 1200}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(chooseScreenSize(each.settings, each.desktop), each.screen) << each.settings.videoMode;
}

TEST_F(Start, AFailedStartSaysWhy)
{
    userFolder.write("Text/labels.txt", "#OTHER\n");
    // The shell is started directly, because the rig's launch() would turn the failure into an
    // exception.
    GameShell shell(paths, 1);
    std::string whyNot;
    EXPECT_FALSE(shell.start(whyNot));
    EXPECT_THAT(whyNot, HasSubstr("labels"));
}

TEST_F(Start, TheTitleRemembersItsLastChoiceButNotQuitting)
{
    presetSettings("Top Menu=6\n");
    startAtTitle();
    // Enter takes the preselected row, and entry 6 is the preferences.
    driver.press(Key::Enter);
    driver.waitFor("PREFS");
    driver.press(Key::Escape);
    chooseFromTitle(TitleChoice::LoadScenario);
    driver.waitFor("FILE_CHOOSER");
    driver.press(Key::Escape);
    chooseFromTitle(TitleChoice::Quit);
    EXPECT_TRUE(driver.isFinished());
    // Row 4 is the scenario entry chosen before quitting. The choice to quit did not replace it.
    EXPECT_THAT(userFolder.read(interface::kSettingsFile), HasSubstr("Top Menu=4\n"));
}

TEST_F(Start, QuickStartSkipsTheTitle)
{
    // The difficulty lies beyond the last level and has to come out as the last one.
    presetSettings("QuickStart=1\nFaction=3\nDifficulty=99\n");
    launch();
    driver.waitFor("DAWN_OF_MAN");
    EXPECT_EQ(game().livingNations().count(), 8);
    EXPECT_EQ(player().raceId, 3);
    EXPECT_EQ(game().game.difficulty, game().scenario.difficultyLevelCount() - 1);
}

TEST_F(Start, QuickStartWithoutRulesEndsAtTheMenu)
{
    presetSettings("QuickStart=1\n");
    // A file in the user folder that cannot be read as rules.
    userFolder.write("orv3mod.bic", "nonsense");
    launch();
    waitForPopup("LOAD_SCENARIO_ERROR_NO_DEFAULT_RULES");
    // The progress window is still there behind the error popup, so its count of steps can be
    // read.
    const auto& bar = dynamic_cast<const engine::ProgressBar&>(driver.waitFor("PROGRESS"));
    EXPECT_EQ(bar.totalSteps(), 17) << "the rules were not in memory yet";
    answer("LOAD_SCENARIO_ERROR_NO_DEFAULT_RULES");
    chooseFromTitle(TitleChoice::Quit);
    EXPECT_TRUE(driver.isFinished());
}

TEST(Seeds, DecideTheGame)
{
    // Each save comes from a program of its own, which is gone before the next one starts. Nothing
    // but the seed can make two saves differ.
    const auto firstSave = [](std::uint32_t seed) {
        test::ProgramRig rig;
        rig.startEarlyGame(seed);
        return rules::savedGameBytes(rig.game());
    };
    const base::Bytes first = firstSave(1);
    // Compared as a plain truth value, so a failure does not print two whole saves.
    EXPECT_TRUE(firstSave(1) == first);
    EXPECT_FALSE(firstSave(2) == first);
}

TEST_F(Start, TheChoicesOfBothScreensReachTheGame)
{
    startAtTitle();
    chooseFromTitle(TitleChoice::NewGame);
    driver.waitFor("WORLD_SETUP");
    // The first click is the tiny world, as in openPlayerSetup(). What the other four set is
    // checked below, once the game has begun.
    for (const base::Point at : {base::Point{230, 135}, {760, 216}, {349, 310}, {430, 620}, {890, 620}})
        driver.click(at);
    driver.press(Key::Enter);

    driver.waitFor("PLAYER_SETUP");
    // The first of these picks nation 2, which the test of cancelling clicks as well.
    for (const base::Point at : {base::Point{355, 134}, {440, 690}, {535, 480}})
        driver.click(at);
    driver.click({920, 134});
    driver.click({700, 177}); // The second entry of the first opponent's list: nobody.
    driver.click({514, 330});
    driver.waitFor("CUSTOMNAMES");
    driver.type("Ada");
    driver.press(Key::Enter);
    // The first Enter closes the screen of names, and the second accepts the setup and starts the
    // game.
    driver.press(Key::Enter);

    EXPECT_THAT(test::textOf(waitForPopup("DAWN_OF_MAN")), HasSubstr(" Ada}"));
    const core::WorldCharacteristics& world = game().world.characteristics;
    const core::WorldSize& tiny = game().scenario.worldSizes[0];
    EXPECT_EQ(game().world.width, tiny.width);
    EXPECT_EQ(world.barbarianActivity.actual, core::BarbarianActivity::Raging);
    EXPECT_EQ(world.landForm.actual, core::LandForm::Pangaea);
    EXPECT_EQ(world.oceanCoverage.actual, core::OceanCoverage::Percent60);
    EXPECT_EQ(world.temperature.actual, core::Temperature::Warm);
    EXPECT_EQ(world.age.actual, core::WorldAge::FiveBillionYears);

    EXPECT_EQ(player().raceId, 2);
    EXPECT_EQ(player().customNames.nationName, "") << "an unchanged name stays the nation's";
    EXPECT_EQ(game().game.difficulty, 2);
    // One click switched off a single victory, and the other options keep their defaults.
    EXPECT_EQ(game().game.ruleOptions, rules::kDefaultRuleOptions.without(rules::RuleOption::SpaceRaceVictory));
    // One opponent was set to nobody, so one nation fewer than the usual number for a tiny world
    // takes part.
    EXPECT_EQ(game().livingNations().count(), tiny.playerCount - 1);
}

TEST_F(Start, CancellingLeadsBackAndKeepsTheChoicesUnsaved)
{
    openPlayerSetup();
    driver.click({355, 134});
    driver.press(Key::Escape);
    driver.waitFor("WORLD_SETUP");
    // The click has already reached the settings in memory, while the file checked at the end
    // still holds nation 1.
    EXPECT_EQ(context().settings().record.faction, 2);
    driver.press(Key::Escape);
    EXPECT_FALSE(driver.find("WORLD_SETUP"));
    EXPECT_FALSE(context().isPlaying());
    EXPECT_THAT(userFolder.read(interface::kSettingsFile), HasSubstr("Faction=1\n"));
}

TEST_F(Start, TheGridSettingShowsTheGridInNewGamesOnly)
{
    presetSettings("GridOn=1\n");
    startLateGame();
    // The setting is on, but a loaded game keeps the grid as it was saved.
    EXPECT_FALSE(context().mainScreen().renderer().isGridOn());

    // Posted with call(), since quitting first asks a question that the next line has to answer.
    call([&] { interface::quitToTitle(context()); });
    answer("REALLYQUIT", 1);
    chooseFromTitle(TitleChoice::QuickStart);
    dismissUntilPlayersTurn();
    EXPECT_TRUE(context().mainScreen().renderer().isGridOn());
}

TEST_F(Start, TheLanguageTakesEffectWhenTheTitleComesBack)
{
    startAtTitle();
    EXPECT_EQ(engine().substitutions().language(), engine::Language::Default);
    // Changed while the title is open, so the old language stays until the title is shown again.
    // Going into the preferences and back is enough for that.
    context().settings().iniSetInt("Language", 2);
    chooseFromTitle(TitleChoice::Preferences);
    driver.waitFor("PREFS");
    driver.press(Key::Escape);
    driver.waitFor("TITLE_MENU");
    EXPECT_EQ(engine().substitutions().language(), engine::Language::German);
}

TEST_F(Start, ASetupScreenWithoutItsPictureCountsAsCancelled)
{
    // The user folder's file is used for the background, and a single character is no picture.
    userFolder.write("Art/worldsetup/background.pcx", "?");
    startAtTitle();
    chooseFromTitle(TitleChoice::NewGame);
    // The title is the foremost window again, so the choice ended without leaving a setup screen
    // open.
    EXPECT_EQ(engine().desktop().modalWidget(), driver.find("TITLE"));
}

TEST_F(Start, AScenarioBringsItsMapAndTheNextGameDoesNot)
{
    startAtTitle();
    chooseFromTitle(TitleChoice::LoadScenario);
    enterFileName("The Inner Sea");
    // Choice 1 declines to customise the world, so the scenario's own map is kept and the world
    // screen is skipped.
    answer("LOAD_SCENARIO_CUSTOMIZE_WORLD", 1);
    driver.waitFor("PLAYER_SETUP");
    driver.press(Key::Enter);
    dismissUntilPlayersTurn();
    EXPECT_EQ(game().world.width, game().scenario.map.width);
    EXPECT_EQ(game().world.wrapFlags, game().scenario.map.wrapFlags);

    call([&] { interface::quitToTitle(context()); });
    answer("REALLYQUIT", 1);
    // The same program starts another game, which must have neither the scenario's map nor its
    // wrapping.
    chooseFromTitle(TitleChoice::QuickStart);
    dismissUntilPlayersTurn();
    EXPECT_FALSE(game().scenario.hasMap());
    EXPECT_EQ(game().world.wrapFlags, core::kDefaultWrap);
}

TEST_F(Start, BadScenariosAreRefusedWithTheirReason)
{
    constexpr std::size_t kMajorVersionOffset = 24;
    // An empty scenario that is valid but for the byte changed next. The minor version stays as
    // written, hence "3.05" in the message.
    base::Bytes future = core::BicFile().write({});
    future.at(kMajorVersionOffset) = 3;
    userFolder.write("Scenarios/Future.bic", base::asText(future));
    userFolder.write("Scenarios/Junk.bic", "not a scenario at all");
    startAtTitle();
    chooseFromTitle(TitleChoice::LoadScenario);
    enterFileName("Future");
    EXPECT_THAT(test::textOf(waitForPopup("LOAD_SCENARIO_ERROR_VERSION")), HasSubstr("3.05"));
    // Closing the popup leads back to the title, from where the second file can be tried.
    driver.press(Key::Enter);
    chooseFromTitle(TitleChoice::LoadScenario);
    enterFileName("Junk");
    driver.waitFor("LOAD_SCENARIO_ERROR");
}

TEST_F(Start, ClosingTheWindowEndsTheProgramFromASetupScreen)
{
    openPlayerSetup();
    driver.click({514, 330});
    driver.waitFor("CUSTOMNAMES");
    // Two screens are open on top of each other here, and both have to give way before the program
    // can end.
    driver.backend().requestClose();
    EXPECT_TRUE(driver.waitUntil([&] { return driver.isFinished(); }));
}

} // namespace
} // namespace app
