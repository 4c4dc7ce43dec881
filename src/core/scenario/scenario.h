#pragma once

#include "core/io/data_io.h"
#include "core/scenario/bic_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace base {
class PathResolver;
}

namespace core {

inline constexpr std::string_view kDefaultRulesFile = "orv3mod.bic";

/// What loading a scenario asks of the program around it. This form is silent.
class ScenarioHooks {
public:
    /// The share of a progress bar that belongs to rulesChanged().
    static constexpr int kRebuildSteps = 7;

    virtual ~ScenarioHooks() = default;

    /// Lets the player pick a file of "Scenarios"; nothing when they cancel.
    virtual std::optional<std::string> chooseScenarioFile() { return std::nullopt; }
    /// Brackets each load sequence, for the wait cursor.
    virtual void setBusy(bool /*busy*/) {}
    /// Everything that caches rules data must be rebuilt.
    virtual void rulesChanged() {}
    /// A load has left the rules as they were: a progress bar, if one is shown, moves on by kRebuildSteps.
    virtual void rulesKept() {}
    /// The default rules file holds no rules: the popup "LOAD_SCENARIO_ERROR_NO_DEFAULT_RULES".
    virtual void reportNoDefaultRules() {}
};

/// The rules of a game, the ready-made map if there is one, and where they came from. Whatever a file leaves out comes
/// from the default rules. A load that fails changes neither the rules nor the map.
///
/// As a saved object it is the "BIC " chunk followed by a scenario file without a map.
class Scenario : public BicFile, public DataIO {
public:
    bool loadedOk = false;         ///< The last load succeeded.
    bool usesDefaultRules = false; ///< The last load brought no rules of its own.
    std::string path;              ///< Of the last file opened for reading.
    std::size_t fileSize = 0;      ///< Of the last file read or written.
    std::string problem;           ///< Why validation refused the last file; else empty.
    VersionRecord refusedVersion;  ///< What the last file that gave ScenarioResult::WrongVersion said.

    /// The resolver and the hooks must outlive the scenario.
    explicit Scenario(const base::PathResolver& files, ScenarioHooks* hooks = nullptr);
    void setHooks(ScenarioHooks* hooks);

    /// Makes sure that the default rules are in memory, with no map, for a game without a scenario.
    ScenarioResult prepareNewGame();
    /// Asks the player for a file when none is given, runs the load sequence, and tells the hooks about the rules.
    ScenarioResult loadScenario(std::optional<std::string> file, SectionMask wanted = kAllSections);
    /// Reads a file, completes it from the default rules, validates it and takes it over.
    ScenarioResult loadSequence(std::string_view file, SectionMask wanted = kAllSections);

    /// Reads sections over the present ones, as they stand: no default rules, no validation.
    ScenarioResult load(std::string_view file, SectionMask wanted = kAllSections);
    /// Writes the file in the format's present version, which the scenario then says it has.
    ScenarioResult save(std::string_view file, SectionMask wanted = kAllSections);

    /// Makes the next new game read the default rules again.
    void markNotLoaded();
    /// Empties the rules, the map and the version record.
    void reset();

    bool hasMap() const { return map.tileCount() > 0; }
    bool hasDefaultRules() const { return loadedOk && usesDefaultRules; }

    void serialize(Archive& archive) override;

private:
    void stampVersion();
    std::optional<base::Bytes> open(std::string_view file);
    ScenarioResult adopt(base::ByteSpan bytes, SectionMask wanted, bool isDefaultFile);
    ScenarioResult readComplete(base::ByteSpan bytes, SectionMask wanted, bool isDefaultFile, BicFile& file) const;
    ScenarioResult readDefaultRules(RuleSet& defaults) const;
    void announceRules(bool hadDefaultRules);

    const base::PathResolver* m_files;
    ScenarioHooks* m_hooks = nullptr;
};

} // namespace core
