#pragma once

#include "base/pcx.h"
#include "core/scenario/bic_file.h"

#include "editor/document/edit_map.h"
#include "editor/document/item_ref.h"
#include <array>

#include <cstdint>
#include <string>
#include <string_view>

namespace base {
class PathResolver;
}

namespace editor {

/// What the document asks of the windows around it. Every text is the editor's own, ready to show.
class DocumentHost {
public:
    enum class Icon { Error, Warning, Information };
    enum class SaveAnswer { Cancel, No, Yes };

    virtual ~DocumentHost() = default;
    virtual void showMessage(const std::string& text, Icon icon) = 0;
    /// "Save changes to %1?"
    virtual SaveAnswer askSaveChanges(const std::string& title) = 0;
    /// A path for a scenario that has none yet; empty when the user cancels.
    virtual std::string chooseSavePath() = 0;
    /// The title, with " *" while modified, has changed.
    virtual void titleChanged() {}
    /// The map was replaced: brushes are re-bounded and the view scrolls back to its origin.
    virtual void mapReplaced() {}
    /// Something that is drawn may have changed.
    virtual void updateViews() {}
};

/// The modified areas of a scenario.
enum ModifiedSection : std::uint8_t {
    kRulesModified = 0x01,
    kMapModified = 0x02,
    kHeaderModified = 0x10,
    kAllModified = 0xFF,
};

/// The one open scenario: its rules, its map and its version header, with what it stores in its file, what has
/// changed, and the routing of data requests between the editor's parts.
class COrv3EditDoc {
public:
    /// Both must outlive the document. The default rules are read through `files`.
    COrv3EditDoc(const base::PathResolver& files, DocumentHost& host);

    // Files

    /// A new scenario over the default rules, with no map. False when the default rules cannot be read.
    bool OnNewDocument();
    /// Replaces the open scenario by the file's. When the file cannot be read or makes no sense, says so and keeps
    /// the open scenario as it was.
    bool OnOpenDocument(const std::string& path);
    /// Writes the scenario to a temporary file beside the path and renames it. On failure says so and changes
    /// nothing: the scenario stays modified and the old file stays whole.
    bool SaveBic(const std::string& path);
    /// Saves under the present path, or asks for one.
    bool DoFileSave();
    /// 0 when the user cancels, 1 when they decline to save, else whether the save succeeded (1 + saved).
    int PromptSaveChanges();
    /// Reads the file again. False, changing nothing, when it cannot.
    bool RevertToSaved();

    const std::string& GetPathName() const { return m_path; }
    /// The file name, or "Untitled", with " *" while modified.
    std::string GetTitle() const;
    static bool IsDefaultRulesFile(std::string_view fileName);
    bool IsDefaultRulesDocument() const;

    // What the file stores

    bool UsesDefaultRules() const { return m_useDefaultRules; }
    void SetUseDefaultRules(bool on);
    void ToggleUseDefaultRules();
    bool HasMap() const { return !m_noMap; }
    void SetHasMap(bool on) { m_noMap = !on; }
    void ToggleNoMap();

    void ClearRules();
    /// The default rules, keeping the scenario's title and description. False when they cannot be read.
    bool RestoreDefaultRules();

    // Changes

    void SetSectionModified(std::uint8_t flags, bool set);
    std::uint8_t IsSectionModified(std::uint8_t flags) const { return m_modifiedSections & flags; }
    bool IsModified() const { return m_modified; }

    // Contents

    core::RuleSet& Rules() { return m_file; }
    const core::RuleSet& Rules() const { return m_file; }
    CEditMap& Map() { return m_map; }
    const CEditMap& Map() const { return m_map; }
    core::VersionRecord& Header() { return m_file.version; }

    static constexpr int kUnitPalettes = 32;
    /// The colour that stands for each unit palette in the rules' colour choices.
    const std::array<base::Rgb, kUnitPalettes>& PaletteColours() const { return m_paletteColours; }

    /// Routes a request to the rules (scope other than 0), the map (scope other than 1) and the version header
    /// (scope other than 4). The result is the first nonzero answer of the rules or the map; the header's answer
    /// fills the slot but gives 0.
    int QueryItem(int code, const ItemRef& ref, int scope);

private:
    struct Loaded {
        core::BicFile file;
        bool hasRules = false;
        bool hasMap = false;
    };

    /// Reads a scenario file over the default rules and an empty header; nothing when it cannot, which is reported.
    std::optional<Loaded> ReadBic(const std::string& path);
    /// Reads the swatch colour of each unit palette, once; reports the first that is missing.
    bool LoadUnitPalettes();
    /// The rules of the default rules file, with its version record.
    std::optional<core::BicFile> ReadDefaultRules(bool reportFailure = true);
    void ReportMissingDefaultRules();
    void Adopt(Loaded loaded, const std::string& path);
    void SetModifiedFlag(bool modified);
    void ClearSectionFlags() { m_modifiedSections = 0; }
    int AnswerVersionRequest(int code, const ItemRef& ref);
    void error(const std::string& text);

    const base::PathResolver& m_files;
    DocumentHost& m_host;

    core::BicFile m_file; ///< The rules and the header; the map lives in `m_map`.
    CEditMap m_map;
    std::string m_path;
    bool m_noMap = true;
    bool m_useDefaultRules = true;
    bool m_modified = false;
    std::uint8_t m_modifiedSections = 0;
    bool m_initialized = false;
    std::array<base::Rgb, kUnitPalettes> m_paletteColours{};
};

} // namespace editor
