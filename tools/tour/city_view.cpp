#include "base/math.h"
#include "core/scenario/race.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/city/city_layout.h"
#include "tour/tour.h"

#include <vector>

namespace tour {
namespace {

using engine::Key;
using rules::City;

/// The improvements of a town of each era, by their places in the default rules.
constexpr std::array<std::initializer_list<int>, 4> kEraImprovements{{
    {0, 2, 3, 7, 1, 4, 30, 35},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 31, 36, 39, 37},
    {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 16, 19, 22, 28, 38, 41, 42, 43, 45, 48, 55},
    {0,  1,  2,  3,  4,  5,  6,  8,  9,  11, 12, 13, 14, 15, 19, 20, 21, 22,
     24, 27, 28, 44, 46, 49, 51, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63},
}};

class CityViewTour : public Tour {
protected:
    /// A city of the local player (0 the capital, then the others in turn), grown and built up as in an era, for a
    /// culture group. Cities at other places lay their streets and houses otherwise.
    City& dress(int era, int cultureGroup, int size, int nth = 0)
    {
        City& city = cityNumber(nth);
        player().era = era;
        const core::RuleSet& rules = game().scenario;
        for (int race = 0; race < rules.raceCount(); ++race) {
            if (base::toInt(rules.races[race].cultureGroup) == cultureGroup) {
                player().raceId = race;
                break;
            }
        }
        for (int improvement = 1; improvement < rules.buildingCount(); ++improvement) {
            city.improvements.set(improvement, false);
            city.improvementsEver.set(improvement, false);
        }
        for (const int improvement : kEraImprovements[era]) {
            // The palace stands in the capital only.
            if (improvement != 0 || &city == player().capital())
                city.improvements.set(improvement, true);
        }
        if (size > city.size)
            city.addCitizens(size - city.size);
        return city;
    }

    City& cityNumber(int nth)
    {
        if (nth == 0)
            return *player().capital();
        std::vector<City*> others;
        for (City& city : player().cities()) {
            if (&city != player().capital())
                others.push_back(&city);
        }
        if (others.empty())
            return *player().capital();
        return *others[static_cast<std::size_t>(nth - 1) % others.size()];
    }

    /// Sets the land around the city: so many tiles of sea about it, and a river or a flood plain beside it.
    void surround(City& city, int seaTiles, bool river, bool floodPlain = false,
                  core::TerrainType land = core::TerrainType::Grassland)
    {
        rules::World& world = game().world;
        int index = 0;
        for (const core::TilePos pos : world.spiral(city.pos(), core::kWorkArea)) {
            core::Tile& tile = world.tileAt(pos);
            const bool isSea = index > 0 && index <= seaTiles;
            world.setTerrainType(pos, isSea ? core::TerrainType::Coast : land);
            tile.clearRiver();
            if (index == 9 && river) {
                tile.addRiverFlags(core::riverBit(1));
                if (floodPlain)
                    world.setTerrainType(pos, core::TerrainType::FloodPlain);
            }
            ++index;
        }
        if (floodPlain)
            world.setTerrainType(city.pos(), core::TerrainType::FloodPlain);
    }

    void view(City& city, std::string_view name)
    {
        call([&] { context().screens().cityView->open(city); });
        driver.waitFor("city view");
        shoot(name);
        driver.press(Key::Escape);
        ASSERT_TRUE(callsHaveEnded());
    }
};

TEST_F(CityViewTour, CultureGroups)
{
    startLateGame();
    constexpr std::array<std::string_view, 5> kNames{"city_view_american", "city_view_european", "city_view_roman",
                                                     "city_view_mideastern", "city_view_asian"};
    // Each on another land.
    using enum core::TerrainType;
    constexpr std::array<core::TerrainType, 5> kLands{Plains, Tundra, Grassland, Desert, Grassland};
    // Each of its own size, in a town of its own.
    constexpr std::array<int, 5> kSizes{5, 9, 12, 8, 11};
    constexpr std::array<int, 5> kTowns{1, 2, 0, 3, 4};
    // Each with wonders of its own, so that no two share one skyline: the Great Wall only in the Asian town, the
    // Hanging Gardens in the Middle East, the Colossus over a harbour, the Pharos and the Pyramid elsewhere.
    struct Wonders {
        std::initializer_list<int> built;
        std::initializer_list<int> without;
    };
    const std::array<Wonders, 5> kWonders{
        {{{25, 32}, {31, 36}}, {{35}, {31, 36}}, {{33}, {36}}, {{30}, {36}}, {{}, {31}}}};
    for (int group = 0; group < 5; ++group) {
        City& city = dress(1, group, kSizes[group], kTowns[group]);
        for (const int wonder : kWonders[group].built)
            city.improvements.set(wonder, true);
        for (const int wonder : kWonders[group].without)
            city.improvements.set(wonder, false);
        surround(city, 2, group != 3, false, kLands[group]);
        view(city, kNames[group]);
    }
}

TEST_F(CityViewTour, Eras)
{
    startLateGame();
    constexpr std::array<std::string_view, 4> kNames{"city_view_ancient", "city_view_renaissance",
                                                     "city_view_industrial", "city_view_modern"};
    constexpr std::array<int, 4> kGroups{2, 1, 4, 1};
    constexpr std::array<int, 4> kSizes{4, 14, 12, 16};
    using enum core::TerrainType;
    constexpr std::array<core::TerrainType, 4> kLands{Plains, Grassland, Tundra, Plains};
    for (int era = 0; era < 4; ++era) {
        City& city = dress(era, kGroups[era], kSizes[era], 5 + era);
        surround(city, 0, era % 2 == 0, false, kLands[era]);
        view(city, kNames[era]);
    }
}

TEST_F(CityViewTour, Waters)
{
    startLateGame();
    struct Water {
        std::string_view name;
        int seaTiles;
        bool river;
        bool floodPlain;
        bool harbour;
        int era;
        int cultureGroup;
        int size;
        core::TerrainType land;
    };
    // Each a town of its own, of another people, size, age or land.
    using enum core::TerrainType;
    constexpr std::array<Water, 7> kWaters{{{"city_view_inland", 0, false, false, false, 0, 4, 8, Tundra},
                                            {"city_view_river", 0, true, false, false, 2, 2, 9, Plains},
                                            {"city_view_shore", 2, false, false, true, 2, 1, 10, Grassland},
                                            {"city_view_bay", 3, true, false, true, 2, 3, 13, Desert},
                                            {"city_view_sea", 6, false, false, true, 3, 4, 9, Grassland},
                                            {"city_view_lake", 0, true, false, false, 3, 2, 11, Plains},
                                            {"city_view_flood_plain", 1, true, true, false, 0, 3, 11, Grassland}}};
    int town = 9;
    for (const Water& water : kWaters) {
        City& city = dress(water.era, water.cultureGroup, water.size, town++);
        city.improvements.set(25, water.harbour);
        surround(city, water.seaTiles, water.river, water.floodPlain, water.land);
        if (water.name == "city_view_lake") {
            game().world.setTerrainType(*game().world.neighbour(city.pos(), 12), core::TerrainType::Coast);
            // An old town by its lake keeps the temple on the headland.
            city.improvements.set(35, true);
        }
        view(city, water.name);
    }
}

TEST_F(CityViewTour, Metropolis)
{
    startLateGame();
    City& city = dress(3, 1, 24);
    for (int improvement = 0; improvement < 64; ++improvement) {
        // A downtown that has long outgrown its walls, with no fort or rig.
        if (improvement != 7 && improvement != 23 && improvement != 26)
            city.improvements.set(improvement, true);
    }
    surround(city, 3, true);
    // Through the city screen's button, as a player opens it.
    call([&] { city.refreshScreen(); });
    driver.waitFor("city screen");
    driver.click(screens::city_layout::kViewButton.centre());
    driver.waitFor("city view");
    shoot("city_view_metropolis");
    driver.press(Key::Escape);
    driver.waitFor("city screen");
    driver.press(Key::Escape);
}

} // namespace
} // namespace tour
