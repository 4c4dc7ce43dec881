#pragma once

#include "base/rect.h"

#include <array>
#include <optional>
#include <string_view>

// Where every piece of the map's art lies in which file. The game, the editor and the asset builder all go by this.

namespace core {

/// The box around a tile's diamond, at full size.
inline constexpr base::Size kTileBox{128, 64};
/// Boxes for art that rises above its tile.
inline constexpr base::Size kLowBox{128, 72};
inline constexpr base::Size kTallBox{128, 88};
/// How far above the tile's box each of these is drawn.
inline constexpr int kHillsRise = 8;
inline constexpr int kBorderRise = 8;
inline constexpr int kMountainsRise = 24;
inline constexpr int kWoodsRise = 12;

inline constexpr base::Size kResourceBox{49, 49};
/// From the corner of the tile's box to that of the resource's.
inline constexpr base::Point kResourceOffset{40, 8};

/// A family of pieces. Each comes in one or more kinds, and each kind in several cells.
/// "Joins" are the bits of `DiagonalBit`; "ways" have bit d - 1 for each direction d.
enum class ArtSet {
    BaseTerrain,  ///< At a corner. Kind and cell are the two bytes of `Tile::terrainArt`.
    PolarIce,     ///< Eight variants for each `IceRow`.
    Hills,        ///< Kind: `ReliefCover`. Cell: joins.
    Fog,          ///< At a corner; a darkness map. Cell: `fogCell`.
    Floodplains,  ///< At a corner. Cell: the joins of the river.
    Rivers,       ///< At a corner. Cell: joins; with only one, kind 0 is a mouth and kind 1 a spring.
    Waterfalls,   ///< No layer asks for these.
    Irrigation,   ///< Kind: the base terrain. Cell: joins.
    Mountains,    ///< Kind: `ReliefCover`. Cell: joins.
    Roads,        ///< Cell: ways.
    Railroads,    ///< Cell: ways; from 255 on, variants of a junction of all eight.
    Territory,    ///< Cell: twice the number of the join's bit, plus 1 where the border crosses a ridge.
    Jungle,       ///< Kind: `WoodsFloor`, here and in the other woods. Cell: variant.
    JoinedJungle, ///< Smaller, to keep clear of a shore or a slope.
    Forest,       ///< Kind: `WoodsFloor`.
    JoinedForest, ///< Smaller, to keep clear of a shore or a slope.
    PineForest,   ///< Kind: `WoodsFloor`.
    FlatDetail,   ///< Marks of food and shields. Kind: `DetailRow`. Cell: variant.
    GoodyHuts,    ///< Cell: variant.
    Fortress,     ///< Cell: era.
    Colony,       ///< Cell: era.
    Camp,         ///< One cell.
    Mine,         ///< One cell.
    Pollution,    ///< Ten lone variants, then 9 + bits 1, 2, 4, 8 for north-west, north-east, south-east, south-west.
    Resources,    ///< Cell: the good's icon.
    ResourceShadows, ///< For the shaded draw.
};

/// The neighbours across a tile's edges, or the edges that meet at a corner.
enum DiagonalBit : int { kNorthWestBit = 1, kNorthEastBit = 2, kSouthWestBit = 4, kSouthEastBit = 8 };

enum class ReliefCover { Bare, Forest, Jungle, Snow };
enum class WoodsFloor { Grassland, Plains, Tundra };
enum class DetailRow { Grassland, BonusGrassland, Plains, Desert, Tundra, FloodPlain };
enum class IceRow { NorthOuter, NorthInner, SouthOuter, SouthInner };

inline constexpr int kIceVariants = 8;
inline constexpr int kLonePollutionVariants = 10;
inline constexpr int kAllWays = 255;

/// The indices of "Territory.pcx" that take the same entries of the owner's palette.
inline constexpr int kBorderColourIndex = 64;
inline constexpr int kBorderShadeIndex = 65;

/// The cells of one kind of one set, cut row by row out of a file.
struct SheetCut {
    ArtSet set;
    std::string_view file;
    base::Size cell;
    int columns;
    int count;
    base::Point origin{};
    int gutter = 0;

    constexpr base::Rect cellRect(int index) const
    {
        const base::Point step{index % columns * (cell.width + gutter), index / columns * (cell.height + gutter)};
        return base::Rect::at(origin + step, cell);
    }
};

inline constexpr std::string_view kGrasslandWoodsFile = "Art\\Terrain\\grassland forests.pcx";
inline constexpr std::string_view kPlainsWoodsFile = "Art\\Terrain\\plains forests.pcx";
inline constexpr std::string_view kTundraWoodsFile = "Art\\Terrain\\tundra forests.pcx";
inline constexpr std::string_view kFlatDetailFile = "Art\\Terrain\\tnt.pcx";
inline constexpr std::string_view kTerrainBuildingsFile = "Art\\Terrain\\TerrainBuildings.PCX";

/// In the order of `ArtSet`, and within a set in the order of its kinds. Several cuts may share a file.
inline constexpr auto kSheetCuts = std::to_array<SheetCut>({
    {ArtSet::BaseTerrain, "Art\\Terrain\\xtgc.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\xpgc.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\xdgc.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\xdpc.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\xdgp.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\xggc.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\wCSO.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\wSSS.pcx", kTileBox, 9, 81},
    {ArtSet::BaseTerrain, "Art\\Terrain\\wOOO.pcx", kTileBox, 9, 81},
    {ArtSet::PolarIce, "Art\\Terrain\\polarICEcaps-final.pcx", kTileBox, 8, 32},
    {ArtSet::Hills, "Art\\Terrain\\xhills.pcx", kLowBox, 4, 16},
    {ArtSet::Hills, "Art\\Terrain\\hill forests.pcx", kLowBox, 4, 16},
    {ArtSet::Hills, "Art\\Terrain\\hill jungle.pcx", kLowBox, 4, 16},
    {ArtSet::Fog, "Art\\Terrain\\FogOfWar.pcx", kTileBox, 9, 81},
    {ArtSet::Floodplains, "Art\\Terrain\\floodplains.pcx", kTileBox, 4, 16},
    {ArtSet::Rivers, "Art\\Terrain\\deltaRivers.pcx", kTileBox, 4, 16},
    {ArtSet::Rivers, "Art\\Terrain\\mtnRivers.pcx", kTileBox, 4, 16},
    {ArtSet::Waterfalls, "Art\\Terrain\\waterfalls.pcx", kTileBox, 4, 4},
    {ArtSet::Irrigation, "Art\\Terrain\\irrigation DESETT.pcx", kTileBox, 4, 16},
    {ArtSet::Irrigation, "Art\\Terrain\\irrigation PLAINS.pcx", kTileBox, 4, 16},
    {ArtSet::Irrigation, "Art\\Terrain\\irrigation.pcx", kTileBox, 4, 16},
    {ArtSet::Irrigation, "Art\\Terrain\\irrigation TUNDRA.pcx", kTileBox, 4, 16},
    {ArtSet::Mountains, "Art\\Terrain\\Mountains.pcx", kTallBox, 4, 16},
    {ArtSet::Mountains, "Art\\Terrain\\mountain forests.pcx", kTallBox, 4, 16},
    {ArtSet::Mountains, "Art\\Terrain\\mountain jungles.pcx", kTallBox, 4, 16},
    {ArtSet::Mountains, "Art\\Terrain\\Mountains-snow.pcx", kTallBox, 4, 16},
    {ArtSet::Roads, "Art\\Terrain\\roads.pcx", kTileBox, 16, 256},
    {ArtSet::Railroads, "Art\\Terrain\\railroads.pcx", kTileBox, 16, 272},
    {ArtSet::Territory, "Art\\Terrain\\Territory.pcx", kLowBox, 2, 8},
    {ArtSet::Jungle, kGrasslandWoodsFile, kTallBox, 4, 8, {0, 0}},
    {ArtSet::Jungle, kPlainsWoodsFile, kTallBox, 4, 8, {0, 0}},
    {ArtSet::Jungle, kTundraWoodsFile, kTallBox, 4, 8, {0, 0}},
    {ArtSet::JoinedJungle, kGrasslandWoodsFile, kTallBox, 6, 12, {0, 176}},
    {ArtSet::JoinedJungle, kPlainsWoodsFile, kTallBox, 6, 12, {0, 176}},
    {ArtSet::JoinedJungle, kTundraWoodsFile, kTallBox, 6, 12, {0, 176}},
    {ArtSet::Forest, kGrasslandWoodsFile, kTallBox, 4, 8, {0, 352}},
    {ArtSet::Forest, kPlainsWoodsFile, kTallBox, 4, 8, {0, 352}},
    {ArtSet::Forest, kTundraWoodsFile, kTallBox, 4, 8, {0, 352}},
    {ArtSet::JoinedForest, kGrasslandWoodsFile, kTallBox, 5, 10, {0, 528}},
    {ArtSet::JoinedForest, kPlainsWoodsFile, kTallBox, 5, 10, {0, 528}},
    {ArtSet::JoinedForest, kTundraWoodsFile, kTallBox, 5, 10, {0, 528}},
    {ArtSet::PineForest, kGrasslandWoodsFile, kTallBox, 6, 12, {0, 704}},
    {ArtSet::PineForest, kPlainsWoodsFile, kTallBox, 6, 12, {0, 704}},
    {ArtSet::PineForest, kTundraWoodsFile, kTallBox, 6, 12, {0, 704}},
    {ArtSet::FlatDetail, kFlatDetailFile, kTileBox, 3, 3, {0, 0}},
    {ArtSet::FlatDetail, kFlatDetailFile, kTileBox, 3, 3, {0, 64}},
    {ArtSet::FlatDetail, kFlatDetailFile, kTileBox, 3, 3, {0, 128}},
    {ArtSet::FlatDetail, kFlatDetailFile, kTileBox, 3, 3, {0, 192}},
    {ArtSet::FlatDetail, kFlatDetailFile, kTileBox, 3, 3, {0, 256}},
    {ArtSet::FlatDetail, kFlatDetailFile, kTileBox, 3, 3, {0, 320}},
    {ArtSet::GoodyHuts, "Art\\Terrain\\goodyhuts.pcx", kTileBox, 3, 8},
    {ArtSet::Fortress, kTerrainBuildingsFile, kTileBox, 1, 4, {0, 0}},
    {ArtSet::Colony, kTerrainBuildingsFile, kTileBox, 1, 4, {128, 0}},
    {ArtSet::Camp, kTerrainBuildingsFile, kTileBox, 1, 1, {256, 0}},
    {ArtSet::Mine, kTerrainBuildingsFile, kTileBox, 1, 1, {256, 64}},
    {ArtSet::Pollution, "Art\\Terrain\\pollution.pcx", kTileBox, 5, 25},
    {ArtSet::Resources, "Art\\resources.pcx", kResourceBox, 6, 24, {1, 1}, 1},
    {ArtSet::ResourceShadows, "Art\\resources_shadows.pcx", kResourceBox, 6, 24, {1, 1}, 1},
});

/// One sprite of the map's art.
struct ArtPiece {
    ArtSet set{};
    int kind = 0;
    int cell = 0;

    friend constexpr bool operator==(const ArtPiece&, const ArtPiece&) = default;
};

/// The entry of `kSheetCuts` that holds a piece; none when the kind or the cell does not exist, as may happen with
/// numbers from a file.
std::optional<int> cutIndexOf(ArtPiece piece);

/// The cut of a set's first kind; the others have cells as large and as many.
const SheetCut& firstCutOf(ArtSet set);

/// The size of a file of `kSheetCuts`.
base::Size sheetSizeOf(std::string_view file);

} // namespace core
