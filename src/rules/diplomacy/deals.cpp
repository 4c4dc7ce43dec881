// Carrying out deals, keeping the record of those in force, and ending them.
//
// An item can start or end a war, or put a player out of the game, and any of these ends deals in turn. So a deal is
// taken off the record before its items are undone, and no reference into a list is held while an item acts.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/diplomacy/news.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace rules {

namespace {

constexpr RelationFlags kTrespassFlags = {RelationFlag::TrespassComplaintPending, RelationFlag::TrespassedThisTurn,
                                          RelationFlag::TrespassLimitReached};

// A treaty is two items, one from each side. It is announced with the first of them.

void acceptTreaty(Leader& receiver, const Leader& giver, Treaty treaty)
{
    switch (treaty) {
    case Treaty::Peace: receiver.makePeace(giver.id); break;
    case Treaty::MutualProtection:
        receiver.pacts[giver.id].set(Pact::MutualProtection);
        // The giver's own pact flag is still unset only while the first of the two items is
        // carried out, which keeps the second from announcing the pact again.
        if (!giver.hasPact(receiver.id, Pact::MutualProtection) && localPlayerHearsOf(receiver, giver))
            receiver.state.notifier.summary("MUTUALPROTECTIONPACT", {receiver.nationName(), giver.nationName()});
        break;
    case Treaty::RightOfPassage:
        receiver.pacts[giver.id].set(Pact::RightOfPassage);
        // Passage starts with a clean slate: the receiver drops the trespass marks and the count
        // it held under the giver's id.
        receiver.relationFlags[giver.id].clear(kTrespassFlags);
        receiver.trespass[giver.id] = 0;
        break;
    }
}

void endTreaty(Leader& receiver, const Leader& giver, Treaty treaty)
{
    switch (treaty) {
    case Treaty::Peace:
        // A peace that ends because one side is out of the game must not lead to a declaration of
        // war.
        if (receiver.isAlive() && giver.isAlive())
            receiver.declareWar(giver.id);
        break;
    case Treaty::MutualProtection: receiver.pacts[giver.id].clear(Pact::MutualProtection); break;
    case Treaty::RightOfPassage: receiver.pacts[giver.id].clear(Pact::RightOfPassage); break;
    }
}

void acceptAlliance(Leader& receiver, Leader& giver, int enemy)
{
    GameState& state = receiver.state;
    // The list is indexed by the enemy and holds the partners against it, not the other way round.
    receiver.allies[enemy].add(giver.id);
    if (!giver.allies[enemy].has(receiver.id) && localPlayerHearsOf(receiver, giver)) {
        state.notifier.summary(state.isLocal(enemy) ? "MILITARYALLIANCEAGAINSTUS" : "MILITARYALLIANCE",
                               {receiver.nationName(), giver.nationName(), state.leader(enemy).nationName()});
    }
    // Whichever side is already at war draws the other in, and if neither is, the alliance just
    // stands. The declaration can end other deals, so callers must not rely on the deal lists
    // being unchanged afterwards.
    if (receiver.isAtWarWith(enemy))
        giver.declareWar(enemy, WarReason::alliedWith(receiver.id));
    else if (giver.isAtWarWith(enemy))
        receiver.declareWar(enemy, WarReason::alliedWith(giver.id));
}

void setEmbargo(Leader& receiver, const Leader& giver, int target, bool inForce)
{
    receiver.embargoPartners[target].set(giver.id, inForce);
    // Works in both directions. When an embargo starts, the first half finds the giver's entry
    // still missing; when it ends, the first half finds it still there. The second half finds it
    // already matching and stays silent.
    const bool isFirstHalf = giver.embargoPartners[target].has(receiver.id) != inForce;
    // If both partners are at war with the target, the embargo changes nothing for it and no
    // message is shown.
    const bool makesADifference = !receiver.isAtWarWith(target) || !giver.isAtWarWith(target);
    if (receiver.state.isLocal(target) && isFirstHalf && makesADifference) {
        receiver.state.notifier.popup(inForce ? "TRADEEMBARGO" : "TRADEEMBARGOENDS",
                                      {receiver.nationName(), giver.nationName()});
    }
}

void changePayment(Leader& payer, int payee, std::int64_t change)
{
    // The change is 64 bits wide, so the sum cannot overflow before it is limited to the range of
    // the field.
    payer.paymentPerTurn[payee] = base::saturate(payer.paymentPerTurn[payee] + change);
}

void acceptGold(Leader& receiver, Leader& giver, const DealItem& item)
{
    // A payment per turn moves no gold now. It only raises the giver's rate, which ending the deal
    // lowers by the same amount.
    if (item.is(Payment::PerTurn)) {
        changePayment(giver, receiver.id, item.extra);
    } else {
        giver.addGold(-std::int64_t{item.extra});
        receiver.addGold(item.extra);
    }
}

void acceptUnit(Leader& receiver, Unit* given)
{
    const City* capital = receiver.capital();
    // The gift is a new unit of the same type in the receiver's capital. If the unit is gone,
    // there is no capital or the creation fails, the giver keeps what it has.
    Unit* arrival = given && capital ? receiver.createUnit(given->type, capital->pos()) : nullptr;
    if (!arrival)
        return;
    // Nationality has to be copied before the original is removed.
    arrival->nationality = given->nationality;
    given->remove();
}

Deal takeAt(std::vector<Deal>& deals, int index)
{
    Deal deal = std::move(deals[index]);
    // Later deals move down by one, so an index held by a caller now refers to the next deal.
    deals.erase(deals.begin() + index);
    return deal;
}

void cancelDeal(Leader& player, int other, int index, bool countBroken)
{
    const DealSides deal = player.unlinkDeal(other, index);
    // A breach counts only if this player still owed something ongoing and the review turn is
    // ahead. A deal made on turn 10 is up for review on turn 30: ending it on turn 29 is held
    // against the player, on turn 30 it is not. The other player keeps the count.
    if (countBroken && !deal.ours.items.empty() && deal.ours.reviewTurn > player.state.game.turn)
        ++player.state.leader(other).relations[player.id].brokenDeals;
    player.endDeal(other, deal);
}

// It is enough that one of the two has the technology.
bool eitherKnows(const Leader& player, int other, core::TechFlag flag)
{
    return player.knowsTechWithFlags(flag) || player.state.leader(other).knowsTechWithFlags(flag);
}

} // namespace

// Everything else, such as maps, technologies, cities, units and lump sums, is handed over once
// and leaves nothing to undo. The kinds listed here must match those that `endAgreement` can
// reverse.
bool Leader::isOngoingDealItem(const DealItem& item)
{
    return item.type == DealItemType::Treaty || item.type == DealItemType::Alliance ||
           item.type == DealItemType::Embargo || item.isGood() || item.is(Payment::PerTurn);
}

Deal& Leader::addDealHeader(int other, int turns)
{
    // The returned reference is good only until the list next changes, which is why the caller
    // keeps just the serial.
    return agreements[other].emplace_back(Deal{state.game.turn + turns, {}, ++m_lastDealSerial});
}

// Carries out and records this player's side alone. The other side needs its own call on the other
// player with the two lists swapped.
void Leader::registerDeal(int other, const IntList& itemsOfOther, const IntList& itemsOfThis)
{
    const auto lasts = [](const IntList& items) { return std::any_of(items.begin(), items.end(), isOngoingDealItem); };
    // An entry is opened if either side gives something ongoing, even if this side does not, so
    // that the two players' lists keep the same indices. A deal of one-off items leaves no entry.
    const int serial = lasts(itemsOfOther) || lasts(itemsOfThis) ? addDealHeader(other, kDealTurns).serial : 0;

    std::vector<Deal>& deals = agreements[other];
    // A copy, for the list may be one that the items' effects change.
    for (const DealItem& item : IntList(itemsOfThis)) {
        if (isOngoingDealItem(item)) {
            // The entry is searched for anew with each ongoing item, because the effect of the one
            // before may have erased it or shifted its position.
            const auto deal =
                std::find_if(deals.begin(), deals.end(), [=](const Deal& d) { return d.serial == serial; });
            // An earlier item has brought the deal down already; nothing would ever end this one.
            if (deal == deals.end())
                continue;
            // The item is recorded before it takes effect. If the effect ends the deal, the item
            // is then in the list and gets undone with the others.
            deal->items.push_back(item);
        }
        state.leader(other).applyDealItem(id, item);
    }
}

// This player is the receiver. Maps and goods are handled by the giver's methods, with the
// receiver's id passed along.
void Leader::applyDealItem(int giver, const DealItem& item)
{
    Leader& partner = state.leader(giver);
    switch (item.type) {
    case DealItemType::Treaty: acceptTreaty(*this, partner, static_cast<Treaty>(item.value)); break;
    case DealItemType::Alliance: acceptAlliance(*this, partner, item.value); break;
    case DealItemType::Embargo: setEmbargo(*this, partner, item.value, true); break;
    case DealItemType::Map: partner.shareMap(id, item.is(MapKind::Territory)); break;
    case DealItemType::Communications: makeContact(item.value); break;
    case DealItemType::StrategicGood:
    case DealItemType::LuxuryGood: partner.giveGood(id, item.value); break;
    case DealItemType::Gold: acceptGold(*this, partner, item); break;
    case DealItemType::Technology: grantTechFrom(item.value, partner); break;
    case DealItemType::City:
        // Earlier items may have destroyed the city, handed it over already or put the receiver
        // out of the game, so all three are checked at the moment of transfer.
        if (City* city = state.cities.objectAt(item.value); city && city->ownerId != id && isAlive())
            cityChangesHands(*city, nullptr, Takeover::Gift);
        break;
    case DealItemType::Unit: acceptUnit(*this, state.units.objectAt(item.value)); break;
    }
}

// Undoes for the receiver what `applyDealItem` did. Items given once match no branch, so they are
// left alone.
void Leader::endAgreement(int giver, const DealItem& item)
{
    Leader& partner = state.leader(giver);
    if (item.type == DealItemType::Treaty)
        endTreaty(*this, partner, static_cast<Treaty>(item.value));
    else if (item.type == DealItemType::Alliance)
        allies[item.value].remove(giver);
    else if (item.type == DealItemType::Embargo)
        setEmbargo(*this, partner, item.value, false);
    else if (item.isGood())
        partner.takeBackGood(id, item.value);
    else if (item.is(Payment::PerTurn))
        changePayment(partner, id, -std::int64_t{item.extra});
}

int Leader::countDealsWith(int other) const
{
    if (other == id)
        return 0;
    // Taking the shorter list leaves out a deal that only one side has recorded so far, so each
    // index below the count is valid in both lists.
    return static_cast<int>(std::min(agreements[other].size(), state.leader(other).agreements[id].size()));
}

DealSides Leader::unlinkDeal(int other, int index)
{
    // Both entries must go together and at the same index, or all later pairs would be mismatched.
    // The index has to be below `countDealsWith`.
    return {takeAt(state.leader(other).agreements[id], index), takeAt(agreements[other], index)};
}

// Each side's items are undone on the player who received them. The sides passed in are already
// off the record, so a war that breaks out here cannot find and end the same deal twice.
void Leader::endDeal(int other, const DealSides& deal)
{
    for (const DealItem& item : deal.theirs.items)
        endAgreement(other, item);
    for (const DealItem& item : deal.ours.items)
        state.leader(other).endAgreement(id, item);
}

void Leader::cancelDealContaining(int other, const DealItem& item, bool countBroken)
{
    // The index moves on only past a deal that stays, since removing one brings the next into its
    // place. The count is read again each time because ending one deal may end others.
    for (int index = 0; index < countDealsWith(other);) {
        const IntList& ours = agreements[other][index].items;
        if (!holdsItem(ours, item)) {
            ++index;
        } else if (holdsItem(ours, DealItem::treaty(Treaty::Peace))) {
            // Peace is not cancelled like other items: breaking it means war, and the walk stops
            // there since the lists may have changed.
            declareWar(other);
            return;
        } else {
            cancelDeal(*this, other, index, countBroken);
        }
    }
}

void Leader::cancelAllDeals(int other, bool countBroken)
{
    // Always takes the first deal and asks again, which stays correct when ending one deal removes
    // several.
    while (countDealsWith(other) > 0)
        cancelDeal(*this, other, 0, countBroken);
}

// Looks only at what this player gives, and only in deals not yet up for review. The amount is
// ignored in the comparison.
bool Leader::findOngoingDealItem(int other, const DealItem& item) const
{
    return std::any_of(agreements[other].begin(), agreements[other].end(), [&](const Deal& deal) {
        return deal.reviewTurn > state.game.turn && holdsItem(deal.items, item);
    });
}

bool Leader::canSignMutualProtection(int other, bool ignoreAlliances) const
{
    // The alliance lists are indexed by enemy, so this refuses the pact while either player is in
    // an alliance directed against the other. Only this player's embassy is checked, so the answer
    // can differ when asked from the other side.
    return embassy[other] && !hasPact(other, Pact::MutualProtection) &&
           (ignoreAlliances || (allies[other].none() && state.leader(other).allies[id].none())) &&
           eitherKnows(*this, other, core::TechFlag::MutualProtection);
}

bool Leader::canAgreeRightOfPassage(int other) const
{
    return embassy[other] && !hasPact(other, Pact::RightOfPassage) &&
           eitherKnows(*this, other, core::TechFlag::RightOfPassage);
}

bool Leader::canFormAllianceAgainst(int other, int enemy, bool ignoreWar) const
{
    if (!embassy[other] || allies[enemy].has(other) || !eitherKnows(*this, other, core::TechFlag::MilitaryAlliances))
        return false;
    const Leader& partner = state.leader(other);
    // One partner is bound if it is allied with the enemy against the other partner, or has a
    // mutual protection pact with the enemy.
    const auto isBoundToEnemy = [enemy](const Leader& one, const Leader& another) {
        return one.allies[another.id].has(enemy) || one.hasPact(enemy, Pact::MutualProtection);
    };
    // At least one partner must already be fighting the enemy. `ignoreWar` waives this and also
    // the test for ties to the enemy.
    return ignoreWar || ((isAtWarWith(enemy) || partner.isAtWarWith(enemy)) && !isBoundToEnemy(*this, partner) &&
                         !isBoundToEnemy(partner, *this));
}

bool Leader::canAgreeEmbargo(int other, int target, bool ignoreSupply) const
{
    // Unless `ignoreSupply` is set, neither partner may be receiving goods from the target.
    return embassy[other] && !embargoPartners[target].has(other) &&
           (ignoreSupply || (!hasAnyGoodFrom(target) && !state.leader(other).hasAnyGoodFrom(target))) &&
           eitherKnows(*this, other, core::TechFlag::TradeEmbargoes);
}

bool Leader::canTradeMaps(int other) const
{
    // Unlike the treaties, this needs no embassy.
    return eitherKnows(*this, other, core::TechFlag::MapTrading);
}

bool Leader::canTradeCommunications(int other) const
{
    return eitherKnows(*this, other, core::TechFlag::CommunicationTrading);
}

int Leader::countMutualProtectionPacts() const
{
    int count = 0;
    for (const int other : state.livingNations())
        count += hasPact(other, Pact::MutualProtection) ? 1 : 0;
    return count;
}

int Leader::countAlliancesWith(int ally) const
{
    int count = 0;
    // Counts enemies, not partners: the same ally against two living nations gives 2.
    for (const int enemy : state.livingNations())
        count += allies[enemy].has(ally) ? 1 : 0;
    return count;
}

} // namespace rules
