#include "tests/screens/negotiation/negotiation_rig.h"

namespace screens {
namespace {

using engine::Key;

class NegotiationScreenTest : public test::NegotiationRig {};

TEST_F(NegotiationScreenTest, TheLocalPlayerGreetsANeighbourAndLeaves)
{
    meetNeighbour();
    openMeeting();
    EXPECT_EQ(meeting().line().line, Talk::PeaceGreetings);
    EXPECT_TRUE(context().screens().negotiation->isOpen());
    driver.saveFrame("/tmp/neg_talk.png");
    reply(Talk::UserProposal);
    EXPECT_EQ(meeting().mode(), TalkMode::Proposing);
    driver.saveFrame("/tmp/neg_proposal.png");
    driver.press(Key::Escape);
    EXPECT_FALSE(context().screens().negotiation->isOpen());
}

} // namespace
} // namespace screens
