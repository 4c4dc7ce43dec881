// What is on the table: what each side may offer, and how the local player changes the proposal.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/negotiation/negotiation.h"

#include <algorithm>

namespace screens {
namespace {

using rules::DealItem;
using rules::DealItemType;
using rules::Leader;

/// The most gold by the turn that a deal may name.
constexpr int kMostGoldPerTurn = 99'999;

// constexpr, and the enum is handled as having two values: whatever is not Ours maps to Ours.
constexpr Side otherSide(Side side)
{
    return side == Side::Ours ? Side::Theirs : Side::Ours;
}

// A mutual item stands in both lists at once, so adding or removing one has to touch both sides;
// gold, goods and the rest belong to the giver's list alone.
bool isMutual(const DealItem& item)
{
    return item.type == DealItemType::Treaty || item.type == DealItemType::Alliance ||
           item.type == DealItemType::Embargo;
}

// Serves as the pattern for `matches()`: peace is the one item whose loss takes the whole proposal
// down with it.
constexpr DealItem kPeace = DealItem::treaty(rules::Treaty::Peace);

} // namespace

// Brings the table back in line with what each side can give after a treaty, a dropped proposal or
// a reopened deal has changed the conditions. Rows are surveyed first, then each listed item is
// marked again or struck off, and last the lump sums are held against the treasuries.
void Negotiation::updateAvailability()
{
    const Leader& us = local();
    const Leader& them = partner();
    for (;;) {
        // The survey depends on the war, on the peace at stake and on our own list, so it has to
        // be repeated whenever the proposal is dropped below.
        m_table.survey(us, them, {us.isAtWarWith(m_other), m_peaceAtStake}, items(Side::Ours));
        bool restart = false;
        for (const Side side : {Side::Theirs, Side::Ours}) {
            rules::IntList& items = list(side);
            for (auto item = items.begin(); item != items.end() && !restart;) {
                const DealRow* row = m_table.row(*item);
                // An item without a row is treated like one that cannot be given.
                if (row && row->canGive(side)) {
                    m_table.mark(*item, side, true);
                    ++item;
                } else if (item->matches(kPeace)) {
                    // Without peace on the table nothing else can be, while there is war.
                    m_computerAgrees = false;
                    // This changes the lists being walked, so both loops are left and the survey
                    // starts afresh instead of going on with the old iterator.
                    dropProposal();
                    restart = true;
                } else {
                    item = items.erase(item);
                }
            }
            if (restart)
                break;
        }
        if (!restart)
            break;
    }
    for (const Side side : {Side::Theirs, Side::Ours}) {
        const int treasury = side == Side::Ours ? us.gold : them.gold;
        rules::IntList& items = list(side);
        for (auto item = items.begin(); item != items.end();) {
            // A treasury of 250 keeps a lump sum of 250 and loses one of 251. Payments by the turn
            // are not held against the treasury.
            if (item->is(rules::Payment::LumpSum) && item->extra > treasury) {
                // Unmarked before the erase, which ends the life of the element that `item` points
                // to.
                m_table.mark(*item, side, false);
                item = items.erase(item);
            } else {
                ++item;
            }
        }
    }
}

void Negotiation::toggleCategory(Side side, DealItemType type)
{
    // A category with nothing to list for this side keeps its state, whether open or closed.
    if (m_table.category(type).countOf(side) > 0)
        m_expanded[static_cast<int>(type)] = !m_expanded[static_cast<int>(type)];
}

// Puts a clicked row on the table. A row that is unknown or already on that side is ignored, and
// one that cannot be given earns at most an explanation.
void Negotiation::offerRow(Side side, const DealItem& offered)
{
    const DealRow* row = m_table.row(offered);
    if (!row || row->isOn(side))
        return;
    if (!row->canGive(side)) {
        // Advice is for goods that the side has to offer but cannot hand over; other refusals stay
        // silent.
        if (row->canOffer(side) && offered.isGood())
            explainUntradeableGood();
        return;
    }
    // A copy, because the amount is written into it further down and the row is read-only.
    DealItem item = row->item;
    if (isMutual(item)) {
        for (const Side each : {Side::Theirs, Side::Ours}) {
            // Mutual items go to the front of both lists, ahead of what `addItem()` appends.
            list(each).insert(list(each).begin(), item);
            m_table.mark(item, each, true);
        }
        m_computerAgrees = false;
        // A treaty can change what else may be given, so the rows are surveyed again before the
        // replies are built from them.
        if (item.type == DealItemType::Treaty)
            updateAvailability();
        buildReplies();
        return;
    }
    if (item.type == DealItemType::Gold) {
        // Starting from 0, a cancelled, unaffordable or zero sum leaves the table untouched.
        const std::optional<int> amount = askGold(side, item, 0);
        if (!amount || *amount < 1)
            return;
        item.extra = *amount;
    }
    addItem(side, item);
}

void Negotiation::addItem(Side side, const DealItem& item)
{
    list(side).push_back(item);
    m_table.mark(item, side, true);
    // Whatever the other leader agreed to was the table as it stood before, so each edit withdraws
    // that consent before the replies are rebuilt.
    m_computerAgrees = false;
    buildReplies();
}

/// A sum that the giver can pay; none when the local player cancels or names none.
std::optional<int> Negotiation::askGold(Side giver, const DealItem& item, int current)
{
    const std::optional<int> typed = m_host.askAmount("ASKGOLD", current);
    if (!typed)
        return std::nullopt;
    // Zero is kept apart from no answer: `changeGold()` removes the item on 0 but leaves it alone
    // on nothing.
    if (*typed < 1)
        return 0;
    const Leader& payer = giver == Side::Ours ? local() : partner();
    // With 300 in the treasury, a lump sum of 500 is refused with a message and not cut down to
    // 300.
    if (item.is(rules::Payment::LumpSum) && *typed > payer.gold) {
        m_host.ask("NOTENOUGHGOLD");
        return std::nullopt;
    }
    // A payment by the turn is capped instead of refused: 150,000 becomes 99,999.
    return item.is(rules::Payment::PerTurn) ? std::min(*typed, kMostGoldPerTurn) : *typed;
}

void Negotiation::explainUntradeableGood()
{
    const Leader& us = local();
    const Leader& them = partner();
    // The causes are tried in order and the first that fits is given: war, our embargo, theirs,
    // and last a missing route, by land if the capitals share a continent and by water if not.
    if (us.isAtWarWith(m_other)) {
        m_host.giveAdvice(std::nullopt);
        return;
    }
    const rules::Slots slots{them.nationNoun()};
    if (us.embargoPartners[m_other].any())
        m_host.giveAdvice("DIPLOADVICETRADE_OUREMBARGO", slots);
    else if (them.embargoPartners[us.id].any())
        m_host.giveAdvice("DIPLOADVICETRADE_THEIREMBARGO", slots);
    else if (us.canTradeWith(m_other, true))
        m_host.giveAdvice(std::nullopt);
    else if (us.capitalsShareContinent(m_other))
        m_host.giveAdvice("DIPLOADVICETRADE_LAND", slots);
    else
        m_host.giveAdvice("DIPLOADVICETRADE_WATER", slots);
}

// Takes the item at that position of one side's list off the table. For a mutual item the other
// side's entry goes too, and for peace the whole proposal.
void Negotiation::removeItem(Side side, int position)
{
    rules::IntList& items = list(side);
    if (position < 0 || position >= std::ssize(items))
        return;
    // Copied, since the list element is gone by the time the later steps need it.
    const DealItem item = items[static_cast<std::size_t>(position)];
    if (isMutual(item)) {
        // Declining here must come before the first mark is changed, so that the table stays
        // exactly as it was.
        if (item.matches(kPeace) && m_peaceAtStake && !confirmWar())
            return;
        m_table.mark(item, Side::Theirs, false);
        m_table.mark(item, Side::Ours, false);
        if (item.matches(kPeace)) {
            dropProposal();
            updateAvailability();
        } else {
            // The position counts in the list of `side` alone, so the entry is looked up by match
            // in each list.
            for (const Side each : {side, otherSide(side)}) {
                rules::IntList& from = list(each);
                const auto twin =
                    std::find_if(from.begin(), from.end(), [&](const DealItem& on) { return on.matches(item); });
                if (twin != from.end())
                    from.erase(twin);
            }
        }
    } else {
        m_table.mark(item, side, false);
        items.erase(items.begin() + position);
    }
    m_computerAgrees = false;
    buildReplies();
}

void Negotiation::changeGold(Side side, int position)
{
    rules::IntList& items = list(side);
    if (position < 0 || position >= std::ssize(items) ||
        items[static_cast<std::size_t>(position)].type != DealItemType::Gold)
        return;
    const DealItem item = items[static_cast<std::size_t>(position)];
    // The present sum is offered as the starting value. An empty result covers both a cancelled
    // question and a lump sum beyond the treasury.
    const std::optional<int> amount = askGold(side, item, item.extra);
    if (!amount)
        return;
    if (*amount <= 0) {
        m_table.mark(item, side, false);
        items.erase(items.begin() + position);
    } else if (*amount != item.extra) {
        // An unchanged sum falls through to the return below, so confirming 50 as 50 does not cost
        // the other leader's agreement.
        items[static_cast<std::size_t>(position)].extra = *amount;
    } else {
        return;
    }
    m_computerAgrees = false;
    buildReplies();
}

void Negotiation::clearTable()
{
    if (!confirmWarIfPeaceAtStake())
        return;
    say(Talk::ProposalResponse);
    m_computerAgrees = false;
    dropProposal();
    updateAvailability();
    buildReplies();
}

void Negotiation::takeOverProposal()
{
    // Just a plain offer under consideration can be turned into our own proposal; a demand cannot.
    if (m_mode != TalkMode::Considering || m_demand != Demand::None)
        return;
    m_mode = TalkMode::Proposing;
    say(Talk::CounterResponse);
    buildReplies();
    m_host.angrier();
}

void Negotiation::showView(TableView view)
{
    if (m_mode == TalkMode::Proposing && hasAgreements() && view != m_view) {
        m_view = view;
        buildReplies();
    }
}

// Reopens a standing deal: it is taken out of the agreements and its items are laid on the table
// as a new proposal. All checks and questions come before `unlinkDeal()`, so a refusal changes
// nothing.
void Negotiation::renegotiate(int deal)
{
    Leader& us = local();
    Leader& them = partner();
    const int we = us.id;
    // One index addresses the deal in both leaders' lists, so it must lie within the shorter of
    // the two.
    const int deals =
        std::min<int>(static_cast<int>(us.agreements[m_other].size()), static_cast<int>(them.agreements[we].size()));
    if (m_mode != TalkMode::Proposing || m_view != TableView::Agreements || deal < 0 || deal >= deals)
        return;
    const rules::Deal& ours = us.agreements[m_other][static_cast<std::size_t>(deal)];
    const rules::Deal& theirs = them.agreements[we][static_cast<std::size_t>(deal)];
    // A deal with review turn 120 is closed to changes on turn 119 and open on turn 120.
    if (m_state->game.turn < ours.reviewTurn)
        return;
    if (!confirmWarIfPeaceAtStake())
        return;
    if ((rules::holdsItem(ours.items, kPeace) || rules::holdsItem(theirs.items, kPeace)) &&
        m_host.ask("CONFIRMRENEGOTIATEPEACE") != 0)
        return;

    // From here on the items are read from the returned value, not through `ours` and `theirs`,
    // which refer into the agreement lists.
    const rules::DealSides sides = us.unlinkDeal(m_other, deal);
    dropProposal();
    for (const DealItem& item : sides.theirs.items) {
        // Peace is not ended here but put at stake; the flag must be set before
        // `updateAvailability()`, whose survey reads it. Other items are ended on the leader who
        // received them.
        if (item.matches(kPeace))
            m_peaceAtStake = true;
        else
            us.endAgreement(m_other, item);
        list(Side::Theirs).push_back(item);
    }
    for (const DealItem& item : sides.ours.items) {
        if (item.matches(kPeace))
            m_peaceAtStake = true;
        else
            them.endAgreement(we, item);
        list(Side::Ours).push_back(item);
    }
    m_view = TableView::Proposal;
    updateAvailability();
    buildReplies();
}

} // namespace screens
