// Proposals to trade luxuries, technologies, maps and contacts, to lend, and to take tribute.
#include "ai/best.h"
#include "ai/diplomacy/bargain.h"
#include "ai/diplomacy/item_values.h"
#include "ai/diplomacy/proposals.h"
#include "ai/player/queries.h"
#include "rules/game/game_state.h"

#include <algorithm>

namespace ai {

using rules::DealItem;
using rules::DealPricing;
using rules::Leader;
using rules::MapKind;
using rules::Payment;

namespace {

/// Nothing of this value or more is ever offered or asked for in a swap.
constexpr int kPriceless = 9999;
// A loan is a quarter of the treasury, so a player with less than 100 gold does not lend: 99 / 4
// gives 24.
constexpr int kSmallestLoan = 25;
constexpr int kTributeValue = 10;
constexpr int kMostTributeGold = 100;

/// A bargain for the price of what the player offers.
Bargain bargainFor(const Leader& player, int other, int valueToOther, DealPricing pricing)
{
    // The other side's own valuation, adjusted by the diplomatic factor, becomes the sum that the
    // items added later have to match. A price that has been adjusted already must not go through
    // here, or the factor would count twice.
    return {player, other, applyDiplomaticFactor(player, other, valueToOther, pricing)};
}

// Closes a swap: the bargain's items are what the player receives, `offered` is what it gives. A
// bargain that misses its aim yields no proposal at all, so callers add everything they can before
// they come here.
std::optional<Proposal> inReturnFor(const DealItem& offered, const Bargain& bargain, int thirdParty = 0)
{
    if (!bargain.meetsAim())
        return std::nullopt;
    return Proposal{bargain.items(), {offered}, thirdParty};
}

// Gold comes last because its amount can be fitted to whatever gap the items before it have left.
void topUp(Bargain& bargain)
{
    bargain.addTechToDeal();
    bargain.addGoldToDeal(Payment::LumpSum);
}

/// Of the supplier's spare luxuries, the one that the receiver values least, but above `floor`.
Lowest<int> cheapestLuxury(const Leader& receiver, int supplier, int floor)
{
    // The receiver does the valuing, so the same search serves both for what the player gives away
    // and for what it asks for.
    const core::RuleSet& rules = receiver.state.scenario;
    Lowest<int> cheapest{core::kNone, kPriceless};
    for (int good = 0; good < rules.goodCount(); ++good) {
        if (!rules.goods[good].isLuxury() || !receiver.canReceiveGood(supplier, good, kSpareGoodsOnly))
            continue;
        // The floor itself is excluded: with a floor of 0, a luxury that is worth nothing to the
        // receiver is passed over.
        if (const int value = luxuryGoodValue(receiver, good, true); value > floor)
            cheapest.offer(good, value);
    }
    return cheapest;
}

/// What the receiver is researching already is offered only for want of anything else.
Lowest<int> cheapestTech(const Leader& receiver, int supplier)
{
    Lowest<int> cheapest{core::kNone, kPriceless};
    for (const int tech : techsToLearnFrom(receiver, supplier)) {
        // The technology under research holds the pick only until another turns up. If it comes
        // first at 50 and the next is worth 80, the second replaces it without a comparison; if it
        // comes later, it is skipped. From then on the lower value wins.
        const bool hasPick = cheapest.item != core::kNone;
        if (hasPick && tech == receiver.researching)
            continue;
        const int value = receiver.techValue(tech, false, false);
        if (hasPick && cheapest.item == receiver.researching)
            cheapest = {tech, value};
        else
            cheapest.offer(tech, value);
    }
    return cheapest;
}

// Both sides give the same kind of map, and each values the other's by what it would itself gain.
// The partner's gain sets the price, the player's gain counts towards it, and technology and gold
// may cover the rest.
std::optional<Proposal> proposeMaps(const Leader& player, int other, MapKind kind, DealPricing pricing)
{
    if (!player.canTradeMaps(other))
        return std::nullopt;
    const bool territoryOnly = kind == MapKind::Territory;
    const int gain = player.mapValueFrom(other, territoryOnly);
    const int cost = player.state.leader(other).mapValueFrom(player.id, territoryOnly);
    if (gain == 0 || cost == 0)
        return std::nullopt;

    Bargain bargain = bargainFor(player, other, cost, pricing);
    bargain.add(DealItem::map(kind), gain);
    topUp(bargain);
    return inReturnFor(DealItem::map(kind), bargain);
}

// Picks the stranger whose contact is worth most to the player. This is the first demand made, so
// unlike those for a map and for gold it does not ask whether the tribute still falls short.
void demandContact(Bargain& tribute, const Leader& player, int other)
{
    if (!player.canTradeCommunications(other))
        return;
    Highest<int> best{-1, 0};
    for (const int stranger : strangersKnownTo(player, other))
        best.offer(stranger, contactValue(player, stranger));
    if (best.item != -1)
        tribute.add(DealItem::communications(best.item), best.value);
}

// Asked for only while the tribute is short of its aim. The world map is considered only when the
// territory map would bring the player nothing, so at most one map is demanded.
void demandMap(Bargain& tribute, const Leader& player, int other)
{
    if (!tribute.fallsShort() || !player.canTradeMaps(other))
        return;
    if (const int territory = player.mapValueFrom(other, true); territory > 0)
        tribute.add(DealItem::map(MapKind::Territory), territory);
    else if (const int world = player.mapValueFrom(other, false); world > 0)
        tribute.add(DealItem::map(MapKind::World), world);
}

/// What is missing, and a hundredth of the rest of the treasury.
void demandGold(Bargain& tribute, int treasury)
{
    // With 6 missing and a treasury of 250, the demand is 6 + 244 / 100 = 8. A treasury of 4 would
    // be asked for whole, and one of 50000 would give 505 but is cut to 100.
    if (!tribute.fallsShort() || treasury == 0)
        return;
    const int missing = static_cast<int>(tribute.shortfall());
    const int gold = std::min(missing < treasury ? missing + (treasury - missing) / 100 : treasury, kMostTributeGold);
    tribute.add(DealItem::gold(Payment::LumpSum, gold), gold);
}

} // namespace

// Works in two steps: first the player's spare luxury that the partner values least, then a luxury
// of the partner's that can stand against its price. Without a luxury on both sides there is no
// trade.
std::optional<Proposal> proposeLuxuryTrade(const Leader& player, int other, DealPricing pricing)
{
    const Leader& partner = player.state.leader(other);
    const Lowest<int> offer = cheapestLuxury(partner, player.id, 0);
    if (offer.item == core::kNone)
        return std::nullopt;

    const int price = applyDiplomaticFactor(player, other, offer.value, pricing);
    // The floor keeps the remaining gap below the partner's treasury. At a price of 50 and with 30
    // gold there, the luxury must be worth more than 20, which leaves less than 30 to pay.
    const Lowest<int> request = cheapestLuxury(player, other, std::max(0, price - partner.gold));
    if (request.item == core::kNone)
        return std::nullopt;

    // The price has been through the diplomatic factor above, so the bargain is made directly and
    // not with bargainFor.
    Bargain bargain(player, other, price);
    bargain.add(DealItem::luxuryGood(request.item), request.value);
    bargain.addGoldToDeal(Payment::PerTurn);
    return inReturnFor(DealItem::luxuryGood(offer.item), bargain);
}

std::optional<Proposal> proposeTechTrade(const Leader& player, int other, DealPricing pricing)
{
    const Lowest<int> offer = cheapestTech(player.state.leader(other), player.id);
    if (offer.item == core::kNone)
        return std::nullopt;
    Bargain bargain = bargainFor(player, other, offer.value, pricing);
    topUp(bargain);
    return inReturnFor(DealItem::technology(offer.item), bargain);
}

std::optional<Proposal> proposeMapExchange(const Leader& player, int other, DealPricing pricing)
{
    return proposeMaps(player, other, MapKind::World, pricing);
}

std::optional<Proposal> proposeTerritoryMapExchange(const Leader& player, int other, DealPricing pricing)
{
    return proposeMaps(player, other, MapKind::Territory, pricing);
}

// Takes the first stranger on either side and not the most valuable one. The test for an empty set
// has to precede the reading of its first member. A contact in return is optional, since
// technology and gold can carry the price alone.
std::optional<Proposal> proposeContactExchange(const Leader& player, int other, DealPricing pricing)
{
    const Leader& partner = player.state.leader(other);
    const core::PlayerSet onOffer = strangersKnownTo(partner, player.id);
    if (!player.canTradeCommunications(other) || onOffer.none())
        return std::nullopt;

    const int offered = *onOffer.begin();
    Bargain bargain = bargainFor(player, other, contactValue(partner, offered), pricing);
    if (const core::PlayerSet wanted = strangersKnownTo(player, other); wanted.any())
        bargain.add(DealItem::communications(*wanted.begin()), contactValue(player, *wanted.begin()));
    topUp(bargain);
    return inReturnFor(DealItem::communications(offered), bargain, offered);
}

// The lump sum goes out and gold per turn comes back, priced on the loan after the diplomatic
// factor. A broken deal on the partner's record towards the player, or a treasury below the small
// reserve, rules it out.
std::optional<Proposal> proposeLoan(const Leader& player, int other, DealPricing pricing)
{
    const int loan = player.gold / 4;
    if (player.state.leader(other).pickBrokenDeal(player.id) != -1 ||
        player.gold < goldReserve(player, kSmallReserve) || loan < kSmallestLoan)
        return std::nullopt;
    Bargain bargain = bargainFor(player, other, loan, pricing);
    bargain.addGoldToDeal(Payment::PerTurn);
    return inReturnFor(DealItem::gold(Payment::LumpSum, loan), bargain);
}

// The demands run from contact through technology and map to gold, each adding to the same tally.
// Whether the aim was met is not checked: one item is enough for a demand, and nothing is given in
// return.
std::optional<Proposal> buildTributeDemand(const Leader& player, int other)
{
    Bargain tribute(player, other, kTributeValue);
    demandContact(tribute, player, other);
    tribute.addTechToDeal();
    demandMap(tribute, player, other);
    demandGold(tribute, player.state.leader(other).gold);
    if (tribute.items().empty())
        return std::nullopt;

    // A technology is thought of before a map, but is listed after it.
    rules::IntList items = tribute.items();
    // Only the first technology changes places with the map; other items stay where they are.
    // Without one of the two the list is left as it was built.
    const auto tech = std::ranges::find(items, rules::DealItemType::Technology, &DealItem::type);
    const auto map = std::ranges::find(items, rules::DealItemType::Map, &DealItem::type);
    if (tech != items.end() && map != items.end())
        std::iter_swap(tech, map);
    return Proposal{items};
}

} // namespace ai
