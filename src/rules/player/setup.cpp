// A player's state at the start of a game.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

/// Everybody is at war with the barbarians, and the nations have a peace treaty that is up for review at once.
void setUpRelations(Leader& player)
{
    // Sets only this player's side of each relation; the other side is written when that player is
    // set up. Slots are not checked for being in play.
    for (int other = 0; other < core::kPlayerSlots; ++other) {
        if (other == player.id)
            continue;
        if (player.isBarbarian() || other == core::kBarbarians)
            player.atWar[other] = true;
        else
            player.addDealHeader(other, 0).items.push_back(DealItem::treaty(Treaty::Peace));
    }
}

void placeStartUnits(Leader& player)
{
    GameState& state = player.state;
    const core::GeneralRules& rules = state.scenario.rules;
    const int startTile = state.world.startTiles[player.id];
    // A negative start tile means that the map has no place for this player, who then begins
    // without units.
    if (startTile < 0)
        return;

    const core::TilePos start = state.world.positionOf(startTile);
    player.createUnit(rules.startUnit1, start);
    player.createUnit(rules.startUnit2, start);
    if (player.hasTrait(core::Trait::Expansionist))
        player.createUnit(rules.scoutUnit, start);
    if (player.isLocal())
        state.history.view.viewCentre = start;
}

} // namespace

void Leader::setUpForNewGame(int race)
{
    // Out of the game for the moment, so that the loss of its last city has no consequences.
    const bool living = isAlive();
    state.game.livingPlayers.remove(id);
    removePossessions(core::kBarbarians);
    state.game.livingPlayers.set(id, living);

    // Starting from a fresh record resets each saved field that is not set below. The assignment
    // covers only the LeaderRecord part of the object, so members of Leader itself have to be
    // brought up to date separately, as the calls after it do.
    LeaderRecord fresh;
    fresh.id = id;
    fresh.raceId = race;
    fresh.governmentId = state.scenario.defaultGovernment;
    fresh.level = isHuman() ? state.game.difficulty : state.scenario.rules.defaultDifficulty;
    // Must be copied before the assignment below overwrites the old names.
    if (isHuman())
        fresh.customNames = customNames;
    static_cast<LeaderRecord&>(*this) = std::move(fresh);
    recountDisguisedUnits();

    setGold(state.scenario.rules.startingTreasury);
    culture.reset(id);
    diplomats.owner = spies.owner = id;
    rebuildGrantedImprovements();
    setUpRelations(*this);
    // A player out of the game stops here without arrays being allocated. Barbarians get the
    // arrays, but no start units or free technologies.
    if (!living)
        return;

    allocRuleArrays();
    allocContinentArrays(state.world.continentCount());
    if (isBarbarian())
        return;
    placeStartUnits(*this);
    grantFreeTechsOfEra(core::kAncientEra, TechSource::Gift);
}

void Leader::allocRuleArrays()
{
    const core::RuleSet& rules = state.scenario;
    citiesWithImprovement.assign(rules.buildings.size(), 0);
    citiesBuildingImprovement.assign(rules.buildings.size(), 0);
    improvementTrend.assign(rules.buildings.size(), 0);
    // Holds city ids, so "nowhere" is -1 and not 0 as in the counts around it.
    improvementCity.assign(rules.buildings.size(), -1);
    improvementNotice.assign(rules.buildings.size(), 0);
    unitsOfType.assign(rules.unitTypes.size(), 0);
    citiesBuildingUnit.assign(rules.unitTypes.size(), 0);
    unitTrend.assign(rules.unitTypes.size(), 0);
    spaceshipParts.assign(rules.rules.spaceshipPartCounts.size(), 0);
    goodAccess.assign(rules.goods.size(), {});
    goodSupply.assign(rules.goods.size(), 0);
    ruleArrays = true;
    recountDisguisedUnits();
}

void Leader::freeRuleArrays()
{
    // The fold over the comma operator clears each array passed, whatever its element type.
    const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
    clear(citiesWithImprovement, citiesBuildingImprovement, improvementTrend, improvementCity, improvementNotice);
    clear(unitsOfType, citiesBuildingUnit, unitTrend, spaceshipParts, goodAccess, goodSupply);
    ruleArrays = false;
    recountDisguisedUnits();
}

// Sums the units of all types with hidden nationality: 3 of one such type and 2 of another give 5.
// Must follow each wholesale change of unitsOfType; while the arrays are freed, the loop does not
// run and the count is 0.
void Leader::recountDisguisedUnits()
{
    m_disguisedUnits = 0;
    for (std::size_t type = 0; type < unitsOfType.size(); ++type) {
        if (state.scenario.unitTypes[type].has(core::Ability::HiddenNationality))
            m_disguisedUnits += unitsOfType[type];
    }
}

void Leader::allocContinentArrays(int count)
{
    // continentSlots must equal the length of the four arrays, because saving uses it as their
    // element count.
    continentSlots = count;
    continentPlan.assign(count, {});
    continentValue.assign(count, 0);
    continentTarget.assign(count, -1);
    continentCities.assign(count, 0);
}

} // namespace rules
