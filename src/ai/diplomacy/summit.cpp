// What two computer players agree when they meet. There is no haggling: each deal is concluded on the spot.
#include "ai/best.h"
#include "ai/diplomacy/bargain.h"
#include "ai/diplomacy/sanctions.h"
#include "ai/diplomacy/treaty_items.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"
#include "rules/city/city.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace ai {

using rules::DealItem;
using rules::IntList;
using rules::Leader;
using rules::RelationBand;

namespace {

constexpr int kMostPacts = 2;
constexpr int kBearableWeariness = 80;

void conclude(Leader& player, Leader& partner, const IntList& receive, const IntList& give)
{
    player.registerDeal(partner.id, receive, give);
    partner.registerDeal(player.id, give, receive);
}

/// As much of it as the payer has.
void pay(Leader& payer, Leader& payee, int amount)
{
    const int paid = std::min(amount, payer.gold);
    payer.addGold(-paid);
    payee.addGold(paid);
}

// Treaties

/// Signs a treaty that is worth at least as much to the player as to its partner, if it can pay the difference.
void buyTreaty(Leader& player, Leader& partner, const DealItem& treaty, int valueToPlayer, int valueToPartner)
{
    const int difference = valueToPlayer - valueToPartner;
    if (difference < 0 || difference > player.gold)
        return;
    IntList items = {treaty};
    if (treaty.type != rules::DealItemType::Embargo && player.canAgreeRightOfPassage(partner.id))
        items.insert(items.begin(), kPassage);
    conclude(player, partner, items, items);
    pay(player, partner, difference);
}

void considerSanction(Leader& player, Leader& partner, const Sanction& sanction, int enemy)
{
    if (!(player.*sanction.isPossible)(partner.id, enemy, false) ||
        player.relationBand(enemy, false) == RelationBand::Gracious ||
        partner.relationBand(enemy, false) == RelationBand::Gracious)
        return;
    const int valueToPlayer = sanction.value(player, partner.id, enemy);
    const int valueToPartner = sanction.value(partner, player.id, enemy);
    buyTreaty(player, partner, sanction.item(enemy), valueToPlayer, valueToPartner);
}

void considerTreaties(Leader& player, Leader& partner)
{
    rules::Game& game = player.state.game;
    const int other = partner.id;
    if (player.canAgreeRightOfPassage(other) && game.random(4, "Leader Diplo AI Deal Right Of Passage Rand") == 0)
        conclude(player, partner, {kPassage}, {kPassage});

    if (player.canSignMutualProtection(other, false) && player.countMutualProtectionPacts() < kMostPacts &&
        partner.countMutualProtectionPacts() < kMostPacts &&
        game.random(16, "Leader Diplo AI Deal Mutual Protection Rand") == 0) {
        const int valueToPlayer = protectionPactValue(player, other);
        const int valueToPartner = protectionPactValue(partner, player.id);
        buyTreaty(player, partner, kProtection, valueToPlayer, valueToPartner);
    }

    for (const int enemy : player.thirdParties(other)) {
        if (!couldBeDrawnIn(partner, player, enemy))
            continue;
        if (game.random(2, "Embargo or Alliance Rand") == 1) {
            if (game.random(2, "AI Military Alliance Rand") == 0 && partner.warGoal[enemy] == 0)
                considerSanction(player, partner, kAlliance, enemy);
        } else if (game.random(2, "AI Trade Embargo Rand") == 0) {
            considerSanction(player, partner, kEmbargo, enemy);
        }
    }
}

// Goods

/// The supplier's spare good that the receiver values most; empty when it wants none.
IntList mostWantedGood(const Leader& receiver, const Leader& supplier)
{
    const rules::GameState& state = receiver.state;
    Highest<int> best{core::kNone, 0};
    for (int good = 0; good < state.scenario.goodCount(); ++good) {
        if (state.scenario.goods[good].isTradeable() && receiver.canReceiveGood(supplier.id, good, kSpareGoodsOnly))
            best.offer(good, goodValue(receiver, good, true));
    }
    return best.item == core::kNone ? IntList{} : IntList{goodItem(state, best.item)};
}

/// One good for another, or for nothing from a player that supplies the other already.
void swapGoods(Leader& player, Leader& partner)
{
    const IntList receive = mostWantedGood(player, partner);
    const IntList give = mostWantedGood(partner, player);
    if (receive.empty() && give.empty())
        return;
    if ((!give.empty() || partner.receivesGoodFrom(player.id)) &&
        (!receive.empty() || player.receivesGoodFrom(partner.id)))
        conclude(player, partner, receive, give);
}

// Knowledge

/// What one player would learn from the other.
struct Lesson {
    Lesson(Leader& learner, const Leader& teacher) : pupil(learner)
    {
        if (const std::vector<int> techs = techsToLearnFrom(pupil, teacher.id); !techs.empty()) {
            tech = techs.front();
            value = pupil.techValue(tech, false, false);
        }
        if (const core::PlayerSet strangers = strangersKnownTo(pupil, teacher.id);
            strangers.any() && pupil.canTradeCommunications(teacher.id)) {
            for (const int stranger : strangers)
                value += contactValue(pupil, stranger);
        }
    }

    void grantTech() const
    {
        if (tech == core::kNone)
            return;
        pupil.grantTech(tech);
        pupil.state.host.debugLine("Tech traded!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }

    Leader& pupil;
    int tech = core::kNone;
    int value = 0;
};

void introduceComputerPlayers(Leader& pupil, const Leader& teacher)
{
    for (const int stranger : strangersKnownTo(pupil, teacher.id)) {
        if (!pupil.state.isHuman(stranger))
            pupil.makeContact(stranger);
    }
}

/// The one that gains more makes up for it in gold or, failing that, with its world map.
void swapKnowledge(Leader& player, Leader& partner)
{
    const Lesson ours(player, partner);
    const Lesson theirs(partner, player);
    Leader& debtor = ours.value > theirs.value ? player : partner;
    Leader& creditor = ours.value > theirs.value ? partner : player;
    const int debt = std::abs(ours.value - theirs.value);

    const bool paysInGold = debt <= debtor.gold;
    if (!paysInGold && !(player.canTradeMaps(partner.id) && creditor.mapValueFrom(debtor.id, false) >= debt))
        return;

    if (ours.value > 0 || theirs.value > 0) {
        ++player.relations[partner.id].madeDeal;
        ++partner.relations[player.id].madeDeal;
    }
    ours.grantTech();
    theirs.grantTech();
    if (paysInGold)
        pay(debtor, creditor, debt);
    else
        debtor.shareMap(creditor.id, false);
    introduceComputerPlayers(player, partner);
    introduceComputerPlayers(partner, player);
}

/// Whether the player's territory map shows the receiver a tile that it has not explored or remembers otherwise. Such
/// a tile is always in the receiver's set of stale tiles, so only those of the set are looked at.
bool territoryMapTeaches(const Leader& player, int receiver)
{
    const rules::World& world = player.state.world;
    const std::span<const std::uint8_t> memories = world.rememberedOverlays(receiver);
    return std::ranges::any_of(world.territoryTiles(player.id), [&](int index) {
        if (!world.mayBeStale(receiver, index))
            return false;
        const rules::GameTile& tile = world.tileAtIndex(index);
        return tile.isExploredBy(player.id) &&
               (!tile.isExploredBy(receiver) || memories[index] != tile.overlays().bits());
    });
}

/// A map that would teach nothing is kept back, since handing it over would leave the receiver's memory as it is.
void shareTerritoryMap(Leader& player, int receiver)
{
    if (territoryMapTeaches(player, receiver))
        player.shareMap(receiver, true);
}

void dealInPeace(Leader& player, Leader& partner)
{
    if (player.relationBand(partner.id, false) != RelationBand::Furious)
        considerTreaties(player, partner);
    swapGoods(player, partner);
    swapKnowledge(player, partner);
    if (player.canTradeMaps(partner.id)) {
        shareTerritoryMap(player, partner.id);
        shareTerritoryMap(partner, player.id);
    }
}

// Peace

bool hasTargetAtHome(const Leader& player, int enemy)
{
    const int home = player.capitalContinent();
    const rules::City* target = home != -1 ? player.state.cities.objectAt(player.continentTarget[home]) : nullptr;
    return target && target->ownerId == enemy;
}

/// One side's reasons to fight on.
std::uint32_t willToFight(const Leader& player, int enemy)
{
    const bool isInStrongerHalf = placeInPower(player) <= player.state.livingNations().count() / 2;
    const bool bearsTheWar = player.government().warWeariness == core::WarWeariness::None ||
                             player.warWearinessAgainst[enemy] < kBearableWeariness;
    // The set of allies counts as the number that it is stored as, so that an ally in a high slot weighs far more.
    return 4 * player.allies[enemy].bits() + wantsMoreCities(player) + (player.countEnemies(true) < 2) +
           isInStrongerHalf + 2 * bearsTheWar + 2 * hasTargetAtHome(player, enemy);
}

int oddsAgainstPeace(const Leader& player, const Leader& enemy)
{
    const int suffered = player.relations[enemy.id].aggression;
    const int inflicted = enemy.relations[player.id].aggression;
    const bool isUndecided = suffered >= inflicted / 2 && inflicted >= suffered / 2;
    const std::uint32_t odds = willToFight(player, enemy.id) + willToFight(enemy, player.id) + isUndecided +
                               2 * player.sharesContinentWith(enemy.id) + aggressionOf(player) + aggressionOf(enemy);
    return std::max(1, static_cast<int>(odds));
}

void considerPeace(Leader& player, Leader& enemy)
{
    if (player.warGoal[enemy.id] != 0 || enemy.warGoal[player.id] != 0 ||
        player.state.game.random(oddsAgainstPeace(player, enemy), "Leader Diplo AI Make Peace With Other AI Rand") != 0)
        return;

    const int greaterNeed = peaceValue(player, enemy.id) - peaceValue(enemy, player.id);
    conclude(player, enemy, {kPeace}, {kPeace});
    if (greaterNeed > 0)
        pay(player, enemy, greaterNeed);
    else
        pay(enemy, player, -greaterNeed);
}

} // namespace

void ComputerLeader::considerAlliancesAndEmbargoes(int other)
{
    if (isAtWarWith(other))
        considerPeace(*this, state.leader(other));
    else
        dealInPeace(*this, state.leader(other));
}

} // namespace ai
