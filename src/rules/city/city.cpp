// What and where a city is, and its turn.
#include "rules/city/city.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

// Counts one step down and stops at 0: 3 becomes 2, and 0 stays 0 rather than going negative.
void fade(int& discontent)
{
    if (discontent > 0)
        --discontent;
}

/// The first city that could build a small wonder says so, once for each player.
void announceSmallWonders(const City& city)
{
    GameState& state = city.state;
    Leader& owner = city.owner();
    for (int i = 0; i < state.scenario.buildingCount(); ++i) {
        const core::Building& building = state.scenario.buildings[i];
        if (!building.isSmallWonder() || owner.improvementNotice[i] || !city.canBuildImprovement(i, true))
            continue;
        // Marked for every owner, not just the local one, so the player's other cities skip this
        // improvement from now on.
        owner.improvementNotice[i] = 1;
        if (owner.isLocal())
            state.notifier.summary("SUMMARY_NEW_SMALL_WONDER", {building.name});
    }
}

} // namespace

// The three tables are indexed by improvement, so the scenario's buildings must be known before a
// city is made.
City::City(GameState& gameState) : state(gameState), citizens(gameState.pool)
{
    const int buildingCount = state.scenario.buildingCount();
    buildingInfo.resize(buildingCount);
    improvements.resize(buildingCount);
    improvementsEver.resize(buildingCount);
}

Leader& City::owner() const
{
    return state.leader(ownerId);
}

int City::continent() const
{
    // A city stays where it was founded, so its continent changes only with the continents' numbers.
    if (const std::uint32_t numbering = state.world.continentNumbering(); m_continentNumbering != numbering) {
        m_continent = state.world.tileAt(pos()).continentId();
        m_continentNumbering = numbering;
    }
    return m_continent;
}

bool City::isCapital() const
{
    return owner().capitalId == id;
}

bool City::isConnectedToCapital() const
{
    return state.network.areConnected(this, owner().capital(), ownerId);
}

// Each limit is the largest size still in its class: with limits 6 and 12, size 6 is a town, 7 and
// 12 are cities, and 13 is a metropolis.
SizeClass City::sizeClass() const
{
    const auto& limits = state.scenario.rules.citySizeLimits;
    if (size > limits[1])
        return SizeClass::Metropolis;
    return size > limits[0] ? SizeClass::City : SizeClass::Town;
}

bool City::bordersWaterBody(int body) const
{
    return state.world.neighbours(pos()).any([&](core::TilePos near) {
        const GameTile& tile = state.world.tileAt(near);
        return tile.isWater() && tile.continentId() == body;
    });
}

int City::largestAdjacentWaterBody() const
{
    return state.world.findAdjacentWater(pos()).waterBody;
}

bool City::hasResource(int good) const
{
    // Turns away indices such as -1 before they can reach the shift in `hasLocalGood`.
    if (!base::inRange(good, state.scenario.goodCount()))
        return false;
    return isConnectedToCapital() ? owner().hasGood(good) : hasLocalGood(good);
}

bool City::hasLocalGood(int good) const
{
    // Goods from the bound upwards have no bit. With `localGoods` at binary 1010, good 3 is
    // present and good 2 is not.
    return good < core::kMaxTradeableGoods && (localGoods >> good & 1U) != 0;
}

void City::doTurn()
{
    // Cleared first, so that only a request made during this turn opens the screen at the end.
    cityScreenWanted = false;
    if (checkConversion())
        return;

    draftedThisTurn = 0;
    flags.clear(CityFlag::Airlifted);
    fade(draftUnhappiness);
    fade(hurryUnhappiness);
    fade(propagandaTurns);
    announceSmallWonders(*this);

    for (Citizen& citizen : citizens)
        citizen.checkAssimilation();
    checkResistance();
    checkPollution();
    checkDisease();
    checkMeltdown();
    checkCivilDisorder();
    checkCelebration();

    // The events above may have changed citizens and moods, so the yields are renewed before
    // growth and production.
    recomputeYields();
    growOrStarve();
    // Starvation may have destroyed the city. The object stays readable until the turn ends, so
    // its size can still be tested.
    if (size == 0)
        return;

    if (!owner().isHuman()) {
        sellSupersededImprovements();
        manageBuild();
    }
    produce();
    // Tested again because a finished unit can use up the last citizens.
    if (size == 0)
        return;

    accumulateCulture();
    // Without force, a human's city that has no governor only gets its idle citizens placed.
    arrangeWorkers(false);
    state.stage.redrawCityView(*this);
    if (cityScreenWanted)
        refreshScreen();
}

void City::refreshScreen()
{
    state.prompter.openCityScreen(*this);
}

bool City::isLocal() const
{
    return state.isLocal(ownerId);
}

void City::report(std::string_view key) const
{
    if (isLocal())
        state.notifier.mapMessage(pos(), key, {name});
}

} // namespace rules
