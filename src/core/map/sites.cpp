/*
 * Decides whether a city, colony, goody hut, barbarian camp or resource may go on a tile, without
 * changing the map. Each check tests the tile itself first and scans the spiral around it only if
 * nothing there rules the site out. Camps and resources also depend on continent data, so that has
 * to be current.
 */
#include "core/map/map.h"
#include "core/scenario/rule_set.h"

#include <algorithm>

namespace core {
namespace {

constexpr int kHutSpacing = spiralCount[3];

/// A spiral of `rings` rings, and up to four more on a large map: one for every `sidePerRing` of its mean side.
int scaledSpiral(const MapGrid& grid, int rings, int sidePerRing)
{
    // `rings` may be at most 4: with four extra rings that reaches index 8, the last of
    // `spiralCount`.
    constexpr int kMaxExtraRings = 4;
    return spiralCount[rings + std::min((grid.width + grid.height) / 2 / sidePerRing, kMaxExtraRings)];
}

} // namespace

SiteCheck Map::checkCitySite(TilePos pos, int player) const
{
    const Tile& tile = tileAt(pos);
    // The player's own colony does not stand in the way of a city.
    if (tile.hasCity() || (tile.hasColony() && colonyOwnerAt(pos) != player) || tile.hasBarbarianCamp())
        return SiteCheck::Occupied;
    if (tile.isWater())
        return SiteCheck::Water;
    if (tile.terrain() == TerrainType::Mountains)
        return SiteCheck::Mountains;
    if (neighbours(pos).any([this](TilePos near) { return tileAt(near).hasCity(); }))
        return SiteCheck::NextToCity;
    return SiteCheck::Allowed;
}

SiteCheck Map::checkColonySite(TilePos pos, const RuleSet& rules) const
{
    const Tile& tile = tileAt(pos);
    // `hasResource` has to come first: without a resource the index into `goods` would be -1.
    if (!tile.hasResource() || !rules.goods[tile.resource()].isTradeable())
        return SiteCheck::NoResource;
    if (tile.hasCity() || tile.hasColony() || tile.hasBarbarianCamp())
        return SiteCheck::Occupied;
    return tile.isWater() ? SiteCheck::Water : SiteCheck::Allowed;
}

bool Map::checkHutSite(TilePos pos) const
{
    const Tile& tile = tileAt(pos);
    if (tile.isWater() || tile.isStartingLocation() || tile.hasResource())
        return false;
    // The spiral includes the centre, so a tile that already has a hut is refused too.
    return !spiral(pos, kHutSpacing).any([this](TilePos near) { return tileAt(near).hasGoodyHut(); });
}

bool Map::checkCampSite(TilePos pos) const
{
    const Tile& tile = tileAt(pos);
    if (tile.isWater() || tile.hasGoodyHut() || tile.isStartingLocation() || tile.hasCity() || tile.hasColony() ||
        tile.hasUnits() || continentAt(pos).size < kLargeContinentSize)
        return false;

    // On a 160 by 160 map borders count within 3 rings (49 entries) and camps within 8 (289).
    const int borderSpacing = scaledSpiral(*this, 2, 100);
    const int campSpacing = scaledSpiral(*this, 4, 25);
    // One scan serves both distances: `index` is the place in `tileSpiral` even where entries off
    // the map are skipped, so a low index means a near ring. Owner 0 does not count as a border.
    return !spiral(pos, campSpacing).indexed().any([&](SpiralEntry near) {
        const Tile& other = tileAt(near.pos);
        return other.hasBarbarianCamp() || (near.index < borderSpacing && other.owner() > 0);
    });
}

bool Map::checkResourceSite(TilePos pos, int good, const RuleSet& rules) const
{
    const Tile& tile = tileAt(pos);
    if (tile.hasResource() || tile.isBonusGrassland() || !rules.terrain(tile.terrain()).permits(good))
        return false;
    const bool isLuxury = rules.goods[good].isLuxury();
    if (isLuxury && continentAt(pos).size < kLargeContinentSize)
        return false;

    // Only a different resource on the same continent crowds: any kind on a neighbouring tile, but
    // farther out only a luxury. The wider scan is made for luxuries alone.
    const auto crowds = [&](SpiralEntry near) {
        const Tile& other = tileAt(near.pos);
        return other.hasResource() && other.resource() != good && other.continentId() == tile.continentId() &&
               (near.index < kNeighbourhood || rules.goods[other.resource()].isLuxury());
    };
    if (around(pos, isLuxury ? scaledSpiral(*this, 4, 50) : kNeighbourhood).indexed().any(crowds))
        return false;
    // A resource on water needs land among the 20 tiles around it.
    return tile.isLand() || around(pos, kWorkArea).any([this](TilePos near) { return tileAt(near).isLand(); });
}

} // namespace core
