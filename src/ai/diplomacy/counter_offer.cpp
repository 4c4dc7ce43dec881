// Evening out a deal that lies on the table.
#include "ai/best.h"
#include "ai/diplomacy/bargain.h"
#include "ai/diplomacy/item_values.h"
#include "ai/diplomacy/proposals.h"
#include "base/math.h"
#include "rules/game/game_state.h"

#include <algorithm>

namespace ai {

using rules::DealItem;
using rules::DealItemType;
using rules::DealPricing;
using rules::IntList;
using rules::Leader;
using rules::MapKind;
using rules::Payment;

namespace {

/// The most that the judge can give whose price, once marked up, stays within its surplus.
int beforeMarkup(const Leader& judge, int other, int surplus, DealPricing pricing)
{
    const auto isWithinSurplus = [&](int value) {
        return applyDiplomaticFactor(judge, other, value, pricing) <= surplus;
    };
    if (pricing.randomize || surplus < 0) {
        int value = surplus;
        while (!isWithinSurplus(value))
            --value;
        return value;
    }

    // Without draws the price rises with the value, so there is no need to try every one.
    int low = 0;
    int high = surplus;
    while (low < high) {
        const int middle = high - (high - low) / 2;
        if (isWithinSurplus(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

/// The two most valuable items of one kind, from among those offered while the bargain still needs more.
class TwoBest {
public:
    explicit TwoBest(Bargain& bargain) : m_bargain(bargain) {}

    void offer(const DealItem& item, int value)
    {
        const bool firstIsSmaller = m_first.value < m_second.value;
        Highest<DealItem>& smaller = firstIsSmaller ? m_first : m_second;
        const std::int64_t larger = std::max(m_first.value, m_second.value);
        if (larger + smaller.value < m_bargain.shortfall() && m_bargain.hasRoomFor(larger + value))
            smaller.offer(item, value);
    }

    void addToBargain()
    {
        for (const Highest<DealItem>& chosen : {m_first, m_second}) {
            if (chosen.value > 0)
                m_bargain.add(chosen.item, chosen.value);
        }
    }

private:
    Bargain& m_bargain;
    Highest<DealItem> m_first{{}, 0};
    Highest<DealItem> m_second{{}, 0};
};

void addGoods(Bargain& bargain, const Leader& player, int other)
{
    const core::RuleSet& rules = player.state.scenario;
    TwoBest goods(bargain);
    for (int good = 0; good < rules.goodCount(); ++good) {
        if (rules.goods[good].isTradeable() && player.canReceiveGood(other, good, kSpareGoodsOnly))
            goods.offer(goodItem(player.state, good), goodValue(player, good, true));
    }
    goods.addToBargain();
}

void addContact(Bargain& bargain, const Leader& player, int other)
{
    if (!bargain.fallsShort() || !player.canTradeCommunications(other))
        return;
    Highest<int> best{-1, 0};
    for (const int stranger : strangersKnownTo(player, other)) {
        if (const int value = contactValue(player, stranger); bargain.hasRoomFor(value))
            best.offer(stranger, value);
    }
    if (best.item != -1)
        bargain.add(DealItem::communications(best.item), best.value);
}

void addTechs(Bargain& bargain, const Leader& player, int other)
{
    TwoBest techs(bargain);
    for (const int tech : techsToLearnFrom(player, other))
        techs.offer(DealItem::technology(tech), player.techValue(tech, false, false));
    techs.addToBargain();
}

void addMap(Bargain& bargain, const Leader& player, int other)
{
    if (!bargain.fallsShort() || !player.canTradeMaps(other))
        return;
    for (const MapKind kind : {MapKind::World, MapKind::Territory}) {
        const int value = player.mapValueFrom(other, kind == MapKind::Territory);
        if (value > 0 && bargain.hasRoomFor(value)) {
            bargain.add(DealItem::map(kind), value);
            return;
        }
    }
}

/// Gold is not traded for gold alone, nor for more of the same kind.
bool mayAskForGold(const IntList& give, Payment kind)
{
    return std::ranges::any_of(give, [](const DealItem& item) { return item.type != DealItemType::Gold; }) &&
           !holdsItem(give, DealItem::gold(kind, 0));
}

/// What may be added, given that no computer player gives for good against the promises of one that breaks them.
struct Scope {
    bool oneTimeItems = true;
    bool ongoingItems = true;
};

void fill(Bargain& bargain, const Leader& player, int other, const IntList& give, Scope scope)
{
    if (scope.ongoingItems)
        addGoods(bargain, player, other);
    if (scope.oneTimeItems) {
        addContact(bargain, player, other);
        addTechs(bargain, player, other);
        addMap(bargain, player, other);
    }
    if (scope.oneTimeItems && mayAskForGold(give, Payment::LumpSum))
        bargain.addGoldToDeal(Payment::LumpSum);
    if (scope.ongoingItems && mayAskForGold(give, Payment::PerTurn))
        bargain.addGoldToDeal(Payment::PerTurn);
}

} // namespace

bool balanceDeal(const Leader& player, IntList& receive, const IntList& give, int other, DealPricing pricing,
                 bool fromOtherSide)
{
    const Leader& partner = player.state.leader(other);
    const rules::DealVerdict verdict = fromOtherSide ? player.evaluateDeal(receive, give, other, pricing)
                                                     : partner.evaluateDeal(give, receive, player.id, pricing);
    if (verdict.response == rules::DealResponse::Refused || verdict.balance == 0)
        return false;

    // Either way the judge keeps a margin of a tenth.
    std::int64_t target = 0;
    Scope scope;
    if (fromOtherSide) {
        target = -std::int64_t{verdict.balance};
        target += target / 10;
        scope.ongoingItems = verdict.balance == verdict.ongoingBalance || partner.pickBrokenDeal(player.id) == -1;
    } else {
        target = beforeMarkup(partner, player.id, verdict.balance, pricing);
        target -= target / 10;
        scope.oneTimeItems = verdict.ongoingBalance == 0 || player.pickBrokenDeal(other) == -1;
    }

    Bargain bargain(player, other, base::saturate(target),
                    fromOtherSide ? Bargain::Aim::AtLeast : Bargain::Aim::AtMost);
    fill(bargain, player, other, give, scope);
    if (!bargain.meetsAim())
        return false;

    // A lump sum is asked for before gold by the turn, but is listed last.
    IntList added = bargain.items();
    std::stable_partition(added.begin(), added.end(), [](const DealItem& item) { return !item.is(Payment::LumpSum); });
    receive.insert(receive.end(), added.begin(), added.end());
    return true;
}

} // namespace ai
