// What each effect of an improvement is worth to a city.
#include "ai/city/scoring.h"
#include "ai/city/survey.h"
#include "rules/game/game_state.h"

#include <algorithm>

namespace ai {

using core::ImprovementFlag;
using core::SmallWonderFlag;
using core::Strategy;
using core::WonderFlag;
using rules::City;

namespace {

/// The worth of one point of culture, or of one happy face.
constexpr int kPoint = 8;

bool suffersWarWeariness(const Survey& s)
{
    return s.owner.government().warWeariness != core::WarWeariness::None;
}

int countShips(const Survey& s)
{
    const PerStrategy& all = s.forces.all;
    return all[Strategy::NavalPower] + all[Strategy::NavalTransport] + all[Strategy::NavalCarrier] +
           all[Strategy::NavalMissileTransport];
}

/// The last point of pollution cannot be removed.
int removable(int pollution)
{
    // A pollution of 1 is thus worth 0, while 3 counts in full and not as 2.
    return pollution > 1 ? pollution : 0;
}

int researchBonusValue(const Survey& s)
{
    // A research bonus has nothing to act on while the science rate is zero or no research is
    // under way.
    if (s.owner.scienceRate <= 0 || !s.researching)
        return 0;
    return s.researchIsSlow ? s.city.commerce : s.city.commerce / 2;
}

int taxBonusValue(const Survey& s)
{
    if (s.owner.taxRate <= 0)
        return 0;
    // Both troubles together are needed for the full value: a commerce of 20 then gives 20, and
    // otherwise 10.
    return s.losingGold && s.researchStarved ? s.city.commerce : s.city.commerce / 2;
}

int courtValue(const City& city)
{
    // Shields and trade are compared separately, tiles against what the city ends up with. Losing
    // 5 shields and 3 trade gives 6 + 4 = 10. The clamps keep a city whose totals exceed its tiles
    // from scoring below zero.
    return std::max(0, city.tileShields - city.shieldsPerTurn + 1) + std::max(0, city.tileTrade - city.commerce + 1);
}

int granaryValue(const Survey& s)
{
    // Faster growth is of no use to a city that first needs a size improvement, or that has no
    // surplus to grow on. A surplus of 1 means the slowest growth, hence the higher value for it
    // below.
    if (s.sizeImprovement != -1 || s.city.foodSurplus <= 0)
        return 0;
    return s.city.foodSurplus == 1 ? 16 : 4;
}

int capitalizationValue(const Survey& s, int improvement)
{
    // The division rounds down. With 12 cities the limit is 3, so at most one city may be building
    // it already; with fewer than 8 cities the test fails even when none is.
    const bool fewOthersDo = s.owner.citiesBuildingImprovement[improvement] + 1 < s.cities / 4;
    return s.losingGold && s.researchStarved && fewOthersDo ? 32 : 1;
}

// The three overloads for the kinds of flags use one scale, since their results are added up for a
// single improvement. A flag that the default catches adds nothing.
int valueOf(ImprovementFlag flag, const Survey& s, int improvement)
{
    const City& city = s.city;
    switch (flag) {
    // Missing defenders outweigh the rest: with rivals on the continent and 3 defenders short, the
    // value is 8 + 48 = 56.
    case ImprovementFlag::VeteranGroundUnits: return (s.rivalsOnContinent ? 8 : 1) + 16 * s.defendersShort;
    case ImprovementFlag::VeteranSeaUnits: return s.rivalsOnWater ? 2 : 0;
    case ImprovementFlag::VeteranAirUnits: return 2;
    case ImprovementFlag::ResearchBonus: return researchBonusValue(s);
    case ImprovementFlag::LuxuryBonus: return rules::shareOf(city.commerce, s.owner.luxuryRate) / 2;
    case ImprovementFlag::TaxBonus: return taxBonusValue(s);
    case ImprovementFlag::RemovesPopulationPollution: return removable(city.populationPollution());
    case ImprovementFlag::ReducesBuildingPollution: return removable(city.buildingPollution());
    case ImprovementFlag::ResistsPropaganda: return city.size / 4;
    case ImprovementFlag::ReducesCorruption: return courtValue(city);
    case ImprovementFlag::DoublesGrowthRate: return granaryValue(s);
    case ImprovementFlag::IncreasesLuxuryTrade:
        return 4 * (city.luxuryResourceBonus(true) - city.luxuryResourceBonus(false));
    case ImprovementFlag::AllowsSizeLevel2:
    case ImprovementFlag::AllowsSizeLevel3: return s.sizeImprovement != -1 ? 64 : 0;
    // This counts against the improvement, and more so in a large city: size 12 takes 6 off the
    // total.
    case ImprovementFlag::CanMeltDown: return -(city.size / 2);
    case ImprovementFlag::Capitalization: return capitalizationValue(s, improvement);
    case ImprovementFlag::AllowsWaterTrade:
    // A first link to the capital is worth four times as much as a further one.
    case ImprovementFlag::AllowsAirTrade: return city.isConnectedToCapital() ? 8 : 32;
    case ImprovementFlag::ReducesWarWeariness: return suffersWarWeariness(s) ? 4 : 0;
    case ImprovementFlag::IncreasesShieldsInWater: return s.coastTiles;
    // More food does not help while the city needs a size improvement to grow.
    case ImprovementFlag::IncreasesFoodInWater: return s.sizeImprovement == -1 ? 2 * s.coastTiles : 0;
    default: return 0;
    }
}

int safeSeaTravelValue(const Survey& s)
{
    // True when the owner has no city on another continent and there is less than one full work
    // area of land for each city, so that expansion has to go by sea.
    const bool hemmedIn = s.citiesOnContinent == s.cities && s.continentSize < core::kWorkArea * s.citiesOnContinent;
    return countShips(s) + (hemmedIn ? 64 : 32);
}

int sharedAdvancesValue(const Survey& s)
{
    const int contacts = s.owner.countContacts();
    // One contact gives 0, since at least two are required. Two give 32, or 64 when research is
    // starved.
    return contacts >= 2 ? contacts * (s.researchStarved ? 32 : 16) : 0;
}

int valueOf(WonderFlag flag, const Survey& s, int /*improvement*/)
{
    // Without a default, a compiler can warn when an enumerator has no case here.
    switch (flag) {
    case WonderFlag::SafeSeaTravel: return safeSeaTravelValue(s);
    case WonderFlag::GainsSharedAdvances: return sharedAdvancesValue(s);
    case WonderFlag::DoubleStrengthAgainstBarbarians: return 1;
    case WonderFlag::ExtraShipMove: return countShips(s);
    case WonderFlag::DoublesResearch: return rules::shareOf(s.city.commerce, s.owner.scienceRate);
    case WonderFlag::ExtraTrade: return s.city.size;
    case WonderFlag::HalvesUpgradeCost: return s.owner.militaryUnitCount / 2;
    case WonderFlag::PaysTradeMaintenance: return s.owner.buildingMaintenance(s.owner.governmentId) / 2;
    case WonderFlag::AllowsNuclearDevices: return 1;
    case WonderFlag::DoubleGrowth: return 4;
    case WonderFlag::TwoFreeAdvances: return 2;
    case WonderFlag::ReducesWarWeariness: return suffersWarWeariness(s) ? s.cities + 8 : 0;
    case WonderFlag::DoublesCityDefences: return s.city.hasDefensiveStructure() ? 1 : 0;
    case WonderFlag::AllowsDiplomaticVictory: return 64;
    }
    return 0;
}

/// A second seat of government belongs among other cities, far from the capital.
int secondCapitalValue(const Survey& s)
{
    const City* capital = s.owner.capital();
    // Remoteness cannot be measured without a capital, and a city whose nearest sister is 8 or
    // more away has too few neighbours to serve.
    if (!capital || s.nearestOwnCity >= 8)
        return 0;
    const rules::World& world = s.city.state.world;
    // The distance that counts as near grows with the map. On a map of 100 by 100 it is 5, so a
    // city 12 away from the capital has a remoteness of 7 and scores 8 * 7 + 32 = 88.
    const int remoteness = world.distance(s.city.pos(), capital->pos()) - (world.width + world.height) / 40;
    if (remoteness > 0)
        return 8 * remoteness + 32;
    // The remoteness is zero or negative here. Below the settle limit a near city is therefore
    // marked down, -2 giving -8; once the limit is reached, the value is a flat 32.
    return s.cities < s.settleLimit ? 4 * remoteness : 32;
}

int valueOf(SmallWonderFlag flag, const Survey& s, int /*improvement*/)
{
    const rules::Leader& owner = s.owner;
    switch (flag) {
    case SmallWonderFlag::IncreasesLeaderChance: return owner.militaryUnitCount / 8;
    case SmallWonderFlag::ArmiesWithoutLeader:
        if (s.continentSize < core::kLargeContinentSize)
            return 0;
        // The inner maximum keeps a rule value of 0 from causing a division by zero. With 16
        // cities and 4 cities per army the result is 32.
        return 8 * (s.cities / std::max(1, s.city.state.scenario.rules.citiesPerArmy));
    case SmallWonderFlag::LargerArmies:
        return 4 * owner.unitsWithStrategy(Strategy::Army) +
               (owner.countImprovementsWithEffect(SmallWonderFlag::ArmiesWithoutLeader) > 0 ? 4 : 0);
    // The value rises by 1 for every 20 gold and stops at 100, which a treasury of 1000 reaches.
    case SmallWonderFlag::TreasuryInterest: return 50 + std::min(owner.gold / 20, 50);
    case SmallWonderFlag::BuildsSpaceshipParts: return 32;
    case SmallWonderFlag::ReducesCorruption: return secondCapitalValue(s);
    // Nine cities facing 3 rival missiles give 16 * (2 + 3 + 0 + 1) = 96.
    case SmallWonderFlag::MissileDefence: return 16 * (s.cities / 4 + s.rivalIcbms + s.rivalTacticalNukes + 1);
    case SmallWonderFlag::AllowsSpyMissions: return 2;
    case SmallWonderFlag::HealsInEnemyTerritory: return owner.militaryUnitCount / 2;
    case SmallWonderFlag::GoodsWithinCityRadius: return 0;
    }
    return 0;
}

// The type of the flags selects the overload of valueOf. The loop tries one bit at a time and ends
// when the last one is shifted out of the unsigned number, leaving 0.
template <typename Flag>
int valueOfFlags(base::Flags<Flag> flags, const Survey& s, int improvement)
{
    int value = 0;
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
        if (const Flag flag{bit}; flags.has(flag))
            value += valueOf(flag, s, improvement);
    }
    return value;
}

int defenceValue(const Survey& s, const core::Building& building)
{
    int value = 0;
    if ((building.bombardDefence > 0 || building.defenceBonus > 0) && s.defendersHere() > 1)
        value += s.city.isCapital() ? 2 : 1;
    if (building.navalBombardDefence > 0 || building.navalPower > 0)
        value += 1;
    // Enemy bombers lift the value from 8 to 24 at most.
    if (building.airPower > 0)
        value += std::min(s.enemyBombers, 16) + 8;
    return value;
}

int cultureValue(const Survey& s, int culture)
{
    // A point is worth 9, or 10 with the flag. The foreign tiles are added once, however much
    // culture there is: culture 3 with 5 foreign tiles gives 27 + 5 = 32.
    const int perPoint = kPoint + (s.city.has(rules::CityFlag::LeadingCulture) ? 2 : 1);
    return culture * perPoint + (culture > 0 ? s.foreignTiles : 0);
}

/// Happy faces in the city itself count only once it needs entertainers.
int happinessValue(const Survey& s, int improvement)
{
    const core::RuleSet& rules = s.city.state.scenario;
    const core::Building& building = rules.buildings[improvement];
    const bool entertains = s.city.countSpecialistsOfType(s.city.bestSpecialistType(rules::Commerce::Luxury)) > 0;
    const int reach = building.has(core::CharacterFlag::ContinentalMood) ? s.citiesOnContinent : s.cities;
    // Unhappy faces count whether or not there are entertainers. An effect on all cities is
    // multiplied by its reach: one such happy face over 10 cities makes 10 faces, worth 80.
    int faces =
        (entertains ? building.happy : 0) - building.unhappy + reach * (building.happyAll - building.unhappyAll);
    if (faces != 0 && s.owner.ownsActiveWonder(improvement))
        faces *= 2;

    // Doubling another building is worth the faces that this one already gives. If 5 cities have
    // it with 2 happy faces each, that adds 10 faces. They are added after the step above, so they
    // are not multiplied by it.
    if (building.doublesHappinessOf != -1) {
        const core::Building& doubled = rules.buildings[building.doublesHappinessOf];
        faces += s.owner.citiesWithImprovement[building.doublesHappinessOf] *
                 (doubled.happy - doubled.unhappy + s.cities * (doubled.happyAll - doubled.unhappyAll));
    }
    return kPoint * faces;
}

} // namespace

int improvementValue(const Survey& survey, int improvement)
{
    // Production is multiplied by the shields before the division, so that small bonuses are not
    // rounded away early: 2 * 10 / 4 gives 5. The sum may be negative, as some of the effects are.
    const core::Building& building = survey.city.state.scenario.buildings[improvement];
    return valueOfFlags(building.improvementFlags, survey, improvement) +
           valueOfFlags(building.wonderFlags, survey, improvement) +
           valueOfFlags(building.smallWonderFlags, survey, improvement) + (building.isSpaceshipPart() ? 32 : 0) +
           building.production * survey.city.shieldsPerTurn / 4 + defenceValue(survey, building) +
           cultureValue(survey, building.culture) + happinessValue(survey, improvement);
}

} // namespace ai
