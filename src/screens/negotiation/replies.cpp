// What the local player may say, and what the other leader answers.
#include "ai/diplomacy/proposals.h"
#include "ai/diplomacy/trespass.h"
#include "ai/player/queries.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "screens/negotiation/negotiation.h"

#include <algorithm>

namespace screens {
namespace {

using rules::DealItem;
using rules::DealItemType;
using rules::Leader;
using rules::RelationFlag;

/// How a leader prices a proposal in a meeting: by its attitude, without a random mark-up.
constexpr rules::DealPricing kMeetingPrices{.byRelation = true};

// The head's mood runs from 0 to 100. The relation alone moves it within 20 to 80, and the verdict
// on the table then shifts it by at most 20, so the two together just fill the scale.
constexpr int kNeutralMood = 50;
constexpr int kMoodPerHostility = 3;
constexpr int kLeastMood = 20;
constexpr int kMostMood = 80;
constexpr int kMoodForAcceptance = 20;
constexpr int kMoodForRefusal = 10;
constexpr int kMoodForStrongRefusal = 20;
/// The tiles about a city from which troops threaten it.
constexpr int kThreatRange = 25;

// Items of these types bind both leaders alike. When both lists hold nothing else,
// addProposalReplies also lets the player ask for a treaty.
bool isMutual(const DealItem& item)
{
    return item.type == DealItemType::Treaty || item.type == DealItemType::Alliance ||
           item.type == DealItemType::Embargo;
}

} // namespace

// Our list comes first because it is what the other leader would receive. The response becomes a
// Talk by its number, so the answers must keep the same values in both enums.
Talk Negotiation::verdictOnTable() const
{
    const rules::DealVerdict verdict =
        partner().evaluateDeal(items(Side::Ours), items(Side::Theirs), local().id, kMeetingPrices);
    return static_cast<Talk>(static_cast<int>(verdict.response));
}

// The counter rises for lines that are not replies, even when the same line is spoken twice in a
// row. The argument carries a detail, such as the culprit of a refused deal.
void Negotiation::say(Talk line, int argument)
{
    if (!isReply(line))
        ++m_talkCounter;
    m_line = {line, argument};
}

// Building the replies

void Negotiation::buildReplies()
{
    // The replies follow from the mode, the demand, the spoken line and the table, so callers set
    // those first and build last.
    m_replies.clear();
    switch (m_mode) {
    case TalkMode::Talk: addTalkReplies(); break;
    case TalkMode::Proposing: addProposalReplies(); break;
    case TalkMode::Considering: addConsideringReplies(); break;
    case TalkMode::Warning: addWarningReplies(); break;
    }

    // A trade can be judged once both sides have items and the other leader has not yet agreed; in
    // other cases the advice is diplomatic.
    if (!m_otherIsHuman && m_mode == TalkMode::Proposing && !m_computerAgrees && bothListsHoldItems())
        m_host.giveTradeAdvice(verdictOnTable());
    else
        m_host.giveDiplomaticAdvice();
    if (!m_otherIsHuman)
        updateHeadMood();
}

void Negotiation::addTalkReplies()
{
    const Leader& us = local();
    const bool atWar = us.isAtWarWith(m_other);
    addReply(Talk::UserProposal);
    if (atWar) {
        if (mayRequest(Request::PeaceUnderThreat))
            addReply(Talk::UserPeaceTreatyThreat, cityUnderThreat());
        if (mayRequest(Request::PeaceTreaty))
            addReply(Talk::UserPeaceTreaty);
    } else {
        if (mayRequest(Request::Loan) && us.gold < ai::goldReserve(us, ai::kSmallReserve))
            addReply(Talk::UserAskForLoan);
        if (mayRequest(Request::MapExchange) && us.canTradeMaps(m_other) && us.mapValueFrom(m_other, false) > 0)
            addReply(Talk::UserMapTrade);
        // The ultimatum takes the place of the warning once the trespass limit is reached. Both
        // hang on the ultimatum's request, so clearing that one in orderOutReply silences the
        // warning too.
        if (mayRequest(Request::BorderUltimatum)) {
            const rules::RelationFlags flags = us.relationFlags[m_other];
            if (flags.has(RelationFlag::TrespassLimitReached))
                addReply(Talk::UserBorderWar);
            else if (mayRequest(Request::BorderWarning) && flags.has(RelationFlag::TrespassedThisTurn))
                addReply(Talk::UserBorderWarning);
        }
        addReply(Talk::UserWar);
    }
    addReply(Talk::UserExit);
}

void Negotiation::addProposalReplies()
{
    if (m_view == TableView::Proposal) {
        const rules::IntList& theirs = items(Side::Theirs);
        const rules::IntList& ours = items(Side::Ours);
        if (!theirs.empty() && !ours.empty()) {
            // An agreed table needs a yes or no from us; one not yet agreed has to be offered
            // first.
            if (m_computerAgrees) {
                addReply(Talk::UserAccept);
                addReply(Talk::UserReject);
            } else {
                addReply(Talk::UserOffer);
                // Both lists are known to hold items here, so all_of cannot succeed merely because
                // a list is empty.
                if (std::all_of(theirs.begin(), theirs.end(), isMutual) &&
                    std::all_of(ours.begin(), ours.end(), isMutual))
                    addReply(Talk::UserAskForTreaty);
            }
        } else if (!theirs.empty()) {
            // With items on their side alone, the player either demands them or asks what the
            // other leader wants in return. The next branch is the mirror image: give freely, or
            // ask what we would get.
            addReply(Talk::UserThreat);
            addReply(Talk::UserAskForCounter);
        } else if (!ours.empty()) {
            addReply(Talk::UserGift);
            addReply(Talk::UserAskForExchange);
        }
    }
    // Added whatever the view or the table holds, so an empty table still has a way back to
    // talking.
    addReply(Talk::UserNeverMind);
}

void Negotiation::addConsideringReplies()
{
    // The demand is looked at before the spoken line. Renegotiate is recognised by that line, so
    // say must run before the replies are built.
    if (m_demand == Demand::Tribute) {
        addReply(Talk::UserWillGiveTribute);
        addReply(Talk::UserWillNotGiveTribute);
    } else if (m_line.line == Talk::Renegotiate) {
        addReply(Talk::UserProposal);
        addReply(Talk::UserUnderstand);
    } else {
        addReply(Talk::UserAccept);
        addReply(Talk::UserReject);
        // TakeItOrLeaveIt leaves a yes or a no; without a demand the player may also move the
        // proposal to the table and change it.
        if (m_demand == Demand::None)
            addReply(Talk::UserCounter);
    }
    addReply(Talk::UserExit);
}

void Negotiation::addWarningReplies()
{
    const Leader& us = local();
    if (m_demand == Demand::BorderWarning || m_demand == Demand::BorderUltimatum) {
        // UserWillRetreat just drops the demand, while UserWillReturnHome expels our units at
        // once.
        addReply(m_demand == Demand::BorderWarning ? Talk::UserWillRetreat : Talk::UserWillReturnHome);
        if (mayRequest(Request::RightOfPassage) && us.canAgreeRightOfPassage(m_other))
            addReply(Talk::UserAutoRightOfPassage);
    }
    if (!us.isAtWarWith(m_other))
        addReply(Talk::UserWar);
    addReply(Talk::UserExit);
}

/// The one city of the other player that the local player's troops stand before, or -1.
int Negotiation::cityUnderThreat() const
{
    const rules::GameState& state = *m_state;
    const Leader& us = local();
    int threatened = -1;
    // The candidates are the cities our own side has marked as targets, not all cities of the
    // other player.
    for (const int target : us.continentTarget) {
        const rules::City* city = state.cities.objectAt(target);
        if (!city || city->ownerId != m_other)
            continue;
        const int continent = city->continent();
        bool besieged = false;
        for (const core::TilePos pos : state.world.around(city->pos(), kThreatRange)) {
            if (state.world.tileAt(pos).continentId() != continent)
                continue;
            for (const rules::Unit& unit : rules::unitsAt(state, pos)) {
                // The first military unit on a tile whose owner is at war with the other player
                // settles that tile. If it belongs to a third player, besieged stays false and the
                // search goes on with the next tile.
                if (unit.isMilitary() && unit.owner != m_other && state.leader(unit.owner).isAtWarWith(m_other)) {
                    besieged = unit.owner == us.id;
                    break;
                }
            }
            if (besieged)
                break;
        }
        if (!besieged)
            continue;
        // Two different besieged cities give -1, the same as none, because the threat names a
        // single city. The same city listed twice as a target still counts as one.
        if (threatened != -1 && threatened != city->id)
            return -1;
        threatened = city->id;
    }
    return threatened;
}

void Negotiation::updateHeadMood()
{
    // A higher relation value means more hostility. A value of 5 gives 50 - 15 = 35, and 55 if the
    // table is acceptable; a value of -20 gives 110, held to 80.
    int mood = std::clamp(kNeutralMood - kMoodPerHostility * partner().relationValue(local().id, false), kLeastMood,
                          kMostMood);
    switch (verdictOnTable()) {
    case Talk::Accept: mood += kMoodForAcceptance; break;
    case Talk::WeakReject: break;
    case Talk::StrongReject: mood -= kMoodForStrongRefusal; break;
    default: mood -= kMoodForRefusal; break;
    }
    // With the present constants the sum already lies between 20 - 20 = 0 and 80 + 20 = 100; the
    // clamp keeps the range if they change.
    m_host.setMood(std::clamp(mood, 0, 100));
}

// Choosing one

void Negotiation::chooseReply(const Spoken& reply)
{
    // A reply that arrives after the meeting has closed is ignored.
    if (!m_isOpen)
        return;
    m_host.playSound(rules::Sound::SelectOption);

    switch (reply.line) {
    // On the proposal on the table.
    case Talk::UserAccept:
        // Line, mode and demand are set before concludeDeal, which builds the next replies from
        // them when the other leader is not human.
        say(Talk::Thanks);
        m_mode = TalkMode::Talk;
        m_demand = Demand::None;
        concludeDeal(true);
        break;
    case Talk::UserReject: rejectProposal(); break;
    case Talk::UserCounter:
        // The items stay on the table for the player to change. Clearing the agreement makes the
        // replies offer the deal again instead of accepting it.
        say(Talk::CounterResponse);
        m_mode = TalkMode::Proposing;
        m_computerAgrees = false;
        buildReplies();
        break;
    case Talk::UserThreat:
        // Counted before the answer is known, so the demand is remembered even if it is refused.
        // The first player given to grievancesOf keeps the record, the second is the one it is
        // about.
        ++grievancesOf(m_other, local().id).demandedTribute;
        submitDeal(static_cast<int>(DealKind::Threat));
        break;
    case Talk::UserAskForCounter: askForCounter(true, true, false); break;
    case Talk::UserOffer:
        m_host.playSound(rules::Sound::PageTurn);
        submitDeal(static_cast<int>(DealKind::Offer));
        break;
    case Talk::UserAskForTreaty: {
        const DealItem peace = DealItem::treaty(rules::Treaty::Peace);
        // An acceptable treaty is not concluded here: the leader only says so, and the player
        // still has to make the offer.
        if (verdictOnTable() == Talk::Accept) {
            say(Talk::WillAccept);
            // At war, a table with one item on each side and peace on theirs goes to
            // askPeaceTreaty, which can also come back with surrender terms. Other tables are
            // balanced as they stand, with no side required to hold items.
            m_host.friendlier();
        } else if (local().isAtWarWith(m_other) && rules::holdsItem(items(Side::Theirs), peace) &&
                   items(Side::Theirs).size() == 1 && items(Side::Ours).size() == 1) {
            askPeaceTreaty();
        } else {
            askForCounter(true, false, false);
        }
        break;
    }
    case Talk::UserGift: submitDeal(static_cast<int>(DealKind::Gift)); break;
    case Talk::UserAskForExchange:
        m_host.playSound(rules::Sound::PageTurn);
        // Here the deal is balanced from our own side, and the result must put something of theirs
        // on the table.
        askForCounter(false, false, true);
        break;
    case Talk::UserNeverMind:
        // If the player backs out, nothing has been said or changed yet and the proposal stays as
        // it was.
        if (!confirmWarIfPeaceAtStake())
            return;
        say(Talk::Whatever);
        settle();
        break;
    case Talk::UserProposal:
        m_host.playSound(rules::Sound::PageTurn);
        m_mode = TalkMode::Proposing;
        say(Talk::ProposalResponse);
        buildReplies();
        m_host.friendlier();
        break;
    case Talk::UserUnderstand:
        if (!confirmWarIfPeaceAtStake())
            return;
        say(Talk::UnderstandResponse);
        settle();
        m_host.friendlier();
        break;

    // Requests.
    case Talk::UserAskForLoan: askForLoan(); break;
    case Talk::UserMapTrade: askForMapExchange(); break;
    case Talk::UserPeaceTreatyThreat: askForPeaceUnderThreat(); break;
    case Talk::UserPeaceTreaty: askPeaceTreaty(); break;
    case Talk::UserAutoRightOfPassage: askForRightOfPassage(); break;

    // Answers to a warning or a demand.
    case Talk::UserBorderWarning:
        // The request is cleared before the replies are built, so the warning can be given once
        // and then disappears from the list.
        m_requests.reset(static_cast<std::size_t>(Request::BorderWarning));
        say(Talk::WillRetreat);
        buildReplies();
        m_host.friendlier();
        break;
    case Talk::UserBorderWar: orderOutReply(); break;
    case Talk::UserWillGiveTribute: payTribute(); break;
    case Talk::UserWillNotGiveTribute: refuseTribute(); break;
    case Talk::UserWillRetreat:
        m_mode = TalkMode::Talk;
        m_demand = Demand::None;
        say(Talk::DontTest);
        buildReplies();
        m_host.angrier();
        break;
    case Talk::UserWillReturnHome: withdrawUnits(); break;

    case Talk::UserWar: warReply(); break;
    case Talk::UserExit: leaveIfConfirmed(); break;
    default: break;
    }
}

// While proposing, a rejection turns down just the agreed version: the table stays and can be
// changed further. In other modes it drops the proposal, which may put the peace at stake and so
// needs confirming first.
void Negotiation::rejectProposal()
{
    if (m_mode == TalkMode::Proposing) {
        say(Talk::CounterResponse);
        m_computerAgrees = false;
        buildReplies();
        return;
    }
    if (!confirmWarIfPeaceAtStake())
        return;
    say(Talk::RejectResponse);
    // settle does not touch the demand, so it is cleared here.
    m_demand = Demand::None;
    settle();
    m_host.angrier();
}

// Requests

void Negotiation::askForLoan()
{
    m_host.playSound(rules::Sound::PageTurn);
    if (const auto loan = ai::proposeLoan(partner(), local().id, kMeetingPrices)) {
        // The proposal is made from the other leader's view: what that leader receives is our
        // list, and what it gives is theirs.
        takeProposal(TalkMode::Considering, Demand::TakeItOrLeaveIt, Talk::LoanOffer, loan->receive, loan->give);
        return;
    }
    turnDown(Request::Loan, Talk::NoLoanOffer);
}

void Negotiation::askForMapExchange()
{
    m_host.playSound(rules::Sound::PageTurn);
    // Asked once a meeting, whatever the answer.
    m_requests.reset(static_cast<std::size_t>(Request::MapExchange));
    if (const auto maps = ai::proposeMapExchange(partner(), local().id, kMeetingPrices)) {
        // The current demand is kept, so without one the player may answer the map exchange with a
        // counter-proposal.
        takeProposal(TalkMode::Considering, m_demand, Talk::MapTrade, maps->receive, maps->give);
        return;
    }
    say(Talk::NoMapTrade);
    buildReplies();
    m_host.angrier();
}

void Negotiation::askForPeaceUnderThreat()
{
    std::optional<ai::Proposal> peace;
    // We are the proposer here, so give is our list and receive is theirs, the reverse of the loan
    // and the maps.
    if (ai::hasForeignTroopPresence(partner(), local().id))
        peace = ai::proposePeaceTreaty(local(), m_other, /*demanding=*/false);
    if (peace) {
        takeProposal(TalkMode::Considering, Demand::TakeItOrLeaveIt, Talk::PeaceTreatyThreat, peace->give,
                     peace->receive);
        return;
    }
    turnDown(Request::PeaceUnderThreat, Talk::NoPeaceTreatyThreat);
}

void Negotiation::askForRightOfPassage()
{
    if (const auto passage = ai::proposeRightOfPassage(partner(), local().id, kMeetingPrices)) {
        // An agreed passage skips the considering step: it replaces what is on the table and is
        // carried out at once.
        list(Side::Ours) = passage->receive;
        list(Side::Theirs) = passage->give;
        say(Talk::Thanks);
        m_mode = TalkMode::Talk;
        m_demand = Demand::None;
        concludeDeal(true);
        return;
    }
    // With a violator found, the refusal names that player; -1 means there is none to blame and
    // the plain refusal is spoken.
    const int violator = local().pickPassageViolator(m_other);
    if (violator == -1)
        turnDown(Request::RightOfPassage, Talk::NoRightOfPassage);
    else
        turnDown(Request::RightOfPassage, Talk::RejectPassageViolation, violator);
}

// Refuses a request for good: its bit is cleared before the replies are built, so it is not
// offered again.
void Negotiation::turnDown(Request request, Talk answer, int argument)
{
    m_requests.reset(static_cast<std::size_t>(request));
    say(answer, argument);
    buildReplies();
    m_host.angrier();
}

// Answers to a warning or a demand

void Negotiation::payTribute()
{
    ++grievancesOf(m_other, local().id).gaveTribute;
    m_mode = TalkMode::Talk;
    m_demand = Demand::None;
    say(Talk::AcceptTribute);
    // The tribute changes hands like a deal, but passing false keeps it out of both sides' count
    // of deals made.
    concludeDeal(false);
}

void Negotiation::withdrawUnits()
{
    Leader& us = local();
    // Our units leave and the other leader's trespass count against us starts again from zero, so
    // availability is refreshed before the replies are built.
    us.expelUnitsFrom(m_other);
    partner().trespass[us.id] = 0;
    m_mode = TalkMode::Talk;
    m_demand = Demand::None;
    say(Talk::Overlook);
    updateAvailability();
    buildReplies();
    m_host.friendlier();
}

// The leader who balances passes first the list it would receive. The lists themselves are handed
// over, so a counter-proposal lands directly on the table.
void Negotiation::askForCounter(bool fromPartner, bool needsOurItems, bool needsTheirItems)
{
    const bool found = fromPartner ? ai::balanceDeal(partner(), list(Side::Ours), list(Side::Theirs), local().id,
                                                     kMeetingPrices, /*fromOtherSide=*/true)
                                   : ai::balanceDeal(local(), list(Side::Theirs), list(Side::Ours), m_other,
                                                     kMeetingPrices, /*fromOtherSide=*/false);
    // A balanced deal still fails if a required side is empty. If the player asks for the price of
    // an item and the balance needs nothing of ours, the answer is NoCounter, and the replies stay
    // as they are.
    if (found && (!needsOurItems || !items(Side::Ours).empty()) && (!needsTheirItems || !items(Side::Theirs).empty())) {
        say(Talk::Counter);
        m_computerAgrees = true;
        updateAvailability();
        buildReplies();
        m_host.friendlier();
    } else {
        say(Talk::NoCounter);
        m_host.angrier();
    }
}

void Negotiation::orderOutReply()
{
    Leader& them = partner();
    const int we = local().id;
    // The insult is recorded before the grievance is checked. A grievance or a war target flag
    // then turns the order into a declaration of war and ends the meeting; otherwise the other
    // leader's units are expelled.
    ++grievancesOf(m_other, we).toldUsToGetOut;
    if (them.grievance(we) || them.relationFlags[we].has(RelationFlag::WarTarget)) {
        them.declareWar(we);
        leave();
        return;
    }
    them.expelUnitsFrom(we);
    m_requests.reset(static_cast<std::size_t>(Request::BorderUltimatum));
    say(Talk::WillReturnHome);
    buildReplies();
    m_host.friendlier();
}

void Negotiation::refuseTribute()
{
    Leader& them = partner();
    const int we = local().id;
    ++grievancesOf(m_other, we).refusedTribute;
    // A grievance makes the refusal a cause for war, and the meeting ends without building further
    // replies.
    if (them.grievance(we)) {
        them.declareWar(we);
        leave();
        return;
    }
    m_demand = Demand::None;
    say(Talk::BluffIsCalled);
    settle();
    m_host.friendlier();
}

void Negotiation::warReply()
{
    if (!confirmWar())
        return;
    // War in answer to a demand for tribute counts as provoked; in other cases it is our own
    // decision.
    const rules::WarReason reason =
        m_demand == Demand::Tribute ? rules::WarReason::provoked() : rules::WarReason::ownDecision();
    local().declareWar(m_other, reason);
    leave();
}

// Ends the current proposal and returns to talking. Callers speak first and clear the demand
// themselves where it has to go.
void Negotiation::settle()
{
    m_mode = TalkMode::Talk;
    m_computerAgrees = false;
    dropProposal();
    updateAvailability();
    buildReplies();
}

// Puts a ready proposal of the other leader on the table, ours first. The lists, line, mode and
// demand must all be in place before the replies are built, since those depend on them.
void Negotiation::takeProposal(TalkMode mode, Demand demand, Talk answer, rules::IntList ours, rules::IntList theirs)
{
    list(Side::Ours) = std::move(ours);
    list(Side::Theirs) = std::move(theirs);
    m_host.tableScrolled();
    say(answer);
    m_mode = mode;
    m_computerAgrees = true;
    m_demand = demand;
    updateAvailability();
    buildReplies();
    m_host.friendlier();
}

// Deals

void Negotiation::submitDeal(int kind)
{
    const auto dealKind = static_cast<DealKind>(kind);
    Leader& us = local();
    Leader& them = partner();
    const rules::DealVerdict verdict = them.evaluateDeal(items(Side::Ours), items(Side::Theirs), us.id, kMeetingPrices);
    const auto answer = static_cast<Talk>(static_cast<int>(verdict.response));
    if (answer != Talk::Accept) {
        // A refused offer or gift ends here with the table and replies untouched. A refused threat
        // can still succeed if the other leader has enough credit with us to cover the balance.
        if (dealKind != DealKind::Threat) {
            say(answer, verdict.culprit);
            m_host.angrier();
            return;
        }
        if (!them.consumeCredit(us.id, verdict.balance)) {
            ++grievancesOf(us.id, m_other).refusedTribute;
            say(Talk::RejectThreat);
            m_host.angrier();
            return;
        }
    } else if (dealKind == DealKind::Gift && verdict.balance > 0) {
        // An accepted gift adds its surplus to the other leader's record of us: a balance of 40
        // raises recentDealValue by 40. A balance of zero or less adds nothing.
        grievancesOf(m_other, us.id).recentDealValue += verdict.balance;
    }

    m_mode = TalkMode::Talk;
    switch (dealKind) {
    case DealKind::Gift: say(Talk::ReceiveGift); break;
    case DealKind::Offer: say(answer, verdict.culprit); break;
    case DealKind::Threat:
        ++grievancesOf(us.id, m_other).gaveTribute;
        say(Talk::GiveTribute);
        break;
    }
    // Gifts and threats move items but do not count as deals made.
    concludeDeal(dealKind == DealKind::Offer);
}

void Negotiation::concludeDeal(bool madeDeal)
{
    Leader& us = local();
    Leader& them = partner();
    if (madeDeal) {
        ++grievancesOf(us.id, m_other).madeDeal;
        ++grievancesOf(m_other, us.id).madeDeal;
    }
    // Carrying the items out may change what could be traded, but not what was agreed.
    const rules::IntList theirs = items(Side::Theirs);
    const rules::IntList ours = items(Side::Ours);
    // Each side registers what it receives first and what it gives second, so the two calls swap
    // the lists.
    us.registerDeal(m_other, theirs, ours);
    them.registerDeal(us.id, ours, theirs);

    // Peace within the deal settles the matter before the stake is checked. A deal concluded
    // without it while peace is at stake ends the peace, even though the deal itself went through.
    const DealItem peace = DealItem::treaty(rules::Treaty::Peace);
    if (rules::holdsItem(theirs, peace) || rules::holdsItem(ours, peace))
        m_peaceAtStake = false;
    m_computerAgrees = false;
    emptyTable();
    if (m_peaceAtStake)
        endPeace();
    m_host.tableScrolled();
    updateAvailability();
    // Between two humans no computer replies are built; the host still hears that the deal is
    // concluded.
    if (!m_otherIsHuman) {
        buildReplies();
        m_host.friendlier();
    }
    m_host.dealConcluded();
}

void Negotiation::askPeaceTreaty()
{
    Leader& them = partner();
    const int we = local().id;
    // A peace treaty is tried first, then surrender terms, and a refusal comes when neither can be
    // found.
    if (auto peace = ai::proposePeaceTreaty(them, we, /*demanding=*/true)) {
        list(Side::Ours) = std::move(peace->receive);
        list(Side::Theirs) = std::move(peace->give);
        // Asked from the table, the peace stays there to be accepted or rejected as an agreed
        // proposal; otherwise it is considered like other offers.
        if (m_mode != TalkMode::Proposing)
            m_mode = TalkMode::Considering;
        m_computerAgrees = true;
        say(Talk::PeaceTreaty);
    } else if (auto terms = ai::proposeSurrenderTerms(them, we)) {
        list(Side::Ours) = std::move(terms->receive);
        list(Side::Theirs) = std::move(terms->give);
        m_computerAgrees = true;
        // Surrender terms leave the table even when asked for there, and the demand removes the
        // counter-proposal from the replies.
        m_mode = TalkMode::Considering;
        m_demand = Demand::TakeItOrLeaveIt;
        say(Talk::GivePeaceTreaty);
    } else {
        turnDown(Request::PeaceTreaty, Talk::NoPeaceTreaty);
        return;
    }
    m_host.tableScrolled();
    updateAvailability();
    buildReplies();
    m_host.friendlier();
}

} // namespace screens
