/*
 * Answers data requests about the open map and carries out edits on the tiles that it inherits
 * from core::Map. Many of the methods read the rules given through SetRules, so those must be set
 * first. ApplyTerrainItem changes a tile's flags and hands back a terrain type that the caller has
 * to store; after a fill, RebuildTerrain and then RevalidateResources settle the map. Goods are
 * recorded twice, on the tiles and in goodTileCounts, and the two must change together. Rivers
 * grow corner by corner: a lone corner gets a start mark, and a later corner diagonal to it finds
 * the mark and joins it.
 */
#include "editor/document/edit_map.h"

#include "base/math.h"
#include "core/mapdraw/corners.h"
#include "core/mapdraw/joins.h"
#include "core/mapgen/map_generator.h"
#include "core/mapgen/stages.h"
#include "core/scenario/rule_set.h"

#include <chrono>

namespace editor {
namespace {

using core::TerrainType;
using core::TileFlag;
using core::TilePos;

// The flags that tell the three special brush items from their plain terrains. ApplyTerrainItem
// clears them together, so a tile never keeps the flag of the item it showed before.
constexpr core::TileFlags kTerrainItemFlags = {TileFlag::BonusGrassland, TileFlag::SnowCapped, TileFlag::Pine};
constexpr core::VariantStream kBonusGrasslandVariants{48271, 2};
constexpr int kBonusGrasslandOneIn = 3;

/// The edge from a corner toward one of its diagonal neighbour corners, as the two tiles that share it.
struct RiverEdge {
    TilePos first;
    // Points from the first tile across the edge to the second; secondDirection points back.
    int firstDirection;
    TilePos second;
    int secondDirection;
};

RiverEdge edgeToward(TilePos corner, TilePos diagonal)
{
    // For the diagonal (1, 1) the tiles are corner + (0, 1) and corner + (1, 0). The step from
    // first to second is then (1, -1), which is north-east, so the second tile faces south-west.
    const TilePos first = corner + TilePos{0, diagonal.y};
    const TilePos second = corner + TilePos{diagonal.x, 0};
    const TilePos step{diagonal.x, -diagonal.y};
    int direction = core::kNorthEast;
    if (step == TilePos{1, 1})
        direction = core::kSouthEast;
    else if (step == TilePos{-1, 1})
        direction = core::kSouthWest;
    else if (step == TilePos{-1, -1})
        direction = core::kNorthWest;
    return {first, direction, second, core::oppositeDirection(direction)};
}

/// The flag with which a tile around a corner marks that a river begins there, by the tile's side of the corner
/// in the order of `core::kTilesAroundCorner`.
constexpr std::array<std::uint32_t, 4> kRiverStartMarks = {0x8000000, 0x4000000, 0x2000000, 0x1000000};

} // namespace

int CEditMap::QueryItem(int code, const ItemRef& ref)
{
    const core::Tag tag = ref.GetTag();
    // With good 3 removed, a tile holding 3 loses its resource and one holding 5 now holds 4. The
    // result is 0 although the map has acted, so the request does not count as answered.
    if (code == REQ_ITEM_DELETED && tag == core::Tag("GOOD")) {
        const int removed = ref.GetIndex();
        for (int index = 0; index < tileCount(); ++index) {
            core::Tile& tile = tileAtIndex(index);
            if (tile.resource() == removed)
                tile.setResource(-1);
            else if (tile.resource() > removed)
                tile.setResource(tile.resource() - 1);
        }
        // Has to follow the renumbering: the check looks the lowered numbers up in the rules,
        // whose list must already be without the removed good.
        RevalidateResources();
        return 0;
    }
    if (code == REQ_RULES_CHANGED) {
        RevalidateResources();
        return 1;
    }
    if (code != REQ_GET_COUNT && code != REQ_GET_ITEM)
        return 0;

    // A count request needs no valid index, so the record may stay null until an item is asked
    // for. WCHR and WMAP have a single record and ignore the index.
    int count = 0;
    void* record = nullptr;
    const int index = ref.GetIndex();
    if (tag == core::Tag("WCHR")) {
        count = 1;
        record = &characteristics;
    } else if (tag == core::Tag("WMAP")) {
        count = 1;
        record = this;
    } else if (tag == core::Tag("TILE")) {
        count = tileCount();
        record = base::inRange(index, count) ? &tileAtIndex(index) : nullptr;
    } else if (tag == core::Tag("CONT")) {
        count = continentCount();
        record = base::inRange(index, count) ? &continents[static_cast<std::size_t>(index)] : nullptr;
    } else {
        return 0;
    }
    if (code == REQ_GET_COUNT) {
        *ref.answerSlot<int>() = count;
        return 1;
    }
    // An index outside the section, such as the default -1, leaves the caller's slot untouched.
    // Otherwise the slot receives the address of the live record, so writing through it changes
    // the map.
    if (!record)
        return 0;
    *ref.answerSlot<void*>() = record;
    return 1;
}

bool CEditMap::ResetToWorldSize()
{
    if (!base::inRange(characteristics.worldSize, rules().worldSizeCount()))
        return false;
    const core::WorldSize& size = rules().worldSizes[static_cast<std::size_t>(characteristics.worldSize)];
    // Dividing by 2 and multiplying again drops an odd remainder: a side of 61 within the limits
    // becomes 60.
    const auto evenSide = [](int side) { return std::clamp(side, core::kMinMapSide, core::kMaxMapSide) / 2 * 2; };
    width = evenSide(size.width);
    height = evenSide(size.height);
    startDistance = std::max(size.startDistance, 1);
    startCount = std::clamp(size.playerCount, 1, 31);
    // Held over the reset and put back, so that the new map wraps as the former one did.
    const base::Flags<core::WrapFlag> wrap = wrapFlags;
    reset(rules());
    wrapFlags = wrap;
    // The starts of the former map are tile indexes of another grid, maybe beyond this one.
    startTiles = kNoStarts;
    clear(TerrainType::Ocean, true);
    return tileCount() > 0;
}

bool CEditMap::RevalidateResources()
{
    bool changed = false;
    // Counting starts again from zero and takes in only the resources that stay, so the counts
    // agree with the tiles whatever they held before.
    goodTileCounts.assign(rules().goods.size(), 0);
    for (int index = 0; index < tileCount(); ++index) {
        core::Tile& tile = tileAtIndex(index);
        if (!tile.hasResource())
            continue;
        const int good = tile.resource();
        // The range test comes first, so that the terrain is asked only about goods that the rules
        // have.
        if (!base::inRange(good, rules().goodCount()) || !rules().terrain(tile.terrain()).permits(good)) {
            tile.setResource(-1);
            changed = true;
            continue;
        }
        ++goodTileCounts[static_cast<std::size_t>(good)];
    }
    return changed;
}

void CEditMap::FillTerrain(int item, bool randomize)
{
    clear(TerrainType::Ocean, false);
    for (int index = 0; index < tileCount(); ++index) {
        const TilePos pos = positionOf(index);
        tileAtIndex(index).setTerrainType(ApplyTerrainItem(item, pos, randomize));
    }
    RebuildTerrain();
    // Comes last because smoothing may still change terrain, and a resource is judged by the
    // terrain under it.
    RevalidateResources();
}

void CEditMap::Generate(std::uint32_t seed, const std::function<void()>& step)
{
    if (seed == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // The cast keeps the low 32 bits of the millisecond count.
        seed = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    core::generateMap(*this, rules(), seed, {.showProgress = step});
}

void CEditMap::ClearStrokeMarks()
{
    for (int index = 0; index < tileCount(); ++index)
        tileAtIndex(index).clearFlags(kStrokeMark);
}

void CEditMap::RebuildTerrain()
{
    computeContinents();
    finishTerrain();
}

int CEditMap::TerrainItem(TilePos pos, bool randomize) const
{
    // The flagged forms are tested before the plain type, since a snow-capped tile would otherwise
    // be reported as ordinary mountains.
    const core::Tile& tile = tileAt(pos);
    if (tile.isSnowCappedMountains())
        return kSnowCappedMountainsItem;
    if (tile.isPineForest())
        return kPineForestItem;
    if (tile.terrain() == TerrainType::Grassland && tile.isBonusGrassland() && !randomize)
        return kBonusGrasslandItem;
    return static_cast<int>(tile.terrain());
}

TerrainType CEditMap::ApplyTerrainItem(int item, TilePos pos, bool randomize)
{
    core::Tile& tile = tileAt(pos);
    tile.clearFlags(kTerrainItemFlags);
    switch (item) {
    case kBonusGrasslandItem: tile.setFlags(TileFlag::BonusGrassland); return TerrainType::Grassland;
    case kSnowCappedMountainsItem: tile.setFlags(TileFlag::SnowCapped); return TerrainType::Mountains;
    case kPineForestItem: tile.setFlags(TileFlag::Pine); return TerrainType::Forest;
    default: break;
    }
    // Only the plain terrain types, 0 to 11, may arrive here; the cast does not check the number.
    const auto terrain = static_cast<TerrainType>(item);
    if (terrain == TerrainType::Grassland && randomize && PicksBonusGrassland(pos))
        tile.setFlags(TileFlag::BonusGrassland);
    return terrain;
}

bool CEditMap::PicksBonusGrassland(TilePos pos) const
{
    return core::variantAt(*this, pos, kBonusGrasslandVariants, kBonusGrasslandOneIn) == 0;
}

bool CEditMap::CanPlaceGood(TilePos pos, int good) const
{
    // A tile that already has a resource is refused, even for the same good; it must be cleared
    // with RemoveGood first.
    const core::Tile& tile = tileAt(pos);
    if (tile.hasResource() || !base::inRange(good, rules().goodCount()))
        return false;
    return rules().terrain(tile.terrain()).permits(good);
}

bool CEditMap::CanPlaceOverlay(TilePos pos, core::Overlay overlay, TilePos vertex) const
{
    using core::Overlay;
    const core::Tile& tile = tileAt(pos);
    // Rivers are exempt: a tile that has one may still gain another arm at one of its corners.
    if (overlay != Overlay::River && tile.hasOverlay(overlay))
        return false;
    switch (overlay) {
    case Overlay::River: {
        if (tile.isWater() || !onMap(vertex) || !core::isCorner(*onMap(vertex)))
            return false;
        constexpr int kAllDiagonals = 0xF;
        // Four bits stand for the four diagonals. A corner with three arms can take one more; with
        // all four set there is nothing left to join.
        return VertexJoins(*onMap(vertex)) != kAllDiagonals;
    }
    case Overlay::GoodyHut: return checkHutSite(pos);
    case Overlay::BarbarianCamp: return checkCampSite(pos);
    case Overlay::StartingLocation: return checkCitySite(pos, -1) == core::SiteCheck::Allowed;
    case Overlay::Fortress:
    case Overlay::Railroad:
    case Overlay::Road: return tile.isLand();
    case Overlay::Irrigation: return rules().terrain(tile.terrain()).irrigationBonus > 0;
    case Overlay::Mine: return rules().terrain(tile.terrain()).miningBonus > 0;
    case Overlay::Pollution: return true;
    }
    return false;
}

int CEditMap::VertexJoins(TilePos vertex) const
{
    return core::riverCornerAt(*this, vertex).arms;
}

bool CEditMap::VertexHasRiver(TilePos vertex) const
{
    const core::RiverCorner river = core::riverCornerAt(*this, vertex);
    // A start mark counts although it has no arms yet; without it, AddRiverAtVertex could not
    // connect a second corner to a river's first one.
    return river.arms != 0 || river.isMarked;
}

void CEditMap::AddRiverAtVertex(TilePos vertex)
{
    bool joined = false;
    for (const TilePos diagonal : core::kDiagonals) {
        const std::optional<TilePos> other = onMap(vertex + diagonal);
        if (!other || !VertexHasRiver(*other))
            continue;
        const RiverEdge edge = edgeToward(vertex, diagonal);
        const std::optional<TilePos> first = onMap(edge.first);
        const std::optional<TilePos> second = onMap(edge.second);
        if (!first || !second)
            continue;
        // Both tiles must carry the edge, each on the side that faces the other, so an edge with
        // either tile off the map is skipped above.
        tileAt(*first).addRiverFlags(core::riverBit(edge.firstDirection));
        tileAt(*second).addRiverFlags(core::riverBit(edge.secondDirection));
        joined = true;
    }
    if (joined) {
        // Runs once, after the edges toward all neighbours are laid. The return then keeps a
        // joined corner from getting start marks as well.
        core::joinRiverCorners(*this);
        return;
    }
    for (std::size_t side = 0; side < core::kTilesAroundCorner.size(); ++side) {
        // The marks are matched to the tiles by position in the two arrays, so their orders must
        // stay the same.
        if (const std::optional<TilePos> tile = onMap(vertex + core::kTilesAroundCorner[side]))
            tileAt(*tile).setFlags(core::TileFlags::fromBits(kRiverStartMarks[side]));
    }
}

void CEditMap::PlaceGood(TilePos pos, int good)
{
    // Nothing is checked here, and the count of a good already on the tile is not lowered. Callers
    // should have CanPlaceGood's consent, which rules out both an occupied tile and an unknown
    // good.
    tileAt(pos).setResource(good);
    // Goods may have been added since the last recount; resizing keeps the present counts and
    // starts new ones at zero.
    goodTileCounts.resize(rules().goods.size());
    setGoodTileCount(good, goodTileCount(good) + 1);
}

void CEditMap::RemoveGood(TilePos pos)
{
    core::Tile& tile = tileAt(pos);
    const int good = tile.resource();
    if (good == -1)
        return;
    tile.setResource(-1);
    goodTileCounts.resize(rules().goods.size());
    // A number that the rules no longer have is still taken off the tile but has no count to
    // lower. The floor of 0 keeps a stale count from going negative.
    if (base::inRange(good, static_cast<int>(goodTileCounts.size())))
        setGoodTileCount(good, std::max(goodTileCount(good) - 1, 0));
}

} // namespace editor
