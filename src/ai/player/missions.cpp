// The missions that a computer player gives its diplomats and spies. But for embassies, they are aimed at humans only.
#include "ai/best.h"
#include "ai/player/computer_leader.h"
#include "ai/player/queries.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/world/map_queries.h"

#include <algorithm>

namespace ai {

using core::Mission;
using rules::City;
using rules::Leader;
using rules::MissionSet;

namespace {

/// By relation band. A draw takes only the low 16 bits of its range, so the first is far less than it seems.
constexpr int kOddsAgainstMission[] = {200'000, 20'000, 2'000, 200, 20};

/// By the value drawn; any higher one is no mission.
constexpr Mission kDrawnMissions[] = {
    Mission::StealTechnology,    Mission::StealTechnology,    Mission::StealWorldMap,      Mission::StealPlans,
    Mission::InitiatePropaganda, Mission::InitiatePropaganda, Mission::SabotageProduction, Mission::SabotageProduction,
    Mission::ExposeMole,         Mission::ExposeMole,
};

bool canAfford(const Leader& player, int reservePerCity)
{
    // The reserve grows with the weight of the mission: small for embassies, medium for planting a
    // mole and large for the missions that are drawn.
    return player.gold > goldReserve(player, reservePerCity);
}

bool canPerform(const Leader& player, const MissionSet& agents, Mission mission)
{
    return player.state.scenario.espionageMission(mission).performedBy.has(agents.type);
}

// Weeds out missions with nothing to gain; those not named here always have a point.
bool hasPoint(const Leader& player, Mission mission, const Leader& target)
{
    switch (mission) {
    case Mission::StealTechnology: return target.techsKnown > player.techsKnown;
    case Mission::StealWorldMap: return player.mapValueFrom(target.id, false) > 0;
    // It is the target's mole among this player that can be exposed, not the other way round.
    case Mission::ExposeMole: return target.mole[player.id];
    default: return true;
    }
}

void employDiplomats(ComputerLeader& player, const Leader& target)
{
    const int other = target.id;
    MissionSet& diplomats = player.diplomats;
    if (player.isAtWarWith(other) || !diplomats.isAvailable() || !canAfford(player, kSmallReserve))
        return;
    // An embassy needs a capital to go to, and is tried about once in 64 turns that allow it. This
    // is the one mission also aimed at computer players.
    if (!player.embassy[other] && target.capital() && canPerform(player, diplomats, Mission::BuildEmbassy) &&
        player.state.game.random(64, "Leader Diplo AI Establish Embassy Rand") == 0)
        diplomats.startMission(Mission::BuildEmbassy, other);
    // War, embassy and gold are looked at again because the mission just started may have changed
    // them.
    if (target.isHuman() && player.embassy[other] && !player.isAtWarWith(other) && canAfford(player, kLargeReserve))
        player.chooseDiplomatMission(diplomats, other);
}

// Spies work in two steps: first a mole is planted, then the drawn missions become possible.
// Unlike diplomats, they go on working in war.
void employSpies(ComputerLeader& player, const Leader& target)
{
    const int other = target.id;
    MissionSet& spies = player.spies;
    if (!target.isHuman() || !spies.isAvailable() || !canAfford(player, kMediumReserve))
        return;
    // Once a mole has been caught, no other is planted while that mark stands. War raises the
    // chance from one in 16 to one in 4.
    if (!player.mole[other] && !player.moleCaught[other] && target.capital() &&
        canPerform(player, spies, Mission::PlantMole) &&
        player.state.game.random(player.isAtWarWith(other) ? 4 : 16, "Leader Diplo AI Plant Mole Rand") == 0)
        spies.startMission(Mission::PlantMole, other);
    // A mole planted just above already counts, if enough gold is left.
    if (player.mole[other] && canAfford(player, kLargeReserve))
        player.chooseDiplomatMission(spies, other);
}

// An empty city is worth half as much again, and from four guards on the value stays at half.
int discountedForGarrison(int value, int garrison)
{
    switch (garrison) {
    case 0: return value * 3 / 2;
    case 1: return value;
    case 2: return value * 3 / 4;
    case 3: return value * 2 / 3;
    default: return value / 2;
    }
}

int propagandaValue(const Leader& player, const City& city)
{
    const int distance = nearestCity(player.state, city.pos(), {.owner = player.id}).distance;
    // The factor of 1000 keeps the division by distance from losing the small differences, and the
    // distance is held to at least 1. Size 8 with 2 of the player's people at distance 5 gives 10
    // * 1000 / 5 = 2000; two guards make it 1500, and a capital 750.
    int value = (city.size + city.countCitizensOf(player.raceId)) * 1000 / std::max(1, distance);
    value = discountedForGarrison(value, city.countGarrison());
    if (city.isCapital())
        value /= 2;
    if (city.hasImprovementWith(core::ImprovementFlag::ResistsPropaganda))
        value = value * 2 / 3;
    if (city.has(rules::CityFlag::Celebrating))
        value = value * 3 / 4;
    // The factors follow one another, so each works on the value that the last one left.
    if (city.has(rules::CityFlag::Disorder))
        value = value * 3 / 2;
    return value;
}

int sabotageValue(const City& city)
{
    // Counted in 64 bits, as the factors below could carry it past int. With 100 shields stored, a
    // wonder makes 400 and a spaceship part 1600; where no improvement is being built the value
    // stays 100.
    std::int64_t value = city.shieldsStored;
    if (const core::Building* building = city.improvementInProduction())
        value *= (building->isSpaceshipPart() ? 16 : 1) * (building->isWonder() ? 4 : 1);
    return base::saturate(value);
}

} // namespace

void ComputerLeader::planDiplomatMissions()
{
    for (const int other : state.livingNations()) {
        if (!hasContact(other))
            continue;
        // Diplomats go first, and the spies then meet the world as they left it.
        employDiplomats(*this, state.leader(other));
        // Propaganda may have taken the target's last city.
        if (state.isLiving(other))
            employSpies(*this, state.leader(other));
    }
}

void ComputerLeader::chooseDiplomatMission(MissionSet& agents, int target)
{
    // The band serves as an index, so the table needs an entry for every band, in the order of the
    // enum.
    int odds = kOddsAgainstMission[base::toInt(relationBand(target, false))];
    // Odds of 200 become 100, so that ten draws in 100 name a mission instead of ten in 200.
    if (isAtWarWith(target) || relations[target].diplomaticIncident > 0)
        odds /= 2;
    const int drawn = state.game.random(odds, "Leader Diplo AI Diplomat Mission Rand");
    if (drawn >= std::ssize(kDrawnMissions))
        return;

    const Mission mission = kDrawnMissions[drawn];
    const Leader& victim = state.leader(target);
    // A mission that fails these tests is dropped and not drawn again, so fewer are started than
    // the odds alone suggest.
    if (canPerform(*this, agents, mission) && victim.government().immuneTo != mission &&
        hasPoint(*this, mission, victim))
        agents.startMission(mission, target);
}

int ComputerLeader::chooseTechToSteal(int victim) const
{
    Highest<int> best{core::kNone, 0};
    for (int tech = 0; tech < state.scenario.techCount(); ++tech) {
        // Takes only what the player could research itself at this point, valued without chance
        // and not as a research goal.
        if (state.leader(victim).hasTech(tech) && canResearch(tech))
            best.offer(tech, techValue(tech, false, false));
    }
    return best.item;
}

int ComputerLeader::choosePropagandaTarget(int victim) const
{
    // -1 stands for no target, as when the victim has no city.
    Highest<int> best{-1, 0};
    for (const City& city : state.leader(victim).cities())
        best.offer(city.id, propagandaValue(*this, city));
    return best.item;
}

int ComputerLeader::chooseSabotageTarget(int victim) const
{
    // Cities are compared by the shields they would lose, so one with an empty store is worth 0,
    // the value that the search starts from.
    Highest<int> best{-1, 0};
    for (const City& city : state.leader(victim).cities())
        best.offer(city.id, sabotageValue(city));
    return best.item;
}

} // namespace ai
