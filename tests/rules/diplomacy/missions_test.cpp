/*
 * Tests the missions of diplomats and spies: price, chance, choice of target, outcome and
 * aftermath. Starting a mission asks its questions through ports, where answers holds the prepared
 * replies and shown keeps the messages. Chance is steered by arrangeDraws, whose pairs give the
 * size of a draw and its result, in the order in which the rules will draw. For computer players,
 * the passive object supplies the choices that a human would make in a dialog.
 */
#include "tests/rules/diplomacy/diplomacy_game.h"

namespace rules {
namespace {

using core::Mission;
using testing::ElementsAre;

class Missions : public DiplomacyGame {
protected:
    Missions()
    {
        // Regular agents at safety level 1 succeed with a chance of 50, so in the tests below a
        // first draw of 49 succeeds and one of 50 fails.
        regime.diplomatLevel = regime.spyLevel = core::Experience::Regular;
        regime.immuneTo = Mission::None;
        human.makeContact(kRival);
        human.setGold(100'000);
        rival.setGold(100'000);
        // Without a reply to this question a human's mission is called off before anything is
        // paid.
        ports.answers["ESPIONAGE_SAFETY_LEVEL"] = 1;
    }

    int incidents() const { return rival.relations[kHuman].diplomaticIncident; }

    /// From the human's capital to the rival's.
    static constexpr int kDistance = 7;
    // The government that the nations start with, so a change here can reach the agents of one
    // side and the defences of the other.
    core::Government& regime = state.scenario.governments[state.scenario.defaultGovernment];
};

TEST_F(Missions, CostIsTheBasePlusTheDistanceLessAShareForCompatriots)
{
    rival.techsKnown = 5;
    state.scenario.worldSizes[state.world.characteristics.worldSize].techRate = 300;
    rivalCapital.shieldsStored = 3;
    human.setGold(50);
    rival.setGold(100);
    human.culture.accumulated = 40;
    rival.culture.accumulated = 10;
    const int base[] = {24, 40, 150, 40, 60, 20, 400 + 400 + 100, 30, 80};
    for (int mission = 0; mission < core::kMissionCount; ++mission)
        EXPECT_EQ(human.spies.missionCost(Mission{mission}, rivalCapital.id), base[mission] + kDistance) << mission;

    rivalCapital.addCitizens(2, human.raceId);
    // The base of 60 plus 7 for distance is 67, and the share for two compatriots makes it 737 /
    // 13, cut down to 56.
    EXPECT_EQ(human.spies.missionCost(Mission::PlantMole, rivalCapital.id), 67 * 11 / 13);
    // No city has this id, and the price is 0 instead of an error.
    EXPECT_EQ(human.spies.missionCost(Mission::PlantMole, 99), 0);
}

TEST_F(Missions, CostIsDefinedForANationWithNothing)
{
    humanCapital.destroy(0);
    human.setGold(0);
    // With no capital to measure from, the distance drops out and the base of 60 remains.
    EXPECT_EQ(human.spies.missionCost(Mission::PlantMole, rivalCapital.id), 60);
    // The price of propaganda rises with the target's gold; the sum must stop at the largest int
    // and not wrap to a negative price.
    rival.setGold(std::numeric_limits<int>::max());
    EXPECT_EQ(human.spies.missionCost(Mission::InitiatePropaganda, rivalCapital.id), std::numeric_limits<int>::max());
}

TEST_F(Missions, ChanceFollowsTheSafetyLevelAndTheAgentsExperience)
{
    using enum core::Experience;
    const struct {
        MissionSet& agents;
        int level;
        core::Experience experience;
        int chance, costFactor;
    } cases[] = {{human.diplomats, 0, Conscript, 0, 1},
                 {human.diplomats, 1, Veteran, 60, 2},
                 {human.spies, 2, Regular, 95, 4},
                 {human.spies, 2, Elite, 100, 4}};
    for (const auto& [agents, level, experience, chance, costFactor] : cases) {
        regime.diplomatLevel = regime.spyLevel = experience;
        ports.answers["ESPIONAGE_SAFETY_LEVEL"] = level;
        human.setGold(1000);
        // True means that the mission was launched and paid for, not that it succeeded: the first
        // row has a chance of 0 and still returns true.
        ASSERT_TRUE(agents.startMission(Mission::StealWorldMap, kRival));
        EXPECT_EQ(agents.chance, chance);
        // Each safety level doubles the price: level 2 costs 4 * 47 = 188 and leaves 812 of the
        // 1000.
        EXPECT_EQ(human.gold, 1000 - costFactor * (40 + kDistance));
    }
}

TEST_F(Missions, NothingIsPaidWithoutTheGoldTheWillOrAnOpening)
{
    human.setGold(10);
    EXPECT_FALSE(human.spies.startMission(Mission::StealPlans, kRival));
    EXPECT_EQ(ports.count("NOTENOUGHGOLD"), 1);

    // Now the safety question has no reply, which counts as backing out.
    ports.answers.clear();
    EXPECT_FALSE(human.spies.startMission(Mission::StealPlans, kRival));

    regime.immuneTo = Mission::StealPlans;
    EXPECT_FALSE(human.spies.startMission(Mission::StealPlans, kRival));
    EXPECT_EQ(ports.count("ESPIONAGE_MISSION_STEAL_PLANS_IMMUNE"), 1);
    EXPECT_EQ(human.gold, 10);
    EXPECT_TRUE(rival.spies.startMission(Mission::StealPlans, kHuman)) << "a computer player is not stopped";
}

TEST_F(Missions, TheChooserGoesStraightToTheEmbassyListAtHome)
{
    human.diplomats.chooseMission(humanCapital.id);
    EXPECT_EQ(ports.shown.back().key, "ESPIONAGE_DIPLOMATIC_MISSION_CURRENTLY_UNAVAILABLE");

    state.scenario.techs[0].flags = core::TechFlag::Diplomats;
    ports.answers["WRITING"] = 0;
    ports.answers["ESPIONAGE_START_MISSION_ESTABLISH_EMBASSY"] = kRival;
    // Cleared so that the indices below count from the first message that the new technology
    // brings up.
    ports.shown.clear();
    human.grantTech(0);

    // Granting the technology runs the whole chain: the offer, the list of capitals, the success,
    // and the list again, which is now empty because the rival was the only nation met. No safety
    // level is asked for.
    ASSERT_EQ(ports.shown.size(), 4U);
    EXPECT_THAT(ports.shown[1].lines, ElementsAre(rival.nationName().text + " (31 L184)"));
    EXPECT_EQ(ports.shown[2].key, "ESPIONAGE_MISSION_ESTABLISH_EMBASSY_SUCCESS");
    EXPECT_EQ(ports.shown[3].key, "ESPIONAGE_NO_EMBASSIES_AT_THIS_TIME");
    EXPECT_TRUE(human.embassy[kRival] && rival.embassy[kHuman]);
    EXPECT_TRUE(human.hasExplored(kCentre) && rival.hasExplored(humanCapital.pos()));

    EXPECT_TRUE(human.diplomats.isMissionAvailable(Mission::InvestigateCity, false));
    human.declareWar(kRival);
    EXPECT_FALSE(human.diplomats.isMissionAvailable(Mission::InvestigateCity, false));
}

TEST_F(Missions, AMoleHuntIsOfferedAgainstEveryNationMetEvenOneWithoutACapital)
{
    human.makeContact(kThird);
    thirdCapital.destroy(kRival);
    ASSERT_TRUE(third.isAlive());
    ports.answers["ESPIONAGE_START_MISSION_EXPOSE_MOLE"] = kThird;

    // Naming the human itself as target brings up the list of nations to choose from. The third
    // nation may be chosen, but with no city left the mission ends before payment.
    EXPECT_FALSE(human.spies.startMission(Mission::ExposeMole, kHuman));

    ASSERT_EQ(ports.count("ESPIONAGE_START_MISSION_EXPOSE_MOLE"), 1);
    EXPECT_THAT(ports.shown.front().lines, ElementsAre(rival.nationName().text, third.nationName().text));
    EXPECT_EQ(human.gold, 100'000) << "nothing to aim at";
}

TEST_F(Missions, ATheftMayFindNothingAndACaughtThiefMayStartAWar)
{
    human.grantTech(1);
    passive(kRival).techToSteal = 1;
    // The first draw lets the agent succeed; the second decides whether he finds anything. 80
    // finds nothing and 79 does, so the chance of a find is 80 in 100.
    arrangeDraws({{100, 49}, {100, 80}});
    rival.diplomats.startMission(Mission::StealTechnology, kHuman);
    EXPECT_FALSE(rival.hasTech(1));
    arrangeDraws({{100, 49}, {100, 79}});
    rival.diplomats.startMission(Mission::StealTechnology, kHuman);
    EXPECT_TRUE(rival.hasTech(1));

    arrangeDraws({{100, 0}, {100, 0}});
    human.diplomats.startMission(Mission::StealTechnology, kRival);
    // The human already has all that the rival knows, so even the best draws yield nothing.
    EXPECT_EQ(ports.shown.back().key, "ESPIONAGE_MISSION_STEAL_TECH_UNABLE");

    passive(kRival).isAggrieved = true;
    human.mole[kRival] = true;
    arrangeDraws({{100, 50}});
    human.diplomats.startMission(Mission::StealTechnology, kRival);
    EXPECT_TRUE(rival.isAtWarWith(kHuman));
    EXPECT_TRUE(human.mole[kRival]) << "only a spy's failure betrays the mole";
}

TEST_F(Missions, ACaughtMoleDoomsTheNext)
{
    arrangeDraws({{100, 50}});
    human.spies.startMission(Mission::PlantMole, kRival);
    // The rival has caught one mole, so the next attempt fails even on a draw of 0 and adds a
    // second incident. Clearing moleCaught brings the usual chance back.
    arrangeDraws({{100, 0}});
    human.spies.startMission(Mission::PlantMole, kRival);
    EXPECT_EQ(incidents(), 2);

    human.moleCaught[kRival] = false;
    arrangeDraws({{100, 49}});
    human.spies.startMission(Mission::PlantMole, kRival);
    EXPECT_TRUE(human.mole[kRival]);

    arrangeDraws({{100, 0}, {100, 10}});
    rival.spies.startMission(Mission::ExposeMole, kHuman);
    EXPECT_FALSE(human.mole[kRival]);
    EXPECT_EQ(ports.shown.back().key, "ESPIONAGE_MISSED_EXPOSING_MOLE");
    // No mole is left to find, so the hunter is caught although his draw is the best possible.
    arrangeDraws({{100, 0}});
    rival.spies.startMission(Mission::ExposeMole, kHuman);
    EXPECT_EQ(ports.shown.back().key, "ESPIONAGE_CAUGHT_EXPOSING_MOLE");
}

TEST_F(Missions, ASuccessfulAgentMayStillBeExposed)
{
    human.mole[kRival] = true;
    // The first draw is for the mission, the second for the agent's escape. 9 exposes him, which
    // costs the human its mole and one incident although the plans are stolen; the 20 further down
    // lets him get away.
    arrangeDraws({{100, 0}, {100, 9}});
    human.spies.startMission(Mission::StealPlans, kRival);
    EXPECT_TRUE(human.relationFlags[kRival].has(RelationFlag::SeesAllUnits));
    EXPECT_EQ(ports.shown.back().key, "ESPIONAGE_MISSION_STEAL_PLANS_SUCCESS_EXPOSED");
    EXPECT_FALSE(human.mole[kRival]);

    // The human has to see the rival's city before it can be picked as a target.
    human.updateVisibility(kCentre);
    ports.answers["ESPIONAGE_START_MISSION_SABOTAGE_PRODUCTION"] = rivalCapital.id;
    rivalCapital.setProduction(Build::improvement(improvement("Colossus")), false);
    rivalCapital.shieldsStored = 31;
    arrangeDraws({{100, 0}, {100, 20}});
    human.spies.startMission(Mission::SabotageProduction, kRival);
    // Half of the 31 shields are lost, with the remainder rounded down to 15.
    EXPECT_EQ(rivalCapital.shieldsStored, 15);
    EXPECT_EQ(ports.shown.back().key, "ESPIONAGE_MISSION_SABOTAGE_PRODUCTION_SUCCESS");
    // Still the one incident from the stolen plans: an agent who is not exposed leaves no grudge.
    EXPECT_EQ(incidents(), 1);
}

TEST_F(Missions, PropagandaWinsACityWithThreeCitizensInFour)
{
    // The same value for every level, so that the culture ratio has no say in the chance.
    for (core::CultureLevel& level : state.scenario.cultureLevels)
        level.propagandaChance = 55;
    regime.relations[human.governmentId].propagandaModifier = 0;
    City& city = addCity(kHuman, {12, 30}, 4);
    addUnit(kHuman, "Warrior", city.pos());
    passive(kRival).missionTarget = city.id;
    // With the guard the chance is 50, so each citizen is a draw of two.
    const auto sway = [&](int third) {
        // A 0 wins a citizen over and a 1 does not. Of four citizens two are swayed if the fourth
        // pair gives 1, which is too few, and three if it gives 0, which takes the city.
        arrangeDraws({{1, 0}, {2, 0}, {2, 0}, {2, third}, {2, 1}});
        rival.spies.startMission(Mission::InitiatePropaganda, kHuman);
        return ports.shown.back().key;
    };

    EXPECT_EQ(sway(1), "ESPIONAGE_MISSED_PROPAGANDA");
    EXPECT_EQ(city.propagandaTurns, 2);
    passive(kRival).welcomesCities = false;
    EXPECT_EQ(sway(0), "ESPIONAGE_MISSED_PROPAGANDA") << "a city that is turned away is not reported lost";
    passive(kRival).welcomesCities = true;
    EXPECT_EQ(sway(0), "ESPIONAGE_MISSED_PROPAGANDA_LOST_CITY");
    EXPECT_EQ(city.ownerId, kRival);
    EXPECT_EQ(human.relations[kRival].diplomaticIncident, 0);
}

} // namespace
} // namespace rules
