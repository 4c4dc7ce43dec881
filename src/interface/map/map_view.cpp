#include "interface/map/map_view.h"

#include "interface/context.h"
#include "interface/ports/screens.h"
#include "rules/game/game_state.h"

#include <utility>

namespace interface {
namespace {

using base::Point;
using base::Rect;
using core::TilePos;

constexpr int kWheelNotch = 120;
constexpr int kInitialCursorState = 0x10623;
constexpr int kUnsetBound = -1;

/// The tile of that row at or beside the position.
constexpr TilePos onTile(TilePos pos)
{
    // A remainder keeps the sign of a coordinate off the seam: ask only whether the parities differ.
    if ((pos.x + pos.y) % 2 == 0)
        return pos;
    return {pos.x - pos.x % 2 + pos.y % 2, pos.y};
}

/// Where a distance from the centre is shown along one side of the map. `reach` is how far the view extends.
int shownOffset(int offset, int side, bool wraps, int reach)
{
    if (wraps && offset < 0)
        offset += side;
    // Without a seam, what the view really reaches stays in its place.
    return offset > side / 2 && (wraps || offset > reach) ? offset - side : offset;
}

void extendBounds(int& least, int& greatest, int value)
{
    least = least == kUnsetBound ? value : std::min(least, value);
    greatest = std::max(greatest, value);
}

} // namespace

void MapView::init(bool zoomedOut)
{
    rules::ViewRecord& view = record();
    view.cursorState = kInitialCursorState;
    m_zoomedOut = zoomedOut;
    const bool hasCentre = grid().inBounds(view.viewCentre) && view.viewCentre != TilePos{};
    centreOn(hasCentre ? view.viewCentre : TilePos{grid().width / 2, grid().height / 2}, Centring::Force);
}

void MapView::setZoomedOut(bool zoomedOut)
{
    m_zoomedOut = zoomedOut;
    centreOn(centre(), Centring::Force);
}

Point MapView::tileToScreen(TilePos pos) const
{
    const core::MapGrid& map = grid();
    const TilePos offset = pos - centre();
    const TilePos reach{m_area.width() / 2 / step().x + 1, m_area.height() / 2 / step().y + 1};
    return positionToScreen(centre() + TilePos{shownOffset(offset.x, map.width, map.wrapsX(), reach.x),
                                               shownOffset(offset.y, map.height, map.wrapsY(), reach.y)});
}

Rect MapView::tileBox(TilePos pos) const
{
    return Rect::at(tileToScreen(pos), {2 * step().x, 2 * step().y});
}

Point MapView::positionToScreen(TilePos unwrapped) const
{
    const TilePos offset = unwrapped - centre();
    return m_area.centre() + Point{(offset.x - 1) * step().x, (offset.y - 1) * step().y};
}

std::optional<TilePos> MapView::screenToTile(Point point) const
{
    const Point offset = point - m_area.centre();
    const int diamond = 2 * step().x * step().y;
    const auto diamondsIn = [&](int sum) { return (sum < 0 ? sum - diamond : sum) / diamond; };

    const int across = diamond / 2 + offset.x * step().y;
    const int southEast = diamondsIn(across + offset.y * step().x);
    const int northEast = diamondsIn(across - offset.y * step().x);
    return grid().onMap(centre() + TilePos{southEast + northEast, southEast - northEast});
}

std::vector<int> MapView::repeatShifts() const
{
    std::vector<int> shifts;
    const int span = grid().width * step().x;
    // A figure or a label at one edge may reach a tile or two past it.
    const int reach = m_area.width() + 4 * step().x;
    for (int shift = span; grid().wrapsX() && span > 0 && shift < reach; shift += span) {
        shifts.push_back(shift);
        shifts.push_back(-shift);
    }
    shifts.push_back(0);
    return shifts;
}

TileRange MapView::screenRectToTileRange(const Rect& rect, bool clampRows) const
{
    const auto column = [&](int x) { return (step().x * (centre().x + 1) - m_area.width() / 2 + x) / step().x; };
    const auto row = [&](int y) { return (step().y * (centre().y + 1) - m_area.height() / 2 + y) / step().y; };

    TileRange covered{column(rect.left) - 1, column(rect.right) + 1, row(rect.top) - 1, row(rect.bottom) + 1};
    if (clampRows) {
        covered.minY = std::max(covered.minY, 0);
        covered.maxY = std::min(covered.maxY, grid().height - 1);
    }
    return covered;
}

const TileRange& MapView::range() const
{
    return record().visibleTiles;
}

bool MapView::isTileInView(TilePos pos, ViewMargins margins) const
{
    const core::MapGrid& map = grid();
    const TileRange& bounds = range();
    const auto isInColumns = [&](int x) { return bounds.minX + margins.x < x && x < bounds.maxX - margins.x; };
    const bool inColumns =
        isInColumns(pos.x) || (map.wrapsX() && (isInColumns(pos.x - map.width) || isInColumns(pos.x + map.width)));

    // The bounds stop at the poles, whose own rows could otherwise never be in view.
    const bool atShownPole = (pos.y == 0 && bounds.minY == 0) || (pos.y == map.height - 1 && bounds.maxY == pos.y);
    const bool inRows = bounds.minY + margins.y < pos.y && pos.y < bounds.maxY - margins.y;
    return inColumns && (inRows || (atShownPole && margins.y == 0));
}

TilePos MapView::centre() const
{
    return record().viewCentre;
}

void MapView::centreOn(TilePos pos, base::Flags<Centring> how)
{
    pos = onTile(pos);
    if (how.has(Centring::OnlyInsideBounds) && !isInsideScrollBounds(pos) && isInsideScrollBounds(centre()))
        return;
    pos = grid().wrap(pos);
    if (std::exchange(record().viewCentre, pos) == pos && !how.has(Centring::Force))
        return;
    updateViewRange();
    requestRedraw();
}

void MapView::scrollByWheel(int delta, bool sideways)
{
    const int distance = -2 * (delta / kWheelNotch);
    const TilePos from = centre();
    if (sideways) {
        if (grid().onMap(from + TilePos{distance, 0}))
            centreOn(from + TilePos{distance, 0});
        return;
    }
    centreOn(from + TilePos{0, distance});
    // The south pole holds on to a view that moves only two rows from it.
    if (distance < 0 && centre() == from)
        centreOn(from + TilePos{0, distance - 2});
}

void MapView::extendScrollBounds(TilePos pos)
{
    TileRange& bounds = record().scrollBounds;
    extendBounds(bounds.minX, bounds.maxX, pos.x);
    extendBounds(bounds.minY, bounds.maxY, pos.y);
}

void MapView::redrawIfShown(TilePos pos)
{
    const rules::GameState& state = m_context.game();
    if (state.localPlayer && isTileInView(pos) && state.world.tileAt(pos).isExploredBy(*state.localPlayer))
        requestRedraw();
}

void MapView::queueTileRefresh(TilePos pos)
{
    // The fog at its corners, the roads that lead to it and the peaks on it all reach into its neighbours' boxes.
    const Rect surroundings = tileBox(pos).inflated(2 * step().x, 2 * step().y);
    const int mapWidth = grid().width * step().x;
    if (grid().wrapsX() && mapWidth < m_area.width() + surroundings.width())
        requestRedraw(); // The tile may show at both sides of the view.
    else
        m_staleArea = m_staleArea.united(surroundings.intersected(m_area));
}

Rect MapView::takeStaleArea()
{
    return std::exchange(m_staleArea, {});
}

const core::MapGrid& MapView::grid() const
{
    return m_context.game().world;
}

rules::ViewRecord& MapView::record() const
{
    return m_context.game().history.view;
}

void MapView::updateViewRange()
{
    const core::MapGrid& map = grid();
    rules::ViewRecord& view = record();
    const int row =
        m_context.screens().city->isCityOpen() ? std::clamp(centre().y, 0, map.height - 1) : rowWithinPoles();
    const TilePos held{centre().x, row};
    view.viewCentre = onTile(map.inBounds(held) ? held : TilePos{map.width / 2, map.height / 2});

    view.visibleTiles = screenRectToTileRange(m_area, true);
    // Left of column 0 the division has rounded up.
    if (step().x * (centre().x + 1) < m_area.width() / 2)
        --view.visibleTiles.minX;
}

int MapView::rowWithinPoles() const
{
    // A view taller than the map keeps it against the south pole when it passes that, else against the north one.
    const int height = grid().height;
    const int halfView = m_area.height() / 2;
    const TileRange covered = screenRectToTileRange(m_area, false);
    if (covered.maxY > height - 1)
        return (step().y * height - halfView) / step().y;
    return covered.minY < 0 ? halfView / step().y - 1 : centre().y;
}

bool MapView::isInsideScrollBounds(TilePos pos) const
{
    const TileRange& bounds = record().scrollBounds;
    return pos.x >= bounds.minX && pos.x <= bounds.maxX && pos.y >= bounds.minY && pos.y <= bounds.maxY;
}

} // namespace interface
