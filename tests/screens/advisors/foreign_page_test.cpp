#include "screens/advisors/foreign_page.h"

#include "rules/game/game_state.h"
#include "rules/history/screen_records.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "tests/app/support/program_rig.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;
using foreign::Agreement;
using foreign::Page;
using foreign::RelationLine;
using testing::ElementsAre;
using testing::FieldsAre;

class ForeignRelations : public rules::TinyGame {
protected:
    ForeignRelations()
    {
        record.m_aiPortraitPlayer = {kHuman, kRival, kThird, -1, -1, -1, -1, -1};
        record.m_abPortraitSelected = {1, 0, 0, 0, 0, 0, 0, 0};
        record.m_abShowAgreement = {1, 1, 1, 1, 1};
        record.m_abShowTrade = {1, 1, 1};
        player(kHuman).makeContact(kRival);
        player(kRival).makeContact(kThird);
    }

    std::vector<RelationLine> lines(Page page = Page::Agreements)
    {
        return foreign::relationLines(state, record, kHuman, page);
    }

    rules::ForeignAdvisorRecord record;
};

TEST_F(ForeignRelations, OnlyLinesTouchingASelectedPortraitAndOfWhichTheViewerKnowsAreDrawn)
{
    player(kHuman).m_auPacts[kRival].set(rules::Pact::MutualProtection);
    player(kHuman).m_auPacts[kRival].set(rules::Pact::RightOfPassage);
    player(kRival).declareWar(kThird);
    const auto contact = static_cast<int>(Agreement::Contact);
    EXPECT_THAT(lines(),
                ElementsAre(FieldsAre(contact, 0, 1, -1), FieldsAre(static_cast<int>(Agreement::Pact), 0, 1, -1),
                            FieldsAre(static_cast<int>(Agreement::Passage), 0, 1, -1)));

    record.m_abPortraitSelected = {0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_THAT(lines(), testing::SizeIs(3)) << "the war of two others is news only with an embassy";
    player(kHuman).m_abEmbassy[kRival] = true;
    EXPECT_THAT(lines(), testing::Contains(FieldsAre(static_cast<int>(Agreement::War), 1, 2, -1)));

    record.m_abShowAgreement = {};
    EXPECT_THAT(lines(), testing::IsEmpty());
    record.m_abPortraitSelected = {};
    record.m_abShowAgreement = {1, 1, 1, 1, 1};
    EXPECT_THAT(lines(), testing::IsEmpty()) << "nothing is selected";
}

TEST_F(ForeignRelations, AnAllianceMeetsAwayFromThePortraitsAndMakesTheLinesItCrossesStandAside)
{
    player(kHuman).m_auAllies[kThird].set(kRival, true);
    const auto alliance = static_cast<int>(Agreement::Alliance);
    EXPECT_THAT(lines(), testing::Contains(FieldsAre(alliance, 0, 1, 2)));

    // The middle of the three centres, (415, 371), lies in none of their portraits.
    EXPECT_EQ(foreign::junction(1, 2, 7), (base::Point{415, 371}));
    // That of the top three, (415, 205), lies in the top one, and moves half-way toward (363, 350).
    EXPECT_EQ(foreign::junction(0, 1, 2), (base::Point{389, 277}));
    EXPECT_THAT(foreign::crossedPairs(6, 0, 1), ElementsAre(std::pair{0, 7}, std::pair{1, 4}));
    EXPECT_THAT(foreign::crossedPairs(0, 1, 2), testing::IsEmpty());
}

struct NegotiationSpy final : interface::Negotiations {
    explicit NegotiationSpy(test::ProgramRig& rig) : rig(rig) {}

    void openDiplomacy(int other, bool /*confirmed*/) override
    {
        with = other;
        advisorsWereShown = rig.driver.find("ADVISORS") != nullptr;
    }

    test::ProgramRig& rig;
    int with = -2;
    bool advisorsWereShown = true;
};

class ForeignPageTest : public testing::Test, public test::ProgramRig {};

TEST_F(ForeignPageTest, ADoubleClickOnALeaderAsksForAMeetingAndTheAdvisorComesBack)
{
    startEarlyGame();
    auto& spy =
        dynamic_cast<NegotiationSpy&>(*(context().screens().negotiation = std::make_unique<NegotiationSpy>(*this)));
    const int other = 2;
    player().makeContact(other);
    driver.press(Key::F4);
    auto& page = dynamic_cast<ForeignAdvisorScreen&>(driver.waitFor("FOREIGN_ADVISOR"));
    int slot = 1;
    while (page.playerIn(slot) != other)
        ++slot;
    const base::Point portrait = foreign::portraitRect(slot).centre();

    driver.click(portrait);
    EXPECT_THAT(game().history.foreignAdvisor.m_abPortraitSelected,
                ElementsAre(0, slot == 1, slot == 2, 0, 0, 0, 0, 0));
    driver.doubleClick(portrait);
    EXPECT_EQ(spy.with, other);
    EXPECT_FALSE(spy.advisorsWereShown);
    EXPECT_TRUE(driver.waitFor("FOREIGN_ADVISOR").isShown());
}

} // namespace
} // namespace screens
