// Terrain is drawn by corners. The image that a tile stores covers its north corner and blends the base terrains of
// the four tiles that meet there, so a sheet of 3 x 3 x 3 x 3 images serves three kinds of ground.

#include "base/math.h"
#include "core/map/map.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/stages.h"

#include <algorithm>
#include <bit>

namespace core {
namespace {

using enum TerrainType;

/// Named for the grounds that their digits 0, 1 and 2 stand for.
enum class Sheet {
    TundraGrassCoast,
    PlainsGrassCoast,
    DesertGrassCoast,
    DesertPlainsCoast,
    DesertGrassPlains,
    GrassRoughCoast,
    CoastSeaOcean,
    AllSea,
    AllOcean,
};

constexpr int kImagesPerSheet = 81;
constexpr std::uint32_t kArtSeed = 121299;
constexpr std::uint32_t kSeedPerTile = 101;

// The digits of the sheet for grassland.
constexpr int kPlainGrass = 0;
constexpr int kRoughGrass = 1;
constexpr int kWater = 2;
constexpr int kRoughGrassOdds = 4;

/// The four tiles at a north corner, as spiral indexes from the tile, in the order of an image's digits.
constexpr std::array<int, 4> kCornerTiles = {kNorth, kNorthWest, kNorthEast, 0};
using Digits = std::array<int, kCornerTiles.size()>;

int artOf(Sheet sheet, int image)
{
    return base::toInt(sheet) << 8 | image;
}

int artOf(Sheet sheet, const Digits& digits)
{
    return artOf(sheet, digits[0] + 3 * digits[1] + 9 * digits[2] + 27 * digits[3]);
}

MapRandom randomOf(const Map& map, TilePos pos)
{
    return MapRandom(map.generatorSeed + kArtSeed + kSeedPerTile * map.indexOf(pos), 5);
}

/// The base terrains that meet at a tile's north corner. Beyond the map lies coast.
class Corner {
public:
    Corner(const Map& map, TilePos pos)
    {
        for (std::size_t i = 0; i < m_bases.size(); ++i) {
            const std::optional<TilePos> near = map.neighbour(pos, kCornerTiles[i]);
            m_bases[i] = near ? map.tileAt(*near).baseTerrain() : Coast;
            m_kinds |= 1U << base::toInt(m_bases[i]);
        }
    }

    int kindCount() const { return std::popcount(m_kinds); }
    bool has(TerrainType base) const { return (m_kinds >> base::toInt(base) & 1U) != 0; }
    bool hasWater() const { return std::any_of(m_bases.begin(), m_bases.end(), isWater); }
    bool isAllWater() const { return std::all_of(m_bases.begin(), m_bases.end(), isWater); }

    int artOn(Sheet sheet) const
    {
        const auto [first, second] = groundsOf(sheet);
        Digits digits{};
        for (std::size_t i = 0; i < digits.size(); ++i)
            digits[i] = m_bases[i] == first ? 0 : m_bases[i] == second ? 1 : 2;
        return artOf(sheet, digits);
    }

private:
    static std::pair<TerrainType, TerrainType> groundsOf(Sheet sheet)
    {
        switch (sheet) {
        case Sheet::TundraGrassCoast: return {Tundra, Grassland};
        case Sheet::PlainsGrassCoast: return {Plains, Grassland};
        case Sheet::DesertGrassCoast:
        case Sheet::DesertGrassPlains: return {Desert, Grassland};
        case Sheet::DesertPlainsCoast: return {Desert, Plains};
        default: return {Coast, Sea};
        }
    }

    std::array<TerrainType, kCornerTiles.size()> m_bases{};
    unsigned m_kinds = 0;
};

Sheet anyOf(std::initializer_list<Sheet> sheets, MapRandom& random)
{
    return sheets.begin()[random.below(static_cast<int>(sheets.size()))];
}

int shoreDigit(const Map& map, std::optional<TilePos> pos)
{
    if (!pos)
        return kPlainGrass;
    if (map.tileAt(*pos).isWater())
        return kWater;
    const auto roughens = [&](TilePos near) {
        const Tile& tile = map.tileAt(near);
        return tile.terrain() != Coast && (tile.baseTerrain() != Grassland || tile.isHillsOrMountains());
    };
    const bool isRough = map.spiral(*pos, kNeighbourhood).any(roughens) || randomOf(map, *pos).oneIn(kRoughGrassOdds);
    return isRough ? kRoughGrass : kPlainGrass;
}

/// The other sheets have only the rough kind of grassland.
int grassShoreArt(const Map& map, TilePos pos, const Corner& corner, MapRandom& random)
{
    Digits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = shoreDigit(map, map.neighbour(pos, kCornerTiles[i]));
    if (std::find(digits.begin(), digits.end(), kPlainGrass) != digits.end())
        return artOf(Sheet::GrassRoughCoast, digits);
    return corner.artOn(anyOf({Sheet::TundraGrassCoast, Sheet::PlainsGrassCoast, Sheet::DesertGrassCoast}, random));
}

int grassArt(MapRandom& random)
{
    Digits digits{};
    for (int& digit : digits)
        digit = random.below(2);
    return artOf(Sheet::GrassRoughCoast, digits);
}

int waterArt(const Corner& corner, MapRandom& random)
{
    if (corner.kindCount() > 1 || corner.has(Coast))
        return corner.artOn(Sheet::CoastSeaOcean);
    return artOf(corner.has(Sea) ? Sheet::AllSea : Sheet::AllOcean, random.below(kImagesPerSheet));
}

/// For a corner with desert or plains: any of the sheets that can show it.
Sheet drySheet(const Corner& corner, MapRandom& random)
{
    using enum Sheet;
    const bool grass = corner.has(Grassland);
    const bool water = corner.hasWater();
    if (corner.kindCount() == 3) {
        if (!water)
            return DesertGrassPlains;
        return !grass ? DesertPlainsCoast : corner.has(Desert) ? DesertGrassCoast : PlainsGrassCoast;
    }
    if (corner.has(Desert) && corner.has(Plains))
        return anyOf({DesertPlainsCoast, DesertGrassPlains}, random);

    const Sheet withGrassAndCoast = corner.has(Desert) ? DesertGrassCoast : PlainsGrassCoast;
    if (grass)
        return anyOf({withGrassAndCoast, DesertGrassPlains}, random);
    if (water)
        return anyOf({withGrassAndCoast, DesertPlainsCoast}, random);
    return anyOf({withGrassAndCoast, DesertPlainsCoast, DesertGrassPlains}, random);
}

int chooseArt(const Map& map, TilePos pos)
{
    const Corner corner(map, pos);
    MapRandom random = randomOf(map, pos);
    if (corner.kindCount() == 4)
        return artOf(Sheet::CoastSeaOcean, kImagesPerSheet - 1);
    if (corner.isAllWater())
        return waterArt(corner, random);
    if (corner.has(Tundra))
        return corner.artOn(Sheet::TundraGrassCoast);
    if (corner.has(Desert) || corner.has(Plains))
        return corner.artOn(drySheet(corner, random));
    return corner.hasWater() ? grassShoreArt(map, pos, corner, random) : grassArt(random);
}

/// No sheet shows four kinds of ground, so the tile takes that of a neighbour at the corner. True when that may have
/// turned land into water, or water into land.
bool repairCorner(Map& map, TilePos pos)
{
    const bool oddRow = pos.y % 2 == 1;
    for (const int direction : {oddRow ? kNorthEast : kNorthWest, oddRow ? kNorthWest : kNorthEast}) {
        const std::optional<TilePos> near = map.neighbour(pos, direction);
        if (near && map.tileAt(*near).isWater() == map.tileAt(pos).isWater()) {
            map.setTerrainType(pos, map.tileAt(*near).baseTerrain());
            return false;
        }
    }
    const std::optional<TilePos> north = map.neighbour(pos, kNorth);
    if (!north)
        return false;
    map.setTerrainType(pos, map.tileAt(*north).baseTerrain());
    if (const std::optional<TilePos> south = map.neighbour(pos, kSouth); south && map.tileAt(*south).isWater())
        map.setTerrainType(*south, Coast);
    return true;
}

/// Grassland goes between tundra and dry land, and coast between open water and land.
void makeBuffer(Map& map, TilePos pos, TerrainType buffer)
{
    const bool keepsForest = buffer == Grassland && map.tileAt(pos).terrain() == Forest;
    map.setTerrainType(pos, buffer);
    if (keepsForest)
        map.setTerrainType(pos, Forest);
}

} // namespace

void smoothTerrainEdges(Map& map)
{
    for (const TilePos pos : map.positions()) {
        const Tile& tile = map.tileAt(pos);
        const bool isTundra = tile.baseTerrain() == Tundra;
        if (!isTundra && tile.baseTerrain() != Sea && tile.baseTerrain() != Ocean)
            continue;
        const TerrainType buffer = isTundra ? Grassland : Coast;
        for (const TilePos near : map.neighbours(pos)) {
            const Tile& other = map.tileAt(near);
            if (other.isWater() || (isTundra && (other.baseTerrain() == Tundra || other.baseTerrain() == Grassland)))
                continue;
            if (!tile.has(TileFlag::Pinned)) {
                makeBuffer(map, pos, buffer);
                break;
            }
            makeBuffer(map, near, buffer);
        }
    }
}

void assignTerrainArt(Map& map)
{
    bool shoreMoved = false;
    for (const TilePos pos : map.positions()) {
        if (Corner(map, pos).kindCount() == 4 && repairCorner(map, pos))
            shoreMoved = true;
        map.tileAt(pos).setTerrainArt(chooseArt(map, pos));
    }
    if (shoreMoved)
        map.computeContinents();
}

void Map::finishTerrain()
{
    smoothTerrainEdges(*this);
    assignTerrainArt(*this);
}

} // namespace core
