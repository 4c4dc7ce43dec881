/*
 * Runs the rules compiler on the shipped sources, first with one deliberate mistake at a time and
 * then as they are. Each mistake reaches the compiler through a reader that swaps in the edited
 * text of a single file, and the thrown message must name that file, the line and the reason. The
 * other tests look at the compiled result: which unit a nation upgrades to, and how the scenario's
 * starts and rivers lie on its map.
 */
#include "shipped_sources.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace rules_compiler {
namespace {

using namespace core;
using testing::HasSubstr;

constexpr const char* kScenario = "data/scenarios/inner_sea.toml";

/// Replaces the first `from` in a source by `to`, where the error is expected `linesAway` from there.
struct Mistake {
    std::string path;
    std::string from;
    std::string to;
    std::string reason;
    int linesAway = 0;
};

TEST(RulesCompiler, AMistakeIsReportedWithFileLineAndReason)
{
    const std::string techs = "data/rules/techs.toml";
    const std::string units = "data/rules/units.toml";
    const std::string pottery = "name = \"Pottery\"\n";
    // A wrong value is expected on its own line, and a line added after the name one further down
    // (1). A missing name, a circle or a prerequisite of a later era is expected on the line
    // before the name (-1).
    const Mistake mistakes[] = {
        {techs, pottery, "name = Pottery\n", "parsing"},
        {techs, pottery, pottery + "prize = 3\n", "`prize` means nothing here", 1},
        {techs, pottery, "", "`name` is missing", -1},
        {techs, pottery, "name = \"Burial Rites\"\n", "another tech has this name"},
        {techs, pottery, pottery + "requires = [\"Alchemy\"]\n", "there is no tech named \"Alchemy\"", 1},
        {techs, pottery, pottery + "requires = [\"Writing\"]\n", "run in a circle", -1},
        {techs, pottery, pottery + "requires = [\"Feudalism\"]\n", "later era", -1},
        {techs, pottery, pottery + "flags = [\"flying\"]\n", "not one of: diplomats,", 1},
        {techs, "icon = 57\nposition = [74, 180]", "icon = 57\nposition = [74, 140]", "overlaps that of Burial", -4},
        {techs, "icon = 57", "icon = 83", "`icon` must be from 0 to 82"},
        {units, "population = 2", "population = 2.5", "must be a whole number"},
        {units, "roles = [\"settle\"]", "roles = \"settle\"", "must be a list"},
        {"data/rules/general.toml", "side = 56", "side = 57", "must be even"},
        {"data/rules/nations.toml", "\"Ostia\"", "\"Łódź\"", "cannot show"},
        {"data/rules/nations.toml", "\"Ostia\"", "\"The Harbour Town of Ostia\"", "longer than 23 characters"},
        {kScenario, "rows = [\n    \"", "rows = [\n    \"?", "stands for no terrain", 1},
        {kScenario, "starts = [\n", "starts = [[0, 40],\n", "no city can stand here"},
        {kScenario, "rivers = [\n", "rivers = [[[2, 2], [5, 4]],\n", "not a corner"},
    };
    for (const Mistake& mistake : mistakes) {
        std::string edited = readShipped(mistake.path);
        const std::size_t place = edited.find(mistake.from);
        // Stops the test when the shipped text no longer holds `from`; the iterator arithmetic
        // below needs a real position.
        ASSERT_NE(place, std::string::npos) << mistake.from;
        const auto line = 1 + std::count(edited.begin(), edited.begin() + place, '\n') + mistake.linesAway;
        edited.replace(place, mistake.from.size(), mistake.to);

        // Other files still come from the source folder, so the edit is the only difference from a
        // compilation that succeeds.
        const SourceReader read = [&](const std::string& path) {
            return path == mistake.path ? edited : readShipped(path);
        };
        const auto isReport = testing::AllOf(testing::StartsWith(mistake.path + ':' + std::to_string(line) + ": "),
                                             HasSubstr(mistake.reason));
        // Both compilers run inside the lambda, so a mistake may be caught in the rules or only
        // later in the scenario.
        EXPECT_THAT([&] { compileScenario(read, kScenario, compileRules(read)); },
                    testing::ThrowsMessage<SourceError>(isReport));
    }
}

TEST(RulesCompiler, ANationsOwnUnitTakesThePlaceOfTheOneThatItReplaces)
{
    const RuleSet& rules = shippedRules();
    const auto firstUpgrade = [&](std::string_view from, std::string_view nation) {
        const UnitType* type = &rules.unitTypes[indexOfName(rules.unitTypes, from)];
        // The body runs before the first test, so the starting unit is not its own answer. Types
        // that the nation cannot build are passed over, which is why three nations starting at
        // Warrior end at different units. at() throws if a link leaves the table.
        do
            type = &rules.unitTypes.at(type->upgradeTo);
        while (!type->isAvailableTo(indexOfName(rules.races, nation)));
        return type->name;
    };
    EXPECT_EQ(firstUpgrade("Warrior", "Greece"), "Swordsman");
    EXPECT_EQ(firstUpgrade("Warrior", "Rome"), "Legionary");
    EXPECT_EQ(firstUpgrade("Warrior", "Norway"), "Huscarl");
    EXPECT_EQ(firstUpgrade("Swordsman", "Greece"), "Crossbowman");
    EXPECT_EQ(firstUpgrade("Legionary", "Rome"), "Crossbowman");

    const UnitType& huscarl = rules.unitTypes[indexOfName(rules.unitTypes, "Huscarl")];
    EXPECT_TRUE(huscarl.abilities.hasAll({Ability::FootSoldier, Ability::Amphibious, Ability::StartsGoldenAge}));
    // Techs are referred to by their index, so the name has to be looked up before comparing.
    EXPECT_EQ(huscarl.requiredTech, indexOfName(rules.techs, "Iron Working"));
    EXPECT_EQ(huscarl.lorecodexKey, "PRTO_Huscarl");
}

TEST(RulesCompiler, TheShippedScenarioGivesEveryStartARiverNearbyAndEveryRiverTwoBanks)
{
    const Map map = compileScenario(readShipped, kScenario, shippedRules()).map;
    // Counted from the tiles themselves, to check the total that the map keeps separately.
    int starts = 0;
    for (const TilePos pos : map.positions()) {
        const Tile& tile = map.tileAt(pos);
        if (tile.isStartingLocation()) {
            ++starts;
            EXPECT_TRUE(map.riverNear(pos, kNeighbourhood)) << pos.x << ", " << pos.y;
        }
        for (const int side : kEdgeDirections) {
            if (!tile.hasRiverTowards(side))
                continue;
            // A river edge is marked on both tiles that share it. If this tile has a river to the
            // north-east, the neighbour there must have one to the south-west.
            EXPECT_TRUE(map.tileAt(map.neighbour(pos, side).value()).hasRiverTowards(oppositeDirection(side)));
        }
    }
    EXPECT_EQ(starts, map.startCount);
}

} // namespace
} // namespace rules_compiler
