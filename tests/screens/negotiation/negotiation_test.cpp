/*
 * Plays negotiations on a tiny game state against a host that gives scripted answers.
 * Negotiation::open calls the host's showMeeting, which runs the test's lambda, so checks in the
 * lambda see the meeting while it is up and checks after open see what it left behind. One
 * Negotiation serves all the meetings of a test, so what an earlier meeting put aside can come
 * back in a later one. A test sets the host's answers before the move that asks for them.
 */
#include "screens/negotiation/negotiation.h"

#include "ai/diplomacy/treaty_items.h"
#include "base/random.h"
#include "rules/player/leader.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using rules::DealItem;
using rules::DealItemType;
using rules::IntList;
using rules::Payment;

/// Answers as the test says, and runs the test's moves while the meeting is shown.
struct ScriptedHost final : NegotiationHost {
    // ask and choose log their keys in one list, so a test can prove by an empty or exact list
    // which questions came up.
    int ask(std::string_view key, const rules::Slots& /*slots*/) override
    {
        asked.emplace_back(key);
        return answer;
    }
    int choose(std::string_view key, const std::vector<rules::Choice>& /*choices*/) override
    {
        asked.emplace_back(key);
        return -1;
    }
    // Gives the same amount whatever the table suggests, and no amount at all until a test sets
    // one.
    std::optional<int> askAmount(std::string_view /*key*/, int /*initial*/) override { return amount; }
    void playSound(rules::Sound /*sound*/) override {}
    void setMood(int percent) override { mood = percent; }
    void friendlier() override {}
    void angrier() override {}
    void giveDiplomaticAdvice() override {}
    void giveTradeAdvice(Talk /*answer*/) override {}
    void giveAdvice(std::optional<std::string_view> /*key*/, const rules::Slots& /*slots*/) override {}
    const DealWords& words() const override { return dealWords; }
    void prepareMeeting() override {}
    bool showMeeting() override
    {
        // Counted before the outcome is known, so a meeting that could not be shown counts too.
        ++shown;
        // Meetings without a script leave this empty, and calling an empty std::function throws.
        if (during)
            during();
        return canShow;
    }
    void endMeeting() override { ++ended; }
    void tableScrolled() override {}
    void dealConcluded() override {}

    DealWords dealWords;
    std::vector<std::string> asked;
    int answer = 0;
    std::optional<int> amount;
    int mood = -1;
    int shown = 0;
    int ended = 0;
    bool canShow = true; ///< false as when the screens already fill the modal stack
    std::function<void()> during;
};

class NegotiationTest : public rules::TinyGame {
protected:
    NegotiationTest()
    {
        player(kHuman).makeContact(kRival);
        // A greeting still owed would keep the meetings below from being shown, as the greeting
        // test proves by setting the flag again.
        player(kRival).relationFlags[kHuman].clear(rules::RelationFlag::GreetingPending);
    }

    void meet(std::function<void()> during = {})
    {
        // Set anew for every meeting, so a call without a script also drops the lambda of the
        // meeting before.
        host.during = std::move(during);
        negotiation.open(state, {.other = kRival});
    }
    void atWar()
    {
        player(kHuman).atWar[kRival] = true;
        player(kRival).atWar[kHuman] = true;
    }
    bool offered(DealItemType type, Side side) { return negotiation.table().category(type).isAvailable(side); }

    ScriptedHost host;
    base::Rand rand{7};
    Negotiation negotiation{host, rand};
};

TEST_F(NegotiationTest, InAWarOnlyPeaceComesToTheTableUntilItIsThere)
{
    atWar();
    player(kHuman).setGold(40);
    meet([&] {
        EXPECT_EQ(negotiation.line().line, Talk::WarGreetings);
        negotiation.chooseReply({Talk::UserProposal});
        EXPECT_TRUE(offered(DealItemType::Treaty, Side::Ours));
        EXPECT_FALSE(offered(DealItemType::Gold, Side::Ours));

        // Peace is offered on their side alone, yet it lands on both sides, and that opens the
        // table to gold.
        negotiation.offerRow(Side::Theirs, ai::kPeace);
        EXPECT_EQ(negotiation.items(Side::Theirs), IntList{ai::kPeace});
        EXPECT_EQ(negotiation.items(Side::Ours), IntList{ai::kPeace});
        EXPECT_TRUE(offered(DealItemType::Gold, Side::Ours));
        // 25 is within the 40 gold set above; the row itself carries 0 and the amount comes from
        // the host.
        host.amount = 25;
        negotiation.offerRow(Side::Ours, DealItem::gold(Payment::LumpSum, 0));
        EXPECT_EQ(negotiation.items(Side::Ours).size(), 2U);

        // Without peace nothing else may stay.
        negotiation.removeItem(Side::Ours, 0);
        // Our side held peace and 25 gold, their side peace: taking out the peace at index 0
        // clears all three.
        EXPECT_TRUE(negotiation.items(Side::Ours).empty());
        EXPECT_TRUE(negotiation.items(Side::Theirs).empty());
        EXPECT_FALSE(offered(DealItemType::Gold, Side::Ours));
        EXPECT_THAT(host.asked, testing::IsEmpty()) << "no peace was at stake";
    });
    EXPECT_EQ(host.shown, 1);
}

TEST_F(NegotiationTest, AnUnfinishedProposalWaitsForTheNextMeetingWhileItCanStillBeGiven)
{
    player(kRival).setGold(50);
    host.amount = 50;
    meet([&] {
        negotiation.chooseReply({Talk::UserProposal});
        negotiation.offerRow(Side::Theirs, DealItem::gold(Payment::LumpSum, 0));
        ASSERT_EQ(negotiation.items(Side::Theirs), IntList{DealItem::gold(Payment::LumpSum, 50)});
        negotiation.leave();
    });
    EXPECT_FALSE(negotiation.isOpen());
    EXPECT_EQ(host.ended, 1);

    // meet does not close the meeting, so it is still open for the check after it and must be left
    // by hand before the next one.
    meet([&] { EXPECT_EQ(negotiation.mode(), TalkMode::Proposing); });
    EXPECT_EQ(negotiation.items(Side::Theirs).size(), 1U);
    negotiation.leave();

    // The treasury has shrunk since.
    player(kRival).setGold(49);
    // The kept offer of 50 is checked against 49 gold on opening and dropped.
    meet([&] { EXPECT_TRUE(negotiation.items(Side::Theirs).empty()); });
}

TEST_F(NegotiationTest, AComputerPlayerThatOwesAGreetingIsLetToGreetFirst)
{
    player(kRival).relationFlags[kHuman].set(rules::RelationFlag::GreetingPending);
    meet();
    EXPECT_EQ(host.shown, 0) << "the passive player greets nobody";
    EXPECT_FALSE(player(kRival).relationFlags[kHuman].has(rules::RelationFlag::GreetingPending));
    EXPECT_FALSE(negotiation.isOpen());
}

TEST_F(NegotiationTest, ARenegotiationWithNothingLeftToRenegotiateShowsNothing)
{
    // No items are given for either side, unlike in the renegotiation test further down, which
    // does get its meeting.
    negotiation.open(state, {.talkCode = rules::TalkCode::Renegotiate, .other = kRival});
    EXPECT_EQ(host.shown, 0);
    EXPECT_FALSE(negotiation.isOpen());
}

TEST_F(NegotiationTest, WalkingOutOfAnUltimatumIsWarOnceTheLocalPlayerConfirmsIt)
{
    // An ordinary meeting comes first: leaving it asks nothing, which the exact list of two
    // questions at the end confirms.
    meet([&] {
        negotiation.chooseReply({Talk::UserExit});
        EXPECT_FALSE(negotiation.isOpen());
    });
    EXPECT_FALSE(player(kHuman).isAtWarWith(kRival));

    host.during = [&] {
        // Answer 1 declines the war and leaves the meeting open, so the same exit can be tried
        // again; answer 0 goes through with it.
        host.answer = 1; // keeps the peace
        negotiation.chooseReply({Talk::UserExit});
        EXPECT_TRUE(negotiation.isOpen());
        EXPECT_FALSE(player(kHuman).isAtWarWith(kRival));
        host.answer = 0;
        negotiation.chooseReply({Talk::UserExit});
        EXPECT_FALSE(negotiation.isOpen());
    };
    negotiation.open(state, {.talkCode = rules::TalkCode::BorderUltimatum, .other = kRival, .clearTable = true});
    EXPECT_THAT(host.asked, testing::ElementsAre("CONFIRMWAR", "CONFIRMWAR"));
    EXPECT_TRUE(player(kHuman).isAtWarWith(kRival));
}

TEST_F(NegotiationTest, PuttingARenegotiationAsideLeavesItARenegotiation)
{
    player(kRival).setGold(100);
    player(kHuman).setGold(40);
    host.amount = 10;
    host.during = [&] {
        ASSERT_EQ(negotiation.demand(), Demand::Renegotiation);
        // Putting the deal aside empties the table and returns to plain talk, but the demand has
        // to survive it.
        negotiation.chooseReply({Talk::UserUnderstand});
        EXPECT_EQ(negotiation.mode(), TalkMode::Talk);
        EXPECT_TRUE(negotiation.items(Side::Theirs).empty());
        EXPECT_EQ(negotiation.demand(), Demand::Renegotiation);

        negotiation.chooseReply({Talk::UserProposal});
        negotiation.offerRow(Side::Ours, DealItem::gold(Payment::LumpSum, 0));
        ASSERT_EQ(negotiation.mode(), TalkMode::Proposing);
        negotiation.chooseReply({Talk::UserNeverMind});
        EXPECT_EQ(negotiation.mode(), TalkMode::Talk);
        EXPECT_EQ(negotiation.demand(), Demand::Renegotiation);
        negotiation.leave();
    };
    negotiation.open(state, {.talkCode = rules::TalkCode::Renegotiate,
                             .other = kRival,
                             .theirItems = {DealItem::gold(Payment::LumpSum, 10)},
                             .ourItems = {DealItem::gold(Payment::PerTurn, 2)}});
    EXPECT_EQ(host.shown, 1);
}

TEST_F(NegotiationTest, AMeetingThatCannotBeShownIsNotLeftOpen)
{
    host.canShow = false;
    meet();
    EXPECT_EQ(host.shown, 1);
    EXPECT_FALSE(negotiation.isOpen());
    // So the next call is a meeting of its own, not the one thought still running.
    host.canShow = true;
    meet();
    EXPECT_EQ(host.shown, 2);
}

} // namespace
} // namespace screens
