/*
 * Turns a map into an ordered series of pieces for a renderer to draw. `drawView` makes passes
 * over the view through the renderer's `drawTiles`, which comes back to `drawTileLayers` for each
 * position. There corners and tiles part ways, and each layer picks its cell from the neighbours,
 * from a seeded variant or from both. Whatever is chosen leaves through the virtual drawing calls.
 * `attachMap` must come first, since only `drawView` checks that there is a map.
 */
#include "core/mapdraw/map_tile_drawer.h"

#include "base/math.h"
#include "core/mapdraw/corners.h"
#include "core/mapdraw/joins.h"
#include "core/scenario/rule_set.h"

#include <bit>
#include <span>

namespace core {
namespace {

using base::Point;
using base::toInt;

// Drawn in the same pass as `kMadeLayers`, so what stands on a lower row can overlap everything on
// the rows above it.
constexpr MapLayers kNaturalLayers = {MapLayer::Mountains, MapLayer::Hills, MapLayer::Woods, MapLayer::FlatDetail,
                                      MapLayer::Resources};
constexpr MapLayers kMadeLayers = {MapLayer::SiteFeatures, MapLayer::Borders, MapLayer::Roads,
                                   MapLayer::Irrigation,   MapLayer::Cities,  MapLayer::Pollution};

/// The eight neighbours in the order of the bits of a road's cell.
constexpr auto kWays = std::span(tileSpiral).subspan<1, kDirectionCount>();

// Kinds of `ArtSet::Rivers` for a corner with a single arm, where the river ends.
constexpr int kMouthRivers = 0;
constexpr int kSpringRivers = 1;

// The variant is drawn from as many cells as the set's first cut has, so the piece stays within
// that cut.
ArtPiece variantOf(const Map& map, TilePos pos, VariantStream stream, ArtSet set, int kind = 0)
{
    return {set, kind, variantAt(map, pos, stream, firstCutOf(set).count)};
}

std::optional<DetailRow> detailRowOf(const Tile& tile)
{
    switch (tile.terrain()) {
    case TerrainType::Desert: return DetailRow::Desert;
    case TerrainType::Plains: return DetailRow::Plains;
    case TerrainType::Grassland: return tile.isBonusGrassland() ? DetailRow::BonusGrassland : DetailRow::Grassland;
    case TerrainType::Tundra: return DetailRow::Tundra;
    case TerrainType::FloodPlain: return DetailRow::FloodPlain;
    default: return std::nullopt;
    }
}

// Asks for the base terrain, because the terrain itself is the woods. Any other base falls back to
// grassland.
WoodsFloor floorOf(const Tile& tile)
{
    switch (tile.baseTerrain()) {
    case TerrainType::Plains: return WoodsFloor::Plains;
    case TerrainType::Tundra: return WoodsFloor::Tundra;
    default: return WoodsFloor::Grassland;
    }
}

/// Whether woods must keep back: from a shore, or from a slope behind them that they would hide.
bool isHemmedIn(const Map& map, TilePos pos)
{
    return joinMask(map, pos, kDiagonals, [&](TilePos neighbour, int diagonal) {
               const Tile& tile = map.tileAt(neighbour);
               // The first two diagonals have a negative y and lie above the tile, so only slopes
               // there count. A coast counts on all four sides.
               return tile.terrain() == TerrainType::Coast || (kDiagonals[diagonal].y < 0 && tile.isHillsOrMountains());
           }) != 0;
}

// Shared by relief and borders, so that a border is raised exactly where the slopes beneath it
// join.
bool joinsRelief(const Map& map, TilePos pos, TilePos neighbour, int diagonal)
{
    return map.tileAt(neighbour).isHillsOrMountains() && passesJoinPattern(pos, neighbour, diagonal);
}

} // namespace

void MapTileDrawer::attachMap(const Map& map, const RuleSet& rules)
{
    m_map = &map;
    m_rules = &rules;
}

void MapTileDrawer::drawView()
{
    // The null test must come first, as `map()` dereferences the pointer.
    if (m_map == nullptr || map().tileCount() == 0)
        return;
    // Ground is finished for the whole view before anything else. Early rivers come before the
    // relief and cities that cover them, late rivers after, and the grid lies on top of all.
    drawTiles({MapLayer::Ground, MapLayer::Floodplains});
    drawTiles(MapLayer::EarlyRivers);
    drawTiles(isReducedView() ? kNaturalLayers : kNaturalLayers | kMadeLayers);
    drawTiles(MapLayer::LateRivers);
    drawTiles(MapLayer::Grid);
}

// The order of the tests is the order of painting within a tile, whatever the values of the
// layers' bits. Moving one changes what covers what: roads run over irrigation, and a city hides
// the roads beneath it.
void MapTileDrawer::drawTileLayers(TilePos pos, Point at, MapLayers layers)
{
    if (isCorner(pos)) {
        drawCornerLayers(pos, at, layers);
        return;
    }
    if (layers.has(MapLayer::Mountains) || layers.has(MapLayer::Hills))
        drawRelief(pos, at, layers);
    if (layers.has(MapLayer::Borders))
        drawBorders(pos, at);
    if (layers.has(MapLayer::FlatDetail))
        drawFlatDetail(pos, at);
    if (layers.has(MapLayer::Irrigation))
        drawIrrigation(pos, at);
    if (layers.has(MapLayer::Woods))
        drawWoods(pos, at);
    if (layers.has(MapLayer::Roads)) {
        drawRoads(pos, at);
        drawRailroads(pos, at);
    }
    if (layers.has(MapLayer::SiteFeatures))
        drawSiteFeatures(pos, at);
    if (layers.has(MapLayer::Pollution))
        drawPollution(pos, at);
    if (layers.has(MapLayer::Resources))
        drawResource(pos, at);
    if (layers.has(MapLayer::Cities) && map().tileAt(pos).hasCity())
        drawCity(pos, at);
    if (layers.has(MapLayer::Grid))
        drawMarks(pos, at);
}

// The map has only one truth here, so both kinds of knowledge get the same answer. A renderer with
// players overrides this.
TileFlags MapTileDrawer::overlaysAt(TilePos pos, Knowledge) const
{
    return map().tileAt(pos).overlays();
}

void MapTileDrawer::drawResourceIcon(int icon, TilePos, Point at)
{
    drawPiece({ArtSet::Resources, 0, icon}, at);
}

void MapTileDrawer::drawCornerLayers(TilePos pos, Point at, MapLayers layers)
{
    if (layers.has(MapLayer::Ground)) {
        drawCornerTerrain(pos, at);
        drawPolarIce(pos, at);
    }
    if (layers.has(MapLayer::Floodplains) || layers.has(MapLayer::EarlyRivers) || layers.has(MapLayer::LateRivers))
        drawRivers(pos, at, layers);
}

void MapTileDrawer::drawCornerTerrain(TilePos pos, Point at)
{
    // The art of a corner is stored with the tile south of it. With no such tile on the map
    // nothing is drawn.
    if (const std::optional<TilePos> south = map().onMap({pos.x, pos.y + 1})) {
        // The high part selects the kind and the low byte the cell: 0x0312 gives kind 3 and cell
        // 18.
        const int art = map().tileAt(*south).terrainArt();
        drawPiece({ArtSet::BaseTerrain, art >> 8, art & 0xFF}, at);
    }
}

void MapTileDrawer::drawPolarIce(TilePos pos, Point at)
{
    // Ice covers the two outermost rows at each pole. On a map of height 100, row 98 is one from
    // the bottom and takes the inner southern row of art, row 99 the outer.
    const int fromBottom = map().height - 1 - pos.y;
    if (map().wrapsY() || !map().wrapFlags.has(WrapFlag::IceCaps) || (pos.y > 1 && fromBottom > 1))
        return;

    const bool isNorth = pos.y <= 1;
    const IceRow row = isNorth ? (pos.y == 0 ? IceRow::NorthOuter : IceRow::NorthInner)
                               : (fromBottom == 0 ? IceRow::SouthOuter : IceRow::SouthInner);
    const int cell = toInt(row) * kIceVariants + variantAt(map(), pos, kPolarIceVariants, kIceVariants);
    // Half a box to the left, and half a box up in the north or down in the south.
    const Point towardPole{-kTileBox.width / 2, (isNorth ? -1 : 1) * kTileBox.height / 2};
    drawPiece({ArtSet::PolarIce, 0, cell}, at + zoomed(towardPole));
}

// Called for the same corner in several passes. A flood plain goes out with its own layer, while
// the river itself is drawn in just one of the early and late passes, depending on `isCovered`.
void MapTileDrawer::drawRivers(TilePos pos, Point at, MapLayers layers)
{
    const RiverCorner river = riverCornerAt(map(), pos);
    if (river.floodplainArms != 0 && layers.has(MapLayer::Floodplains))
        drawPiece({ArtSet::Floodplains, 0, river.floodplainArms}, at);
    // A marked corner is drawn even without arms, with cell 0.
    if ((river.arms == 0 && !river.isMarked) ||
        !layers.has(river.isCovered ? MapLayer::EarlyRivers : MapLayer::LateRivers))
        return;

    // A flood plain is drawn along the course of the first kind.
    int kind = river.floodplainArms != 0 ? 0 : variantAt(map(), {pos.x, pos.y - 1}, kRiverVariants, 2);
    // With one arm the river starts or ends here, which overrides the kind chosen above, even on a
    // flood plain.
    if (std::has_single_bit(static_cast<unsigned>(river.arms)))
        kind = river.isOnCoast ? kMouthRivers : kSpringRivers;
    drawPiece({ArtSet::Rivers, kind, river.arms}, at);
}

void MapTileDrawer::drawRelief(TilePos pos, Point at, MapLayers layers)
{
    const Tile& tile = map().tileAt(pos);
    const bool isMountains = tile.terrain() == TerrainType::Mountains;
    // Hills and mountains are separate layers, so each tile answers only to its own.
    if (!tile.isHillsOrMountains() || !layers.has(isMountains ? MapLayer::Mountains : MapLayer::Hills))
        return;

    const int joins = joinMask(map(), pos, kDiagonals, [&](TilePos neighbour, int diagonal) {
        return joinsRelief(map(), pos, neighbour, diagonal);
    });
    // The four join bits are the cell itself, 0 for a slope that stands alone. The piece is lifted
    // because the art rises above the tile's box.
    drawPiece({isMountains ? ArtSet::Mountains : ArtSet::Hills, toInt(reliefCoverAt(map(), pos)), joins},
              at - zoomed({0, isMountains ? kMountainsRise : kHillsRise}));
}

// Each tile draws only its own side of a border; a neighbour with another owner draws the other
// side on its turn. Unowned land counts as a different owner but draws nothing itself, and the
// map's edge gets no border.
void MapTileDrawer::drawBorders(TilePos pos, Point at)
{
    const Tile& tile = map().tileAt(pos);
    if (tile.owner() == 0)
        return;
    for (int diagonal = 0; diagonal < std::ssize(kDiagonals); ++diagonal) {
        const std::optional<TilePos> neighbour = map().onMap(pos + kDiagonals[diagonal]);
        if (!neighbour || map().tileAt(*neighbour).owner() == tile.owner())
            continue;
        const bool isRaised = tile.isHillsOrMountains() && joinsRelief(map(), pos, *neighbour, diagonal);
        // Cells come in pairs, flat and raised, for each diagonal: a raised edge on diagonal 2 is
        // cell 5.
        drawBorderEdge(tile.owner(), {ArtSet::Territory, 0, 2 * diagonal + (isRaised ? 1 : 0)},
                       at - zoomed({0, kBorderRise}));
    }
}

void MapTileDrawer::drawFlatDetail(TilePos pos, Point at)
{
    std::optional<DetailRow> row = detailRowOf(map().tileAt(pos));
    // The shield of bonus grassland shows even without the marks, and the desert's mark is just that: one shield.
    if (!showsYieldMarks())
        row = row == DetailRow::BonusGrassland ? std::optional(DetailRow::Desert) : std::nullopt;
    if (row)
        drawPiece(variantOf(map(), pos, kFlatDetailVariants, ArtSet::FlatDetail, toInt(*row)), at);
}

void MapTileDrawer::drawIrrigation(TilePos pos, Point at)
{
    if (!isKnown(pos, TileFlag::Irrigation))
        return;
    // Only irrigation the viewer knows of is joined, so the art never hints at the rest. The
    // pattern gives both tiles the same answer, so no half joins appear.
    const int joins = joinMask(map(), pos, kDiagonals, [&](TilePos neighbour, int diagonal) {
        return isKnown(neighbour, TileFlag::Irrigation) && passesJoinPattern(pos, neighbour, diagonal);
    });
    drawPiece({ArtSet::Irrigation, toInt(map().tileAt(pos).baseTerrain()), joins}, at);
}

void MapTileDrawer::drawWoods(TilePos pos, Point at)
{
    const Tile& tile = map().tileAt(pos);
    const auto draw = [&](ArtSet set, int kind) {
        // The rise is the same at both zooms.
        drawPiece(variantOf(map(), pos, kWoodsVariants, set, kind), at - Point{0, kWoodsRise});
    };
    // Pine forest is tested first and has one set, whatever surrounds it. The others change to a
    // joined set near a shore or below a slope.
    if (tile.isPineForest())
        draw(ArtSet::PineForest, toInt(floorOf(tile)));
    else if (tile.terrain() == TerrainType::Forest)
        draw(isHemmedIn(map(), pos) ? ArtSet::JoinedForest : ArtSet::Forest, toInt(floorOf(tile)));
    else if (tile.terrain() == TerrainType::Jungle)
        draw(isHemmedIn(map(), pos) ? ArtSet::JoinedJungle : ArtSet::Jungle, toInt(floorOf(tile)));
}

void MapTileDrawer::drawRoads(TilePos pos, Point at)
{
    const TileFlags here = overlaysAt(pos, Knowledge::Viewers);
    if (!here.has(TileFlag::Road))
        return;
    // Where both tiles have a railroad the road between them is left out, as `drawRailroads`
    // covers that stretch. A railroad tile beside one with a mere road still gets a road towards
    // it.
    const int ways = joinMask(map(), pos, kWays, [&](TilePos neighbour, int) {
        const TileFlags there = overlaysAt(neighbour, Knowledge::Viewers);
        return there.has(TileFlag::Road) && !(there & here).has(TileFlag::Railroad);
    });
    // A road that leads nowhere is drawn as a lone piece, except beneath a city or where a
    // railroad truly lies.
    if (ways == 0 && (map().tileAt(pos).hasCity() || overlaysAt(pos, Knowledge::True).has(TileFlag::Railroad)))
        return;
    drawPiece({ArtSet::Roads, 0, ways}, at);
}

void MapTileDrawer::drawRailroads(TilePos pos, Point at)
{
    if (!isKnown(pos, TileFlag::Railroad))
        return;
    int cell =
        joinMask(map(), pos, kWays, [&](TilePos neighbour, int) { return isKnown(neighbour, TileFlag::Railroad); });
    if (cell == 0 && map().tileAt(pos).hasCity())
        return;
    // A junction in all eight directions has several cells at the end of the set. If the cut holds
    // `kAllWays` + 4 cells, the variant is 0 to 3 and picks one of the last four.
    if (cell == kAllWays)
        cell += variantAt(map(), pos, kRailroadVariants, firstCutOf(ArtSet::Railroads).count - kAllWays);
    drawPiece({ArtSet::Railroads, 0, cell}, at);
}

void MapTileDrawer::drawSiteFeatures(TilePos pos, Point at)
{
    const TileFlags known = overlaysAt(pos, Knowledge::Viewers);
    // Clamped because a renderer supplies the era, and the result is used directly as a cell.
    const auto era = [&] { return std::clamp(buildingEra(), 0, kEraCount - 1); };
    if (known.has(TileFlag::Mine))
        drawPiece({ArtSet::Mine}, at);
    if (known.has(TileFlag::Fortress))
        drawPiece({ArtSet::Fortress, 0, era()}, at);
    if (known.has(TileFlag::GoodyHut))
        drawPiece(variantOf(map(), pos, kSiteVariants, ArtSet::GoodyHuts), at);
    // The camp must be both known to the viewer and still there, so one that has gone is not drawn
    // from memory.
    if (known.has(TileFlag::BarbarianCamp) && overlaysAt(pos, Knowledge::True).has(TileFlag::BarbarianCamp))
        drawPiece({ArtSet::Camp}, at);
    if (map().tileAt(pos).hasColony())
        drawPiece({ArtSet::Colony, 0, era()}, at);
}

void MapTileDrawer::drawPollution(TilePos pos, Point at)
{
    if (!isKnown(pos, TileFlag::Pollution))
        return;
    // The cells follow this order and not that of `kDiagonals`: bit 2 is the south-east here, but
    // the south-west there.
    constexpr std::array<TilePos, 4> kClockwise{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const int joins = joinMask(map(), pos, kClockwise,
                               [&](TilePos neighbour, int) { return isKnown(neighbour, TileFlag::Pollution); });
    // The lone variants come first, and the joined cells follow without a gap. Joins of 1 give
    // cell `kLonePollutionVariants`, joins of 15 the cell 14 further on.
    const int cell = joins != 0 ? kLonePollutionVariants - 1 + joins
                                : variantAt(map(), pos, kPollutionVariants, kLonePollutionVariants);
    drawPiece({ArtSet::Pollution, 0, cell}, at);
}

void MapTileDrawer::drawResource(TilePos pos, Point at)
{
    const int good = map().tileAt(pos).resource();
    // The range test also passes over tiles whose value names no good, and guards the index into
    // `goods`.
    if (base::inRange(good, m_rules->goodCount()))
        drawResourceIcon(m_rules->goods[good].icon, pos, at + zoomed(kResourceOffset));
}

void MapTileDrawer::drawMarks(TilePos pos, Point at)
{
    drawGridCell(pos, at);
    // The radius is inclusive: with 2, tiles at distances 0, 1 and 2 are outlined.
    if (m_range && map().stepDistance(pos, m_range->centre) <= m_range->radius)
        drawRangeOutline(pos, at);
    if (!isReducedView())
        afterGrid(pos, at);
}

// Halves an offset to match the smaller boxes. The division drops fractions towards zero, so -3
// becomes -1.
Point MapTileDrawer::zoomed(Point offset) const
{
    return isZoomedOut() ? Point{offset.x / 2, offset.y / 2} : offset;
}

} // namespace core
