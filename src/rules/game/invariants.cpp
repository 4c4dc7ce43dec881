/*
 * Recounts from the tables and tiles what the game also keeps as counts, lists and links, and
 * writes a line of text where the two disagree. The checks come in two stages. The first looks at
 * ids, table counts and seated players; only when it finds nothing does the second run, because it
 * follows those ids and uses owners and continents as array indexes. The state is only read, never
 * repaired, so the caller decides what a fault means.
 */
#include "rules/game/invariants.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/colony.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace rules {
namespace {

// Both entry points append to m_faults and return a copy without clearing it, so a second run on
// the same object would repeat the first run's faults.
class Inspector {
public:
    explicit Inspector(const GameState& state) : m_state(state) {}

    std::vector<std::string> inspectReferences()
    {
        inspectGame();
        inspectOwners();
        inspectHistory();
        for (int slot = 0; slot < core::kPlayerSlots; ++slot)
            inspectPlayer(m_state.leader(slot));
        return m_faults;
    }

    std::vector<std::string> inspectAll()
    {
        // The later checks look up leaders, tiles and tables without testing them again, so they
        // run only on a state whose references hold.
        if (!inspectReferences().empty())
            return m_faults;
        inspectChains();
        inspectOwnedLists();
        for (const Unit& unit : m_state.units)
            inspectUnit(unit);
        for (const City& city : m_state.cities)
            inspectCitizens(city);
        inspectWorkedTiles();
        inspectCitiesPerContinent();
        inspectTerritory();
        inspectCamps();
        inspectRoads();
        inspectChokepoints();
        inspectUnitsNear();
        inspectUnitsOnContinents();
        inspectUnitSights();
        inspectStaleTiles();
        inspectSeaCharts();
        inspectCityGroups();
        // Only while the searches are checked are any kept.
        std::ranges::copy(m_state.network.searchFaults(), std::back_inserter(m_faults));
        // Barbarians and players who are not living are left out. Each pair comes up twice, as 1
        // with 3 and as 3 with 1, so a one-sided relation is reported from both ends.
        for (const int player : m_state.livingNations()) {
            inspectTallies(m_state.leader(player));
            for (const int other : m_state.livingNations().without(player))
                inspectRelations(m_state.leader(player), m_state.leader(other));
        }
        return m_faults;
    }

private:
    // The text is formatted only when the check fails, but the arguments are evaluated either way,
    // so they must be valid even when all is in order. A failed check does not stop the run.
    template <typename... Args>
    void expect(bool holds, fmt::format_string<Args...> fault, Args&&... args)
    {
        if (!holds)
            m_faults.push_back(fmt::format(fault, std::forward<Args>(args)...));
    }

    /// Whether the slot has, or once had, a nation in this game.
    bool isSeated(int slot) const
    {
        // Being alive is not asked: a destroyed nation that still has its race and ruleArrays
        // counts as seated, and may be named as the winner or in the history.
        return m_state.leader(slot).raceId != core::kNone && m_state.leader(slot).ruleArrays;
    }

    void inspectGame()
    {
        const Game& game = m_state.game;
        expect(game.unitCount == m_state.units.count(), "the unit count is {}", game.unitCount);
        expect(game.cityCount == m_state.cities.count(), "the city count is {}", game.cityCount);
        expect(game.colonyCount == m_state.colonies.count(), "the colony count is {}", game.colonyCount);
        expect(game.citiesPerContinent.size() == m_state.world.continents.size(), "the continent counts differ");
        expect(m_state.world.hasValidReferences(), "tiles, cities and colonies disagree");
        expect(isSeated(m_state.history.view.localPlayer), "the local player has no nation");
        expect(game.winner == -1 || isSeated(game.winner), "the winner has no nation");
        for (int wonder = 0; wonder < m_state.scenario.buildingCount(); ++wonder) {
            const int city = game.wonderCity(wonder);
            expect(city == -1 || m_state.cities.objectAt(city), "wonder {} is in city {}, which is gone", wonder, city);
        }
    }

    void inspectOwners()
    {
        core::PlayerSet owners;
        for (const GameTile& tile : m_state.world.tiles())
            owners.add(tile.owner());
        for (const Colony& colony : m_state.colonies)
            owners.add(colony.owner);
        for (const int owner : owners)
            expect(isSeated(owner), "player {} holds land but has no nation", owner);
    }

    /// The closing screens look up the nation of everybody whom the records name.
    void inspectHistory()
    {
        const History& history = m_state.history;
        // Starts from those who were ever alive, then adds the players found in standings and
        // replay events, so one who appears only in an event is checked too.
        core::PlayerSet named = history.scores.everAliveMask();
        for (const ScoreRecord& record : history.scores.records()) {
            for (const ScoreRecord::Standing& standing : record.standings)
                named.add(standing.player);
        }
        for (const ReplayTurn& turn : history.replay.turns()) {
            for (const ReplayEvent& event : turn.events)
                named.add(event.player);
        }
        for (const int player : named)
            expect(isSeated(player), "player {} has a history but no nation", player);
    }

    void inspectPlayer(const Leader& player)
    {
        const int slot = player.id;
        const auto units = countOwned(player.units());
        const auto cities = countOwned(player.cities());
        // A living player must be seated; one who is not alive must own nothing. A dead slot with
        // 0 units and 1 city fails, while one with neither passes, seated or not.
        expect(player.isAlive() ? isSeated(slot) : units + cities == 0, "player {} is half in the game", slot);
        expect(player.referencesAreValid(), "player {} refers to a city or continent that is gone", slot);
        expect(player.unitCount == units, "player {} counts {} of its {} units", slot, player.unitCount, units);
        expect(player.cityCount == cities, "player {} counts {} of its {} cities", slot, player.cityCount, cities);
    }

    template <typename List>
    static int countOwned(const List& list)
    {
        int count = 0;
        for ([[maybe_unused]] const auto& object : list)
            ++count;
        return count;
    }

    // Each chained unit must stand on the tile whose chain holds it and be the very object that
    // the table gives for its id. The total then shows whether some unit is in no chain.
    void inspectChains()
    {
        int chained = 0;
        for (const GameTile& tile : m_state.world.tiles()) {
            for (const Unit& unit : unitsAt(m_state, tile)) {
                expect(unit.pos == tile.pos(), "unit {} is in the chain of another tile", unit.id);
                expect(m_state.units.objectAt(unit.id) == &unit, "unit {} is chained but gone", unit.id);
                // Bounds the walk if a chain loops back on itself. With 3 units in the table, the
                // fourth step leaves the chain, later tiles give up after their first unit, and
                // the total, now above 3, fails the check below.
                if (++chained > m_state.units.count())
                    break;
            }
        }
        expect(chained == m_state.units.count(), "{} of {} units are chained", chained, m_state.units.count());
    }

    /// Some questions go over a player's own cities or units instead of all of them, so its lists must hold just those
    /// that it owns.
    void inspectOwnedLists()
    {
        // Gathers ids in table order. The comparison goes element by element, so a player's list
        // must have the same ids in the same order, not merely the same set.
        std::vector<std::vector<int>> cities(core::kPlayerSlots);
        for (const City& city : m_state.cities)
            cities[static_cast<std::size_t>(city.ownerId)].push_back(city.id);
        std::vector<std::vector<int>> units(core::kPlayerSlots);
        for (const Unit& unit : m_state.units)
            units[static_cast<std::size_t>(unit.owner)].push_back(unit.id);
        for (int slot = 0; slot < core::kPlayerSlots; ++slot) {
            const Leader& player = m_state.leader(slot);
            expect(std::ranges::equal(player.cities(), cities[slot], {}, &City::id),
                   "player {} does not list just the cities that it owns", slot);
            expect(std::ranges::equal(player.units(), units[slot], {}, &Unit::id),
                   "player {} does not list just the units that it owns", slot);
        }
    }

    // Both links are ids, with -1 for none. A carrier must share its cargo's tile, so moving one
    // without the other is a fault. An escort link runs both ways: the ward must name this very
    // unit as its escort.
    void inspectUnit(const Unit& unit)
    {
        const Unit* carrier = m_state.units.objectAt(unit.container);
        expect(unit.container == -1 || (carrier && carrier->pos == unit.pos), "unit {} has lost its carrier", unit.id);
        const Unit* ward = m_state.units.objectAt(unit.escortTarget);
        expect(unit.escortTarget == -1 || (ward && ward->escort() == &unit), "unit {} has lost its ward", unit.id);
    }

    // Goes from citizen to tile, while inspectWorkedTiles goes from tile to citizen. Either one
    // alone would miss a record left behind on the other side.
    void inspectCitizens(const City& city)
    {
        expect(city.size > 0 && city.size == city.citizens.count(), "city {} miscounts its people", city.id);
        for (const Citizen& citizen : city.citizens) {
            if (citizen.workIndex == 0)
                continue;
            // The neighbour can be absent, so pos is tested before the tile is read. Asking the
            // city for this same citizen also exposes two citizens on one tile, since only one of
            // them can be returned.
            const auto pos = m_state.world.neighbour(city.pos(), citizen.workIndex);
            expect(pos && m_state.world.tileAt(*pos).workedBy == city.id &&
                       city.citizenOnTile(citizen.workIndex) == &citizen,
                   "city {} has a citizen on tile {}, which is not theirs", city.id, int{citizen.workIndex});
        }
    }

    void inspectWorkedTiles()
    {
        for (const GameTile& tile : m_state.world.tiles()) {
            if (tile.workedBy == -1)
                continue;
            const City* city = m_state.cities.objectAt(tile.workedBy);
            // A missing city gives -1 and fails. Index 0 passes without a citizen, just as
            // inspectCitizens skips citizens with that index; a higher one needs a citizen placed
            // there.
            const int index = city ? m_state.world.neighbourIndex(city->pos(), tile.pos(), core::kWorkArea) : -1;
            expect(index == 0 || (index > 0 && city->citizenOnTile(index)), "nobody works tile {},{}", tile.pos().x,
                   tile.pos().y);
        }
    }

    void inspectTerritory()
    {
        // Indexes are gathered in rising order, so territoryTiles must be sorted as well as
        // complete.
        std::vector<std::vector<int>> tiles(core::kPlayerSlots);
        bool isLeftUnclaimed = false;
        for (int index = 0; index < m_state.world.tileCount(); ++index) {
            const GameTile& tile = m_state.world.tileAtIndex(index);
            if (const int owner = tile.owner(); owner < core::kPlayerSlots)
                tiles[owner].push_back(index);
            isLeftUnclaimed = isLeftUnclaimed || tile.has(core::TileFlag::Unclaimed);
        }
        // A change of borders gives back every tile that it marks unclaimed, as the next takes for granted.
        expect(!isLeftUnclaimed, "a tile is still marked unclaimed between changes of borders");
        for (int player = 0; player < core::kPlayerSlots; ++player)
            expect(std::ranges::equal(tiles[player], m_state.world.territoryTiles(player)),
                   "the territory of player {} is listed wrongly", player);
        expect(m_state.world.quietCornersHold(), "a tile left unsettled could be claimed from its corners");
    }

    // A camp set or cleared without updating campTiles shows up here, and so does a list out of
    // rising index order. The roads below are held to the same rule.
    void inspectCamps()
    {
        std::vector<int> camps;
        for (int index = 0; index < m_state.world.tileCount(); ++index) {
            if (m_state.world.tileAtIndex(index).hasBarbarianCamp())
                camps.push_back(index);
        }
        expect(std::ranges::equal(camps, m_state.world.campTiles()), "the barbarian camps are listed wrongly");
    }

    void inspectRoads()
    {
        std::vector<int> roads;
        for (int index = 0; index < m_state.world.tileCount(); ++index) {
            if (m_state.world.tileAtIndex(index).has(core::TileFlag::Road))
                roads.push_back(index);
        }
        expect(std::ranges::equal(roads, m_state.world.roadTiles()), "the roads are listed wrongly");
    }

    void inspectChokepoints()
    {
        const World& world = m_state.world;
        std::vector<std::vector<int>> chokepoints(world.continentCount());
        for (int index = 0; index < world.tileCount(); ++index) {
            if (const GameTile& tile = world.tileAtIndex(index); tile.isChokepoint())
                chokepoints[tile.continentId()].push_back(index);
        }
        for (int continent = 0; continent < world.continentCount(); ++continent)
            expect(std::ranges::equal(chokepoints[continent], world.chokepointTiles(continent)),
                   "the chokepoints of continent {} are listed wrongly", continent);
    }

    // Adds each unit to the tiles within kCrowdReach of it, and so rebuilds two records in one
    // pass: the counts by owner and the set of owners around each tile.
    void inspectUnitsNear()
    {
        const World& world = m_state.world;
        std::vector<int> counts(world.unitsNear().size());
        std::vector<core::PlayerSet> owners(static_cast<std::size_t>(world.tileCount()));
        for (const GameTile& tile : world.tiles()) {
            for (const Unit& unit : unitsAt(m_state, tile)) {
                for (const core::TilePos near : world.spiral(tile.pos(), World::kCrowdReach)) {
                    // The counts lie in one block of tileCount entries per player. In a world of
                    // 100 tiles, player 2's count for tile 7 is at 2 * 100 + 7 = 207.
                    ++counts[static_cast<std::size_t>(unit.owner) * world.tileCount() + world.indexOf(near)];
                    owners[world.indexOf(near)].add(unit.owner);
                }
            }
        }
        expect(std::ranges::equal(counts, world.unitsNear()), "the units around the tiles are miscounted");
        for (const GameTile& tile : world.tiles())
            expect(owners[world.indexOf(tile.pos())] == world.ownersNear(tile.pos()),
                   "the owners of units around {},{} are listed wrongly", tile.pos().x, tile.pos().y);
    }

    // Asks, for each tile, which units around it see it. Only units within kCrowdReach are asked,
    // so the comparison holds only while no unit sees farther than that.
    void inspectUnitSights()
    {
        const World& world = m_state.world;
        std::vector<std::vector<int>> counts(core::kPlayerSlots, std::vector<int>(world.tileCount()));
        for (const GameTile& tile : world.tiles()) {
            for (const core::TilePos near : world.spiral(tile.pos(), World::kCrowdReach)) {
                for (const Unit& unit : unitsAt(m_state, world.tileAt(near))) {
                    if (unit.seesTile(tile.pos()))
                        ++counts[unit.owner][world.indexOf(tile.pos())];
                }
            }
        }
        for (int player = 0; player < core::kPlayerSlots; ++player) {
            expect(std::ranges::equal(counts[player], world.unitSightCounts(player)),
                   "the units of player {} that see each tile are miscounted", player);
        }
    }

    // The marks may cover too much but not too little: a tile marked without need passes, while an
    // unmarked stale one is a fault. The search stops at the first such tile, so a player gives at
    // most one fault.
    void inspectStaleTiles()
    {
        const World& world = m_state.world;
        for (int player = 0; player < core::kPlayerSlots; ++player) {
            const std::span<const std::uint8_t> memories = world.rememberedOverlays(player);
            int missing = -1;
            for (int index = 0; index < world.tileCount() && missing == -1; ++index) {
                const GameTile& tile = world.tileAtIndex(index);
                // A tile is out of date for a player who has not explored it, or whose remembered
                // overlay bits differ from the present ones.
                const bool isStale = !tile.isExploredBy(player) || memories[index] != tile.overlays().bits();
                if (isStale && !world.mayBeStale(player, index))
                    missing = index;
            }
            expect(missing == -1, "tile {} is stale to player {} but not listed so", missing, player);
        }
    }

    // The sea charts, like the city groups below, are judged by the network that holds them; its
    // verdict only becomes a fault here.
    void inspectSeaCharts()
    {
        expect(m_state.world.areCoastBandsSound(), "the tiles near the coasts are marked wrongly");
        for (int player = 0; player < core::kPlayerSlots; ++player)
            expect(m_state.network.isSeaChartSound(player), "the sea chart of player {} is out of step", player);
    }

    void inspectCityGroups()
    {
        for (int player = 0; player < core::kPlayerSlots; ++player)
            expect(m_state.network.areCityGroupsSound(player), "the connected cities of player {} are grouped wrongly",
                   player);
    }

    // The continent is read from the city's tile and then compared with the city's own record of
    // it, so an outdated record in the city cannot hide a wrong count.
    void inspectCitiesPerContinent()
    {
        std::vector<int> cities(m_state.world.continents.size());
        for (const City& city : m_state.cities) {
            const int continent = m_state.world.tileAt(city.pos()).continentId();
            ++cities[continent];
            expect(city.continent() == continent, "city {} takes itself to be on continent {}, not {}", city.id,
                   city.continent(), continent);
        }
        expect(cities == m_state.game.citiesPerContinent, "the cities per continent are miscounted");
        // Equal counts would not reveal two cities swapped between continents, so the ids are
        // compared as well, in table order.
        std::vector<std::vector<int>> listed(m_state.world.continents.size());
        for (const City& city : m_state.cities)
            listed[m_state.world.tileAt(city.pos()).continentId()].push_back(city.id);
        for (int continent = 0; continent < std::ssize(listed); ++continent)
            expect(std::ranges::equal(listed[continent], m_state.world.citiesOn(continent), {}, {}, &City::id),
                   "the cities of continent {} are listed wrongly", continent);
    }

    void inspectUnitsOnContinents()
    {
        const World& world = m_state.world;
        std::vector<int> counts(static_cast<std::size_t>(world.continentCount()) * core::kPlayerSlots);
        for (const GameTile& tile : world.tiles()) {
            // Here the entries of one continent lie together, the other way round from unitsNear.
            // With 32 slots, player 3's units on continent 2 are counted at 2 * 32 + 3 = 67.
            for (const Unit& unit : unitsAt(m_state, tile))
                ++counts[static_cast<std::size_t>(tile.continentId()) * core::kPlayerSlots + unit.owner];
        }
        expect(std::ranges::equal(counts, world.unitsOnContinents()), "the units on the continents are miscounted");
        for (int continent = 0; continent < world.continentCount(); ++continent) {
            core::PlayerSet owners;
            for (int player = 0; player < core::kPlayerSlots; ++player)
                owners.set(player, counts[static_cast<std::size_t>(continent) * core::kPlayerSlots + player] != 0);
            expect(owners == world.ownersOn(continent), "the owners of units on continent {} are listed wrongly",
                   continent);
        }
    }

    void inspectTallies(const Leader& player)
    {
        std::vector<std::int16_t> unitsOfType(m_state.scenario.unitTypes.size());
        for (const Unit& unit : player.units()) {
            expect(unit.owner == player.id, "player {} lists unit {}", player.id, unit.id);
            ++unitsOfType[unit.type];
        }
        expect(unitsOfType == player.unitsOfType, "player {} miscounts its units by type", player.id);
        // One such unit is enough, so hasDisguisedUnits must turn false only when the last of them
        // is gone.
        const bool isDisguised = std::ranges::any_of(
            player.units(), [](const Unit& unit) { return unit.hasAbility(core::Ability::HiddenNationality); });
        expect(player.hasDisguisedUnits() == isDisguised, "player {} miscounts its units of hidden nationality",
               player.id);
        for (const City& city : player.cities())
            expect(city.ownerId == player.id, "player {} lists city {}", player.id, city.id);
        const City* capital = player.capital();
        expect(!capital || capital->ownerId == player.id, "the capital of player {} is another's", player.id);
    }

    void inspectRelations(const Leader& one, const Leader& other)
    {
        const int a = one.id;
        const int b = other.id;
        expect(one.isAtWarWith(b) == other.isAtWarWith(a), "the war of {} and {} is one-sided", a, b);
        expect(one.hasContact(b) == other.hasContact(a), "the contact of {} and {} is one-sided", a, b);
        expect(one.pacts[b] == other.pacts[a], "a pact of {} and {} is one-sided", a, b);
        // For agreements only the number on each side is compared, not the content.
        expect(one.agreements[b].size() == other.agreements[a].size(), "a deal of {} and {} is one-sided", a, b);
        // Leagues are kept by target, so the two must list each other under the same third player.
        // Each living nation is tried as the target, the two themselves included.
        for (const int third : m_state.livingNations()) {
            expect(one.allies[third].has(b) == other.allies[third].has(a) &&
                       one.embargoPartners[third].has(b) == other.embargoPartners[third].has(a),
                   "the league of {} and {} against {} is one-sided", a, b, third);
        }
    }

    const GameState& m_state;
    std::vector<std::string> m_faults;
};

} // namespace

// A fresh Inspector for each call starts with an empty list of faults.
std::vector<std::string> findBrokenReferences(const GameState& state)
{
    return Inspector(state).inspectReferences();
}

std::vector<std::string> findBrokenInvariants(const GameState& state)
{
    return Inspector(state).inspectAll();
}

} // namespace rules
