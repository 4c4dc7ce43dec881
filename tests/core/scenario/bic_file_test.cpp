/*
 * Checks how BicFile turns the bytes of a scenario file into records and back. Lengths and offsets
 * are spelled out as literals, and Raw assembles input by hand, so a mistake shared by reader and
 * writer still shows. A file is a four-byte tag followed by sections; a section has its own tag,
 * one or more heading words ending in the item count, and then items that each start with their
 * length in bytes. Some tests write the shipped data and measure the result, while others feed
 * small or damaged files to read and look at the result code, the loaded sections and the values
 * left at their defaults.
 */
#include "core/scenario/bic_file.h"

#include "shipped_files.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using base::Bytes;
using test::shippedFile;
using testing::ElementsAre;

/// Bytes put together by hand, without the code under test.
struct Raw {
    // Each method below appends here and returns *this, so a file reads as one chain of calls.
    base::ByteWriter writer;

    Raw& words(std::initializer_list<int> values)
    {
        for (const int value : values)
            writer.write(value);
        return *this;
    }
    // Pads with zeros to a field of `size` bytes. The text must not be longer than that, since the
    // subtraction is unsigned and would wrap to a huge count. A text of exactly `size` bytes gets
    // no closing zero.
    Raw& text(std::string_view text, std::size_t size)
    {
        writer.bytes(base::asBytes(text));
        return zeros(size - text.size());
    }
    Raw& zeros(std::size_t count)
    {
        writer.zeros(count);
        return *this;
    }
    // The last heading word is the item count. It is written as given and not checked against the
    // items that follow, which lets a test announce more than it delivers.
    Raw& section(std::string_view tag, std::initializer_list<int> heading) { return text(tag, 4).words(heading); }
    // Puts the length before the fields, which is why they are built in a Raw of their own first.
    // An empty Raw becomes a single zero word, an item without any fields.
    Raw& item(const Raw& fields)
    {
        words({static_cast<int>(fields.writer.size())}).writer.bytes(fields.writer.data());
        return *this;
    }
};

// A chain that starts here yields a reference to a temporary, which lasts until the end of the
// full expression. Copy it to keep it, as the arrays of cases do.
Raw newFile()
{
    return Raw().text("BIC ", 4);
}

// Uses EXPECT because ASSERT needs a function that returns void. After a failed read, the test
// goes on with whatever the file holds by then.
BicFile readOk(const Raw& raw)
{
    BicFile file;
    EXPECT_EQ(file.read(raw.writer.data()), ScenarioResult::Ok);
    return file;
}

/// The first item of a section, from its length on.
Bytes firstItem(const BicFile& file, Section section)
{
    // write puts the version section first even when another section is asked for. The bytes to
    // pass over are the file tag (4), the section's tag and count (8), and its one item with a
    // length word and 720 bytes (724).
    constexpr std::size_t kMagicAndVersion = 4 + 8 + 724;
    const Bytes bytes = file.write(section);
    // What remains to be skipped is the tag and count of the section itself, or 16 bytes for
    // culture levels, which have two more words before the count. The length word stays in the
    // result, so an item's first field lies at offset 4.
    return {bytes.begin() + kMagicAndVersion + (section == Section::CultureLevels ? 16 : 8), bytes.end()};
}

int wordAt(const Bytes& bytes, std::size_t offset)
{
    return base::ByteReader(base::ByteSpan(bytes).subspan(offset)).read<int>();
}

TEST(BicFile, SectionsAreWrittenInOrderWithTheirItemLengths)
{
    const BicFile& file = shippedFile();
    const GeneralRules& rules = file.rules;
    const int goods = file.goodCount();
    // The lengths do not include the length word itself. Those with a formula grow with the rules:
    // terrains hold one bit for each good, rounded up to bytes, so 24 goods need (24 + 7) / 8 = 3
    // bytes and the item has 111.
    const std::pair<std::string_view, int> sections[] = {
        {"VER#", 720},
        {"BLDG", 248},
        {"CTZN", 116},
        {"CULT", 88},
        {"DIFF", 68},
        {"ERAS", 260},
        {"ESPN", 228},
        {"EXPR", 36},
        {"GOOD", 88},
        {"GOVT", 464 + 12 * file.governmentCount()},
        {"RULE", 268 + 4 * rules.spaceshipPartKinds() + 64 * rules.borderLevelCount()},
        {"PRTO", 156},
        {"RACE", 2368 + 24 * 76},
        {"TECH", 104},
        {"TFRM", 112},
        {"TERR", 108 + (goods + 7) / 8},
        {"WSIZ", 80},
        {"WCHR", 52},
        {"WMAP", 168 + 4 * goods},
        {"TILE", 22},
        {"CONT", 8},
    };

    const Bytes bytes = file.write();
    base::ByteReader reader(bytes);
    EXPECT_EQ(reader.text(4), "BIC ");
    for (const auto& [tag, firstLength] : sections) {
        // Has to stop the test: after a wrong tag, the reader would take arbitrary bytes for
        // counts and lengths.
        ASSERT_EQ(reader.text(4), tag);
        reader.skip(tag == "CULT" ? 8 : 0);
        const int count = reader.read<int>();
        EXPECT_EQ(count, file.lookup(tag)) << tag;
        // Peeks at the first length without moving the reader, since the loop below reads it again
        // to skip the item.
        EXPECT_EQ(wordAt(bytes, reader.position()), firstLength) << tag;
        for (int i = 0; i < count; ++i)
            reader.skip(reader.read<int>());
    }
    // Together these show that no skip ran past the end and that nothing follows the last section
    // in the list.
    EXPECT_TRUE(reader.ok() && reader.atEnd());
    // An unknown tag gives -1, which keeps it apart from a known section with 0 items.
    EXPECT_EQ(file.lookup("XXXX"), -1);
}

TEST(BicFile, FieldsLieAtTheirOffsets)
{
    BicFile file = shippedFile();
    // These parts vary in length and would shift the fields behind them. Emptied, they leave
    // offsets that can be written down as constants.
    file.rules.spaceshipPartCounts.clear();
    file.governments[0].relations.clear();
    file.races[0].cityNames.clear();
    file.terrains[0].setMaskSize(0);
    GeneralRules& rules = file.rules;
    // Offsets count from the item's length word, as firstItem returns it. The fields are pointers
    // into the local copy, so no vector of `file` may be resized while the table is in use.
    const struct {
        Section section;
        std::vector<std::pair<int*, std::size_t>> fields;
    } layouts[] = {
        {Section::Buildings,
         {{&file.buildings[0].requiredBuilding, 144},
          {&file.buildings[0].defenceBonus, 164},
          {&file.buildings[0].happy, 180},
          {&file.buildings[0].unhappyAll, 184},
          {&file.buildings[0].navalPower, 200},
          {&file.buildings[0].spaceshipPart, 216},
          {&file.buildings[0].requiredGoods[1], 232}}},
        {Section::CultureLevels,
         {{&file.cultureLevels[0].ratioDenominator, 76}, {&file.cultureLevels[0].initialResistance, 84}}},
        {Section::Governments,
         {{&file.governments[0].draftLimit, 408},
          {&file.governments[0].rateCap, 424},
          {&file.governments[0].freeUnitsPerCity, 452}}},
        {Section::GeneralRules,
         {{&rules.basicBarbarian, 108},
          {&rules.fortressDefence, 132},
          {&rules.citizenValueInShields, 156},
          {&rules.citizenDefence, 176},
          {&rules.foodPerCitizen, 200},
          {&rules.capturedUnit, 216},
          {&rules.citySizeLimits[0], 248},
          {&rules.fortificationsDefence, 260}}},
        {Section::UnitTypes,
         {{&file.unitTypes[0].defence, 88},
          {&file.unitTypes[0].attack, 96},
          {&file.unitTypes[0].rateOfFire, 108},
          {&file.unitTypes[0].upgradeTo, 120}}},
        {Section::Races,
         {{&file.races[0].shunnedGovernment, 12 + 2308},
          {&file.races[0].uniqueColour, 12 + 2320},
          {&file.races[0].freeTechs[3], 12 + 2336}}},
        {Section::Techs, {{&file.techs[0].era, 72}, {&file.techs[0].y, 84}}},
        {Section::Terrains, {{&file.terrains[0].miningBonus, 76}, {&file.terrains[0].commerce, 100}}},
        {Section::WorldSizes, {{&file.worldSizes[0].height, 68}, {&file.worldSizes[0].playerCount, 76}}},
        {Section::MapHeader,
         {{&file.map.height, 12 + 96}, {&file.map.startCount, 20 + 96}, {&file.map.width, 32 + 96}}},
    };
    // The map header stores a word for each good ahead of the fields checked, hence the 96 in its
    // offsets. With another number of goods those offsets would be wrong, so the test stops here.
    ASSERT_EQ(file.goodCount() * 4, 96);
    // Each field gets a number of its own, from 0x5001 on, so a field that is written in its
    // neighbour's place does not match.
    int mark = 0x5000;
    for (const auto& layout : layouts) {
        for (const auto& [field, offset] : layout.fields) {
            *field = ++mark;
            // The section is written anew after each mark, so the bytes show the field just
            // changed.
            EXPECT_EQ(wordAt(firstItem(file, layout.section), offset), mark) << "offset " << offset;
        }
    }
}

TEST(BicFile, RulesAndMapsSaveBackByteForByte)
{
    const Bytes rules = test::shippedBytes(kDefaultRulesFile);
    const Bytes map = test::shippedBytes(test::kShippedScenario);
    BicFile file;
    ASSERT_EQ(file.read(rules), ScenarioResult::Ok);
    EXPECT_EQ(file.loadedSections, kRulesSections | Section::Version);
    // The version section is written without being asked for, so the rules sections alone
    // reproduce the whole file.
    EXPECT_TRUE(file.write(kRulesSections) == rules);
    // Reads into the same object on purpose: the rules it already holds must not leak into the map
    // sections written next.
    ASSERT_EQ(file.read(map), ScenarioResult::Ok);
    EXPECT_TRUE(file.write(kMapSections) == map);
}

TEST(BicFile, SectionsComeInAnyOrderAndUnknownOrUnwantedOnesAreSkipped)
{
    // The sections stand in an order that write does not use, with the version last. The unknown
    // WHAT can be stepped over by its item lengths alone, including an item of length 0.
    Raw raw = newFile();
    raw.section("EXPR", {1}).item(Raw().text("Green", 32).words({4}));
    raw.section("WHAT", {2}).item(Raw().zeros(3)).item(Raw());
    raw.section("CULT", {25, 0, 1}).item(Raw().text("awed", 64));
    raw.section("CONT", {2}).item(Raw().words({0, 9})).item(Raw());
    raw.section("VER#", {1}).item(Raw().words({6, 8}));

    const BicFile all = readOk(raw);
    EXPECT_EQ(all.experienceLevels.at(0).baseHitPoints, 4);
    EXPECT_EQ(std::pair(all.cultureMinRatio, all.cultureMinRatioLevel), std::pair(25, 0));
    // The second item is empty, so its continent keeps the defaults, which are land with size 0.
    EXPECT_THAT(all.map.continents, ElementsAre(Continent{0, 9}, Continent{1, 0}));
    // The item ends after the two reserved words, so the version numbers come from the defaults.
    EXPECT_EQ(std::pair(all.version.reserved2, all.version.versionText()), std::pair(8, std::string("2.05")));

    // A version item that stops after the first reserved word: the second is reset, the first was read.
    BicFile again = all;
    again.version.title = "old";
    ASSERT_EQ(again.read(newFile().section("VER#", {1}).item(Raw().words({7})).writer.data()), ScenarioResult::Ok);
    EXPECT_EQ(std::tuple(again.version.reserved1, again.version.reserved2, again.version.title), std::tuple(7, 0, ""));
    ASSERT_EQ(again.read(newFile().section("VER#", {1}).item(Raw()).writer.data()), ScenarioResult::Ok);
    EXPECT_EQ(again.version.reserved1, 7); // a reset does not touch it

    BicFile some;
    some.experienceLevels.resize(3);
    // The mask covers the map sections, so EXPR and CULT are passed over and the three levels set
    // above remain. The version is read although the mask does not name it.
    ASSERT_EQ(some.read(raw.writer.data(), kMapSections), ScenarioResult::Ok);
    EXPECT_EQ(some.loadedSections, SectionMask({Section::Continents, Section::Version}));
    EXPECT_EQ(some.experienceLevelCount(), 3);
}

TEST(BicFile, AShortItemKeepsDefaultsAndALongOneLosesItsTail)
{
    Raw raw = newFile();
    // The name fills all of its 32 bytes, so the last one gives way to the closing zero and 31
    // characters remain.
    raw.section("BLDG", {1}).item(Raw().zeros(64).text(std::string(32, 'n'), 32).words({3}));
    // The known fields take 68 bytes. The first item has 76, and its last two words are dropped;
    // the second stops after the name, so its number stays 0.
    raw.section("DIFF", {2}).item(Raw().zeros(64).words({5, -1, -1})).item(Raw().text("Hard", 64));
    // Announces 3 relations but has only 5 bytes left for them. The three are still made, with
    // default values.
    raw.section("GOVT", {1}).item(Raw().zeros(392).words({3, 2}).zeros(1));
    // Nine goods need a mask of two bytes. The first item has none and gets zeros. In the second,
    // 0x02 sets bit 1 of the first byte, which is good 1, and 0x01 sets bit 0 of the second, which
    // is good 8.
    raw.section("TERR", {2}).item(Raw().words({9})).item(Raw().words({9}).text("\x02\x01", 2));
    // 250 kinds of parts are cut to 100, and the reader takes just 100 counts: 396 bytes of zeros
    // are the first 99, 6 is the last, and 11 already belongs to the next field.
    raw.section("RULE", {1}).item(Raw().zeros(96).words({250}).zeros(396).words({6, 11}));
    const BicFile file = readOk(raw);

    Building building;
    building.name = std::string(31, 'n');
    building.doublesHappinessOf = 3; // The key did not fit, so the next field took the bytes.
    EXPECT_EQ(file.buildings.at(0), building);
    EXPECT_THAT(file.difficultyLevels, ElementsAre(DifficultyLevel{"", 5}, DifficultyLevel{"Hard", 0}));
    EXPECT_EQ(file.governments.at(0).relations, std::vector<GovernmentRelation>(3));
    EXPECT_EQ(file.governments.at(0).hurrying, Hurrying::PaidLabour);
    EXPECT_THAT(file.terrains.at(0).permittedGoods, ElementsAre(0, 0));
    EXPECT_TRUE(file.terrains.at(1).permits(1) && file.terrains.at(1).permits(8) && !file.terrains.at(1).permits(0));
    ASSERT_EQ(file.rules.spaceshipPartKinds(), 100);
    EXPECT_EQ(std::pair(file.rules.spaceshipPartCounts[99], file.rules.advancedBarbarian), std::pair(6, 11));

    // A map header: the goods count makes a new table, whose counts are read only when the item holds them all.
    BicFile map;
    map.map.goodTileCounts = {3, 4};
    map.map.width = 40;
    const auto header = [&](const Raw& item) {
        EXPECT_EQ(map.read(newFile().section("WMAP", {1}).item(item).writer.data()), ScenarioResult::Ok);
        return std::pair(map.map.goodTileCounts, map.map.width);
    };
    using Counts = std::vector<std::int32_t>;
    // Without a goods count the old table stays, while the width falls from 40 to its default of
    // 16.
    EXPECT_EQ(header(Raw()), std::pair(Counts{3, 4}, 16));
    EXPECT_EQ(header(Raw().words({3, 5, 6})), std::pair(Counts{0, 0, 0}, 16));
    EXPECT_EQ(header(Raw().words({1, 5})), std::pair(Counts{5}, 16));
}

TEST(BicFile, AFileThatEndsInsideASectionIsRefused)
{
    // In the WHAT case, a huge count meets an item length of -1. That has to end as a file that is
    // too short, and not as a step backwards or a loop over two billion items.
    const Raw cuts[] = {
        newFile().section("EXPR", {2}).words({36}).text("Green", 32).zeros(2),  // the second item is missing
        newFile().section("EXPR", {1}).words({36}).text("Green", 32),           // the item's last field is missing
        newFile().text("EXPR", 4).zeros(2),                                     // the count is cut
        newFile().section("CULT", {25}),                                        // the culture section's words
        newFile().section("WHAT", {INT32_MAX}).words({-1}),                     // an unknown section is skipped
        newFile().section("TECH", {1}).words({200}),                            // an unwanted one too
        newFile().section("WCHR", {1}).item(Raw().words({1, 2})).text("VE", 2), // the next tag
    };
    for (const Raw& raw : cuts) {
        BicFile file;
        // TECH is missing from the mask, so its case is cut within a skipped section: skipping has
        // to notice the end of the data just as reading does.
        EXPECT_EQ(file.read(raw.writer.data(), SectionMask(Section::WorldCharacteristics) | Section::ExperienceLevels |
                                                   Section::CultureLevels),
                  ScenarioResult::TooShort)
            << base::asText(raw.writer.data()).substr(4, 4);
    }

    const Bytes whole = test::shippedBytes(test::kShippedScenario);
    // The last size lacks a single byte, which is enough for a refusal.
    for (const std::size_t size : {std::size_t{5'000}, std::size_t{20'000}, whole.size() / 2, whole.size() - 1}) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(BicFile().read(cut), ScenarioResult::TooShort) << size;
    }
    // An end between two sections is no error, so the bare file tag is a complete file that loads
    // nothing.
    EXPECT_EQ(readOk(newFile()).loadedSections, SectionMask());
}

TEST(BicFile, AReadAddsToTheSectionsFoundAndTheCallerClearsTheWordsItAsksFor)
{
    BicFile file;
    file.loadedSections = {Section::Tiles, Section::Techs};
    // A section with 0 items counts as found. Techs stays marked although it is among the sections
    // asked for and the file has none, because read adds marks and does not clear any.
    ASSERT_EQ(file.read(newFile().section("EXPR", {0}).writer.data(), kRulesSections), ScenarioResult::Ok);
    EXPECT_EQ(file.loadedSections, SectionMask({Section::Tiles, Section::Techs, Section::ExperienceLevels}));

    // One section widens to its whole group, rules or map. A caller that clears by this result
    // drops the marks of all the sections in that group.
    EXPECT_EQ(wordsOf(Section::Techs), kRulesSections);
    EXPECT_EQ(wordsOf(Section::Tiles), kMapSections);
    EXPECT_EQ(wordsOf(kAllSections | Section::Version), kAllSections | Section::Version);
}

TEST(BicFile, NationsGoWhereTheirIdsSayAndTheLastDefaultWins)
{
    BicFile written;
    written.races.resize(4);
    const auto nation = [&](int index, int id, const char* name) {
        written.races[index].id = id;
        written.races[index].name = name;
        written.races[index].aggression = 9;
    };
    // With four nations, valid places are 0 to 3. Id 2 occurs twice, and the later nation replaces
    // the earlier; id 4 is out of range and lands in place 0. No id names place 3, which therefore
    // keeps a default Race.
    nation(0, 2, "first");
    nation(1, 4, "stray");
    nation(2, 2, "second");
    nation(3, 1, "one");
    written.citizenTypes.resize(3);
    written.citizenTypes[0].isDefault = written.citizenTypes[1].isDefault = true;
    written.governments.resize(3);
    written.governments[1].isTransition = written.governments[2].isDefault = true;

    BicFile file;
    ASSERT_EQ(file.read(written.write()), ScenarioResult::Ok);
    const auto named = [](const char* name) { return testing::Field(&Race::name, name); };
    EXPECT_THAT(file.races, ElementsAre(named("stray"), named("one"), named("second"), Race{}));
    // Written as 9, the aggression is brought down to 2 on reading.
    EXPECT_EQ(file.races[1].aggression, 2);
    // Citizens 0 and 1 are both marked as default, and the later one counts.
    EXPECT_EQ(std::tie(file.defaultCitizen, file.transitionGovernment, file.defaultGovernment), std::tuple(1, 1, 2));
}

TEST(BicFile, BadFilesGiveTheirResultCodes)
{
    // The bytes are laid out so that one check decides each case. The 160,000 zeros after TILE are
    // 40,000 complete empty items, so it is the count that is refused and not a lack of data.
    // Eight zeros after TECH make two items, which leaves the third missing. For the last TERR
    // case, adding 7 to INT32_MAX to round up the mask would overflow an int, so the count has to
    // be refused before that.
    const std::pair<Raw, ScenarioResult> cases[] = {
        {Raw().text("BIC", 3), ScenarioResult::TooShort},
        {Raw().text("bic ", 4), ScenarioResult::InvalidFormat},
        {newFile().section("VER#", {1}).item(Raw().words({0, 0, 3, 0})), ScenarioResult::WrongVersion},
        {newFile().section("TECH", {-1}), ScenarioResult::InvalidFormat},
        {newFile().section("TECH", {3}).zeros(8), ScenarioResult::TooShort},
        {newFile().section("TILE", {40'000}).zeros(160'000), ScenarioResult::InvalidFormat},
        {newFile().section("RACE", {1}).item(Raw().words({1'000'000})), ScenarioResult::InvalidFormat},
        {newFile().section("WMAP", {1}).item(Raw().words({-1})), ScenarioResult::InvalidFormat},
        {newFile().section("TERR", {1}).item(Raw().words({-3})), ScenarioResult::InvalidFormat},
        {newFile().section("TERR", {1}).item(Raw().words({INT32_MAX})), ScenarioResult::InvalidFormat},
    };
    for (const auto& [raw, result] : cases)
        EXPECT_EQ(BicFile().read(raw.writer.data()), result) << base::asText(raw.writer.data()).substr(0, 8);
}

} // namespace
} // namespace core
