/*
 * Sets up a crowded game of two nations on a generated world. It takes the spot with the most land
 * as the middle, lays a grid of cities round it, improves the owned land and centres the view
 * there. The order matters: the improvements ask who owns a tile and whether it has a city, so the
 * cities must be founded first.
 */
#include "tests/interface/support/busy_map.h"

#include "interface/map/map_view.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"

namespace test {
namespace {

using core::TileFlag;
using core::TilePos;

constexpr std::uint32_t kSeed = 7;
constexpr int kSide = 100;
constexpr int kCitySpacing = 6;

void foundCities(rules::GameState& state, TilePos middle)
{
    for (int row = -4; row <= 4; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // Odd rows are shifted by 2, to the left above the middle, where -3 % 2 is -1, and to
            // the right below it. Row -3, column 1 gives {4, -18}.
            const TilePos offset{column * kCitySpacing + row % 2 * 2, row * kCitySpacing};
            const std::optional<TilePos> pos = state.world.onMap(middle + offset);
            const int owner = column <= 0 ? InterfaceRig::kHuman : InterfaceRig::kRival;
            if (!pos || state.world.checkCitySite(*pos, owner) != core::SiteCheck::Allowed)
                continue;
            rules::City& city = *state.leader(owner).createCity(*pos);
            city.cultureByPlayer[owner] = 50;
            city.updateCultureLevel(true);
            // The remainder spreads the growth over 0 to 13 citizens: counts of 1, 2 and 3 give 5,
            // 10 and 1.
            city.addCitizens(state.cities.count() * 5 % 14);
        }
    }
}

void improve(rules::GameTile& tile, int index)
{
    tile.setFlags(index % 3 == 0 ? TileFlag::Road : TileFlag::Railroad);
    if (tile.isHillsOrMountains())
        tile.setFlags(TileFlag::Mine);
    else if (tile.terrain() == tile.baseTerrain() && !tile.hasCity())
        tile.setFlags(TileFlag::Irrigation);
}

} // namespace

TilePos heartland(const rules::World& world)
{
    TilePos best;
    int mostLand = 0;
    for (const TilePos pos : world.positions()) {
        int land = 0;
        for (const TilePos near : world.spiral(pos, core::kSpiralSize))
            land += world.tileAt(near).isLand() ? 1 : 0;
        // Strictly greater, so the first of several equal tiles wins. A world without land returns
        // a default position.
        if (land > mostLand) {
            mostLand = land;
            best = pos;
        }
    }
    return best;
}

void startBusyGame(InterfaceRig& rig)
{
    rig.startGame(rig.generatedWorld({kSide, kSide}, kSeed));
    rules::GameState& state = rig.game();
    const TilePos middle = heartland(state.world);
    for (rules::GameTile& tile : state.world.tiles())
        tile.clearFlags(TileFlag::GoodyHut);
    foundCities(state, middle);
    for (rules::GameTile& tile : state.world.tiles()) {
        if (tile.isLand() && tile.owner() != core::kBarbarians)
            improve(tile, state.world.indexOf(tile.pos()));
        rig.context.viewer().updateVisibility(tile.pos());
    }
    rig.screen->view().centreOn(middle);
}

} // namespace test
