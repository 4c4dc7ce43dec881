/*
 * Puts a unit into words for menus and panels. describeUnit joins the owner part, experience, hit
 * points, type, carrier and figures, leaving out what does not apply or what the viewer may not
 * know. The figures come from strengths and wholeMoves, which formatUnitStats shares, so both
 * texts agree.
 */
#include "interface/orders/unit_description.h"

#include "interface/context.h"
#include "rules/game/game_state.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"

#include <fmt/core.h>

namespace interface {
namespace {

using rules::Label;
using rules::Unit;

int wholeMoves(const Unit& unit, int movePoints)
{
    // Integer division drops fractions: at a rate of 3, 7 points are 2 whole moves and 2 points
    // are 0.
    return movePoints / unit.state().scenario.rules.roadMovementRate;
}

std::string strengths(const Unit& unit)
{
    const int bombard = unit.unitType().bombardStrength;
    return fmt::format("{}{}.{}", unit.getAttackStrength(), bombard > 0 ? fmt::format("({})", bombard) : "",
                       unit.getDefenceStrength());
}

/// What choosing the unit's line does, and whose the unit is.
std::string ownerPart(const Context& context, const Unit& unit)
{
    const rules::GameState& state = unit.state();
    if (state.isLocal(unit.owner)) {
        const Label verb = unit.order == rules::UnitOrder::Fortified ? Label::Wake : Label::Activate;
        const std::string people = foreignNationality(unit);
        return (unit.getArmy() ? "" : context.label(verb)) + (people.empty() ? "" : " (" + people + ")");
    }
    // This comes before the hidden nationality test, so barbarians are named by their tribe even
    // if the unit has that ability.
    if (unit.owner == core::kBarbarians)
        return std::string(rules::tribeName(state, unit.tribeName));
    // Only a viewer who plays a nation is kept from the owner of such a unit; the barbarians' seat sees all owners.
    if (unit.hasAbility(core::Ability::HiddenNationality) &&
        state.localPlayer.value_or(core::kBarbarians) != core::kBarbarians && !rules::localSeesEverything(state))
        return {};
    // Contact is offered only for a unit on a tile in sight; otherwise the nation stands alone.
    const bool inSight = rules::localSeesTile(state, unit.pos);
    return (inSight ? context.label(Label::Contact) + " " : "") + unit.leader().nationAdjective().text;
}

} // namespace

std::string describeUnit(const Context& context, const Unit& unit)
{
    const bool inArmy = unit.getArmy() != nullptr;
    std::string text = ownerPart(context, unit) + " ";
    if (unit.isCombatant())
        text += unit.experienceLevel().name + " ";
    if (unit.isCombatant() && !inArmy)
        text += fmt::format("({}/{}) ", unit.hitPointsLeft(), unit.getMaxHitPoints());
    text += unit.unitType().name + " ";
    if (const Unit* carrier = unit.carrier())
        text += context.label(Label::CarriedBy) + " " + carrier->unitType().name + " ";

    // Moves left are shown only for the local player's units outside an army. Others show their
    // maximum, and units in an army show 0.
    if (unit.state().isLocal(unit.owner) && !inArmy)
        return text + "(" + formatUnitStats(unit) + ")";
    return text + fmt::format("({}.{})", strengths(unit), inArmy ? 0 : wholeMoves(unit, unit.getMaxMoves()));
}

std::string formatUnitStats(const Unit& unit)
{
    return fmt::format("{}.{}/{}", strengths(unit), wholeMoves(unit, unit.movesLeft()),
                       wholeMoves(unit, unit.getMaxMoves()));
}

std::string foreignNationality(const Unit& unit)
{
    if (unit.nationality == unit.leader().raceId)
        return {};
    const rules::GameState& state = unit.state();
    const int player = rules::findPlayerByRace(state, unit.nationality);
    // A race that a player leads takes that leader's adjective; one without a player falls back to
    // the scenario's.
    return player >= 0 ? state.leader(player).nationAdjective().text : state.scenario.races[unit.nationality].adjective;
}

} // namespace interface
