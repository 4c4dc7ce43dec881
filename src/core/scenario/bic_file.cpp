#include "core/scenario/bic_file.h"

#include "base/math.h"
#include "core/io/archive.h"
#include "core/map/map_fields.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

constexpr Tag kMagic = "BIC ";
constexpr std::size_t kMaxFileSize = 0xFFFFFFFD;
constexpr std::size_t kWordSize = sizeof(std::int32_t);
/// Tiles and continents are numbered in 16 bits, and no section has a use for more items than that.
constexpr int kMaxItems = 0xFFFF;

/// A word of a section's heading. Where the file ends first, it keeps its value.
void headingWord(Archive& archive, int& word)
{
    if (archive.reading() && archive.remaining() < kWordSize) {
        archive.pad(archive.remaining());
        archive.noteCutShort();
    } else {
        archive(word);
    }
}

/// Writes a section's count, or reads it: a count that no file could hold is refused, and one that the rest of this
/// file cannot hold means that the file was cut short.
int itemCount(Archive& archive, std::size_t present)
{
    int count = archive.reading() ? 0 : static_cast<int>(present);
    headingWord(archive, count);
    if (!archive.require(count >= 0 && count <= kMaxItems, "a section has more items than a file can hold"))
        return 0;
    if (archive.reading() && count * kWordSize > archive.remaining()) {
        archive.noteCutShort();
        archive.pad(archive.remaining());
        return 0;
    }
    return count;
}

void itemOf(Archive& archive, auto& record)
{
    archive.item([&] { archive(record); });
}

void itemOf(Archive& archive, Continent& continent)
{
    archive.item([&] { archive(continent.isLand, continent.size); });
}

template <class Record>
void recordItems(Archive& archive, std::vector<Record>& records)
{
    const int count = itemCount(archive, records.size());
    if (archive.reading())
        records.assign(count, Record{});
    for (Record& record : records)
        itemOf(archive, record);
}

/// The count of a section that has one item, whatever the count says.
void singleCount(Archive& archive)
{
    int count = 1;
    headingWord(archive, count);
}

template <class Record>
void singleItem(Archive& archive, Record& record)
{
    singleCount(archive);
    if (archive.reading())
        record = {};
    itemOf(archive, record);
}

void versionSection(Archive& archive, BicFile& file)
{
    if (archive.reading()) {
        // A reset leaves the first reserved word as it was.
        const int reserved1 = file.version.reserved1;
        singleCount(archive);
        file.version = {};
        file.version.reserved1 = reserved1;
        return itemOf(archive, file.version);
    }

    VersionRecord current = file.version;
    current.majorVersion = VersionRecord::kMajorVersion;
    current.minorVersion = VersionRecord::kMinorVersion;
    singleItem(archive, current);
}

void cultureSection(Archive& archive, BicFile& file)
{
    headingWord(archive, file.cultureMinRatio);
    headingWord(archive, file.cultureMinRatioLevel);
    recordItems(archive, file.cultureLevels);
}

void generalRulesSection(Archive& archive, BicFile& file)
{
    singleItem(archive, file.rules);
}

/// A nation goes to the place that its id names, not to that of its item.
void raceSection(Archive& archive, BicFile& file)
{
    recordItems(archive, file.races);
    if (!archive.reading())
        return;
    for (Race& race : std::exchange(file.races, std::vector<Race>(file.races.size()))) {
        race.aggression = std::clamp(race.aggression, Race::kMinAggression, Race::kMaxAggression);
        const int place = base::inRange(race.id, file.raceCount()) ? race.id : 0;
        file.races[place] = std::move(race);
    }
}

void characteristicsSection(Archive& archive, BicFile& file)
{
    WorldCharacteristics& world = file.map.characteristics;
    singleCount(archive);
    if (archive.reading())
        world = {};
    archive.item([&] { serializeCharacteristics(archive, world); });
}

void mapHeaderSection(Archive& archive, BicFile& file)
{
    Map& map = file.map;
    singleCount(archive);
    if (archive.reading())
        map.setDefaults();

    // The file has one count for each good of the rules, even when the map was made under others.
    std::vector<std::int32_t> goodTileCounts;
    if (!archive.reading()) {
        goodTileCounts = map.goodTileCounts;
        goodTileCounts.resize(file.goods.size());
    }
    // An item too short for the goods count leaves the map's counts as they were.
    bool hasGoodsCount = true;
    archive.item([&] {
        const std::size_t start = archive.position();
        archive.table(goodTileCounts);
        hasGoodsCount = archive.position() != start;
        serializeHeader(archive, map);
    });
    if (archive.reading() && hasGoodsCount)
        map.goodTileCounts = std::move(goodTileCounts);
}

void tileSection(Archive& archive, BicFile& file)
{
    Map& map = file.map;
    const int count = itemCount(archive, map.tileCount());
    if (archive.reading())
        archive.require(map.createTiles(count) || count == 0, "no map has so many tiles");
    for (int index = 0; index < map.tileCount(); ++index) {
        TileData& tile = map.tileAtIndex(index).data();
        archive.item([&] {
            archive(tile.riverFlags, tile.owner, tile.resource, tile.terrainArt, tile.flags);
            archive(tile.campName, tile.cityId, tile.colonyId, tile.continentId);
        });
    }
}

void continentSection(Archive& archive, BicFile& file)
{
    recordItems(archive, file.map.continents);
}

struct SectionFormat {
    Tag tag;
    Section section;
    /// Transfers everything that follows the tag.
    void (*body)(Archive&, BicFile&);
    int (*count)(const BicFile&) = [](const BicFile&) { return 1; };
};

template <auto Records>
void recordSection(Archive& archive, BicFile& file)
{
    recordItems(archive, file.*Records);
}

template <auto Records>
constexpr SectionFormat records(Tag tag, Section section, void (*body)(Archive&, BicFile&) = recordSection<Records>)
{
    return {tag, section, body, [](const BicFile& file) { return static_cast<int>((file.*Records).size()); }};
}

/// In the order in which they are written.
constexpr SectionFormat kFormats[] = {
    {"VER#", Section::Version, versionSection},
    records<&RuleSet::buildings>("BLDG", Section::Buildings),
    records<&RuleSet::citizenTypes>("CTZN", Section::CitizenTypes),
    records<&RuleSet::cultureLevels>("CULT", Section::CultureLevels, cultureSection),
    records<&RuleSet::difficultyLevels>("DIFF", Section::DifficultyLevels),
    records<&RuleSet::eras>("ERAS", Section::Eras),
    records<&RuleSet::espionageMissions>("ESPN", Section::EspionageMissions),
    records<&RuleSet::experienceLevels>("EXPR", Section::ExperienceLevels),
    records<&RuleSet::goods>("GOOD", Section::Goods),
    records<&RuleSet::governments>("GOVT", Section::Governments),
    {"RULE", Section::GeneralRules, generalRulesSection},
    records<&RuleSet::unitTypes>("PRTO", Section::UnitTypes),
    records<&RuleSet::races>("RACE", Section::Races, raceSection),
    records<&RuleSet::techs>("TECH", Section::Techs),
    records<&RuleSet::workerJobs>("TFRM", Section::WorkerJobs),
    records<&RuleSet::terrains>("TERR", Section::Terrains),
    records<&RuleSet::worldSizes>("WSIZ", Section::WorldSizes),
    {"WCHR", Section::WorldCharacteristics, characteristicsSection},
    {"WMAP", Section::MapHeader, mapHeaderSection},
    {"TILE", Section::Tiles, tileSection, [](const BicFile& file) { return file.map.tileCount(); }},
    {"CONT", Section::Continents, continentSection, [](const BicFile& file) { return file.map.continentCount(); }},
};

const SectionFormat* formatOf(Tag tag)
{
    const auto* format = std::ranges::find(kFormats, tag, &SectionFormat::tag);
    return format != std::end(kFormats) ? format : nullptr;
}

Tag readTag(Archive& archive)
{
    std::uint32_t word = 0;
    archive(word);
    return Tag::fromWord(word);
}

void writeTag(Archive& archive, Tag tag)
{
    std::uint32_t word = tag.word();
    archive(word);
}

void skipSection(Archive& archive, const SectionFormat* format)
{
    if (format && format->section == Section::CultureLevels)
        archive.pad(std::min(2 * kWordSize, archive.remaining()));
    int count = 0;
    headingWord(archive, count);
    for (; count > 0 && archive.remaining() > 0; --count)
        archive.item([] {});
    if (count > 0)
        archive.noteCutShort();
}

} // namespace

ScenarioResult BicFile::read(base::ByteSpan bytes, SectionMask wanted)
{
    if (bytes.size() > kMaxFileSize)
        return ScenarioResult::TooLarge;
    if (bytes.size() < Tag::kLength)
        return ScenarioResult::TooShort;
    Archive archive = Archive::reader(bytes);
    if (readTag(archive) != kMagic)
        return ScenarioResult::InvalidFormat;

    wanted.set(Section::Version);
    while (archive.remaining() >= Tag::kLength) {
        const SectionFormat* format = formatOf(readTag(archive));
        if (!format || !wanted.has(format->section)) {
            skipSection(archive, format);
            continue;
        }
        format->body(archive, *this);
        if (!archive.ok())
            return ScenarioResult::InvalidFormat;
        loadedSections.set(format->section);
        if (format->section == Section::Version && version.majorVersion != VersionRecord::kMajorVersion)
            return ScenarioResult::WrongVersion;
    }
    // A file that stops inside a section has lost the rest of it, and whatever the defaults put in its place would be
    // saved as though the file had held it: such a file is refused, not read as far as it goes.
    if (archive.isCutShort() || archive.remaining() > 0)
        return ScenarioResult::TooShort;
    findDefaults();
    return ScenarioResult::Ok;
}

base::Bytes BicFile::write(SectionMask wanted) const
{
    base::Bytes bytes;
    Archive archive = Archive::writer(bytes);
    writeTag(archive, kMagic);
    wanted.set(Section::Version);
    for (const SectionFormat& format : kFormats) {
        if (!wanted.has(format.section))
            continue;
        writeTag(archive, format.tag);
        // The field lists serve both directions, and change nothing when they write.
        format.body(archive, const_cast<BicFile&>(*this));
    }
    return bytes;
}

int BicFile::lookup(Tag section) const
{
    const SectionFormat* format = formatOf(section);
    return format ? format->count(*this) : -1;
}

} // namespace core
