#pragma once

#include "base/flags.h"
#include "core/map/spiral.h"
#include "core/map/terrain_type.h"

#include <cstdint>

namespace core {

struct RuleSet;

/// The bits of a tile's flag word. Bits 8 to 15 hold the base terrain and the terrain, and have no names here.
enum class TileFlag : std::uint32_t {
    Road = 1U << 0,
    Railroad = 1U << 1,
    Mine = 1U << 2,
    Irrigation = 1U << 3,
    Fortress = 1U << 4,
    GoodyHut = 1U << 5,
    Pollution = 1U << 6,
    BarbarianCamp = 1U << 7,
    BonusGrassland = 1U << 16,
    InWorkArea = 1U << 17,
    Unclaimed = 1U << 18, ///< Owned, but reached by no border; only while territory is recomputed.
    StartingLocation = 1U << 19,
    SnowCapped = 1U << 20,
    Pine = 1U << 21,
    Pinned = 1U << 22, ///< When terrain edges are smoothed, the neighbours give way instead of this tile.
    Chokepoint = 1U << 23,
};
using TileFlags = base::Flags<TileFlag>;

/// The low byte of the flag word: what is built or lies on a tile, and what a player remembers of it.
inline constexpr TileFlags kOverlayFlags = TileFlags::fromBits(0xFF);
/// Four bits with which the editor marks where a river begins; they go with the river.
inline constexpr TileFlags kRiverMarks = TileFlags::fromBits(0x0F000000);

/// The kinds of overlay, in the order in which the editor offers them.
enum class Overlay {
    River,
    GoodyHut,
    BarbarianCamp,
    Fortress,
    Irrigation,
    Mine,
    Railroad,
    Road,
    Pollution,
    StartingLocation,
};

/// The name index of a barbarian camp that belongs to no particular tribe.
inline constexpr int kGenericCampName = 75;

/// The bit of `Tile::riverFlags` for the edge or corner in a direction 1..8.
constexpr std::uint8_t riverBit(int direction)
{
    return static_cast<std::uint8_t>(1U << (direction % kDirectionCount));
}

/// The fields of a tile as files hold them. The defaults are those of open ocean.
struct TileData {
    std::uint8_t riverFlags = 0;
    std::uint8_t owner = 0;
    std::int32_t resource = -1;
    std::int32_t unitChainHead = -1;
    std::int32_t terrainArt = 0;
    TileFlags flags = TileFlags::fromBits(0xBB00);
    std::int16_t campName = -1;
    std::int16_t cityId = -1;
    std::int16_t colonyId = -1;
    std::int16_t continentId = -1;

    bool operator==(const TileData&) const = default;
};

/// One cell of a map: its terrain and river, what stands on it and whom it belongs to.
class Tile {
public:
    /// For readers and writers of files; bypasses the rules that the setters keep.
    TileData& data() { return m_data; }
    const TileData& data() const { return m_data; }

    /// Makes this a bare tile of the given terrain.
    void reset(TerrainType terrain);

    // Terrain

    TerrainType terrain() const { return terrainField(kTerrainShift); }
    TerrainType baseTerrain() const { return terrainField(kBaseShift); }
    bool isWater() const { return core::isWater(terrain()); }
    bool isLand() const { return !isWater(); }
    bool isHillsOrMountains() const { return terrain() == TerrainType::Hills || terrain() == TerrainType::Mountains; }
    bool isPineForest() const { return terrain() == TerrainType::Forest && has(TileFlag::Pine); }
    bool isSnowCappedMountains() const { return terrain() == TerrainType::Mountains && has(TileFlag::SnowCapped); }
    bool isBonusGrassland() const { return has(TileFlag::BonusGrassland); }
    /// `terrain` itself, but this tile's base terrain for `TerrainType::Base`.
    TerrainType resolve(TerrainType terrain) const { return terrain == TerrainType::Base ? baseTerrain() : terrain; }
    /// Sets the terrain and the base terrain that goes with it. Desert on a river becomes flood plain.
    void setTerrainType(TerrainType terrain);
    /// What the worker job of this tile's terrain leaves, such as the ground under a forest; `None` without one.
    TerrainType clearedTerrain(const RuleSet& rules) const;
    /// What global warming and fallout turn the tile into; `None` when they leave it alone.
    TerrainType warmedTerrain(const RuleSet& rules) const;

    /// The art sheet times 256, plus the image in that sheet, for the tile's north corner.
    int terrainArt() const { return m_data.terrainArt; }
    void setTerrainArt(int art) { m_data.terrainArt = art; }

    // Rivers

    std::uint8_t riverFlags() const { return m_data.riverFlags; }
    bool hasRiver() const { return m_data.riverFlags != 0; }
    /// Whether a step in a direction 1..8 crosses a river.
    bool hasRiverTowards(int direction) const { return (m_data.riverFlags & riverBit(direction)) != 0; }
    /// A river turns desert into flood plain; losing the last river bit turns it back.
    void addRiverFlags(std::uint8_t mask);
    void clearRiverFlags(std::uint8_t mask);
    void clearRiver();

    // Flags and overlays

    bool has(TileFlag flag) const { return m_data.flags.has(flag); }
    TileFlags overlays() const { return m_data.flags & kOverlayFlags; }
    TileFlags highFlags() const { return m_data.flags & TileFlags::fromBits(0xFFFF0000); }
    bool hasRoad() const { return has(TileFlag::Road); }
    bool hasRailroad() const { return has(TileFlag::Railroad); }
    bool hasMine() const { return has(TileFlag::Mine); }
    bool hasIrrigation() const { return has(TileFlag::Irrigation); }
    bool hasFortress() const { return has(TileFlag::Fortress); }
    bool hasGoodyHut() const { return has(TileFlag::GoodyHut); }
    bool hasPollution() const { return has(TileFlag::Pollution); }
    bool hasBarbarianCamp() const { return has(TileFlag::BarbarianCamp); }
    bool isStartingLocation() const { return has(TileFlag::StartingLocation); }
    bool isChokepoint() const { return has(TileFlag::Chokepoint); }
    /// A railroad brings a road with it; a mine and irrigation replace each other.
    void setFlags(TileFlags mask);
    /// A road takes its railroad with it.
    void clearFlags(TileFlags mask);

    bool hasOverlay(Overlay kind) const;
    /// Does nothing for a river, which needs a side. A camp gets the generic name.
    void setOverlay(Overlay kind);
    void clearOverlay(Overlay kind);

    // What stands on the tile. -1 is none, except for the owner, where it is 0.

    int owner() const { return m_data.owner; }
    int resource() const { return m_data.resource; }
    int unitChainHead() const { return m_data.unitChainHead; }
    int campName() const { return m_data.campName; }
    int cityId() const { return m_data.cityId; }
    int colonyId() const { return m_data.colonyId; }
    int continentId() const { return m_data.continentId; }
    bool hasResource() const { return m_data.resource != -1; }
    bool hasUnits() const { return m_data.unitChainHead != -1; }
    bool hasCity() const { return m_data.cityId != -1; }
    bool hasColony() const { return m_data.colonyId != -1; }
    void setOwner(int player) { m_data.owner = static_cast<std::uint8_t>(player); }
    void setResource(int good) { m_data.resource = good; }
    void setUnitChainHead(int key) { m_data.unitChainHead = key; }
    void setCampName(int index) { m_data.campName = static_cast<std::int16_t>(index); }
    void setCityId(int id) { m_data.cityId = static_cast<std::int16_t>(id); }
    void setColonyId(int id) { m_data.colonyId = static_cast<std::int16_t>(id); }
    void setContinentId(int id) { m_data.continentId = static_cast<std::int16_t>(id); }

private:
    static constexpr int kBaseShift = 8;
    static constexpr int kTerrainShift = 12;
    static constexpr std::uint32_t kTerrainMask = 0xF;

    TerrainType terrainField(int shift) const
    {
        return static_cast<TerrainType>(m_data.flags.bits() >> shift & kTerrainMask);
    }
    void setTerrainField(int shift, TerrainType terrain);

    TileData m_data;
};

} // namespace core
