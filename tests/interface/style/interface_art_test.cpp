/*
 * Checks three lookups behind the interface's art: gamma correction of a palette, the icon of a
 * unit type in an era, and picture names read from a text file. The first two run tables of cases;
 * the third writes a small icon file, builds the table from it and asks for names.
 */
#include "interface/style/interface_art.h"

#include "core/scenario/rule_set.h"
#include "tests/driver/engine_rig.h"

#include <gtest/gtest.h>

namespace interface {
namespace {

TEST(Gamma, CorrectsOnlyTheFreeEntries)
{
    struct Case {
        int gamma;
        std::uint8_t before;
        std::uint8_t after;
    };
    // Corrected channels end at 235 at most, so 250 drops to 235 even at gamma 100. At gamma 200
    // the result fits 235 * sqrt(60 / 235), about 118.7, rounded to 119.
    for (const Case& each : {Case{100, 60, 60}, {100, 235, 235}, {100, 250, 235}, {200, 60, 119}, {0, 60, 60}}) {
        base::RgbPalette colours;
        colours.fill({each.before, each.before, each.before});
        applyGammaCorrection(colours, each.gamma);
        EXPECT_EQ(colours[10].red, each.after);
        EXPECT_EQ(colours[245].blue, each.after);
        EXPECT_EQ(colours[9].red, each.before);
        EXPECT_EQ(colours[246].red, each.before);
    }
}

TEST(UnitIcons, SomeTypesChangeWithTheEra)
{
    core::RuleSet rules;
    rules.unitTypes.resize(10);
    for (int type = 0; type < 10; ++type)
        rules.unitTypes[type].icon = type;
    rules.unitTypes[4].abilities = core::Ability::Leader;
    rules.unitTypes[5].abilities = core::Ability::Army;
    // Type 8 borrows icon 4 but is given no ability here, and it still changes. The icon-4 rows
    // past era 0 fit 9 + era, so era 2 gives 11.
    rules.unitTypes[8].icon = 4;
    rules.unitTypes[9].icon = 500;

    struct Case {
        int type;
        int era;
        int icon;
    };
    for (const Case& each :
         {Case{0, 1, 0}, {0, 2, 16}, {1, 3, 17}, {2, 3, 2}, {4, 0, 4}, {4, 1, 10}, {5, 3, 15}, {8, 2, 11}, {9, 2, 500}})
        EXPECT_EQ(unitIconIndex(rules, each.type, each.era), each.icon) << each.type << " in era " << each.era;
}

TEST(IconTable, NamesPicturesByEraOrCultureGroup)
{
    test::EngineRig rig(test::EngineRig::kWithoutData);
    rig.userFolder.write("Text/PediaIcons.txt",
                         "#ICON_A\nSINGLE\nbig\nlittle\n#ICON_B\nERA\nL0\nL1\nS0\nS1\n#ICON_D\nODD\nx\n"
                         "#ICON_C\nCULTURE\nc0\nc1\nc2\nc3\nc4\n#ICON_Z\n");
    core::RuleSet rules;
    rules.eras.resize(2);
    for (const char* key : {"A", "B", "C", "D", "E"})
        rules.buildings.emplace_back().lorecodexKey = key;
    const std::vector<IconEntry> table = buildIconTable(rig.engine, rules);

    EXPECT_EQ(eraArtLookup(table[0], 1, 3, false), "little");
    // An era entry lists the large names first and then the small ones. With two eras, the small
    // one for era 1 is at index 2 + 1, which is S1. Era -1 falls back to the first name, while era
    // 2 is past the end and gives an empty one.
    EXPECT_EQ(eraArtLookup(table[1], 1, 3, false), "S1");
    EXPECT_EQ(eraArtLookup(table[1], -1, 3, true), "L0");
    EXPECT_EQ(eraArtLookup(table[1], 2, 3, true), "");
    EXPECT_EQ(eraArtLookup(table[2], 1, 3, true), "c3");
    EXPECT_EQ(eraArtLookup(table[2], 1, 0, false), "");
    EXPECT_EQ(table[3].kind, IconEntry::Kind::Unknown);
    // The text has no section for E, so its entry is a Single one with empty names.
    EXPECT_EQ(table[4].kind, IconEntry::Kind::Single);
    EXPECT_EQ(eraArtLookup(table[4], 0, 0, true), "");
}

} // namespace
} // namespace interface
