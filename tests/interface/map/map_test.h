/*
 * Sets up a running game for tests of the map and gives them short ways to its view, tiles, cities
 * and units. The world is started first and the view centred on it afterwards. A test may start
 * another game later, since the helpers look up the screen and the game at each call.
 */
#pragma once

#include "interface/map/map_view.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/interface/support/interface_rig.h"

#include <gmock/gmock.h>

namespace interface {

/// A meadow of 60 x 60 that wraps in x, seen from its middle. The local player knows only its top-left corner.
class MapTest : public testing::Test, public test::InterfaceRig {
protected:
    using Point = base::Point;
    using Rect = base::Rect;
    using TilePos = core::TilePos;

    static constexpr base::Size kMapSize{60, 60};
    // A tile's column and row are both even or both odd, so {31, 30} would not be a tile.
    static constexpr TilePos kMiddle{30, 30};

    explicit MapTest(base::Size screenSize = {1024, 768}) : InterfaceRig(screenSize)
    {
        startGame(meadow(kMapSize));
        view().centreOn(kMiddle);
    }

    MapView& view() const { return screen->view(); }
    rules::GameTile& tile(TilePos pos) const { return game().world.tileAt(pos); }

    void seeEverything() const
    {
        for (const TilePos pos : game().world.positions())
            context.viewer().markTileSeen(pos);
    }

    rules::City& addCity(int owner, TilePos pos) const { return *game().leader(owner).createCity(pos); }
    rules::Unit& addUnit(int owner, std::string_view type, TilePos pos) const
    {
        return *game().leader(owner).createUnit(core::indexOfName(game().scenario.unitTypes, type), pos);
    }
};

} // namespace interface
