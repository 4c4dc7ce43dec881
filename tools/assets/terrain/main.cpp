/*
 * Makes one job for each terrain file in the table of sheet cuts and hands the jobs to the kit's
 * runner. A job goes through `sheetOf`, which picks the kind of sheet by the cut's set, and
 * `paintSheet`, which fills the file cell by cell with one painter. Fog and borders are painted
 * directly as indices and given a palette, while the other sets are painted in colour and then
 * quantised as a whole sheet.
 */
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/kit/player_colours.h"
#include "assets/terrain/painters.h"
#include "base/files.h"

#include <stdexcept>

namespace terrain {
namespace {

using core::ArtPiece;
using core::ArtSet;

Image paintPiece(ArtPiece piece)
{
    switch (piece.set) {
    case ArtSet::BaseTerrain: return paintBaseTerrain(piece);
    case ArtSet::PolarIce: return paintPolarIce(piece);
    case ArtSet::Hills: return paintHills(piece);
    case ArtSet::Floodplains: return paintFloodplain(piece);
    case ArtSet::Rivers: return paintRiver(piece);
    case ArtSet::Waterfalls: return paintWaterfall(piece);
    case ArtSet::Irrigation: return paintIrrigation(piece);
    case ArtSet::Mountains: return paintMountains(piece);
    case ArtSet::Roads: return paintRoad(piece);
    case ArtSet::Railroads: return paintRailroad(piece);
    case ArtSet::Jungle:
    case ArtSet::JoinedJungle:
    case ArtSet::Forest:
    case ArtSet::JoinedForest:
    case ArtSet::PineForest: return paintWoods(piece);
    case ArtSet::Pollution: return paintPollution(piece);
    case ArtSet::FlatDetail: return paintFlatDetail(piece);
    case ArtSet::GoodyHuts: return paintGoodyHut(piece);
    case ArtSet::Fortress: return paintFortress(piece);
    case ArtSet::Colony: return paintColony(piece);
    case ArtSet::Camp: return paintCamp(piece);
    case ArtSet::Mine: return paintMine(piece);
    // Fog and territory end up here if they are sent the wrong way: their painters return indices,
    // not colours.
    default: throw std::logic_error("this set is not painted in colours");
    }
}

/// Paints every cell of a file.
template <typename Value>
kit::Grid<Value> paintSheet(std::string_view file, Value clear, kit::Grid<Value> (*paint)(ArtPiece))
{
    // Whatever no cut covers keeps the clear value.
    kit::Grid<Value> sheet(core::sheetSizeOf(file), clear);
    for (const core::SheetCut& cut : core::kSheetCuts) {
        if (cut.file != file)
            continue;
        // The cut's position counted from the first of its set, so `cut` must be a reference into
        // the table and a set's cuts must stand together. Painters choose by it: the third
        // irrigation cut has kind 2 and gets the third farmland.
        const auto kind = static_cast<int>(&cut - &core::firstCutOf(cut.set));
        // Cells may be painted at the same time, so a painter must not change shared state, and
        // the cells' rectangles must not overlap.
        kit::parallelFor(cut.count, [&](int cell) {
            sheet.paste(paint({cut.set, kind, cell}), cut.cellRect(cell).topLeft());
        });
    }
    return sheet;
}

/// The colours are only for whoever opens the file: the game reads the indices.
base::IndexedImage fogSheet(std::string_view file)
{
    base::RgbPalette greys{};
    // Index 0 is black, 8 a middle grey and 16 white; the rest of the palette stays black.
    for (int index = 0; index <= 16; ++index)
        greys[index] = kit::toFifteenBits(Vec3{index * 255.0F / 16});
    return kit::withPalette(paintSheet(file, kit::kClearIndex, paintFog), greys);
}

/// The editor shows these colours; the game takes the owner's instead.
base::IndexedImage borderSheet(std::string_view file)
{
    base::RgbPalette colours{};
    colours[core::kBorderColourIndex] = kit::toRgb(kit::playerColour(0));
    return kit::withPalette(paintSheet(file, kit::kClearIndex, paintBorder), colours);
}

base::IndexedImage sheetOf(const core::SheetCut& cut)
{
    // The set of the cut given here decides for the whole file, since `paintSheet` uses one
    // painter for all its cuts. Fog or territory therefore cannot share a file with sets painted
    // in colour.
    if (cut.set == ArtSet::Fog)
        return fogSheet(cut.file);
    if (cut.set == ArtSet::Territory)
        return borderSheet(cut.file);
    // Broad smooth areas need dithering, and small detail is only muddied by it.
    const bool isSmooth = cut.set == ArtSet::BaseTerrain || cut.set == ArtSet::PolarIce;
    return kit::quantised(paintSheet(cut.file, Pixel{}, paintPiece),
                          isSmooth ? kit::Dither::Diffused : kit::Dither::None);
}

/// One for each file.
std::vector<kit::Job> jobs()
{
    std::vector<kit::Job> jobs;
    for (const core::SheetCut& cut : core::kSheetCuts) {
        // A file may have several cuts, and the first that is listed stands for it. The job keeps
        // a reference to that cut, which outlives this function because it belongs to the table.
        const std::string name(base::fileNameOf(cut.file));
        const bool isListed =
            std::any_of(jobs.begin(), jobs.end(), [&](const kit::Job& job) { return job.name == name; });
        if (!isListed && cut.set != ArtSet::Resources && cut.set != ArtSet::ResourceShadows)
            jobs.push_back(
                {name, [&cut](const kit::Workshop& workshop) { workshop.writePcx(cut.file, sheetOf(cut)); }});
    }
    return jobs;
}

} // namespace
} // namespace terrain

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the sheets of the map's terrain.", terrain::jobs());
}
