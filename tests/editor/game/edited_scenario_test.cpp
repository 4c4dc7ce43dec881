// A scenario made with the editor's document is started in the game, which plays it with its changes.

#include "editor/document/document.h"
#include "interface/front_end/title_screen.h"
#include "tests/app/support/program_rig.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using core::TerrainType;
using core::TilePos;

// Takes the place of the editor's windows. A message from the document fails the test with its
// text, a question about saving gets No, and no save path is offered, so the test names its file
// itself.
class SilentHost : public DocumentHost {
public:
    void showMessage(const std::string& text, Icon) override { ADD_FAILURE() << text; }
    SaveAnswer askSaveChanges(const std::string&) override { return SaveAnswer::No; }
    std::string chooseSavePath() override { return {}; }
};

// The rig supplies the folders, the driver and the steps through the game's screens. The document
// is built on the same paths, so the game finds what the editor saved.
class EditedScenario : public testing::Test, public test::ProgramRig {};

TEST_F(EditedScenario, TheGamePlaysTheMapAndTheRulesThatTheEditorSaved)
{
    SilentHost host;
    COrv3EditDoc document(paths, host);
    ASSERT_TRUE(document.OnNewDocument());
    // A new document plays on the default rules; it needs rules of its own before they can be
    // changed.
    document.ToggleUseDefaultRules();
    ASSERT_FALSE(document.UsesDefaultRules());
    document.Rules().unitTypes[2].attack = 17;
    document.Rules().rules.startingTreasury = 777;

    CEditMap& map = document.Map();
    map.characteristics.worldSize = 0;
    ASSERT_TRUE(map.ResetToWorldSize());
    map.Generate(4242);
    // A desert tile in the middle of some land, with the resource of the first good that desert allows.
    TilePos painted{-1, -1};
    // Stops at the first tile that fits, as painted.x is then no longer negative.
    for (int index = 0; index < map.tileCount() && painted.x < 0; ++index) {
        const TilePos pos = map.positionOf(index);
        // Keeps more than four rows from the top edge, and wants the surroundings to be land
        // without river, start or resource.
        if (pos.y > 4 && pos.y < map.height - 4 && !map.spiral(pos, core::kNeighbourhood).any([&](TilePos near) {
                const core::Tile& tile = map.tileAt(near);
                return tile.isWater() || tile.hasRiver() || tile.isStartingLocation() || tile.hasResource();
            }))
            painted = pos;
    }
    ASSERT_GE(painted.x, 0);
    map.setTerrainType(painted, TerrainType::Desert);
    map.finishTerrain();
    int good = 0;
    while (!document.Rules().terrain(TerrainType::Desert).permits(good))
        ++good;
    map.PlaceGood(painted, good);
    // The map was edited directly, so the test marks its section as modified itself.
    document.SetSectionModified(kMapModified, true);
    ASSERT_TRUE(document.SaveBic(userFolder / "Scenarios/Edited.bic"));

    startAtTitle();
    chooseFromTitle(interface::TitleChoice::LoadScenario);
    enterFileName("Edited");
    // Its own rules, and its map.
    answer("LOAD_SCENARIO_CUSTOMIZE_WORLD_MODIFIED", 1);
    driver.waitFor("PLAYER_SETUP");
    driver.press(engine::Key::Enter);
    dismissUntilPlayersTurn();

    EXPECT_EQ(game().scenario.unitTypes[2].attack, 17);
    EXPECT_EQ(game().scenario.rules.startingTreasury, 777);
    EXPECT_EQ(game().world.width, map.width);
    // Compared with the editor's map as finishTerrain left it, not with a fixed terrain.
    EXPECT_EQ(game().world.tileAt(painted).terrain(), map.tileAt(painted).terrain());
    EXPECT_EQ(game().world.tileAt(painted).resource(), good);
}

} // namespace
} // namespace editor
