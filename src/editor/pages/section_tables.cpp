/*
 * Describes the rules pages as data: for each of the sixteen record types, one function lists the
 * fields its page shows, with labels, ranges, choices and the way each value is read from and
 * written to a record. The functions fill a vector through the chained calls of `FieldTable`, and
 * `page()` joins that vector to a section tag and a title. `pageTables()` builds the whole set
 * once, on its first call, and hands out the same vector from then on. `CRulesPage` turns each
 * field into a control, box by box in the order the groups appear here. `tableOfPage()` leads from
 * a chooser index back to a table, because the two are ordered differently.
 */
#include "editor/pages/section_tables.h"

#include "core/scenario/rule_set.h"
#include "core/scenario/text_sizes.h"
#include "editor/main_frame.h"

#include <algorithm>

namespace editor {
namespace {

using namespace core;

// Which fields apply depends on the record itself: being a spaceship part switches most of them
// off, and being a wonder or a small wonder brings in others. The two fields behind this, Category
// and Spaceship Part, are marked `decidingOthers()`, so that a choice in them is stored at once
// and the conditions of the other fields work from the new value.
std::vector<Field> buildingFields()
{
    std::vector<Field> fields;
    // The builder writes into `fields`, which is why the vector is declared first and is what the
    // function returns. A call such as `onlyWhere` or `decidingOthers` belongs to the field added
    // just before it, so moving a field means moving the calls that trail it.
    FieldTable<Building> table(fields);
    // A spaceship part is a plain improvement: it has a cost and requirements, and nothing else to set.
    const auto notPart = [](const Building& record) { return !record.isSpaceshipPart(); };
    // The numbers that Category reads and writes are positions in its list of names: 0
    // Improvement, 1 Wonder, 2 Sm. Wonder. The reader asks for a wonder first, so a record that
    // carried both flags would show as 1. Description, Lorecodex Entry, Cost and Spaceship Part
    // have no condition, since a part needs them too.
    table.group(QObject::tr("General"))
        .choice(
            QObject::tr("Category:"), {QObject::tr("Improvement"), QObject::tr("Wonder"), QObject::tr("Sm. Wonder")},
            [](const Building& record) { return record.isWonder()        ? 1
                                                : record.isSmallWonder() ? 2
                                                                         : 0; },
            [](Building& record, int category) {
                // Both flags are written on each change, so that the old category goes when the
                // new one comes. Going from Wonder to Sm. Wonder passes 2: this line clears the
                // first flag and the next sets the second. Category 0 clears both, and no category
                // sets the two together.
                record.characterFlags.set(CharacterFlag::Wonder, category == 1);
                // `characterFlags` also holds the bits of the Other Characteristics list below, so
                // the category changes its own two flags one by one and does not assign the field
                // as a whole.
                record.characterFlags.set(CharacterFlag::SmallWonder, category == 2);
            })
        .decidingOthers()
        .onlyWhere(notPart)
        .text(QObject::tr("Description:"), at<&Building::description>, kLongNameSize)
        .text(QObject::tr("Lorecodex Entry:"), at<&Building::lorecodexKey>, kKeySize)
        .integer(QObject::tr("Cost:"), at<&Building::cost>, 0, 1000)
        .integer(QObject::tr("Maintenance:"), at<&Building::maintenance>, 0, 100)
        .onlyWhere(notPart)
        .integer(QObject::tr("Culture:"), at<&Building::culture>, -100, 100)
        .onlyWhere(notPart)
        .integer(QObject::tr("Production:"), at<&Building::production>, 0, 100)
        .onlyWhere(notPart)
        .integer(QObject::tr("Pollution:"), at<&Building::pollution>, -100, 100)
        .onlyWhere(notPart)
        .reference(QObject::tr("Spaceship Part:"), "RULE", at<&Building::spaceshipPart>)
        .decidingOthers();
    // The required building decides whether the count after it means anything: with `kNone` there
    // is nothing to count, and from one building upwards the count runs from 1 to 25. The first
    // loop text is for a building that names itself, the second for a loop through others: if a
    // Bank requires a Market, the Market cannot be made to require the Bank. The page checks this
    // before it stores the choice and puts the old entry back when it refuses.
    table.group(QObject::tr("Required"))
        .reference(QObject::tr("Advance:"), "TECH", at<&Building::requiredTech>)
        .reference(QObject::tr("Improvement/Wonder:"), "BLDG", at<&Building::requiredBuilding>)
        .decidingOthers()
        .refusingLoops(QObject::tr("%1 cannot require itself."),
                       QObject::tr("%1 cannot require %2 because %3 requires %4."))
        .integer(QObject::tr("Num. Req. Bldgs.:"), at<&Building::requiredBuildingCount>, 1, 25)
        .onlyWhere([](const Building& record) { return record.requiredBuilding != kNone; })
        .reference(QObject::tr("Government:"), "GOVT", at<&Building::requiredGovernment>)
        .reference(
            QObject::tr("Resource 1:"), "GOOD", [](Building & record) -> auto& { return record.requiredGoods[0]; })
        .reference(
            QObject::tr("Resource 2:"), "GOOD", [](Building & record) -> auto& { return record.requiredGoods[1]; });
    // These four are amounts from 0 up, with separate fields for the happy and the unhappy side,
    // so an effect that makes citizens unhappy is entered as a positive number under Unhappy and
    // not as a negative one under Happy.
    table.group(QObject::tr("Happy/Unhappy Faces"))
        .integer(QObject::tr("Unhappy:"), at<&Building::unhappy>, 0, 255)
        .onlyWhere(notPart)
        .integer(QObject::tr("Happy:"), at<&Building::happy>, 0, 255)
        .onlyWhere(notPart)
        .integer(QObject::tr("Unhappy (all cities):"), at<&Building::unhappyAll>, 0, 255)
        .onlyWhere(notPart)
        .integer(QObject::tr("Happy (all cities):"), at<&Building::happyAll>, 0, 255)
        .onlyWhere(notPart);
    // Each of these repeats `onlyWhere(notPart)`, because a condition covers one field and not its
    // group. A field added here without it would stay open for spaceship parts.
    table.group(QObject::tr("Combat Values"))
        .integer(QObject::tr("Bombard Defense:"), at<&Building::bombardDefence>, 0, 1000)
        .onlyWhere(notPart)
        .integer(QObject::tr("Defense Bonus:"), at<&Building::defenceBonus>, 0, 1000)
        .onlyWhere(notPart)
        .integer(QObject::tr("Naval Power:"), at<&Building::navalPower>, 0, 1000)
        .onlyWhere(notPart)
        .integer(QObject::tr("Naval Bombard Defense:"), at<&Building::navalBombardDefence>, 0, 1000)
        .onlyWhere(notPart)
        .integer(QObject::tr("Air Power:"), at<&Building::airPower>, 0, 1000)
        .onlyWhere(notPart);
    // This group holds the links of a great wonder, and `Wonders` further down holds its flags;
    // the two names must stay different, as the name is what gathers fields into one box. The two
    // Gain fields refuse loops because a building that stands in for another could otherwise lead
    // back to itself. Doubles Happiness Of has no such check.
    table.group(QObject::tr("Wonder"))
        .reference(QObject::tr("Rendered Obsolete By:"), "TECH", at<&Building::obsoleteBy>)
        .onlyWhere([](const Building& record) { return record.isWonder(); })
        .reference(QObject::tr("Doubles Happiness Of:"), "BLDG", at<&Building::doublesHappinessOf>)
        .onlyWhere([](const Building& record) { return record.isWonder(); })
        .reference(QObject::tr("Gain in Every City:"), "BLDG", at<&Building::gainInEveryCity>)
        .onlyWhere([](const Building& record) { return record.isWonder(); })
        .refusingLoops(QObject::tr("%1 cannot act as itself."),
                       QObject::tr("%1 cannot act as %2 because %3 acts as %4."))
        .reference(QObject::tr("Gain in Every City on Continent:"), "BLDG", at<&Building::gainOnContinent>)
        .onlyWhere([](const Building& record) { return record.isWonder(); })
        .refusingLoops(QObject::tr("%1 cannot act as itself."),
                       QObject::tr("%1 cannot act as %2 because %3 acts as %4."));
    // The masks are spelled out because the bits are not consecutive: names and masks pair by
    // position, so the third name, Continental Mood Effects, goes with 0x10 and not with 0x4. A
    // new name needs its mask at the same place in the second list. The wonder flags in the same
    // field are left to Category and get no check box here.
    table.group(QObject::tr("Other Characteristics"))
        .flags(QObject::tr("Other Characteristics"),
               {QObject::tr("Coastal Installation"), QObject::tr("Militaristic"),
                QObject::tr("Continental Mood Effects"), QObject::tr("Scientific"), QObject::tr("Commercial"),
                QObject::tr("Expansionist"), QObject::tr("Religious"), QObject::tr("Industrious")},
               {0x1, 0x2, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200}, at<&Building::characterFlags>)
        .onlyWhere(notPart);
    // Unlike the list above, this one gives no masks, so its order is all that ties a name to its
    // bit. Sorting the names or putting one in the middle would attach the later names to other
    // bits of the records already saved.
    table.group(QObject::tr("Improvements"))
        .flags(QObject::tr("Improvements"),
               {QObject::tr("Center of Empire"),         QObject::tr("Veteran Ground Units"),
                QObject::tr("+50% Research Output"),     QObject::tr("+50% Luxury Output"),
                QObject::tr("+50% Tax output"),          QObject::tr("Removes Pop. Pollution"),
                QObject::tr("Reduces Bldg. Pollution"),  QObject::tr("Resistant to Propaganda"),
                QObject::tr("Reduces Corruption"),       QObject::tr("Doubles City Growth Rate"),
                QObject::tr("Increases Luxury Trade"),   QObject::tr("Allows City Size Level 2"),
                QObject::tr("Allows City Size Level 3"), QObject::tr("Replaces All Impr. with this Flag Checked"),
                QObject::tr("Must Be Near Water"),       QObject::tr("Must Be Near a River"),
                QObject::tr("Can Explode or Meltdown"),  QObject::tr("Veteran Sea Units"),
                QObject::tr("Veteran Air Units"),        QObject::tr("Capitalization"),
                QObject::tr("Allows Water Trade"),       QObject::tr("Allows Air Trade"),
                QObject::tr("Reduces War Weariness"),    QObject::tr("Increases Shields in Water"),
                QObject::tr("Increases Food in Water")},
               at<&Building::improvementFlags>)
        .onlyWhere(notPart);
    // Open to great wonders alone. Because Category is stored at once, choosing Wonder there is
    // enough to make this list apply, without leaving the record first.
    table.group(QObject::tr("Wonders"))
        .flags(QObject::tr("Wonders"),
               {QObject::tr("Safe Sea/Ocean Travel"), QObject::tr("Gain Any Advances Owned by 2 Orvs"),
                QObject::tr("Double Combat Strength vs. Barbarians"), QObject::tr("+1 Ship Movement"),
                QObject::tr("Doubles Research Output"), QObject::tr("+1 Trade in Each Trade-Producing Tile"),
                QObject::tr("Halves Unit Upgrade Cost"), QObject::tr("Pays Maintenance For Trade Installations"),
                QObject::tr("Allows ALL Orvs to Build Nuclear Devices"),
                QObject::tr("City Growth Causes +2 Citizens (instead of +1)"), QObject::tr("+2 Free Advances"),
                QObject::tr("Reduces War Weariness in All Cities"), QObject::tr("Doubles City Defenses"),
                QObject::tr("Allows Diplomatic Victory")},
               at<&Building::wonderFlags>)
        .onlyWhere([](const Building& record) { return record.isWonder(); });
    // The counterpart for small wonders, with a flag field of its own. Reduces Corruption is also
    // the name of an improvement flag, but the two are bits in different fields and are set
    // independently.
    table.group(QObject::tr("Small Wonders"))
        .flags(QObject::tr("Small Wonders"),
               {QObject::tr("Increases Chance of Leader Appearance"), QObject::tr("Build Armies Without Leader"),
                QObject::tr("Build Larger Armies"), QObject::tr("Treasury Earns 5%"),
                QObject::tr("Build Spaceship Parts"), QObject::tr("Reduces Corruption"),
                QObject::tr("Decreases Success of Missile Attacks by 75%"), QObject::tr("Allows Spy Missions"),
                QObject::tr("Allows Healing in Enemy Territory"),
                QObject::tr("Required Goods Must Be Within City Radius")},
               at<&Building::smallWonderFlags>)
        .onlyWhere([](const Building& record) { return record.isSmallWonder(); });
    return fields;
}

// Whether a citizen type is the default decides if it can have a prerequisite, so the check box is
// stored as soon as it is clicked. If another field of the page holds a value that is refused at
// that moment, the box goes back to what the record holds.
std::vector<Field> citizenFields()
{
    std::vector<Field> fields;
    // With no loop or condition between the calls, one chain on a temporary builder is enough: the
    // temporary lives until the semicolon, and what it added stays in `fields`. The functions that
    // add fields in a loop keep a named builder.
    FieldTable<CitizenType>(fields)
        .group(QObject::tr("Citizen"))
        .text(QObject::tr("Plural name:"), at<&CitizenType::pluralName>, kNameSize)
        .text(QObject::tr("Lorecodex Entry:"), at<&CitizenType::lorecodexKey>, kKeySize)
        .check(QObject::tr("Default Citizen"), at<&CitizenType::isDefault>)
        .decidingOthers()
        .reference(QObject::tr("Prerequisite:"), "TECH", at<&CitizenType::requiredTech>)
        .onlyWhere([](const CitizenType& record) { return !record.isDefault; })
        .group(QObject::tr("Bonuses"))
        .integer(QObject::tr("Luxuries:"), at<&CitizenType::luxuries>, -10, 10)
        .integer(QObject::tr("Research:"), at<&CitizenType::research>, -10, 10)
        .integer(QObject::tr("Taxes:"), at<&CitizenType::taxes>, -10, 10);
    return fields;
}

// Both sides of the ratio start at 1, so neither can be entered as zero and the ratio has a value
// whichever side is divided by the other. For example, 3 on the left and 4 on the right give 3:4.
// The three chances are percentages and stop at 100.
std::vector<Field> cultureFields()
{
    std::vector<Field> fields;
    FieldTable<CultureLevel>(fields)
        .group(QObject::tr("Opinion"))
        .integer(QObject::tr("Chance of Successful Propaganda (%):"), at<&CultureLevel::propagandaChance>, 0, 100)
        .integer(QObject::tr("Culture Ratio, Left Side:"), at<&CultureLevel::ratioNumerator>, 1, 10)
        .integer(QObject::tr("Culture Ratio, Right Side:"), at<&CultureLevel::ratioDenominator>, 1, 10)
        .integer(QObject::tr("Initial Resistance Chance (%):"), at<&CultureLevel::initialResistance>, 0, 100)
        .integer(QObject::tr("Continued Resistance Chance (%):"), at<&CultureLevel::continuedResistance>, 0, 100);
    return fields;
}

// A single field is enough to make a page: the group gives it a box of its own, and the range is
// enforced when the page commits, not while a number is typed.
std::vector<Field> difficultyFields()
{
    std::vector<Field> fields;
    FieldTable<DifficultyLevel>(fields)
        .group(QObject::tr("Difficulty Level"))
        .integer(QObject::tr("Citizens Born Content:"), at<&DifficultyLevel::contentCitizens>, 0, 255);
    return fields;
}

// An era keeps its researchers in a fixed array with a separate count, not in a vector as the city
// names of a race are. The Researchers field therefore has its own pair of functions, which turn
// the used part of the array into a list of lines and back.
std::vector<Field> eraFields()
{
    std::vector<Field> fields;
    FieldTable<Era>(fields)
        .group(QObject::tr("Era"))
        .text(QObject::tr("Lorecodex Entry:"), at<&Era::lorecodexKey>, kKeySize)
        .lines(
            QObject::tr("Researchers:"), kNameSize, Era::kMaxResearcherNames,
            [](const Era& record) {
                // The count comes from the record and may not fit the array, so it is clamped
                // before it is used as an offset: -1 gives an empty list, and anything above the
                // maximum gives the full array. Without this the range below could run outside
                // `researcherNames`.
                const int count = std::clamp(record.researcherNameCount, 0, Era::kMaxResearcherNames);
                return std::vector<std::string>(record.researcherNames.begin(), record.researcherNames.begin() + count);
            },
            [](Era& record, const std::vector<std::string>& names) {
                // Clearing comes first because the copy overwrites only as many slots as there are
                // names. With five names before and three now, the fourth and fifth would
                // otherwise stay behind in the array.
                record.clearResearcherNames();
                // Names beyond the size of the array are dropped. The smaller of the two numbers
                // keeps the copy within both the list it reads and the array it writes; an empty
                // list gives 0, and nothing is copied.
                const std::size_t count = std::min<std::size_t>(names.size(), Era::kMaxResearcherNames);
                std::copy_n(names.begin(), count, record.researcherNames.begin());
                // The count is written after the clear and from the number of names copied, so it
                // matches the filled slots and never exceeds the maximum that the reader clamps
                // to.
                record.researcherNameCount = static_cast<int>(count);
            });
    return fields;
}

// Performed By is a set of flags and not a choice, so a mission can be open to diplomats, to
// spies, to both or to neither.
std::vector<Field> espionageFields()
{
    std::vector<Field> fields;
    FieldTable<EspionageMission>(fields)
        .group(QObject::tr("Mission"))
        .text(QObject::tr("Description:"), at<&EspionageMission::description>, kMissionDescriptionSize)
        .text(QObject::tr("Lorecodex Entry:"), at<&EspionageMission::lorecodexKey>, kKeySize)
        .flags(QObject::tr("Performed By"), {QObject::tr("Diplomats"), QObject::tr("Spies")},
               at<&EspionageMission::performedBy>);
    return fields;
}

// The minimum is 1, so no experience level can be given units that start without hit points.
std::vector<Field> experienceFields()
{
    std::vector<Field> fields;
    FieldTable<ExperienceLevel>(fields)
        .group(QObject::tr("Experience Level"))
        .integer(QObject::tr("Base Hit Points:"), at<&ExperienceLevel::baseHitPoints>, 1, 20);
    return fields;
}

// Type is stored as a number tied to the order of its three names, so they must not be sorted.
// Icon runs from 0 to 23, and `withResourceIcon()` makes the page hang the picture beside the
// number, redrawn at each change, provided the page was given art. The tile bonuses may be
// negative: a resource can take away food, shields or commerce as well as add them.
std::vector<Field> goodFields()
{
    std::vector<Field> fields;
    FieldTable<Good>(fields)
        .group(QObject::tr("Resource"))
        .text(QObject::tr("Lorecodex Entry:"), at<&Good::lorecodexKey>, kKeySize)
        .choice(QObject::tr("Type:"),
                {QObject::tr("Bonus Resource"), QObject::tr("Luxury Resource"), QObject::tr("Strategic Resource")},
                at<&Good::type>)
        .integer(QObject::tr("Appearance Ratio:"), at<&Good::appearanceRatio>, 0, 300)
        .integer(QObject::tr("Disappearance Probability:"), at<&Good::disappearanceChance>, 0, 10000)
        .integer(QObject::tr("Icon:"), at<&Good::icon>, 0, 23)
        .withResourceIcon()
        .reference(QObject::tr("Prerequisite:"), "TECH", at<&Good::requiredTech>)
        .group(QObject::tr("Tile Bonuses"))
        .integer(QObject::tr("Food:"), at<&Good::food>, -25, 25)
        .integer(QObject::tr("Shields:"), at<&Good::shields>, -25, 25)
        .integer(QObject::tr("Commerce:"), at<&Good::commerce>, -25, 25);
    return fields;
}

// This page is one of the two whose records can be added and deleted, which matters for Relations:
// its rows are governments, so their number can change while a record's own list of relations
// stays as long as it was.
std::vector<Field> governmentFields()
{
    std::vector<Field> fields;
    FieldTable<Government> table(fields);
    // Corruption, hurrying and war weariness are stored as numbers tied to the order of their
    // names, from the mildest onwards in the case of weariness. The rate cap counts in tenths, so
    // its range of 5 to 10 means 50% to 100%, and a cap of 70% is entered as 7.
    table.group(QObject::tr("Government"))
        .text(QObject::tr("Lorecodex Entry:"), at<&Government::lorecodexKey>, kKeySize)
        .reference(QObject::tr("Prerequisite:"), "TECH", at<&Government::requiredTech>)
        .check(QObject::tr("Default Type"), at<&Government::isDefault>)
        .check(QObject::tr("Transition Type"), at<&Government::isTransition>)
        .check(QObject::tr("Requires Maintenance"), at<&Government::requiresMaintenance>)
        .check(QObject::tr("Standard Tile Penalty"), at<&Government::standardTilePenalty>)
        .check(QObject::tr("Standard Trade Bonus"), at<&Government::standardTradeBonus>)
        .choice(QObject::tr("Corruption and Waste:"),
                {QObject::tr("Minimal"), QObject::tr("Nuisance"), QObject::tr("Problematic"), QObject::tr("Rampant"),
                 QObject::tr("Catastrophic"), QObject::tr("Communal")},
                at<&Government::corruption>)
        .reference(QObject::tr("Immune To:"), "ESPN", at<&Government::immuneTo>)
        .requiredReference(QObject::tr("Diplomat Level:"), "EXPR", at<&Government::diplomatLevel>)
        .requiredReference(QObject::tr("Spy Level:"), "EXPR", at<&Government::spyLevel>)
        .choice(QObject::tr("Hurrying:"),
                {QObject::tr("Cannot Hurry"), QObject::tr("Forced Labor"), QObject::tr("Paid Labor")},
                at<&Government::hurrying>)
        .choice(QObject::tr("War Weariness:"), {QObject::tr("None"), QObject::tr("Low"), QObject::tr("High")},
                at<&Government::warWeariness>)
        .integer(QObject::tr("Assimilation Chance (%):"), at<&Government::assimilationChance>, 0, 100)
        .integer(QObject::tr("Draft Limit:"), at<&Government::draftLimit>, 0, 255)
        .integer(QObject::tr("Military Police Limit:"), at<&Government::militaryPoliceLimit>, 0, 100)
        .integer(QObject::tr("Rate Cap (tenths):"), at<&Government::rateCap>, 5, 10)
        .integer(QObject::tr("Worker Rate:"), at<&Government::workerRate>, 1, 20);
    // In Free Units the value -1 means that no unit costs anything, which is why its range starts
    // there. The three fields by city size go down to -100 instead, and there -1 is an ordinary
    // number, one free unit fewer.
    table.group(QObject::tr("Unit Support"))
        .integer(QObject::tr("Free Units (-1 all):"), at<&Government::freeUnits>, -1, 1000)
        .integer(QObject::tr("Free Units per Town:"), at<&Government::freeUnitsPerTown>, -100, 100)
        .integer(QObject::tr("Free Units per City:"), at<&Government::freeUnitsPerCity>, -100, 100)
        .integer(QObject::tr("Free Units per Metropolis:"), at<&Government::freeUnitsPerMetropolis>, -100, 100)
        .integer(QObject::tr("Cost per Unit:"), at<&Government::costPerUnit>, 0, 1000);
    // The table has a row for each government of the rules and a column for each modifier, in the
    // order of the two headings. Both columns share the range -100 to 100. The cells are read and
    // written one at a time through the functions below.
    table.group(QObject::tr("Relations"))
        .table(
            QObject::tr("Relations"), "GOVT", {QObject::tr("Propaganda Modifier"), QObject::tr("Resistance Modifier")},
            -100, 100,
            [](const Government& record, int row, int column) {
                // A record may hold fewer relations than there are governments, for instance when
                // a government was added later. Such a row reads as 0 in both columns, and reading
                // does not lengthen the list.
                if (row >= static_cast<int>(record.relations.size()))
                    return 0;
                // Taken only after the check above, which ensures that the row exists. Column 0 is
                // the propaganda modifier, and any other column is the resistance modifier.
                const GovernmentRelation& relation = record.relations[static_cast<std::size_t>(row)];
                return column == 0 ? relation.propagandaModifier : relation.resistanceModifier;
            },
            [](Government& record, int row, int column, int value) {
                // Writing to a row past the end lengthens the list just far enough. With two
                // relations stored, a value for row 4 makes the size 5; rows 2 and 3 come into
                // being with default contents until they are written themselves.
                if (row >= static_cast<int>(record.relations.size()))
                    record.relations.resize(static_cast<std::size_t>(row) + 1);
                // The reference must be taken after the resize: growing a vector can move its
                // elements, and a reference taken earlier would then point to freed memory.
                GovernmentRelation& relation = record.relations[static_cast<std::size_t>(row)];
                (column == 0 ? relation.propagandaModifier : relation.resistanceModifier) = value;
            });
    // The number of titles in use is a field of its own. The title fields after it are listed up
    // to the maximum whatever this number says, so lowering it hides none of them.
    table.group(QObject::tr("Ruler Titles"))
        .integer(QObject::tr("Titles in Use:"), at<&Government::rulerTitleCount>, 0, Government::kMaxRulerTitles);
    // Male and female titles alternate in one array, so title n occupies the places 2n and 2n + 1.
    // For `title` 1 the labels say Title 2, and the places are 2 and 3. The lambdas capture
    // `title` by value because they are called long after the loop has ended.
    for (int title = 0; title < Government::kMaxRulerTitles; ++title) {
        table
            .text(
                QObject::tr("Title %1 (male):").arg(title + 1),
                [title](Government & record) -> auto& { return record.rulerTitles[2 * title]; }, kNameSize)
            .text(
                QObject::tr("Title %1 (female):").arg(title + 1),
                [title](Government & record) -> auto& { return record.rulerTitles[2 * title + 1]; }, kNameSize);
    }
    return fields;
}

// The general rules are a single record, so their page has neither an item label nor a noun. The
// spaceship parts are missing from this list on purpose: the page recognises the tag `RULE` and
// adds their box itself, after those of the fields.
std::vector<Field> generalFields()
{
    std::vector<Field> fields;
    FieldTable<GeneralRules> table(fields);
    // A group holds until the next call of `group`, and buildings up of small groups like this one
    // is what divides the page: each becomes a box, placed three to a row in the order given here.
    table.group(QObject::tr("Road Movement"))
        .integer(QObject::tr("Movement Rate Along Roads:"), at<&GeneralRules::roadMovementRate>, 1, 1000);
    // Food per citizen starts at 1 while the treasury may start at 0, so a game can begin without
    // gold, but citizens cannot be made to eat nothing.
    table.group(QObject::tr("Food and Gold"))
        .integer(QObject::tr("Food Consumption/Citizen:"), at<&GeneralRules::foodPerCitizen>, 1, 100)
        .integer(QObject::tr("Starting Treasury:"), at<&GeneralRules::startingTreasury>, 0, 1000000);
    table.group(QObject::tr("Wealth"))
        .integer(QObject::tr("Shield Cost Per Gold:"), at<&GeneralRules::shieldCostPerGold>, 1, 1000);
    // Both values start at 1, so neither rate of exchange can be entered as zero.
    table.group(QObject::tr("Hurry Production"))
        .integer(QObject::tr("Shield Value in Gold:"), at<&GeneralRules::shieldValueInGold>, 1, 1000)
        .integer(QObject::tr("Citizen Value in Shields:"), at<&GeneralRules::citizenValueInShields>, 1, 1000);
    // `inUnit` puts its text beside the number, as a label outside the spin box, so the value
    // itself remains a plain integer. It belongs to the field before it, here the chance of
    // rioting; the other fields of this group are counts and go without.
    table.group(QObject::tr("Citizen Mood"))
        .integer(QObject::tr("Chance of Rioting:"), at<&GeneralRules::riotChance>, 0, 100)
        .inUnit(QObject::tr("%"))
        .integer(QObject::tr("Minimum Population for a Celebration:"), at<&GeneralRules::celebrationMinSize>, 0, 1000)
        .integer(QObject::tr("Citizens Affected by Each Happy Face:"), at<&GeneralRules::citizensPerHappyFace>, 1, 1000)
        .integer(QObject::tr("Turn Penalty for Each Hurry Sacrifice:"), at<&GeneralRules::hurryTurnPenalty>, 0, 1000)
        .integer(QObject::tr("Turn Penalty for Each Drafted Citizen:"), at<&GeneralRules::draftTurnPenalty>, 0, 1000);
    // The two chances to intercept are percentages and stop at 100, with the unit shown beside
    // them. The number of cities for an army starts at 1, so support cannot be made free of
    // cities.
    table.group(QObject::tr("Various Unit Abilities"))
        .integer(QObject::tr("Forest Value in Shields:"), at<&GeneralRules::forestShields>, 0, 1000)
        .integer(QObject::tr("Cities Needed to Support an Army:"), at<&GeneralRules::citiesPerArmy>, 1, 1000)
        .integer(QObject::tr("Chance to Intercept Enemy Air Missions:"), at<&GeneralRules::airInterceptChance>, 0, 100)
        .inUnit(QObject::tr("%"))
        .integer(QObject::tr("Chance to Intercept Enemy Stealth Missions:"), at<&GeneralRules::stealthInterceptChance>,
                 0, 100)
        .inUnit(QObject::tr("%"));
    table.group(QObject::tr("City Size Levels"));
    // Each level adds its name and then its limit, so that the two stand together in the form. The
    // functions return `auto&` because a plain `auto` would return a copy, and a value written
    // through it would never reach the record.
    for (int level = 0; level < kCitySizeLevelCount; ++level) {
        table.text(
            QObject::tr("Level %1:").arg(level + 1),
            [level](GeneralRules & record) -> auto& { return record.citySizeNames[level]; }, kNameSize);
        // The last level has no maximum, since there is no larger one to grow into. With three
        // levels, the first two get a limit and the third is open, so `citySizeLimits` is used
        // only up to the index 1.
        if (level + 1 < kCitySizeLevelCount)
            table.integer(
                QObject::tr("Maximum Size:"),
                [level](GeneralRules & record) -> auto& { return record.citySizeLimits[level]; }, 0, 1000);
    }
    // The level names are kept in the record as a list, so a reference to the member serves for
    // both reading and writing, and no pair of functions is needed as for the researchers of an
    // era.
    table.group(QObject::tr("Culture Levels"))
        .lines(QObject::tr("Cultural Levels:"), at<&GeneralRules::borderLevelNames>, kLongNameSize, 1000)
        .integer(QObject::tr("Border Expansion Multiplier:"), at<&GeneralRules::borderExpansionFactor>, 1, 1000000);
    table.group(QObject::tr("Defensive Bonuses"));
    // There must be a label for each of the `kCitySizeLevelCount` levels, in the order of
    // `citySizeDefence`, as the loop below uses one index for both. With more levels than labels
    // it would read past the end of this array. These labels are fixed and do not follow the level
    // names entered above.
    const QString levels[] = {QObject::tr("Town:"), QObject::tr("City:"), QObject::tr("Metropolis:")};
    for (int level = 0; level < kCitySizeLevelCount; ++level)
        table.integer(
            levels[level], [level](GeneralRules & record) -> auto& { return record.citySizeDefence[level]; }, 0, 1000);
    // Still in the group Defensive Bonuses, which the loop before has filled with the bonuses by
    // city size. These five are single members of the record, so they need no index.
    table.integer(QObject::tr("Fortress:"), at<&GeneralRules::fortressDefence>, 0, 1000)
        .integer(QObject::tr("River:"), at<&GeneralRules::riverDefence>, 0, 1000)
        .integer(QObject::tr("Fortifications:"), at<&GeneralRules::fortificationsDefence>, 0, 1000)
        .integer(QObject::tr("Citizen:"), at<&GeneralRules::citizenDefence>, 0, 1000)
        .integer(QObject::tr("Building:"), at<&GeneralRules::buildingDefence>, 0, 1000);
    // Each of these points to a unit type by its place among the `PRTO` records, and the page
    // offers the units of the current rules in a list instead of asking for a number.
    table.group(QObject::tr("Default Units"))
        .reference(QObject::tr("Captured Unit:"), "PRTO", at<&GeneralRules::capturedUnit>)
        .reference(QObject::tr("Start Unit 1:"), "PRTO", at<&GeneralRules::startUnit1>)
        .reference(QObject::tr("Start Unit 2:"), "PRTO", at<&GeneralRules::startUnit2>)
        .reference(QObject::tr("Scout:"), "PRTO", at<&GeneralRules::scoutUnit>)
        .reference(QObject::tr("Battle-Created Unit:"), "PRTO", at<&GeneralRules::battleCreatedUnit>)
        .reference(QObject::tr("Build-Army Unit:"), "PRTO", at<&GeneralRules::buildArmyUnit>)
        .reference(QObject::tr("Basic Barbarian:"), "PRTO", at<&GeneralRules::basicBarbarian>)
        .reference(QObject::tr("Advanced Barbarian:"), "PRTO", at<&GeneralRules::advancedBarbarian>)
        .reference(QObject::tr("Barbarian Sea Unit:"), "PRTO", at<&GeneralRules::barbarianSeaUnit>);
    // A required reference, unlike the default units above: a game must start at some level of
    // difficulty, so this link is not one that may be left without a target.
    table.group(QObject::tr("Artificial Intelligence"))
        .requiredReference(QObject::tr("Default Difficulty Level:"), "DIFF", at<&GeneralRules::defaultDifficulty>);
    table.group(QObject::tr("Resources"))
        .reference(QObject::tr("Default Money Resource:"), "GOOD", at<&GeneralRules::defaultMoneyGood>);
    return fields;
}

// Everything about a unit type that is a yes or no goes into flag lists, each with its own member
// of the record. They take no masks, so in each of them the order of the names ties a name to its
// bit and must be kept.
std::vector<Field> unitFields()
{
    std::vector<Field> fields;
    FieldTable<UnitType> table(fields);
    // Class is a number tied to the order Land, Sea, Air. Upgrade To links one unit type to
    // another but, unlike the required building of an improvement, has no loop check, so a choice
    // there is accepted as it is made.
    table.group(QObject::tr("Unit"))
        .text(QObject::tr("Lorecodex Entry:"), at<&UnitType::lorecodexKey>, kKeySize)
        .choice(QObject::tr("Class:"), {QObject::tr("Land"), QObject::tr("Sea"), QObject::tr("Air")},
                at<&UnitType::unitClass>)
        .integer(QObject::tr("Icon:"), at<&UnitType::icon>, 0, 1000)
        .integer(QObject::tr("Cost:"), at<&UnitType::cost>, 0, 1000)
        .integer(QObject::tr("Population Cost:"), at<&UnitType::populationCost>, 0, 255)
        .reference(QObject::tr("Prerequisite:"), "TECH", at<&UnitType::requiredTech>)
        .reference(QObject::tr("Upgrade To:"), "PRTO", at<&UnitType::upgradeTo>)
        .check(QObject::tr("Zone of Control"), at<&UnitType::zoneOfControl>);
    // Movement starts at 1, where the other values may be 0: a unit that is not to move has the
    // Immobile ability for that. Both ranges share the limit `kMaxRange`, so changing the constant
    // changes them together.
    table.group(QObject::tr("Combat"))
        .integer(QObject::tr("Attack:"), at<&UnitType::attack>, 0, 1000)
        .integer(QObject::tr("Defense:"), at<&UnitType::defence>, 0, 1000)
        .integer(QObject::tr("Movement:"), at<&UnitType::moves>, 1, 100)
        .integer(QObject::tr("Bombard Strength:"), at<&UnitType::bombardStrength>, 0, 1000)
        .integer(QObject::tr("Bombard Range:"), at<&UnitType::bombardRange>, 0, UnitType::kMaxRange)
        .integer(QObject::tr("Rate of Fire:"), at<&UnitType::rateOfFire>, 0, 10)
        .integer(QObject::tr("Operational Range:"), at<&UnitType::operationalRange>, 0, UnitType::kMaxRange)
        .integer(QObject::tr("Transport Capacity:"), at<&UnitType::capacity>, 0, 100);
    table.group(QObject::tr("Required Resources"));
    // A pointer to a member can name the array `requiredGoods` but not one of its elements, so
    // `at<>` does not serve here and a lambda picks the slot. Slots count from 0 and labels from
    // 1: `slot` 2 is Resource 3.
    for (int slot = 0; slot < 3; ++slot)
        table.reference(
            QObject::tr("Resource %1:").arg(slot + 1),
            "GOOD", [slot](UnitType & record) -> auto& { return record.requiredGoods[slot]; });
    // The list can contradict itself, as nothing here keeps Wheeled and Foot Soldier apart; each
    // check box stands for one bit and knows nothing of the others.
    table.group(QObject::tr("Abilities"))
        .flags(QObject::tr("Abilities"),
               {QObject::tr("Wheeled"),
                QObject::tr("Foot Soldier"),
                QObject::tr("Blitz"),
                QObject::tr("Cruise Missile"),
                QObject::tr("All Terrain as Roads"),
                QObject::tr("Radar"),
                QObject::tr("Amphibious"),
                QObject::tr("Submarine"),
                QObject::tr("Aircraft Carrier"),
                QObject::tr("Draft"),
                QObject::tr("Immobile"),
                QObject::tr("Sinks in Sea"),
                QObject::tr("Sinks in Ocean"),
                QObject::tr("Mounted"),
                QObject::tr("Carries Foot Units Only"),
                QObject::tr("Starts Golden Age"),
                QObject::tr("Nuclear Weapon"),
                QObject::tr("Hidden Nationality"),
                QObject::tr("Army"),
                QObject::tr("Leader"),
                QObject::tr("ICBM"),
                QObject::tr("Stealth"),
                QObject::tr("Detect Invisible"),
                QObject::tr("Tactical Missile"),
                QObject::tr("Carry Tactical Missiles"),
                QObject::tr("Ranged Attack Animations"),
                QObject::tr("Rotate Before Attack")},
               at<&UnitType::abilities>);
    // Some names, such as Army, Leader, ICBM and Cruise Missile, also appear among the abilities.
    // They are separate bits in a separate member: a strategy says what the computer uses the unit
    // for, and ticking it does not give the unit the ability.
    table.group(QObject::tr("AI Strategies"))
        .flags(QObject::tr("AI Strategies"),
               {QObject::tr("Offence"), QObject::tr("Defence"), QObject::tr("Artillery"), QObject::tr("Explore"),
                QObject::tr("Army"), QObject::tr("Cruise Missile"), QObject::tr("Air Bombard"),
                QObject::tr("Air Defence"), QObject::tr("Naval Power"), QObject::tr("Air Transport"),
                QObject::tr("Naval Transport"), QObject::tr("Naval Carrier"), QObject::tr("Terraform"),
                QObject::tr("Settle"), QObject::tr("Leader"), QObject::tr("Tactical Nuke"), QObject::tr("ICBM"),
                QObject::tr("Naval Missile Transport")},
               at<&UnitType::aiStrategies>);
    // Orders shared by every kind of unit come first and the work of settlers and workers later,
    // but this is also the order of the bits, so a new order belongs at the end and not beside its
    // kin.
    table.group(QObject::tr("Orders"))
        .flags(QObject::tr("Orders"),
               {QObject::tr("Skip Turn"),
                QObject::tr("Wait"),
                QObject::tr("Fortify"),
                QObject::tr("Disband"),
                QObject::tr("Go To"),
                QObject::tr("Load"),
                QObject::tr("Unload"),
                QObject::tr("Airlift"),
                QObject::tr("Pillage"),
                QObject::tr("Bombard"),
                QObject::tr("Airdrop"),
                QObject::tr("Build Army"),
                QObject::tr("Finish Improvements"),
                QObject::tr("Upgrade Unit"),
                QObject::tr("Build Colony"),
                QObject::tr("Build City"),
                QObject::tr("Build Road"),
                QObject::tr("Build Railroad"),
                QObject::tr("Build Fort"),
                QObject::tr("Build Mine"),
                QObject::tr("Irrigate"),
                QObject::tr("Clear Forest"),
                QObject::tr("Clear Jungle"),
                QObject::tr("Plant Forest"),
                QObject::tr("Clear Pollution"),
                QObject::tr("Automate"),
                QObject::tr("Join City")},
               at<&UnitType::orders>);
    // A member of its own, apart from the orders above, although both say what a unit can be told
    // to do. Class does not restrict it: the list has no condition, so it is open for land and sea
    // units as well.
    table.group(QObject::tr("Air Missions"))
        .flags(QObject::tr("Air Missions"),
               {QObject::tr("Bombing"), QObject::tr("Recon"), QObject::tr("Interception"), QObject::tr("Re-base"),
                QObject::tr("Precision Bombing")},
               at<&UnitType::airMissions>);
    // Here the check boxes are not fixed names but the `RACE` records of the current rules, one
    // for each. The bit of a box is therefore the place of that record in its section.
    table.group(QObject::tr("Available To"))
        .recordFlags(QObject::tr("Available To"), "RACE", at<&UnitType::availableTo>);
    return fields;
}

// Much of a race is held in arrays by slot or by era, which the loops below take apart into single
// fields, and in flag members, which become lists of check boxes.
std::vector<Field> raceFields()
{
    std::vector<Field> fields;
    FieldTable<Race> table(fields);
    table.group(QObject::tr("Leader"))
        .text(QObject::tr("Leader Name:"), at<&Race::leaderName>, kNameSize)
        .text(QObject::tr("Leader Title:"), at<&Race::leaderTitle>, kShortNameSize)
        .choice(QObject::tr("Leader Gender:"), {QObject::tr("Male"), QObject::tr("Female")}, at<&Race::leaderGender>)
        .text(QObject::tr("Lorecodex Entry:"), at<&Race::lorecodexKey>, kKeySize)
        .text(QObject::tr("Adjective:"), at<&Race::adjective>, kNationNameSize)
        .text(QObject::tr("Noun:"), at<&Race::noun>, kNationNameSize)
        .choice(QObject::tr("Gender:"), {QObject::tr("Masculine"), QObject::tr("Feminine"), QObject::tr("Neuter")},
                at<&Race::gender>)
        .check(QObject::tr("Plural"), at<&Race::plural>);
    // The limits of Aggression come from `Race`, so the page cannot drift from the range the
    // record type declares. The two colours are a kind of field of their own, shown in a combo box
    // like the choices but not stored until the page commits.
    table.group(QObject::tr("Character"))
        .choice(QObject::tr("Culture Group:"),
                {QObject::tr("American"), QObject::tr("European"), QObject::tr("Mediterranean"),
                 QObject::tr("Mid East"), QObject::tr("Asian")},
                at<&Race::cultureGroup>)
        .integer(QObject::tr("Aggression:"), at<&Race::aggression>, Race::kMinAggression, Race::kMaxAggression)
        .reference(QObject::tr("Favorite Government:"), "GOVT", at<&Race::favouriteGovernment>)
        .reference(QObject::tr("Shunned Government:"), "GOVT", at<&Race::shunnedGovernment>)
        .colour(QObject::tr("Default Color:"), at<&Race::defaultColour>)
        .colour(QObject::tr("Unique Color:"), at<&Race::uniqueColour>);
    table.group(QObject::tr("Free Advances"));
    // The number of slots comes from the record type, so the page grows with the array. The slots
    // are independent of each other, and the same advance can be chosen in two of them.
    for (int slot = 0; slot < Race::kFreeTechCount; ++slot)
        table.reference(
            QObject::tr("Advance %1:").arg(slot + 1),
            "TECH", [slot](Race & record) -> auto& { return record.freeTechs[slot]; });
    // The same six traits appear among the characteristics of a building, but in another order and
    // with other bits, so the two lists cannot share their names.
    table.group(QObject::tr("Traits"))
        .flags(QObject::tr("Traits"),
               {QObject::tr("Militaristic"), QObject::tr("Commercial"), QObject::tr("Expansionist"),
                QObject::tr("Scientific"), QObject::tr("Religious"), QObject::tr("Industrious")},
               at<&Race::traitFlags>);
    table.group(QObject::tr("Governor"))
        .flags(QObject::tr("Governor"),
               {QObject::tr("Manage Citizens"), QObject::tr("Emphasize Food"), QObject::tr("Emphasize Shields"),
                QObject::tr("Emphasize Trade"), QObject::tr("Manage Production"), QObject::tr("No Wonders"),
                QObject::tr("No Small Wonders")},
               at<&Race::governorFlags>);
    // One list serves both Build Never and Build Often, so that a given bit means the same kind of
    // build in the two members. A change to its order would shift the meaning of both at once.
    const QStringList preferences = {QObject::tr("Offensive Land Units"),
                                     QObject::tr("Defensive Land Units"),
                                     QObject::tr("Artillery Land Units"),
                                     QObject::tr("Settlers"),
                                     QObject::tr("Workers"),
                                     QObject::tr("Naval Units"),
                                     QObject::tr("Air Units"),
                                     QObject::tr("Growth"),
                                     QObject::tr("Production"),
                                     QObject::tr("Happiness"),
                                     QObject::tr("Science"),
                                     QObject::tr("Wealth"),
                                     QObject::tr("Trade"),
                                     QObject::tr("Explore"),
                                     QObject::tr("Culture")};
    // The two lists are written to separate members and do not exclude each other here: the same
    // entry can be ticked under Never and under Often.
    table.group(QObject::tr("Build Never")).flags(QObject::tr("Build Never"), preferences, at<&Race::buildNever>);
    table.group(QObject::tr("Build Often")).flags(QObject::tr("Build Often"), preferences, at<&Race::buildOften>);
    // Both lists are plain members of the record and are edited one name to a line. City names are
    // held to the shorter of the two text sizes, so a name that fits a leader may be too long for
    // a city.
    table.group(QObject::tr("Names"))
        .lines(QObject::tr("City Names:"), at<&Race::cityNames>, kShortNameSize, 1000)
        .lines(QObject::tr("Great Leaders:"), at<&Race::greatLeaders>, kNameSize, 1000);
    table.group(QObject::tr("Animations"));
    // The forward and reverse files of an era are added together, so they stand one under the
    // other in the form. For `era` 0 the labels say Era 1 and both arrays are used at index 0. The
    // entries are paths, hence their own text size.
    for (int era = 0; era < kEraCount; ++era) {
        table
            .text(
                QObject::tr("Forward, Era %1:").arg(era + 1),
                [era](Race & record) -> auto& { return record.forwardAnimations[era]; }, kPathSize)
            .text(
                QObject::tr("Reverse, Era %1:").arg(era + 1),
                [era](Race & record) -> auto& { return record.reverseAnimations[era]; }, kPathSize);
    }
    return fields;
}

// Where the advance stands in the chart is part of its record, so this page can move it by
// numbers. Its prerequisites are separate links and do not follow from the position.
std::vector<Field> techFields()
{
    std::vector<Field> fields;
    FieldTable<Tech> table(fields);
    // Icons count from 0, so the highest is one less than their number. The chart position may be
    // negative in both directions, which leaves room to either side of the origin.
    table.group(QObject::tr("Advance"))
        .text(QObject::tr("Lorecodex Entry:"), at<&Tech::lorecodexKey>, kKeySize)
        .integer(QObject::tr("Cost:"), at<&Tech::cost>, 0, 1000)
        .reference(QObject::tr("Era:"), "ERAS", at<&Tech::era>)
        .integer(QObject::tr("Icon:"), at<&Tech::icon>, 0, Tech::kIconCount - 1)
        .integer(QObject::tr("Chart X:"), at<&Tech::x>, -5000, 5000)
        .integer(QObject::tr("Chart Y:"), at<&Tech::y>, -5000, 5000);
    table.group(QObject::tr("Prerequisites"));
    // An advance has four slots for prerequisites, labelled from 1. No loop check is attached to
    // them, so the page accepts a link that leads back to the same advance.
    for (int slot = 0; slot < 4; ++slot)
        table.reference(
            QObject::tr("Prerequisite %1:").arg(slot + 1),
            "TECH", [slot](Tech & record) -> auto& { return record.prerequisites[slot]; });
    // As in the other lists without masks, a name's place decides its bit, which is why related
    // effects such as Doubles Wealth and Doubles Work Rate stand far apart.
    table.group(QObject::tr("Effects"))
        .flags(QObject::tr("Effects"),
               {QObject::tr("Enables Diplomats"), QObject::tr("Irrigation Without Fresh Water"),
                QObject::tr("Enables Bridges"), QObject::tr("Disables Flood Plain Disease"),
                QObject::tr("Enables Conscription"), QObject::tr("Enables Mobilization Levels"),
                QObject::tr("Enables Recycling"), QObject::tr("Enables Precision Bombing"),
                QObject::tr("Enables Mutual Protection Pacts"), QObject::tr("Enables Right of Passage Treaties"),
                QObject::tr("Enables Military Alliances"), QObject::tr("Enables Trade Embargoes"),
                QObject::tr("Doubles Wealth"), QObject::tr("Enables Sea Trade"), QObject::tr("Enables Ocean Trade"),
                QObject::tr("Enables Map Trading"), QObject::tr("Enables Communication Trading"),
                QObject::tr("Not Required for Era Advancement"), QObject::tr("Doubles Work Rate")},
               at<&Tech::flags>);
    return fields;
}

// The turns start at 1, so a job cannot be entered as finished at once. The two resources are
// elements of an array and need lambdas that return references, as for buildings.
std::vector<Field> workerJobFields()
{
    std::vector<Field> fields;
    FieldTable<WorkerJob>(fields)
        .group(QObject::tr("Worker Job"))
        .text(QObject::tr("Lorecodex Entry:"), at<&WorkerJob::lorecodexKey>, kKeySize)
        .text(QObject::tr("Order:"), at<&WorkerJob::order>, kNameSize)
        .integer(QObject::tr("Turns to Complete:"), at<&WorkerJob::turns>, 1, 1000)
        .reference(QObject::tr("Prerequisite:"), "TECH", at<&WorkerJob::requiredTech>)
        .reference(
            QObject::tr("Resource 1:"), "GOOD", [](WorkerJob & record) -> auto& { return record.requiredGoods[0]; })
        .reference(
            QObject::tr("Resource 2:"), "GOOD", [](WorkerJob & record) -> auto& { return record.requiredGoods[1]; });
    return fields;
}

// Most of a terrain is plain numbers, but the resources it permits are a bit set whose size
// belongs to each record, and the page may offer more resources than that set has bits. Permitted
// Resources therefore has its own pair of functions.
std::vector<Field> terrainFields()
{
    std::vector<Field> fields;
    FieldTable<Terrain> table(fields);
    // Yields and bonuses cannot be negative here, while the bonuses of a resource can; only the
    // defence bonus goes below zero. Pollution Effect has an entry of its own, "(base terrain)",
    // for the case in which no terrain is named, so the entries of its list do not start with the
    // first `TERR` record.
    table.group(QObject::tr("Terrain"))
        .text(QObject::tr("Lorecodex Entry:"), at<&Terrain::lorecodexKey>, kKeySize)
        .integer(QObject::tr("Food:"), at<&Terrain::food>, 0, 25)
        .integer(QObject::tr("Shields:"), at<&Terrain::shields>, 0, 25)
        .integer(QObject::tr("Commerce:"), at<&Terrain::commerce>, 0, 25)
        .integer(QObject::tr("Irrigation Bonus:"), at<&Terrain::irrigationBonus>, 0, 25)
        .integer(QObject::tr("Mining Bonus:"), at<&Terrain::miningBonus>, 0, 25)
        .integer(QObject::tr("Road Bonus:"), at<&Terrain::roadBonus>, 0, 25)
        .integer(QObject::tr("Defense Bonus (%):"), at<&Terrain::defenceBonus>, -100, 1000)
        .integer(QObject::tr("Movement Cost:"), at<&Terrain::movementCost>, 0, 1000)
        .reference(QObject::tr("Worker Job:"), "TFRM", at<&Terrain::workerJob>)
        .reference(QObject::tr("Pollution Effect:"), "TERR", at<&Terrain::pollutionEffect>,
                   {QObject::tr("(base terrain)")});
    table.group(QObject::tr("Permitted Resources"))
        .recordFlags(
            QObject::tr("Permitted Resources"), "GOOD",
            [](const Terrain& record, int good) { return record.permits(good); },
            [](Terrain& record, int good, bool on) {
                // True when the rules hold more resources than this terrain has bits for. With 8
                // bits and `good` 10, the set is enlarged to 11, the old bits 0 to 7 are put back,
                // and bit 10 is written last. A resource within the set skips all of this.
                if (good >= record.permittedGoodsBits) {
                    // Growing the bit set clears it, so the bits that were set go back in.
                    const Terrain before = record;
                    // The copy must be made before this call, as afterwards the record no longer
                    // knows which resources it permitted. Asking for `good + 1` bits makes `good`
                    // itself the last valid index.
                    record.setMaskSize(good + 1);
                    // The bound is the size of the copy, not of the enlarged record: only the old
                    // bits have something to restore, and the new ones stay clear.
                    for (int kept = 0; kept < before.permittedGoodsBits; ++kept)
                        record.setPermitted(kept, before.permits(kept));
                }
                // Runs whether or not the set grew. Switching a resource off past the end
                // therefore also enlarges the set, with the new bit clear.
                record.setPermitted(good, on);
            });
    return fields;
}

// Width and height share their limits with the rest of the program through `kMinMapSide` and
// `kMaxMapSide`. The two are independent, so a world need not be square.
std::vector<Field> worldSizeFields()
{
    std::vector<Field> fields;
    FieldTable<WorldSize>(fields)
        .group(QObject::tr("World Size"))
        .integer(QObject::tr("Width:"), at<&WorldSize::width>, kMinMapSide, kMaxMapSide)
        .integer(QObject::tr("Height:"), at<&WorldSize::height>, kMinMapSide, kMaxMapSide)
        .integer(QObject::tr("Number of Players:"), at<&WorldSize::playerCount>, 1, 16)
        .integer(QObject::tr("Distance Between Starts:"), at<&WorldSize::startDistance>, 1, 32)
        .integer(QObject::tr("Optimal Number of Cities:"), at<&WorldSize::optimalCityCount>, 1, 1000)
        .integer(QObject::tr("Tech Rate:"), at<&WorldSize::techRate>, 0, 1000);
    return fields;
}

// Takes the title from the page names at the chooser index and does not accept one of its own,
// because `tableOfPage()` finds a table by that very title. The index is not checked and must lie
// within `PageNames()`. Adding and deleting records is off unless a page asks for it.
PageTable page(core::Tag tag, int chooserIndex, const QString& itemLabel, const QString& noun,
               std::vector<Field> fields, bool addsAndDeletes = false)
{
    return {tag, CMainFrame::PageNames()[chooserIndex], itemLabel, noun, addsAndDeletes, std::move(fields)};
}

} // namespace

// The vector is built on the first call and kept for the life of the program, so references to its
// tables and fields stay valid. The labels are translated at that moment too: a translator has to
// be installed before the first call to have any effect on them.
const std::vector<PageTable>& pageTables()
{
    static const std::vector<PageTable> tables = [] {
        std::vector<PageTable> pages;
        // The number after each tag is the place in the chooser, and the sixteen calls use each of
        // 0 to 15 once. A number used twice would leave one chooser entry without a table and one
        // table out of reach. The order of the calls decides only the order in which the pages are
        // made.
        pages.push_back(page("RULE", 8, {}, {}, generalFields()));
        pages.push_back(
            page("BLDG", 10, QObject::tr("Improvement or Wonder:"), QObject::tr("Building"), buildingFields()));
        pages.push_back(page("CTZN", 0, QObject::tr("Citizens:"), QObject::tr("Citizen Type"), citizenFields()));
        // `true` lets records be added and deleted. Only culture levels and governments have it;
        // the other sections keep the records they have.
        pages.push_back(
            page("CULT", 4, QObject::tr("Culture Level:"), QObject::tr("Culture Level"), cultureFields(), true));
        pages.push_back(
            page("DIFF", 5, QObject::tr("Difficulty Level:"), QObject::tr("Difficulty Level"), difficultyFields()));
        pages.push_back(page("ERAS", 7, QObject::tr("Era:"), QObject::tr("Era"), eraFields()));
        pages.push_back(page("ESPN", 6, QObject::tr("Mission:"), QObject::tr("Mission"), espionageFields()));
        pages.push_back(
            page("EXPR", 3, QObject::tr("Experience Level:"), QObject::tr("Experience Level"), experienceFields()));
        pages.push_back(page("GOOD", 11, QObject::tr("Resource:"), QObject::tr("Resource"), goodFields()));
        pages.push_back(
            page("GOVT", 9, QObject::tr("Government:"), QObject::tr("Government"), governmentFields(), true));
        // The flags under Available To in the unit table refer to these records by tag, so they do
        // not depend on which of the two pages is added first.
        pages.push_back(page("RACE", 1, QObject::tr("Orvelanda:"), QObject::tr("Orvelanda"), raceFields()));
        pages.push_back(page("TECH", 2, QObject::tr("Advance:"), QObject::tr("Advance"), techFields()));
        pages.push_back(page("TFRM", 14, QObject::tr("Worker Job:"), QObject::tr("Worker Job"), workerJobFields()));
        pages.push_back(page("TERR", 12, QObject::tr("Terrain:"), QObject::tr("Terrain"), terrainFields()));
        pages.push_back(page("PRTO", 13, QObject::tr("Unit:"), QObject::tr("Unit"), unitFields()));
        pages.push_back(page("WSIZ", 15, QObject::tr("World Size:"), QObject::tr("World Size"), worldSizeFields()));
        return pages;
    }();
    return tables;
}

// Needed because the tables and the chooser are ordered differently: chooser index 0 is the
// citizens page, whose table is third, so the result is 2. `page` must be a valid index into
// `PageNames()`, as it is used unchecked.
int tableOfPage(int page)
{
    const std::vector<PageTable>& tables = pageTables();
    for (std::size_t index = 0; index < tables.size(); ++index) {
        // The titles were taken from the same names when the tables were built, so comparing them
        // undoes the numbering given there. Should two pages share a title, the first table would
        // be found for both.
        if (tables[index].title == CMainFrame::PageNames()[page])
            return static_cast<int>(index);
    }
    // Reached only when no title matches; the result is then the table of the general rules, which
    // stands first, so the caller still gets an index it can use.
    return 0;
}

} // namespace editor
