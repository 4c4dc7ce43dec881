/*
 * Generates one world from a fixed seed and draws it as contact sheets in three stages: untouched,
 * settled with cities, and partly hidden by fog. The stages share a single Showcase, which the
 * renderer holds by reference, so a change to it shows in whatever is drawn afterwards. The order
 * of the steps therefore decides what each sheet holds.
 */
#include "assets/kit/default_rules.h"
#include "assets/kit/noise.h"
#include "assets/world_sheet/renderer.h"
#include "core/mapgen/map_generator.h"

#include <stdexcept>

namespace world_sheet {
namespace {

using core::TileFlag;
using core::TilePos;

constexpr std::uint32_t kSeed = 7;
constexpr int kSide = 80;
constexpr base::Size kSheetSize{1920, 1152};

Showcase wilderness(const core::RuleSet& rules)
{
    Showcase showcase;
    core::Map& map = showcase.map;
    map.width = kSide;
    map.height = kSide;
    map.characteristics.oceanCoverage.selected = core::OceanCoverage::Percent60;
    map.reset(rules);
    core::generateMap(map, rules, kSeed);
    return showcase;
}

/// The tile with the most kinds of terrain, and the most river, around it.
TilePos mostVariedPlace(const core::Map& map)
{
    TilePos best;
    // Below any possible score, so that the first position is always taken; on a tie the earlier
    // position stays.
    int bestScore = -1;
    for (const TilePos pos : map.positions()) {
        std::array<int, core::kTerrainCount> counts{};
        int score = 0;
        for (const TilePos near : map.spiral(pos, core::kSpiralSize)) {
            const core::Tile& tile = map.tileAt(near);
            // A kind of terrain scores for its first eight tiles only, so variety beats size:
            // twenty tiles of one kind give 48, while fifteen of one and five of another give 78.
            score += (++counts[static_cast<int>(tile.terrain())] <= 8 ? 6 : 0) + (tile.hasRiver() ? 1 : 0);
        }
        if (score > bestScore) {
            best = pos;
            bestScore = score;
        }
    }
    return best;
}

void improve(core::Tile& tile, int era, kit::Random& random)
{
    // The chance grows with the era: 30% in era 0, 80% in era 2, and past certainty in era 3.
    if (random.chance(0.3F + 0.25F * era))
        tile.setFlags(era >= core::kIndustrialEra ? TileFlag::Railroad : TileFlag::Road);
    // At most one of these three is set. A tile that fails one roll goes on to the next test, and
    // the comparisons depend on the order of core::TerrainType.
    if (tile.terrain() <= core::TerrainType::FloodPlain && random.chance(0.45F))
        tile.setFlags(TileFlag::Irrigation);
    else if (tile.terrain() <= core::TerrainType::Mountains && random.chance(0.2F))
        tile.setFlags(TileFlag::Mine);
    else if (random.chance(0.03F))
        tile.setFlags(era >= core::kIndustrialEra ? TileFlag::Pollution : TileFlag::Fortress);
}

/// Cities of every kind, each among its own fields and roads.
void settle(Showcase& showcase)
{
    core::Map& map = showcase.map;
    kit::Random random(kSeed);
    for (const TilePos pos : map.positions()) {
        const auto isTaken = [&](TilePos near) { return map.tileAt(near).owner() != 0; };
        core::Tile& site = map.tileAt(pos);
        if (site.terrain() > core::TerrainType::Hills || map.spiral(pos, core::kNeighbourhood).any(isTaken))
            continue;
        // Taken before the push, so the id is the city's index in the list, which is how the
        // renderer looks it up.
        const auto id = static_cast<int>(showcase.cities.size());
        const int era = pos.x / 10 % core::kEraCount;
        showcase.cities.push_back({static_cast<core::CityLook>(random.below(4)), era, id % core::kCultureGroupCount});
        for (const TilePos near : map.spiral(pos, core::kWorkArea)) {
            core::Tile& tile = map.tileAt(near);
            if (tile.owner() == 0 && tile.isLand())
                improve(tile, era, random);
            // Never 0, which isTaken reads as free land. Strips of ten columns give 1 to 8, and
            // every second band of twenty rows adds 8: a city at (35, 47) gets owner 4, one at
            // (35, 27) gets 12.
            tile.setOwner(1 + pos.x / 10 + pos.y / 20 % 2 * 8);
        }
        site.clearFlags(core::kOverlayFlags);
        site.setFlags(era >= core::kIndustrialEra ? TileFlag::Railroad : TileFlag::Road);
        site.setCityId(id);
    }
}

void addFog(Showcase& showcase, TilePos centre)
{
    for (const TilePos pos : showcase.map.positions()) {
        const float away = showcase.map.distance(pos, centre) + 3 * kit::noise(kit::Vec2(pos.x, pos.y) / 5.0F, kSeed);
        // Appends one entry per position, which the renderer later reads by tile index, so this
        // must run just once on an empty list. The noise makes the edge ragged: a tile 4 away with
        // noise 0.5 counts as 5.5 and is Seen, not Visible.
        showcase.sights.push_back(away < 5 ? core::Sight::Visible : away < 9 ? core::Sight::Seen : core::Sight::Unseen);
    }
}

void makeSheets(const kit::Workshop& workshop)
{
    if (!workshop.wantsContactSheets())
        throw std::runtime_error("name a folder for the pictures with --contact");
    const core::RuleSet rules = kit::defaultRules(workshop);
    Showcase showcase = wilderness(rules);
    Renderer renderer(workshop, showcase, rules);
    // Chosen once, before settling, so that the wild, settled and fogged sheets show the same
    // place.
    const TilePos centre = mostVariedPlace(showcase.map);
    const auto writeBothZooms = [&](const std::string& name) {
        workshop.writeContactSheet(name, renderer.draw({centre, kSheetSize, false}));
        workshop.writeContactSheet(name + "_far", renderer.draw({centre, kSheetSize, true}));
    };

    writeBothZooms("world_wild");
    workshop.writeContactSheet("world_whole", renderer.draw({{kSide / 2, kSide / 2}, {32 * kSide, 17 * kSide}, true}));
    settle(showcase);
    writeBothZooms("world_settled");
    addFog(showcase, centre);
    writeBothZooms("world_fog");
}

} // namespace
} // namespace world_sheet

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Draws a generated world from the map's finished art.",
                          {{"world", world_sheet::makeSheets}});
}
