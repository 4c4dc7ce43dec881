/*
 * Finds which picture stands for an improvement or a unit type in a given era. Improvements get a
 * table of names read from the icon list, which eraArtLookup() then searches without touching the
 * file again. Unit types need no table: their icon's index is worked out from the rules.
 */
#include "interface/style/icon_table.h"

#include "base/math.h"
#include "core/scenario/rule_set.h"
#include "engine/text/section_text_file.h"

#include <algorithm>

namespace interface {

namespace {

/// A blank line, or one that belongs to the next section, names nothing.
std::vector<std::string> readNames(engine::SectionTextFile& file, int count)
{
    // The list has its full length from the start, so a name that is missing leaves an empty
    // string in its place and the later ones keep their index.
    std::vector<std::string> names(count);
    for (std::string& name : names)
        if (const std::string_view line = file.nextLine().value_or(""); !line.starts_with('#'))
            name = line;
    return names;
}

IconEntry readEntry(engine::SectionTextFile& file, int eraCount)
{
    using Kind = IconEntry::Kind;
    const std::string_view word = file.nextLine().value_or("");
    // The word decides how many lines follow: with four eras, ERA is followed by four large names
    // and then four small ones. Any other word, or none, reads no names, so every lookup in that
    // entry comes back empty.
    const auto [kind, count] = word == "SINGLE"    ? std::pair(Kind::Single, 1)
                               : word == "ERA"     ? std::pair(Kind::ByEra, eraCount)
                               : word == "CULTURE" ? std::pair(Kind::ByCultureGroup, int{core::kCultureGroupCount})
                                                   : std::pair(Kind::Unknown, 0);
    IconEntry entry;
    entry.kind = kind;
    entry.largeNames = readNames(file, count);
    entry.smallNames = readNames(file, count);
    return entry;
}

} // namespace

std::vector<IconEntry> buildIconTable(engine::Engine& engine, const core::RuleSet& rules)
{
    std::vector<IconEntry> table;
    engine::SectionTextFile file(engine);
    for (const core::Building& building : rules.buildings) {
        const bool listed = file.openSection(kIconListFile, "ICON_" + building.lorecodexKey);
        // An improvement without a section still gets an entry, since the table is indexed by the
        // improvement's number.
        table.push_back(listed ? readEntry(file, rules.eraCount()) : IconEntry{});
    }
    return table;
}

std::string_view eraArtLookup(const IconEntry& entry, int era, int cultureGroup, bool large)
{
    using Kind = IconEntry::Kind;
    const std::vector<std::string>& names = large ? entry.largeNames : entry.smallNames;
    const int variant = entry.kind == Kind::ByEra ? era : entry.kind == Kind::ByCultureGroup ? cultureGroup : 0;
    // A negative era or group falls back to the first name, while one past the end gives an empty
    // view. The view points into the entry and lasts only as long as it does.
    const auto index = static_cast<std::size_t>(std::max(variant, 0));
    return index < names.size() ? std::string_view(names[index]) : std::string_view();
}

int unitIconIndex(const core::RuleSet& rules, int unitType, int era)
{
    // Where each family begins among the extra icons.
    constexpr int kLeaders = 0;
    // The first era uses the type's own icon, so each family has room for three later eras. With
    // 100 unit types, a leader of era 2 gets 100 + 0 + 2 - 1 = 101 and an army of era 3 gets 105.
    constexpr int kArmies = 3;
    constexpr int kModernCivilians = 6;
    constexpr int kCivilianIcons = 2;

    const int icon = rules.unitTypes[unitType].icon;
    const int extras = rules.unitTypeCount();
    // The icon's own type decides, so that a type which borrows an icon borrows its later looks too.
    const auto showsA = [&](core::Ability ability) {
        return base::inRange(icon, extras) && rules.unitTypes[icon].has(ability);
    };
    if (showsA(core::Ability::Leader))
        return era == 0 ? icon : extras + kLeaders + era - 1;
    if (showsA(core::Ability::Army))
        return era == 0 ? icon : extras + kArmies + era - 1;
    // Only icons 0 and 1 change here, to the extras 6 and 7.
    if (base::inRange(icon, kCivilianIcons) && era >= core::kIndustrialEra)
        return extras + kModernCivilians + icon;
    return icon;
}

} // namespace interface
