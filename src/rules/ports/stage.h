#pragma once

#include "core/map/tile_pos.h"
#include "rules/ports/unit_stage.h"

namespace rules {

class City;
class Leader;
class Unit;

/// What the rules make happen on the map as the local player watches: the view, the selection, redraws and
/// animations. Nothing here changes saved state, so a game plays the same without it. This base is the silent form.
class Stage : public UnitStage {
public:
    // The view.

    virtual void centreOn(core::TilePos /*pos*/) {}
    /// Centres on the tile unless it is well inside the view. True when the view moved.
    virtual bool centreIfOffscreen(core::TilePos /*pos*/) { return false; }
    /// Asks for the whole map to be drawn again at the next frame.
    virtual void redrawMap() {}
    virtual void redrawMiniMap() {}
    virtual void redrawControlPanel() {}

    // The turn.

    /// Before and after a computer player moves: its fortified units drop their pose, and take it again.
    virtual void releaseFortifyPoses(int /*player*/) {}
    virtual void showFortifyPoses(int /*player*/) {}
    /// A new turn has been reached.
    virtual void turnAdvanced() {}

    // Tiles.

    // Players.

    /// The local player sees the tile anew: it is drawn again, with the whole map if it shows a city, hut or camp.
    virtual void tileRevealed(core::TilePos /*pos*/) {}
    /// The same tile, when the local player had never seen it before: the mini-map has changed.
    virtual void tileExplored(core::TilePos /*pos*/) {}
    /// The local player may have lost sight of the tile.
    virtual void queueTileRefresh(core::TilePos /*pos*/) {}
    /// The player has entered a new era, in which its units may look different.
    virtual void rebindUnitArt(const Leader& /*player*/) {}

    // Cities.

    /// The city's `animationKind` has been set. After a load nothing is called: start from what the cities hold.
    virtual void cityAnimationChanged(const City& /*city*/) {}
    /// Draws the map again within `radius` tiles of a city, as far as that is in view.
    virtual void redrawIfShown(core::TilePos /*pos*/, int /*radius*/ = 0) {}
    /// The territory within a city's reach may have changed hands.
    virtual void recolourMiniMap(core::TilePos /*pos*/, int /*radius*/) {}
    /// Draws the city screen again, if it is open.
    virtual void redrawCityScreen() {}
    /// Draws the panorama again, if it shows this city.
    virtual void redrawCityView(const City& /*city*/) {}
};

} // namespace rules
