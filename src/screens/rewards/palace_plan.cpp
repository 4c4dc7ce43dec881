/*
 * Reads the building plan of the palace from a sectioned text file and decides which parts may be
 * built. For each style the part files, the prerequisite rules and the icons are read in that
 * order, since the number of parts fixes how many rules follow and how long each must be. The
 * positions come last, as they are shared by the styles and need the largest part count. A single
 * malformed or absent line rejects the whole plan, so callers never see a half-filled one.
 */
#include "screens/rewards/palace_plan.h"

#include "engine/text/numbers.h"
#include "engine/text/section_text_file.h"
#include "rules/history/palace_record.h"

#include <algorithm>

namespace screens {
namespace {

/// The first field of the next line; empty at the end of the section.
std::string_view nextValue(engine::SectionTextFile& file)
{
    const std::optional<std::string_view> line = file.nextLine();
    if (!line || line->starts_with('#'))
        return {};
    return file.nextField();
}

// Digits alone are accepted, so an empty field, a sign or a blank gives nothing instead of a wrong
// number.
std::optional<int> parseCount(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), engine::isDigit))
        return std::nullopt;
    return engine::parseNumber(text);
}

// Appends to `style.prerequisites`, so the style must come in empty. On failure it stays partly
// filled, and the caller discards the plan.
bool readStyle(engine::SectionTextFile& file, std::string_view name, PalaceStyle& style)
{
    const std::string suffix(name);
    if (!file.openSection(kPalaceTextFile, "PVFNAME_" + suffix))
        return false;
    const std::optional<int> count = parseCount(nextValue(file));
    if (!count)
        return false;
    // A larger count is cut to the limit, and the rules must then have the shortened length as
    // well.
    style.partFiles.resize(std::min(*count, kMostPalaceParts));
    for (std::string& part : style.partFiles) {
        part = nextValue(file);
        if (part.empty())
            return false;
    }

    if (!file.openSection(kPalaceTextFile, "PVRULES_" + suffix))
        return false;
    // One line for each part, with one character for each part that it may rest on.
    for (int part = 0; part < style.partCount(); ++part) {
        const std::optional<std::uint32_t> rule = parsePrerequisites(nextValue(file), style.partCount());
        if (!rule)
            return false;
        style.prerequisites.push_back(*rule);
    }

    if (!file.openSection(kPalaceTextFile, "PVICONS_" + suffix))
        return false;
    for (std::string& icon : style.iconFiles) {
        icon = nextValue(file);
        if (icon.empty())
            return false;
    }
    return true;
}

// `axis` selects the coordinate to fill, so the same loop serves the x and the y section. Each
// needs a line for every position.
bool readPositions(engine::SectionTextFile& file, std::string_view section, std::vector<base::Point>& positions,
                   int base::Point::*axis)
{
    if (!file.openSection(kPalaceTextFile, section))
        return false;
    for (base::Point& position : positions) {
        const std::optional<int> value = parseCount(nextValue(file));
        if (!value)
            return false;
        position.*axis = *value;
    }
    return true;
}

} // namespace

// Position counts from the left: "0110" with a count of 4 sets bits 1 and 2, which is 6. The count
// may not exceed 32, the width of the rule.
std::optional<std::uint32_t> parsePrerequisites(std::string_view line, int count)
{
    if (std::ssize(line) != count)
        return std::nullopt;
    std::uint32_t rule = 0;
    for (int part = 0; part < count; ++part) {
        if (line[part] == '1')
            rule |= 1U << part;
        else if (line[part] != '0')
            return std::nullopt;
    }
    return rule;
}

std::optional<PalacePlan> readPalacePlan(engine::Engine& engine)
{
    engine::SectionTextFile file(engine);
    PalacePlan plan;
    int largest = 0;
    for (std::size_t group = 0; group < plan.styles.size(); ++group) {
        if (!readStyle(file, kPalaceStyleNames[group], plan.styles[group]))
            return std::nullopt;
        largest = std::max(largest, plan.styles[group].partCount());
    }
    // Styles of 20 and 24 parts need 24 positions; the shorter one leaves the last four unused.
    plan.positions.resize(largest);
    if (!readPositions(file, "PV_SPRITE_XLOCS", plan.positions, &base::Point::x) ||
        !readPositions(file, "PV_SPRITE_YLOCS", plan.positions, &base::Point::y))
        return std::nullopt;
    return plan;
}

bool isPlaceable(const rules::PalaceRecord& record, const PalaceStyle& style, int part)
{
    // The range check comes first because `part` is an index below; it also lets callers pass -1
    // for no part.
    if (part < 0 || part >= style.partCount() || record.isBuilt(part))
        return false;
    const std::uint32_t needed = style.prerequisites[part];
    // Every needed bit must be built: with 6 needed, parts 2 are not enough, while 7 will do. A
    // rule of 0 asks for nothing.
    return (record.builtParts & needed) == needed;
}

} // namespace screens
