// Technologies, and what they let a city build.

#include "assets/rules/compiler/fields.h"
#include "assets/rules/compiler/words.h"

namespace rules_compiler {
namespace {

using namespace core;

constexpr Range kFaces{0, 255};
/// The game takes it for granted that no unit costs 500.
constexpr Range kUnitCost{0, 499};

void readTech(const Fields& in, const Sources& sources, Tech& tech)
{
    in.nameAndKey(tech, "TECH");
    // References are stored as positions in a catalogue, which covers all entries from the start,
    // so a technology may name a prerequisite that comes later.
    tech.era = sources.eras.indexOf(in["era"]);
    tech.cost = in["cost"].number(kPositive);
    tech.icon = in["icon"].number({0, Tech::kIconCount - 1});
    in.numbers("position", {&tech.x, &tech.y}, kAmount);
    in.references("requires", tech.prerequisites, sources.techs);
    in.flags("flags", tech.flags, words::kTechFlags);
}

void readCharacter(const Fields& in, Building& building)
{
    constexpr std::string_view kKinds[] = {"wonder", "small-wonder"};
    // The position in kKinds decides the flag. Without a "kind" neither is set, and the building
    // is an ordinary one.
    if (const Value* kind = in.entry().find("kind"))
        building.characterFlags.set(kind->choice(kKinds) == 0 ? CharacterFlag::Wonder : CharacterFlag::SmallWonder);
    building.characterFlags.set(CharacterFlag::Coastal, in.isSet("coastal"));
    building.characterFlags.set(CharacterFlag::ContinentalMood, in.isSet("continental"));
    // The word's position in words::kTraits picks the element of kTraits, so the two lists must
    // keep the same order.
    for (const Value& trait : in.entry().listAt("traits"))
        building.characterFlags.set(characterFlagOf(kTraits[trait.choice(words::kTraits)]));
}

void readRequirements(const Fields& in, const Sources& sources, Building& building)
{
    building.cost = in["cost"].number(kAmount);
    in.number("upkeep", building.maintenance, kPercent);
    in.reference("tech", building.requiredTech, sources.techs);
    in.reference("government", building.requiredGovernment, sources.governments);
    in.reference("requires", building.requiredBuilding, sources.buildings);
    in.number("requires_count", building.requiredBuildingCount, {1, 25});
    in.references("goods", building.requiredGoods, sources.goods);
}

void readEffects(const Fields& in, Building& building)
{
    in.flags("flags", building.improvementFlags, words::kImprovementFlags);
    in.number("culture", building.culture, {-100, 100});
    in.number("pollution", building.pollution, {-100, 100});
    in.number("production", building.production, kPercent);
    in.number("happy", building.happy, kFaces);
    in.number("happy_all", building.happyAll, kFaces);
    in.number("unhappy", building.unhappy, kFaces);
    in.number("unhappy_all", building.unhappyAll, kFaces);
    in.number("defence", building.defenceBonus, kAmount);
    in.number("bombard_defence", building.bombardDefence, kAmount);
    in.number("naval_bombard_defence", building.navalBombardDefence, kAmount);
    in.number("naval_power", building.navalPower, kAmount);
    in.number("air_power", building.airPower, kAmount);
    // readBuildings uses this number to size the list of part counts.
    in.number("spaceship_part", building.spaceshipPart, {0, GeneralRules::kMaxSpaceshipPartKinds - 1});
}

void readBuilding(const Fields& in, const Sources& sources, Building& building)
{
    in.nameAndKey(building, "BLDG");
    building.description = in["description"].text(kLongNameSize);
    // This has to come before the tests for wonders below, which depend on the character it sets.
    readCharacter(in, building);
    readRequirements(in, sources, building);
    readEffects(in, building);
    // The key "effects" is read with a different word list for each kind of wonder, so the same
    // word need not be valid for both.
    if (building.isSmallWonder())
        in.flags("effects", building.smallWonderFlags, words::kSmallWonderFlags);
    if (building.isWonder()) {
        in.flags("effects", building.wonderFlags, words::kWonderFlags);
        in.reference("doubles_happiness_of", building.doublesHappinessOf, sources.buildings);
        in.reference("gain_in_every_city", building.gainInEveryCity, sources.buildings);
        in.reference("gain_on_continent", building.gainOnContinent, sources.buildings);
        in.reference("obsolete_by", building.obsoleteBy, sources.techs);
    }
}

// A key that is left out keeps the value already in the type. For a nation's own unit that is the
// value copied from the type it replaces.
void readUnit(const Fields& in, const Sources& sources, UnitType& type)
{
    in.nameAndKey(type, "PRTO");
    // Set from the unit's own name, so that an own unit does not keep the icon number of the type
    // it was copied from.
    type.icon = sources.units.indexOf(in["name"]);
    in.choice("class", type.unitClass, words::kUnitClasses);
    in.number("cost", type.cost, kUnitCost);
    in.number("population", type.populationCost, kFaces);
    in.number("attack", type.attack, kAmount);
    in.number("defence", type.defence, kAmount);
    in.number("moves", type.moves, {1, 100});
    in.number("capacity", type.capacity, kPercent);
    in.number("range", type.operationalRange, {0, UnitType::kMaxRange});
    // The three values are strength, range and rate of fire: [8, 1, 2] means strength 8, range 1
    // and two shots. Without the key, copied values stay.
    if (const Value* bombard = in.entry().find("bombard")) {
        const auto values = bombard->list({3, 3});
        type.bombardStrength = values[0].number(kAmount);
        type.bombardRange = values[1].number({0, UnitType::kMaxRange});
        type.rateOfFire = values[2].number({0, 10});
    }
    // An own unit keeps a zone of control that it inherited; its entry can add one but not take it
    // away.
    type.zoneOfControl |= in.isSet("zone_of_control");
    in.reference("tech", type.requiredTech, sources.techs);
    in.references("goods", type.requiredGoods, sources.goods);
    in.reference("upgrades_to", type.upgradeTo, sources.units);
    // Decided after "upgrades_to" has been read, so that it covers a copied target as well as one
    // named here.
    type.orders.set(OrderFlag::Upgrade, type.upgradeTo != kNone);
    in.flags("roles", type.aiStrategies, words::kRoles);
    in.flags("abilities", type.abilities, words::kAbilities);
    in.flags("orders", type.orders, words::kOrders);
    in.flags("missions", type.airMissions, words::kAirMissions);
}

/// A nation's own unit starts as a copy of the type that it replaces, and goes into the upgrade chain right behind
/// that type: an upgrade passes over whatever its owner cannot build, so each nation meets just one of the two.
UnitType deriveOwnUnit(const Fields& in, const Sources& sources, std::vector<UnitType>& earlier)
{
    // This is the position the new type will get, which holds only if the caller appends it before
    // any other.
    const int index = static_cast<int>(earlier.size());
    const int replaced = sources.units.indexOf(in["replaces"]);
    // Only types already read are in the vector, so a later one, or the unit itself, cannot be
    // copied.
    if (replaced >= index)
        in["replaces"].fail("the replaced type must come earlier in the file");

    UnitType& common = earlier[replaced];
    // The copy is taken before the common type changes, so it keeps the old upgrade target. If
    // types 9 and 10 both replace type 4, type 4 first leads to 9; then 10 copies that target and
    // 4 leads to 10, giving the chain 4, 10, 9 and on to the old target.
    UnitType own = common;
    own.availableTo = 1U << sources.nations.indexOf(in["nation"]);
    own.abilities.set(Ability::StartsGoldenAge);
    // For nation 3 the mask is 8: the own unit has just that bit, and the common type loses it
    // while keeping the others.
    common.availableTo &= ~own.availableTo;
    common.upgradeTo = index;
    return own;
}

} // namespace

void readTechs(const Sources& sources, RuleSet& rules)
{
    readEach(sources.techs, rules.techs, sources, readTech);
}

void readBuildings(const Sources& sources, RuleSet& rules)
{
    readEach(sources.buildings, rules.buildings, sources, readBuilding);

    // A spaceship needs one of each part.
    for (const Building& building : rules.buildings) {
        // Part number 3 with one kind known grows the list to four, each new count being 1. Counts
        // already there are kept, and a number that no building uses gets one too, which
        // checkBuildings reports as a gap.
        if (building.spaceshipPart >= rules.rules.spaceshipPartKinds())
            rules.rules.spaceshipPartCounts.resize(building.spaceshipPart + 1, 1);
    }
}

void readUnits(const Sources& sources, RuleSet& rules)
{
    // One bit for each nation: three nations give 7. The shift is done in 64 bits so that 32
    // nations give a full mask, where a 32-bit shift by 32 would be undefined.
    const auto everyNation = static_cast<std::uint32_t>((1ULL << sources.nations.size()) - 1);
    for (const Value& entry : sources.units) {
        UnitType type;
        type.availableTo = everyNation;
        if (entry.find("nation"))
            type = deriveOwnUnit(Fields(entry), sources, rules.unitTypes);
        // Runs after the copy, so that the entry's own values replace the inherited ones.
        readUnit(Fields(entry), sources, type);
        // Appended one at a time in file order, because deriveOwnUnit looks up and changes the
        // types before it by their index.
        rules.unitTypes.push_back(std::move(type));
    }
}

} // namespace rules_compiler
