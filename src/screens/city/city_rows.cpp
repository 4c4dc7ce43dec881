/*
 * Draws a city's shields, build icon and garrison onto a canvas that the caller passes in. All is
 * worked out afresh from the city at each call, so nothing here needs resetting between cities.
 * The garrison drawing also reports back what did not fit, which lets a caller scroll through the
 * units by passing another first unit.
 */
#include "screens/city/city_rows.h"

#include "interface/context.h"
#include "interface/map/hit_point_bar.h"
#include "interface/ports/screens.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "screens/city/city_icons.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using base::Point;
using base::Rect;
using engine::Canvas;
using interface::Context;
using rules::City;

constexpr Point kPoliceMarkOffset{10, -10};
constexpr Point kHitPointBarOffset{-6, 0};

bool canKeepOrder(const rules::Unit& unit)
{
    return unit.isLand() && (unit.getAttackStrength() > 0 || unit.getDefenceStrength() > 0);
}

} // namespace

void drawShieldRow(Context& context, Canvas& canvas, const City& city, const Rect& row)
{
    constexpr int kGap = 2;
    const engine::Sprite& shield = cityIcon(context, CityIcon::Shield);
    const int wasted = city.shieldWaste;
    const int useful = city.shieldsPerTurn;
    // The gap counts as two more icons here, so a crowded row keeps room for it.
    const int step = iconStep(wasted + useful + kGap, row.width(), shield.width());
    const int y = row.top + 8;

    drawIconRow(canvas, cityIcon(context, CityIcon::Waste), wasted, {row.left, y}, step);
    // At full spacing the useful shields end at the row's right edge: 5 of them 10 wide start 50
    // before it. When squeezed they follow the waste: step 6 and 3 wasted start at left + 30.
    const int x = step == shield.width() ? row.right - step * useful : row.left + step * (wasted + kGap);
    drawIconRow(canvas, shield, useful, {x, y}, step);
}

void drawBuildIcon(Context& context, Canvas& canvas, const City& city, rules::Build build, Point at)
{
    if (build.isUnit()) {
        const interface::InterfaceArt& art = context.art();
        const engine::Sprite& icon = art.unitIcon(city.state.scenario, build.item, city.owner().era);
        icon.draw(canvas, at, art.playerColours.dress(icon.palette(), city.owner().colour));
    } else if (build.isImprovement()) {
        // An improvement without an icon draws nothing.
        if (const engine::Sprite* icon = context.screens().city->improvementIcon(build.item, /*large=*/false))
            icon->draw(canvas, at);
    }
}

void drawBuildIcon(Context& context, Canvas& canvas, const City& city, Point at)
{
    drawBuildIcon(context, canvas, city, city.getProduction(), at);
}

GarrisonDrawn drawGarrison(Context& context, Canvas& canvas, const City& city, const Rect& row, int first,
                           GarrisonMode mode)
{
    const bool detailed = mode == GarrisonMode::Detailed;
    const int y = detailed ? row.top : row.top + (row.height() - kGarrisonStep) / 2;
    int policeWanted = city.owner().government().militaryPoliceLimit;
    int index = 0;
    GarrisonDrawn drawn;

    for (const rules::Unit& unit : rules::unitsAt(city.state, city.pos())) {
        if (!detailed && unit.hasAbility(core::Ability::Leader))
            continue;
        // The quota falls only for units that can keep order, and before the slot is checked, so
        // those scrolled out of sight still use it up.
        const bool isPolice = canKeepOrder(unit) && policeWanted-- > 0;
        const int slot = index++ - first;
        if (slot < 0) {
            ++drawn.leftOut;
            continue;
        }
        // A row 100 wide holds slots 0 to 2, as the third ends at 96. Every later unit fails too,
        // so the -1 stays.
        if ((slot + 1) * kGarrisonStep > row.width()) {
            ++drawn.leftOut;
            drawn.width = -1;
            continue;
        }

        const Point at{row.left + slot * kGarrisonStep, y};
        context.art().drawUnitIcon(canvas, unit, at);
        if (isPolice)
            cityIcon(context, CityIcon::ContentFace).draw(canvas, at + kPoliceMarkOffset);
        if (detailed)
            drawHitPointBar(context.art(), canvas, unit, at + kHitPointBarOffset, interface::StackMarks::No);
        drawn.width += kGarrisonStep;
    }
    return drawn;
}

} // namespace screens
