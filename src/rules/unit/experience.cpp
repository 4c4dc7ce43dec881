// What a unit gains by winning, and by being upgraded.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/unit_counts.h"

namespace rules {

using core::Experience;
using core::TilePos;

namespace {

constexpr int kAggressionOfDefeat = 2;
constexpr int kUpgradeGoldPerShield = 2;

struct Promotion {
    int oneIn;
    const char* message;
};

/// By the level that the unit has now.
constexpr Promotion kPromotions[] = {{2, "UNITPROMOTIONREG"}, {4, "UNITPROMOTIONVET"}, {8, "UNITPROMOTIONELITE"}};

/// Where the winner will stand once the fight is over.
TilePos placeOfVictory(const Unit& winner, const Unit& loser, bool asAttacker)
{
    // The loser may still be among those counted, so a count of 1 means that the tile is about to
    // be empty. A winning defender stays where it is.
    const bool advances = asAttacker && countUnitsOnTile(winner.state(), loser.pos, {.role = UnitRole::Defender}) <= 1;
    return advances ? loser.pos : winner.pos;
}

// The winner must be below Elite: the table has no row for that level, and the level is raised by
// one.
void tryPromotion(Unit& winner, const Unit& loser, bool asAttacker)
{
    GameState& state = winner.state();
    const Promotion& promotion = kPromotions[base::toInt(winner.experience)];
    // At the second level the base is 1 in 4. Beating barbarians makes it 1 in 8, and a
    // militaristic owner brings that back to 1 in 4.
    int oneIn = promotion.oneIn;
    if (loser.owner == core::kBarbarians)
        oneIn *= 2;
    if (winner.leader().hasTrait(core::Trait::Militaristic))
        oneIn /= 2;
    // A failed roll sets the flag, and a unit that carries the flag is promoted without a roll.
    if (!winner.flags.has(UnitFlag::PromotionFailed) && state.game.random(oneIn, "Unit Advancement Rand") != 0) {
        winner.flags.set(UnitFlag::PromotionFailed);
        return;
    }

    winner.experience = static_cast<Experience>(base::toInt(winner.experience) + 1);
    if (!state.isLocal(winner.owner))
        return;
    tellOwner(winner, placeOfVictory(winner, loser, asAttacker), promotion.message, {winner.unitType().name});
    if (state.game.prefers(Preference::AnimateBattles) && !winner.isAir())
        state.stage.playGesture(winner, UnitGesture::Victory);
}

// A win in attack is twice as likely to bring a leader as one in defence: 1 in 16 against 1 in 32,
// or 1 in 12 against 1 in 24 with the small wonder's effect.
int greatLeaderOneIn(const Leader& owner, bool asAttacker)
{
    if (owner.countImprovementsWithEffect(core::SmallWonderFlag::IncreasesLeaderChance) > 0)
        return asAttacker ? 12 : 24;
    return asAttacker ? 16 : 32;
}

void tryGreatLeader(Unit& winner, const Unit& loser, bool asAttacker)
{
    GameState& state = winner.state();
    Leader& owner = winner.leader();
    const int leaderType = state.scenario.rules.battleCreatedUnit;
    // kNone is tested before leaderType is used as an index. While the owner has a unit of that
    // type, no other appears.
    if (!winner.isLand() || loser.owner == core::kBarbarians || winner.flags.has(UnitFlag::ProducedLeader) ||
        winner.getArmy() || (leaderType != core::kNone && owner.unitsOfType[leaderType] > 0))
        return;
    if (state.game.random(greatLeaderOneIn(owner, asAttacker), "Unit Leader Rand") != 0)
        return;

    const Unit* greatLeader = owner.createUnit(leaderType, placeOfVictory(winner, loser, asAttacker));
    if (!greatLeader)
        return;
    tellOwner(winner, greatLeader->pos, "NEWLEADER", {greatLeader->name});
    // Set only once the leader exists, so a failed creation does not cost the unit its chance.
    winner.flags.set(UnitFlag::ProducedLeader);
}

} // namespace

// Barbarians gain nothing. For others the effects on the player come first, whatever the unit's
// level, and then the unit's own reward.
void Unit::gainExperience(const Unit& loser, bool asAttacker)
{
    if (owner == core::kBarbarians)
        return;

    Leader& player = leader();
    player.addAggression(loser.owner, kAggressionOfDefeat);
    if (getArmy())
        player.status.set(PlayerStatus::VictoriousArmy);
    if (hasAbility(core::Ability::StartsGoldenAge) && loser.owner != core::kBarbarians && !player.hasHadGoldenAge())
        player.startGoldenAge();

    // One win brings a promotion or a chance of a leader, not both: a unit that becomes elite here
    // must win again to try for a leader.
    if (experience < Experience::Elite)
        tryPromotion(*this, loser, asAttacker);
    else
        tryGreatLeader(*this, loser, asAttacker);
}

int Unit::getUpgradeType() const
{
    const City* here = city();
    return here ? here->upgradeTypeFor(type) : core::kNone;
}

int Unit::getUpgradeCost() const
{
    const int newType = getUpgradeType();
    // Also 0 where no upgrade exists, so a cost of 0 does not mean that one is available;
    // canUpgrade tests the type separately.
    if (newType == core::kNone)
        return 0;
    const Leader& player = leader();
    // Going from 30 shields to 60 costs 60 gold, or 30 with the wonder. A cheaper successor costs
    // nothing rather than paying gold back.
    int cost = kUpgradeGoldPerShield * (player.unitCost(newType) - player.unitCost(type));
    if (player.countWondersWithEffect(core::WonderFlag::HalvesUpgradeCost) > 0)
        cost /= 2;
    return std::max(cost, 0);
}

bool Unit::canUpgrade() const
{
    return !getArmy() && isAtBase() && getUpgradeType() != core::kNone && leader().gold >= getUpgradeCost();
}

Unit* Unit::upgrade(bool free)
{
    const int cost = free ? 0 : getUpgradeCost();
    // Created before the gold is taken, so a failure leaves both the treasury and the old unit
    // untouched.
    Unit* successor = leader().createUnit(getUpgradeType(), pos);
    if (!successor)
        return nullptr;
    if (!free)
        leader().addGold(-cost);

    // An elite unit falls back to veteran; lower levels are kept.
    successor->experience = std::min(experience, Experience::Veteran);
    successor->nationality = nationality;
    successor->movesUsed = successor->getMaxMoves();
    // Passengers must leave before the old unit is removed. Those that the successor cannot carry
    // stay disembarked.
    for (Unit* passenger : cargo()) {
        passenger->disembarkTo();
        if (successor->canLoadInto(*passenger))
            passenger->loadInto(*successor);
    }
    // This unit is gone after the call, so callers must go on with the returned successor.
    remove();
    return successor;
}

} // namespace rules
