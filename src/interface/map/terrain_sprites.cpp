/*
 * Cuts the map's art from its sheets and serves the pieces at full or half size. load() fills
 * m_cuts in the order of the sheet table, and sprite() finds a piece's entry there by its index.
 * Halves are made on demand, for all cells of an entry together, and stay in that entry until the
 * next load(). Halving turns four pixels into one: sets with plain colours are averaged and
 * matched to the palette again, while in the others the first pixel is taken as it is.
 */
#include "interface/map/terrain_sprites.h"

#include "interface/style/sheet.h"

#include <limits>

namespace interface {
namespace {

using base::Rgb;
using core::ArtSet;
using engine::Sprite;

/// In the other sets an index stands for a degree of darkness or for a player's colour, and cannot be blended.
bool holdsPlainColours(ArtSet set)
{
    return set != ArtSet::Fog && set != ArtSet::Territory && set != ArtSet::ResourceShadows;
}

/// Finds a palette's nearest entry to a colour, and remembers it.
class ColourMatcher {
public:
    explicit ColourMatcher(const engine::Palette& palette) : m_colours(palette.colours()), m_matches(zdraw::kLevelSize)
    {}

    const Rgb& colourOf(std::uint8_t index) const { return m_colours[index]; }

    std::uint8_t nearest(int red, int green, int blue)
    {
        // Colours that fall into the same 5-5-5 slot share the match found for the first of them,
        // so the palette is searched at most once for each slot.
        std::optional<std::uint8_t>& match = m_matches[zdraw::pack555(red, green, blue)];
        if (!match)
            match = search(red, green, blue);
        return *match;
    }

private:
    std::uint8_t search(int red, int green, int blue) const
    {
        const auto square = [](int value) { return value * value; };
        std::uint8_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        // Indexes from kMarkerIndex up are no candidates, so a blend cannot turn into a marker. Of
        // equally near entries the lowest wins.
        for (std::uint8_t index = 0; index < zdraw::kMarkerIndex; ++index) {
            const auto [r, g, b] = m_colours[index];
            if (const int distance = square(r - red) + square(g - green) + square(b - blue); distance < bestDistance) {
                bestDistance = distance;
                best = index;
            }
        }
        return best;
    }

    base::RgbPalette m_colours;
    std::vector<std::optional<std::uint8_t>> m_matches; ///< By 5-5-5 colour.
};

/// One pixel for a square of four. Its first decides whether there is any, so that pieces which met still meet.
std::uint8_t mergeSquare(const std::array<std::uint8_t, 4>& square, ColourMatcher* matcher)
{
    if (!matcher || square.front() >= zdraw::kMarkerIndex)
        return square.front();
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const std::uint8_t index : square) {
        // A marker among the other three counts as the first pixel's colour. Reds of 100, marker,
        // 60 and 100 add up to 360 and give 90.
        const auto [r, g, b] = matcher->colourOf(index < zdraw::kMarkerIndex ? index : square.front());
        red += r;
        green += g;
        blue += b;
    }
    return matcher->nearest(red / 4, green / 4, blue / 4);
}

Sprite halved(engine::Engine& engine, const Sprite& whole, ColourMatcher* matcher)
{
    Sprite half;
    // An empty cell still yields an entry, so that halves and cells keep the same numbering.
    if (!whole)
        return half;
    const std::span<const std::uint8_t> pixels = whole.librarySprite()->pixels();
    const int stride = whole.librarySprite()->stride();

    engine::Canvas canvas(engine);
    // An odd last column or row is dropped: 5 pixels become 2.
    canvas.create({whole.width() / 2, whole.height() / 2}, 8);
    canvas.setPalette(whole.palette());
    const auto [width, height] = canvas.size();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = canvas.pixelAddress({0, y});
        for (int x = 0; x < width; ++x) {
            // The top-left pixel of the square. With a stride of 128, x = 3 and y = 2 give 518,
            // which is row 4, column 6.
            const int first = 2 * (y * stride + x);
            row[x] = mergeSquare({pixels[first], pixels[first + 1], pixels[first + stride], pixels[first + stride + 1]},
                                 matcher);
        }
    }
    half.cutFromCanvas(canvas, canvas.bounds());
    return half;
}

} // namespace

void TerrainSprites::load()
{
    // This destroys the halves too, and with them every sprite that sprite() has handed out by
    // reference.
    m_cuts.clear();
    std::optional<Sheet> sheet;
    std::string_view openFile;
    for (const core::SheetCut& cut : core::kSheetCuts) {
        // A sheet stays open while successive entries name the same file, so entries of one file
        // belong side by side in the table.
        if (cut.file != openFile)
            sheet.emplace(m_engine, cut.file);
        openFile = cut.file;
        if (cut.set == ArtSet::Territory)
            sheet->withTransparent(0).withTransparent(1);

        std::vector<Sprite>& cells = m_cuts.emplace_back().cells;
        for (int cell = 0; cell < cut.count; ++cell)
            cells.push_back(sheet->cut(cut.cellRect(cell)));
    }
}

const Sprite& TerrainSprites::sprite(core::ArtPiece piece, PieceSize size) const
{
    // An unknown piece, or a call before load(), gets the empty sprite. The cell number is not
    // checked and must lie within its cut.
    const std::optional<int> index = core::cutIndexOf(piece);
    if (!index || m_cuts.empty())
        return m_none;
    const Cut& cut = m_cuts[*index];
    if (size == PieceSize::Full)
        return cut.cells[piece.cell];

    // One matcher serves the whole cut and shares its cache between the cells, so they must have
    // the palette of the first cell.
    if (cut.halves.empty()) {
        ColourMatcher matcher(cut.cells.front().palette());
        for (const Sprite& whole : cut.cells)
            cut.halves.push_back(halved(m_engine, whole, holdsPlainColours(piece.set) ? &matcher : nullptr));
    }
    return cut.halves[piece.cell];
}

} // namespace interface
