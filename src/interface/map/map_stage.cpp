/*
 * Passes what the rules ask of the stage on to the main screen's view, mini-map and orders, and to
 * the city screens. It holds no state beyond the reference to the main screen, which must outlive
 * it.
 */
#include "interface/map/map_stage.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/map/mini_map_layer.h"
#include "interface/orders/orders.h"
#include "interface/ports/screens.h"
#include "rules/game/game_state.h"

namespace interface {

using core::TilePos;

void MapStage::centreOn(TilePos pos)
{
    m_screen.view().centreOn(pos);
}

bool MapStage::centreIfOffscreen(TilePos pos)
{
    return m_screen.centreIfOffscreen(pos);
}

void MapStage::redrawMap()
{
    m_screen.view().requestRedraw();
}

void MapStage::redrawMiniMap()
{
    m_screen.miniMap().markChanged();
}

void MapStage::redrawControlPanel()
{
    m_screen.redrawControlPanel();
}

void MapStage::unitRemoved(rules::Unit& unit)
{
    m_screen.orders().unitRemoved(unit);
}

void MapStage::selectUnit(rules::Unit* unit)
{
    m_screen.orders().selection.selectUnit(unit);
}

void MapStage::tileRevealed(TilePos pos)
{
    const rules::GameTile& tile = context().game().world.tileAt(pos);
    // These have the whole map drawn again; for other tiles it is enough to refresh the tile and
    // its surroundings.
    if (tile.hasCity() || tile.hasGoodyHut() || tile.hasBarbarianCamp())
        redrawMap();
    else
        queueTileRefresh(pos);
}

void MapStage::tileExplored(TilePos pos)
{
    // The bounds must grow with what has been explored, since the view can be told to refuse a
    // centre outside them.
    m_screen.view().extendScrollBounds(pos);
    redrawMiniMap();
}

void MapStage::queueTileRefresh(TilePos pos)
{
    m_screen.view().queueTileRefresh(pos);
}

void MapStage::redrawIfShown(TilePos pos, int radius)
{
    // The spiral is given a number of tiles, not a radius: 2 makes a side of 5 and so 25 tiles.
    // Each is tested by the view, which asks for a redraw only if the tile is in view and the
    // local player has explored it.
    const int side = 2 * radius + 1;
    for (const TilePos near : context().game().world.spiral(pos, side * side))
        m_screen.view().redrawIfShown(near);
}

void MapStage::recolourMiniMap(TilePos pos, int radius)
{
    m_screen.miniMap().recolourAround(pos, radius);
}

void MapStage::redrawCityScreen()
{
    context().screens().city->redrawCity();
}

void MapStage::redrawCityView(const rules::City& city)
{
    context().screens().cityView->redraw(city);
}

Context& MapStage::context() const
{
    return m_screen.context();
}

} // namespace interface
