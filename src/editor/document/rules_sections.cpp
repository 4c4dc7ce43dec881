/*
 * Answers data requests about the rules by way of one constant table, and keeps records consistent
 * when they are added, deleted or edited. A request's tag picks a table row, whose functions count
 * the section's records, reach their names and give their addresses. Callers can write through
 * such an address unseen, so afterChange must follow an edit to restore the values that depend on
 * it. Deleting a government also mends the indexes that other records hold, because records refer
 * to each other by position.
 */
#include "editor/document/rules_sections.h"

#include "base/math.h"
#include "core/scenario/text_sizes.h"

#include <algorithm>

namespace editor {
namespace {

using core::RuleSet;
using core::Section;

// The member pointer is a template argument, so every section gets a plain function of its own
// whose address fits in the constant table.
template <auto Records>
int countOf(const RuleSet& rules)
{
    return static_cast<int>((rules.*Records).size());
}

// The index is not checked here or in recordOf; callers keep it below the section's count.
template <auto Records>
std::string& nameOf(RuleSet& rules, int index)
{
    return (rules.*Records)[static_cast<std::size_t>(index)].name;
}

template <auto Records>
void* recordOf(RuleSet& rules, int index)
{
    return &(rules.*Records)[static_cast<std::size_t>(index)];
}

template <auto Records>
constexpr RulesSection listed(core::Tag tag, Section section, std::size_t nameSize)
{
    // The usable length is one less than the field's size. A size of 0 would wrap round to a huge
    // number, which is why the nameless RULE row is written out with its 0.
    return {tag, section, nameSize - 1, countOf<Records>, nameOf<Records>, recordOf<Records>};
}

// Stands in where a section has no names. All callers share the one string, and it is emptied at
// each call so that text written to it does not reach the next caller.
std::string& noName(RuleSet&, int)
{
    static std::string none;
    none.clear();
    return none;
}

// A section that is not listed here gets no answer from the rules. RULE is a single record rather
// than a list, so its count is fixed at 1 and its record function ignores the index.
constexpr RulesSection kSections[] = {
    listed<&RuleSet::buildings>("BLDG", Section::Buildings, core::kNameSize),
    listed<&RuleSet::citizenTypes>("CTZN", Section::CitizenTypes, core::kNameSize),
    listed<&RuleSet::cultureLevels>("CULT", Section::CultureLevels, core::kLongNameSize),
    listed<&RuleSet::difficultyLevels>("DIFF", Section::DifficultyLevels, core::kLongNameSize),
    listed<&RuleSet::eras>("ERAS", Section::Eras, core::kLongNameSize),
    listed<&RuleSet::espionageMissions>("ESPN", Section::EspionageMissions, core::kLongNameSize),
    listed<&RuleSet::experienceLevels>("EXPR", Section::ExperienceLevels, core::kNameSize),
    listed<&RuleSet::goods>("GOOD", Section::Goods, core::kShortNameSize),
    listed<&RuleSet::governments>("GOVT", Section::Governments, core::kLongNameSize),
    {"RULE", Section::GeneralRules, 0, [](const RuleSet&) { return 1; }, noName,
     [](RuleSet& rules, int) -> void* { return &rules.rules; }},
    listed<&RuleSet::unitTypes>("PRTO", Section::UnitTypes, core::kNameSize),
    listed<&RuleSet::races>("RACE", Section::Races, core::kNationNameSize),
    listed<&RuleSet::techs>("TECH", Section::Techs, core::kNameSize),
    listed<&RuleSet::workerJobs>("TFRM", Section::WorkerJobs, core::kNameSize),
    listed<&RuleSet::terrains>("TERR", Section::Terrains, core::kNameSize),
    listed<&RuleSet::worldSizes>("WSIZ", Section::WorldSizes, core::kNameSize),
};

/// The rules always let cities of the last size level grow this far.
constexpr int kLargestCitySize = 1000;

/// A reference to the removed record becomes none, and one to a later record moves down with it.
void renumber(int& reference, int removed)
{
    // With record 2 removed, a reference to 2 becomes none, 5 becomes 4 and 1 stays.
    if (reference == removed)
        reference = core::kNone;
    else if (reference > removed)
        --reference;
}

} // namespace

// Null for a tag that is not in the table; otherwise the pointer stays valid for the whole run, as
// the table is constant.
const RulesSection* rulesSectionOf(core::Tag tag)
{
    const auto* found = std::ranges::find(kSections, tag, &RulesSection::tag);
    return found != std::end(kSections) ? found : nullptr;
}

// Gives 1 when the request was answered and 0 when it was not, so that the caller can go on to ask
// others.
int answerRulesRequest(RuleSet& rules, int code, const ItemRef& ref)
{
    const RulesSection* section = rulesSectionOf(ref.GetTag());
    if (!section)
        return 0;
    const int count = section->count(rules);
    switch (code) {
    case REQ_FILL_COMBO:
    case REQ_FILL_LIST:
        // A name length of 0 marks a section without names; without this test the list would gain
        // an empty entry for RULE.
        if (section->nameLength == 0)
            return 0;
        for (int index = 0; index < count; ++index)
            ref.answerSlot<NameList>()->push_back(section->name(rules, index));
        return 1;
    case REQ_FILL_PART_COMBO:
    case REQ_FILL_PART_LIST:
        if (section->section != Section::GeneralRules)
            return 0;
        for (int part = 1; part <= rules.rules.spaceshipPartKinds(); ++part)
            ref.answerSlot<NameList>()->push_back("Part " + std::to_string(part));
        return 1;
    case REQ_PART_COUNT_CHANGED:
        if (section->section == Section::GeneralRules) {
            // Part numbers in buildings count from 0. When the number of parts falls to 8,
            // buildings for parts 8 and 9 lose their link, while 0 to 7 keep theirs.
            for (core::Building& building : rules.buildings) {
                if (building.spaceshipPart >= ref.GetValue())
                    building.spaceshipPart = core::kNone;
            }
        }
        // Gives 0 even after a change, because every part of the editor should hear this request.
        return 0;
    case REQ_GET_COUNT: *ref.answerSlot<int>() = count; return 1;
    case REQ_GET_ITEM: {
        // The general rules are found even with the default index of -1.
        const int index = section->section == Section::GeneralRules ? 0 : ref.GetIndex();
        if (!base::inRange(index, count))
            return 0;
        *ref.answerSlot<void*>() = section->record(rules, index);
        // The address points into the section's own storage, so it must be fetched again after
        // records are added or deleted.
        return 1;
    }
    default: return 0;
    }
}

void deleteGovernment(RuleSet& rules, int index)
{
    if (!base::inRange(index, rules.governmentCount()))
        return;
    // Relations form a square table with a row and a column for each government. Removing number 2
    // of five takes out its row here and entry 2 of the other four rows below, leaving four by
    // four.
    rules.governments.erase(rules.governments.begin() + index);
    for (core::Government& government : rules.governments) {
        if (base::inRange(index, static_cast<int>(government.relations.size())))
            government.relations.erase(government.relations.begin() + index);
    }
    for (core::Building& building : rules.buildings)
        renumber(building.requiredGovernment, index);
    for (core::Race& race : rules.races) {
        renumber(race.shunnedGovernment, index);
        renumber(race.favouriteGovernment, index);
    }
    // Comes last, so that the defaults are sought in the shortened list.
    rules.findDefaults();
}

// Only governments and culture levels can be added or deleted this way; other tags change nothing.
void addRecord(RuleSet& rules, core::Tag tag, const std::string& name)
{
    if (tag == core::Tag("GOVT")) {
        addGovernment(rules, name);
    } else if (tag == core::Tag("CULT")) {
        core::CultureLevel level;
        level.name = name;
        rules.cultureLevels.push_back(std::move(level));
        // The smallest ratio is taken over all levels, so it is sought again whenever the list
        // changes, here and in deleteRecord.
        rules.findCultureMinRatio();
    }
}

void deleteRecord(RuleSet& rules, core::Tag tag, int index)
{
    if (tag == core::Tag("GOVT")) {
        deleteGovernment(rules, index);
    } else if (tag == core::Tag("CULT") && base::inRange(index, rules.cultureLevelCount())) {
        rules.cultureLevels.erase(rules.cultureLevels.begin() + index);
        rules.findCultureMinRatio();
    }
}

void afterChange(RuleSet& rules, core::Tag tag, int index)
{
    if (tag == core::Tag("CULT") && base::inRange(index, rules.cultureLevelCount())) {
        core::CultureLevel& level = rules.cultureLevels[static_cast<std::size_t>(index)];
        // The two numbers may have been written straight into the record, so they are passed
        // through setRatio again before the smallest ratio is sought.
        level.setRatio(level.ratioNumerator, level.ratioDenominator);
        rules.findCultureMinRatio();
    } else if (tag == core::Tag("BLDG") && base::inRange(index, rules.buildingCount())) {
        core::Building& building = rules.buildings[static_cast<std::size_t>(index)];
        // A spaceship part is a plain improvement, and only a wonder keeps what wonders have: the game reads the
        // wonder links and flags of whatever record holds them.
        if (building.isSpaceshipPart())
            building.characterFlags.clear({core::CharacterFlag::Wonder, core::CharacterFlag::SmallWonder});
        // Follows the clearing of the wonder flags, so a building that has just become a spaceship
        // part loses its wonder data in the same call. A small wonder loses these links too, but
        // keeps its own flags below.
        if (!building.isWonder()) {
            building.obsoleteBy = core::kNone;
            building.doublesHappinessOf = core::kNone;
            building.gainInEveryCity = core::kNone;
            building.gainOnContinent = core::kNone;
            building.wonderFlags = {};
        }
        if (!building.isSmallWonder())
            building.smallWonderFlags = {};
        // An entry of 0 becomes 1, and 40 becomes 25.
        building.requiredBuildingCount = std::clamp(building.requiredBuildingCount, 1, 25);
    } else if (tag == core::Tag("CTZN") && base::inRange(index, rules.citizenTypeCount())) {
        // One type is the default, and it needs no advance.
        core::CitizenType& citizen = rules.citizenTypes[static_cast<std::size_t>(index)];
        if (citizen.isDefault) {
            citizen.requiredTech = core::kNone;
            // Comparing addresses leaves the flag on the edited type alone, so the newest choice
            // wins over an earlier default.
            for (core::CitizenType& other : rules.citizenTypes)
                other.isDefault = &other == &citizen;
        }
        rules.findDefaults();
    } else if (tag == core::Tag("GOVT")) {
        rules.findDefaults();
    } else if (tag == core::Tag("RULE")) {
        // Overwrites whatever was entered for the last level; the index plays no part here.
        rules.rules.citySizeLimits.back() = kLargestCitySize;
    }
}

void addGovernment(RuleSet& rules, const std::string& name)
{
    core::Government government;
    government.name = name;
    // Sizes are taken before the new record joins the list, hence the added 1: with five
    // governments, the new row and the five old ones all end up with six entries.
    government.relations.resize(rules.governments.size() + 1);
    for (core::Government& other : rules.governments)
        other.relations.resize(rules.governments.size() + 1);
    rules.governments.push_back(std::move(government));
}

} // namespace editor
