// Meeting other players, and the grudges that players hold.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace rules {

namespace {

/// Turns for which a computer player leaves a human alone after they have met.
constexpr int kFirstContactCooldown = 30;

void meet(Leader& player, const Leader& other)
{
    player.m_auRelationFlags[other.m_iId].set(RelationFlag::Contact);
    if (player.isHuman())
        return;
    player.m_auRelationFlags[other.m_iId].set(RelationFlag::GreetingPending);
    if (other.isHuman())
        player.m_aiContactCooldown[other.m_iId] = kFirstContactCooldown;
}

bool seesUnitOf(const Leader& player, const Leader& other)
{
    return other.units().any([&](const Unit& unit) {
        return player.seesTile(unit.pos) && unit.visibleOwner(player.m_iId) == other.m_iId &&
               unit.isVisibleTo(player.m_iId);
    });
}

bool hasUnitAtBorderOf(const Leader& player, const Leader& other)
{
    return player.units().any([&](const Unit& unit) { return player.state.world.ownsTileNear(unit.pos, other.m_iId); });
}

/// How a witness against a player is picked.
struct Accusation {
    RelationCounter counter;
    const char* label;
    int listenerWeight; ///< How much more the listener's own grievance counts.
    bool listenerWinsTies;
};

int pickWitness(const Leader& accused, const Leader& listener, const Accusation& accusation)
{
    GameState& state = accused.state;
    int best = -1;
    int bestValue = 0;
    for (const int witness : state.game.randomNationOrder(accusation.label)) {
        const bool isListener = witness == listener.m_iId;
        if (witness == accused.m_iId || witness > state.game.playersAtStart ||
            (listener.isAtWarWith(witness) && state.isLiving(witness)) || !(isListener || listener.hasContact(witness)))
            continue;
        const int grievances = state.leader(witness).m_aRelations[accused.m_iId].*accusation.counter;
        const int value = grievances * (isListener ? accusation.listenerWeight : 1);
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
    if (isLocal())
        state.notifier.updateMusic();
    if (other <= core::kBarbarians || other == m_iId || hasContact(other))
        return;
    meet(*this, state.leader(other));
    meet(state.leader(other), *this);
}

void Leader::checkContact(int other)
{
    // Between a human and a computer player it is always the human who has to do the finding.
    Leader& stranger = state.leader(other);
    if (stranger.isHuman() && !isHuman())
        stranger.checkContact(m_iId);
    else if (seesUnitOf(*this, stranger) || hasUnitAtBorderOf(*this, stranger))
        makeContact(other);
}

int Leader::countContacts() const
{
    int count = 0;
    for (const int other : state.game.livingPlayers.without(m_iId))
        count += hasContact(other) ? 1 : 0;
    return count;
}

bool Leader::knowsAbout(int other) const
{
    return (m_abEmbassy[other] && !isAtWarWith(other)) || m_abMole[other];
}

void Leader::addAggression(int victim, int amount)
{
    if (isBarbarian() || victim <= core::kBarbarians || victim == m_iId)
        return;
    RelationRecord& grudge = state.leader(victim).m_aRelations[m_iId];
    grudge.aggression += amount;
    grudge.aggressionThisTurn += amount;
}

void Leader::noteIncident(int other, bool clearMole)
{
    ++m_aRelations[other].diplomaticIncident;
    if (clearMole)
        state.leader(other).m_abMole[m_iId] = false;
    if (!isHuman() && grievance(other))
        declareWar(other);
}

int Leader::pickBrokenDeal(int other) const
{
    return pickWitness(*this, state.leader(other),
                       {&RelationRecord::brokenDeals, "Leader AI Deals Broken Rand", 1, true});
}

int Leader::pickMilitaryRetract(int other) const
{
    return pickWitness(*this, state.leader(other),
                       {&RelationRecord::militaryRetract, "Leader AI Military Retract Rand", 4, false});
}

int Leader::pickPassageViolator(int other) const
{
    return pickWitness(*this, state.leader(other),
                       {&RelationRecord::passageViolation, "Leader AI Passage Violation Rand", 4, false});
}

} // namespace rules
