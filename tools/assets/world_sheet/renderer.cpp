/*
 * Paints a view of the showcase into a grid of colours, then turns that grid into a linear image.
 * The base class decides which pieces a tile needs and calls the overrides here, which end in a
 * blit that passes each palette index and the colour beneath it through a rule. The current view
 * and the screen are replaced by each draw, while decoded sheets stay cached between draws.
 */
#include "assets/world_sheet/renderer.h"

#include "assets/kit/palette.h"
#include "core/mapdraw/player_palettes.h"

namespace world_sheet {
namespace {

using base::Point;
using base::Rgb;

/// `level` out of `steps` of a colour, rounded down in 15 bits as the game's tables are.
Rgb darkened(Rgb colour, int level, int steps)
{
    // Multiplies before dividing, so that the fraction is lost only once: red 200 becomes 25 of
    // 31, half of it is 12, and scaling back gives about 98.7 before the final rounding.
    const glm::ivec3 fiveBits{colour.red >> 3, colour.green >> 3, colour.blue >> 3};
    return kit::toFifteenBits(kit::Vec3(fiveBits * level / steps) * (255.0F / 31));
}

auto ordinary(const base::RgbPalette& palette)
{
    // The rule keeps a reference, so the palette must outlive it; those passed here sit in
    // m_sheets, whose entries do not move. Indices from the picture colour count upwards leave the
    // pixel beneath as it is.
    return [&palette](std::uint8_t index, Rgb beneath) {
        return index < kit::kPictureColours.count ? palette[index] : beneath;
    };
}

} // namespace

// Workshop and showcase are kept by reference and must outlive the renderer.
Renderer::Renderer(const kit::Workshop& workshop, const Showcase& showcase, const core::RuleSet& rules)
    : m_workshop(workshop), m_showcase(showcase)
{
    attachMap(showcase.map, rules);
}

kit::Image Renderer::draw(const View& view)
{
    // Set before anything is drawn, because shrink() and the zoom query read it.
    m_view = view;
    m_screen = kit::Grid<Rgb>(view.size);
    drawView();
    // Fog comes last, since it darkens the colours already on the screen.
    if (!m_showcase.sights.empty()) {
        // Also beyond the poles, where there is ice to hide.
        forEachPosition([&](core::TilePos pos, Point at) {
            if (core::isCorner(pos))
                drawFog(pos, at);
        });
    }
    return m_screen.map([](Rgb colour) { return kit::Pixel{kit::toLinear(colour), 1}; });
}

void Renderer::drawTiles(core::MapLayers layers)
{
    forEachPosition([&](core::TilePos pos, Point at) {
        if (map().inBounds(pos))
            drawTileLayers(pos, at, layers);
    });
}

void Renderer::drawPiece(core::ArtPiece piece, Point at)
{
    if (const std::optional<int> cut = core::cutIndexOf(piece))
        blit(piece, at, ordinary(sheet(core::kSheetCuts[*cut].file).palette));
}

void Renderer::drawBorderEdge(int owner, core::ArtPiece piece, Point at)
{
    // The shape comes from the piece's own sheet, but its indices are looked up in the owner's
    // palette, which gives the border its colour.
    blit(piece, at, ordinary(sheet(core::playerPaletteFile(owner)).palette));
}

void Renderer::drawResourceIcon(int icon, core::TilePos, Point at)
{
    constexpr int kDarkestShadow = 248;
    // The shadow goes first so that the icon covers it. Index 248 keeps 4/8 of the light beneath
    // and 250 keeps 6/8.
    blit({core::ArtSet::ResourceShadows, 0, icon}, at, [](std::uint8_t index, Rgb beneath) {
        return index == kit::kClearIndex ? beneath : darkened(beneath, 4 + index - kDarkestShadow, 8);
    });
    drawPiece({core::ArtSet::Resources, 0, icon}, at);
}

void Renderer::drawCity(core::TilePos pos, Point at)
{
    const Showcase::City& city = m_showcase.cities[map().tileAt(pos).cityId()];
    const base::IndexedImage& picture = sheet(core::kCitySheets[city.cultureGroup].fileOf(city.look));
    const base::Rect cell = core::cityCellRect(city.look, city.era, picture.size);
    // Centres the cell in the tile box: one that is 28 pixels narrower moves 14 to the right, or 7
    // when zoomed out. A larger cell gets a negative offset.
    const Point centring{(core::kTileBox.width - cell.width()) / 2 / shrink(),
                         (core::kTileBox.height - cell.height()) / 2 / shrink()};
    blit(picture, cell, at + centring, ordinary(picture.palette));
}

void Renderer::drawFog(core::TilePos corner, Point at)
{
    constexpr int kFullLight = 16;
    // A side that lies off the map keeps the zero value of core::Sight.
    std::array<core::Sight, 4> sights{};
    for (std::size_t side = 0; side < sights.size(); ++side) {
        if (const auto pos = map().onMap(corner + core::kTilesAroundCorner[side]))
            sights[side] = m_showcase.sights[map().indexOf(*pos)];
    }
    // The index is the light that remains, in sixteenths: 4 leaves a quarter, 0 leaves black, and
    // 16 or more changes nothing.
    blit({core::ArtSet::Fog, 0, core::fogCell(sights)}, at, [](std::uint8_t index, Rgb beneath) {
        return index < kFullLight ? darkened(beneath, index, kFullLight) : beneath;
    });
}

void Renderer::blit(const base::IndexedImage& sheet, base::Rect cell, Point at, const Rule& rule)
{
    // Clipped to the screen, since pieces at the rim may start at negative coordinates. The loops
    // measure from `at`, not from the clipped corner: with `at.x` -10 and a shrink of 2, screen
    // column 0 reads the cell's column 20.
    const base::Rect area =
        m_screen.bounds().intersected(base::Rect::at(at, {cell.width() / shrink(), cell.height() / shrink()}));
    for (int y = area.top; y < area.bottom; ++y) {
        const int row = (cell.top + (y - at.y) * shrink()) * sheet.size.width;
        for (int x = area.left; x < area.right; ++x)
            m_screen(x, y) = rule(sheet.pixels[row + cell.left + (x - at.x) * shrink()], m_screen(x, y));
    }
}

void Renderer::blit(core::ArtPiece piece, Point at, const Rule& rule)
{
    if (const std::optional<int> index = core::cutIndexOf(piece)) {
        const core::SheetCut& cut = core::kSheetCuts[*index];
        blit(sheet(cut.file), cut.cellRect(piece.cell), at, rule);
    }
}

void Renderer::forEachPosition(const std::function<void(core::TilePos, Point)>& visit) const
{
    const Point step{core::kTileBox.width / 2 / shrink(), core::kTileBox.height / 2 / shrink()};
    const Point middle = m_screen.bounds().centre();
    // The extra steps cover pieces that are only partly in view. With a middle of (960, 576) and
    // steps of 64 by 32, this would reach 17 columns and 21 rows each way.
    const Point reach{middle.x / step.x + 2, middle.y / step.y + 3};
    for (int row = -reach.y; row <= reach.y; ++row) {
        // Rows run from top to bottom, so lower pieces overlap higher ones. `at` is the top left
        // corner of a tile box, hence the one step back that puts the centre tile's box around the
        // middle. Positions may lie off the map or, through wrapping, come up twice; visitors
        // filter for themselves.
        for (int column = -reach.x; column <= reach.x; ++column)
            visit(map().wrap(m_view.centre + core::TilePos{column, row}),
                  middle + Point{(column - 1) * step.x, (row - 1) * step.y});
    }
}

const base::IndexedImage& Renderer::sheet(std::string_view file)
{
    // Reads a file on first use only. References handed out stay valid while more sheets are
    // added, because std::map never moves its entries; drawBorderEdge needs this, as its blit may
    // load a second sheet while the rule still holds the palette of the first.
    auto found = m_sheets.find(file);
    if (found == m_sheets.end())
        found = m_sheets.emplace(file, m_workshop.readPcx(file)).first;
    return found->second;
}

} // namespace world_sheet
