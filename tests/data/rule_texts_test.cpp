#include "assets/kit/default_rules.h"
#include "base/path_resolver.h"
#include "base/text.h"
#include "core/scenario/fixed_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The encyclopedia and the icon list open a section for every entry of the rules, by the entry's key.

namespace {

const kit::Workshop& data()
{
    static const kit::Workshop workshop{.dataFolder = base::PathResolver::defaultDataFolder()};
    return workshop;
}

/// The section keys of a built text file, and the lines of one of its sections.
struct TextFile {
    explicit TextFile(const std::string& name)
    {
        std::string_view section;
        for (const std::string_view raw : base::split(base::asText(bytes = data().readData(name)), '\n')) {
            const std::string_view line = base::trim(raw);
            if (line.starts_with('#') && !line.starts_with("##")) {
                section = line.substr(1);
                keys.emplace(section);
            } else if (section == "GAME_CONCEPTS_KEYS" && !line.empty()) {
                conceptKeys.emplace_back(line);
            }
        }
    }

    base::Bytes bytes;
    std::set<std::string, std::less<>> keys;
    std::vector<std::string> conceptKeys;
};

template <typename Record>
void addKeys(std::vector<std::string>& keys, const std::vector<Record>& records, std::size_t first = 0)
{
    for (std::size_t i = first; i < records.size(); ++i)
        keys.push_back(records[i].lorecodexKey);
}

TEST(RuleTexts, EveryEntryOfTheRulesHasItsPageAndItsPictures)
{
    const core::RuleSet rules = kit::defaultRules(data());
    const TextFile pages("Text/Lorecodex.txt");
    const TextFile icons("Text/PediaIcons.txt");

    std::vector<std::string> keys{"TFRM_Build_Colony", "TERR_River", "TERR_Grassland_with_Shield",
                                  "TERR_Fresh_Water_Lake"};
    addKeys(keys, rules.techs);
    addKeys(keys, rules.buildings);
    addKeys(keys, rules.goods);
    addKeys(keys, rules.unitTypes);
    addKeys(keys, rules.workerJobs);
    addKeys(keys, rules.terrains);
    addKeys(keys, rules.governments);
    addKeys(keys, rules.races, 1); // the barbarians have no page
    for (const std::string& key : keys)
        EXPECT_TRUE(pages.keys.contains(key)) << "no page for " << key;
    ASSERT_FALSE(pages.conceptKeys.empty());
    for (const std::string& key : pages.conceptKeys)
        EXPECT_TRUE(pages.keys.contains(key)) << "no page for the concept " << key;

    // Other pages without an icon draw a picture of the game's own art; a building has none but its icon.
    for (std::size_t index = 0; index < rules.buildings.size(); ++index) {
        const core::Building& building = rules.buildings[index];
        EXPECT_TRUE(icons.keys.contains("ICON_" + building.lorecodexKey)) << "no icon for " << building.lorecodexKey;
        if (building.isAnyWonder()) {
            EXPECT_TRUE(icons.keys.contains("WON_SPLASH_" + std::to_string(index)))
                << "no splash for " << building.name;
        }
    }
    for (int era = 0; era + 1 < rules.eraCount(); ++era)
        EXPECT_TRUE(icons.keys.contains("ERA_SPLASH_ERA_" + std::to_string(era))) << "no splash leaving era " << era;
}

TEST(RuleTexts, EveryImprovementAndGoodHasALargePictureThatFillsTheEncyclopediasNiche)
{
    // The encyclopedia shows a large picture whole in a 128-pixel square, as does the wonders' advisor.
    constexpr base::Size kNiche{128, 128};
    const core::RuleSet rules = kit::defaultRules(data());
    const base::Bytes list = data().readData("Text/PediaIcons.txt");
    std::vector<std::string_view> lines;
    for (const std::string_view raw : base::split(base::asText(list), '\n'))
        lines.push_back(base::trim(raw));
    for (const core::Building& building : rules.buildings) {
        SCOPED_TRACE(building.name);
        const auto heading = std::ranges::find(lines, "#ICON_" + building.lorecodexKey);
        // One look for all, or one for each of the five culture groups.
        ASSERT_GT(lines.end() - heading, 2);
        ASSERT_TRUE(heading[1] == "SINGLE" || heading[1] == "CULTURE") << heading[1];
        const int looks = heading[1] == "SINGLE" ? 1 : core::kCultureGroupCount;
        ASSERT_GT(lines.end() - heading, 1 + looks);
        for (int look = 0; look < looks; ++look)
            EXPECT_EQ(data().readPcx(heading[2 + look]).size, kNiche) << heading[2 + look];
    }
    // A good's page shows its own large picture, and the map's token small.
    for (const core::Good& good : rules.goods) {
        SCOPED_TRACE(good.name);
        const auto heading = std::ranges::find(lines, "#ICON_" + good.lorecodexKey);
        ASSERT_GT(lines.end() - heading, 1);
        EXPECT_EQ(data().readPcx(heading[1]).size, kNiche);
    }
}

TEST(RuleTexts, EveryLineOfThePopupScriptsFitsTheReader)
{
    // The popup reader keeps 239 characters of a line; the rest of a longer one is lost in mid-word.
    constexpr std::size_t kLongestLine = 239;
    for (const std::string name : {"Text/script.txt", "Text/Tutorial.txt"}) {
        const base::Bytes bytes = data().readData(name);
        int number = 0;
        for (const std::string_view raw : base::split(base::asText(bytes), '\n')) {
            ++number;
            const std::string_view line = base::trim(raw);
            EXPECT_LE(line.size(), kLongestLine) << name << ", line " << number << ": " << line.substr(0, 40);
        }
    }
}

} // namespace
