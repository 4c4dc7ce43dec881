#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/map/tile_info_popup.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tour/tour.h"

namespace tour {
namespace {

using core::TilePos;

constexpr engine::Milliseconds kAFewFrames = 200;

class MapTour : public Tour {
protected:
    using Tour::Tour;

    interface::MainScreen& screen() { return context().mainScreen(); }
    TilePos homeTown() { return (*player().cities().begin()).pos(); }

    void shootAt(TilePos centre, std::string_view name)
    {
        screen().view().centreOn(centre);
        driver.pass(kAFewFrames);
        shoot(name);
    }

    TilePos southernSeamView();

    /// The player's land unit nearest the capital that stands in the open, so that its ring and flag do not sit on
    /// the city among the aircraft.
    void selectOneInTheField()
    {
        const rules::World& world = game().world;
        rules::Unit* chosen = nullptr;
        int nearest = 0;
        for (rules::Unit& unit : player().units()) {
            const auto& tile = world.tileAt(unit.pos);
            if (!unit.isLand() || unit.container != -1 || tile.hasCity() || tile.isWater())
                continue;
            const int distance = world.distanceX(unit.pos.x, homeTown().x) + world.distanceY(unit.pos.y, homeTown().y);
            if (!chosen || distance < nearest) {
                chosen = &unit;
                nearest = distance;
            }
        }
        if (chosen)
            call([&] { game().stage.selectUnit(chosen); });
    }
};

/// A centre on the south edge, near enough the seam to show it, where the most land meets the southern sea.
TilePos MapTour::southernSeamView()
{
    const rules::World& world = game().world;
    const auto landAround = [&](int centreX) {
        int land = 0;
        for (int y = world.height - 24; y < world.height - 2; ++y)
            for (int dx = -14; dx <= 14; ++dx) {
                const int x = ((centreX + dx) % world.width + world.width) % world.width;
                land += (x + y) % 2 == 0 && world.tileAt({x, y}).isLand() ? 1 : 0;
            }
        return land;
    };
    int best = 1;
    for (int centreX = -9; centreX <= 9; centreX += 2)
        if (landAround(centreX) > landAround(best))
            best = centreX;
    // Odd columns on the last, odd row keep to the map's chequer.
    return {(best + world.width) % world.width, world.height - 1};
}

class LargeMapTour : public MapTour {
protected:
    LargeMapTour() : MapTour({1920, 1080}) { presetSettings("KeepRes=1\n"); }
};

TEST_F(MapTour, FirstSight)
{
    startEarlyGame();
    const TilePos start = screen().view().centre();
    // The land about the landing has been seen from the boats; a warrior stands guard beside the settler.
    for (const TilePos pos : game().world.spiral(start, core::spiralCount[3]))
        player().updateVisibility(pos);
    rules::Unit& warrior =
        *player().createUnit(core::indexOfName(game().scenario.unitTypes, "Warrior"), start + TilePos{1, -1});
    warrior.experience = core::Experience::Veteran;
    call([&] { game().stage.selectUnit(&warrior); });
    driver.type("c");

    // A tile beyond the seen ground, far enough from the edges that the panel has room about it.
    call([&] { interface::TileInfoPopup(context()).showTile(start + TilePos{0, -10}); });
    driver.waitFor("TileInfo");
    shoot("map_tile_unexplored");
    driver.press(engine::Key::Escape);

    // Some turns on, scouts have seen the country round about.
    for (const TilePos pos : game().world.spiral(start, core::spiralCount[6]))
        player().updateVisibility(pos);
    // Told over the woods below the two figures, clear of both and on ground already seen, so that each line has
    // its darkened band behind it (over the unexplored black a band cannot show).
    const TilePos told = warrior.pos + TilePos{0, 4};
    game().notifier.mapMessage(told, "GOODY_MONEY", {"Sabine", 25}, false);
    game().notifier.mapMessage(told, "UNITPROMOTIONVET", {"Warrior"}, false);
    shootAt(start, "map_messages");
    EXPECT_EQ(screen().messages().shown().size(), 2U);
}

TEST_F(MapTour, LateWorld)
{
    startLateGame();
    selectOneInTheField();
    shootAt(homeTown(), "map_near");
    call([&] { interface::TileInfoPopup(context()).showTile(homeTown() + TilePos{-3, 1}); });
    driver.waitFor("TileInfo");
    shoot("map_tile_info");
    driver.press(engine::Key::Escape);

    screen().toggleGrid();
    screen().toggleReducedView();
    shootAt(homeTown(), "map_reduced_with_grid");
    screen().toggleGrid();
    screen().toggleReducedView();

    screen().toggleZoom();
    shootAt(homeTown(), "map_far");
    game().game.gameFlags.set(rules::GameFlag::RevealMap);
    shootAt({0, 0}, "map_seam_and_north_pole");
    screen().toggleZoom();
    shootAt(southernSeamView(), "map_seam_and_south_pole");
}

TEST_F(LargeMapTour, BothZooms)
{
    startLateGame();
    selectOneInTheField();
    shootAt(homeTown(), "map_large_near");
    screen().toggleZoom();
    shootAt(homeTown(), "map_large_far");
}

} // namespace
} // namespace tour
