/*
 * Checks where yield icons land on a tile, where the tile panel opens and what it shows, and which
 * missions the icons of a foreign city offer. Drawing is judged by reading pixels back from a
 * canvas. Calls that wait for the user are started through `driver.run`, and the test then plays
 * the user with keys and clicks before it looks at the result.
 */
#include "interface/map/city_marks.h"
#include "interface/map/tile_info_popup.h"
#include "interface/map/tile_yields.h"
#include "tests/interface/map/map_test.h"

namespace interface {
namespace {

using rules::StatusIconKind;
using testing::ElementsAre;

class TileDetailsTest : public MapTest {
protected:
    /// Where the icons of a tile with so much food begin, when they are centred on x = 100.
    std::vector<int> foodIconPlaces(int food, bool zoomedOut)
    {
        core::Terrain& grassland = game().scenario.terrains[static_cast<int>(core::TerrainType::Grassland)];
        grassland.food = food;
        // With no shields or commerce and no tile penalty, the icons that appear are those of the
        // food alone.
        grassland.shields = grassland.commerce = 0;
        game().scenario.governments[context.viewer().governmentId].standardTilePenalty = false;

        // Twenty pixels wide, of which only the first column shows.
        engine::Canvas sheet(engine);
        sheet.create({20, 2}, 8);
        sheet.clear(engine::Colour::index(zdraw::kTransparentIndex));
        sheet.drawVerticalLine(0, 0, 1, engine::Colour::index(7));
        engine::Sprite icon;
        icon.cutFromCanvas(sheet, sheet.bounds());

        engine::Canvas canvas(engine);
        canvas.create({200, 2});
        drawTileYields(canvas, game(), kMiddle, {100, 1}, kHuman, {icon, icon, icon, icon}, zoomedOut);
        std::vector<int> places;
        // Squeezed icons overlap, but the transparent columns of a later one hide nothing, so each
        // icon leaves one mark, at its left edge.
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.getPixel({x, 0}) != 0)
                places.push_back(x);
        }
        return places;
    }
};

TEST_F(TileDetailsTest, YieldsAreCentredAndSqueezedIntoTheTile)
{
    // Without food there is still one icon, 20 pixels wide, from 90 to 110.
    EXPECT_THAT(foodIconPlaces(0, false), ElementsAre(90));
    EXPECT_THAT(foodIconPlaces(3, false), ElementsAre(70, 90, 110));
    // Side by side, seven icons would take 140 pixels. Set 16 apart they span 6 * 16 + 20 = 116,
    // and eight set 14 apart span 118.
    EXPECT_THAT(foodIconPlaces(7, false), ElementsAre(41, 57, 73, 89, 105, 121, 137));
    EXPECT_THAT(foodIconPlaces(8, false), ElementsAre(41, 55, 69, 83, 97, 111, 125, 139));
    EXPECT_THAT(foodIconPlaces(4, true), ElementsAre(73, 85, 97, 109));
}

TEST_F(TileDetailsTest, ThePanelStaysOnTheScreenAndShowsOnlyExploredTiles)
{
    TileInfoPopup popup(context);
    // The panel is 196 pixels wide, so x = 98 is its middle.
    const auto showsGround = [&] { return popup.canvas().getPixel({98, 55}) != 0; };

    driver.run([&] { popup.showTile({37, 41}); });
    EXPECT_EQ(popup.windowRect(), (Rect{828, 595, 1024, 768}));
    EXPECT_FALSE(showsGround());
    driver.press(engine::Key::Escape);
    EXPECT_TRUE(driver.isFinished());

    // The panel can show the ground only once the viewer has seen the tile.
    context.viewer().markTileSeen(kMiddle);
    driver.run([&] { popup.showTile(kMiddle); });
    EXPECT_EQ(popup.position(), (Point{414, 329}));
    EXPECT_TRUE(showsGround());
    driver.click(*popup.children().front());
    driver.pass(200);
    EXPECT_TRUE(driver.isFinished());
    EXPECT_FALSE(popup.isShown());
}

TEST_F(TileDetailsTest, AForeignCapitalsIconsLeadToItsMissions)
{
    rules::City& capital = addCity(kRival, kMiddle);
    context.viewer().embassy[kRival] = true;
    context.viewer().mole[kRival] = true;
    drawStatusIcons(context.art(), screen->canvas(), capital, {100, 100});
    // With the icons drawn from x = 100, column 124 still answers and column 125 is just past
    // them.
    EXPECT_THAT(missionIconsOf(capital, Point{125, 110}), ElementsAre());
    const std::vector<StatusIconKind> icons = missionIconsOf(capital, Point{124, 110});
    EXPECT_THAT(icons, ElementsAre(StatusIconKind::Diplomacy, StatusIconKind::Espionage));

    StatusIconKind chosen = StatusIconKind::None;
    driver.run([&] { chosen = chooseStatusIcon(context, capital, icons); });
    driver.waitFor("WHICHICON");
    // The list opens on the first icon, diplomacy, so one step down reaches espionage.
    driver.press(engine::Key::Down);
    driver.press(engine::Key::Enter);
    EXPECT_EQ(chosen, StatusIconKind::Espionage);
}

} // namespace
} // namespace interface
