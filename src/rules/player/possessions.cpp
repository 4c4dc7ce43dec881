// The making of a player's units, cities and colonies, and the counts that are kept of them.
#include "base/text.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/colony.h"

namespace rules {

namespace {

using core::TileFlag;
using StrategyCounts = std::array<std::int16_t, core::kStrategyCount>;

// Creates and removes a player's units, cities and colonies while keeping several sets of counts
// in step: the player's own, the game's totals and those per continent. A creating method first
// settles the id and refuses with null before anything has changed, then inserts the object,
// updates the counts and at last puts it on the map. The removal methods take the same counts
// back, so a count added on one side needs its counterpart on the other. Names for cities and
// great leaders are drawn from the nation's lists, which are gone through again when they run out.
constexpr core::TileFlags kLostUnderCity = {TileFlag::Mine, TileFlag::Irrigation, TileFlag::Fortress,
                                            TileFlag::Pollution};

/// Changes the count of each of the type's strategies; none goes below 0.
void countStrategies(StrategyCounts& counts, const core::UnitType& type, int change)
{
    // A type with several strategies is counted under each of them. A count of 1 lowered by 3
    // stops at 0.
    for (int i = 0; i < core::kStrategyCount; ++i) {
        if (type.has(core::kStrategies[i]))
            counts[i] = static_cast<std::int16_t>(std::max(0, counts[i] + change));
    }
}

std::string nextGreatLeaderName(Leader& player)
{
    const std::vector<std::string>& names = player.race().greatLeaders;
    if (names.empty())
        return {};
    // The modulo keeps a stored index valid for a list of any length. With three names, index 2
    // gives the last one and leaves 0 for the next call.
    const std::size_t index = player.greatLeaderIndex % names.size();
    player.greatLeaderIndex = static_cast<int>((index + 1) % names.size());
    return names[index].substr(0, Unit::kNameSize - 1);
}

/// The id that a new object gets when `wanted` is asked for (-1: any); -1 when that is taken.
template <typename T>
int claimId(const core::IdTable<T>& table, int wanted)
{
    // Callers must test for -1 before they insert, since a taken id would otherwise be used twice.
    if (wanted < 0)
        return table.nextId();
    return table.objectAt(wanted) ? -1 : wanted;
}

void clearGroundForCity(World& world, core::TilePos pos)
{
    GameTile& tile = world.tileAt(pos);
    // Ground cover gives way to the base terrain under it; the terrain is not set again where
    // nothing would change.
    if (tile.clearedTerrain() != core::TerrainType::None && tile.terrain() != tile.baseTerrain())
        world.setTileTerrain(tile.baseTerrain(), pos);
    tile.clearFlags(kLostUnderCity);
}

void claimTileForCity(GameState& state, GameTile& tile, int cityId)
{
    // The tile may already be worked by another city, which has to give it up before the new owner
    // is entered.
    City* neighbour = state.cities.objectAt(tile.workedBy);
    if (neighbour)
        neighbour->stopWorkingTile(state.world.neighbourIndex(neighbour->pos(), tile.pos(), core::kWorkArea));
    tile.setCityId(cityId);
    tile.workedBy = static_cast<std::int16_t>(cityId);
    // Only now, with the tile marked as the new city's, may the neighbour look for other work for
    // its citizens; earlier it would find the tile still free.
    if (neighbour)
        neighbour->arrangeWorkers(false);
}

/// What goes before a name on every other pass over a nation's list.
std::string renewalPrefix(const Host& host, std::string_view name)
{
    // The hyphen takes the place of the space that the ordinary prefix ends with.
    if (host.language() == 0 && base::equalsIgnoreCase(name, "Tokyo"))
        return "Neo-";
    const std::string word = host.label(Label::NewCityPrefix);
    // With the word "New", both "New York" and "Newcastle" stay as they are. The odd pass then
    // repeats the name of the pass before, which is taken, and the search moves on.
    return base::startsWithIgnoreCase(name, word) ? "" : word + " ";
}

/// Pass by pass: "Ur", "New Ur", "Ur 2", "New Ur 2", "Ur 3"...
std::string cityNameOnPass(const Host& host, const std::string& name, int pass)
{
    const std::string stem = pass % 2 == 1 ? renewalPrefix(host, name) + name : name;
    // Two passes share a number: 2 and 3 both give 2, 4 and 5 both give 3, while 0 and 1 have
    // none.
    const std::string number = pass > 1 ? " " + std::to_string(pass / 2 + 1) : "";
    // The name gives way to the number: cut off, a long name would come round again and again, never free.
    return stem.substr(0, City::kMaxNameLength - number.size()) + number;
}

bool isCityName(const GameState& state, std::string_view name)
{
    // Goes through the cities of all nations, so a captured or borrowed name is not given twice.
    for (const City& city : state.cities) {
        if (city.name == name)
            return true;
    }
    return false;
}

} // namespace

Unit* Leader::createUnit(int type, core::TilePos pos, int tribeName, int unitId)
{
    unitId = claimId(state.units, unitId);
    // Every refusal comes before the first change, so a null result leaves the counts untouched.
    if (unitId == -1 || type == core::kNone || state.units.count() >= kMaxUnits)
        return nullptr;

    Unit& unit = state.units.insertAt(unitId, state.strategist().makeUnit(state));
    // The type is known to the unit only after init, so unitType() must not be read earlier.
    unit.init(unitId, type, id, tribeName);
    const core::UnitType& record = unit.unitType();
    m_units.add(unitId, unit);
    ++state.game.unitCount;
    ++unitCount;
    ++unitsOfType[type];
    if (record.has(core::Ability::HiddenNationality))
        ++m_disguisedUnits;
    // Each count raised from here on is lowered again in unitRemoved; a new one needs a line in
    // both.
    countStrategies(unitsByStrategy, record, 1);
    if (record.isMilitary())
        ++militaryUnitCount;
    if (record.has(core::Ability::Army))
        ++armyCount;
    if (record.has(core::Ability::Leader))
        unit.name = nextGreatLeaderName(*this);
    // Comes last, so that whatever entering the map sets off finds the unit named and counted.
    unit.enterPlay(pos);
    return &unit;
}

// Reads the unit's id and type, so it must be called while the object still exists.
void Leader::unitRemoved(const Unit& unit)
{
    m_units.remove(unit.id);
    --state.game.unitCount;
    --unitCount;
    if (unit.unitType().isMilitary())
        --militaryUnitCount;
    removeUnitStrategies(unit.type, 1);
    if (unitsOfType[unit.type] > 0) {
        --unitsOfType[unit.type];
        if (unit.unitType().has(core::Ability::HiddenNationality))
            --m_disguisedUnits;
        if (unit.isArmy() && armyCount > 0)
            --armyCount;
    }
}

void Leader::removeUnitStrategies(int unitType, int count)
{
    countStrategies(unitsByStrategy, state.scenario.unitTypes[unitType], -count);
}

void Leader::addBuildStrategies(int unitType, int count)
{
    // Kept apart from unitsByStrategy, so units on order and units in play can be weighed
    // separately.
    countStrategies(buildsByStrategy, state.scenario.unitTypes[unitType], count);
}

void Leader::removeBuildStrategies(int unitType, int count)
{
    countStrategies(buildsByStrategy, state.scenario.unitTypes[unitType], -count);
}

City* Leader::createCity(core::TilePos pos, int nationality, int cityId, std::string_view name)
{
    GameTile& tile = state.world.tileAt(pos);
    cityId = claimId(state.cities, cityId);
    // One city to a tile, and a limit for the whole world; nothing has been changed yet when this
    // refuses.
    if (cityId == -1 || tile.hasCity() || state.cities.count() >= kMaxCities)
        return nullptr;

    // Clearing may renumber the continents and recount their cities, which must not meet one that is half made.
    clearGroundForCity(state.world, pos);
    City& city = state.cities.insertAt(cityId, state.strategist().makeCity(state));
    ++state.game.cityCount;
    // The continent is read after the clearing, which may have given it another number.
    ++state.game.citiesPerContinent[tile.continentId()];
    ++cityCount;
    ++continentCities[tile.continentId()];
    claimTileForCity(state, tile, cityId);
    m_cities.add(cityId, city);
    city.found(cityId, pos, id, nationality, name);

    if (localSeesEverything(state))
        state.stage.redrawMap();
    else
        redrawIfExplored(state, pos);
    return &city;
}

// For a city that leaves the game: the totals drop here, and releaseCity takes care of the
// player's own counts.
void Leader::cityRemoved(const City& city)
{
    --state.game.cityCount;
    --state.game.citiesPerContinent[city.continent()];
    releaseCity(city);
}

// Leaves the game's totals alone, because a city that changes hands still exists. Its former owner
// must release it, or it is counted for both.
void Leader::adoptCity(City& city)
{
    m_cities.add(city.id, city);
    ++cityCount;
    ++continentCities[city.continent()];
}

void Leader::releaseCity(const City& city)
{
    m_cities.remove(city.id);
    --cityCount;
    // Relies on the city's continent being the one it was counted under.
    --continentCities[city.continent()];
}

std::string Leader::newCityName() const
{
    // The nation's own name stands in for an empty list; without it the endless loop below would
    // have nothing to try.
    const std::vector<std::string> fallback{nationName().text};
    const std::vector<std::string>& names = race().cityNames.empty() ? fallback : race().cityNames;
    for (int pass = 0;; ++pass) {
        for (const std::string& name : names) {
            if (std::string candidate = cityNameOnPass(state.host, name, pass); !isCityName(state, candidate))
                return candidate;
        }
    }
}

City* Leader::capital() const
{
    return state.cities.objectAt(capitalId);
}

void Leader::setCapital(const City* city)
{
    // Null records that there is no capital, and nothing is recalculated then.
    capitalId = city ? city->id : -1;
    if (!city)
        return;
    state.network.updateResources();
    // Nations whose embassy or mole entry is set here get their view of the new capital's tile
    // refreshed.
    for (const int other : state.livingNations().without(id)) {
        if (embassy[other] || mole[other])
            state.leader(other).updateVisibility(city->pos());
    }
}

Colony* Leader::foundColony(core::TilePos pos, int colonyId)
{
    GameTile& tile = state.world.tileAt(pos);
    colonyId = claimId(state.colonies, colonyId);
    // A tile holds one colony at most. The refusal comes before any count is raised.
    if (colonyId == -1 || tile.hasColony())
        return nullptr;

    Colony& colony = state.colonies.insertAt(colonyId, std::make_unique<Colony>(state));
    ++colonyCount;
    ++state.game.colonyCount;
    tile.setColonyId(colonyId);
    colony.place(colonyId, pos, id);
    return &colony;
}

void Leader::removePossessions(int killer)
{
    for (Unit& unit : m_units)
        unit.remove(killer);
    for (City& city : m_cities)
        city.destroy(killer);
    // The player keeps no list of its colonies, so the game's whole table is searched by owner.
    for (Colony& colony : state.colonies) {
        if (colony.owner == id)
            colony.remove();
    }
}

} // namespace rules
