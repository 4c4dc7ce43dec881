// A computer player's answer to a deal that is put to it.
#include "ai/diplomacy/item_values.h"
#include "ai/player/computer_leader.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

namespace ai {

using rules::DealItem;
using rules::DealItemType;
using rules::DealResponse;
using rules::IntList;
using rules::Leader;
using rules::MapKind;
using rules::Pact;
using rules::Payment;
using rules::Treaty;

namespace {

/// Gold by the turn counts for a tenth less than it adds up to.
constexpr std::int64_t kTurnsCredited = rules::kDealTurns * 9 / 10;
/// In peacetime a city changes hands only in a deal that brings so many times what it costs.
constexpr int kPremiumForCities = 50;

/// The items of one side of a deal, as their receiver values them.
class Appraisal {
public:
    // Values are summed for the whole list even after an item proves impossible, so the balance
    // covers all of it. The feasibility test stops at the first failure.
    Appraisal(const Leader& receiver, const Leader& giver, const IntList& items, bool inForce)
        : m_receiver(receiver), m_giver(giver), m_inForce(inForce)
    {
        for (const DealItem& item : items) {
            const std::int64_t value = valueOf(item);
            total += value;
            ongoing += Leader::isOngoingDealItem(item) ? value : 0;
            isFeasible = isFeasible && canBeGranted(item);
        }
    }

    std::int64_t total = 0;
    // The part of the total that comes from items running by the turn. The difference between the
    // two is what is handed over once.
    std::int64_t ongoing = 0;
    bool isFeasible = true;

private:
    // Not const, because valuing a map records which maps have been seen. What item.value means
    // depends on the type: an enemy, a stranger, a good, a technology or an object's index.
    std::int64_t valueOf(const DealItem& item)
    {
        const rules::GameState& state = m_receiver.state;
        switch (item.type) {
        case DealItemType::Treaty: return valueOfTreaty(static_cast<Treaty>(item.value));
        case DealItemType::Alliance: return allianceValue(m_receiver, m_giver.id, item.value);
        case DealItemType::Embargo: return embargoValue(m_receiver, m_giver.id, item.value);
        case DealItemType::Map: return valueOfMap(item.is(MapKind::Territory));
        case DealItemType::Communications: return contactValue(m_receiver, item.value);
        // In a new deal a good that the receiver already has is worth nothing. In a deal in force
        // the receiver may have it through that very deal, so there it keeps its value.
        case DealItemType::StrategicGood: return strategicGoodValue(m_receiver, item.value, !m_inForce);
        case DealItemType::LuxuryGood: return luxuryGoodValue(m_receiver, item.value, !m_inForce);
        case DealItemType::Gold:
            return item.is(Payment::LumpSum) ? item.extra : item.is(Payment::PerTurn) ? kTurnsCredited * item.extra : 0;
        case DealItemType::Technology: return m_receiver.techValue(item.value, false, false);
        case DealItemType::City: {
            const rules::City* city = state.cities.objectAt(item.value);
            // The index may no longer lead to a city, which then counts for nothing; units are
            // handled alike.
            return city ? cityValue(m_receiver, m_giver, *city) : 0;
        }
        case DealItemType::Unit: {
            const rules::Unit* unit = state.units.objectAt(item.value);
            // A unit is priced at what it is worth to both sides together, as cityValue does for a
            // city.
            return unit ? unitValue(m_receiver, *unit) + unitValue(m_giver, *unit) : 0;
        }
        }
        return 0;
    }

    int valueOfTreaty(Treaty treaty) const
    {
        switch (treaty) {
        case Treaty::Peace: return peaceValue(m_receiver, m_giver.id);
        case Treaty::MutualProtection: return protectionPactValue(m_receiver, m_giver.id);
        case Treaty::RightOfPassage: return rightOfPassageValue(m_receiver, m_giver.id);
        }
        return 0;
    }

    /// The world map includes the territory map, so the two together count as the one.
    int valueOfMap(bool territoryOnly)
    {
        const int giver = m_giver.id;
        // Either order gives the same total. With a world map worth 30 and a territory map worth
        // 12, the sum is 12 + 18 or 30 + 0.
        if (territoryOnly) {
            m_hasTerritoryMap = true;
            return m_hasWorldMap ? 0 : m_receiver.mapValueFrom(giver, true);
        }
        m_hasWorldMap = true;
        return m_receiver.mapValueFrom(giver, false) - (m_hasTerritoryMap ? m_receiver.mapValueFrom(giver, true) : 0);
    }

    // A pact, alliance or embargo that already stands passes without the signing test, so an
    // existing agreement can be appraised again. Other items of a deal in force skip the supply
    // test too.
    bool canBeGranted(const DealItem& item) const
    {
        const int giver = m_giver.id;
        if (item.is(Treaty::MutualProtection))
            return m_receiver.hasPact(giver, Pact::MutualProtection) ||
                   m_receiver.canSignMutualProtection(giver, false);
        if (item.is(Treaty::RightOfPassage))
            return m_receiver.hasPact(giver, Pact::RightOfPassage) || m_receiver.canAgreeRightOfPassage(giver);
        if (item.type == DealItemType::Alliance)
            return m_receiver.allies[item.value].has(giver) ||
                   m_receiver.canFormAllianceAgainst(giver, item.value, false);
        if (item.type == DealItemType::Embargo)
            return m_receiver.embargoPartners[item.value].has(giver) ||
                   m_receiver.canAgreeEmbargo(giver, item.value, false);
        return m_inForce || canBeSupplied(item);
    }

    bool canBeSupplied(const DealItem& item) const
    {
        // A human giver's goods are not checked against its supply here; a computer player must
        // have at least one.
        if (item.isGood())
            return m_giver.isHuman() || m_giver.goodSupply[item.value] > 0;
        // Income may fall short of the payment if the treasury covers the gap for the whole deal.
        // Paying 8 on an income of 5 takes 3 gold for every turn of it. The product is taken in 64
        // bits.
        if (item.is(Payment::PerTurn))
            return m_giver.gold >= rules::kDealTurns * (std::int64_t{item.extra} - m_giver.goldPerTurn());
        return true;
    }

    const Leader& m_receiver;
    const Leader& m_giver;
    bool m_inForce;
    bool m_hasWorldMap = false;
    bool m_hasTerritoryMap = false;
};

// Weighs what the judge receives, by the judge's own values, against what it gives, by the other
// side's values. The price is thus what the other gains, not what the judge loses. It keeps
// references to both lists, which must outlive it.
class Evaluation {
public:
    Evaluation(const Leader& judge, const IntList& receive, const IntList& give, int other, rules::DealPricing pricing)
        : m_judge(judge), m_other(judge.state.leader(other)), m_receive(receive), m_give(give),
          m_gain(judge, m_other, receive, pricing.inForce), m_price(m_other, judge, give, pricing.inForce),
          m_makesPeace(includes(Treaty::Peace))
    {
        // Deals that include peace are weighed at plain value, without a markup for attitude or
        // chance.
        if (m_makesPeace)
            return;
        // Only the price is marked up. Either call may draw, so total before ongoing is part of
        // the outcome; both are cut to int range first.
        m_price.total = applyDiplomaticFactor(judge, other, base::saturate(m_price.total), pricing);
        m_price.ongoing = applyDiplomaticFactor(judge, other, base::saturate(m_price.ongoing), pricing);
    }

    // Meant for one call per object, since the charge for broken deals changes the price in place.
    // An impossible deal keeps the response that a new verdict starts with, but still gets its
    // balances.
    rules::DealVerdict decide()
    {
        rules::DealVerdict verdict;
        if (isPossible()) {
            if (m_other.isHuman() && reliesOnPromises())
                chargeForBrokenDeals();
            verdict.response = undervaluesCity() ? DealResponse::Refused : compareSides();
        }
        // A grievance is looked for only when the offer is far off; nearer misses keep their
        // answer.
        if (verdict.response == DealResponse::FarOff)
            nameGrievance(verdict);
        // Taken after the charge, so it includes it. Positive means that the judge comes out
        // ahead; balanceDeal derives its target from this sign and size.
        verdict.balance = base::saturate(m_gain.total - m_price.total);
        verdict.ongoingBalance = base::saturate(m_gain.ongoing - m_price.ongoing);
        return verdict;
    }

private:
    bool includes(Treaty treaty) const
    {
        return holdsItem(m_receive, DealItem::treaty(treaty)) || holdsItem(m_give, DealItem::treaty(treaty));
    }

    bool includes(DealItemType type) const
    {
        const auto isOfType = [type](const DealItem& item) { return item.type == type; };
        return std::ranges::any_of(m_receive, isOfType) || std::ranges::any_of(m_give, isOfType);
    }

    bool goesBothWays(Payment kind) const
    {
        return holdsItem(m_receive, DealItem::gold(kind, 0)) && holdsItem(m_give, DealItem::gold(kind, 0));
    }

    // Gold of one kind may not flow both ways, but a lump sum against gold by the turn is allowed.
    bool isPossible() const
    {
        return m_gain.isFeasible && m_price.isFeasible && !goesBothWays(Payment::PerTurn) &&
               !goesBothWays(Payment::LumpSum);
    }

    /// Whether the judge hands something over for good, against what is yet to come.
    bool reliesOnPromises() const { return !m_makesPeace && m_gain.ongoing > 0 && m_price.total > m_price.ongoing; }

    void chargeForBrokenDeals()
    {
        const int witness = m_other.pickBrokenDeal(m_judge.id);
        // Without a witness the factor is 1. Two broken deals make it 5, or 40 if the judge itself
        // was the victim. The total was cut to int range before, so the product fits in 64 bits.
        // The ongoing part is left alone.
        m_price.total *= reputationFactor(m_other, m_judge.id, witness, &rules::RelationRecord::brokenDeals);
    }

    bool undervaluesCity() const
    {
        // The whole price is compared, whichever side hands over the city. A price of 200 needs a
        // gain of at least 10,000; at 9,999 the division gives 199 and the deal is refused.
        return includes(DealItemType::City) && !m_makesPeace && m_price.total > m_gain.total / kPremiumForCities;
    }

    // For a price of 800, a gain of 800 is accepted, 701 to 799 is close, 401 to 700 is half way
    // and 400 or less is far off. Nothing against nothing is accepted.
    DealResponse compareSides() const
    {
        if (m_gain.total >= m_price.total)
            return DealResponse::Accepted;
        if (m_gain.total > 7 * m_price.total / 8)
            return DealResponse::Close;
        return m_gain.total > m_price.total / 2 ? DealResponse::HalfWay : DealResponse::FarOff;
    }

    // Replaces the far-off answer with the first reason for which a witness is found, in the order
    // of the tests below. Without one the verdict stays as it is.
    void nameGrievance(rules::DealVerdict& verdict) const
    {
        const auto blame = [&](int witness, DealResponse response) {
            // A witness of -1 means that nobody has such a complaint.
            if (witness != -1) {
                verdict.response = response;
                verdict.culprit = witness;
            }
            return witness != -1;
        };
        const int judge = m_judge.id;
        if ((includes(Treaty::MutualProtection) || includes(DealItemType::Alliance)) &&
            blame(m_other.pickMilitaryRetract(judge), DealResponse::MilitaryRetracts))
            return;
        if (includes(Treaty::RightOfPassage) &&
            blame(m_other.pickPassageViolator(judge), DealResponse::PassageViolations))
            return;
        if (reliesOnPromises())
            blame(m_other.pickBrokenDeal(judge), DealResponse::BrokenDeals);
    }

    const Leader& m_judge;
    const Leader& m_other;
    const IntList& m_receive;
    const IntList& m_give;
    // Appraising may draw, so these two are in the order in which it is done.
    Appraisal m_gain;
    Appraisal m_price;
    // Declared last because its initializer searches the two lists, whose references must be set
    // by then.
    bool m_makesPeace;
};

} // namespace

// Builds a new Evaluation for each call, so neither the map flags nor the charge for broken deals
// carries over.
rules::DealVerdict ComputerLeader::evaluateDeal(const IntList& receive, const IntList& give, int other,
                                                rules::DealPricing pricing) const
{
    return Evaluation(*this, receive, give, other, pricing).decide();
}

} // namespace ai
