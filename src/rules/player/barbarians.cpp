/*
 * Runs the barbarians: it founds camps, breeds units at them and clears them away.
 * barbarianUpkeep() adds units under a cap and at most one camp a call, while barbarianUprising()
 * fills up the camps and gives each a horde without regard to the cap. A camp's tile holds its
 * tribe number, which is passed on to its units; tribeNamesInUse must follow it, set when a camp
 * is seeded and cleared when it is destroyed.
 */
#include "rules/player/barbarians.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

namespace rules {

namespace {

constexpr int kTribesPerGroup = 15;
constexpr int kCampGarrison = 2;
constexpr int kCampLoot = 25;
constexpr int kRaiderOdds = 8;
// The number of tries grows with the map: 1600 tiles give 100.
constexpr int kTilesPerCampAttempt = 16;
/// Each camp's horde in an uprising, for each level of activity.
constexpr int kHordeSize = 8;
/// A camp threatens the cities that are nearer than this.
constexpr int kThreatDistance = 10;

/// 0 (villages only) to 3.
int activityLevel(const GameState& state)
{
    return base::toInt(state.world.characteristics.barbarianActivity.actual);
}

int countBarbarians(const GameState& state, core::UnitClass unitClass)
{
    const Leader& barbarians = state.leader(core::kBarbarians);
    int count = 0;
    for (int type = 0; type < state.scenario.unitTypeCount(); ++type) {
        if (state.scenario.unitTypes[type].unitClass == unitClass)
            count += barbarians.unitsOfType[type];
    }
    return count;
}

std::vector<const GameTile*> findCamps(const GameState& state)
{
    std::vector<const GameTile*> camps;
    for (const GameTile& tile : state.world.tiles()) {
        if (tile.hasBarbarianCamp())
            camps.push_back(&tile);
    }
    return camps;
}

/// Does nothing for a camp that has no open water beside it.
void launchRaider(GameState& state, const GameTile& camp)
{
    const AdjacentWater water = state.world.findAdjacentWater(camp.pos(), core::kBarbarians);
    const std::optional<core::TilePos> harbour = state.world.neighbour(camp.pos(), water.direction);
    // Direction 0 means that no water was found. Lakes are refused too, since a raider there could
    // not reach the sea.
    if (water.direction != 0 && harbour && !state.world.continentAt(*harbour).isLake())
        createBarbarian(state, state.scenario.rules.barbarianSeaUnit, *harbour, camp.campName());
}

void breedRaiders(GameState& state, const GameTile& camp, bool advanced)
{
    const core::GeneralRules& rules = state.scenario.rules;
    // At level 2 with six nations the pressure is 12: land units are bred while there are fewer
    // than 24, sea units while there are fewer than 6. The counts cover the whole map and are
    // taken anew for each camp, so units bred at one camp count against the next.
    const int pressure = activityLevel(state) * state.livingNations().count();
    if (countBarbarians(state, core::UnitClass::Land) < 2 * pressure &&
        state.game.random(kRaiderOdds, "Leader Faction Upkeep Land Barbarian Creation Rand") == 0)
        createBarbarian(state, advanced ? rules.advancedBarbarian : rules.basicBarbarian, camp.pos(), camp.campName());
    if (advanced && countBarbarians(state, core::UnitClass::Sea) < pressure / 2 &&
        state.game.random(kRaiderOdds, "Leader Faction Upkeep Naval Barbarian Creation Rand") == 0)
        launchRaider(state, camp);
}

bool suitsNewCamp(const World& world, core::TilePos pos)
{
    // Units of any owner within the sight area rule a site out, barbarians included.
    const auto isWatched = [&](core::TilePos near) { return world.tileAt(near).hasUnits(); };
    return pos.y > 0 && pos.y < world.height - 1 && world.checkCampSite(pos) &&
           !world.spiral(pos, core::kSightArea).any(isWatched);
}

} // namespace

int drawTribe(GameState& state, core::CultureGroup group)
{
    // Drawn before the group is checked, so a group out of range uses up the same draw.
    const base::Rotation order = state.game.randomRotation(kTribesPerGroup, "Barbarian Camp Name Rand");
    if (!base::inRange(base::toInt(group), core::kCultureGroupCount))
        return core::kGenericCampName;
    for (const int member : order) {
        // Each group owns a block of fifteen numbers: member 4 of group 2 is tribe 34. When the
        // whole block is in use, the generic name is returned.
        const int tribe = base::toInt(group) * kTribesPerGroup + member;
        if (!state.game.tribeNamesInUse[tribe])
            return tribe;
    }
    return core::kGenericCampName;
}

std::string_view tribeName(const GameState& state, int tribe)
{
    const std::vector<std::string>& names = state.scenario.races[core::kBarbarianRace].cityNames;
    // The view points into the scenario's own list, so it must not be kept beyond it. A number
    // outside the list gives an empty name.
    return base::inRange(tribe, std::ssize(names)) ? std::string_view(names[tribe]) : std::string_view();
}

void setTribeInUse(GameState& state, int tribe, bool inUse)
{
    if (base::inRange(tribe, kTribeNames))
        state.game.tribeNamesInUse[tribe] = inUse;
}

Unit* createBarbarian(GameState& state, int unitType, core::TilePos pos, int tribe)
{
    Unit* unit = state.leader(core::kBarbarians).createUnit(unitType, pos, tribe);
    if (unit)
        unit->experience = core::Experience::Conscript;
    return unit;
}

void barbarianUpkeep(GameState& state)
{
    // They wait until the nations have two cities each, and arm better beyond four each.
    const int nations = state.livingNations().count();
    // The count is of all cities together, so one large nation can make up for small ones. With
    // six nations, breeding starts at 12 cities and the advanced units come at 25.
    if (activityLevel(state) == 0 || state.game.cityCount < 2 * nations)
        return;
    const bool advanced = state.game.cityCount > 4 * nations;

    // Listed before a new camp is placed, so that camp breeds nothing in this call.
    const std::vector<const GameTile*> camps = findCamps(state);
    for (const GameTile* camp : camps)
        breedRaiders(state, *camp, advanced);
    if (std::ssize(camps) < nations)
        state.leader(core::kBarbarians).placeBarbarianCamp();
}

CampThreat nearestCityToBarbarianCamp(const GameState& state, int continent)
{
    CampThreat threat;
    if (!state.localPlayer)
        return threat;
    // The comparison is strict: a city at distance 9 is threatened, one at 10 is not, and of two
    // equal distances the camp found first wins.
    int bestDistance = kThreatDistance;
    for (const GameTile* camp : findCamps(state)) {
        if (continent != -1 && camp->continentId() != continent)
            continue;
        // The search stays on the camp's own continent, so a city across the water is no match
        // however near.
        const NearestCity nearest =
            nearestCity(state, camp->pos(), {.owner = *state.localPlayer, .continent = camp->continentId()});
        if (nearest.distance < bestDistance) {
            bestDistance = nearest.distance;
            threat = {nearest.city, camp->campName()};
        }
    }
    return threat;
}

void Leader::placeBarbarianCamp()
{
    if (!isBarbarian())
        return;
    World& world = state.world;
    for (int attempt = 0; attempt < world.tileCount() / kTilesPerCampAttempt; ++attempt) {
        GameTile& tile = world.tileAtIndex(state.game.random(world.tileCount(), "Barbarian Camp Location Rand"));
        if (!suitsNewCamp(world, tile.pos()))
            continue;
        // The nearest city on the same continent lends the camp its culture group for the name.
        // Without a city there the site is passed over, and the tries may run out with no camp
        // placed.
        const City* neighbour = nearestCity(state, tile.pos(), {.continent = tile.continentId()}).city;
        if (!neighbour)
            continue;
        tile.setOverlay(core::Overlay::BarbarianCamp);
        // The name must be on the tile before the seeding, which reads it back, marks it as used
        // and gives it to the garrison.
        tile.setCampName(drawTribe(state, neighbour->owner().race().cultureGroup));
        seedBarbarianCamp(tile.campName(), tile.pos());
        return;
    }
}

void Leader::seedBarbarianCamp(int name, core::TilePos pos)
{
    if (!isBarbarian())
        return;
    setTribeInUse(state, name, true);
    for (int i = 0; i < kCampGarrison; ++i)
        createBarbarian(state, state.scenario.rules.basicBarbarian, pos, name);
}

void Leader::barbarianUprising()
{
    if (!isBarbarian() || activityLevel(state) == 0)
        return;
    // Counts calls, not camps gained: with 3 camps and 6 nations it makes three calls, and ends
    // even if some of them find no site.
    for (auto camps = std::ssize(findCamps(state)); camps < state.livingNations().count(); ++camps)
        placeBarbarianCamp();

    // Looked up again so that the camps just placed take part. At level 3 each gets 8 * 3 = 24
    // units, and a raider if it lies by open water.
    for (const GameTile* camp : findCamps(state)) {
        for (int i = 0; i < kHordeSize * activityLevel(state); ++i)
            createBarbarian(state, state.scenario.rules.advancedBarbarian, camp->pos(), camp->campName());
        launchRaider(state, *camp);
    }
    // This holds back just the message; the units are already on the map.
    if (state.prompter.isNegotiating())
        return;
    if (const City* threatened = nearestCityToBarbarianCamp(state, -1).city)
        state.notifier.summary("SUMMARY_BARBARIAN_EXPLOSION_CITY", {threatened->name});
}

void Leader::destroyCamp(core::TilePos pos)
{
    GameTile& camp = state.world.tileAt(pos);
    addGold(kCampLoot);
    if (isLocal()) {
        state.notifier.mapMessage(pos, "CAPTURE_BARBARIAN", {tribeName(state, camp.campName()), kCampLoot}, false);
        state.notifier.playSound(Sound::Money);
    }
    camp.clearFlags(core::TileFlag::BarbarianCamp);
    // The tribe must be released while the tile still holds its number. After the reset to -1 the
    // call would change nothing, and the name would stay taken.
    setTribeInUse(state, camp.campName(), false);
    camp.setCampName(-1);
    redrawIfExplored(state, pos);
}

} // namespace rules
