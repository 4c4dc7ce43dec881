/*
 * Changes a tile's terrain, river and overlays while keeping the fields that depend on each other
 * in step. Terrain and base terrain are two four-bit fields of the flag word, and both are written
 * together through `setTerrainType`. River edits go through it as well when desert and flood plain
 * have to change places.
 */
#include "core/map/tile.h"

#include "core/map/job_effects.h"
#include "core/scenario/rule_set.h"

namespace core {
namespace {

TileFlags flagsOf(Overlay kind)
{
    switch (kind) {
    case Overlay::River: return kRiverMarks;
    case Overlay::GoodyHut: return TileFlag::GoodyHut;
    case Overlay::BarbarianCamp: return TileFlag::BarbarianCamp;
    case Overlay::Fortress: return TileFlag::Fortress;
    case Overlay::Irrigation: return TileFlag::Irrigation;
    case Overlay::Mine: return TileFlag::Mine;
    case Overlay::Railroad: return TileFlag::Railroad;
    case Overlay::Road: return TileFlag::Road;
    case Overlay::Pollution: return TileFlag::Pollution;
    case Overlay::StartingLocation: return TileFlag::StartingLocation;
    }
    return {};
}

TerrainType baseUnder(TerrainType terrain, TerrainType oldBase)
{
    if (isLandBase(terrain) || isWater(terrain))
        return terrain;
    if (terrain == TerrainType::FloodPlain)
        return TerrainType::Desert;
    // Forest keeps the plains, grassland or tundra it is placed on; over desert or water it gets
    // grassland, like the remaining land terrains.
    if (terrain == TerrainType::Forest && isLandBase(oldBase) && oldBase != TerrainType::Desert)
        return oldBase;
    return TerrainType::Grassland;
}

} // namespace

void Tile::reset(TerrainType terrain)
{
    // Dropping the old river and base first means that desert stays desert here and forest gets a
    // grassland base.
    m_data = {};
    setTerrainType(terrain);
}

void Tile::setTerrainField(int shift, TerrainType terrain)
{
    // The old value has to be cleared first, or its bits would mix with the new ones. The mask
    // keeps the value out of the neighbouring fields.
    m_data.flags.clear(TileFlags::fromBits(kTerrainMask << shift));
    m_data.flags.set(TileFlags::fromBits((static_cast<std::uint32_t>(terrain) & kTerrainMask) << shift));
}

void Tile::setTerrainType(TerrainType terrain)
{
    // `Base` is resolved before the desert test, so a desert base beside a river also ends as
    // flood plain.
    terrain = resolve(terrain);
    if (terrain == TerrainType::Desert && hasRiver())
        terrain = TerrainType::FloodPlain;
    setTerrainField(kBaseShift, baseUnder(terrain, baseTerrain()));
    setTerrainField(kTerrainShift, terrain);
}

TerrainType Tile::clearedTerrain(const RuleSet& rules) const
{
    const Job job = rules.terrain(terrain()).workerJob;
    return job == Job::None ? TerrainType::None : resolve(jobEffect(job).resultTerrain);
}

TerrainType Tile::warmedTerrain(const RuleSet& rules) const
{
    return resolve(rules.terrain(terrain()).pollutionEffect);
}

void Tile::addRiverFlags(std::uint8_t mask)
{
    m_data.riverFlags |= mask;
    if (terrain() == TerrainType::Desert)
        setTerrainType(TerrainType::FloodPlain);
}

void Tile::clearRiverFlags(std::uint8_t mask)
{
    m_data.riverFlags &= static_cast<std::uint8_t>(~mask);
    // While any river bit is left, the editor's marks and the flood plain stay.
    if (!hasRiver())
        clearRiver();
}

void Tile::clearRiver()
{
    // The bits must be zero before `setTerrainType` runs: with a river still present it would turn
    // the desert straight back into flood plain.
    m_data.riverFlags = 0;
    m_data.flags.clear(kRiverMarks);
    if (terrain() == TerrainType::FloodPlain)
        setTerrainType(TerrainType::Desert);
}

void Tile::setFlags(TileFlags mask)
{
    m_data.flags.set(mask);
    if (mask.has(TileFlag::Railroad))
        m_data.flags.set(TileFlag::Road);
    if (mask.has(TileFlag::Mine))
        m_data.flags.clear(TileFlag::Irrigation);
    if (mask.has(TileFlag::Irrigation))
        m_data.flags.clear(TileFlag::Mine);
}

void Tile::clearFlags(TileFlags mask)
{
    m_data.flags.clear(mask);
    // The reverse does not hold: clearing a railroad leaves its road.
    if (mask.has(TileFlag::Road))
        m_data.flags.clear(TileFlag::Railroad);
}

bool Tile::hasOverlay(Overlay kind) const
{
    // A river counts as present through either the editor's marks or its edge and corner bits.
    return m_data.flags.hasAny(flagsOf(kind)) || (kind == Overlay::River && hasRiver());
}

void Tile::setOverlay(Overlay kind)
{
    if (kind != Overlay::River)
        setFlags(flagsOf(kind));
    if (kind == Overlay::BarbarianCamp)
        setCampName(kGenericCampName);
}

void Tile::clearOverlay(Overlay kind)
{
    if (kind == Overlay::River)
        clearRiver();
    else
        clearFlags(flagsOf(kind));
}

} // namespace core
