/*
 * Draws a unit's hit points as a segmented bar, with the moves light over it and the stack marks
 * under it. drawHitPointBar works out the bar's rectangle once and the other parts take their
 * places from it, so a unit that is no combatant still gets its light and marks where they would
 * be beside a bar.
 */
#include "interface/map/hit_point_bar.h"

#include "interface/map/unit_stacks.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "rules/unit/tile_units.h"

namespace interface {
namespace {

using engine::Canvas;
using engine::Colour;
using engine::Point;
using engine::Rect;
using rules::Unit;

constexpr Point kBarFoot{6, 24};
constexpr int kBarWidth = 2;
constexpr int kTallestBar = 40;
constexpr int kWidestPitch = 5;
constexpr int kMostSegments = 20;
constexpr int kMostStackMarks = 8;

/// Its picture is so wide that the bar stands further off.
constexpr std::string_view kWideUnitType = "Mech Infantry";
constexpr int kWideUnitShift = 4;

constexpr auto kHealthy = Colour::raw(0x03E0);
constexpr auto kWounded = Colour::raw(0x7FE0);
constexpr auto kCritical = Colour::raw(0x7C00);

// The values index movementLights.
enum MovementLight { kAllMoves, kSomeMoves, kNoMoves };

Colour healthColour(const Unit& unit)
{
    const int most = unit.getMaxHitPoints();
    // Comes first, so a unit on its last hit point is critical even when undamaged. Otherwise
    // thirds decide: of 10 points, 3 lost is healthy, 4 to 6 wounded and 7 critical.
    if (unit.hitPointsLeft() <= 1)
        return kCritical;
    if (unit.damage * 3 < most)
        return kHealthy;
    return unit.damage * 3 < 2 * most ? kWounded : kCritical;
}

void drawSegments(Canvas& canvas, const Unit& unit, const Rect& bar, int pitch)
{
    canvas.fillRect(bar, kBlack);
    const Colour colour = healthColour(unit);
    for (int segment = 0; segment < std::min(unit.hitPointsLeft(), kMostSegments); ++segment) {
        const int bottom = bar.bottom - segment * pitch;
        // One row lower than the pitch, which leaves a black line between segments.
        canvas.fillRect({bar.left, bottom - pitch + 1, bar.right, bottom}, colour);
    }
}

void drawStackMarks(Canvas& canvas, const Unit& unit, const Rect& bar)
{
    // The 1 is the unit itself, which counts even if isUnitHidden holds for it.
    const int units = 1 + rules::unitsAt(unit.state(), unit.pos).count([&](const Unit& other) {
        return &other != &unit && !isUnitHidden(other);
    });
    if (units < 2)
        return;
    for (int mark = 1; mark <= std::min(units, kMostStackMarks); ++mark)
        canvas.drawHorizontalLine(bar.left - 1, bar.right, bar.bottom + 2 * mark, kWhite);
}

} // namespace

void drawHitPointBar(const InterfaceArt& art, Canvas& canvas, const Unit& unit, Point at, StackMarks stackMarks)
{
    if (unit.getArmy())
        return;
    if (unit.unitType().name == kWideUnitType)
        at.x -= kWideUnitShift;

    // Keeps the division below from meeting a zero.
    const int most = std::max(unit.getMaxHitPoints(), 1);
    // Few hit points give tall segments and many give low ones: 3 give pitch 5 and height 14, 10
    // give 4 and 39, 20 give 2 and 39. Beyond that the height stays at 40.
    const int pitch = std::clamp((kTallestBar + 1) / most, 2, kWidestPitch);
    const Point foot = at + kBarFoot;
    const Rect bar{foot.x, foot.y - std::min(most * pitch - 1, kTallestBar), foot.x + kBarWidth, foot.y};

    if (unit.isCombatant()) {
        drawSegments(canvas, unit, bar, pitch);
        if (unit.fortifiedBonus() >= 1)
            canvas.drawBevelRect(bar.inflated(1, 1), kWhite, kWhite);
    }
    const engine::Size light = art.movementLights[kAllMoves].size();
    drawMovesIndicator(art, canvas, unit, {bar.centre().x - light.width / 2, bar.top - light.height});
    if (stackMarks == StackMarks::Yes)
        drawStackMarks(canvas, unit, bar);
}

void drawMovesIndicator(const InterfaceArt& art, Canvas& canvas, const Unit& unit, Point at)
{
    if (!unit.state().isLocal(unit.owner))
        return;
    // A unit that has used moves and is still being animated keeps the light for some moves, even
    // with none left.
    const bool canGoOn = unit.movesLeft() > 0 || unit.animating;
    art.movementLights[unit.movesUsed == 0 ? kAllMoves : canGoOn ? kSomeMoves : kNoMoves].draw(canvas, at);
}

} // namespace interface
