/*
 * Runs two computer nations of six cities each through 200 turns, with a war between them from
 * turn 100, and looks for broken invariants after each turn. At the end the cities must show
 * production, culture and a garrison, so a strategist that stalls fails as well as one that
 * corrupts the state.
 */
#include "rules/game/invariants.h"
#include "tests/ai/city/computer_city_game.h"

namespace ai {
namespace {

class CitiesOnTheirOwn : public rules::TinyGame {
protected:
    CitiesOnTheirOwn() : TinyGame(std::make_unique<CityStrategist>()) {}
};

TEST_F(CitiesOnTheirOwn, GrowAndBuildUnderTheDefaultRulesAndKeepTheirBooks)
{
    for (int i = 0; i < 12; ++i)
        addCity(i < 6 ? kRival : kThird, {10 + 8 * (i % 3), 10 + 6 * (i / 3)});

    for (int turn = 0; turn < 200; ++turn) {
        if (turn == 100)
            player(kRival).declareWar(kThird);
        for (const int slot : {kRival, kThird}) {
            player(slot).addGold(50);
            player(slot).turnUpkeep();
        }
        ++state.game.turn;
        state.flushRemovedObjects();
        // ASSERT ends the run at the first bad turn, so the number printed is the turn in which
        // the books went wrong.
        ASSERT_THAT(findBrokenInvariants(state), testing::IsEmpty()) << "turn " << turn;
    }

    for (rules::City& city : state.cities) {
        EXPECT_FALSE(city.getProduction().isNothing()) << city.name;
        EXPECT_GT(city.cultureLevel, 1) << city.name;
        EXPECT_GE(city.countGarrison(), 2) << city.name;
    }
}

} // namespace
} // namespace ai
