/*
 * Checks which advice each advisor gives, by its key, its slot texts and its mood. The domestic,
 * trade and science advisors are asked through one AdviceChooser, which remembers where each round
 * stands, so the number and order of asks matter in those tests. The other tests call the advice
 * functions directly and mostly probe the values on either side of a threshold.
 */
#include "ai/advice/advice_chooser.h"
#include "ai/advice/examples.h"
#include "ai/advice/topics.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace ai {
namespace {

using testing::ElementsAre;
using Keys = std::vector<std::string_view>;

class AdviceTest : public rules::TinyGame {
protected:
    // Asks count times in a row and keeps the keys in order. Each ask moves the chooser's round
    // on, so a second call continues where the first stopped.
    template <typename Ask>
    static Keys keysOf(int count, Ask ask)
    {
        Keys keys;
        while (std::ssize(keys) < count)
            keys.push_back(ask().key);
        return keys;
    }

    // The text filled into one slot of the advice. A slot number the advice lacks throws from at
    // and fails the test.
    static std::string textIn(const Advice& advice, int slot) { return advice.slots.texts().at(slot).second.text; }

    Topic inMeeting(MeetingTopic topic) { return meetingAdvice(topic, us, them, rand); }

    rules::Leader& us = player(kHuman);
    rules::Leader& them = player(kRival);
    // Must stay ahead of chooser, which is built from it: members are initialised in the order of
    // their declaration.
    base::Rand rand;
    AdviceChooser chooser{rand};
    const CityWords words{"fast", "slowly", "not", "!", ".", "water", "sanitation", "happy", "unhappy", "content"};
};

TEST_F(AdviceTest, EachAdvisorGoesRoundTheTopicsThatApply)
{
    const auto domestic = [&] { return chooser.domesticAdvice(us, -1, words); };
    // With no city yet, only the rank applies, so it is repeated.
    EXPECT_THAT(keysOf(2, domestic), ElementsAre("DOMESTICADVICERANK", "DOMESTICADVICERANK"));
    addCity(kHuman, kCentre);
    // A city and two turns of anarchy bring in three topics. The fourth ask is back at the first
    // of them, and the rank does not come up.
    us.anarchyTurns = 2;
    EXPECT_THAT(keysOf(4, domestic), ElementsAre("DOMESTICADVICECITYSIZE", "DOMESTICADVICEHAPPINESS",
                                                 "DOMESTICADVICEANARCHY", "DOMESTICADVICECITYSIZE"));
    EXPECT_THAT(keysOf(3, [&] { return chooser.tradeAdvice(us); }),
                ElementsAre("TRADEADVICEWEHAVENOTHING", "TRADEADVICEACQUIREMORE", "TRADEADVICEWEHAVENOTHING"));
    us.researching = -1;
    // Three topics this time: funding, a tech to research and the rank among nations. With
    // researching at -1, the second answer recommends a tech.
    EXPECT_THAT(
        keysOf(3, [&] { return chooser.scienceAdvice(us); }),
        ElementsAre("SCIENCEADVICERANK_AVERAGE_FUNDING", "SCIENCEADVICETECHRECOMMEND", "SCIENCEADVICERANK_AVERAGE"));
}

TEST_F(AdviceTest, TheDomesticAdvisorSpeaksOfTheGivenCityOrElseOfOneThatExists)
{
    const rules::City& ours = addCity(kHuman, kCentre);
    const rules::City& foreign = addCity(kRival, {30, 30});
    // A foreign city's id is not taken up: the advisor falls back on our own city.
    EXPECT_EQ(textIn(chooser.domesticAdvice(us, foreign.id, words), 0), ours.name);

    const rules::City& second = addCity(kHuman, {10, 10});
    // Two topics apply here and they name the city in different slots. The single ask above used
    // up the first, so each pass gets the one with the name in slot 1 and then the one with it in
    // slot 0. One more ask beforehand would swap them.
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(textIn(chooser.domesticAdvice(us, second.id, words), 1), second.name);
        EXPECT_EQ(textIn(chooser.domesticAdvice(us, second.id, words), 0), second.name);
    }
}

TEST_F(AdviceTest, GrowthIsJudgedByTheFoodSurplusAndByWhatAFullCityLacks)
{
    // The city starts at the first size limit, so that growth beyond it needs something more.
    rules::City& city = addCity(kHuman, kCentre, state.scenario.rules.citySizeLimits[0]);
    for (const auto& [surplus, word, mood] :
         {std::tuple{2, "fast", AdviceMood::Happy}, {1, "slowly", AdviceMood::Sad}, {0, "not", AdviceMood::Sad}}) {
        city.foodSurplus = surplus;
        const Advice advice = citySizeAdvice(city, words);
        EXPECT_EQ(textIn(advice, 1), word);
        EXPECT_EQ(advice.mood, mood);
        EXPECT_EQ(textIn(advice, 4), "");
    }
    // Once the food box is full, slot 4 names what the city lacks to grow: water.
    city.foodBox = city.foodBoxCapacity();
    EXPECT_EQ(textIn(citySizeAdvice(city, words), 4), "water");
}

TEST_F(AdviceTest, AnArmyIsWeakBelowFourFifthsOfTheOther)
{
    // Tops the owner up to count units rather than adding that many: going from 3 to 4 adds one.
    // All are of one type, so only the numbers differ between the armies.
    const auto fillTo = [&](rules::Leader& owner, int count, core::TilePos pos) {
        while (owner.units().size() < count)
            addUnit(owner.id, "Warrior", pos);
    };
    // Four fifths of 5 is 4, so 3 units are weak while 4 are already average.
    fillTo(them, 5, {30, 30});
    fillTo(us, 3, kCentre);
    EXPECT_EQ(militaryRankAdvice(us, kRival)->key, "MILITARYADVICERANK_WEAK");
    fillTo(us, 4, kCentre);
    EXPECT_EQ(militaryRankAdvice(us, kRival)->key, "MILITARYADVICERANK_AVERAGE");
    fillTo(us, 8, kCentre);
    EXPECT_EQ(militaryRankAdvice(us, kRival)->key, "MILITARYADVICERANK_STRONG");
    // There is no comparison without an opponent, nor with the barbarians.
    EXPECT_FALSE(militaryRankAdvice(us, -1));
    EXPECT_FALSE(militaryRankAdvice(us, core::kBarbarians));
}

TEST_F(AdviceTest, ScienceIsRankedAmongTheNationsThatAreKnown)
{
    // The rival is one tech ahead and the third nation level with us. Neither counts before
    // contact: knowing only the rival makes us weak, and the third nation brings us back to
    // average.
    them.techsKnown = us.techsKnown + 1;
    player(kThird).techsKnown = us.techsKnown;
    EXPECT_EQ(scienceRankAdvice(us).key, "SCIENCEADVICERANK_AVERAGE");
    us.makeContact(kRival);
    EXPECT_EQ(scienceRankAdvice(us).key, "SCIENCEADVICERANK_WEAK");
    us.makeContact(kThird);
    EXPECT_EQ(scienceRankAdvice(us).key, "SCIENCEADVICERANK_AVERAGE");

    // Average funding runs from a rate of 3 to 6, both included.
    for (const auto& [rate, verdict] : {std::pair{2, "WEAK"}, {3, "AVERAGE"}, {6, "AVERAGE"}, {7, "STRONG"}}) {
        us.scienceRate = rate;
        EXPECT_EQ(fundingAdvice(us).key, std::string("SCIENCEADVICERANK_") + verdict + "_FUNDING");
    }
}

TEST_F(AdviceTest, OnlyAGoodWithoutASpareSourceIsWantedMore)
{
    const int iron = good("Iron");
    // The good reaches us, but the supply is still zero, so there is none to spare. A supply of 1
    // is enough to end the wish for more.
    us.goodAccess[iron][kHuman] = {.active = true, .receiving = true};
    EXPECT_FALSE(hasNoGoods(us));
    EXPECT_EQ(textIn(moreGoodsAdvice(us, rand).value(), 0), "Iron");
    us.goodSupply[iron] = 1;
    EXPECT_FALSE(moreGoodsAdvice(us, rand));
}

TEST_F(AdviceTest, AMeetingComparesArmiesByThirdsAndLearningByQuarters)
{
    // Against our 12, a third more is 16 and a third fewer is 8, while a quarter more is 15 and a
    // quarter fewer is 9. The limits themselves already count as more or less, so 15 and 9 give
    // equal armies but unequal learning.
    us.militaryUnitCount = us.techsKnown = 12;
    for (const auto& [theirs, military, science] : {std::tuple{16, "MORETHANUS", "MORETHANUS"},
                                                    {15, "EQUALWITHUS", "MORETHANUS"},
                                                    {10, "EQUALWITHUS", "EQUALWITHUS"},
                                                    {9, "EQUALWITHUS", "LESSTHANUS"},
                                                    {8, "LESSTHANUS", "LESSTHANUS"}}) {
        them.militaryUnitCount = them.techsKnown = theirs;
        EXPECT_EQ(inMeeting(MeetingTopic::Military)->key, std::string("DIPLOADVICEMILITARY_") + military);
        EXPECT_EQ(inMeeting(MeetingTopic::Science)->key, std::string("DIPLOADVICESCIENCE_") + science);
    }
    // The loop leaves them at 8 techs. Seen from their side the comparison turns round, and our 12
    // are more.
    EXPECT_EQ(inMeeting(MeetingTopic::TheirViewOfScience)->key, "DIPLOADVICETHEIRSCIENCE_MORETHANUS");
}

TEST_F(AdviceTest, OldWrongsAreRecalledOnlyOfAKnownNationAndAggressionOnlyInPeace)
{
    // The broken deal is on record before contact, yet the answer is only that we have not met.
    us.relations[kRival].brokenDeals = 1;
    EXPECT_EQ(inMeeting(MeetingTopic::Reputation)->key, "DIPLOADVICEFOREIGN_HAVE_NOT_MET");
    us.makeContact(kRival);
    // With both wrongs recorded, the reputation topic speaks of the broken deal; aggression is a
    // topic of its own, which war silences.
    us.relations[kRival] = {.brokenDeals = 1, .actOfAggression = 1};
    us.atWar[kRival] = false;
    EXPECT_EQ(inMeeting(MeetingTopic::Reputation)->key, "DIPLOADVICEFOREIGN_LIAR");
    EXPECT_TRUE(inMeeting(MeetingTopic::Aggression));
    us.atWar[kRival] = true;
    EXPECT_FALSE(inMeeting(MeetingTopic::Aggression));
}

TEST_F(AdviceTest, TheAdvisorIsSadWhenOurCultureFallsBelowThreeQuartersOfTheirs)
{
    them.culture.accumulated = 100;
    // Three quarters of their 100 is 75, which is still enough; 74 is not.
    for (const auto& [ours, mood] :
         {std::pair{74, AdviceMood::Sad}, {75, AdviceMood::Happy}, {100, AdviceMood::Happy}}) {
        us.culture.accumulated = ours;
        const Advice advice = inMeeting(MeetingTopic::TheirViewOfCulture).value();
        EXPECT_EQ(advice.settle(advice.mood), mood) << ours;
    }
}

} // namespace
} // namespace ai
