/*
 * Keeps a running tally of how much each nation's visible units offend in a player's territory,
 * and turns it into complaints. tallyTrespass is the turn's step: it adds the offence, halves the
 * tally when there is none, and sets the flags in the player's relations that the other functions
 * read. isComplaintDue compares the tally with a threshold, and the complaint or the order to
 * leave then clears the pending flag. The count of foreign troops stands apart and reads the map
 * afresh.
 */
#include "ai/diplomacy/trespass.h"

#include "ai/best.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/diplomacy/meeting.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/unit_counts.h"

namespace ai {

using rules::Leader;
using rules::RelationFlag;
using rules::TalkCode;
using rules::Unit;

namespace {

// What an unarmed unit adds to the tally each turn.
constexpr int kOffenceAtSea = 1;
constexpr int kOffenceOnLand = 4;
constexpr int kOffenceAtTheGates = 8;
// One armed unit inland adds 32 * 4 = 128 a turn. That is past the embassy threshold at once, past
// the ordinary one on the second turn, and at the limit of 512 on the fourth.
constexpr int kFactorForArms = 32;

constexpr int kComplaintThroughEmbassy = 32;
constexpr int kComplaintThreshold = 128;
constexpr int kTrespassLimit = 512;

/// In the choice of the city to complain about, an unarmed unit counts as so many times farther away.
constexpr int kDistanceFactorForUnarmed = 16;

// A unit that appears to the host under another owner is not held against its real one.
bool isSeenTrespassing(const Unit& unit, int host)
{
    return unit.tile().owner() == host && unit.visibleOwner(host) == unit.owner && unit.isVisibleTo(host);
}

int offenceOf(const Unit& unit, int host)
{
    int offence = kOffenceAtSea;
    if (unit.tile().isLand()) {
        const rules::NearestCity nearest =
            nearestCity(unit.state(), unit.pos, {.owner = host, .continent = unit.tile().continentId()});
        offence = nearest.stepDistance == 1 ? kOffenceAtTheGates : kOffenceOnLand;
    }
    return unit.isMilitary() ? kFactorForArms * offence : offence;
}

int offenceThisTurn(const Leader& host, const Leader& guest)
{
    // Contact is needed, one of the two must be human, and a right of passage excuses everything.
    // The 0 returned here also lets an existing tally decay.
    if ((!host.isHuman() && !guest.isHuman()) || !host.hasContact(guest.id) ||
        host.hasPact(guest.id, rules::Pact::RightOfPassage))
        return 0;
    int offence = 0;
    for (const Unit& unit : guest.units())
        offence += isSeenTrespassing(unit, host.id) ? offenceOf(unit, host.id) : 0;
    return offence;
}

const rules::City* cityMostThreatened(const Leader& host, const Leader& guest)
{
    Lowest<const rules::City*> closest{nullptr, 9999};
    for (const Unit& unit : guest.units()) {
        if (!isSeenTrespassing(unit, host.id))
            continue;
        // An armed unit at distance 20 scores 20 and an unarmed one at distance 2 scores 32, so
        // the city near the armed unit is chosen.
        if (const auto nearest = nearestCity(host.state, unit.pos, {.owner = host.id}); nearest.city)
            closest.offer(nearest.city, nearest.distance * (unit.isMilitary() ? 1 : kDistanceFactorForUnarmed));
    }
    return closest.item;
}

void protest(const Leader& host, TalkCode line, int argument)
{
    host.state.prompter.openDiplomacy(
        {.talkCode = line, .talkArgument = argument, .other = host.id, .clearTable = true});
}

} // namespace

void tallyTrespass(Leader& player)
{
    for (const int other : player.state.livingNations().without(player.id)) {
        rules::RelationFlags& flags = player.relationFlags[other];
        // This turn's flags are cleared before the test for war, so they do not linger during one.
        // The tally is left as it is while the war lasts, and a pending complaint is not touched
        // here.
        flags.clear({RelationFlag::TrespassedThisTurn, RelationFlag::TrespassLimitReached});
        if (player.isAtWarWith(other))
            continue;

        int& tally = player.trespass[other];
        const int offence = offenceThisTurn(player, player.state.leader(other));
        if (offence == 0) {
            // Whole division brings the tally down to 0 in the end: from 128 it takes eight quiet
            // turns.
            tally /= 2;
            continue;
        }
        // Tested before the offence is added: only a tally that starts from 0 raises a new
        // complaint, so an ongoing trespass does not bring one every turn.
        if (tally == 0)
            flags.set(RelationFlag::TrespassComplaintPending);
        // The sum is made in 64 bits so that it cannot overflow before it is saturated.
        tally = base::saturate(std::int64_t{tally} + offence);
        flags.set(RelationFlag::TrespassedThisTurn);
        flags.set(RelationFlag::TrespassLimitReached, tally >= kTrespassLimit);
    }
}

bool isComplaintDue(const Leader& player, int other)
{
    const bool hasEnvoy = player.embassy[other] && !player.isAtWarWith(other);
    return player.relationFlags[other].has(RelationFlag::TrespassComplaintPending) &&
           player.trespass[other] > (hasEnvoy ? kComplaintThroughEmbassy : kComplaintThreshold);
}

void complainAboutTrespass(Leader& player, int other)
{
    // The complaint is settled even when nobody is shown it, as with a guest who is not local or
    // has no unit in sight.
    if (const Leader& guest = player.state.leader(other); guest.isHuman() && guest.isLocal()) {
        if (const rules::City* city = cityMostThreatened(player, guest))
            protest(player, TalkCode::BorderWarning, city->id);
    }
    player.relationFlags[other].clear(RelationFlag::TrespassComplaintPending);
}

void orderOutOfTerritory(Leader& player, int other)
{
    // The order is counted for a human on another machine too; only the screen is reserved for the
    // local one.
    if (Leader& guest = player.state.leader(other); guest.isHuman()) {
        ++guest.relations[player.id].toldUsToGetOut;
        if (guest.isLocal())
            protest(player, TalkCode::BorderUltimatum, 0);
    }
    player.relationFlags[other].clear(RelationFlag::TrespassComplaintPending);
}

bool hasForeignTroopPresence(const Leader& player, int other)
{
    const rules::GameState& state = player.state;
    const rules::UnitFilter landTroops{
        .visibleTo = player.id, .role = rules::UnitRole::Combat, .unitClass = core::UnitClass::Land};
    int troops = 0;
    for (const rules::GameTile& tile : state.world.tiles()) {
        if (tile.owner() == player.id && tile.isLand() &&
            combatUnitOwnerAt(state, tile.pos(), player.id, true) == other)
            troops += countUnitsOnTile(state, tile.pos(), landTroops);
    }
    // The division rounds up: 7 cities need 3 units, and a single city needs 1.
    return troops >= (player.cityCount + 2) / 3;
}

} // namespace ai
