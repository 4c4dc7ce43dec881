// A player's units as a whole: their review before they move, and the order in which they do.
#include "ai/best.h"
#include "ai/player/city_site.h"
#include "ai/player/computer_leader.h"
#include "ai/player/queries.h"
#include "ai/unit/computer_unit.h"
#include "rules/game/game_state.h"

#include <algorithm>

namespace ai {

using core::Strategy;
using rules::Foreigners;
using rules::Leader;
using rules::Preference;
using rules::Unit;
using rules::UnitOrder;

namespace {

// Units with one of these roles are upgraded even when gold is below the reserve.
constexpr base::Flags<Strategy> kUpgradedAtAnyCost = {Strategy::Defence, Strategy::NavalPower, Strategy::NavalTransport,
                                                      Strategy::NavalCarrier, Strategy::NavalMissileTransport};

void stopIfThreatened(Unit& unit, Foreigners whose)
{
    // A unit that cannot defend itself is warned over the sight area, not just when foreigners
    // stand next to it.
    const int reach = unit.getDefenceStrength() > 0 ? core::kNeighbourhood : core::kSightArea;
    if (unit.leader().isForeignNear(unit.pos, {Foreigners::MilitaryOnly, Foreigners::IncludeBarbarians, whose}, reach))
        unit.setOrder(UnitOrder::None);
}

void cancelOrdersNearForeigners(const Leader& player)
{
    const rules::Game& game = player.state.game;
    for (Unit& unit : player.units()) {
        // Relies on the order of `UnitOrder`: those between `None` and `GoTo` are left alone, as
        // are automated units, which look after themselves.
        if (unit.automated || (unit.order != UnitOrder::None && unit.order < UnitOrder::GoTo))
            continue;
        if (game.prefers(Preference::CancelOrdersForFriends))
            stopIfThreatened(unit, Foreigners::AtPeaceOnly);
        if (game.prefers(Preference::CancelOrdersForEnemies))
            stopIfThreatened(unit, Foreigners::AtWarOnly);
    }
}

/// Cities stand only on land, so the seas are left out.
bool anyCitySiteRemains(const Leader& player)
{
    const rules::World& world = player.state.world;
    for (int continent = 0; continent < world.continentCount(); ++continent) {
        // One site anywhere settles it, so the search ends at the first continent that has one.
        if (world.continents[continent].isLand && hasCitySiteOn(player, continent))
            return true;
    }
    return false;
}

void considerDisbanding(const Leader& player)
{
    // The draw comes first, so it is made at every call whatever the state of the player. One time
    // in four the rest is looked at, and all of it must hold: gold is falling, no free support is
    // left, research is starved and there is no enemy.
    if (player.state.game.random(4, "Disband Unit Rand") != 0 || player.goldPerTurn() >= 0 ||
        player.freeSupportLeft(player.governmentId) != 0 || !player.isResearchStarved() ||
        player.countEnemies(true) != 0)
        return;
    // There may be no expendable unit.
    if (Unit* unit = player.chooseUnitToDisband())
        unit->disbandInCity();
}

void upgradeUnits(const Leader& player)
{
    // The reserve is set once for the whole round, while the gold is looked at afresh for each
    // unit.
    const int reserve = goldReserve(player, kSmallReserve);
    for (Unit& unit : player.units()) {
        if (player.gold > reserve || unit.unitType().aiStrategies.hasAny(kUpgradedAtAnyCost))
            unit.upgradeIfPossible();
    }
}

bool isMovedByComputer(const Unit& unit, bool ownerIsHuman)
{
    // Units at a job are left to the later pass, `carryOnJobs`.
    if (isJobOrder(unit.order) || unit.movesLeft() == 0)
        return false;
    // A human's unit is moved only if it is automated or has an order to carry out; idle and
    // holding units wait for their player.
    return !ownerIsHuman || unit.automated || (unit.order != UnitOrder::None && !unit.isHolding());
}

void moveInRounds(const Leader& player)
{
    const bool isHuman = player.isHuman();
    // All units go through one round before any starts the next. Each is tested again every time,
    // as it may have used up its moves or taken on a job since.
    for (int round = 0; round < kMoveRounds; ++round) {
        for (Unit& unit : player.units()) {
            if (isMovedByComputer(unit, isHuman))
                unit.aiMoveInRound(round);
        }
    }
}

void carryOnJobs(const Leader& player)
{
    for (Unit& unit : player.units()) {
        if (isJobOrder(unit.order) && unit.movesLeft() > 0)
            unit.takeTurn();
    }
}

int fightingScore(const core::UnitType& type)
{
    const int strength = 3 * type.attack + 2 * type.defence + type.bombardStrength;
    // Speed counts only for a type that can fight. Attack 4, defence 2 and 1 move make 12 + 4 + 2
    // = 18, while a type without strength stays at 0 however fast it is.
    return strength > 0 ? strength + 2 * type.moves : strength;
}

} // namespace

void ComputerLeader::reviewUnits()
{
    if (isBarbarian())
        return;
    // Orders are cancelled only for the human at this machine.
    if (isLocal() && isHuman())
        cancelOrdersNearForeigners(*this);
    // The flag and the targets are kept up to date for humans too; disbanding and upgrading are
    // the computer's alone.
    status.set(rules::PlayerStatus::CitySiteRemains, anyCitySiteRemains(*this));
    planContinentTargets();
    if (isHuman())
        return;
    // Comes before the upgrades, so that no gold is spent on a unit about to be given up.
    considerDisbanding(*this);
    upgradeUnits(*this);
}

void ComputerLeader::moveUnits(int pass)
{
    // Any pass but the first only carries on jobs.
    if (pass == 0)
        moveInRounds(*this);
    else
        carryOnJobs(*this);
}

int ComputerLeader::bestLandUnitType() const
{
    // Starting from -1 lets a type with a score of 0 be chosen when the player has nothing better.
    Highest<int> best{core::kNone, -1};
    for (int type = 0; type < state.scenario.unitTypeCount(); ++type) {
        const core::UnitType& record = state.scenario.unitTypes[type];
        // A type counts only if the player has at least one and can still build it.
        if (record.isLand() && unitsOfType[type] > 0 && canBuildUnit(type))
            best.offer(type, fightingScore(record));
    }
    return best.item;
}

} // namespace ai
