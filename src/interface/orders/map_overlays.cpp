/*
 * Draws what the player is aiming at over the map: a go-to's path with its count of turns, a mark
 * on a target tile, or the border of the land that a new city would work. Both entry points take
 * the selected unit and the view from the context, and repeat their drawing for each horizontal
 * shift that the view reports. They share the game's view record with the pointer modes, whose
 * update writes the go-to's target there for the path, the marker and the city site to read. The
 * record also keeps the outline's edges from one frame to the next.
 */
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

#include <algorithm>
#include <cmath>

namespace interface {
namespace {

using core::TilePos;
using engine::Canvas;
using engine::Point;
using engine::Rect;
using rules::Unit;

constexpr auto kPathColour = engine::Colour::raw(0x7C00);
constexpr int kTurnsFontSize = 16;
// One-pixel offsets to the eight sides. The middle is left out, for the white text goes there
// last.
constexpr std::array<Point, 8> kTurnsEdge{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
constexpr std::size_t kTargetMark = 2;
constexpr int kDiscPadding = 8;
constexpr int kLeastDiscRadius = 14;
/// The disc's rings from the outside in: a dark edge, a band of gilt, a dark groove; then the enamel.
constexpr int kDiscEdge = 1;
constexpr int kDiscGilt = 2;
constexpr int kDiscGroove = 1;
constexpr auto kDiscDark = engine::Colour::rgb(0x16, 0x16, 0x16);
constexpr std::array kDiscGiltLight{0xf4, 0xda, 0x8c};
constexpr std::array kDiscGiltShade{0x96, 0x6a, 0x22};
constexpr int kDiscEnamelLight = 0x2e;
constexpr int kDiscEnamelShade = 0x10;
constexpr int kOutlineWidth = 2;
constexpr int kOutlineAlpha = 128;

/// A go-to's path as lines between the centres of its tiles, and its cost; -1 when there is none.
struct GoToPath {
    int cost = -1;
    std::vector<std::pair<Point, Point>> lines;
};

GoToPath findGoToPath(Context& context, Unit& unit, TilePos target)
{
    GoToPath path;
    // The cost stays -1 here, so that the unit's own tile gets the marker but no count of turns.
    if (unit.isAt(target))
        return path;
    rules::GameState& state = context.game();
    const MapView& view = context.mainScreen().view();
    constexpr rules::PathFlags kFlags{rules::PathFlag::Cached, rules::PathFlag::ThroughUnexplored};
    // This search has to run before the loop, which reads the steps back from the path cache.
    path.cost = state.network.findPath(unit.pos, target, &unit, unit.owner, kFlags).cost;

    // A path that costs nothing, as along a railroad, is not drawn; its count of turns still is.
    for (TilePos pos = target; path.cost > 0 && pos != unit.pos;) {
        // The path is walked from the target back to the unit. A direction of 0 is taken as one
        // straight jump to the unit's tile, which also ends the loop.
        const int back = state.network.pathDirectionAt(pos, /*cached=*/true);
        const TilePos step = core::tileSpiral[back];
        const TilePos next = back == 0 ? unit.pos : state.world.wrap(pos + step);
        // A line is kept when either of its ends is in view, so that the path runs on to the edge
        // of the picture.
        if (view.isTileInView(pos) || view.isTileInView(next)) {
            const Point from = view.tileCentre(pos);
            // A step leads to the neighbour beside the tile, even where the view shows that neighbour elsewhere too.
            const Point to =
                back == 0 ? view.tileCentre(next) : from + Point{step.x * view.step().x, step.y * view.step().y};
            path.lines.emplace_back(from, to);
        }
        pos = next;
    }
    return path;
}

/// A dark enamel disc in a gilt ring, lit from above, on which the count of turns stands out from the map and the
/// marker's ring.
void drawTurnsDisc(Canvas& layer, Point centre, int radius)
{
    radius = std::max(radius, kLeastDiscRadius);
    // Blends from light in the top row to shade in the bottom one. With a radius of 14 the enamel
    // goes from 46 at dy = -14 through 31 at dy = 0 to 16 at dy = 14.
    const auto mix = [&](int light, int shade, int dy) {
        return light + (shade - light) * (dy + radius) / (2 * radius);
    };
    for (int dy = -radius; dy <= radius; ++dy) {
        const auto band = [&](int r, engine::Colour colour) {
            // Rows outside a smaller ring are skipped, which also keeps the root below from a
            // negative number.
            if (std::abs(dy) > r)
                return;
            // With r = 10 and dy = 6, half is 8, and the row is 17 pixels wide with the centre
            // among them.
            const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
            layer.fillRect({centre.x - half, centre.y + dy, centre.x + half + 1, centre.y + dy + 1}, colour);
        };
        const int enamel = mix(kDiscEnamelLight, kDiscEnamelShade, dy);
        // Each band paints over the middle of the one before it, so they must go from the outside
        // in. A radius of 14 gives bands of 14, 13, 11 and 10.
        band(radius, kDiscDark);
        band(radius - kDiscEdge, engine::Colour::rgb(mix(kDiscGiltLight[0], kDiscGiltShade[0], dy),
                                                     mix(kDiscGiltLight[1], kDiscGiltShade[1], dy),
                                                     mix(kDiscGiltLight[2], kDiscGiltShade[2], dy)));
        band(radius - kDiscEdge - kDiscGilt, kDiscDark);
        band(radius - kDiscEdge - kDiscGilt - kDiscGroove, engine::Colour::rgb(enamel, enamel, enamel));
    }
}

/// `across` moves the drawing to one of the world's repeats.
void drawGoToPreview(Context& context, Canvas& layer, const Unit& unit, const GoToPath& path, Point across)
{
    const MapView& view = context.mainScreen().view();
    for (const auto& [from, to] : path.lines)
        layer.drawLine(from + across, to + across, kPathColour);
    const TilePos target = context.game().history.view.goToTarget;
    context.mainScreen().animator().drawGoToMarker(view.tileCentre(target) + across);
    // A cost of -1 gives no count and leaves the marker alone. A cost of 0 shows the count 0,
    // though no line was drawn.
    if (const std::optional<int> turns = turnsForPath(path.cost, unit.getMaxMoves(), unit.movesLeft())) {
        // The count is edged dark on every side, so that it reads over bright land, the black of the unknown and the
        // marker's ring alike.
        const std::string count = std::to_string(*turns);
        const Rect box = view.tileBox(target).moved(across);
        const auto& font = context.fonts().getFont(kTurnsFontSize, engine::FontStyle::Bold);
        // A count 20 pixels wide asks for a radius of 18. One 8 pixels wide asks for 12, which the
        // disc raises to its least radius of 14.
        drawTurnsDisc(layer, box.centre(), font.textWidth(count) / 2 + kDiscPadding);
        layer.setTextColours(kBlack);
        for (const Point edge : kTurnsEdge)
            layer.withFont(font)->drawTextInRect(count, box.moved(edge));
        layer.setTextColours(kWhite);
        layer.withFont(font)->drawTextInRect(count, box);
    }
}

Rect drawTargetCursor(Context& context, Canvas& layer, TilePos target, Point across)
{
    const MapView& view = context.mainScreen().view();
    const Rect box = view.tileBox(target).moved(across);
    context.art().tileHighlights[kTargetMark].drawScaled(layer, box.topLeft(), view.scale());
    return box;
}

// While a go-to is aimed the site follows its target; without a target on the map it is the unit's
// own tile. An unexplored target gives no site, so that the outline tells nothing about unknown
// land.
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
    // This must come before the mode is asked for, since it moves the go-to's target to the
    // pointer and leaves the mode when no unit is selected. Hence `unit` is not null wherever
    // `aimsGoTo` is true.
    const std::optional<TilePos> target = pointer.updatePointer();
    const bool aimsGoTo = pointer.isAimingGoTo();
    Unit* unit = selectedUnit(context);
    const GoToPath path = aimsGoTo ? findGoToPath(context, *unit, context.game().history.view.goToTarget) : GoToPath{};
    Rect covered;
    // On a world narrower than the view the pointer may be over any of its repeats.
    for (const int shift : context.mainScreen().view().repeatShifts()) {
        if (aimsGoTo)
            drawGoToPreview(context, layer, *unit, path, {shift, 0});
        else if (target)
            covered = covered.united(drawTargetCursor(context, layer, *target, {shift, 0}).intersected(layer.bounds()));
    }
    // A path's lines may cross the picture anywhere, so a go-to claims the whole layer.
    return aimsGoTo ? layer.bounds() : covered;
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
    // The edges are worked out anew only when the unit or the site differs from the last frame's.
    // Selection::selectUnit sets `outlineUnit` to -1, which forces this after a change of
    // selection.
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
    for (const int shift : view.repeatShifts()) {
        for (const auto [index, pos] : world.spiral(*site, core::kWorkArea).indexed()) {
            const Point centre = view.tileCentre(pos) + Point{shift, 0};
            for (std::size_t edge = 0; edge < core::kEdgeDirections.size(); ++edge) {
                // `index` counts tiles in the spiral's order and `edge` counts along
                // kEdgeDirections, so citySiteEdges has to fill its table in the same order.
                if (record.outlineEdges[index][edge] == 0 || !view.isTileInView(pos))
                    continue;
                const TilePos outwards = core::tileSpiral[core::kEdgeDirections[edge]];
                // Joins two corners of the tile's diamond. With a step of 64 by 32 and `outwards`
                // at (1, -1), the line runs from (64, 0) to (0, -32) off the centre, which is the
                // upper right side.
                lines.drawLine(centre + Point{view.step().x * outwards.x, 0},
                               centre + Point{0, view.step().y * outwards.y});
                // The box grows by the line's width, because a stroke along the tile's border
                // reaches past it.
                covered = covered.united(view.tileBox(pos)
                                             .moved({shift, 0})
                                             .inflated(kOutlineWidth, kOutlineWidth)
                                             .intersected(layer.bounds()));
            }
        }
    }
    return covered;
}

} // namespace interface
