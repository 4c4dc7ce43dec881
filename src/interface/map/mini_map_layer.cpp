/*
 * Paints the world into three canvases of one size: bare terrain, terrain tinted by owner, and
 * m_visible, which starts black and receives tiles as the local player explores them. paint finds
 * the tile under each pixel and files the pixels by tile, so later tinting and uncovering go
 * straight from a tile to its pixels. A change of owner goes into m_territory first, and showTile
 * then copies the tile from the picture on display, so the order of the two matters. City squares
 * come last, because repainting a tile can wipe them.
 */
#include "interface/map/mini_map_layer.h"

#include "base/math.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/unit/onlooker.h"

#include <cstring>

namespace interface {
namespace {

using core::TilePos;
using engine::Canvas;
using engine::Colour;
using engine::Pixel16;
using engine::Point;
using engine::Rect;

/// By terrain type.
constexpr auto kTerrainColours = std::to_array<Pixel16>(
    {0x7BD7, 0x6AAA, 0x4646, 0x6FBD, 0x30C2, 0x1986, 0x6739, 0x25E6, 0x0D60, 0x1295, 0x0E11, 0x012B});
constexpr Pixel16 kNeutralTint = 0x1CE7;

/// A colour's channels, of 0 to 255.
struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;

    // Five bits a channel become the upper bits of eight, so the brightest value is 248, not 255.
    static constexpr Channels of(Pixel16 pixel) { return {pixel >> 7 & 0xF8, pixel >> 2 & 0xF8, pixel << 3 & 0xF8}; }
    constexpr Pixel16 packed() const { return zdraw::pack555(red, green, blue); }

    // Multiplies before dividing, since a fraction such as 1 / 4 would be 0 by itself.
    constexpr Channels scaled(int numerator, int denominator) const
    {
        return {red * numerator / denominator, green * numerator / denominator, blue * numerator / denominator};
    }
    friend constexpr Channels operator+(Channels a, Channels b)
    {
        return {a.red + b.red, a.green + b.green, a.blue + b.blue};
    }
};

/// So many quarters of the way from one colour to another.
constexpr Pixel16 towards(Pixel16 from, Pixel16 to, int quarters)
{
    // The weights add up to 4, so for 0 to 4 quarters no channel passes 248. With 3, a channel of
    // 80 going to 240 becomes 20 + 180 = 200.
    return (Channels::of(from).scaled(4 - quarters, 4) + Channels::of(to).scaled(quarters, 4)).packed();
}

/// The look of land that nobody owns, and of water.
constexpr Pixel16 shaded(Pixel16 terrain)
{
    return towards(terrain, kNeutralTint, 2);
}

Pixel16 pixelAt(const Canvas& picture, Point at)
{
    return static_cast<Pixel16>(picture.getPixel(at));
}

void setPixel(Canvas& picture, Point at, Pixel16 pixel)
{
    // The point is not checked here: callers pass pixels from within the picture's bounds.
    std::memcpy(picture.pixelAddress(at), &pixel, sizeof pixel);
}

template <typename Visit>
void forEachPixel(const Rect& area, Visit visit)
{
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            visit(Point{x, y});
    }
}

/// Where a pixel lies on the map: in which tile, and how far through it to the north-east and to the south-east.
struct MapPoint {
    TilePos tile;
    int northEast;
    int southEast;
    int whole; ///< A tile's side, in the same measure.
};

// Turns the axes by 45 degrees: across - down grows to the north-east, across + down to the
// south-east, and `whole` units make one tile side, which keeps the sums in integers. For a grid
// of 16 by 9 in a picture of 64 by 32, whole is 4096. Pixel (8, 8) gives across 6144 and down
// 4096, hence steps 0 and 2 and tile (2, 2), with both rests 2048: its centre.
MapPoint mapPointOf(const core::MapGrid& grid, engine::Size picture, Point pixel)
{
    const int whole = 2 * picture.width * picture.height;
    // Without the added half side, the pixel that tileToPixel gives would lie on the tile's
    // western corner instead of its centre.
    const int across = whole / 2 + picture.height * grid.width * pixel.x;
    const int down = picture.width * (grid.height - 1) * pixel.y;
    // Division rounds towards zero, so a negative distance is moved one side down first: -1
    // belongs to step -1, not 0.
    const auto tilesIn = [&](int distance) { return (distance < 0 ? distance - whole : distance) / whole; };
    const auto restOf = [&](int distance) { return (distance % whole + whole) % whole; };

    TilePos tile{tilesIn(across - down) + tilesIn(across + down), tilesIn(across + down) - tilesIn(across - down)};
    // The strip at the right edge belongs to column 0 again: in a 64 by 32 picture of 16 columns,
    // pixel (62, 0) first gives x = 16.
    if (tile.x >= grid.width)
        tile.x -= grid.width;
    return {tile, restOf(across - down), restOf(across + down), whole};
}

Pixel16 terrainColour(const rules::World& world, TilePos unwrapped)
{
    const std::optional<TilePos> pos = world.onMap(unwrapped);
    // Blending at the map's edge asks for neighbours beyond it, which have no terrain of their
    // own.
    if (!pos)
        return (world.wrapsX() || world.wrapsY() ? kWhite : kBlack).lowWord();
    const int terrain = base::toInt(world.tileAt(*pos).terrain());
    return base::inRange(terrain, std::ssize(kTerrainColours)) ? kTerrainColours[terrain] : kBlack.lowWord();
}

/// Blended between the four tiles whose centres surround the point.
Pixel16 blendedTerrain(const rules::World& world, const MapPoint& point)
{
    const int half = point.whole / 2;
    // Finds the westernmost of the four centres. A point short of the middle towards the
    // north-east has it one tile to the south-west, one short towards the south-east one tile to
    // the north-west, and both shifts together make {-2, 0}.
    TilePos west = point.tile;
    if (point.northEast < half)
        west = west + TilePos{-1, 1};
    if (point.southEast < half)
        west = west + TilePos{-1, -1};
    // Measured anew from the centre of `west`. At a tile's own centre both rests are half a side,
    // so both values become 0 and that tile has the full weight.
    const int northEast = (point.northEast + half) % point.whole;
    const int southEast = (point.southEast + half) % point.whole;

    // Divides after each weight, since a channel times both weights could overflow an int.
    // Rounding down keeps the four shares together within 248.
    const auto share = [&](TilePos offset, int firstWeight, int secondWeight) {
        const Channels colour = Channels::of(terrainColour(world, west + offset));
        return colour.scaled(firstWeight, point.whole).scaled(secondWeight, point.whole);
    };
    const Channels sum = share({0, 0}, point.whole - northEast, point.whole - southEast) +
                         share({1, -1}, northEast, point.whole - southEast) +
                         share({1, 1}, point.whole - northEast, southEast) + share({2, 0}, northEast, southEast);
    return sum.packed();
}

} // namespace

MiniMapLayer::MiniMapLayer(Context& context)
    : m_context(context), m_terrain(context.engine()), m_territory(context.engine()), m_visible(context.engine())
{}

void MiniMapLayer::build(engine::Size size, bool withTerritory)
{
    size.width += size.width % 2;
    for (Canvas* picture : {&m_terrain, &m_territory, &m_visible})
        picture->create(size);
    // Set before any tile is shown, because showTile copies from the picture that this flag
    // selects.
    m_showsTerritory = true;
    paint();
    if (withTerritory) {
        tintAllOwned();
        repaintTiles(false);
    }
}

void MiniMapLayer::rebuild()
{
    // paint covers the map again, so repaintTiles(false) is enough to bring back the explored
    // tiles. It must follow the tinting to pick up the owners' colours.
    paint();
    tintAllOwned();
    repaintTiles(false);
}

void MiniMapLayer::release()
{
    // isBuilt tests for an empty list, so drawing, clicks and repainting do nothing until the next
    // build.
    m_tiles.clear();
    for (Canvas* picture : {&m_terrain, &m_territory, &m_visible})
        picture->release();
}

std::optional<TilePos> MiniMapLayer::pixelToTile(Point pixel) const
{
    // mapPointOf divides by a product of the picture's sides, which must not be 0.
    if (!isBuilt())
        return std::nullopt;
    const TilePos tile = mapPointOf(m_grid, size(), pixel).tile;
    return m_grid.inBounds(tile) ? std::optional(tile) : std::nullopt;
}

std::optional<Point> MiniMapLayer::tileToPixel(TilePos pos) const
{
    const std::optional<TilePos> tile = m_grid.onMap(pos);
    if (!tile)
        return std::nullopt;
    // Rows are divided by one less than their number, so the last lands just below the picture: of
    // 9 rows in 32 pixels, row 8 gives y = 32. markArea clips for this reason.
    return Point{tile->x * size().width / m_grid.width, tile->y * size().height / (m_grid.height - 1)};
}

void MiniMapLayer::draw(Canvas& target, Point at, base::Flags<MiniMapOption> options)
{
    if (!isBuilt())
        return;
    if (std::exchange(m_pending, false))
        repaintTiles(false);

    const bool whole = options.has(MiniMapOption::WholeWorld) || rules::localSeesEverything(m_context.game());
    (whole ? displayPicture() : m_visible).copyTo(target, m_visible.bounds(), at);
    // Drawn on the target, not into the pictures, so scrolling the main map leaves nothing here to
    // repair.
    if (!options.has(MiniMapOption::NoViewFrame))
        drawViewFrame(target, at);
}

void MiniMapLayer::onClick(Point pixel)
{
    if (const std::optional<TilePos> pos = pixelToTile(pixel)) {
        m_context.playSound(rules::Sound::MiniMap);
        m_context.mainScreen().view().centreOn(*pos);
    }
}

void MiniMapLayer::togglePicture()
{
    m_showsTerritory = !m_showsTerritory;
    forEachPixel(m_visible.bounds(), [&](Point pixel) {
        // Black stands for covered, so toggling passes over those pixels and reveals nothing new.
        if (pixelAt(m_visible, pixel) != kBlack.lowWord())
            setPixel(m_visible, pixel, pixelAt(displayPicture(), pixel));
    });
}

// Following the game.

void MiniMapLayer::repaintTiles(bool all)
{
    const rules::GameState& state = m_context.game();
    if (!isBuilt() || !state.localPlayer)
        return;
    for (const rules::GameTile& tile : state.world.tiles()) {
        bool& uncovered = m_tiles[m_grid.indexOf(tile.pos())].uncovered;
        if ((all || !uncovered) && tile.isExploredBy(*state.localPlayer)) {
            uncovered = true;
            showTile(tile.pos());
        }
    }
    markUncoveredCities();
}

void MiniMapLayer::recolourAround(TilePos centre, int radius)
{
    if (!isBuilt())
        return;
    // The square of a city that is gone may have reached into the next tiles.
    const int reach = 2 * std::max(radius, 1);
    // A step along a row is two columns wide, hence the doubled radius: 3 steps reach 6 positions.
    // A narrow world may have a tile visited twice, which changes nothing, as painting starts from
    // m_terrain each time.
    for (int y = std::max(centre.y - reach, 0); y <= std::min(centre.y + reach, m_grid.height - 1); ++y) {
        for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
            const TilePos pos{m_grid.wrapX(x), y};
            if (!m_grid.isTile(pos))
                continue;
            // Removes the former owner's colour, since tintByOwner leaves a tile that nobody owns
            // as it finds it.
            shadeTile(pos);
            tintByOwner(pos);
            if (m_tiles[m_grid.indexOf(pos)].uncovered)
                showTile(pos);
        }
    }
    // The loop has painted over the squares of cities in its reach.
    markUncoveredCities();
}

void MiniMapLayer::tintAllOwned()
{
    if (!isBuilt())
        return;
    // Changes m_territory alone; tiles already uncovered keep their old look until repaintTiles is
    // called with `all`.
    for (const TilePos pos : m_grid.positions())
        tintByOwner(pos);
}

// Painting.

void MiniMapLayer::tintTile(TilePos pos, Colour colour)
{
    if (!isLand(pos))
        return;
    // Mixes from m_terrain and not from the present tint, so tinting twice gives the same as once.
    for (const Point pixel : pixelsOf(pos))
        setPixel(m_territory, pixel, towards(pixelAt(m_terrain, pixel), colour.lowWord(), 3));
}

void MiniMapLayer::clearTileTint(TilePos pos)
{
    if (isLand(pos))
        shadeTile(pos);
}

void MiniMapLayer::markTile(TilePos pos)
{
    const Rect area = markArea(pos);
    forEachPixel(area, [&](Point pixel) { setPixel(m_territory, pixel, kWhite.lowWord()); });
    showMark(area);
}

void MiniMapLayer::markTileGrey(TilePos pos)
{
    const Rect area = markArea(pos);
    forEachPixel(area, [&](Point pixel) { setPixel(m_territory, pixel, shaded(pixelAt(m_terrain, pixel))); });
    showMark(area);
}

bool MiniMapLayer::isLand(TilePos pos) const
{
    return isBuilt() && m_grid.inBounds(pos) && m_context.game().world.tileAt(pos).isLand();
}

void MiniMapLayer::paint()
{
    const rules::World& world = m_context.game().world;
    m_grid = world;
    // Without a canvas the list stays empty and isBuilt is false. Otherwise the new records drop
    // the old pixel lists and cover the tiles again.
    m_tiles.assign(m_visible ? world.tileCount() : 0, {});
    m_visible.clear(kBlack);
    m_pending = false;
    if (!isBuilt())
        return;

    forEachPixel(m_terrain.bounds(), [&](Point pixel) {
        const MapPoint point = mapPointOf(m_grid, size(), pixel);
        const bool isOnMap = m_grid.inBounds(point.tile);
        const Pixel16 terrain = isOnMap ? blendedTerrain(world, point) : kBlack.lowWord();
        setPixel(m_terrain, pixel, terrain);
        setPixel(m_territory, pixel, shaded(terrain));
        // A pixel goes to one tile only. If the picture has fewer pixels than the map has tiles,
        // some lists stay empty and painting those tiles does nothing.
        if (isOnMap)
            m_tiles[m_grid.indexOf(point.tile)].pixels.push_back(pixel);
    });
}

void MiniMapLayer::tintByOwner(TilePos pos)
{
    const rules::GameState& state = m_context.game();
    if (const int owner = state.world.tileAt(pos).owner(); owner != core::kBarbarians)
        tintTile(pos, m_context.art().playerColours.primaryColour(state.leader(owner)));
}

void MiniMapLayer::shadeTile(TilePos pos)
{
    for (const Point pixel : pixelsOf(pos))
        setPixel(m_territory, pixel, shaded(pixelAt(m_terrain, pixel)));
}

void MiniMapLayer::showTile(TilePos pos)
{
    for (const Point pixel : pixelsOf(pos))
        setPixel(m_visible, pixel, pixelAt(displayPicture(), pixel));
}

Rect MiniMapLayer::markArea(TilePos pos) const
{
    const std::optional<Point> pixel = tileToPixel(pos);
    if (!pixel)
        return {};
    // Pixels to a column. At 8 the square grows by 2 around a pixel set 2 to the right; at 1 the
    // lower limit still makes it grow by 1.
    const int scale = size().width / m_grid.width;
    const int half = std::clamp(scale / 4, 1, 4);
    const Rect middle = Rect::at(*pixel + Point{scale / 4, scale / 16}, {1, 1});
    return middle.inflated(half, half).intersected(m_territory.bounds());
}

void MiniMapLayer::showMark(const Rect& area)
{
    // No uncovered flag is looked at here, so the caller decides whether the place may be shown.
    if (m_showsTerritory && !area.empty())
        m_territory.copyTo(m_visible, area, area.topLeft());
}

void MiniMapLayer::markUncoveredCities()
{
    for (const rules::City& city : m_context.game().cities) {
        if (m_tiles[m_grid.indexOf(city.pos())].uncovered)
            markTile(city.pos());
    }
}

void MiniMapLayer::drawViewFrame(Canvas& target, Point at) const
{
    TileRange range = m_context.mainScreen().view().range();
    // The edges of so wide a view would wrap onto misleading columns, so the frame takes the full
    // width: -10 to 75 of 80 columns becomes 0 to 79.
    if (range.maxX - range.minX >= m_grid.width) {
        range.minX = 0;
        range.maxX = m_grid.width - 1;
    }
    const std::optional<Point> first = tileToPixel({range.minX, range.minY});
    const std::optional<Point> last = tileToPixel({range.maxX, range.maxY});
    if (!first || !last)
        return;

    const Rect clip = target.clipRect();
    target.resetClipRect();
    const Point from = at + *first;
    const Point to = at + *last - Point{1, 1};
    const auto drawSide = [&](int x, int towardsX) {
        target.drawVerticalLine(x, from.y, to.y, kWhite);
        target.drawHorizontalLine(x, towardsX, from.y, kWhite);
        target.drawHorizontalLine(x, towardsX, to.y, kWhite);
    };
    // Across the seam each side runs out to its edge of the picture.
    const bool straddles = first->x > last->x;
    // With 80 columns in 160 pixels, a view from -4 to 10 starts at pixel 152 and ends at 19, so
    // its lines run from 152 to 159 and from 0 to 19.
    drawSide(from.x, straddles ? at.x + size().width - 1 : to.x);
    drawSide(to.x, straddles ? at.x : from.x);
    target.setClipRect(clip);
}

} // namespace interface
