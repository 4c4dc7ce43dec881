// How one player feels about another. Positive is hostile.
#include "ai/best.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"
#include "base/math.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace ai {

using rules::Leader;
using rules::Pact;
using rules::RelationBand;
using rules::RelationFlag;
using rules::RelationRecord;
using std::min;

namespace {

// Returns a positive weight that relationValue adds to the hostility. Capped terms stop growing
// after a few offences, while the uncapped ones keep a long feud alive.
int weightOfGrudges(const RelationRecord& record)
{
    // Two broken deals, two counts of militaryRetract and two of passageViolation reach their
    // caps, 8 + 16 + 4 = 28. Incidents go on adding 4 apiece.
    const int treachery = min(4 * record.brokenDeals, 8) + min(8 * record.militaryRetract, 16) +
                          min(2 * record.passageViolation, 4) + 4 * record.diplomaticIncident;
    const int warfare = 4 * record.declaredWar + min(record.actOfAggression, 10) + min(record.aggression, 10) +
                        min(record.aggressionThisTurn, 10);
    // Nothing is capped here, so a single nuclear attack on the player, at 32, outweighs all the
    // capped treachery together.
    const int atrocities = 32 * record.nuclearAttackAgainstUs + 16 * record.nuclearAttackAgainstFriends +
                           16 * record.razedCity + record.killedForeignCitizenSlave;
    const int insults = 2 * record.demandedTribute + record.refusedTribute + record.toldUsToGetOut;
    return treachery + warfare + atrocities + insults;
}

// The counterpart of weightOfGrudges, subtracted by relationValue. Deal value counts by whole tens
// up to 100, so 9 gives nothing, 57 gives 5 and 300 gives 10.
int weightOfFavours(const RelationRecord& record)
{
    return record.gaveTribute + min(record.recentDealValue / 10, 10) + min(record.madeDeal, 1) +
           min(record.refusedConversion, 10);
}

/// What the other is doing to the player just now.
int weightOfHostileActs(const Leader& player, const Leader& other)
{
    const bool atWar = player.isAtWarWith(other.id);
    const rules::RelationFlags flags = player.relationFlags[other.id];
    int weight = 0;
    if (other.allies[player.id].any())
        weight += 10;
    // An embargo weighs 10 in peacetime but 2 during a war, when hostility is already counted by
    // other terms.
    if (other.embargoPartners[player.id].any())
        weight += atWar ? 2 : 10;
    // War and a reached trespass limit do not add up; either or both give 5.
    if (atWar || flags.has(RelationFlag::TrespassLimitReached))
        weight += 5;
    else if (flags.has(RelationFlag::TrespassedThisTurn))
        weight += 1;
    return weight;
}

// Ranges from -5 to 5. The favourite government helps only when both players have it; a differing
// one costs 1, or 5 if the player's race shuns it.
int clashOfGovernments(const Leader& player, const Leader& other)
{
    if (other.governmentId != player.governmentId)
        return other.governmentId == player.race().shunnedGovernment ? 5 : 1;
    return other.governmentId == player.race().favouriteGovernment ? -5 : 0;
}

int clashOfCultures(const Leader& player, const Leader& other)
{
    const std::int64_t ours = player.culture.accumulated;
    const int theirs = other.culture.accumulated;
    // If ours is 100, theirs of 49 gives 1, 50 to 200 gives 0 and 201 gives -1. A shared culture
    // group then takes off 1 more.
    const int contempt = theirs < ours / 2 ? 1 : theirs > 2 * ours ? -1 : 0;
    return contempt - (player.race().cultureGroup == other.race().cultureGroup ? 1 : 0);
}

int weightOfTies(const Leader& player, int other)
{
    int weight = 2 * player.countAlliancesWith(other);
    // The sum is subtracted from the hostility, so an embassy held during a war makes relations
    // worse by 1.
    if (player.embassy[other])
        weight += player.isAtWarWith(other) ? -1 : 2;
    if (player.hasAnyGoodFrom(other))
        weight += 5;
    if (player.hasPact(other, Pact::MutualProtection))
        weight += 10;
    if (player.hasPact(other, Pact::RightOfPassage))
        weight += 5;
    return weight;
}

/// The harm that the other does to the player's enemies.
int weightOfCommonCause(const Leader& player, const Leader& other)
{
    int weight = 0;
    for (const int enemy : player.enemies()) {
        if (other.isAtWarWith(enemy)) {
            // This is the enemy's own record of what the other has done to it, not the player's.
            // With the caps, one shared enemy is worth between 3 and 15 when the counters are not
            // negative.
            const RelationRecord& harm = player.state.leader(enemy).relations[other.id];
            weight += 3 + min(harm.aggressionThisTurn, 1) + min(harm.diplomaticIncident, 2) +
                      min(harm.actOfAggression, 4) + min(harm.aggression, 5);
        } else if (other.embargoPartners[enemy].any()) {
            weight += 2;
        }
    }
    return weight;
}

int reluctanceToFight(const core::Government& government)
{
    return base::toInt(government.warWeariness);
}

// The two extreme bands weigh as much as there are living nations: among eight, Furious gives 8
// where Annoyed gives 1.
int temperToward(const Leader& player, int other)
{
    const int nations = player.state.livingNations().count();
    switch (player.relationBand(other, false)) {
    case RelationBand::Gracious: return -nations;
    case RelationBand::Polite: return -1;
    case RelationBand::Neutral: return 0;
    case RelationBand::Annoyed: return 1;
    case RelationBand::Furious: return nations;
    }
    return 0;
}

} // namespace

// Hostile terms are added, friendly ones subtracted, and the sum is adjusted and clamped. The
// order matters: the war floor comes before the halving, and the clamp comes last so that callers
// can rely on the range.
int ComputerLeader::relationValue(int other, bool noDiscount) const
{
    const Leader& them = state.leader(other);
    const int theirPeopleInOurService =
        units().count([&](const rules::Unit& unit) { return unit.nationality == them.raceId; });

    int value = aggressionOf(*this) + weightOfGrudges(relations[other]) + theirPeopleInOurService +
                weightOfHostileActs(*this, them) + clashOfGovernments(*this, them) + clashOfCultures(*this, them);
    value -= weightOfFavours(relations[other]) + weightOfTies(*this, other) + weightOfCommonCause(*this, them);

    // An enemy is at best neutral, whatever favours and ties it has.
    if (value < 0 && isAtWarWith(other))
        value = 0;
    // Goodwill is halved toward one with a higher powerRank unless noDiscount is set. Division
    // drops the fraction, so -7 becomes -3 and -1 becomes 0, which is Neutral.
    if (value < 0 && !noDiscount && them.powerRank > powerRank)
        value /= 2;
    const int limit = relationLimit(state);
    return std::clamp(value, -limit, limit);
}

RelationBand ComputerLeader::relationBand(int other, bool noDiscount) const
{
    const int value = relationValue(other, noDiscount);
    // With a limit of 100, values from -10 to -1 are Polite and -11 is Gracious; 1 to 10 are
    // Annoyed and 11 is Furious.
    const int mild = relationLimit(state) / 10;
    if (value < 0)
        return value < -mild ? RelationBand::Gracious : RelationBand::Polite;
    if (value > 0)
        return value > mild ? RelationBand::Furious : RelationBand::Annoyed;
    return RelationBand::Neutral;
}

// Makes a random draw, so two calls in the same position can differ. A war score difference above
// zero lowers the anger; one below zero is ignored.
bool ComputerLeader::grievance(int other) const
{
    const int anger = aggressionOf(*this) - reluctanceToFight(government()) + temperToward(*this, other) -
                      perCity(*this, std::max(0, warScoreDifference(*this, other)));
    const int daring = state.game.random(placeInPower(state.leader(other)), "Leader AI Pissed Off In General Rand");
    return anger + daring >= placeInPower(*this);
}

bool ComputerLeader::consumeCredit(int other, int delta)
{
    if (delta > 0)
        return true;
    // The credit must stay above zero after spending: with 5 left, -4 passes and -5 fails. The sum
    // is taken in 64 bits so that it cannot overflow, and a refusal leaves the credit as it was.
    if (relationBand(other, false) == RelationBand::Furious || std::int64_t{credit[other]} + delta <= 0)
        return false;
    credit[other] += delta;
    return true;
}

bool ComputerLeader::hasMajoritySupport() const
{
    const core::PlayerSet nations = state.livingNations();
    // The player votes for itself. The majority is strict: of eight nations five votes are needed,
    // of seven four.
    int votes = 1;
    for (const int voter : nations.without(id))
        votes += state.leader(voter).relationBand(id, true) == RelationBand::Gracious ? 1 : 0;
    return votes > nations.count() / 2;
}

int ComputerLeader::castVote(core::PlayerSet candidates) const
{
    const core::PlayerSet standing = candidates & state.livingNations();
    if (standing.has(id))
        return id;
    // The search starts at player 0 with value 0, which is also what comes back when no candidate
    // is still living.
    Lowest<int> favourite{0, 0};
    for (const int candidate : standing)
        favourite.offer(candidate, relationValue(candidate, true));
    return favourite.item;
}

} // namespace ai
