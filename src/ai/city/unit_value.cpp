// How well a unit type serves each of its strategies.
#include "ai/city/scoring.h"
#include "ai/city/survey.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace ai {

using core::Ability;
using core::Strategy;
using core::UnitType;

namespace {

/// What being the best buildable type in attack, defence or bombardment is worth to a strategy.
struct Emphasis {
    // In each set of weights below the three numbers add up to ten, so a type that equals the best
    // in all three strengths earns 10 whatever the strategy. Keep that sum when changing a set, or
    // its strategy gains or loses weight against the others.
    int attack;
    int defence;
    int bombard;
};

constexpr Emphasis kAttacker{7, 2, 1};
constexpr Emphasis kDefender{2, 7, 1};
constexpr Emphasis kGun{1, 2, 7};
constexpr Emphasis kMissile{1, 1, 8};
constexpr Emphasis kBomber{1, 3, 6};
constexpr Emphasis kWarship{4, 3, 3};

// Each strength counts as a share of the best one in the domain. Multiplying before dividing keeps
// the fraction: as an attacker, attack 4 against a top of 6 gives 7 * 4 / 6 = 4, where 4 / 6 first
// would give 0. Each term is rounded down by itself. The tops must not be zero; TopStrengths
// starts them at 1.
int strength(const UnitType& type, const TopStrengths& top, Emphasis emphasis)
{
    return emphasis.attack * type.attack / top.attack + emphasis.defence * type.defence / top.defence +
           emphasis.bombard * type.bombardStrength / top.bombard;
}

/// The points that a type earns for what it can do besides fighting.
struct Talents {
    Talents(const Survey& s, const UnitType& type)
    {
        const rules::GameState& state = s.city.state;
        const int points = movePoints(state, type, s.city.ownerId);
        // Movement points become whole tiles without roads; the lower bound of 1 keeps a rate of
        // zero from dividing.
        moves = points / std::max(1, state.scenario.rules.roadMovementRate);
        // A type that treats all terrain as roads keeps its raw points. With 3 points and a road
        // rate of 3, moves is 1 but landMoves is 3.
        landMoves = type.has(Ability::AllTerrainAsRoads) ? points : moves;
        // Submarines earn 9 and spotting them 3, so a type with both gets 12. This also flows into
        // senses, and from there into most strategies.
        underwater = 9 * type.has(Ability::Submarine) + 3 * type.has(Ability::SeesSubmarines);
        senses = underwater + type.has(Ability::Radar);
        disguise = type.has(Ability::HiddenNationality);
        control = type.zoneOfControl;
        gunnery = type.bombardRange + type.rateOfFire;
        flight = moves + type.operationalRange + type.has(Ability::Stealth);
        // One point each for being able to stay afloat in sea and in ocean.
        sailing = moves + !type.has(Ability::SinksInSea) + !type.has(Ability::SinksInOcean);
    }

    int moves;
    int landMoves;
    int underwater;
    int senses;
    int disguise;
    int control;
    int gunnery;
    int flight;
    int sailing;
};

// Being amphibious counts only while the city has a naval transport to carry the unit.
int landingBonus(const Survey& s, const UnitType& type)
{
    return type.has(Ability::Amphibious) && s.forces.here[Strategy::NavalTransport] > 0 ? 1 : 0;
}

int merit(const Survey& s, const UnitType& type, const Talents& t, Strategy strategy)
{
    // Airlift and airdrop earn their point only in a city with veteranAir set.
    const bool airlifts = s.veteranAir && type.has(core::OrderFlag::Airlift);
    const bool airdrops = s.veteranAir && type.has(core::OrderFlag::Airdrop);
    const int soldiering = t.landMoves + t.senses + t.control + t.disguise;
    const int airCombat = t.flight + t.senses + t.disguise + type.rateOfFire;
    const int seafaring = t.sailing + t.senses + t.control + t.gunnery;

    switch (strategy) {
    case Strategy::Offence:
        // The two air abilities share one point here, so having both is worth no more than having
        // one.
        return 5 + strength(type, s.landTop, kAttacker) + soldiering + type.operationalRange + landingBonus(s, type) +
               (airlifts || airdrops);
    case Strategy::Defence: return 6 + strength(type, s.landTop, kDefender) + soldiering + airlifts;
    case Strategy::Artillery: return 6 + strength(type, s.landTop, kGun) + soldiering + t.gunnery;
    case Strategy::Explore: return 9 + strength(type, s.landTop, kDefender) + t.landMoves + t.senses + t.control;
    // Strength is not weighed for armies, so only movement, senses and disguise tell two such
    // types apart.
    case Strategy::Army: return 19 + t.landMoves + t.senses + t.disguise;
    case Strategy::CruiseMissile:
        return 7 + strength(type, s.landTop, kMissile) + t.landMoves + t.senses + t.disguise + t.gunnery;
    case Strategy::AirBombard:
        return 5 + strength(type, s.airTop, kBomber) + airCombat + type.has(core::AirMission::PrecisionBombing);
    case Strategy::AirDefence: return 6 + strength(type, s.airTop, kAttacker) + airCombat;
    case Strategy::AirTransport: return 8 + strength(type, s.airTop, kDefender) + t.flight + t.senses;
    case Strategy::NavalPower: return 4 + strength(type, s.seaTop, kWarship) + seafaring + t.disguise;
    case Strategy::NavalTransport:
    case Strategy::NavalCarrier:
    case Strategy::NavalMissileTransport: return 5 + strength(type, s.seaTop, kDefender) + seafaring;
    case Strategy::Terraform:
    case Strategy::Settle:
    case Strategy::Leader: return 20 + t.landMoves + t.senses;
    case Strategy::TacticalNuke: return 18 + t.landMoves + t.senses + t.disguise + type.bombardRange;
    // Takes underwater rather than senses, so radar adds nothing.
    case Strategy::Icbm: return 27 + t.landMoves + t.underwater + t.disguise;
    }
    return 0;
}

} // namespace

int unitValue(const Survey& survey, const PerStrategy& needs, int unitType)
{
    const UnitType& type = survey.city.state.scenario.unitTypes[unitType];
    const Talents talents(survey, type);
    int value = 0;
    for (const Strategy strategy : core::kStrategies) {
        // A strategy with enough units is skipped, not subtracted. With a need of 3 for Offence
        // and -1 for Defence, a type serving both still gets its full 3 times merit for Offence.
        if (!type.has(strategy) || needs[strategy] <= 0)
            continue;
        value += needs[strategy] * merit(survey, type, talents, strategy);
        // A defender that can storm a beach is worth that to the attack, not to the defence.
        if (strategy == Strategy::Defence)
            value += needs[Strategy::Offence] * landingBonus(survey, type);
    }
    return value;
}

} // namespace ai
