/*
 * Moves the map's centre by a stride that grows with the part of the map in view. Edge scrolling
 * turns the pointer's place into a direction and then goes the same way as scrollView.
 */
#include "interface/orders/scrolling.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "rules/game/game_state.h"

namespace interface {
namespace {

constexpr int kEdgeWidth = 8;

int strideAcross(int least, int greatest)
{
    // A third of half the span, rounded up: a range from 0 to 20 gives (10 + 2) / 3 = 4 tiles.
    return ((greatest - least) / 2 + 2) / 3;
}

/// -1 at the near edge, 1 at the far one, else 0.
int edgeAt(int coordinate, int screenExtent)
{
    // The band reaches 8 pixels to either side of the edge. With an extent of 800, -8 to 8 gives
    // -1, 792 to 807 gives 1, and the rest 0.
    if (coordinate >= -kEdgeWidth && coordinate <= kEdgeWidth)
        return -1;
    return coordinate >= screenExtent - kEdgeWidth && coordinate < screenExtent + kEdgeWidth ? 1 : 0;
}

} // namespace

void scrollView(Context& context, base::Point direction)
{
    MapView& view = context.mainScreen().view();
    const TileRange& range = view.range();
    const core::TilePos stride{direction.x * strideAcross(range.minX, range.maxX),
                               direction.y * strideAcross(range.minY, range.maxY)};
    // A centre that would fall off the map is dropped, and the view stays where it is.
    if (const std::optional<core::TilePos> centre = context.game().world.onMap(view.centre() + stride))
        view.centreOn(*centre, Centring::OnlyInsideBounds);
}

void edgeScroll(Context& context)
{
    const MainScreen& screen = context.mainScreen();
    const base::Point pointer = screen.mousePosition();
    const base::Point direction{edgeAt(pointer.x, screen.clientSize().width),
                                edgeAt(pointer.y, screen.clientSize().height)};
    if (direction != base::Point{} && platform::backend().hasFocus())
        scrollView(context, direction);
}

} // namespace interface
