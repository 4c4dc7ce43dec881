#pragma once

#include "base/rect.h"

#include <array>
#include <vector>

namespace rules {
class GameState;
struct ForeignAdvisorRecord;
} // namespace rules

// Which lines the foreign advisor draws between the leaders on its ring, worked out without a screen.
namespace screens::foreign {

inline constexpr int kSlots = 8;
inline constexpr int kPortraitSide = 114;

/// The corners of the portraits: the local player at the top, the others around.
inline constexpr std::array<base::Point, kSlots> kPortraitCorners{
    {{363, 99}, {185, 173}, {528, 173}, {107, 350}, {611, 350}, {185, 526}, {528, 526}, {363, 597}}};

/// Edges included.
constexpr base::Rect portraitRect(int slot)
{
    const base::Point corner = kPortraitCorners[slot];
    return {corner.x, corner.y, corner.x + kPortraitSide, corner.y + kPortraitSide};
}
constexpr base::Point portraitCentre(int slot)
{
    return kPortraitCorners[slot] + base::Point{kPortraitSide / 2, kPortraitSide / 2};
}

enum class Page { Agreements, Trade };

/// The filters of each page, in their order.
enum class Agreement { War, Contact, Pact, Passage, Alliance, Count };
enum class TradeLine { Goods, Possible, Embargo, Count };

struct RelationLine {
    /// An `Agreement` or a `TradeLine`, by the page.
    int kind = 0;
    int slotA = -1;
    int slotB = -1;
    /// For an alliance or an embargo, the slot of the nation that it is against; -1 otherwise.
    int target = -1;
};

/// The portrait slot of a player: 0 for the viewer, else the first that holds them; -1 for none.
int slotOf(const rules::ForeignAdvisorRecord& record, int viewer, int player);

/// Those of a page in the order in which they are drawn: alliances or embargoes first, then each pair of nations
/// by the order of the page's filters. Only lines between portraits of which one is selected, whose filter is on, and
/// of which the viewer knows.
std::vector<RelationLine> relationLines(const rules::GameState& state, const rules::ForeignAdvisorRecord& record,
                                        int viewer, Page page);

/// Lines between two portraits that a line joining three of them crosses, and that must stand aside.
std::vector<std::pair<int, int>> crossedPairs(int slotA, int slotB, int slotC);

/// Where the three lines of an alliance meet.
base::Point junction(int slotA, int slotB, int slotC);

} // namespace screens::foreign
