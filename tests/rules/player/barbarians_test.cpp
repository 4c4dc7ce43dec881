#include "rules/player/barbarians.h"
#include "rules/world/unit_counts.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

class Barbarians : public TinyGame {
protected:
    Barbarians() { activity = core::BarbarianActivity::Roaming; }

    void addCities(int count)
    {
        for (int i = state.cities.count(); i < count; ++i)
            addCity(kHuman, {8 + i % 7 * 4, 6 + i / 7 * 4});
    }

    void runTurns(int turns)
    {
        for (int turn = 0; turn < turns; ++turn)
            horde.turnUpkeep();
    }

    int countCamps() const
    {
        return static_cast<int>(
            std::ranges::count_if(state.world.tiles(), [](const GameTile& t) { return t.hasBarbarianCamp(); }));
    }

    int countOf(int type) const { return horde.unitsOfType[type]; }

    static constexpr core::TilePos kShore{4, 28};
    core::BarbarianActivity& activity = state.world.characteristics.barbarianActivity.actual;
    const core::GeneralRules& general = state.scenario.rules;
    Leader& horde = player(0);
};

TEST_F(Barbarians, CampsAppearOnceTheNationsHaveTwoCitiesEachAndStopAtOneEach)
{
    addCities(5);
    runTurns(10);
    EXPECT_EQ(countCamps(), 0);
    addCities(6);
    runTurns(1);
    EXPECT_EQ(countCamps(), 1);
    EXPECT_EQ(countOf(general.basicBarbarian), 2);
    runTurns(50);
    EXPECT_EQ(countCamps(), 3);
    EXPECT_EQ(std::ranges::count(state.game.tribeNamesInUse, 1), 3);
}

TEST_F(Barbarians, RaidersAreLimitedAndTakeToTheSeaOnlyInACrowdedWorld)
{
    for (const int y : {24, 28, 32})
        tile({4, y}).setOverlay(core::Overlay::BarbarianCamp);
    addCities(12);
    runTurns(100);
    EXPECT_EQ(countOf(general.basicBarbarian), 6);
    EXPECT_EQ(countOf(general.barbarianSeaUnit), 0);
    addCities(13);
    runTurns(100);
    EXPECT_EQ(countOf(general.barbarianSeaUnit), 1);
}

TEST_F(Barbarians, AnUprisingFillsEveryCampAndWarnsTheNearestCity)
{
    tile(kShore).setOverlay(core::Overlay::BarbarianCamp);
    const City& city = addCity(kHuman, {8, 28});
    activity = core::BarbarianActivity::VillagesOnly;
    horde.barbarianUprising();
    EXPECT_EQ(horde.unitCount, 0);

    activity = core::BarbarianActivity::Raging;
    horde.barbarianUprising();
    EXPECT_EQ(countCamps(), 3);
    EXPECT_EQ(countUnitsOnTile(state, kShore), 24);
    EXPECT_GE(countOf(general.barbarianSeaUnit), 1);
    EXPECT_THAT(ports.textsOf("SUMMARY_BARBARIAN_EXPLOSION_CITY"), testing::ElementsAre(city.name));
}

TEST_F(Barbarians, ATribeIsTheNextFreeOneOfItsGroupOrElseTheGenericOne)
{
    state.game.tribeNamesInUse.fill(1);
    EXPECT_EQ(drawTribe(state, core::CultureGroup::European), 75);
    setTribeInUse(state, 16, false);
    EXPECT_EQ(drawTribe(state, core::CultureGroup::European), 16);
    EXPECT_EQ(drawTribe(state, core::CultureGroup::None), 75);
    EXPECT_EQ(tribeName(state, -1), "");
}

TEST_F(Barbarians, ADestroyedCampPaysAndFreesItsName)
{
    for (const int tribe : {7, 75, -1}) {
        tile(kCentre).setOverlay(core::Overlay::BarbarianCamp);
        tile(kCentre).setCampName(tribe);
        setTribeInUse(state, tribe, true);
        player(kHuman).setGold(0);
        player(kHuman).destroyCamp(kCentre);
        EXPECT_EQ(player(kHuman).gold, 25);
        EXPECT_EQ(countCamps(), 0);
        EXPECT_THAT(state.game.tribeNamesInUse, testing::Each(0));
    }
}

} // namespace
} // namespace rules
