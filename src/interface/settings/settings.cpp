/*
 * Keeps the settings file in memory as a list of trimmed lines and edits it in place. Reads look a
 * key up in the game's own section each time, so the lines are the only store besides `record`.
 * Changes go through `store`, which reports whether a line really changed, and only then is the
 * whole file written again. Preferences kept as strings of bits count only when the file carries
 * the present format number; plain numbers are read regardless of it.
 */
#include "interface/settings/settings.h"

#include "base/path_resolver.h"
#include "base/text.h"
#include "engine/text/numbers.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace interface {

namespace {

constexpr std::string_view kSectionHeader = "[Orvelanda III]";
constexpr std::string_view kFormatKey = "Prefs Format";
constexpr int kPresentFormat = 1;
constexpr std::size_t kLongestValue = 255;
// Binary 11000, so bits 3 and 4 are set.
constexpr std::uint32_t kDefaultNeverBuild = 24;

bool isHeader(std::string_view line)
{
    return base::trim(line).starts_with('[');
}

// The part before the first comma, or the whole text when there is none: "3, x" gives "3".
std::string_view firstField(std::string_view text)
{
    return base::trim(text.substr(0, text.find(',')));
}

std::string bitString(std::uint32_t bits)
{
    return std::bitset<32>(bits).to_string();
}

} // namespace

Settings::Settings(const base::PathResolver& files) : m_files(files)
{
    // A file that cannot be read counts as empty, which leaves every setting at its fallback.
    const base::Bytes bytes = files.read(kSettingsFile).value_or(base::Bytes{});
    const std::string text(bytes.begin(), bytes.end());
    for (const std::string_view line : base::split(text, '\n'))
        m_lines.emplace_back(base::trim(line));
    // Blank lines at the end go, so that a key added to the last section directly follows its
    // other lines.
    while (!m_lines.empty() && m_lines.back().empty())
        m_lines.pop_back();
}

int Settings::iniGetInt(std::string_view key, int fallback) const
{
    const auto text = valueOf(key);
    return text ? base::leadingInt(*text) : fallback;
}

int Settings::iniGetIntAndShow(std::string_view key, int fallback)
{
    const int value = iniGetInt(key, fallback);
    iniSetInt(key, value);
    return value;
}

std::string Settings::iniGetPrefString(std::string_view key, std::string_view fallback) const
{
    // A missing format key reads as 0, which is not the present format, so the fallback is used
    // then too. The result is a copy, because `valueOf` only returns a view into `m_lines`.
    return std::string(iniGetInt(kFormatKey) == kPresentFormat ? valueOf(key).value_or(fallback) : fallback);
}

std::uint32_t Settings::iniGetPrefValue(std::string_view key, std::uint32_t fallback) const
{
    // The fallback is turned into bits as well, so both cases pass through the same parser: 24
    // becomes 27 zeros and "11000", and is read back as 24. The temporary string lives until the
    // parse is done, which keeps the view from `firstField` valid.
    return engine::parseBinary(firstField(iniGetPrefString(key, bitString(fallback))));
}

void Settings::iniSetInt(std::string_view key, int value)
{
    iniSetString(key, std::to_string(value));
}

void Settings::iniSetString(std::string_view key, std::string_view text)
{
    if (store(key, text))
        write();
}

void Settings::readPreferences(base::Flags<rules::Preference>& gamePreferences)
{
    // The bit sets have different flag types, so the lambda takes the type from its argument and
    // converts the parsed number with that type's `fromBits`.
    const auto readBits = [this]<typename Set>(Set& flags, std::string_view key, std::uint32_t fallback) {
        flags = Set::fromBits(iniGetPrefValue(key, fallback));
    };
    record.language = iniGetInt("Language");
    record.difficultyChoice = numberOf("Difficulty", 0);
    record.mapType = numberOf("Map Type", 0);
    record.topMenuChoice = numberOf("Top Menu", 0);
    record.faction = numberOf("Faction", 1);
    readBits(record.preferenceCopy, "Preferences", rules::kDefaultPreferences.bits());
    record.customize = numberOf("Customize", 0);
    readBits(record.ruleBits, "Rules", rules::kDefaultRuleOptions.bits());
    record.timeControls = numberOf("Time Controls", 1);
    readBits(record.governor.flags, "Governor", 0);
    readBits(record.governor.buildNever, "Gov Prod Never", kDefaultNeverBuild);
    readBits(record.governor.buildOften, "Gov Prod Often", 0);
    // Only adds bits: a preference that is off in the file stays on if the game already has it on.
    gamePreferences |= record.preferenceCopy;
}

void Settings::savePreferences(base::Flags<rules::Preference> gamePreferences)
{
    // Must come before the table below, which takes its "Preferences" text from this copy.
    record.preferenceCopy = gamePreferences;
    // The format number is written along with the values, since without it the next run would
    // ignore the stored bits. The language is read but is not among these entries.
    const std::pair<std::string_view, std::string> entries[] = {
        {kFormatKey, std::to_string(kPresentFormat)},
        {"Difficulty", std::to_string(record.difficultyChoice)},
        {"Map Type", std::to_string(record.mapType)},
        {"Top Menu", std::to_string(record.topMenuChoice)},
        {"Faction", std::to_string(record.faction)},
        {"Preferences", bitString(record.preferenceCopy.bits())},
        {"Rules", bitString(record.ruleBits.bits())},
        {"Customize", std::to_string(record.customize)},
        {"Time Controls", std::to_string(record.timeControls)},
        {"Governor", bitString(record.governor.flags.bits())},
        {"Gov Prod Never", bitString(record.governor.buildNever.bits())},
        {"Gov Prod Often", bitString(record.governor.buildOften.bits())},
    };
    bool changed = false;
    // `|=` does not short-circuit, so each entry is stored even after one has changed, and the
    // file is written at most once for them all.
    for (const auto& [key, text] : entries)
        changed |= store(key, text);
    if (changed)
        write();
}

std::optional<std::size_t> Settings::findSection() const
{
    for (std::size_t index = 0; index < m_lines.size(); ++index)
        if (base::equalsIgnoreCase(m_lines[index], kSectionHeader))
            return index;
    return std::nullopt;
}

std::optional<std::size_t> Settings::findKey(std::string_view key) const
{
    const auto section = findSection();
    if (!section)
        return std::nullopt;
    // The search ends at the next section's header, so the same key in another section is not
    // found. Of duplicates within the section the first counts.
    for (std::size_t index = *section + 1; index < m_lines.size() && !isHeader(m_lines[index]); ++index) {
        const std::string_view line = m_lines[index];
        const std::size_t sign = line.find('=');
        if (sign != std::string_view::npos && base::equalsIgnoreCase(base::trim(line.substr(0, sign)), key))
            return index;
    }
    return std::nullopt;
}

std::optional<std::string_view> Settings::valueOf(std::string_view key) const
{
    const auto index = findKey(key);
    if (!index)
        return std::nullopt;
    const std::string_view line = m_lines[*index];
    // `findKey` only returns lines with an equals sign, so the search here succeeds. Only the
    // first sign separates; later ones belong to the value. The view points into `m_lines` and
    // must not be kept across a call that changes them.
    return base::trim(line.substr(line.find('=') + 1)).substr(0, kLongestValue);
}

int Settings::numberOf(std::string_view key, int fallback) const
{
    const auto text = valueOf(key);
    return text ? engine::parseNumber(firstField(*text)) : fallback;
}

/// True when the lines have changed.
bool Settings::store(std::string_view key, std::string_view text)
{
    // A line end in a file's name must not begin a key of its own.
    const std::string line = std::string(key) + "=" + std::string(text.substr(0, text.find_first_of("\r\n")));
    // Compares the whole line, not just the value: "Faction = 3" is replaced by "Faction=3" and
    // counts as a change.
    if (const auto index = findKey(key))
        return std::exchange(m_lines[*index], line) != line;

    if (!findSection())
        m_lines.emplace_back(kSectionHeader);
    // Taken after the header may have been appended, since that can move the lines and invalidate
    // iterators.
    const auto firstLine = m_lines.begin() + static_cast<std::ptrdiff_t>(*findSection()) + 1;
    // The new key goes in before the next header, or at the end of the file if this section is the
    // last.
    m_lines.insert(std::find_if(firstLine, m_lines.end(), isHeader), line);
    return true;
}

void Settings::write() const
{
    base::Bytes bytes;
    for (const std::string& line : m_lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\n');
    }
    static_cast<void>(m_files.write(kSettingsFile, bytes));
}

} // namespace interface
