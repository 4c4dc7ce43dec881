/*
 * Builds a small set of units and combat rules over the default ones, and makes combat draws
 * predictable. New unit types and buildings overwrite the last records of their tables, counting
 * downwards, so the tables keep their size. A test calls arrangeRolls, lets the game fight, and
 * may then ask rollsMade how many draws were used; both work by replaying the random generator
 * from a known seed.
 */
#include "tests/rules/support/battlefield.h"

namespace rules {

using core::UnitClass;

Battlefield::Battlefield(std::unique_ptr<Strategist> strategist) : TinyGame(std::move(strategist))
{
    // Designated initialisers must follow the order in which UnitType declares its fields; those
    // left out keep their defaults.
    spears = define({.name = "Spears", .cost = 2, .defence = 2, .attack = 1});
    swords = define({.name = "Swords", .cost = 3, .defence = 2, .attack = 3});
    riders = define({.name = "Riders", .cost = 3, .defence = 1, .attack = 2, .moves = 2});
    guns = define({.name = "Guns", .bombardStrength = 4, .bombardRange = 1, .rateOfFire = 2});
    folk = define({.name = "Folk", .populationCost = 2, .aiStrategies = core::Strategy::Settle});
    crew = define({.name = "Crew", .populationCost = 1});
    hero = define({.name = "Hero", .abilities = Ability::Leader});
    host = define({.name = "Host", .capacity = 3, .abilities = Ability::Army});
    ferry =
        define({.name = "Ferry", .capacity = 4, .defence = 1, .attack = 1, .moves = 3, .unitClass = UnitClass::Sea});
    jet = define({.name = "Jet",
                  .bombardStrength = 4,
                  .defence = 2,
                  .attack = 2,
                  .operationalRange = 4,
                  .rateOfFire = 1,
                  .unitClass = UnitClass::Air});
    rocket = define({.name = "Rocket",
                     .bombardStrength = 4,
                     .bombardRange = 2,
                     .rateOfFire = 3,
                     .abilities = Ability::CruiseMissile});
    warhead = define({.name = "Warhead", .abilities = Ability::NuclearWeapon});

    core::GeneralRules& rules = state.scenario.rules;
    rules.roadMovementRate = kMove;
    rules.fortificationsDefence = 25;
    rules.riverDefence = 25;
    rules.fortressDefence = 50;
    rules.citySizeDefence = {};
    rules.buildingDefence = 4;
    rules.citizenDefence = 4;
    rules.airInterceptChance = 50;
    rules.stealthInterceptChance = 0;
    // These rules hold indexes of unit types, so the types have to be defined before they are
    // named here.
    rules.capturedUnit = crew;
    rules.battleCreatedUnit = hero;
    rules.buildArmyUnit = host;
    for (int level = 0; level < core::kExperienceCount; ++level)
        state.scenario.experienceLevels[level].baseHitPoints = level + 2;
    for (core::Terrain& terrain : state.scenario.terrains) {
        terrain.defenceBonus = 0;
        terrain.movementCost = 1;
    }
}

// In a table of 100 types the first call returns 99 and the next 98. The record is replaced as a
// whole, so nothing of the old type remains, and setting all bits of availableTo opens it to every
// nation.
int Battlefield::define(core::UnitType type)
{
    // The players' tallies are sized already, so the last records of the rules make way.
    const int index = state.scenario.unitTypeCount() - ++m_typesDefined;
    type.availableTo = ~0U;
    typeOf(index) = std::move(type);
    return index;
}

// The record is written before the city receives the improvement, so that setImprovement sees the
// new properties and not the overwritten ones.
int Battlefield::build(City& city, const core::Building& building)
{
    const int index = state.scenario.buildingCount() - ++m_buildingsDefined;
    state.scenario.buildings[index] = building;
    city.setImprovement(index, true);
    return index;
}

// Tries seeds from 1 upwards until the coming draws match. Each letter fits about one seed in
// eight, so three letters need some 512 tries on average and long strings get slow. Letters other
// than H count as low.
void Battlefield::arrangeRolls(std::string_view rolls)
{
    // The seed is taken by value because nextBelow advances it; the candidate itself must stay at
    // its starting point.
    const auto fits = [&](std::uint32_t seed) {
        return std::ranges::all_of(
            rolls, [&](char roll) { return base::RandomGenerator::nextBelow(seed, 8) == (roll == 'H' ? 7 : 0); });
    };
    m_arrangedSeed = 1;
    while (!fits(m_arrangedSeed))
        ++m_arrangedSeed;
    state.game.seed = m_arrangedSeed;
}

// Replays draws from the arranged seed until it meets the game's present one, so arrangeRolls must
// have been called first. The bound of 1 does not matter, as only the steps of the seed are
// counted.
int Battlefield::rollsMade() const
{
    int count = 0;
    for (std::uint32_t seed = m_arrangedSeed; seed != state.game.seed; ++count)
        base::RandomGenerator::nextBelow(seed, 1);
    return count;
}

// The passenger is created on the carrier's tile and for the same owner before it is loaded.
Unit& Battlefield::addAboard(Unit& carrier, int type)
{
    Unit& passenger = addUnit(carrier.owner, type, carrier.pos);
    passenger.loadInto(carrier);
    return passenger;
}

std::vector<std::string> Battlefield::textsOf(std::string_view key) const
{
    std::vector<std::string> texts;
    for (const RecordingPorts::Shown& shown : ports.shown) {
        if (shown.key != key)
            continue;
        // Starts afresh for each matching message, so the last one wins; without a match the
        // result is empty. Slots must be numbered from 0 without gaps, since slots 0 and 2 alone
        // would give a size of 2 and make at(2) throw.
        texts.assign(shown.slots.texts().size(), {});
        for (const auto& [slot, phrase] : shown.slots.texts())
            texts.at(slot) = phrase.text;
    }
    return texts;
}

} // namespace rules
