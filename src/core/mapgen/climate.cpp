// Climate: each region's terrain follows from a value like the latitude, 0 at the equator and 90 at the poles, which
// a fractal field and nearby water shift.

#include "base/math.h"
#include "core/map/map.h"
#include "core/mapgen/fractal_field.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/stages.h"

namespace core {
namespace {

constexpr std::uint32_t kClimateSeed = 987123;
constexpr std::uint32_t kClimateFieldSeed = 1972021;
constexpr std::uint32_t kForestFieldSeed = 3454366;

/// The climate values between two bounds, neither included.
struct Band {
    int above;
    int below;

    bool contains(int value) const { return value > above && value < below; }
};

struct Warmth {
    int jungleBelow;
    int pineAbove;
    // Compared with the bare latitude, not with the shifted climate, so cold weather alone brings
    // no tundra nearer the equator.
    int tundraLatitude;
};
/// By `Temperature`.
constexpr std::array<Warmth, 3> kWarmths = {{{5, 35, 45}, {6, 50, 60}, {8, 55, 65}}};

struct Moisture {
    int moreJungle;
    Band plains;
    Band desert;
};
/// By `Climate`.
constexpr std::array<Moisture, 3> kMoistures = {
    {{-1, {12, 44}, {13, 34}}, {0, {14, 42}, {17, 30}}, {2, {16, 40}, {20, 27}}}};

class ClimateZones {
public:
    explicit ClimateZones(const WorldCharacteristics& settings)
        : m_warmth(kWarmths[base::toInt(settings.temperature.actual)]),
          m_moisture(kMoistures[base::toInt(settings.climate.actual)])
    {
        m_warmth.jungleBelow += m_moisture.moreJungle;
    }

    /// Forests are pine in the cold, and half of them from halfway there.
    bool growsPine(int climate, MapRandom& random) const
    {
        // With bounds 6 and 50 the halfway mark is 28: no pine up to 28, half the time from 29 to
        // 50, always above. Only the middle range draws a random number.
        return climate > m_warmth.pineAbove ||
               (climate > (m_warmth.pineAbove + m_warmth.jungleBelow) / 2 && random.percentChance(50));
    }

    TerrainType terrainFor(int climate, int latitude) const
    {
        if (climate < m_warmth.jungleBelow)
            return TerrainType::Jungle;
        if (climate > m_warmth.pineAbove && latitude > m_warmth.tundraLatitude)
            return TerrainType::Tundra;
        // Desert must be tried before plains, since its band lies inside theirs. With {14, 42} and
        // {17, 30}, 15 to 17 is plains, 18 to 29 desert, 30 to 41 plains again, and the rest
        // grassland.
        if (m_moisture.desert.contains(climate))
            return TerrainType::Desert;
        return m_moisture.plains.contains(climate) ? TerrainType::Plains : TerrainType::Grassland;
    }

private:
    Warmth m_warmth;
    Moisture m_moisture;
};

FractalField buildField(const Map& map, int roughness, std::uint32_t seed)
{
    const FractalFlags flags = {FractalFlag::PeriodicX, map.wrapsY() ? FractalFlag::PeriodicY : FractalFlag::LowPoles};
    return FractalField::build(map.width, map.height, roughness, flags, map.generatorSeed + seed);
}

int latitudeOf(const Map& map, TilePos pos)
{
    // For a height of 100, row 0 gives 50 * 180 / 100 = 90, row 50 gives 0 and row 99 gives 88.
    return std::abs(map.height / 2 - pos.y) * 180 / map.height;
}

/// Water moves a tile away from the middle of the dry belt, and warms the far north and south.
int climateAt(const Map& map, const FractalField& weather, TilePos pos)
{
    constexpr Band kWettedTowardsPoles = {22, 48};
    // The field shifts the latitude by -15 to 14. Where `LowPoles` holds the edge at 0, a latitude
    // of 90 becomes 75, still beyond every `pineAbove`.
    const int climate = latitudeOf(map, pos) + 30 * (weather.sample(pos) - 128) / 256;
    const int wetness = map.waterNear(pos, spiralCount[1]) ? 2 : map.waterNear(pos, spiralCount[2]) ? 1 : 0;
    // With a wetness of 2, climate 30 becomes 34, while 20 becomes 18 and 60 becomes 58.
    return kWettedTowardsPoles.contains(climate) ? climate + 2 * wetness : climate - wetness;
}

/// Spreads a terrain over the flat tiles of one region that hang together.
void fillRegion(Map& map, const TileRegions& regions, TilePos pos, TerrainType terrain, std::vector<bool>& visited)
{
    Tile& tile = map.tileAt(pos);
    // Only the starting tile can be hilly, as the loop below leaves such neighbours out; it is
    // marked but keeps its terrain.
    visited[map.indexOf(pos)] = true;
    if (tile.isHillsOrMountains())
        return;
    tile.setTerrainType(terrain);
    for (const TilePos near : map.neighbours(pos)) {
        const Tile& other = map.tileAt(near);
        if (!visited[map.indexOf(near)] && other.continentId() == tile.continentId() && !other.isHillsOrMountains() &&
            regions[map.indexOf(near)] == regions[map.indexOf(pos)])
            fillRegion(map, regions, near, terrain, visited);
    }
}

void paintRegions(Map& map, const TileRegions& regions, MapRandom& random)
{
    const ClimateZones zones(map.characteristics);
    const FractalField weather = buildField(map, 3, kClimateFieldSeed);
    std::vector<bool> visited(map.tileCount());
    // The first tile reached of a connected flat patch sets the terrain of the whole patch by its
    // own climate. The later ones still get their own pine draw.
    for (const TilePos pos : random.shuffledTiles(map)) {
        if (map.tileAt(pos).isWater())
            continue;
        const int climate = climateAt(map, weather, pos);
        if (zones.growsPine(climate, random))
            map.tileAt(pos).setFlags(TileFlag::Pine);
        if (!visited[map.indexOf(pos)])
            fillRegion(map, regions, pos, zones.terrainFor(climate, latitudeOf(map, pos)), visited);
    }
}

void plantForests(Map& map)
{
    constexpr int kOpenPercent = 70;
    constexpr int kPlainsHandicap = 10;
    const FractalField density = buildField(map, 5, kForestFieldSeed);
    const int treeLine = density.levelForPercent(kOpenPercent);
    for (const TilePos pos : map.positions()) {
        Tile& tile = map.tileAt(pos);
        if (!isLandBase(tile.terrain()) || tile.terrain() == TerrainType::Desert)
            continue;
        // Plains need 10 more than the tree line: with a line of 150, grassland turns to forest at
        // 150 and plains at 160.
        if (density.sample(pos) - (tile.terrain() == TerrainType::Plains ? kPlainsHandicap : 0) >= treeLine)
            tile.setTerrainType(TerrainType::Forest);
    }
}

/// Every tundra tile and snowy peak around is a chance of snow, halved with each ring.
bool catchesSnow(const Map& map, TilePos pos, MapRandom& random)
{
    int chance = 50;
    for (const auto [index, near] : map.spiral(pos, spiralCount[3]).indexed()) {
        // The halving comes at the first tile of a new ring, so the chances run 50, 25 and 12.
        if (index == spiralCount[1] || index == spiralCount[2])
            chance /= 2;
        const Tile& tile = map.tileAt(near);
        const bool isCold =
            tile.baseTerrain() == TerrainType::Tundra || (index < spiralCount[2] && tile.isSnowCappedMountains());
        if (isCold && random.percentChance(chance))
            return true;
    }
    return false;
}

} // namespace

void makeClimate(Map& map, const TileRegions& regions)
{
    MapRandom random(map.generatorSeed + kClimateSeed);
    // The order counts: forests look at the painted plains and desert, and snow at the painted
    // tundra. Painting and snow share one random stream, so another draw in the first changes the
    // second.
    paintRegions(map, regions, random);
    plantForests(map);
    for (const TilePos pos : map.positions()) {
        // Peaks capped earlier in this pass count as cold for later ones, so snow can spread along
        // the order of the positions.
        if (map.tileAt(pos).terrain() == TerrainType::Mountains && catchesSnow(map, pos, random))
            map.tileAt(pos).setFlags(TileFlag::SnowCapped);
    }
}

} // namespace core
