// The founding of a city, and its end.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "rules/world/colony.h"

#include <algorithm>

namespace rules {

namespace {

using core::TileFlag;

/// What a computer player gets with its first city.
struct HeadStart {
    int defenders = 0;
    int attackers = 0;
    bool startUnits = false;
};

constexpr std::array<HeadStart, core::kDifficultyCount> kHeadStarts = {{{}, {}, {}, {1, 0}, {2, 1}, {3, 2, true}}};

void giveHeadStart(City& city)
{
    const GameState& state = city.state;
    const HeadStart& start = kHeadStarts[std::min(state.game.difficulty, core::kDifficultyCount - 1)];
    Leader& owner = city.owner();
    for (int i = 0; i < start.defenders; ++i)
        owner.createUnit(city.bestDefensiveUnitType(false, true), city.pos());
    for (int i = 0; i < start.attackers; ++i)
        owner.createUnit(city.bestOffensiveUnitType(), city.pos());
    if (start.startUnits) {
        owner.createUnit(state.scenario.rules.startUnit1, city.pos());
        owner.createUnit(state.scenario.rules.startUnit2, city.pos());
    }
}

void makeCapital(City& city)
{
    city.owner().setCapital(&city);
    if (const int palace = city.state.scenario.firstBuildingWith(core::ImprovementFlag::CentreOfEmpire); palace != -1)
        city.setImprovement(palace, true);
}

void drawViewVariants(City& city)
{
    auto& variants = city.viewVariants;
    for (auto next = variants.begin(); next != variants.end();) {
        *next = city.state.rand() % City::kViewVariants;
        if (std::find(variants.begin(), next, *next) == next)
            ++next;
    }
    std::copy_n(variants.begin(), city.viewVariantsFirst.size(), city.viewVariantsFirst.begin());
}

void markWorkArea(World& world, const City& city)
{
    for (const core::TilePos near : world.spiral(city.pos(), core::kWorkArea))
        world.tileAt(near).setFlags(TileFlag::InWorkArea);
}

/// Takes the city off its tile and frees the tiles that no other city reaches.
void vacateWorkArea(World& world, const City& city)
{
    world.tileAt(city.pos()).setCityId(-1);
    const auto holdsCity = [&](core::TilePos pos) { return world.tileAt(pos).hasCity(); };
    for (const core::TilePos near : world.spiral(city.pos(), core::kWorkArea)) {
        GameTile& tile = world.tileAt(near);
        if (tile.workedBy == city.id)
            tile.workedBy = -1;
        if (!world.spiral(near, core::kWorkArea).any(holdsCity))
            tile.clearFlags(TileFlag::InWorkArea);
    }
}

void removeShipsAndAircraft(const City& city, int killer)
{
    for (Unit* unit : unitsAt(city.state, city.pos()).snapshot()) {
        if (!unit->isLand())
            unit->remove(killer);
    }
}

} // namespace

void City::found(int cityId, core::TilePos at, int player, int nationality, std::string_view cityName)
{
    id = cityId;
    x = static_cast<std::int16_t>(at.x);
    y = static_cast<std::int16_t>(at.y);
    m_continentNumbering = 0;
    ownerId = static_cast<std::uint8_t>(player);
    name = cityName.empty() ? owner().newCityName() : cityName.substr(0, kMaxNameLength);
    foundedYear = state.game.date;
    citizens.reset(kInitialCitizenRoom);
    initGovernorSettings();
    setConversionGrace(kConversionGrace);
    markWorkArea(state.world, *this);

    const bool isFirst = owner().cityCount == 1;
    if (isFirst)
        makeCapital(*this);
    state.world.recomputeTerritory();
    state.stage.recolourMiniMap(at, cultureLevel);
    state.history.replay.addEvent(state.game.turn, ReplayEventKind::CityFounded, player, at, name);
    GameTile& tile = state.world.tileAt(at);
    tile.setFlags({TileFlag::Road, TileFlag::Railroad});
    state.network.cityFounded(*this);

    addCitizens(1, nationality);
    if (isFirst && !owner().isHuman())
        giveHeadStart(*this);
    chooseProduction(true);
    arrangeWorkers(true);

    if (Colony* colony = state.colonies.objectAt(tile.colonyId()))
        colony->remove();
    state.stage.redrawMiniMap();
    drawViewVariants(*this);
}

void City::setGovernorSettings(const GovernorSettings& settings)
{
    governorFlags = settings.flags;
    buildNeverRoles = settings.buildNever;
    buildOftenRoles = settings.buildOften;
}

void City::initGovernorSettings()
{
    const Leader& player = owner();
    const City* capital = player.capital();
    if (!player.isHuman()) {
        const core::Race& race = player.race();
        setGovernorSettings({race.governorFlags, race.buildNever, race.buildOften});
    } else if (capital && state.game.prefers(Preference::CopyCapitalGovernor)) {
        setGovernorSettings(capital->governorSettings());
    } else {
        setGovernorSettings(state.host.governorDefaults());
    }
}

void City::destroy(int killer)
{
    Leader& player = owner();
    removeCitizens(size, -1, false);
    stopAnimation();
    countBuild(getProduction(), -1);
    removeShipsAndAircraft(*this, killer);
    dropAsTarget();
    if (isCapital())
        player.relocateCapital(*this);
    if (isCapital())
        player.setCapital(nullptr);
    for (const int i : core::BitSet(improvements))
        setImprovement(i, false);

    vacateWorkArea(state.world, *this);
    player.cityRemoved(*this);
    state.cities.remove(id);
    state.network.cityRemoved(id, ownerId);
    player.updateVisibility(pos());

    state.world.recomputeTerritory();
    state.stage.recolourMiniMap(pos(), cultureLevel + 1);
    const bool stillOwned = state.world.tileAt(pos()).owner() == ownerId;
    state.history.replay.addEvent(
        state.game.turn, stillOwned ? ReplayEventKind::CityDestroyedInTerritory : ReplayEventKind::CityDestroyed,
        ownerId, pos(), name);

    player.checkElimination(continent(), killer);
    state.strategist().planContinentTargets(state);
    if (state.world.spiral(pos(), core::kWorkArea).any([&](core::TilePos near) { return localSeesTile(state, near); }))
        state.stage.redrawMap();
}

void City::abandon()
{
    destroy(0);
    redrawIfSeen(state, pos());
    owner().checkElimination(continent(), 0);
}

void City::dropAsTarget()
{
    for (const int slot : state.game.livingPlayers) {
        std::vector<int>& targets = state.leader(slot).continentTarget;
        std::replace(targets.begin(), targets.end(), id, -1);
    }
    for (Unit& unit : state.units) {
        if (unit.aiTarget == id)
            unit.aiTarget = -1;
    }
}

} // namespace rules
