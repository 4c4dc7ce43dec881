#include "engine/messages/engine_timer.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "tests/interface/support/busy_map.h"
#include "tour/tour.h"

namespace tour {
namespace {

using core::TilePos;
using rules::Leader;
using rules::Sequence;
using rules::Unit;

/// On a clearing of grassland far inland, with the whole map on display.
class UnitTour : public Tour {
protected:
    static constexpr int kRival = 2;
    /// Half the width and height of the ground on display, in tile positions, and some more.
    static constexpr int kClearColumns = 14;
    static constexpr int kClearRows = 26;

    void SetUp() override
    {
        startEarlyGame();
        middle = test::heartland(game().world);
        interface::ordersOf(context()).selection.selectUnit(nullptr);
        for (const TilePos pos : game().world.spiral(middle, core::kSpiralSize)) {
            game().world.setTileTerrain(core::TerrainType::Grassland, pos);
            game().world.tileAt(pos).clearFlags(core::TileFlag::GoodyHut);
        }
        // Other nations' units are sent off out of sight, so that nobody wanders into the picture or stands cut by
        // its edges. They are moved rather than removed: a nation left with nothing is given a new start.
        for (int y = -kClearRows; y <= kClearRows; ++y) {
            for (int x = -kClearColumns; x <= kClearColumns; ++x) {
                for (Unit* unit : rules::unitsAt(game(), at(x, y)).snapshot()) {
                    if (unit->owner != player().id)
                        unit->moveTo(outOfSight(y));
                }
            }
        }
        game().game.gameFlags.set(rules::GameFlag::RevealMap);
        context().mainScreen().view().centreOn(middle, interface::Centring::Force);
        driver.moveTo({512, 384});
    }

    TilePos at(int x, int y) { return game().world.wrap(middle + TilePos{x, y}); }

    /// The first land on a row to the east of the ground on display.
    TilePos outOfSight(int y)
    {
        int x = kClearColumns + 2 + (kClearColumns + y) % 2;
        while (x < game().world.width && game().world.tileAt(at(x, y)).isWater())
            x += 2;
        return at(x, y);
    }

    Unit& add(int owner, std::string_view type, TilePos pos)
    {
        return *game().leader(owner).createUnit(core::indexOfName(game().scenario.unitTypes, type), pos);
    }

    /// Takes a picture so long after the scene has begun, and lets it end.
    void shootDuring(std::string_view name, engine::Milliseconds delay, const std::function<void()>& scene)
    {
        bool ended = false;
        engine::EngineTimer cue(engine());
        cue.startOnce(1, [&] {
            scene();
            ended = true;
        });
        driver.pass(delay);
        shootAtOnce(name);
        ASSERT_TRUE(driver.waitUntil([&] { return ended; }));
    }

    /// The acting unit is the selected one, as in play, so that the unit box shows it at work.
    void select(Unit* unit) { interface::ordersOf(context()).selection.selectUnit(unit); }

    /// The acting unit sets out six tiles to the south-west of its target, off the screen's edge.
    void shootSequence(std::string_view name, engine::Milliseconds delay, Sequence sequence, std::string_view type,
                       TilePos target)
    {
        Unit& unit = add(player().id, type, game().world.wrap(target + TilePos{-6, 6}));
        select(&unit);
        shootDuring(name, delay, [&] { game().stage.showSequence(sequence, unit, target); });
        select(nullptr);
        unit.remove();
    }

    /// Rolling country: meadows and fields with woods and a few hills, no resources, and open ground about the
    /// tiles where the action is, given as offsets from the middle.
    void layCountryside(const std::vector<TilePos>& clearings)
    {
        using core::TerrainType;
        constexpr std::array kLand = {TerrainType::Grassland, TerrainType::Grassland, TerrainType::Plains,
                                      TerrainType::Plains,    TerrainType::Forest,    TerrainType::Grassland,
                                      TerrainType::Hills,     TerrainType::Plains};
        for (const TilePos pos : game().world.spiral(middle, core::kSpiralSize)) {
            const TilePos offset = pos - middle;
            const bool isOpen = std::ranges::any_of(clearings, [&](TilePos clearing) {
                return std::abs(offset.x - clearing.x) + std::abs(offset.y - clearing.y) <= 2;
            });
            // Woods and hills come in patches of a few tiles rather than one to a tile.
            const auto mixed = [](int x, int y) {
                auto value =
                    static_cast<std::uint32_t>(x + 64) * 374761393U + static_cast<std::uint32_t>(y + 64) * 668265263U;
                value = (value ^ (value >> 13)) * 1274126177U;
                return value ^ (value >> 16);
            };
            const std::uint32_t patch = mixed((offset.x + 64) / 4, (offset.y + 64) / 3);
            const TerrainType terrain =
                isOpen ? (mixed(offset.x, offset.y) % 3 == 0 ? TerrainType::Plains : TerrainType::Grassland)
                       : kLand[(patch + mixed(offset.x, offset.y) % 3 / 2) % kLand.size()];
            game().world.setTileTerrain(terrain, pos);
            game().world.tileAt(pos).setResource(-1);
        }
        // Beyond the country laid here the map is left as it is, but with nothing lying on it.
        for (int y = -kClearRows; y <= kClearRows; ++y) {
            for (int x = -kClearColumns - (y & 1); x <= kClearColumns; x += 2) {
                game().world.tileAt(at(x, y)).setResource(-1);
                game().world.tileAt(at(x, y)).clearFlags(core::TileFlag::GoodyHut);
            }
        }
        // Woods and hills keep the base terrain below them, so the art is chosen once more for the whole field.
        game().world.finishTerrain();
        for (const TilePos pos : game().world.spiral(middle, core::kSpiralSize))
            context().viewer().updateVisibility(pos);
    }

    /// Moves the game on to the age of flight: a modern nation under a modern government in the last century.
    void bringIntoModernTimes()
    {
        constexpr int kModernEra = 3;
        constexpr int kModernYear = 1968;
        player().era = kModernEra;
        player().governmentId = core::indexOfName(game().scenario.governments, "Democracy");
        game().game.date = kModernYear;
    }

    TilePos middle;
};

TEST_F(UnitTour, Parade)
{
    constexpr int kColumns = 7;
    // Ships ride a strip of sea along the top, aircraft stand on the airfield by the shore, and the land units fill
    // the fields below; each kind starts a row of its own.
    std::array<std::vector<int>, 3> kinds;
    for (int type = 0; type < game().scenario.unitTypeCount(); ++type) {
        const core::UnitType& record = game().scenario.unitTypes[type];
        kinds[record.isSea() ? 0 : record.isAir() ? 1 : 2].push_back(type);
    }
    const auto rowCount = [&](int kind) { return (static_cast<int>(kinds[kind].size()) + kColumns - 1) / kColumns; };
    const auto rowY = [](int row) { return 3 * row - 15; };
    const int shoreY = rowY(rowCount(0) - 1) + 1;
    const int fieldY = rowY(rowCount(0) + rowCount(1) - 1) + 1;
    for (int y = -kClearRows; y <= kClearRows; ++y) {
        for (int x = -kClearColumns - (y & 1); x <= kClearColumns; x += 2) {
            const TilePos pos = at(x, y);
            game().world.tileAt(pos).clearRiver();
            game().world.tileAt(pos).setResource(-1);
            if (y <= shoreY)
                game().world.setTileTerrain(y >= shoreY - 1 ? core::TerrainType::Coast : core::TerrainType::Sea, pos);
            else if (y <= fieldY)
                game().world.setTileTerrain(core::TerrainType::Plains, pos);
            else
                game().world.setTileTerrain(core::TerrainType::Grassland, pos);
        }
    }
    game().world.finishTerrain();
    // The near view shows the first ranks of the land units whole above the control panel; the ranks behind them
    // join the parade for the far view.
    constexpr int kNearRanks = 3;
    std::vector<std::function<void()>> rearRanks;
    const bool hasTown = kinds[1].size() < kColumns;
    const int townX = 2 * (kColumns - 1) - kColumns + 1 + (rowY(rowCount(0)) / 3 + 5) % 2;
    int row = 0;
    for (int kind = 0; kind < 3; ++kind) {
        int slot = 0;
        for (std::size_t i = 0; i < kinds[kind].size(); ++i, ++slot) {
            // Rows stand a tile and a half apart and every other one half a tile aside, so that a tall figure
            // rises between the two in front of it rather than into the one behind.
            const auto placeOf = [&](int at) {
                const int y = rowY(row + at / kColumns);
                return TilePos{2 * (at % kColumns) - kColumns + 1 + (y / 3 + 5) % 2, y};
            };
            // The front rank leaves the places on either side below the town by the airfield free, so that nobody
            // stands over its label.
            while (kind == 2 && hasTown && slot < kColumns && std::abs(placeOf(slot).x - townX) <= 1)
                ++slot;
            const int rank = slot / kColumns;
            const TilePos pos = at(placeOf(slot).x, placeOf(slot).y);
            if (kind == 1)
                game().world.tileAt(pos).setFlags(core::TileFlag::Road);
            Leader& owner = game().leader(1 + (row + rank) % 2);
            if (kind == 2 && rank >= kNearRanks) {
                rearRanks.emplace_back([&owner, type = kinds[kind][i], pos] { owner.createUnit(type, pos); });
                continue;
            }
            Unit* unit = owner.createUnit(kinds[kind][i], pos);
            // One of the player's own in the middle of the parade is the selected unit.
            if (kind == 2 && i == kColumns + 3)
                select(unit);
        }
        row += rowCount(kind);
    }
    // The airfield's runway leads on to the town that keeps it, in the last place of the aircraft's row.
    if (hasTown) {
        const int y = rowY(rowCount(0));
        const auto place = [&](int column) { return at(2 * column - kColumns + 1 + (y / 3 + 5) % 2, y); };
        for (auto column = static_cast<int>(kinds[1].size()); column < kColumns - 1; ++column)
            game().world.tileAt(place(column)).setFlags(core::TileFlag::Road);
        player().createCity(place(kColumns - 1))->addCitizens(5);
    }
    for (int y = -kClearRows; y <= kClearRows; ++y) {
        for (int x = -kClearColumns - (y & 1); x <= kClearColumns; x += 2)
            context().viewer().updateVisibility(at(x, y));
    }
    // The near view holds the ships, the aircraft and the first ranks of the land units; the far view all of them.
    context().mainScreen().view().centreOn(at(0, rowY(0) + 9), interface::Centring::Force);
    driver.pass(200);
    shoot("units_parade");
    for (const std::function<void()>& create : rearRanks)
        create();
    context().mainScreen().toggleZoom();
    driver.pass(200);
    shoot("units_parade_far");
}

TEST_F(UnitTour, TownsAndWorkers)
{
    using core::Job;
    using core::TerrainType;
    using core::TileFlag;
    struct Work {
        Job job;
        TilePos pos;
        TerrainType terrain;
        /// Tiles about it where the same work is done already, and what that work left.
        std::vector<TilePos> done;
        core::TileFlags left;
    };
    // Each worker stands on the tile that it improves, on ground that fits its job and beside the work already
    // done: a road led out from each town, ditches dug back towards the river, a mine beside a mine.
    const std::vector<Work> works = {
        {Job::Mine, {-6, 2}, TerrainType::Hills, {{-7, 1}}, TileFlag::Mine},
        {Job::Irrigation, {-2, 4}, TerrainType::Grassland, {{-3, 3}, {-4, 2}}, TileFlag::Irrigation},
        {Job::Fort, {5, 1}, TerrainType::Plains, {}, {}},
        {Job::Road, {-5, -1}, TerrainType::Plains, {{-4, -2}}, TileFlag::Road},
        {Job::Railroad, {5, -1}, TerrainType::Grassland, {}, {}},
        {Job::PlantForest, {2, 4}, TerrainType::Grassland, {}, {}},
        {Job::ClearForest, {-4, 6}, TerrainType::Forest, {}, {}},
        {Job::ClearJungle, {6, 4}, TerrainType::Jungle, {}, {}},
        {Job::ClearPollution, {0, 6}, TerrainType::Plains, {}, {}},
    };
    std::vector<TilePos> clearings = {{-3, -3}, {3, -3}, {0, -4}, {0, 0}};
    for (const Work& work : works)
        clearings.push_back(work.pos);
    layCountryside(clearings);
    for (const Work& work : works) {
        game().world.setTileTerrain(work.terrain, at(work.pos.x, work.pos.y));
        for (const TilePos done : work.done) {
            game().world.setTileTerrain(work.terrain, at(done.x, done.y));
            game().world.tileAt(at(done.x, done.y)).setFlags(work.left);
        }
    }
    // Where forest is planted, woods stand beside it already; the polluted tile is the one being cleaned.
    for (const TilePos wood : {TilePos{3, 5}, TilePos{4, 6}})
        game().world.setTileTerrain(TerrainType::Forest, at(wood.x, wood.y));
    game().world.tileAt(at(0, 6)).setFlags(TileFlag::Pollution);
    game().world.tileAt(at(5, 1)).setFlags(TileFlag::Road);
    // The railway is laid on the road that leads out of the town.
    game().world.tileAt(at(4, -2)).setFlags(TileFlag::Road);
    game().world.tileAt(at(5, -1)).setFlags(TileFlag::Road);
    game().world.finishTerrain();
    for (const TilePos pos : game().world.spiral(middle, core::kSpiralSize))
        context().viewer().updateVisibility(pos);

    player().createCity(at(-3, -3))->startAnimation(rules::CityAnimation::Disorder);
    player().createCity(at(3, -3))->startAnimation(rules::CityAnimation::Celebration);
    for (const Work& work : works)
        add(player().id, "Worker", at(work.pos.x, work.pos.y)).job = work.job;
    Unit& army = add(player().id, "Army", at(0, -4));
    add(player().id, "Knight", army.pos).loadInto(army);
    interface::ordersOf(context()).selection.selectUnit(&add(player().id, "Spearman", at(0, 0)));
    driver.pass(700);
    shoot("units_at_work");
}

TEST_F(UnitTour, Fight)
{
    // The swordsman goes out from the legion's camp against the spearman who keeps the road to a rival town.
    layCountryside({{2, 0}, {3, 1}, {-1, -3}, {6, 4}});
    game().world.tileAt(at(-1, -3)).setFlags(core::TileFlag::Fortress);
    for (const TilePos road :
         {TilePos{0, -2}, TilePos{1, -1}, TilePos{2, 0}, TilePos{3, 1}, TilePos{4, 2}, TilePos{5, 3}})
        game().world.tileAt(at(road.x, road.y)).setFlags(core::TileFlag::Road);
    game().leader(kRival).createCity(at(6, 4))->addCitizens(3);
    for (const TilePos pos : game().world.spiral(middle, core::kSpiralSize))
        context().viewer().updateVisibility(pos);
    for (const std::string_view type : {"Archer", "Swordsman"})
        add(player().id, type, at(-1, -3));
    add(player().id, "Catapult", at(-2, -2));
    Unit& attacker = add(player().id, "Swordsman", at(2, 0));
    add(kRival, "Spearman", at(3, 1));
    add(kRival, "Archer", at(6, 4));
    select(&attacker);
    shootDuring("units_fight", 1750, [&] { game().combat.fight(attacker, core::kSouthEast); });
}

TEST_F(UnitTour, AirMissionsAndMissiles)
{
    // Every mission has a place of its own on the map, so that no two pictures show the same fields.
    const TilePos dug{2, -2};
    const TilePos battery{-6, 6};
    const TilePos drop{8, 4};
    const TilePos landing{-6, -10};
    const TilePos fort{6, -8};
    const TilePos shielded{10, -4};
    const TilePos ground{0, -10};
    const TilePos sky{-2, 6};
    layCountryside({dug, battery, drop, landing, fort, shielded, ground, sky});
    bringIntoModernTimes();

    Leader& rival = game().leader(kRival);
    rival.era = player().era;
    // A dug-in stack for the bomber, a battery in a fort before a city for the flak, a fort for the cruise missile,
    // the player's own city under its shield, and a rival town for the warhead.
    for (const std::string_view type : {"Infantry", "Howitzer", "Tank"})
        add(kRival, type, at(dug.x, dug.y));
    game().world.tileAt(at(dug.x, dug.y)).setFlags(core::TileFlag::Fortress);
    // The city stands behind the battery, away from the bomber's way in, so that its label stays clear of it.
    rival.createCity(at(battery.x - 3, battery.y - 3))->addCitizens(8);
    game().world.tileAt(at(battery.x, battery.y)).setFlags(core::TileFlag::Fortress);
    game().world.tileAt(at(fort.x, fort.y)).setFlags(core::TileFlag::Fortress);
    add(kRival, "Infantry", at(fort.x, fort.y));
    player().createCity(at(shielded.x, shielded.y))->addCitizens(11);
    rival.createCity(at(ground.x, ground.y))->addCitizens(6);
    for (const TilePos pos : game().world.spiral(middle, core::kSpiralSize))
        context().viewer().updateVisibility(pos);

    // While the bombs burst on the target, before the smoke clears.
    shootSequence("units_bombing_run", 1300, Sequence::BombingRun, "Bomber", at(dug.x, dug.y));
    // As the flak rises to meet the bomber, a tile short of the battery.
    shootSequence("units_anti_air", 420, Sequence::AntiAirFire, "Bomber", at(battery.x, battery.y));
    shootSequence("units_air_drop", 1550, Sequence::AirDropFlight, "Helicopter", at(drop.x, drop.y));
    // Just above the ground under the open canopy, where the health bar stands beside the figure.
    shootSequence("units_paradrop", 1000, Sequence::Paradrop, "Paratrooper", at(landing.x, landing.y));
    shootSequence("units_missile", 1500, Sequence::MissileFlight, "Cruise Missile", at(fort.x, fort.y));
    // As the interceptor's shot bursts on the falling rocket, before it breaks up.
    shootSequence("units_missile_defence", 1100, Sequence::MissileDefence, "ICBM", at(shielded.x, shielded.y));
    shootSequence("units_nuclear_strike", 1700, Sequence::NuclearStrike, "ICBM", at(ground.x, ground.y));

    Unit& bomber = add(player().id, "Bomber", at(sky.x - 6, sky.y + 2));
    Unit& fighter = add(kRival, "Fighter", at(sky.x + 2, sky.y + 2));
    select(&bomber);
    shootDuring("units_air_combat", 950, [&] { game().stage.showAirCombat(bomber, at(sky.x, sky.y), fighter, true); });
}

} // namespace
} // namespace tour
