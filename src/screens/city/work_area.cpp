/*
 * Draws a city's work area over the main map and finds which of its tiles lies under a point.
 * Tiles are known by their index in the spiral around the city, so an index from workIndexAt can
 * be handed to drawWorkedTiles to light up that tile.
 */
#include "screens/city/work_area.h"

#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/map/tile_yields.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/city/city_icons.h"

namespace screens {
namespace {

using base::Point;
using core::TilePos;
using interface::Context;
using rules::City;

constexpr int kWorkedByOtherHighlight = 2;

std::optional<int> workIndexOf(const City& city, std::optional<TilePos> pos)
{
    // A missing position and a tile outside the work area both end as an empty result.
    const int index = pos ? city.state.world.neighbourIndex(city.pos(), *pos, core::kWorkArea) : -1;
    return index >= 0 ? std::optional(index) : std::nullopt;
}

interface::YieldIcons yieldIcons(const Context& context, bool lit)
{
    using enum CityIcon;
    const auto icon = [&](CityIcon plain, CityIcon bright) -> const engine::Sprite& {
        return cityIcon(context, lit ? bright : plain);
    };
    return {icon(TileFood, LitFood), icon(TileShield, LitShield), icon(TileCommerce, LitCommerce),
            icon(NoYield, LitNoYield)};
}

} // namespace

std::optional<int> workIndexAt(const Context& context, const City& city, Point at)
{
    return workIndexOf(city, context.mainScreen().view().screenToTile(at));
}

void drawWorkedTiles(Context& context, engine::Canvas& canvas, const City& city, std::optional<int> litIndex)
{
    const interface::MapView& view = context.mainScreen().view();
    for (const auto [index, pos] : city.state.world.spiral(city.pos(), core::kWorkArea).indexed()) {
        const rules::GameTile& tile = city.state.world.tileAt(pos);
        // Left out are tiles that the owner does not see, that belong to someone else or that no
        // city works (-1).
        if (!city.owner().seesTile(pos) || tile.owner() != city.ownerId || tile.workedBy == -1)
            continue;
        if (tile.workedBy == city.id) {
            // An empty litIndex equals no index, so then nothing is lit.
            drawTileYields(canvas, city.state, pos, view.tileCentre(pos), city.ownerId,
                           yieldIcons(context, litIndex == index));
        } else {
            context.art().tileHighlights[kWorkedByOtherHighlight].draw(canvas, view.tileToScreen(pos));
        }
    }
}

void drawWorkAreaOutline(Context& context, engine::Canvas& canvas, const City& city)
{
    const interface::MapView& view = context.mainScreen().view();
    const rules::World& world = city.state.world;
    for (const TilePos pos : world.spiral(city.pos(), core::kWorkArea)) {
        if (world.tileAt(pos).owner() != city.ownerId)
            continue;
        // The sides are the four diagonal neighbours. For {1, -1} the line runs from the tile's
        // right corner to its top corner, which is the edge shared with that neighbour.
        const Point centre = view.tileCentre(pos);
        for (const TilePos side : {TilePos{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}) {
            const std::optional<int> beyond = workIndexOf(city, world.onMap(pos + side));
            // No line between this tile and one that the city can work. Beyond the map's edge or
            // the work area there is no index, so the line is drawn.
            if (beyond && city.canWorkTile(*beyond, /*checkEnemies=*/false))
                continue;
            canvas.drawLine(centre + Point{side.x * view.step().x, 0}, centre + Point{0, side.y * view.step().y},
                            interface::kWhite);
        }
    }
}

} // namespace screens
