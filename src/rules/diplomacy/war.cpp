// Declaring war, tiring of it and making peace.
#include "rules/diplomacy/news.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

namespace rules {

namespace {

// The goal that a computer player starts from whenever its war state changes, in either direction.
constexpr int kWarGoal = 10;
/// The weariness of a people whose ruler attacks a close friend, or a friend; and the resolve of the attacked.
constexpr int kWearinessOfBetrayal = 80;
constexpr int kWearinessOfAttackOnFriend = 40;
constexpr int kResolveOfAttacked = 20;
/// While a war lasts, a quiet turn lowers its weariness no further than this.
constexpr int kWearinessFloorAtWar = 40;

// Contact and SeesAllUnits are left out, so they outlast the declaration. WarTarget goes because
// the target is now an enemy in fact.
constexpr RelationFlags kFlagsEndedByWar = {RelationFlag::GreetingPending, RelationFlag::TrespassComplaintPending,
                                            RelationFlag::TrespassedThisTurn, RelationFlag::TrespassLimitReached,
                                            RelationFlag::WarTarget};

// The map test has to come first, as the unit's tile is read right after it. The host must also
// see the unit, so a hidden one neither breaks a passage pact nor counts as an invader.
bool isSeenOnLandOf(const Unit& unit, int host)
{
    return unit.isOnMap() && unit.tile().owner() == host && unit.isVisibleTo(host);
}

// Changes one side's view only; callers run it for both players so that the two views agree.
void setAtWar(Leader& player, int other, bool atWar)
{
    player.atWar[other] = atWar;
    // Entering and leaving both set the goal, so what one war left there does not carry over into
    // the next.
    if (!player.isHuman())
        player.warGoal[other] = kWarGoal;
}

void enterWar(Leader& player, int enemy)
{
    setAtWar(player, enemy, true);
    player.relationFlags[enemy].clear(kFlagsEndedByWar);
    player.trespass[enemy] = 0;
}

// The grudge is halved, not wiped: a war score of 7 leaves 3. Weariness is left alone here and
// fades turn by turn in updateWarWeariness.
void leaveWar(Leader& player, int enemy)
{
    setAtWar(player, enemy, false);
    player.relations[enemy].aggression /= 2;
    player.relations[enemy].aggressionThisTurn = 0;
}

/// Roads through enemy territory carry no trade.
void rerouteTrade(const Leader& one, const Leader& other)
{
    // Run this after the war state has changed for both sides. Both players' routes are rebuilt
    // before resources are updated, so that the update sees neither in its old form.
    TradeNetwork& network = one.state.network;
    network.rebuildForPlayer(one.id, true, false);
    network.rebuildForPlayer(other.id, true, false);
    network.updateResources();
}

// A Neutral or worse band costs the attacker nothing.
void addWearinessOfUnprovokedWar(Leader& attacker, Leader& victim)
{
    const RelationBand band = attacker.relationBand(victim.id, false);
    if (band == RelationBand::Gracious)
        attacker.warWearinessAgainst[victim.id] += kWearinessOfBetrayal;
    else if (band == RelationBand::Polite)
        attacker.warWearinessAgainst[victim.id] += kWearinessOfAttackOnFriend;
    // The victim gains resolve whatever the band, and may go below zero: from 0 it falls to -20,
    // which later has to be worn away before the war tells on its people.
    victim.warWearinessAgainst[attacker.id] -= kResolveOfAttacked;
}

void announceWar(const Leader& attacker, const Leader& victim, WarReason reason)
{
    Notifier& notifier = attacker.state.notifier;
    if (localPlayerHearsOf(attacker, victim))
        notifier.summary("SUMMARY_DECLARE_WAR", {attacker.nationName(), victim.nationNoun()});
    // Past this point the local player is one of the two sides, and the messages speak of "us".
    if (!attacker.isLocal() && !victim.isLocal())
        return;

    if (reason.kind == WarReason::Kind::OwnDecision || reason.kind == WarReason::Kind::Provoked) {
        if (victim.isLocal())
            notifier.summary("SUMMARY_THEY_DECLARE_WAR_ON_US", {attacker.nationNoun()});
        return;
    }
    // Only the pact and alliance reasons carry a partner. For the others it is -1, and the return
    // above keeps that from being looked up.
    const Phrase partner = attacker.state.leader(reason.partner).nationName();
    const bool byPact = reason.kind == WarReason::Kind::MutualProtection;
    if (victim.isLocal())
        notifier.summary(byPact ? "MUTUALPROTECTIONWARONUS" : "MILITARYALLIANCEWARONUS",
                         {partner, attacker.nationName()});
    else if (byPact)
        notifier.summary("MUTUALPROTECTIONOURWAR", {victim.nationName(), partner});
    else
        notifier.summary("MILITARYALLIANCEOURWAR", {partner, victim.nationName()});
}

// Each declaration made here calls further allies in turn. The chain ends because declareWar marks
// both sides as at war before it gets here, and returns at once for a pair already fighting. A
// nation allied with both sides joins the attacker, whose alliance is tested first.
void callAllies(const Leader& attacker, const Leader& victim)
{
    for (const int slot : attacker.thirdParties(victim.id)) {
        Leader& third = attacker.state.leader(slot);
        if (attacker.allies[victim.id].has(slot))
            third.declareWar(victim.id, WarReason::alliedWith(attacker.id));
        else if (victim.allies[attacker.id].has(slot))
            third.declareWar(attacker.id, WarReason::alliedWith(victim.id));
    }
}

/// The partner holds it against the deserter unless the promise had run its term.
void desert(Leader& deserter, int partner, const DealItem& promise)
{
    // Must be looked up before the cancellation below, while the promise is still in force.
    if (deserter.findOngoingDealItem(partner, promise))
        ++deserter.state.leader(partner).relations[deserter.id].militaryRetract;
    deserter.cancelDealContaining(partner, promise, true);
}

// Peace with the invader breaks the pact only while the partner is at war with it and sees its
// military units on its own land. Otherwise the pact stands.
void desertPactIfInvaded(Leader& protector, int partner, const Leader& invader)
{
    const auto invades = [partner](const Unit& unit) { return unit.isMilitary() && isSeenOnLandOf(unit, partner); };
    if (protector.hasPact(partner, Pact::MutualProtection) && invader.isAtWarWith(partner) &&
        invader.units().any(invades))
        desert(protector, partner, DealItem::treaty(Treaty::MutualProtection));
}

/// A separate peace lets down the allies of either side, and those whom it has sworn to protect.
void abandonPartners(Leader& one, Leader& other)
{
    for (const int third : one.thirdParties(other.id)) {
        if (one.allies[other.id].has(third))
            desert(one, third, DealItem::alliance(other.id));
        else if (other.allies[one.id].has(third))
            desert(other, third, DealItem::alliance(one.id));
        desertPactIfInvaded(one, third, other);
        desertPactIfInvaded(other, third, one);
    }
}

// One turn of war. With weariness 50, aggression of 3 and 2 between the two, a military unit on
// enemy land and mobilization, it becomes 57. On a quiet turn 41 drops to 40 and then stays there.
// Mobilization cancels out a quiet turn's relief.
void wearyOfWar(Leader& player, const Leader& enemy)
{
    const int self = player.id;
    const auto isAbroad = [&](const Unit& unit) { return unit.tile().owner() == enemy.id && unit.isMilitary(); };
    // Goes by the owner that the player sees, so a unit showing another nationality does not hold
    // up the relief.
    const auto invades = [&](const Unit& unit) {
        return isSeenOnLandOf(unit, self) && unit.isMilitary() && unit.visibleOwner(self) == enemy.id;
    };

    int& weariness = player.warWearinessAgainst[enemy.id];
    weariness += player.relations[enemy.id].aggressionThisTurn + enemy.relations[self].aggressionThisTurn;
    if (player.units().any(isAbroad))
        ++weariness;
    else if (weariness > kWearinessFloorAtWar && !enemy.units().any(invades))
        --weariness;
    if (player.isMobilized())
        ++weariness;
}

void callProtectors(const Leader& player)
{
    GameState& state = player.state;
    // Spares the walk over the whole map when there is nobody to call.
    if (player.countMutualProtectionPacts() == 0)
        return;
    for (const GameTile& tile : state.world.tiles()) {
        if (tile.owner() != player.id || !tile.hasUnits())
            continue;
        const int invader = tileUnitOwner(state, tile.pos(), player.id, true);
        if (invader <= core::kBarbarians || !player.isAtWarWith(invader))
            continue;
        // Several tiles may hold the same invader; the repeated calls do nothing, since the
        // protector is at war by then.
        for (const int third : player.thirdParties(invader)) {
            if (player.hasPact(third, Pact::MutualProtection))
                state.leader(third).declareWar(invader, WarReason::protecting(player.id));
        }
    }
}

} // namespace

// Returned by value, so callers can declare wars or cancel deals while looping over it.
core::PlayerSet Leader::thirdParties(int other) const
{
    return state.livingNations().without(id).without(other);
}

core::PlayerSet Leader::enemies() const
{
    core::PlayerSet hostile;
    for (const int other : state.livingNations())
        hostile.set(other, isAtWarWith(other));
    return hostile;
}

bool Leader::isAtWarWithUnit(const Unit& unit) const
{
    return isAtWarWith(unit.visibleOwner(id));
}

// Wider than isAtWarWithUnit: a player marked as war target counts before any declaration. Both
// judge by the visible owner, not the true one.
bool Leader::treatsUnitAsEnemy(const Unit& unit) const
{
    const int owner = unit.visibleOwner(id);
    return isAtWarWith(owner) || relationFlags[owner].has(RelationFlag::WarTarget);
}

// A nation that is both at war and a target counts once.
int Leader::countEnemies(bool includeTargets) const
{
    int count = 0;
    for (const int other : state.livingNations().without(id))
        count += isAtWarWith(other) || (includeTargets && relationFlags[other].has(RelationFlag::WarTarget)) ? 1 : 0;
    return count;
}

// The steps depend on their order: breaches of pacts are noted while the pacts exist, the war
// state is set before deals and trade are dealt with, and allies are called once the war is
// announced.
void Leader::declareWar(int enemy, WarReason reason)
{
    if (enemy <= core::kBarbarians || enemy == id || isAtWarWith(enemy))
        return;
    Leader& victim = state.leader(enemy);
    // The two may never have met, as when an alliance draws one in. Without contact, warWeariness
    // would pass over this war.
    makeContact(enemy);
    // Tested before cancelAllDeals below, while the right of passage can still be found. The
    // victim keeps the record, under the declarer's id.
    if (hasPact(enemy, Pact::RightOfPassage) &&
        m_units.any([enemy](const Unit& unit) { return isSeenOnLandOf(unit, enemy); }))
        ++victim.relations[id].passageViolation;
    ++victim.relations[id].declaredWar;
    ++state.warsDeclared;

    enterWar(*this, enemy);
    enterWar(victim, id);
    // An earlier diplomatic incident by the enemy excuses the attack, as does any reason other
    // than an own decision.
    if (reason.kind == WarReason::Kind::OwnDecision && relations[enemy].diplomaticIncident == 0)
        addWearinessOfUnprovokedWar(*this, victim);
    cancelAllDeals(enemy, true);
    rerouteTrade(*this, victim);
    announceWar(*this, victim, reason);
    callAllies(*this, victim);

    // Comes after the allies have been called, so the plans take in everyone who joined.
    for (Leader* side : {&victim, this}) {
        if (!side->isHuman())
            side->replanForWar();
    }
}

void Leader::makePeace(int other)
{
    if (other <= core::kBarbarians || other == id || !isAtWarWith(other))
        return;
    Leader& enemy = state.leader(other);
    // Both sides leave the war before trade is rerouted and partners are abandoned, since those
    // steps are about the new peace.
    leaveWar(*this, other);
    leaveWar(enemy, id);
    demobilize();
    enemy.demobilize();
    rerouteTrade(*this, enemy);
    if (localPlayerHearsOf(*this, enemy))
        state.notifier.summary("MAKEPEACE", {nationName(), enemy.nationName()});
    abandonPartners(*this, enemy);

    // Comes last, so the review sees only the agreements that survived abandonPartners.
    for (Leader* side : {&enemy, this}) {
        if (!side->isHuman())
            side->reviewAgreements();
    }
}

// An average over all contacts, those at peace included: weariness of 60 and 30 from two wars
// among six contacts gives 90 / 6 = 15. Meeting more nations therefore dilutes it. The check for
// zero contacts avoids a division by zero.
int Leader::warWeariness() const
{
    int total = 0;
    int contacts = 0;
    for (const int other : state.livingNations()) {
        if (!hasContact(other))
            continue;
        ++contacts;
        if (isAtWarWith(other))
            total += warWearinessAgainst[other];
    }
    return contacts == 0 ? 0 : total / contacts;
}

// In peace, weariness fades by one per call down to zero, but not while the player is mobilized. A
// value below zero stays as it is.
void Leader::updateWarWeariness()
{
    for (const int other : state.livingNations()) {
        if (isAtWarWith(other))
            wearyOfWar(*this, state.leader(other));
        else if (!isMobilized() && warWearinessAgainst[other] > 0)
            --warWearinessAgainst[other];
    }
    // Follows the loop, so a war that starts here first weighs on this player at the next update.
    callProtectors(*this);
}

} // namespace rules
