/*
 * Finds a piece's place by table lookup: offsets into `kSheetCuts`, worked out at compile time,
 * turn a set and a kind into a cut.
 */
#include "core/mapdraw/sheets.h"

#include "base/math.h"

namespace core {
namespace {

constexpr int kSetCount = base::toInt(kSheetCuts.back().set) + 1;

/// For each set the index of its first cut, and at the end the number of cuts.
constexpr auto kFirstCuts = [] {
    std::array<int, kSetCount + 1> firsts{};
    // The last cut of a set wins, so the entry after the set is one past it: `BaseTerrain` has
    // cuts 0 to 8, which makes entry 1 equal 9. A set without a cut would keep 0 and break the
    // ranges.
    for (int index = 0; index < std::ssize(kSheetCuts); ++index)
        firsts[base::toInt(kSheetCuts[index].set) + 1] = index + 1;
    return firsts;
}();

static_assert(std::is_sorted(kSheetCuts.begin(), kSheetCuts.end(),
                             [](const SheetCut& a, const SheetCut& b) { return a.set < b.set; }));

} // namespace

std::optional<int> cutIndexOf(ArtPiece piece)
{
    const int first = kFirstCuts[base::toInt(piece.set)];
    const int kinds = kFirstCuts[base::toInt(piece.set) + 1] - first;
    if (!base::inRange(piece.kind, kinds) || !base::inRange(piece.cell, kSheetCuts[first + piece.kind].count))
        return std::nullopt;
    return first + piece.kind;
}

const SheetCut& firstCutOf(ArtSet set)
{
    return kSheetCuts[kFirstCuts[base::toInt(set)]];
}

base::Size sheetSizeOf(std::string_view file)
{
    base::Size size;
    for (const SheetCut& cut : kSheetCuts) {
        if (cut.file != file)
            continue;
        // A row of `Resources` ends at 1 + 5 * 50 + 49 = 300, and the gutter makes the width 301.
        size.width = std::max(size.width, cut.cellRect(cut.columns - 1).right + cut.gutter);
        size.height = std::max(size.height, cut.cellRect(cut.count - 1).bottom + cut.gutter);
    }
    return size;
}

} // namespace core
