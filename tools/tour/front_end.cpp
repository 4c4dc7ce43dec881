#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/settings/settings.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;
using interface::TitleChoice;

TEST_F(Tour, NewGame)
{
    startAtTitle();
    shoot("title");
    chooseFromTitle(TitleChoice::NewGame);
    driver.waitFor("WORLD_SETUP");
    // The pointer rests on the blank margin, so that every choice shows only whether it is chosen.
    driver.moveTo({50, 200});
    shoot("world_setup");
    driver.press(Key::Enter);

    driver.waitFor("PLAYER_SETUP");
    driver.pass(500);
    shoot("player_setup");
    driver.click({920, 134});
    shoot("player_setup_opponents");
    driver.click({514, 330});
    driver.waitFor("CUSTOMNAMES");
    shoot("player_setup_names");
    driver.press(Key::Escape);
    driver.press(Key::Enter);

    driver.waitFor("DAWN_OF_MAN");
    // The greeting stands in the middle of the screen, over the start; the map is turned so that the land the
    // people wake to lies to its left, as the player sees it once the greeting is read.
    call([&] {
        interface::MapView& view = context().mainScreen().view();
        const base::Point centre = base::Rect::at({}, engine().screenSize()).centre();
        constexpr int kStartX = 170;
        if (const std::optional<core::TilePos> tile = view.screenToTile({2 * centre.x - kStartX, centre.y}))
            view.centreOn(*tile);
    });
    driver.pass(200);
    shoot("greeting");
}

TEST_F(Tour, Scenario)
{
    // Beside the shipped scenario, a few that the player has made or been given.
    for (const std::string_view name :
         {"The Long Winter", "The Silk Road", "The Spice Islands", "Two Rivers", "Winds of Trade", "Year of Comets"})
        userFolder.write("Scenarios/" + std::string(name) + ".bic", "?");
    startAtTitle();
    chooseFromTitle(TitleChoice::LoadScenario);
    driver.waitFor("FILE_CHOOSER");
    // The player's eye goes to the scenario, not to the folder above.
    driver.press(Key::Down);
    shoot("scenario_chooser");
    enterFileName("The Inner Sea");
    driver.waitFor("LOAD_SCENARIO_CUSTOMIZE_WORLD");
    shoot("scenario_prompt");
    driver.press(Key::Enter);
    driver.waitFor("PLAYER_SETUP");
    driver.click({230, 365});
    shoot("player_setup_scenario");
}

TEST_F(Tour, LargeScreen)
{
    presetSettings("KeepRes=1\nVideo Mode=1280\n");
    startAtTitle();
    shoot("title_large");
    chooseFromTitle(TitleChoice::NewGame);
    driver.press(Key::Enter);
    driver.waitFor("PLAYER_SETUP");
    shoot("player_setup_large");
}

TEST_F(Tour, Preferences)
{
    startAtTitle();
    chooseFromTitle(TitleChoice::Preferences);
    driver.waitFor("PREFS");
    shoot("preferences");
}

TEST_F(Tour, SavedGames)
{
    // Named as the game names its saves, by the reign and the year.
    for (const std::string_view reign :
         {"Alfred of the English, 870 AD", "Ashoka of the Indians, 250 BC", "Ashurbanipal of the Assyrians, 650 BC",
          "Cyrus of the Persians, 540 BC", "Dido of the Carthaginians, 800 BC", "Hatshepsut of the Egyptians, 1470 BC",
          "Alfred of the English, 1066 AD", "Kublai of the Mongols, 1270 AD", "Musa of the Malians, 1320 AD",
          "Pericles of the Greeks, 440 BC", "Pericles of the Greeks, 1890 AD", "Trajan of the Romans, 100 AD",
          "Trajan of the Romans, 3000 BC", "Trajan of the Romans, 1650 AD", "Wu Zetian of the Chinese, 690 AD",
          "Wu Zetian of the Chinese, 1990 AD"})
        userFolder.write("Saves/" + std::string(reign) + ".SAV", "?");
    startAtTitle();
    chooseFromTitle(TitleChoice::LoadGame);
    driver.waitFor("FILE_CHOOSER");
    for (int row = 0; row < 3; ++row)
        driver.press(Key::Down);
    shoot("load_game");
    driver.press(Key::Enter);
    driver.waitFor("LOADNOT");
    shoot("load_game_refused");
    answer("LOADNOT");

    // The last game saved or loaded is remembered by its full path, and the window opens on it.
    call([&] {
        context().settings().iniSetString(interface::kLatestSaveKey, userFolder / "Saves/Trajan of the Romans, 100 AD");
    });
    chooseFromTitle(TitleChoice::LoadGame);
    driver.waitFor("FILE_CHOOSER");
    shoot("load_game_latest");
}

} // namespace
} // namespace tour
