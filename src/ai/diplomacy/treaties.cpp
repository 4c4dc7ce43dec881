// Proposals of pacts, passage, alliances, embargoes and peace.
#include "ai/best.h"
#include "ai/diplomacy/bargain.h"
#include "ai/diplomacy/item_values.h"
#include "ai/diplomacy/proposals.h"
#include "ai/diplomacy/sanctions.h"
#include "ai/diplomacy/treaty_items.h"
#include "rules/city/city.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

namespace ai {

using rules::City;
using rules::DealItem;
using rules::DealPricing;
using rules::Leader;
using rules::Payment;

namespace {

// The record is kept by the suspect and looked up by the listener's slot, so the order of the
// arguments matters. Anything but -1 counts as desertion.
bool isKnownToDesert(const Leader& suspect, const Leader& listener)
{
    return suspect.pickMilitaryRetract(listener.id) != -1;
}

// Looks at both the past and the present: the other must have no violation of passage on record
// towards the player, and the player must be able to agree to it now.
bool wouldGrantPassage(const Leader& player, int other)
{
    return player.state.leader(other).pickPassageViolator(player.id) == -1 && player.canAgreeRightOfPassage(other);
}

// Passage goes to the front of both lists, so it is mutual and is read before the main item. When
// it is refused, the proposal stands unchanged.
void throwInPassage(Proposal& proposal, const Leader& player, int other)
{
    if (!wouldGrantPassage(player, other))
        return;
    proposal.receive.insert(proposal.receive.begin(), kPassage);
    proposal.give.insert(proposal.give.begin(), kPassage);
}

/// Against the enemy for which the player gains from it, but least: that is where the other is likeliest to agree.
std::optional<Proposal> proposeSanction(const Leader& player, int other, const Sanction& sanction, DealPricing pricing)
{
    // Each enemy is valued from both sides, and it qualifies only if the player's gain exceeds the
    // partner's adjusted cost. With a price of 20 and gains of 25 and 40, the surpluses are 5 and
    // 20, and the first enemy is taken.
    const Leader& partner = player.state.leader(other);
    Lowest<int> fairest{-1, 9999};
    for (const int enemy : player.thirdParties(other)) {
        // The check is a pointer to a member of Leader held in the sanction, which lets alliances
        // and embargoes share this loop.
        if (!couldBeDrawnIn(partner, player, enemy) || !(player.*sanction.isPossible)(other, enemy, false))
            continue;
        const int gain = sanction.value(player, other, enemy);
        const int cost = sanction.value(partner, player.id, enemy);
        if (const int price = applyDiplomaticFactor(player, other, cost, pricing); gain > price)
            fairest.offer(enemy, gain - price);
    }
    if (fairest.item == -1)
        return std::nullopt;
    const DealItem item = sanction.item(fairest.item);
    return Proposal{{item}, {item}, fairest.item};
}

/// The workers in the enemy's capital, all or none.
void askForWorkers(Bargain& bargain, const Leader& player, const Leader& enemy)
{
    // The first pass only collects and adds up, because the decision depends on the total. Three
    // workers at 30 each need room for 90; if the bargain lacks it, not even one is added.
    const City* capital = enemy.capital();
    if (!capital || !player.sharesContinentWith(enemy.id))
        return;
    std::vector<const rules::Unit*> workers;
    int worth = 0;
    for (const rules::Unit& unit : unitsAt(player.state, capital->pos())) {
        if (unit.type == player.state.scenario.rules.capturedUnit) {
            workers.push_back(&unit);
            worth += unitValue(player, unit);
        }
    }
    if (worth < 1 || !bargain.hasRoomFor(worth))
        return;
    for (const rules::Unit* worker : workers)
        bargain.add(DealItem::unit(worker->id), unitValue(player, *worker));
}

/// The player's target at home, else the enemy's nearest city; never the enemy's capital.
const City* cityToDemand(const Leader& player, const Leader& enemy)
{
    // Both sides need a capital: the player's is the point to measure from, and the enemy's is the
    // city to leave out.
    const City* home = player.capital();
    if (!home || !enemy.capital())
        return nullptr;
    // The stored target can be out of date, so it must still exist and still belong to this enemy
    // before it is used.
    const City* target = player.state.cities.objectAt(player.continentTarget[home->continent()]);
    if (target && target->ownerId == enemy.id && !target->isCapital())
        return target;
    return nearestCity(player.state, home->pos(), {.owner = enemy.id, .exceptCity = enemy.capital()}).city;
}

} // namespace

// The partner's adjusted cost is the price and the player's own gain the first payment. At a price
// of 60 and a gain of 50, gold per turn has to cover the other 10.
std::optional<Proposal> buildProtectionPact(const Leader& player, int other, DealPricing pricing)
{
    const Leader& partner = player.state.leader(other);
    if (isKnownToDesert(partner, player) || !player.canSignMutualProtection(other, false))
        return std::nullopt;

    const int gain = protectionPactValue(player, other);
    const int cost = protectionPactValue(partner, player.id);
    Bargain bargain(player, other, applyDiplomaticFactor(player, other, cost, pricing));
    bargain.add(kProtection, gain);
    bargain.addGoldToDeal(Payment::PerTurn);
    if (!bargain.meetsAim())
        return std::nullopt;

    Proposal proposal{bargain.items(), {kProtection}};
    // Passage is added after the balance has been tested, so its worth does not count on either
    // side.
    throwInPassage(proposal, player, other);
    return proposal;
}

std::optional<Proposal> proposeRightOfPassage(const Leader& player, int other, DealPricing pricing)
{
    if (!wouldGrantPassage(player, other))
        return std::nullopt;
    const int gain = rightOfPassageValue(player, other);
    const int cost = rightOfPassageValue(player.state.leader(other), player.id);
    // An even exchange is good enough here, whereas a sanction needs a gain above the price. No
    // gold is sought to close a gap.
    if (gain < applyDiplomaticFactor(player, other, cost, pricing))
        return std::nullopt;
    return Proposal{{kPassage}, {kPassage}};
}

std::optional<Proposal> buildAlliance(const Leader& player, int other, DealPricing pricing)
{
    if (isKnownToDesert(player.state.leader(other), player))
        return std::nullopt;
    std::optional<Proposal> proposal = proposeSanction(player, other, kAlliance, pricing);
    if (proposal)
        throwInPassage(*proposal, player, other);
    return proposal;
}

std::optional<Proposal> buildEmbargo(const Leader& player, int other, DealPricing pricing)
{
    return proposeSanction(player, other, kEmbargo, pricing);
}

// The sum is what peace is worth to the foe, without a diplomatic factor. `demanding` decides from
// which side the items must approach it: at least that much, or at most. Peace itself counts at
// its worth to the player.
std::optional<Proposal> proposePeaceTreaty(const Leader& player, int enemy, bool demanding)
{
    if (!player.isAtWarWith(enemy))
        return std::nullopt;

    const Leader& foe = player.state.leader(enemy);
    Bargain bargain(player, enemy, peaceValue(foe, player.id),
                    demanding ? Bargain::Aim::AtLeast : Bargain::Aim::AtMost);
    bargain.add(kPeace, peaceValue(player, enemy));
    // Workers are asked for before technology and gold, which could use up the room that the whole
    // group needs.
    askForWorkers(bargain, player, foe);
    bargain.addTechToDeal();
    bargain.addGoldToDeal(Payment::LumpSum);
    bargain.addGoldToDeal(Payment::PerTurn);
    if (!bargain.meetsAim())
        return std::nullopt;
    return Proposal{bargain.items(), {kPeace}};
}

// These terms are not weighed in a bargain. They are refused while the war goal is above 0;
// otherwise the player asks either for one city, or for every technology it can learn from the
// enemy and the whole treasury.
std::optional<Proposal> proposeSurrenderTerms(const Leader& player, int enemy)
{
    if (!player.isAtWarWith(enemy) || player.warGoal[enemy] > 0)
        return std::nullopt;

    const Leader& foe = player.state.leader(enemy);
    Proposal terms{{kPeace}, {kPeace}};
    // A city is asked for in place of technology and gold, not on top of them.
    if (const City* city = cityToDemand(player, foe)) {
        terms.receive.push_back(DealItem::city(city->id));
        return terms;
    }
    for (const int tech : techsToLearnFrom(player, enemy))
        terms.receive.push_back(DealItem::technology(tech));
    if (foe.gold > 0)
        terms.receive.push_back(DealItem::gold(Payment::LumpSum, foe.gold));
    return terms;
}

} // namespace ai
