#pragma once

#include "screens/rewards/reward_sheets.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace rules {
class PalaceRecord;
}

namespace screens {

/// How the palace of one culture group is put together.
struct PalaceStyle {
    /// In the art folder, by part.
    std::vector<std::string> partFiles;
    /// By part: bit k when part k must stand before it may be built.
    std::vector<std::uint32_t> prerequisites;
    /// At rest, under the pointer, and chosen.
    std::array<std::string, 3> iconFiles;

    int partCount() const { return static_cast<int>(partFiles.size()); }
};

/// What the palace's text file says: its styles, and where each part stands, whatever its style.
struct PalacePlan {
    std::array<PalaceStyle, kPalaceStyleNames.size()> styles;
    /// From the background's corner, by part.
    std::vector<base::Point> positions;

    int largestPartCount() const { return static_cast<int>(positions.size()); }
};

/// Nothing when a section is missing, or a line is malformed: a count, a rule or a position.
std::optional<PalacePlan> readPalacePlan(engine::Engine& engine);

/// A rule line: bit k for a "1" at position k. Nothing unless it has `count` characters, each "0" or "1".
std::optional<std::uint32_t> parsePrerequisites(std::string_view line, int count);

/// Whether the player may build that part in that style now: it stands not yet, and all it rests on does.
bool isPlaceable(const rules::PalaceRecord& record, const PalaceStyle& style, int part);

} // namespace screens
