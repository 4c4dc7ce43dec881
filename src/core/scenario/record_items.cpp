// The layout of every record's item in a scenario file.

#include "core/io/archive.h"
#include "core/scenario/rule_set.h"
#include "core/scenario/text_sizes.h"

#include <algorithm>

namespace core {

using std::int32_t;

// The order of the calls is the layout of the item, and the same function serves for reading and
// writing. With a call moved or a size changed, here or in a record below, existing files would no
// longer match.
void VersionRecord::serialize(Archive& archive)
{
    archive(reserved1, reserved2, majorVersion, minorVersion);
    archive.text(description, kScenarioDescriptionSize);
    archive.text(title, kLongNameSize);
}

void Building::serialize(Archive& archive)
{
    archive.text(description, kLongNameSize);
    archive.text(name, kNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(doublesHappinessOf, gainInEveryCity, gainOnContinent, requiredBuilding, cost, culture);
    archive(bombardDefence, navalBombardDefence, defenceBonus, reserved, maintenance);
    archive(happyAll, happy, unhappyAll, unhappy, requiredBuildingCount, airPower, navalPower, pollution, production);
    archive(requiredGovernment, spaceshipPart, requiredTech, obsoleteBy, requiredGoods);
    archive(improvementFlags, characterFlags, smallWonderFlags, wonderFlags);
}

void CitizenType::serialize(Archive& archive)
{
    // A bool in memory but a 32-bit integer in the file, hence the explicit type.
    archive.as<int32_t>(isDefault);
    archive.text(name, kNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive.text(pluralName, kNameSize);
    archive(requiredTech);
    // The first argument is the byte length of what the lambda passes, here three 32-bit values or
    // 12 bytes; the two must change together.
    archive.together(3 * sizeof(int32_t), [&] { archive(luxuries, research, taxes); });
}

void CultureLevel::serialize(Archive& archive)
{
    archive.text(name, kLongNameSize);
    archive(propagandaChance, ratioPercent, ratioDenominator, ratioNumerator, initialResistance, continuedResistance);
}

void DifficultyLevel::serialize(Archive& archive)
{
    archive.text(name, kLongNameSize);
    archive(contentCitizens);
}

void Era::serialize(Archive& archive)
{
    archive.text(name, kLongNameSize);
    archive.text(lorecodexKey, kKeySize);
    // The whole name array is stored whatever the count says, and the count follows it.
    // RuleSet::randomEraName divides by that count.
    archive.texts(researcherNames, kNameSize);
    archive(researcherNameCount);
}

void EspionageMission::serialize(Archive& archive)
{
    archive.text(description, kMissionDescriptionSize);
    archive.text(name, kLongNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(performedBy);
}

void ExperienceLevel::serialize(Archive& archive)
{
    archive.text(name, kNameSize);
    archive(baseHitPoints);
}

void Good::serialize(Archive& archive)
{
    archive.text(name, kShortNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(type, appearanceRatio, disappearanceChance, icon, requiredTech, food, shields, commerce);
}

void GovernmentRelation::serialize(Archive& archive)
{
    archive(reservedWord, propagandaModifier, resistanceModifier);
}

void Government::serialize(Archive& archive)
{
    // The conversion lets the bools share one call with `reserved`, an int that lies among them:
    // six 32-bit values in a row.
    archive.as<int32_t>(isDefault, isTransition, requiresMaintenance, reserved, standardTilePenalty,
                        standardTradeBonus);
    archive.text(name, kLongNameSize);
    archive.text(lorecodexKey, kKeySize);
    // All eight strings go through, masculine and feminine by turns; rulerTitleCount comes later
    // and does not shorten them.
    archive.texts(rulerTitles, kNameSize);
    archive(corruption, immuneTo, diplomatLevel, spyLevel);
    archive.table(relations);
    archive(hurrying, assimilationChance, draftLimit, militaryPoliceLimit);
    archive(rulerTitleCount, requiredTech, rateCap, workerRate, reservedBlock);
    // Five values of four bytes make a block of 20; a sixth field would need the factor raised
    // too.
    archive.together(5 * sizeof(int32_t), [&] {
        archive(freeUnits, freeUnitsPerTown, freeUnitsPerCity, freeUnitsPerMetropolis, costPerUnit);
    });
    archive(warWeariness);
}

void GeneralRules::serialize(Archive& archive)
{
    archive.texts(citySizeNames, kNameSize);
    // A local carries the count because a vector's size cannot be read into. When writing it is
    // the present size; when reading, the archive replaces it before the elements are sized.
    int partKinds = spaceshipPartKinds();
    archive(partKinds);
    // Bounds how many elements a count from a file can ask for: 7 asks for 7, -3 for none and 250
    // for 100.
    archive.elements(spaceshipPartCounts, std::clamp(partKinds, 0, kMaxSpaceshipPartKinds));
    archive(advancedBarbarian, basicBarbarian, barbarianSeaUnit, citiesPerArmy, riotChance, draftTurnPenalty);
    archive(shieldCostPerGold, fortressDefence, citizensPerHappyFace, reservedA, reservedB, forestShields);
    archive(shieldValueInGold, citizenValueInShields, defaultDifficulty, battleCreatedUnit, buildArmyUnit);
    archive(buildingDefence, citizenDefence, defaultMoneyGood, airInterceptChance, stealthInterceptChance);
    archive(startingTreasury, reservedC, foodPerCitizen, riverDefence, hurryTurnPenalty, scoutUnit, capturedUnit);
    archive(roadMovementRate, startUnit1, startUnit2, celebrationMinSize);
    archive(citySizeDefence, citySizeLimits, fortificationsDefence);
    archive.textTable(borderLevelNames, kLongNameSize);
    archive(borderExpansionFactor);
}

void UnitType::serialize(Archive& archive)
{
    archive.as<int32_t>(zoneOfControl);
    archive.text(name, kNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(bombardStrength, bombardRange, capacity, cost, defence, icon, attack, operationalRange, populationCost);
    archive(rateOfFire, moves, requiredTech, upgradeTo, requiredGoods);
    archive(abilities, aiStrategies, availableTo, orders, airMissions, unitClass);
}

void Race::serialize(Archive& archive)
{
    archive.textTable(cityNames, kShortNameSize);
    archive.textTable(greatLeaders, kNameSize);
    archive.text(leaderName, kNameSize);
    archive.text(leaderTitle, kShortNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive.text(adjective, kNationNameSize);
    archive.text(name, kNationNameSize);
    archive.text(noun, kNationNameSize);
    archive.texts(forwardAnimations, kPathSize);
    archive.texts(reverseAnimations, kPathSize);
    archive(cultureGroup, leaderGender, gender, aggression, id, shunnedGovernment, favouriteGovernment);
    archive(defaultColour, uniqueColour, freeTechs, traitFlags, governorFlags, buildNever, buildOften);
    // Stored last, apart from the gender it belongs with, and widened from bool to 32 bits.
    archive.as<int32_t>(plural);
}

void Tech::serialize(Archive& archive)
{
    archive.text(name, kNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(cost, era, icon, x, y, prerequisites, flags);
}

void Terrain::serialize(Archive& archive)
{
    archive(permittedGoodsBits);
    // Must come before the byte count is worked out from the value, since a negative number of
    // bits gives no valid mask length.
    archive.require(permittedGoodsBits >= 0, "a count is negative");
    // Rounds the bits up to whole bytes: 12 bits take 19 / 8 = 2 bytes, and 0 take none. The 7LL
    // makes the sum 64 bits wide, so a count near the int limit does not overflow.
    archive.elements(permittedGoods, static_cast<int>((permittedGoodsBits + 7LL) / 8));
    archive.text(name, kNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(irrigationBonus, miningBonus, roadBonus, defenceBonus, movementCost, food, shields, commerce);
    archive(workerJob, pollutionEffect);
}

void WorkerJob::serialize(Archive& archive)
{
    archive.text(name, kNameSize);
    archive.text(lorecodexKey, kKeySize);
    archive(turns, requiredTech, requiredGoods);
    archive.text(order, kNameSize);
}

void WorldSize::serialize(Archive& archive)
{
    // The name stands between two groups of numbers, and width comes last, away from height.
    archive(optimalCityCount, techRate, reserved);
    archive.text(name, kNameSize);
    archive(height, startDistance, playerCount, width);
}

} // namespace core
