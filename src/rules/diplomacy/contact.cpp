// Meeting other players, and the grudges that players hold.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace rules {

namespace {

/// Turns for which a computer player leaves a human alone after they have met.
constexpr int kFirstContactCooldown = 30;

// Records the meeting for one side only, so contact needs a call in each direction. A human gets
// just the contact flag, while a computer player also has a greeting to make.
void meet(Leader& player, const Leader& other)
{
    player.relationFlags[other.id].set(RelationFlag::Contact);
    if (player.isHuman())
        return;
    player.relationFlags[other.id].set(RelationFlag::GreetingPending);
    if (other.isHuman())
        player.contactCooldown[other.id] = kFirstContactCooldown;
}

// The unit must also appear to the player as belonging to `other`. One that shows a different
// owner reveals nothing about its real one.
bool seesUnitOf(const Leader& player, const Leader& other)
{
    return other.units().any([&](const Unit& unit) {
        return player.seesTile(unit.pos) && unit.visibleOwner(player.id) == other.id && unit.isVisibleTo(player.id);
    });
}

bool hasUnitAtBorderOf(const Leader& player, const Leader& other)
{
    return player.units().any([&](const Unit& unit) { return player.state.world.ownsTileNear(unit.pos, other.id); });
}

/// How a witness against a player is picked.
struct Accusation {
    RelationCounter counter;
    const char* label;
    int listenerWeight; ///< How much more the listener's own grievance counts.
    bool listenerWinsTies;
};

// Returns the player with the largest weighted grievance against the accused, or -1 if nobody has
// one. The order is shuffled and only a higher value replaces the best, so ties fall to whoever
// was drawn first. With a listener weight of 4, the listener's 2 grievances count 8 and beat
// another's 7 but not 9.
int pickWitness(const Leader& accused, const Leader& listener, const Accusation& accusation)
{
    GameState& state = accused.state;
    int best = -1;
    int bestValue = 0;
    for (const int witness : state.game.randomNationOrder(accusation.label)) {
        const bool isListener = witness == listener.id;
        // The listener can name itself or players it has met. One it is at war with is no witness
        // while still living, but the war no longer matters once that player is out of the game.
        if (witness == accused.id || witness > state.game.playersAtStart ||
            (listener.isAtWarWith(witness) && state.isLiving(witness)) || !(isListener || listener.hasContact(witness)))
            continue;
        const int grievances = state.leader(witness).relations[accused.id].*accusation.counter;
        const int value = grievances * (isListener ? accusation.listenerWeight : 1);
        // The listener can come up after an equal witness, so its tie needs a test of its own.
        // Requiring a positive value keeps a listener without grievances from being named.
        if (value > bestValue || (isListener && accusation.listenerWinsTies && value > 0 && value == bestValue)) {
            bestValue = value;
            best = witness;
        }
    }
    return best;
}

} // namespace

void Leader::makeContact(int other)
{
    // This precedes the early return, so the music is updated for the local player even if the
    // contact is not new.
    if (isLocal())
        state.notifier.updateMusic();
    // Leaving on existing contact also keeps a repeated call from restarting the cooldown or the
    // greeting.
    if (other <= core::kBarbarians || other == id || hasContact(other))
        return;
    meet(*this, state.leader(other));
    meet(state.leader(other), *this);
}

void Leader::checkContact(int other)
{
    // Between a human and a computer player it is always the human who has to do the finding.
    Leader& stranger = state.leader(other);
    // The swapped call has the human as `this`, so it cannot swap again.
    if (stranger.isHuman() && !isHuman())
        stranger.checkContact(id);
    else if (seesUnitOf(*this, stranger) || hasUnitAtBorderOf(*this, stranger))
        makeContact(other);
}

int Leader::countContacts() const
{
    int count = 0;
    for (const int other : state.game.livingPlayers.without(id))
        count += hasContact(other) ? 1 : 0;
    return count;
}

bool Leader::knowsAbout(int other) const
{
    // An embassy tells nothing during war with that player, while a mole works regardless.
    return (embassy[other] && !isAtWarWith(other)) || mole[other];
}

void Leader::addAggression(int victim, int amount)
{
    if (isBarbarian() || victim <= core::kBarbarians || victim == id)
        return;
    // The grudge is kept by the victim, under the id of the aggressor.
    RelationRecord& grudge = state.leader(victim).relations[id];
    grudge.aggression += amount;
    grudge.aggressionThisTurn += amount;
}

void Leader::noteIncident(int other, bool clearMole)
{
    ++relations[other].diplomaticIncident;
    // The mole removed is the one that `other` has with this player, not the reverse.
    if (clearMole)
        state.leader(other).mole[id] = false;
    // Only a computer player goes to war by itself here, and the incident just counted is already
    // on record when the grievance is judged.
    if (!isHuman() && grievance(other))
        declareWar(other);
}

int Leader::pickBrokenDeal(int other) const
{
    // `other` is the listener and this player the accused. At weight 1 the listener's 2 broken
    // deals tie with another's 2, and the listener is named.
    return pickWitness(*this, state.leader(other),
                       {&RelationRecord::brokenDeals, "Leader AI Deals Broken Rand", 1, true});
}

int Leader::pickMilitaryRetract(int other) const
{
    // One retract against the listener counts as 4 and ties with another's 4, in which case the
    // shuffled order decides.
    return pickWitness(*this, state.leader(other),
                       {&RelationRecord::militaryRetract, "Leader AI Military Retract Rand", 4, false});
}

int Leader::pickPassageViolator(int other) const
{
    return pickWitness(*this, state.leader(other),
                       {&RelationRecord::passageViolation, "Leader AI Passage Violation Rand", 4, false});
}

} // namespace rules
