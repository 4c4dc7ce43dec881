/*
 * Holds one open scenario and takes it through creating, opening, editing and saving. Rules and
 * header live in m_file and the map in m_map, which works against the rules in m_file; the two are
 * joined in one BicFile only for writing. A file is read and checked in a separate Loaded and
 * replaces the document through Adopt only when it is sound, so a failed open changes nothing.
 * m_useDefaultRules and m_noMap decide which sections a save leaves out. Edits mark sections as
 * modified, and the host is told when title or views must follow.
 */
#include "editor/document/document.h"

#include "base/bytes.h"
#include "base/files.h"
#include "base/path_resolver.h"
#include "base/text.h"
#include "core/mapdraw/player_palettes.h"
#include "core/scenario/scenario.h"
#include "core/scenario/validation.h"
#include "editor/document/rules_sections.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace editor {
namespace {

constexpr std::string_view kCannotRead = "ERROR: Could not open file for reading.";
constexpr std::string_view kCannotWrite = "ERROR: Could not open file for writing.";
constexpr std::string_view kNotScenario = "ERROR: Not a valid Orv3 Scenario File.";
constexpr std::string_view kWrongVersion = "ERROR: Incompatible Orv3 Scenario File version.";
constexpr std::string_view kUntitled = "Untitled";
constexpr std::string_view kModifiedMark = " *";

/// Far more than any scenario holds; a larger file is refused before it is read.
constexpr std::uintmax_t kMaxScenarioFileSize = 64 * 1024 * 1024;

/// Whether the map's sections agree with each other: as many tiles as the size says, on a size that a map can have.
bool isConsistentMap(const core::BicFile& file)
{
    const core::Map& map = file.map;
    if (!file.loadedSections.has(core::Section::Tiles) || !file.loadedSections.has(core::Section::MapHeader))
        return false;
    // Only half of the width times height positions hold a tile, so a map of 100 by 100 needs
    // 5000. The size is tested first, so that the product is formed only for a size that a map can
    // have.
    return map.hasValidSize() && map.tileCount() == map.width * map.height / 2;
}

} // namespace

COrv3EditDoc::COrv3EditDoc(const base::PathResolver& files, DocumentHost& host) : m_files(files), m_host(host)
{
    // While this is false, OnNewDocument empties the title and description that it takes from the
    // default file.
    m_useDefaultRules = false;
    m_map.SetRules(&m_file);
}

// Reading

bool COrv3EditDoc::LoadUnitPalettes()
{
    if (m_initialized)
        return true;
    for (int index = 0; index < kUnitPalettes; ++index) {
        const std::string name = core::playerPaletteFile(index);
        const std::optional<base::Bytes> bytes = m_files.read(name);
        if (!bytes) {
            error(fmt::format("ERROR: Could not open file: {}. Check to make sure the editor is run from the folder "
                              "where Orvelanda III was installed.",
                              name));
            return false;
        }
        const std::optional<base::PcxReader> reader = base::PcxReader::open(*bytes);
        const std::optional<base::RgbPalette> palette = reader ? reader->palette() : std::nullopt;
        if (!palette) {
            error(fmt::format("ERROR: Unsupported image format. Could not open file: {}.", name));
            return false;
        }
        m_paletteColours[static_cast<std::size_t>(index)] = (*palette)[core::kSwatchEntry];
    }
    // Set only once every palette was read, so after a failure the next new or open tries them all
    // again.
    m_initialized = true;
    return true;
}

// Missing, unreadable, damaged and without any rules section all end the same way, with no result.
// ReadBic passes false because it can often do without the defaults and reports their absence
// itself when it cannot.
std::optional<core::BicFile> COrv3EditDoc::ReadDefaultRules(bool reportFailure)
{
    const std::optional<std::string> path = m_files.find(core::kDefaultRulesFile);
    std::optional<base::Bytes> bytes = path ? base::readFile(*path) : std::nullopt;
    core::BicFile defaults;
    if (!bytes || defaults.read(*bytes, core::kRulesSections) != core::ScenarioResult::Ok ||
        !defaults.loadedSections.hasAny(core::kRulesSections)) {
        if (reportFailure)
            ReportMissingDefaultRules();
        return std::nullopt;
    }
    return defaults;
}

void COrv3EditDoc::ReportMissingDefaultRules()
{
    error(std::string(kCannotRead));
}

std::optional<COrv3EditDoc::Loaded> COrv3EditDoc::ReadBic(const std::string& path)
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    std::optional<base::Bytes> bytes;
    if (!failure && size <= kMaxScenarioFileSize)
        bytes = base::readFile(path);
    if (!bytes) {
        // A file above the limit, say of 70 MiB, is reported as no scenario; one whose size or
        // contents cannot be obtained, as unreadable.
        error(std::string(failure || size <= kMaxScenarioFileSize ? kCannotRead : kNotScenario));
        return std::nullopt;
    }

    // The defaults fill only the sections that the file lacks: a scenario that holds all its rules opens without them.
    std::optional<core::BicFile> defaults = ReadDefaultRules(false);
    const bool hasDefaults = defaults.has_value();
    Loaded loaded{hasDefaults ? std::move(*defaults) : core::BicFile()};
    // The defaults leave only their rules behind. Their header, map and list of loaded sections
    // are reset, or hasRules below would be true even for a file that has no rules of its own.
    loaded.file.version = {};
    loaded.file.map = core::Map();
    loaded.file.loadedSections = {};

    const core::ScenarioResult result = loaded.file.read(*bytes, core::kAllSections);
    if (result == core::ScenarioResult::WrongVersion) {
        error(std::string(kWrongVersion));
        return std::nullopt;
    }
    // Without defaults to fill the gaps, the file must hold every rules section itself. With them,
    // any number will do, even none.
    if (!hasDefaults && !loaded.file.loadedSections.hasAll(core::kRulesSections)) {
        ReportMissingDefaultRules();
        return std::nullopt;
    }
    loaded.hasRules = loaded.file.loadedSections.hasAny(core::kRulesSections);
    loaded.hasMap = loaded.file.loadedSections.hasAny(core::kMapSections);
    std::string problem;
    // The order of the checks matters: the map is looked at only after the rules were found sound,
    // because findProblemInMap relies on them, and only after its tile count matches its size.
    if (result == core::ScenarioResult::TooShort && bytes->size() >= std::size_t{core::Tag::kLength})
        problem = "The file is damaged: it ends in the middle of a section.";
    else if (result != core::ScenarioResult::Ok)
        problem = "The file is damaged.";
    else if (problem = core::findProblemInRules(loaded.file); problem.empty() && loaded.hasMap) {
        if (!isConsistentMap(loaded.file))
            problem = "Its map has not as many tiles as its size calls for.";
        else {
            // Gives the counts one entry for each good in the rules before the map is checked
            // against them.
            loaded.file.map.goodTileCounts.resize(loaded.file.goods.size());
            problem = core::findProblemInMap(loaded.file.map, loaded.file);
        }
    }
    if (!problem.empty()) {
        error(std::string(kNotScenario) + "\n" + problem);
        return std::nullopt;
    }
    return loaded;
}

void COrv3EditDoc::Adopt(Loaded loaded, const std::string& path)
{
    // The map is moved out before m_file is overwritten, and m_file's own map is then emptied, so
    // that m_map holds the only one.
    core::Map map = std::move(loaded.file.map);
    m_file = std::move(loaded.file);
    m_file.map = core::Map();
    m_map.SetRules(&m_file);
    // Assigns just the core::Map part, so what CEditMap adds to it is not overwritten.
    static_cast<core::Map&>(m_map) = map;
    m_path = path;
    // The default rules file itself always counts as having its own rules; otherwise a save could
    // leave them out of the very file that others take them from.
    m_useDefaultRules = IsDefaultRulesFile(base::fileNameOf(path)) ? false : !loaded.hasRules;
    m_noMap = !loaded.hasMap;
    if (loaded.hasMap)
        m_map.RevalidateResources();
    else
        m_map.ResetToWorldSize();
    // Cleared directly, since SetModifiedFlag(false) does nothing when the document was unmodified
    // already, and the title must be announced in any case because the path may have changed.
    ClearSectionFlags();
    m_modified = false;
    m_host.titleChanged();
    m_host.mapReplaced();
}

bool COrv3EditDoc::OnNewDocument()
{
    if (!LoadUnitPalettes())
        return false;
    // Without a readable default rules file, once that is reported, the scenario starts with no rules.
    std::optional<core::BicFile> defaults = ReadDefaultRules();
    if (!defaults)
        defaults.emplace();
    // With the default rules already in use the scenario takes the default file's whole header; otherwise it takes
    // the header's numbers from it and starts with an empty title and description.
    if (!m_useDefaultRules) {
        defaults->version.title.clear();
        defaults->version.description.clear();
    }
    Adopt(Loaded{std::move(*defaults)}, {});
    // Both flags are set after Adopt, which derives its own values for them from the Loaded it is
    // given.
    m_useDefaultRules = true;
    m_noMap = true;
    return true;
}

bool COrv3EditDoc::OnOpenDocument(const std::string& path)
{
    if (!LoadUnitPalettes())
        return false;
    std::optional<Loaded> loaded = ReadBic(path);
    if (!loaded)
        return false;
    Adopt(std::move(*loaded), path);
    return true;
}

// A document that was never saved has no file to go back to. If reading fails, the current state
// with its changes stays.
bool COrv3EditDoc::RevertToSaved()
{
    if (m_path.empty())
        return false;
    return OnOpenDocument(m_path);
}

// Writing

bool COrv3EditDoc::SaveBic(const std::string& path)
{
    // Starts from all sections and drops those that the document does not store: rules that come
    // from the default file, and a map that is switched off.
    core::SectionMask mask = core::kAllSections;
    if (m_useDefaultRules)
        mask.clear(core::kRulesSections);
    if (m_noMap)
        mask.clear(core::kMapSections);
    // The sections are joined and the version stamped on a copy, so a failed write leaves the
    // document's header and path as they were; both are updated only after success.
    core::BicFile out = m_file;
    out.map = m_map;
    out.version.majorVersion = core::VersionRecord::kMajorVersion;
    out.version.minorVersion = core::VersionRecord::kMinorVersion;
    if (!base::replaceFile(path, out.write(mask))) {
        error(std::string(kCannotWrite));
        return false;
    }
    m_file.version.majorVersion = core::VersionRecord::kMajorVersion;
    m_file.version.minorVersion = core::VersionRecord::kMinorVersion;
    m_path = path;
    SetModifiedFlag(false);
    return true;
}

bool COrv3EditDoc::DoFileSave()
{
    std::string path = m_path;
    if (path.empty())
        path = m_host.chooseSavePath();
    return !path.empty() && SaveBic(path);
}

// Gives 0 when the caller must not go on, 1 when the changes may be dropped and 2 when they were
// saved. Yes also gives 0 if no path is chosen or the write fails, so that changes are not lost by
// closing after a failed save.
int COrv3EditDoc::PromptSaveChanges()
{
    switch (m_host.askSaveChanges(GetTitle())) {
    case DocumentHost::SaveAnswer::Cancel: return 0;
    case DocumentHost::SaveAnswer::No: return 1;
    case DocumentHost::SaveAnswer::Yes: break;
    }
    return DoFileSave() ? 2 : 0;
}

// Names

std::string COrv3EditDoc::GetTitle() const
{
    std::string title(m_path.empty() ? kUntitled : base::fileNameOf(m_path));
    if (m_modified)
        title += kModifiedMark;
    return title;
}

// Expects a bare file name, without folders, and ignores case.
bool COrv3EditDoc::IsDefaultRulesFile(std::string_view fileName)
{
    return base::equalsIgnoreCase(fileName, core::kDefaultRulesFile);
}

bool COrv3EditDoc::IsDefaultRulesDocument() const
{
    return !m_path.empty() && IsDefaultRulesFile(base::fileNameOf(m_path));
}

// What the file stores

void COrv3EditDoc::SetUseDefaultRules(bool on)
{
    // Without a readable default rules file the scenario keeps its own rules, or its next save would drop them.
    if (on && !m_useDefaultRules && !RestoreDefaultRules())
        return;
    m_useDefaultRules = on;
}

void COrv3EditDoc::ToggleUseDefaultRules()
{
    SetUseDefaultRules(!m_useDefaultRules);
    SetSectionModified(kRulesModified, true);
}

void COrv3EditDoc::ToggleNoMap()
{
    // Read before the map is marked as modified, because marking it calls SetHasMap(true) and
    // would hide the earlier state. The wanted state is set last for the same reason: a document
    // with a map ends with SetHasMap(false).
    const bool hadMap = HasMap();
    SetSectionModified(kMapModified, true);
    SetHasMap(!hadMap);
}

void COrv3EditDoc::ClearRules()
{
    // Assigning through the base reference replaces only the RuleSet part. m_map is a separate
    // object and may still refer to goods that are gone, so its resources are checked again before
    // the views are updated.
    static_cast<core::RuleSet&>(m_file) = core::RuleSet();
    SetSectionModified(kRulesModified, true);
    m_map.RevalidateResources();
    m_host.updateViews();
}

bool COrv3EditDoc::RestoreDefaultRules()
{
    std::optional<core::BicFile> defaults = ReadDefaultRules();
    if (!defaults)
        return false;
    // The header's other values come from the default file, but the scenario keeps its own title
    // and description. The copy is made before the rules are moved out of defaults.
    core::VersionRecord version = defaults->version;
    version.title = m_file.version.title;
    version.description = m_file.version.description;
    static_cast<core::RuleSet&>(m_file) = std::move(*defaults);
    m_file.version = std::move(version);
    SetSectionModified(kRulesModified, true);
    m_map.RevalidateResources();
    m_host.updateViews();
    return true;
}

// Changes

void COrv3EditDoc::SetSectionModified(std::uint8_t flags, bool set)
{
    // Changing the map implies having one, so an edit on a document without a map switches it on.
    if (set && (flags & kMapModified) != 0)
        SetHasMap(true);
    if (set) {
        m_modifiedSections |= flags;
        SetModifiedFlag(true);
        return;
    }
    if ((m_modifiedSections & flags) == 0)
        return;
    // The document stays modified while another section is still marked: with rules and map both
    // marked, clearing the map's flag changes nothing for the title, and clearing the rules' flag
    // after it makes the document unmodified.
    m_modifiedSections &= static_cast<std::uint8_t>(~flags);
    SetModifiedFlag(m_modifiedSections != 0);
}

// The host hears only of real transitions, so a series of edits announces the title once. Going
// back to unmodified also clears the section flags, which keeps the two records in agreement.
void COrv3EditDoc::SetModifiedFlag(bool modified)
{
    if (modified == m_modified)
        return;
    if (!modified)
        ClearSectionFlags();
    m_modified = modified;
    m_host.titleChanged();
}

// Requests

int COrv3EditDoc::QueryItem(int code, const ItemRef& ref, int scope)
{
    // Each scope value leaves out one part. The rules are asked before the map, and the first
    // answer other than 0 ends the search.
    if (scope != kScopeNotRules) {
        if (const int answer = answerRulesRequest(m_file, code, ref))
            return answer;
    }
    if (scope != kScopeNotMap) {
        if (const int answer = m_map.QueryItem(code, ref)) {
            if (code == REQ_RULES_CHANGED && ref.GetData())
                m_host.updateViews();
            return answer;
        }
        // Reached only when the map gave no answer; the deletion of a good updates the views all
        // the same.
        if (code == REQ_ITEM_DELETED && ref.GetTag() == core::Tag("GOOD"))
            m_host.updateViews();
    }
    if (scope != kScopeNotHeader)
        AnswerVersionRequest(code, ref);
    return 0;
}

int COrv3EditDoc::AnswerVersionRequest(int code, const ItemRef& ref)
{
    // There is exactly one header, so the count is 1. The item is the address of the live record
    // in m_file and not a copy, so a caller that writes through it changes the document, and has
    // to mark the section itself. The caller's slot must fit the request: an int for the count, a
    // void* for the item.
    if (ref.GetTag() != core::Tag("VER#"))
        return 0;
    if (code == REQ_GET_COUNT) {
        *ref.answerSlot<int>() = 1;
        return 1;
    }
    if (code == REQ_GET_ITEM) {
        *ref.answerSlot<void*>() = &m_file.version;
        return 1;
    }
    return 0;
}

void COrv3EditDoc::error(const std::string& text)
{
    m_host.showMessage(text, DocumentHost::Icon::Error);
}

} // namespace editor
