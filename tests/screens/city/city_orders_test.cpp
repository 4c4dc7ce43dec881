/*
 * Checks the figures and choices behind the city screen by calling its helper functions directly,
 * without opening a window. Each test starts from the fixture's human city of size 3, writes the
 * fields it needs straight into the city or the scenario, and compares what the helpers return or
 * leave in the build queue. A cost or flag changed in the scenario takes effect in the next call.
 */
#include "interface/map/map_labels.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "screens/city/build_orders.h"
#include "screens/city/citizens.h"
#include "screens/city/city_facts.h"
#include "screens/city/city_layout.h"
#include "screens/city/city_topics.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using rules::Build;
using rules::City;
using testing::ElementsAre;

class CityOrders : public rules::TinyGame {
protected:
    std::vector<Build> queue() const { return {city.buildQueue().begin(), city.buildQueue().end()}; }

    City& city = addCity(kHuman, kCentre, 3);
    const Build warrior = Build::unit(unitType("Warrior"));
    const Build worker = Build::unit(unitType("Worker"));
    const Build barracks = Build::improvement(improvement("Barracks"));
};

TEST_F(CityOrders, FiguresFollowTheFoodBox)
{
    city.foodBox = 20;
    EXPECT_EQ(populationText(city), "80,000");
    city.foodBox = 13;
    city.foodSurplus = 3;
    EXPECT_EQ(turnsToGrow(city), 3);
    // Ten stored and two lost a turn: places 0 to 7 keep their food, 8 and 9 are about to lose it,
    // and 10 is the first place with nothing in it.
    EXPECT_EQ(foodIconAt(7, 10, -2), CityIcon::Food);
    EXPECT_EQ(foodIconAt(8, 10, -2), CityIcon::LostFood);
    EXPECT_EQ(foodIconAt(10, 10, 2), CityIcon::EmptyFood);
    // The next mark lies strictly above the culture reached: 999 still aims at 1000, but exactly
    // 1000 aims at 10000.
    for (const auto& [culture, mark] : {std::pair{0, 10}, {999, 1000}, {1000, 10000}})
        EXPECT_EQ(nextCultureMark(culture), mark);
}

TEST_F(CityOrders, AUnitThatWouldUseUpTheCityIsReadyOnlyOnceTheCityHasGrownPastItsCost)
{
    const Build settler = Build::unit(unitType("Settler"));
    int& people = state.scenario.unitTypes[settler.item].populationCost;
    city.setProduction(settler, false);
    city.shieldsPerTurn = 4;
    // The shields are complete, so any turn beyond the first is a wait for citizens.
    city.shieldsStored = city.productionCost();
    const int capacity = city.foodBoxCapacity();
    city.foodBox = capacity - 3;
    city.foodSurplus = 2;

    // The size is 3: two growths of (capacity / 2) turns, the first one two turns away.
    for (const auto& [cost, turns] : {std::pair{2, 1}, {3, 2}, {4, 2 + (capacity + 1) / 2}}) {
        // A cost of 2 leaves one of the three citizens and needs no wait. A cost of 3 needs size
        // 4, and a cost of 4 needs size 5; adding 1 before halving the capacity rounds the turns
        // up.
        people = cost;
        EXPECT_EQ(interface::turnsToBuild(city), turns) << cost << " citizens";
    }
    // Without food to spare the city does not wait: the player is asked whether to give up the city.
    city.foodSurplus = 0;
    EXPECT_EQ(interface::turnsToBuild(city), 1);
    city.foodSurplus = 2;
    // Now both waits count and the longer one decides: two turns for growth, or the full cost at 4
    // shields a turn, rounded up by the added 3.
    city.shieldsStored = 0;
    people = 3;
    EXPECT_EQ(interface::turnsToBuild(city), std::max(2, (city.productionCost() + 3) / 4));
}

TEST_F(CityOrders, AUnitInTheListOrBehindAnotherBuildWaitsForTheCityToGrowToo)
{
    // The list of builds and the domestic advisor give the same figure as the production box.
    const Build settler = Build::unit(unitType("Settler"));
    state.scenario.unitTypes[settler.item].populationCost = 4;
    // Something else is in production, so the settler is judged as a later build and not as the
    // current one.
    city.setProduction(barracks, false);
    city.shieldsPerTurn = 4;
    city.foodBox = city.foodBoxCapacity() - 3;
    city.foodSurplus = 2;

    // The size is 3: the city reaches 4 in two turns and 5 a whole food box later.
    const int growth = 2 + (city.foodBoxCapacity() + 1) / 2;
    for (const bool subtractStored : {true, false}) {
        const int shields = city.turnsToComplete(settler, subtractStored);
        EXPECT_EQ(interface::turnsToBuild(city, settler, subtractStored), std::max(shields, growth)) << subtractStored;
    }
    EXPECT_EQ(interface::turnsToBuild(city, barracks), city.turnsToComplete(barracks));
}

TEST_F(CityOrders, LuxuriesBeyondTheEighthCountAsTheEighth)
{
    EXPECT_EQ(happyFacesOfLuxury(city, 5), 1);
    state.scenario.buildings[barracks.item].improvementFlags.set(core::ImprovementFlag::IncreasesLuxuryTrade);
    city.setImprovement(barracks.item, true);
    EXPECT_EQ(happyFacesOfLuxury(city, 5), 3);
    // Half of 9 rounded up would be 5; the cap at the eighth luxury keeps the figure at 4.
    EXPECT_EQ(happyFacesOfLuxury(city, 9), 4);
}

TEST_F(CityOrders, CitizensStandByMoodWithGapsBetween)
{
    using rules::Mood;
    const auto citizen = [&](int index) { return city.citizens.objectAt(index); };
    // The moods run against the display order: the happy citizens 1 and 2 come first, place 2 is
    // the gap, and the unhappy citizen 0 follows at place 3.
    citizen(0)->mood = Mood::Unhappy;
    citizen(1)->mood = citizen(2)->mood = Mood::Happy;
    const base::Rect row{0, 0, 400, 50};
    std::vector<rules::Citizen*> found;
    for (int place = 0; place < 6; ++place)
        found.push_back(citizenIconAt(city, {49 * place, 5}, row));
    EXPECT_THAT(found, ElementsAre(citizen(1), citizen(2), nullptr, citizen(0), nullptr, nullptr));
    EXPECT_EQ(citizenSpacing(20, 300), 10);
}

TEST_F(CityOrders, SteppingPassesOverOtherPlayersAndWraps)
{
    addCity(kRival, {26, 26});
    // A rival's city is no neighbour, and a city that is its owner's only one gets null rather
    // than itself.
    EXPECT_EQ(neighbouringCity(city, CityStep::Next), nullptr);
    City& second = addCity(kHuman, {14, 14});
    City& third = addCity(kHuman, {14, 26});
    EXPECT_EQ(neighbouringCity(city, CityStep::Next), &second);
    EXPECT_EQ(neighbouringCity(city, CityStep::Previous), &third);
    EXPECT_EQ(neighbouringCity(third, CityStep::Next), &city);
}

TEST_F(CityOrders, TheCorruptionRowIsAboutCommerceWhileThereIsNone)
{
    const base::Point at = city_layout::kCorruptionRow.centre();
    city.corruption = 0;
    EXPECT_EQ(topicAt(city, at)->pageKey, "GCON_Commerce");
    city.corruption = 1;
    EXPECT_EQ(topicAt(city, at)->pageKey, "GCON_Corruption");
}

TEST_F(CityOrders, QueueingAppendsOrReplacesButNeverRepeatsAnImprovement)
{
    // With an empty queue a cursor at 5 is past the end, so both builds are appended; back at 0,
    // the worker takes the warrior's place.
    city.queueScroll = 5;
    EXPECT_TRUE(queueAtCursor(city, warrior));
    EXPECT_TRUE(queueAtCursor(city, barracks));
    EXPECT_FALSE(queueAtCursor(city, barracks));
    city.queueScroll = 0;
    queueAtCursor(city, worker);
    EXPECT_THAT(queue(), ElementsAre(worker, barracks));
    EXPECT_EQ(queueCursor(city), 1);
}

TEST_F(CityOrders, TheTemplateReplacesTheWholeQueueWithWhatCanBeBuilt)
{
    state.scenario.buildings[barracks.item].requiredTech = core::kNone;
    for (const Build build : {barracks, Build::unit(unitType("Tank")), warrior})
        queueAtCursor(city, build);
    saveQueueTemplate(city);
    city.clearBuildQueue();
    // The barracks in the old queue would block the template's barracks as a repeat unless the
    // queue is emptied before the template goes in.
    for (const Build build : {worker, worker, barracks, worker})
        queueAtCursor(city, build);
    loadQueueTemplate(city);
    EXPECT_THAT(queue(), ElementsAre(barracks, warrior));
}

} // namespace
} // namespace screens
