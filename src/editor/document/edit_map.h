#pragma once

#include "core/map/map.h"
#include "editor/document/item_ref.h"

#include <cstdint>
#include <functional>

namespace core {
struct RuleSet;
}

namespace editor {

/// The terrain brush's items beyond the twelve terrain types: terrains with a flag of their own.
enum TerrainItem : int {
    kBonusGrasslandItem = 12,
    kSnowCappedMountainsItem = 13,
    kPineForestItem = 14,
    kTerrainItemCount = 15,
};

/// Set by the terrain brush on every tile that it changed in the present stroke, so that smoothing the terrain
/// afterwards leaves those tiles as painted.
inline constexpr core::TileFlag kStrokeMark = core::TileFlag::Pinned;

/// The map of the open scenario, as the editor changes it. The rules it consults are the document's; they must
/// outlive the map.
class CEditMap : public core::Map {
public:
    void SetRules(const core::RuleSet* rules) { m_rules = rules; }

    // What the data requests ask of the map

    /// WCHR, WMAP, TILE and CONT, and the renumbering of goods; 1 when the map answered.
    int QueryItem(int code, const ItemRef& ref);

    // Whole maps

    /// New ocean tiles at the world size that the characteristics name. False, changing nothing, when the rules have
    /// no such size.
    bool ResetToWorldSize();
    /// Removes every resource that is no good of the rules or that its terrain does not allow, and recounts the goods.
    /// True when anything changed.
    bool RevalidateResources();
    /// Every tile becomes the item's terrain.
    void FillTerrain(int item, bool randomize);
    /// Generates a world with the stored settings; seed 0 takes one from the clock. `step` is called after each of
    /// the generator's stages.
    void Generate(std::uint32_t seed, const std::function<void()>& step = {});
    void ClearStrokeMarks();
    /// Finds the continents again and smooths the terrain.
    void RebuildTerrain();

    // Tiles. Positions must be on the map.

    /// The brush item that the tile shows: its terrain, or one of the three flagged ones. With `randomize`, bonus
    /// grassland counts as plain grassland.
    int TerrainItem(core::TilePos pos, bool randomize) const;
    /// Sets the item's flags on the tile and gives the terrain type that goes with it.
    core::TerrainType ApplyTerrainItem(int item, core::TilePos pos, bool randomize);
    /// Whether painting grassland with randomizing makes this tile a bonus one: about one in three.
    bool PicksBonusGrassland(core::TilePos pos) const;

    bool CanPlaceGood(core::TilePos pos, int good) const;
    /// `vertex` is the corner nearest the pointer, used by rivers; it may lie off the map.
    bool CanPlaceOverlay(core::TilePos pos, core::Overlay overlay, core::TilePos vertex) const;
    /// Joins the corner to every diagonal neighbour corner that carries river, or marks a river's start there.
    void AddRiverAtVertex(core::TilePos vertex);
    /// Whether any river meets at the corner, or one begins there.
    bool VertexHasRiver(core::TilePos vertex) const;
    /// The diagonal directions in which a river leaves the corner, as `core::DiagonalBit`s.
    int VertexJoins(core::TilePos vertex) const;

    void PlaceGood(core::TilePos pos, int good);
    void RemoveGood(core::TilePos pos);

private:
    const core::RuleSet& rules() const { return *m_rules; }

    const core::RuleSet* m_rules = nullptr;
};

} // namespace editor
