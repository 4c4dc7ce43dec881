/*
 * Parses the eight rule files and indexes their entries by name. parseAll loads everything up
 * front, then one Catalogue per kind checks the count and the names, so a wrong count or a
 * duplicate name stops the work before any record is read. The catalogues only point into m_files,
 * which must stay unchanged after construction.
 */
#include "assets/rules/compiler/sources.h"

#include "base/text.h"

#include <fmt/core.h>

namespace rules_compiler {
namespace {

// These values index m_files, which parseAll fills in the order of kFileNames, so both lists must
// change together.
enum File { General, Terrain, Goods, Techs, Buildings, Units, Governments, Nations };
constexpr std::string_view kFileNames[] = {"general",   "terrain", "goods",       "techs",
                                           "buildings", "units",   "governments", "nations"};

/// As many as the sheet of resource pictures holds.
constexpr int kMaxGoods = 24;
/// For the lists that nothing else limits.
constexpr int kMany = 255;

constexpr Range exactly(int count)
{
    return {count, count};
}

std::vector<Value> parseAll(const SourceReader& read)
{
    std::vector<Value> files;
    for (const std::string_view name : kFileNames) {
        const std::string path = fmt::format("data/rules/{}.toml", name);
        files.push_back(Value::parse(path, read(path)));
    }
    return files;
}

} // namespace

Catalogue::Catalogue(const Value& file, std::string_view kind, Range count)
    : m_kind(kind), m_entries(file[kind].list(count))
{
    for (const Value& entry : m_entries) {
        const Value& name = entry["name"];
        // The size is taken before the insertion, so the first entry gets 0 and the next 1. For a
        // name already there, emplace changes nothing and returns false.
        if (!m_indexes.emplace(name.text(), static_cast<int>(m_indexes.size())).second)
            name.fail(fmt::format("another {} has this name", kind));
    }
}

int Catalogue::indexOf(const Value& name) const
{
    const auto found = m_indexes.find(name.text());
    // The keys are in Windows-1252, as text() returns them, so the message converts the name back
    // to UTF-8.
    if (found == m_indexes.end())
        name.fail(fmt::format("there is no {} named \"{}\"", m_kind, base::toUtf8(name.text())));
    return found->second;
}

// Members are initialised in the order the class declares them, so m_files has to stay declared
// first: general and every catalogue are taken from it here.
Sources::Sources(const SourceReader& read)
    : m_files(parseAll(read)), general(m_files[General]["general"]),
      difficulties(m_files[General], "difficulty", exactly(core::kDifficultyCount)),
      eras(m_files[General], "era", exactly(core::kEraCount)),
      worldSizes(m_files[General], "world_size", exactly(core::kWorldSizeCount)),
      experienceLevels(m_files[General], "experience", exactly(core::kExperienceCount)),
      citizens(m_files[General], "citizen", exactly(4)), cultureLevels(m_files[General], "culture_level", {1, kMany}),
      missions(m_files[General], "mission", exactly(core::kMissionCount)),
      terrains(m_files[Terrain], "terrain", exactly(core::kTerrainCount)),
      jobs(m_files[Terrain], "job", exactly(core::kJobCount)), goods(m_files[Goods], "good", {1, kMaxGoods}),
      techs(m_files[Techs], "tech", {1, kMany}), buildings(m_files[Buildings], "building", {1, core::kMaxBuildings}),
      units(m_files[Units], "unit", {2, core::kMaxUnitTypes}),
      governments(m_files[Governments], "government", {2, kMany}),
      nations(m_files[Nations], "nation", {2, core::kMaxRaces})
{}

void Sources::checkAllRead() const
{
    for (const Value& file : m_files)
        file.checkAllRead();
}

} // namespace rules_compiler
