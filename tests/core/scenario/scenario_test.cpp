/*
 * Takes a Scenario through loading, saving and saved games, with files in a temporary folder. The
 * resolver prefers that folder to the shipped data, so a test replaces a shipped file by writing
 * one of the same name. Many tests change a copy of the shipped data, write part of it and load
 * the result. The hooks keep a log of what was reported about the rules, which tells whether they
 * were replaced, kept or not found. A scenario carries its rules and flags from one load to the
 * next, so the order of the calls within a test matters.
 */
#include "core/scenario/scenario.h"

#include "base/random.h"
#include "core/scenario/fixed_orders.h"
#include "shipped_files.h"
#include "tests/support/temp_folder.h"

#include <functional>
#include <gmock/gmock.h>

namespace core {
namespace {

using test::shippedFile;
using testing::HasSubstr;

struct RecordingHooks : ScenarioHooks {
    std::optional<std::string> chooseScenarioFile() override { return choice; }
    // Counts up and down, so calls may nest; a path that forgets to switch busy off leaves the
    // depth above 0.
    void setBusy(bool busy) override { depth += busy ? 1 : -1; }
    void rulesChanged() override { log += "changed "; }
    void rulesKept() override { log += "kept "; }
    void reportNoDefaultRules() override { log += "no-rules "; }

    // Left empty, this stands for a player who closes the file dialog without a choice.
    std::optional<std::string> choice;
    std::string log;
    int depth = 0;
};

class ScenarioTest : public testing::Test {
protected:
    // Runs after the body of every test, so failed loads too must have paired their busy calls.
    // The hooks are still alive here, as members are destroyed after this body.
    ~ScenarioTest() override { EXPECT_EQ(hooks.depth, 0); }

    /// Writes the shipped rules and map, changed by `edit`, and loads them as a scenario.
    ScenarioResult loadEdited(SectionMask sections, const std::function<void(BicFile&)>& edit)
    {
        BicFile file = shippedFile();
        edit(file);
        // Only `sections` and the version reach the file, so an edit to any other section has no
        // effect on the load.
        folder.write("edited.bic", base::asText(file.write(sections)));
        return scenario.loadScenario("edited.bic");
    }

    void loadOwnRules()
    {
        // A failed ASSERT leaves this helper but not the test that called it. The 99 serves as a
        // mark by which these rules are recognised later.
        ASSERT_EQ(loadEdited(kRulesSections, [](BicFile& file) { file.rules.riotChance = 99; }), ScenarioResult::Ok);
    }

    // The cast limits the comparison to the rules, so the map, the version and the flags may
    // differ.
    bool holdsDefaultRules() const { return static_cast<const RuleSet&>(scenario) == shippedFile(); }

    // The order of these members matters: the resolver needs the folder's path, and the scenario
    // needs the resolver and the hooks, so it is built last and destroyed first.
    test::TempFolder folder;
    base::PathResolver files{folder.path(), base::PathResolver::defaultDataFolder()};
    RecordingHooks hooks;
    Scenario scenario{files, &hooks};
};

TEST_F(ScenarioTest, TheDefaultRulesAreReadOnceAndServeMapsWithoutRules)
{
    ASSERT_EQ(scenario.prepareNewGame(), ScenarioResult::Ok);
    EXPECT_TRUE(scenario.hasDefaultRules() && holdsDefaultRules());

    // From here on a second reading of the default rules would fail, so the loads below succeed
    // only with the copy kept from the first.
    folder.write(kDefaultRulesFile, "would not load");
    EXPECT_EQ(scenario.loadScenario(std::nullopt), ScenarioResult::Cancelled);
    hooks.choice = test::kShippedScenario;
    ASSERT_EQ(scenario.loadScenario(std::nullopt), ScenarioResult::Ok);
    EXPECT_TRUE(scenario.hasDefaultRules() && holdsDefaultRules() && scenario.hasMap());
    EXPECT_EQ(scenario.version.title, "The Inner Sea");

    ASSERT_EQ(scenario.prepareNewGame(), ScenarioResult::Ok);
    EXPECT_FALSE(scenario.hasMap());
    // One entry for each successful call: the first brings in the rules, the map finds them in
    // place, and so does the second new game. The cancelled load leaves no entry.
    EXPECT_EQ(hooks.log, "changed kept kept ");
}

TEST_F(ScenarioTest, NothingOfAnEarlierScenarioSurvives)
{
    loadOwnRules();
    EXPECT_FALSE(scenario.usesDefaultRules);
    EXPECT_EQ(scenario.rules.riotChance, 99);
    // This file has a map but no rules, so the defaults have to replace the marked ones.
    ASSERT_EQ(scenario.loadScenario(std::string(test::kShippedScenario)), ScenarioResult::Ok);
    EXPECT_TRUE(scenario.hasDefaultRules() && holdsDefaultRules());

    loadOwnRules();
    EXPECT_FALSE(scenario.hasMap());
    // The file holds nothing but techs. The other rules must come from the defaults and not from
    // the scenario before, whose riotChance was 99.
    ASSERT_EQ(loadEdited(Section::Techs, [](BicFile& file) { file.techs[0].cost = 77; }), ScenarioResult::Ok);
    EXPECT_FALSE(scenario.usesDefaultRules);
    EXPECT_EQ(scenario.techs[0].cost, 77);
    EXPECT_EQ(scenario.rules, shippedFile().rules);
    EXPECT_EQ(hooks.log, "changed changed changed changed ");
}

TEST_F(ScenarioTest, AFailedLoadLeavesTheRulesButForgetsThatTheyAreTheDefaults)
{
    ASSERT_EQ(scenario.prepareNewGame(), ScenarioResult::Ok);
    BicFile future = shippedFile();
    // If the refused file were taken over even in part, the missing techs would show up in
    // holdsDefaultRules.
    future.techs.clear();
    base::Bytes bytes = future.write();
    // Byte 24 is the low byte of the major version: 4 for the file tag, 8 for the section's tag
    // and count, 4 for the item length and 8 for the two reserved words come before it.
    bytes[24] = 3;
    folder.write("future.bic", base::asText(bytes));

    EXPECT_EQ(scenario.loadScenario("future.bic"), ScenarioResult::WrongVersion);
    EXPECT_EQ(scenario.refusedVersion.versionText(), "3.05");
    EXPECT_EQ(scenario.loadScenario("missing.bic"), ScenarioResult::CannotOpen);
    const base::Bytes whole = test::shippedBytes(test::kShippedScenario);
    folder.write("cut.bic", base::asText(whole).substr(0, 100'000));
    EXPECT_EQ(scenario.loadScenario("cut.bic"), ScenarioResult::TooShort);
    EXPECT_FALSE(scenario.hasMap());
    EXPECT_TRUE(holdsDefaultRules());
    // The rules still equal the defaults, but after a failed load the scenario no longer vouches
    // for that; the flag stays false until a load succeeds.
    EXPECT_FALSE(scenario.loadedOk || scenario.usesDefaultRules);
    EXPECT_EQ(hooks.log, "changed ");
}

TEST_F(ScenarioTest, ADefaultRulesFileWithoutRulesIsReported)
{
    // The tag alone is a well-formed file without sections. Reading it works, and the lack of
    // rules has to be noticed separately.
    folder.write(kDefaultRulesFile, "BIC ");
    EXPECT_EQ(scenario.loadScenario("ORV3MOD.BIC"), ScenarioResult::NoDefaultRules);
    EXPECT_EQ(scenario.loadScenario(std::string(test::kShippedScenario)), ScenarioResult::NoDefaultRules);
    EXPECT_EQ(scenario.prepareNewGame(), ScenarioResult::NoDefaultRules);
    EXPECT_FALSE(scenario.loadedOk);
    EXPECT_EQ(hooks.log, "no-rules no-rules no-rules ");
}

TEST_F(ScenarioTest, ValuesThatWouldIndexOutOfRangeAreRefused)
{
    // Each case pairs an edit with a piece of the message it must cause. Several use the first
    // index that does not exist, such as tileCount(), goodCount() or continentCount(). In the
    // terrain case, 0xC000 puts 12 into the four bits from bit 12 up.
    const std::pair<const char*, void (*)(BicFile&)> cases[] = {
        {"terrains", [](BicFile& f) { f.terrains.pop_back(); }},
        {"worker jobs", [](BicFile& f) { f.workerJobs.resize(kJobCount - 1); }},
        {"improvements", [](BicFile& f) { f.buildings.resize(257); }},
        {"improvement 3: requiredTech", [](BicFile& f) { f.buildings[3].requiredTech = f.techCount() + 1; }},
        {"spaceshipPart", [](BicFile& f) { f.rules.spaceshipPartCounts.pop_back(); }},
        {"a unit type", [](BicFile& f) { f.rules.startUnit2 = -2; }},
        {"roadMovementRate", [](BicFile& f) { f.rules.roadMovementRate = 0; }},
        {"researcherNameCount", [](BicFile& f) { f.eras[0].researcherNameCount = 6; }},
        {"uniqueColour", [](BicFile& f) { f.races[1].uniqueColour = 32; }},
        {"bombardRange", [](BicFile& f) { f.unitTypes[0].bombardRange = 9; }},
        {"relation", [](BicFile& f) { f.governments[1].relations.pop_back(); }},
        {"traded", [](BicFile& f) { f.goods.resize(33, f.goods[0]); }},
        {"requires itself", [](BicFile& f) { f.techs[0].prerequisites[0] = indexOfName(f.techs, "Monarchy"); }},
        {"upgrades to itself", [](BicFile& f) { f.unitTypes[0].upgradeTo = 0; }},
        {"grants itself", [](BicFile& f) { f.buildings[1].gainOnContinent = 1; }},
        {"do not fill", [](BicFile& f) { f.map.height += 2; }},
        {"startTiles", [](BicFile& f) { f.map.startTiles[31] = f.map.tileCount(); }},
        {"tile 5: resource", [](BicFile& f) { f.map.tileAtIndex(5).setResource(f.goodCount()); }},
        {"terrain is 12", [](BicFile& f) { f.map.tileAtIndex(0).data().flags = TileFlags::fromBits(0xC000); }},
        {"owner", [](BicFile& f) { f.map.tileAtIndex(0).setOwner(32); }},
        {"continentId", [](BicFile& f) { f.map.tileAtIndex(0).setContinentId(f.map.continentCount()); }},
        {"cities", [](BicFile& f) { f.map.tileAtIndex(0).setCityId(0); }},
    };
    // Loads the defaults first, so that every case can show that a refused file leaves them alone.
    ASSERT_EQ(scenario.prepareNewGame(), ScenarioResult::Ok);
    for (const auto& [problem, edit] : cases) {
        EXPECT_EQ(loadEdited(kAllSections, edit), ScenarioResult::InvalidFormat) << problem;
        // The text shows that the intended check refused the file, and not another one that the
        // edit happened to trip.
        EXPECT_THAT(scenario.problem, HasSubstr(problem));
        EXPECT_TRUE(holdsDefaultRules() && !scenario.hasMap()) << problem;
    }
}

TEST_F(ScenarioTest, AMapGetsOneCountForEachGoodOfTheRules)
{
    // The shortened list of goods is not written, as the file gets map sections only. The table
    // must fit the rules that the scenario ends up with, here the defaults.
    ASSERT_EQ(loadEdited(kMapSections, [](BicFile& file) { file.goods.resize(2); }), ScenarioResult::Ok);
    EXPECT_EQ(scenario.map.goodTileCounts.size(), shippedFile().goods.size());
}

TEST_F(ScenarioTest, SavesAndLoadsTheSectionsAskedFor)
{
    ASSERT_EQ(loadEdited(kRulesSections, [](BicFile& file) { file.rules.riotChance = 99; }), ScenarioResult::Ok);
    // Whatever version the scenario held, it holds the present one once it is saved.
    scenario.version.minorVersion = 3;
    // The folder "out" does not exist yet, so save has to create it.
    ASSERT_EQ(scenario.save("out/general.bic", Section::GeneralRules), ScenarioResult::Ok);
    EXPECT_EQ(scenario.fileSize, folder.read("out/general.bic").size());
    EXPECT_EQ(scenario.version.versionText(), "2.05");
    // Here a file stands where the path needs a folder, so it cannot be opened.
    EXPECT_EQ(scenario.save("out/general.bic/inside.bic"), ScenarioResult::CannotOpen);

    ASSERT_EQ(scenario.loadScenario(std::string(test::kShippedScenario)), ScenarioResult::Ok);
    // Unlike loadScenario, this puts the file's sections on top of what is there: the general
    // rules change, while the techs, absent from the file, stay as they were.
    ASSERT_EQ(scenario.load("out/general.bic", kRulesSections), ScenarioResult::Ok);
    EXPECT_EQ(scenario.rules.riotChance, 99);
    EXPECT_EQ(scenario.techs, shippedFile().techs);
    // Only the words asked for were cleared: the map's sections are still those of the scenario.
    EXPECT_EQ(scenario.loadedSections, kMapSections | Section::GeneralRules | Section::Version);
}

TEST_F(ScenarioTest, ASavedGameCarriesOnlyRulesThatAreNotTheDefaults)
{
    ASSERT_EQ(scenario.loadScenario(std::string(test::kShippedScenario)), ScenarioResult::Ok);
    base::Bytes onDefaults;
    // 12 bytes of heading come before a file that holds just its tag (4) and the version section
    // (8 + 724). Neither the default rules nor the map are written.
    EXPECT_EQ(scenario.writeData(onDefaults), 12 + 4 + 8 + 724);
    // The heading is a tag, the word 4 and the length of what follows: 0x2E0 = 736 = 4 + 8 + 724.
    // The view is given its size of 20 because the literal contains zero bytes.
    EXPECT_TRUE(base::asText(onDefaults).starts_with(std::string_view("BIC \4\0\0\0\xE0\2\0\0BIC VER#", 20)));
    loadOwnRules();
    base::Bytes onOwnRules;
    EXPECT_EQ(scenario.writeData(onOwnRules), scenario.dataSize());

    // The result is the number of bytes used. The data has no rules, so the defaults take the
    // place of the scenario's own, and its map is gone.
    EXPECT_EQ(scenario.readData(onDefaults), std::ssize(onDefaults));
    EXPECT_TRUE(scenario.hasDefaultRules() && holdsDefaultRules() && !scenario.hasMap());
    EXPECT_EQ(scenario.version.title, "The Inner Sea");
    EXPECT_EQ(scenario.readData(onOwnRules), std::ssize(onOwnRules));
    EXPECT_EQ(scenario.rules.riotChance, 99);

    // Byte 12 is the first after the heading, the B of the inner file's tag. The failure is
    // reported as 0 bytes, and the rules from the load before remain.
    onDefaults[12] = 'X';
    EXPECT_EQ(scenario.readData(onDefaults), 0);
    EXPECT_EQ(scenario.rules.riotChance, 99);
}

TEST_F(ScenarioTest, DamageEitherFailsTheLoadOrLeavesRulesThatLoadAgain)
{
    loadOwnRules();
    base::Bytes saved;
    scenario.writeData(saved);
    base::Rand rand;
    for (int attempt = 0; attempt < 300; ++attempt) {
        base::Bytes damaged = saved;
        for (int i = 0; i < 4; ++i) {
            // rand() is at most kMax, so dividing by kMax + 1 keeps the position below the size.
            const std::size_t position = damaged.size() * rand() / (base::Rand::kMax + 1);
            damaged[position] = static_cast<std::uint8_t>(rand());
        }
        // A refusal is a valid outcome. Each attempt damages a new copy of `saved`, so what an
        // earlier one left in the scenario does not matter.
        if (scenario.readData(damaged) == 0)
            continue;
        base::Bytes again;
        scenario.writeData(again);
        // Damage may pass as a legal value, but whatever the checks accept must pass them again
        // after being written. Otherwise a game could be saved that no longer loads.
        EXPECT_GT(scenario.readData(again), 0) << attempt;
    }
}

} // namespace
} // namespace core
