#pragma once

#include "rules/city/governor_settings.h"
#include "rules/game/options.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class PathResolver;
}

namespace interface {

inline constexpr std::string_view kSettingsFile = "Orvelanda3.Ini";
/// The game that was last saved or loaded, without its extension.
inline constexpr std::string_view kLatestSaveKey = "Latest Save";

/// The block of settings that is read and written as a whole.
struct PreferenceRecord {
    int language = 0;
    int difficultyChoice = 0;
    /// 0 for a random one.
    int faction = 1;
    int topMenuChoice = 0;
    base::Flags<rules::Preference> preferenceCopy = rules::kDefaultPreferences;
    base::Flags<rules::RuleOption> ruleBits = rules::kDefaultRuleOptions;
    /// What a new city of the human player starts with.
    rules::GovernorSettings governor;

    // Only kept.
    int mapType = 0;
    int timeControls = 1;
    int customize = 0;
};

/// The player's settings file. Keys ignore case; every change is written at once, and the file's other lines are kept.
/// A file that cannot be written costs only the memory of the settings from one run to the next.
class Settings {
public:
    explicit Settings(const base::PathResolver& files);

    int iniGetInt(std::string_view key, int fallback = 0) const;
    /// As `iniGetInt`, and writes the value back, so that the player finds the key in the file.
    int iniGetIntAndShow(std::string_view key, int fallback = 0);
    /// The fallback as well while the file does not say that its preferences are of the present format.
    std::string iniGetPrefString(std::string_view key, std::string_view fallback = {}) const;
    /// The same for a string of bits.
    std::uint32_t iniGetPrefValue(std::string_view key, std::uint32_t fallback) const;
    void iniSetInt(std::string_view key, int value);
    void iniSetString(std::string_view key, std::string_view text);

    /// Fills `record`, and adds the stored preference bits to those of the game.
    void readPreferences(base::Flags<rules::Preference>& gamePreferences);
    /// Writes `record`, with the game's preferences as its copy.
    void savePreferences(base::Flags<rules::Preference> gamePreferences);

    PreferenceRecord record;

private:
    std::optional<std::size_t> findSection() const;
    std::optional<std::size_t> findKey(std::string_view key) const;
    std::optional<std::string_view> valueOf(std::string_view key) const;
    int numberOf(std::string_view key, int fallback) const;
    bool store(std::string_view key, std::string_view text);
    void write() const;

    const base::PathResolver& m_files;
    std::vector<std::string> m_lines;
};

} // namespace interface
