#include "interface/orders/map_overlays.h"

#include "engine/graphics/gl_overlay.h"
#include "interface/animation/animator.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/city_site.h"
#include "interface/orders/orders.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using core::TilePos;
using engine::Canvas;
using engine::Point;
using engine::Rect;
using rules::Unit;

constexpr auto kPathColour = engine::Colour::raw(0x7C00);
constexpr int kTurnsFontSize = 16;
constexpr std::size_t kTargetMark = 2;
constexpr int kOutlineWidth = 2;
constexpr int kOutlineAlpha = 128;

/// Answers the path's cost; -1 when there is none.
int drawGoToPath(Context& context, Canvas& layer, Unit& unit, TilePos target)
{
    if (unit.isAt(target))
        return -1;
    rules::GameState& state = context.game();
    const MapView& view = context.mainScreen().view();
    constexpr rules::PathFlags kFlags{rules::PathFlag::Cached, rules::PathFlag::ThroughUnexplored};
    const int cost = state.network.findPath(unit.pos, target, &unit, unit.owner, kFlags).cost;

    for (TilePos pos = target; cost >= 0 && pos != unit.pos;) {
        const int back = state.network.pathDirectionAt(pos, /*cached=*/true);
        const TilePos next = back == 0 ? unit.pos : state.world.wrap(pos + core::tileSpiral[back]);
        if (view.isTileInView(pos) || view.isTileInView(next))
            layer.drawLine(view.tileCentre(pos), view.tileCentre(next), kPathColour);
        pos = next;
    }
    return cost;
}

void drawGoToPreview(Context& context, Canvas& layer, Unit& unit)
{
    const MapView& view = context.mainScreen().view();
    const TilePos target = context.game().history.view.goToTarget;
    const int cost = drawGoToPath(context, layer, unit, target);
    context.mainScreen().animator().drawGoToMarker(view.tileCentre(target));
    if (const std::optional<int> turns = turnsForPath(cost, unit.getMaxMoves(), unit.movesLeft())) {
        layer.setTextColours(kWhite, kBlack);
        layer.withFont(context.fonts().getFont(kTurnsFontSize, engine::FontStyle::Bold))
            ->drawTextInRect(std::to_string(*turns), view.tileBox(target));
    }
}

Rect drawTargetCursor(Context& context, Canvas& layer, TilePos target)
{
    const MapView& view = context.mainScreen().view();
    context.art().tileHighlights[kTargetMark].drawScaled(layer, view.tileToScreen(target), view.scale());
    return view.tileBox(target);
}

std::optional<TilePos> citySiteOf(const Unit& settler)
{
    const TilePos target = settler.state().history.view.goToTarget;
    if (!settler.state().world.inBounds(target))
        return settler.pos;
    return settler.leader().hasExplored(target) ? std::optional(target) : std::nullopt;
}

} // namespace

Rect drawPointerOverlay(Context& context, Canvas& layer)
{
    PointerModes& pointer = ordersOf(context).pointer;
    const std::optional<TilePos> target = pointer.updatePointer();
    if (pointer.isAimingGoTo()) {
        drawGoToPreview(context, layer, *selectedUnit(context));
        return layer.bounds();
    }
    return target ? drawTargetCursor(context, layer, *target) : Rect{};
}

Rect drawCitySiteOutline(Context& context, Canvas& layer)
{
    const Unit* unit = selectedUnit(context);
    if (!unit || !ordersOf(context).turn.isListening() || !unit->canPerformAction(core::OrderFlag::BuildCity))
        return {};
    const std::optional<TilePos> site = citySiteOf(*unit);
    if (!site)
        return {};

    const rules::World& world = context.game().world;
    rules::ViewRecord& record = context.game().history.view;
    if (record.outlineUnit != unit->id || record.outlinePos != *site) {
        record.outlineUnit = unit->id;
        record.outlinePos = *site;
        record.outlineEdges = citySiteEdges(world, *site, unit->owner);
    }

    engine::GlOverlay lines;
    lines.begin(layer);
    lines.setColour(context.art().playerColours.primaryColour(unit->leader()));
    lines.setLineWidth(kOutlineWidth);
    lines.setAlpha(kOutlineAlpha);

    const MapView& view = context.mainScreen().view();
    Rect covered;
    for (const auto [index, pos] : world.spiral(*site, core::kWorkArea).indexed()) {
        const Point centre = view.tileCentre(pos);
        for (std::size_t edge = 0; edge < core::kEdgeDirections.size(); ++edge) {
            if (record.outlineEdges[index][edge] == 0 || !view.isTileInView(pos))
                continue;
            const TilePos outwards = core::tileSpiral[core::kEdgeDirections[edge]];
            lines.drawLine(centre + Point{view.step().x * outwards.x, 0},
                           centre + Point{0, view.step().y * outwards.y});
            covered = covered.united(view.tileBox(pos).inflated(kOutlineWidth, kOutlineWidth));
        }
    }
    return covered;
}

} // namespace interface
