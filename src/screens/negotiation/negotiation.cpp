// Opening a meeting, and leaving it.
#include "screens/negotiation/negotiation.h"

#include "ai/diplomacy/war_decision.h"
#include "base/random.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace screens {
namespace {

using rules::DealItem;
using rules::Leader;
using rules::RelationFlag;

// Slot 0 is left out: the partners accepted here are slots 1 to kPlayerSlots - 1.
constexpr int kOtherNations = core::kPlayerSlots - 1;
/// The answer to CONFIRMWAR that keeps the peace.
constexpr int kKeepPeace = 1;
/// The answer to CONFIRMDIPLOMACY that receives the envoy.
constexpr int kReceiveEnvoy = 0;

// These items are moved to the head of a list when a proposal is laid on the table.
bool isMutual(const DealItem& item)
{
    using rules::DealItemType;
    return item.type == DealItemType::Treaty || item.type == DealItemType::Alliance ||
           item.type == DealItemType::Embargo;
}

Demand demandOf(Talk line)
{
    // The demand decides what walking away costs: in leave(), a border ultimatum or a refused
    // tribute can bring war, while the other demands have no such effect there.
    switch (line) {
    case Talk::DemandTribute: return Demand::Tribute;
    case Talk::Renegotiate: return Demand::Renegotiation;
    case Talk::RenegotiatePeace: return Demand::TakeItOrLeaveIt;
    case Talk::BorderWarning: return Demand::BorderWarning;
    case Talk::BorderWar: return Demand::BorderUltimatum;
    default: return Demand::None;
    }
}

} // namespace

// The serial and the game pointer are left alone. A showMeeting() that is still unwinding compares
// serials, so numbers must not start again.
void Negotiation::reset()
{
    m_other = -1;
    m_talkCounter = 0;
    m_isOpen = false;
    m_otherIsHuman = false;
    m_peaceAtStake = false;
    m_computerAgrees = false;
    m_mode = TalkMode::Talk;
    m_view = TableView::Proposal;
    m_demand = Demand::None;
    m_requests.reset();
    m_expanded = {};
    m_table = {};
    for (rules::IntList& items : m_theirItems)
        items.clear();
    for (rules::IntList& items : m_ourItems)
        items.clear();
    m_replies.clear();
    m_line = {};
}

Leader& Negotiation::local() const
{
    // The pointer is not checked, so a game must be set and have a local leader; open() tests this
    // before it goes on.
    return *m_state->localLeader();
}

Leader& Negotiation::partner() const
{
    return m_state->leader(m_other);
}

const rules::IntList& Negotiation::items(Side side) const
{
    // Each partner has its own pair of lists, picked by m_other. That is how an unfinished
    // proposal waits for the next meeting, and why m_other must be a valid slot here.
    return side == Side::Ours ? m_ourItems[m_other] : m_theirItems[m_other];
}

rules::IntList& Negotiation::list(Side side)
{
    return side == Side::Ours ? m_ourItems[m_other] : m_theirItems[m_other];
}

bool Negotiation::hasAgreements() const
{
    return !local().agreements[m_other].empty() || !partner().agreements[local().id].empty();
}

rules::RelationRecord& Negotiation::grievancesOf(int holder, int against) const
{
    // The record belongs to the holder and concerns the other: a demand for tribute is counted in
    // our record of them, a refusal in their record of us.
    return m_state->leader(holder).relations[against];
}

void Negotiation::open(rules::GameState& state, const rules::Meeting& meeting)
{
    if (m_isOpen) {
        if (meeting.other == m_other)
            return;
        if ((m_peaceAtStake || m_demand == Demand::BorderUltimatum) && !confirmWar())
            return;
        // The old meeting must be left before m_other changes, since leave() applies war, peace
        // and the table to whoever m_other names.
        leave();
    }
    if (m_state != &state) {
        reset();
        m_state = &state;
    }
    if (!state.localLeader())
        return;

    m_other = meeting.other;
    if (!confirmMeeting(meeting))
        return;
    Leader& us = local();
    Leader& them = partner();
    // This is read after confirmMeeting(), which may have replaced m_other with the local player's
    // pick.
    m_otherIsHuman = state.isHuman(m_other);
    us.makeContact(m_other);

    rules::RelationFlags& pending = them.relationFlags[us.id];
    // The pending greeting is used up whatever the talk code, but it replaces the meeting only
    // when the local player opened it.
    if (pending.has(RelationFlag::GreetingPending)) {
        pending.clear(RelationFlag::GreetingPending);
        if (meeting.talkCode == rules::TalkCode::HumanOpens) {
            them.greetPlayer(us.id, false);
            return;
        }
    }

    // The mode comes before the new peace is recorded. chooseMode() may empty the table and end a
    // peace at stake, and set the other way round it would end the one this meeting is about.
    chooseMode(meeting);
    m_peaceAtStake = meeting.peaceAtStake;
    if (!m_otherIsHuman)
        m_host.prepareMeeting();
    m_view = TableView::Proposal;
    m_requests.set();

    m_line = openingLine(meeting);
    m_demand = demandOf(m_line.line);
    if (m_demand == Demand::Tribute)
        ++grievancesOf(us.id, m_other).demandedTribute;
    if (m_demand == Demand::Renegotiation)
        m_computerAgrees = false;

    updateAvailability();
    buildReplies();

    // A renegotiation needs items on both sides. If either list is empty, the meeting is dropped
    // before the screen is shown.
    if (m_demand == Demand::Renegotiation && (list(Side::Theirs).empty() || list(Side::Ours).empty())) {
        dropProposal();
        return;
    }

    // The flag is set first because showMeeting() blocks until the end and tests isOpen() in its
    // loop.
    m_isOpen = true;
    const int serial = ++m_serial;
    // The serial is compared so that a failed showing doesn't close a later meeting that has taken
    // over the flag.
    if (!m_host.showMeeting() && m_serial == serial)
        m_isOpen = false;
}

bool Negotiation::confirmMeeting(const rules::Meeting& meeting)
{
    rules::GameState& state = *m_state;
    Leader& us = local();
    if (!meeting.confirmed) {
        if (m_other < 1 || m_other >= core::kPlayerSlots)
            return false;
        // Just answer 0 receives the envoy; a negative answer turns it away like any other.
        return m_host.ask("CONFIRMDIPLOMACY", {partner().nationNoun()}) == kReceiveEnvoy;
    }
    if (m_other == -1) {
        // Contacts are brought up to date in a first pass, so that the choices built below include
        // leaders met just now.
        for (const int other : state.livingNations().without(us.id)) {
            if (!us.hasContact(other))
                us.checkContact(other);
        }
        std::vector<rules::Choice> choices;
        for (const int other : state.livingNations().without(us.id)) {
            if (!us.hasContact(other))
                continue;
            const std::string& standing =
                m_host.words()[us.isAtWarWith(other) ? NegotiationLabel::AtWar : NegotiationLabel::AtPeace];
            choices.push_back({state.leader(other).nationNoun().text + " (" + standing + ")", other});
        }
        // With nobody to choose from, no popup appears, and the -1 fails the range check below.
        m_other = choices.empty() ? -1 : m_host.choose("PICKWHOM", choices);
        if (m_other < 1 || m_other >= core::kPlayerSlots || !state.isLiving(m_other))
            return false;
    }
    if (m_other < 1 || m_other >= core::kPlayerSlots || m_other == us.id)
        return false;
    if (!ai::warIsWorthContinuing(partner(), us.id)) {
        m_host.ask("NODIPLOMACY", {partner().nationNoun()});
        return false;
    }
    return true;
}

void Negotiation::chooseMode(const rules::Meeting& meeting)
{
    if (m_otherIsHuman) {
        m_mode = TalkMode::Proposing;
        return;
    }
    if (!meeting.theirItems.empty() || !meeting.ourItems.empty()) {
        // Whatever was left on the table with this leader is replaced. Agreement is set to true
        // last, as the other leader stands behind its own proposal.
        m_computerAgrees = false;
        emptyTable();
        if (m_peaceAtStake)
            endPeace();
        m_mode = TalkMode::Considering;
        m_computerAgrees = true;
        // Treaties, alliances and embargoes lead each list.
        const auto copy = [](const rules::IntList& from, rules::IntList& to) {
            // Inserting at the front reverses the mutual items while the rest keep their order.
            // With T and E mutual, A, T, B, E becomes E, T, A, B.
            for (const DealItem& item : from) {
                if (isMutual(item))
                    to.insert(to.begin(), item);
                else
                    to.push_back(item);
            }
        };
        copy(meeting.theirItems, list(Side::Theirs));
        copy(meeting.ourItems, list(Side::Ours));
    } else if (meeting.clearTable) {
        m_computerAgrees = false;
        dropProposal();
        m_mode = TalkMode::Warning;
    } else {
        // An unfinished proposal in either list resumes as a proposal; two empty lists start plain
        // talk.
        const bool leftOver = !list(Side::Theirs).empty() || !list(Side::Ours).empty();
        m_mode = leftOver ? TalkMode::Proposing : TalkMode::Talk;
        m_computerAgrees = false;
    }
}

Spoken Negotiation::openingLine(const rules::Meeting& meeting)
{
    const Leader& us = local();
    if (meeting.talkCode != rules::TalkCode::HumanOpens) {
        // The cast relies on TalkCode and Talk sharing their numbers, so the two must be changed
        // together.
        const auto line = static_cast<Talk>(meeting.talkCode);
        if (!isReply(line))
            ++m_talkCounter;
        return {line, meeting.talkArgument};
    }
    ++m_talkCounter;
    if (us.isAtWarWith(m_other))
        return {Talk::WarGreetings};
    const int start = m_rand() % kOtherNations;
    for (int step = 1; step <= kOtherNations; ++step) {
        // The walk visits each slot from 1 to kOtherNations once, from a random place, so that no
        // slot is favoured. With seven nations and a start of 5 it goes 7, 1, 2, 3, 4, 5, 6.
        const int enemy = (step + start) % kOtherNations + 1;
        if (!m_state->isLiving(enemy))
            continue;
        const bool allied = us.allies[enemy].has(m_other) || us.hasPact(m_other, rules::Pact::MutualProtection);
        const rules::RelationRecord& wrongs = grievancesOf(enemy, us.id);
        if (allied && us.isAtWarWith(enemy) && partner().isAtWarWith(enemy) &&
            (wrongs.actOfAggression > 0 || wrongs.aggression > 0))
            return {Talk::AllianceGreetings, enemy};
    }
    return {Talk::PeaceGreetings};
}

bool Negotiation::confirmWar()
{
    return m_host.ask("CONFIRMWAR", {partner().nationNoun()}) != kKeepPeace;
}

void Negotiation::leaveIfConfirmed()
{
    // If the player keeps the peace, nothing changes and the meeting stays open.
    if ((m_peaceAtStake || m_demand == Demand::BorderUltimatum) && !confirmWar())
        return;
    leave();
}

void Negotiation::leave()
{
    if (!m_state)
        return;
    // The consequences come before close(), which clears the demand they depend on. This method
    // asks nothing, so callers confirm a war beforehand.
    Leader& us = local();
    Leader& them = partner();
    if (m_peaceAtStake)
        endPeace();
    if (m_demand == Demand::BorderUltimatum) {
        us.declareWar(m_other);
    } else if (m_demand == Demand::Tribute) {
        ++grievancesOf(m_other, us.id).refusedTribute;
        if (them.grievance(us.id))
            them.declareWar(us.id);
    }
    // Only a proposal being put together by the local player survives on the table.
    if (m_mode != TalkMode::Proposing) {
        m_computerAgrees = false;
        dropProposal();
    }
    close();
}

void Negotiation::close()
{
    const bool wasOpen = m_isOpen;
    // The flag falls before the host is told, so showMeeting() finds the meeting closed when its
    // modal run returns and doesn't end it twice.
    m_isOpen = false;
    m_demand = Demand::None;
    if (wasOpen)
        m_host.endMeeting();
}

void Negotiation::emptyTable()
{
    list(Side::Theirs).clear();
    list(Side::Ours).clear();
}

void Negotiation::dropProposal()
{
    emptyTable();
    if (m_peaceAtStake)
        endPeace();
    m_host.tableScrolled();
}

void Negotiation::endPeace()
{
    // Clearing the flag keeps a later dropProposal() from ending the treaty again. Both leaders
    // hold their own list of agreements, so it is ended in each.
    m_peaceAtStake = false;
    const DealItem peace = DealItem::treaty(rules::Treaty::Peace);
    local().endAgreement(m_other, peace);
    partner().endAgreement(local().id, peace);
}

} // namespace screens
