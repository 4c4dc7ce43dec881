/*
 * Carries out the player's commands to units. Buttons and keys enter through performUnitAction,
 * which checks the action and hands it to dispatch; direction steps enter through
 * moveSelectedUnit. Commands that need a tile first set a pointer mode, and clickInMode later
 * applies that mode to the tile clicked. Most functions act on the current selection, which is
 * read afresh on each call, so the unit that gets the order is the one selected at the click.
 * Popups, music and some redraws are kept to units of the local player.
 */
#include "interface/orders/unit_commands.h"
#include "interface/orders/job_orders.h"

#include "interface/animation/unit_moves.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/city_names.h"
#include "interface/orders/orders.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using core::AirMission;
using core::Job;
using core::OrderFlag;
using rules::StepCheck;
using rules::Unit;
using rules::UnitOrder;

/// The first choice of a popup that asks whether to go ahead.
constexpr int kGoAhead = 0;
constexpr int kFoundingTopic = 5;

bool isLocal(const Unit& unit)
{
    return unit.state().isLocal(unit.owner);
}

void select(Context& context, Unit* unit)
{
    ordersOf(context).selection.selectUnit(unit);
}

/// A unit that could not be made leaves the selection as it is.
void selectSuccessor(Context& context, Unit* successor)
{
    // Passing null on to select would clear the selection, which is what the Wait order does on
    // purpose.
    if (successor)
        select(context, successor);
}

void aimWithin(Context& context, PointerMode mode, const Unit& unit, int range)
{
    // The range is measured from where the unit stands now.
    ordersOf(context).pointer.setCursorModeWithRange(mode, range, unit.pos);
}

void fortify(Context& context, Unit& unit)
{
    showFortifying(context.mainScreen().animator(), unit);
    unit.setOrder(UnitOrder::Fortified);
}

bool confirmDisband(Context& context, const Unit& unit)
{
    const std::string_view key = unit.isMilitary() ? "DISBAND" : "DISBAND_NONCOM";
    // The test for a local unit comes first, so no popup appears for other players' units, and
    // they are not disbanded here.
    return isLocal(unit) && context.popups().ask(key, {unit.unitType().name}) == kGoAhead;
}

void load(Unit& unit)
{
    if (Unit* carrier = unit.findTransport(unit.pos, /*ask=*/true))
        unit.loadInto(*carrier);
}

/// The cargo row shows who is still aboard.
void unload(Context& context, Unit& unit)
{
    unit.unloadAt(unit.pos);
    if (isLocal(unit))
        context.mainScreen().redrawControlPanel();
}

void beginBombardment(Context& context, const Unit& unit)
{
    // A unit with the Icbm ability gets no range limit, while others are held to their type's
    // bombardRange.
    if (unit.hasAbility(core::Ability::Icbm))
        ordersOf(context).pointer.setCursorMode(PointerMode::Bombard);
    else
        aimWithin(context, PointerMode::Bombard, unit, unit.unitType().bombardRange);
}

// Names and cost are read before the upgrade, because upgrade() hands back a successor that may
// take the unit's place. The local player is asked first, and a unit of another player is upgraded
// without a question. The upgrade type is used directly as an index, so the unit must have one.
void upgradeUnit(Context& context, Unit& unit)
{
    const std::string& successor = unit.state().scenario.unitTypes[unit.getUpgradeType()].name;
    const rules::Slots slots{unit.unitType().name, successor, unit.getUpgradeCost()};
    if (!isLocal(unit) || context.popups().ask("UPGRADE", slots) == kGoAhead)
        selectSuccessor(context, unit.upgrade());
}

void announceFounding(Context& context, rules::City& city)
{
    rules::GameState& state = city.state;
    const int year = state.game.date;
    // The sign of the year picks the label and the number is shown without it: -4000 gives 4000
    // with BeforeYearZero. Year 0 counts as AfterYearZero.
    const std::string& era = context.label(year < 0 ? rules::Label::BeforeYearZero : rules::Label::AfterYearZero);
    context.mainScreen().view().redrawIfShown(city.pos());
    state.notifier.mapMessage(city.pos(), "SETTLEMENT_FOUNDED", {city.name, era, std::abs(year)});
    city.refreshScreen();
}

// Founding can stop at three points: the war declaration is turned down, no name comes back, or
// foundCity returns null. The city is announced only when all three are passed. The tutorial
// counter goes up before any of them, so it counts attempts, not cities.
void foundCity(Context& context, Unit& unit)
{
    if (rules::TutorialRecord& tutorial = unit.state().history.tutorial; tutorial.active && isLocal(unit))
        ++tutorial.topicCount[kFoundingTopic];
    if (!unit.confirmWarDeclaration(unit.tile().owner()))
        return;

    // An optional without a value means that the founding is called off. It starts with a value so
    // that units of other players, who are not asked, go ahead.
    std::optional<std::string> name = "";
    if (isLocal(unit)) {
        context.audio().updateMusic();
        name = askNewCityName(context);
    }
    if (rules::City* city = name ? unit.foundCity(*name) : nullptr)
        announceFounding(context, *city);
}

/// Roads, fortresses, planting and cleaning up start without a show; the other jobs put the worker to work.
bool isShownStarting(Job job)
{
    switch (job) {
    case Job::Mine:
    case Job::Irrigation:
    case Job::Railroad:
    case Job::ClearForest:
    case Job::ClearJungle: return true;
    default: return false;
    }
}

void startJob(Context& context, Unit& unit, Job job)
{
    // This may ask the player, so it comes before the music, the animation and the order; a
    // refusal leaves the unit as it was.
    if (!unit.leader().canTerraformTile(job, unit.pos, /*ask=*/true))
        return;
    if (isLocal(unit) && (job == Job::Road || job == Job::Irrigation))
        context.audio().updateMusic();
    if (isShownStarting(job))
        setWorkAnimation(context.mainScreen().animator(), unit, job);
    unit.setOrder(rules::orderForJob(job));
}

// Nothing here asks again whether the action is allowed; performUnitAction has done so. JoinCity,
// for one, dereferences the unit's city directly.
void dispatch(Context& context, OrderFlag action, Unit& unit)
{
    PointerModes& pointer = ordersOf(context).pointer;
    switch (action) {
    case OrderFlag::SkipTurn: return unit.skipTurn();
    case OrderFlag::Wait: return select(context, nullptr);
    case OrderFlag::Fortify: return fortify(context, unit);
    case OrderFlag::Disband: return confirmDisband(context, unit) ? unit.disbandInCity() : void();
    case OrderFlag::GoTo: return pointer.beginGoTo(unit.pos);
    case OrderFlag::Load: return load(unit);
    case OrderFlag::Unload: return unload(context, unit);
    case OrderFlag::Airlift: return pointer.setCursorMode(PointerMode::Airlift);
    // Pillaging is a bombardment of the unit's own tile, without the roll.
    case OrderFlag::Pillage: return unit.bombard(unit.pos, /*withRoll=*/false);
    case OrderFlag::Bombard: return beginBombardment(context, unit);
    case OrderFlag::Airdrop: return aimWithin(context, PointerMode::Airdrop, unit, unit.unitType().operationalRange);
    case OrderFlag::BuildArmy: return selectSuccessor(context, unit.buildArmy());
    case OrderFlag::FinishImprovements: return unit.completeCityProduction();
    case OrderFlag::Upgrade: return upgradeUnit(context, unit);
    case OrderFlag::BuildColony: return unit.buildColony();
    case OrderFlag::BuildCity: return foundCity(context, unit);
    case OrderFlag::Automate: return automateWorker(unit, /*keepsImprovements=*/false);
    case OrderFlag::JoinCity: return unit.joinCity(*unit.city());
    // Whatever is not named above is taken for a worker's job and translated by jobOf.
    default: return startJob(context, unit, jobOf(action));
    }
}

// An empty key means that the step is refused without a message.
std::string_view refusalKey(StepCheck check)
{
    switch (check) {
    case StepCheck::SiteNeedsAttack: return "COMBATCONQUER";
    case StepCheck::SiteNeedsLandUnit: return "LANDCONQUER";
    case StepCheck::SiteNeedsAmphibious:
    case StepCheck::UnitsNeedAmphibious: return "NOTAMPHIB";
    case StepCheck::UnitsNeedAttack: return "NONCOMBATANT";
    case StepCheck::AlreadyAttacked: return "BLITZLIMIT";
    default: return {};
    }
}

/// Steps the unit, or has it fight, and keeps the unit box in step with the outcome.
void stepAndShow(Context& context, Unit& unit, int direction)
{
    // Id and place are noted before the move, since the unit may be gone afterwards and must not
    // be read until that is ruled out.
    const int id = unit.id;
    const core::TilePos from = unit.pos;
    unit.moveToNeighbour(direction);

    // The fight or the move may have removed the unit, and a new one may hold its id by now.
    const Unit* after = context.game().units.objectAt(id);
    // Comparing addresses does not read the unit. A null entry or another object under the same id
    // ends the function here.
    if (after != &unit || after->isRemoved())
        return;
    // A unit that stays with moves left shows what it has left. One that has moved, also by advancing after a fight
    // or by taking a city, must not go on naming the place it left.
    const bool stayedWithMovesLeft = unit.pos == from && unit.movesLeft() > 0;
    // A unit that fought, stayed and has no moves left meets neither condition, so the panel is
    // not redrawn for it here.
    if (stayedWithMovesLeft || unit.pos != from)
        context.mainScreen().redrawControlPanel();
}

void goTo(Context& context, Unit& unit, core::TilePos target)
{
    // A negative index gives the unit a lasting go-to order, a positive one is a direction to step
    // at once, and zero does nothing. The step is made by the selected unit, so the unit passed in
    // must be that one, as it is from clickInMode.
    const int direction = unit.state().world.neighbourIndex(unit.pos, target);
    if (direction < 0)
        setGoToOrder(unit, target);
    else if (direction > 0)
        moveSelectedUnit(context, direction);
}

} // namespace

bool performUnitAction(Context& context, OrderFlag action, Unit* unit)
{
    if (!unit)
        unit = selectedUnit(context);
    if (!unit)
        return true;
    // False is returned only from here. A popup that the player declines inside dispatch still
    // counts as handled.
    if (!unit->canPerformAction(action))
        return false;
    dispatch(context, action, *unit);
    return true;
}

void moveSelectedUnit(Context& context, int direction)
{
    Unit* unit = selectedUnit(context);
    // A unit without any moves of its own, whatever it has used this turn, ignores the command
    // silently.
    if (!unit || unit->getMaxMoves() == 0)
        return;

    const StepCheck check = unit->checkStep(direction);
    // Where a war declaration is needed, the player's answer about the neighbouring tile's
    // occupant decides. Otherwise the step goes ahead only when it is plainly allowed.
    const bool goesAhead = check == StepCheck::NeedsWarDeclaration
                               ? unit->confirmWarDeclaration(unit->inspectNeighbour(direction)->occupant)
                               : check == StepCheck::Allowed;
    if (goesAhead)
        stepAndShow(context, *unit, direction);
    else if (const std::string_view key = refusalKey(check); !key.empty())
        context.mainScreen().showMapMessage(unit->pos, key, /*wait=*/false);
}

void beginAirMission(Context& context, AirMission mission)
{
    Unit* unit = selectedUnit(context);
    if (!unit || !unit->canFlyMission(mission))
        return;
    const int range = unit->unitType().operationalRange;
    switch (mission) {
    case AirMission::Bombing: return aimWithin(context, PointerMode::Bombing, *unit, range);
    case AirMission::Recon: return aimWithin(context, PointerMode::Recon, *unit, range);
    case AirMission::PrecisionBombing: return aimWithin(context, PointerMode::PrecisionBombing, *unit, range);
    // Rebasing sets its mode without a range, unlike the three missions above.
    case AirMission::Rebase: return ordersOf(context).pointer.setCursorMode(PointerMode::Rebase);
    case AirMission::Interception:
        unit->setOrder(UnitOrder::AirSuperiority);
        // Interception costs the whole turn: with a maximum of 6, movesUsed becomes 6.
        unit->movesUsed = unit->getMaxMoves();
        return;
    }
}

void startRouteMode(Context& context, PointerMode mode)
{
    if (const Unit* unit = selectedUnit(context); unit && canStartRoute(*unit, mode))
        ordersOf(context).pointer.setCursorMode(mode);
}

void clickInMode(Context& context, PointerMode mode, core::TilePos target)
{
    Unit* unit = selectedUnit(context);
    if (!unit)
        return;
    switch (mode) {
    case PointerMode::GoTo: goTo(context, *unit, target); break;
    case PointerMode::RoadTo: setRouteOrder(*unit, target, UnitOrder::BuildRoadTo); break;
    case PointerMode::RailroadTo: setRouteOrder(*unit, target, UnitOrder::BuildRailroadTo); break;
    case PointerMode::ColonyTo: setRouteOrder(*unit, target, UnitOrder::BuildColony); break;
    case PointerMode::Airdrop: unit->airDrop(target); break;
    case PointerMode::Bombard: unit->attackTile(target); break;
    case PointerMode::Bombing: unit->flyBombingMission(target); break;
    case PointerMode::Airlift: unit->rebase(target); break;
    case PointerMode::Recon: unit->flyReconMission(target); break;
    case PointerMode::Rebase: unit->moveAndUpdate(target); break;
    case PointerMode::PrecisionBombing: unit->bombCity(target); break;
    // These modes carry no command for a unit, so a click does nothing to it.
    case PointerMode::None:
    case PointerMode::Refusal:
    case PointerMode::AnyTile: return;
    }
}

void automateWorker(Unit& unit, bool keepsImprovements)
{
    unit.automated = true;
    // The old target is dropped so that automation does not start out with it.
    unit.aiTarget = -1;
    // The flag is written either way, so automating with false also clears a true left from
    // before.
    unit.flags.set(rules::UnitFlag::KeepsImprovements, keepsImprovements);
}

// Works in two passes. The first counts the units that are due and adds up their costs, so that
// the player can be told the total or that the gold falls short. The second runs after consent and
// upgrades them one by one.
void upgradeAll(Context& context, int unitType)
{
    const rules::Leader& viewer = context.viewer();
    const auto isDue = [&](const Unit& unit) { return unit.type == unitType && unit.canUpgrade(); };
    int count = 0;
    int cost = 0;
    for (const Unit& unit : viewer.units()) {
        if (isDue(unit)) {
            ++count;
            cost += unit.getUpgradeCost();
        }
    }

    Popups& popups = context.popups();
    const std::string& name = context.game().scenario.unitTypes[unitType].name;
    if (count == 0) {
        popups.ask("NO_UNITS_TO_UPGRADE_ALL", {name});
    } else if (cost > viewer.gold) {
        // A cost equal to the gold is affordable: 100 against 100 goes on to the question. The
        // answers to this popup and the one above are ignored, as they merely inform.
        popups.ask("NO_GOLD_TO_UPGRADE_ALL", {cost});
    } else if (popups.ask("UPGRADE_ALL", {name, count, cost}) == kGoAhead) {
        for (Unit& unit : viewer.units()) {
            // This must be read before the upgrade, which may replace the unit. The selection then
            // follows the successor of the selected unit and is left alone for all others.
            const bool wasSelected = unit.selected;
            Unit* successor = isDue(unit) ? unit.upgrade() : nullptr;
            selectSuccessor(context, wasSelected ? successor : nullptr);
        }
    }
}

} // namespace interface
