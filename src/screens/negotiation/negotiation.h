#pragma once

#include "rules/diplomacy/meeting.h"
#include "rules/player/leader_record.h"
#include "rules/ports/prompter.h"
#include "rules/ports/slots.h"
#include "rules/ports/sound.h"
#include "screens/negotiation/deal_table.h"
#include "screens/negotiation/deal_words.h"
#include "screens/negotiation/talk.h"

#include <bitset>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace base {
class Rand;
}

namespace rules {
class GameState;
class Leader;
} // namespace rules

namespace screens {

/// What a meeting needs of whoever shows it: questions for the local player, the leader's face and the advisor.
class NegotiationHost {
public:
    virtual ~NegotiationHost() = default;

    /// A popup of the script; the answer is the number of the chosen line, or negative.
    virtual int ask(std::string_view key, const rules::Slots& slots = {}) = 0;
    /// Lets the local player pick one of the choices; -1 for none.
    virtual int choose(std::string_view key, const std::vector<rules::Choice>& choices) = 0;
    /// A sum typed into a popup; none when it was cancelled.
    virtual std::optional<int> askAmount(std::string_view key, int initial) = 0;
    virtual void playSound(rules::Sound sound) = 0;

    /// 100 is the friendliest face.
    virtual void setMood(int percent) = 0;
    virtual void friendlier() = 0;
    virtual void angrier() = 0;

    /// The foreign advisor moves on to its next remark about the other player.
    virtual void giveDiplomaticAdvice() = 0;
    /// Its verdict on the proposal that the local player is making: the answer that it would get.
    virtual void giveTradeAdvice(Talk answer) = 0;
    /// A section of advice, or none to leave the advisor silent.
    virtual void giveAdvice(std::optional<std::string_view> key, const rules::Slots& slots = {}) = 0;

    /// The words of which items are described.
    virtual const DealWords& words() const = 0;

    /// The partner is known: ready the face.
    virtual void prepareMeeting() = 0;
    /// The meeting has begun: show it until it ends. False when it could not be shown.
    virtual bool showMeeting() = 0;
    /// It is over.
    virtual void endMeeting() = 0;
    /// The lists on the table have been replaced: show them from their first lines.
    virtual void tableScrolled() = 0;
    /// A deal has changed what the main screen shows of the local player.
    virtual void dealConcluded() = 0;
};

/// The table's two views.
enum class TableView { Proposal, Agreements };

/// What is going on in the meeting.
enum class TalkMode {
    Talk,        ///< the leaders speak
    Proposing,   ///< the local player puts a proposal together
    Considering, ///< the other leader proposes or demands
    Warning,     ///< the other leader warns
};

/// What the other leader insists on.
enum class Demand { None, Tribute, TakeItOrLeaveIt, Renegotiation, BorderWarning, BorderUltimatum };

/// What the local player may still ask for in this meeting; each one may be refused once and for all.
enum class Request { Loan, MapExchange, PeaceUnderThreat, PeaceTreaty, RightOfPassage, BorderWarning, BorderUltimatum };
inline constexpr int kRequestCount = 7;

/// A meeting of the local player with another: the proposal on the table, what each side may offer, the replies the
/// local player has, and what the other leader answers. It knows no widget; `NegotiationHost` shows it.
///
/// The proposal that the local player leaves unfinished stays on the table for the next meeting with that player.
class Negotiation {
public:
    Negotiation(NegotiationHost& host, base::Rand& rand) : m_host(host), m_rand(rand) {}

    /// Forgets every meeting, for a new or a loaded game.
    void reset();

    /// Opens a meeting, asking the local player first where that is due, and runs it through the host.
    void open(rules::GameState& state, const rules::Meeting& meeting);
    /// The local player walks away; a war or a peace at stake may follow.
    void leave();
    /// Escape and Enter: leave, once a war that follows has been confirmed.
    void leaveIfConfirmed();

    // What it shows.

    bool isOpen() const { return m_isOpen; }
    /// Tells one meeting from the next.
    int serial() const { return m_serial; }
    rules::GameState& state() const { return *m_state; }
    rules::Leader& local() const;
    rules::Leader& partner() const;
    int partnerSlot() const { return m_other; }
    bool partnerIsHuman() const { return m_otherIsHuman; }
    TalkMode mode() const { return m_mode; }
    TableView view() const { return m_view; }
    Demand demand() const { return m_demand; }
    bool peaceAtStake() const { return m_peaceAtStake; }
    bool computerAgrees() const { return m_computerAgrees; }
    bool mayRequest(Request request) const { return m_requests.test(static_cast<std::size_t>(request)); }
    /// Lines spoken by the other leader so far; it picks among the variants of a line.
    int talkCounter() const { return m_talkCounter; }
    const Spoken& line() const { return m_line; }
    const std::vector<Spoken>& replies() const { return m_replies; }
    const DealTable& table() const { return m_table; }
    const rules::IntList& items(Side side) const;
    bool bothListsHoldItems() const { return !m_theirItems[m_other].empty() && !m_ourItems[m_other].empty(); }
    /// Whether either player has a deal in force with the other.
    bool hasAgreements() const;

    // What the local player does.

    void chooseReply(const Spoken& reply);
    /// A heading of a panel opens or closes its kind of item; a row puts that item on the table.
    void toggleCategory(Side side, rules::DealItemType type);
    bool isExpanded(rules::DealItemType type) const { return m_expanded[static_cast<int>(type)]; }
    void offerRow(Side side, const rules::DealItem& item);
    /// Takes the item at that place of the side's list off the table.
    void removeItem(Side side, int position);
    /// A new sum for the gold at that place of the side's list; 0 or less takes it off.
    void changeGold(Side side, int position);
    void clearTable();
    /// In the other leader's proposal: the local player takes it over to change it.
    void takeOverProposal();
    void showView(TableView view);
    /// Reopens the deal at that place in the list of deals in force, if its time has come.
    void renegotiate(int deal);

    /// Which answer the other leader would give to the proposal on the table.
    Talk verdictOnTable() const;

private:
    // Opening and leaving.
    bool confirmMeeting(const rules::Meeting& meeting);
    void chooseMode(const rules::Meeting& meeting);
    Spoken openingLine(const rules::Meeting& meeting);
    /// Marks the meeting over and has the host take it off the screen.
    void close();
    bool confirmWar();
    bool confirmWarIfPeaceAtStake() { return !m_peaceAtStake || confirmWar(); }

    // The table.
    rules::IntList& list(Side side);
    void emptyTable();
    /// Empties the table and, with a peace at stake, ends it.
    void dropProposal();
    void updateAvailability();
    void addItem(Side side, const rules::DealItem& item);
    std::optional<int> askGold(Side giver, const rules::DealItem& item, int current);
    void explainUntradeableGood();

    // Talk.
    void say(Talk line, int argument = 0);
    void buildReplies();
    void addReply(Talk line, int argument = 0) { m_replies.push_back({line, argument}); }
    void addTalkReplies();
    void addProposalReplies();
    void addConsideringReplies();
    void addWarningReplies();
    int cityUnderThreat() const;
    void updateHeadMood();

    // Answers.
    void rejectProposal();
    void submitDeal(int kind);
    void concludeDeal(bool madeDeal);
    void askPeaceTreaty();
    void endPeace();
    void askForCounter(bool fromPartner, bool needsOurItems, bool needsTheirItems);
    void askForLoan();
    void askForMapExchange();
    /// Peace, asked of a leader whose troops stand in the local player's land.
    void askForPeaceUnderThreat();
    void askForRightOfPassage();
    /// The other leader refuses: that request is not offered again in this meeting.
    void turnDown(Request request, Talk answer, int argument = 0);
    void warReply();
    void orderOutReply();
    void payTribute();
    void refuseTribute();
    /// The local player takes its units out of the other leader's land.
    void withdrawUnits();
    /// Back to talk, with the table cleared.
    void settle();
    /// The computer has put a proposal of its own on the table.
    void takeProposal(TalkMode mode, Demand demand, Talk answer, rules::IntList ours, rules::IntList theirs);

    rules::RelationRecord& grievancesOf(int holder, int against) const;

    NegotiationHost& m_host;
    base::Rand& m_rand;
    rules::GameState* m_state = nullptr;

    int m_other = -1;
    int m_serial = 0;
    int m_talkCounter = 0;
    bool m_isOpen = false;
    bool m_otherIsHuman = false;
    bool m_peaceAtStake = false;
    bool m_computerAgrees = false;
    TalkMode m_mode = TalkMode::Talk;
    TableView m_view = TableView::Proposal;
    Demand m_demand = Demand::None;
    std::bitset<kRequestCount> m_requests;
    std::array<bool, kCategoryCount> m_expanded{};
    DealTable m_table;
    rules::PerPlayer<rules::IntList> m_theirItems;
    rules::PerPlayer<rules::IntList> m_ourItems;
    std::vector<Spoken> m_replies;
    Spoken m_line;
};

/// What a reply counts for as a type of deal: a threat asks for tribute, an offer trades, a gift gives.
enum class DealKind { Threat, Offer, Gift };

} // namespace screens
