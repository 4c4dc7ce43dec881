/*
 * Checks how a computer nation runs its state: the government it prefers, when it revolts or
 * mobilises, how it sets its rates, and what a technology is worth to it. Scores are spelled out
 * as sums, so that the share of each change can be followed from one expectation to the next.
 * Where chance has a part, arrangeDraws() fixes the draws beforehand as pairs of range and result.
 */
#include "tests/ai/player/computer_player_game.h"

#include <limits>

namespace ai {
namespace {

using core::Strategy;
using core::WarWeariness;
using testing::ElementsAre;

class Governing : public ComputerPlayerGame {
protected:
    Governing()
    {
        addCity(kRival, kCentre);
        addCity(kRival, kNearby);
        regime().corruption = core::Corruption::Rampant;
        regime().standardTilePenalty = true;
        // Copying the whole government also replaces the required technology that the base fixture
        // put out of reach, so this one is as attainable as the present one. The lines below then
        // add the differences that the score weighs.
        reform() = regime();
        reform().corruption = core::Corruption::Nuisance;
        reform().standardTilePenalty = false;
        reform().standardTradeBonus = true;
        reform().warWeariness = WarWeariness::High;
    }

    core::Government& reform() { return state.scenario.governments[kReform]; }

    // Initialised before the constructor body runs, which already needs it through reform().
    const int kReform = state.scenario.governmentCount() - 1;
};

TEST_F(Governing, TheScoreWeighsYieldsCostsWearinessAndTaste)
{
    EXPECT_EQ(rival().governmentScore(kReform), 2 * (8 + 8 + 4));
    reform().freeUnits = reform().freeUnitsPerTown = 0;
    // Spreads a cost of 4 over the rival's units. With 16 off for weariness, 40 falls to 20, and
    // the favourite government then gains an eighth: 20 * 9 / 8 = 22.
    reform().costPerUnit = 4 / rival().unitCount;
    startWar(kRival, kThird);
    rival().warWearinessAgainst[kThird] = 81;
    EXPECT_EQ(rival().governmentScore(kReform), 40 - 4 - 2 * 8);
    raceOf(kRival).favouriteGovernment = kReform;
    EXPECT_EQ(rival().governmentScore(kReform), 20 * 9 / 8);

    // Twice the weariness rules the government out altogether, even as the favourite, and the
    // choice falls back to the default.
    rival().warWearinessAgainst[kThird] = 162;
    EXPECT_EQ(rival().governmentScore(kReform), std::numeric_limits<int>::min());
    EXPECT_EQ(rival().bestGovernment(), state.scenario.defaultGovernment);
}

TEST_F(Governing, ARevolutionTakesADrawAndThenARest)
{
    startWar(kRival, kThird);
    // Of 128 outcomes, 1 leaves the government alone and 0 starts the revolution.
    arrangeDraws({{128, 1}});
    rival().chooseGovernment();
    EXPECT_FALSE(rival().isInAnarchy());
    arrangeDraws({{128, 0}});
    rival().chooseGovernment();
    ASSERT_TRUE(rival().isInAnarchy());
    // During anarchy the question is not even put to chance.
    EXPECT_EQ(drawsOf([&] { rival().chooseGovernment(); }), 0);
    EXPECT_EQ(rival().governmentWait, rival().anarchyTurns + 19);

    rival().endAnarchy();
    EXPECT_EQ(rival().governmentId, kReform);
    // Ends the rest by hand; it would otherwise stand in the way of the second revolution.
    rival().governmentWait = 0;
    rival().warWearinessAgainst[kThird] = 200;
    arrangeDraws({{8, 0}});
    rival().chooseGovernment();
    EXPECT_TRUE(rival().isInAnarchy()) << "a weary people is eight times as quick to revolt";
}

TEST_F(Governing, OnlyALosingWarAtHomeMobilises)
{
    teach(kRival, core::TechFlag::Mobilization);
    startWar(kRival, kThird);
    grudge(kThird).aggression = 33;
    rival().considerMobilization();
    EXPECT_FALSE(rival().isMobilized());
    // The enemy city is all that changes between the two calls. War, knowledge and aggression were
    // there before and did not suffice.
    addCity(kThird, {12, 12});
    rival().considerMobilization();
    EXPECT_TRUE(rival().isMobilized());
}

TEST_F(Governing, RatesFollowTheTreasuryAndThePeoplesPatience)
{
    struct Case {
        const char* name;
        std::array<int, 3> before; ///< Luxury, science, tax.
        std::optional<int> income; ///< None: no expenses at all.
        int gold;
        int weariness;
        bool isResearching;
        std::array<int, 3> after;
    };
    // Gold of 64 changes nothing, while 65 with a gain moves a point from tax to science. A heavy
    // loss with little gold takes science from 8 down to 3. Weariness of 41 raises luxury from 0
    // to 1 at the cost of science; once it is gone, luxury falls by a point again.
    const Case cases[] = {
        {"nothing to pay for", {0, 5, 5}, {}, 0, 0, true, {0, 8, 2}},
        {"nothing to research", {0, 5, 5}, {}, 0, 0, false, {5, 1, 0}},
        {"rich and gaining", {0, 5, 5}, 9, 65, 0, true, {0, 6, 4}},
        {"at its reserve", {0, 5, 5}, 9, 64, 0, true, {0, 5, 5}},
        {"rich enough to lose", {0, 5, 5}, -50, 65, 0, true, {0, 5, 5}},
        {"poor and losing", {0, 8, 2}, -50, 10, 0, true, {0, 3, 7}},
        {"content again", {2, 4, 4}, 9, 0, 0, true, {1, 5, 4}},
        {"weary and poor", {0, 5, 5}, 9, 0, 41, true, {1, 4, 5}},
        {"weary and rich", {2, 4, 4}, 9, 100, 161, true, {3, 5, 2}},
    };
    // This cap stops science at 8 in the first case, and tax keeps the remaining 2.
    regime().rateCap = 8;
    regime().warWeariness = WarWeariness::High;
    startWar(kRival, kHuman);
    const int slowTech = newTech(-1, 1000);
    rules::Leader& nation = rival();
    for (const Case& each : cases) {
        std::tie(nation.luxuryRate, nation.scienceRate, nation.taxRate) = std::tuple_cat(each.before);
        // techCount() as the current research means that there is nothing to research.
        nation.researching = each.isResearching ? slowTech : state.scenario.techCount();
        nation.warWearinessAgainst[kHuman] = each.weariness;
        nation.setGold(each.gold);
        // The cities must reflect the new rates before setIncome() measures the income they yield.
        nation.recomputeCities();
        // A payment of 1 makes sure that there is an expense, even where setIncome() adds money.
        // What the third nation paid in the case before is cleared next, since setIncome() adds to
        // it.
        nation.paymentPerTurn[kThird] = each.income ? 1 : 0;
        player(kThird).paymentPerTurn[kRival] = 0;
        if (each.income)
            setIncome(kRival, *each.income);
        nation.adjustRates();
        EXPECT_EQ((std::array{nation.luxuryRate, nation.scienceRate, nation.taxRate}), each.after) << each.name;
    }
}

using Research = ComputerPlayerGame;

TEST_F(Research, ATechnologyIsWorthWhatItBrings)
{
    // Without a city there is no science, so that speed counts for nothing.
    const int tech = newTech(kThird, 100);
    // The second number starts at the 100 given to newTech(), the value in trade. The first, with
    // `true`, starts at 1.
    const auto values = [&] {
        return std::array{rival().techValue(tech, true, false), rival().techValue(tech, false, false)};
    };
    state.game.rebuildRoleBits();
    EXPECT_THAT(values(), ElementsAre(1, 100));

    // The flags raise the pair to 20 and 107; the defensive unit type then makes it 216 and 113,
    // and the wonder 222 and 116.
    state.scenario.techs[tech].flags = {core::TechFlag::Diplomats, core::TechFlag::SeaTrade};
    EXPECT_THAT(values(), ElementsAre(8 + 4 + 8, 100 + (2 + 4 + 8) / 2));
    typeOf(newUnitType(1, 2, Strategy::Defence)).requiredTech = tech;
    EXPECT_THAT(values(), ElementsAre(20 + 4 + 128 + 64, 107 + (4 + 4 + 4) / 2));
    const int wonder = newWonder();
    building(wonder).requiredTech = tech;
    // The spaceship part counts for nothing until the space race is allowed, which then doubles
    // both numbers.
    building(wonder).spaceshipPart = 0;
    EXPECT_THAT(values(), ElementsAre(216 + 6, 113 + 3));
    state.game.ruleOptions.set(rules::RuleOption::SpaceRaceVictory);
    EXPECT_THAT(values(), ElementsAre(444, 232));

    raceOf(kRival).buildOften = core::BuildPreference::DefensiveUnits;
    state.game.rebuildRoleBits();
    rival().researching = tech;
    // With one nation knowing it, the cost is 200, so 150 points leave a quarter to do and the
    // value in trade drops to 232 / 4 = 58.
    rival().researchPoints = 150;
    EXPECT_THAT(values(), ElementsAre(666, 232 / 4));
}

TEST_F(Research, TheChoiceIsTheBestButForAWhim)
{
    // With nothing to learn, the answer is techCount() and not kNone, unlike the choice of a
    // technology to steal.
    EXPECT_EQ(rival().chooseResearch(true), state.scenario.techCount());
    const int plain = newTech(-1, 100);
    const int useful = newTech(-1, 100);
    // A good that needs the technology lifts it above its equal in cost. The call with `false`
    // needs no arranged draws.
    state.scenario.goods[0].requiredTech = useful;
    EXPECT_EQ(rival().chooseResearch(false), useful);
    arrangeDraws({{32, 5}, {32, 3}, {32, 0}, {32, 0}});
    EXPECT_EQ(rival().chooseResearch(true), plain) << "the first of equals";
    EXPECT_EQ(rival().chooseTechToSteal(kThird), core::kNone);
    // The third nation knew nothing until now. Of its two technologies the one worth 50 is taken,
    // not the one worth 10.
    newTech(kThird, 10);
    const int dear = newTech(kThird, 50);
    EXPECT_EQ(rival().chooseTechToSteal(kThird), dear);
}

} // namespace
} // namespace ai
