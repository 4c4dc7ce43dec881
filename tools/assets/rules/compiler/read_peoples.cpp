// Nations, their citizens and their governments.

#include "assets/rules/compiler/fields.h"
#include "assets/rules/compiler/words.h"

#include <fmt/core.h>

namespace rules_compiler {
namespace {

using namespace core;

void readCitizen(const Fields& in, const Sources& sources, CitizenType& type)
{
    constexpr Range kOutput{-10, 10};
    in.nameAndKey(type, "CTZN");
    type.pluralName = in["plural"].text(kNameSize);
    type.isDefault = in.isSet("default");
    in.reference("tech", type.requiredTech, sources.techs);
    in.number("luxuries", type.luxuries, kOutput);
    in.number("research", type.research, kOutput);
    in.number("taxes", type.taxes, kOutput);
}

void readEconomy(const Fields& in, Government& government)
{
    government.requiresMaintenance = in.isSet("upkeep");
    government.standardTilePenalty = in.isSet("tile_penalty");
    government.standardTradeBonus = in.isSet("trade_bonus");
    in.choice("corruption", government.corruption, words::kCorruption);
    in.choice("hurrying", government.hurrying, words::kHurrying);
    government.rateCap = in["rate_cap"].number({5, 10});
    government.workerRate = in["worker_rate"].number({1, 20});
    in.number("unit_cost", government.costPerUnit, kAmount);
    in.numbers("free_units",
               {&government.freeUnits, &government.freeUnitsPerTown, &government.freeUnitsPerCity,
                &government.freeUnitsPerMetropolis},
               kPercent);
    // Must follow the reading of free_units: the flag replaces the general count read there with
    // kAllUnitsFree, while the three counts by city size stay as read.
    if (in.isSet("all_units_free"))
        government.freeUnits = Government::kAllUnitsFree;
}

// Works on the source entry rather than a finished record, so readGovernment can ask about
// governments that have not been read yet. A missing key counts as 0. With limits of -50 and 50,
// the difference between two governments stays within -100 to 100.
int opennessOf(const Value& government)
{
    const Value* openness = government.find("openness");
    return openness ? openness->number({-50, 50}) : 0;
}

void readGovernment(const Fields& in, const Sources& sources, Government& government)
{
    in.nameAndKey(government, "GOVT");
    government.isDefault = in.isSet("default");
    government.isTransition = in.isSet("transition");
    in.reference("tech", government.requiredTech, sources.techs);
    readEconomy(in, government);
    in.choice("war_weariness", government.warWeariness, words::kWarWeariness);
    in.number("military_police", government.militaryPoliceLimit, kPercent);
    in.number("draft_limit", government.draftLimit, {0, 255});
    in.number("assimilation", government.assimilationChance, kPercent);
    in.reference("immune_to", government.immuneTo, sources.missions);
    in.reference("diplomats", government.diplomatLevel, sources.experienceLevels);
    in.reference("spies", government.spyLevel, sources.experienceLevels);

    // Every pair fills two neighbouring slots but counts once: three pairs write slots 0 to 5 and
    // raise rulerTitleCount by 3. The limit of kMaxRulerTitles pairs is what bounds the iterator.
    auto title = government.rulerTitles.begin();
    for (const Value& pair : in["titles"].list({1, Government::kMaxRulerTitles})) {
        for (const Value& form : pair.list({2, 2}))
            *title++ = form.text(kNameSize);
        ++government.rulerTitleCount;
    }

    // The more open of two societies is the more attractive: it persuades better and is resisted less.
    for (const Value& other : sources.governments) {
        // The loop includes the government itself, with an appeal of 0, so relations gains one
        // entry per government in catalogue order. With openness 20 here and -10 there, appeal is
        // 30: propaganda gets 30 and resistance -30. Seen from the other government, the signs
        // swap.
        const int appeal = opennessOf(in.entry()) - opennessOf(other);
        government.relations.push_back({.propagandaModifier = appeal, .resistanceModifier = -appeal});
    }
}

void readNames(const Fields& in, Race& race)
{
    in.nameAndKey(race, "RACE");
    race.noun = in["noun"].text(kNationNameSize);
    race.adjective = in["adjective"].text(kNationNameSize);
    race.plural = in.isSet("plural");
    race.leaderName = in["leader"].text(kNameSize);
    race.leaderTitle = in["title"].text(kShortNameSize);
    in.choice("leader_gender", race.leaderGender, words::kLeaderGenders);
    race.cityNames = in.texts("cities", kShortNameSize);
    race.greatLeaders = in.texts("great_leaders", kNameSize);
}

void readNation(const Fields& in, const Sources& sources, Race& race)
{
    readNames(in, race);
    // Must be set before the animation loop below, which compares it with kBarbarianRace.
    race.id = sources.nations.indexOf(in["name"]);
    race.defaultColour = race.uniqueColour = in["colour"].number({0, kColourCount - 1});
    // The cast holds as long as kCultureGroups keeps the enumeration's order: "asian", the fifth
    // word, becomes value 4.
    race.cultureGroup = static_cast<CultureGroup>(in["culture_group"].choice(words::kCultureGroups));
    in.number("aggression", race.aggression, {Race::kMinAggression, Race::kMaxAggression});
    in.flags("traits", race.traitFlags, words::kTraits);
    in.references("free_techs", race.freeTechs, sources.techs);
    in.reference("favourite_government", race.favouriteGovernment, sources.governments);
    in.reference("shunned_government", race.shunnedGovernment, sources.governments);
    // Both fields use the same word list, so a given bit means the same preference in either.
    in.flags("build_often", race.buildOften, words::kBuildPreferences);
    in.flags("build_never", race.buildNever, words::kBuildPreferences);

    // Nobody ever negotiates with the barbarians.
    for (int era = 0; era < kEraCount && race.id != kBarbarianRace; ++era) {
        // Needs race.name, which readNames has set by now, as a folder name. For a race named
        // Rome, era 0 gives Art\Leaders\Rome\0.flc here and 0_reverse.flc beside it. For the
        // barbarian race the loop ends at once and both sets of paths stay as they were.
        race.forwardAnimations[era] = fmt::format("Art\\Leaders\\{}\\{}.flc", race.name, era);
        race.reverseAnimations[era] = fmt::format("Art\\Leaders\\{}\\{}_reverse.flc", race.name, era);
    }
}

} // namespace

// The readers look names up in the sources, not in the rules filled so far, so none of these three
// calls depends on the result of another.
void readPeoples(const Sources& sources, RuleSet& rules)
{
    readEach(sources.citizens, rules.citizenTypes, sources, readCitizen);
    readEach(sources.governments, rules.governments, sources, readGovernment);
    readEach(sources.nations, rules.races, sources, readNation);
}

} // namespace rules_compiler
