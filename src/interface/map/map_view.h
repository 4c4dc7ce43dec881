#pragma once

#include "core/map/tile_pos.h"
#include "engine/types.h"
#include "rules/history/screen_records.h"

#include <optional>
#include <vector>

namespace core {
struct MapGrid;
}

namespace interface {

class Context;

using TileRange = rules::ViewRecord::Extent;

/// The columns and rows at the edges of the view that are not to count as inside it.
struct ViewMargins {
    int x = 0;
    int y = 0;
};

/// A tile inside these needs no centring.
inline constexpr ViewMargins kComfortMargins{4, 6};

enum class Centring {
    /// Refuses to move a centre that lies within the scroll bounds out of them.
    OnlyInsideBounds = 1,
    /// Has the map drawn again even if the centre stays.
    Force = 2,
};

/// The window onto the world: where a tile lies on the screen, which tile lies under a point, and how much of the
/// picture is out of date. Its centre, range and scroll bounds are kept in the game's view record.
class MapView {
public:
    explicit MapView(Context& context) : m_context(context) {}

    /// Takes up the present game's view. One that has no centre yet starts in the middle of the map.
    void init(bool zoomedOut);

    const base::Rect& area() const { return m_area; }
    void setArea(const base::Rect& area) { m_area = area; }

    // Zoom.

    bool isZoomedOut() const { return m_zoomedOut; }
    /// Keeps the centre, as far as the poles allow.
    void setZoomedOut(bool zoomedOut);
    /// From one position to the next, across and down: half of a tile's box.
    base::Point step() const { return m_zoomedOut ? base::Point{32, 16} : base::Point{64, 32}; }
    /// At which the map's sprites are drawn.
    engine::DrawScale scale() const { return {1, 1, m_zoomedOut ? 2 : 1}; }

    // Tiles and points.

    /// The top-left corner of the tile's box, the short way round a seam.
    base::Point tileToScreen(core::TilePos pos) const;
    base::Point tileCentre(core::TilePos pos) const { return tileToScreen(pos) + step(); }
    base::Rect tileBox(core::TilePos pos) const;
    /// The same corner for a position that is not wrapped, such as one of `range`.
    base::Point positionToScreen(core::TilePos unwrapped) const;
    /// None off the map.
    std::optional<core::TilePos> screenToTile(base::Point point) const;
    /// Where else a point shows when the world wraps and is narrower than the view: the shifts across, in pixels, of
    /// its repeats, 0 last (so that what is drawn last, and recorded for clicks, is the nearest).
    std::vector<int> repeatShifts() const;
    /// The columns, which are not wrapped, and the rows that cover a part of the screen.
    TileRange screenRectToTileRange(const base::Rect& rect, bool clampRows) const;

    /// What is in view lies strictly between these bounds, or in a row at a pole that they reach.
    const TileRange& range() const;
    bool isTileInView(core::TilePos pos, ViewMargins margins = {}) const;

    // Moving.

    core::TilePos centre() const;
    /// Keeps the view from passing a pole, except under the city screen.
    void centreOn(core::TilePos pos, base::Flags<Centring> how = {});
    /// Two positions a notch of the wheel: up, or to the left.
    void scrollByWheel(int delta, bool sideways);
    /// The scroll bounds enclose every tile that the local player has seen.
    void extendScrollBounds(core::TilePos pos);

    // What is out of date.

    void requestRedraw() { m_staleArea = m_area; }
    /// If the tile is in view and explored.
    void redrawIfShown(core::TilePos pos);
    /// The local player's sight of the tile has changed: its surroundings are drawn again.
    void queueTileRefresh(core::TilePos pos);

    bool isRedrawRequested() const { return m_staleArea == m_area; }
    /// The part of the screen that is to be drawn again, perhaps none. It then counts as done.
    base::Rect takeStaleArea();

private:
    const core::MapGrid& grid() const;
    rules::ViewRecord& record() const;
    void updateViewRange();
    int rowWithinPoles() const;
    bool isInsideScrollBounds(core::TilePos pos) const;

    Context& m_context;
    base::Rect m_area;
    base::Rect m_staleArea;
    bool m_zoomedOut = false;
};

} // namespace interface
