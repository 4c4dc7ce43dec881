// A player's state at the start of a game.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

/// Everybody is at war with the barbarians, and the nations have a peace treaty that is up for review at once.
void setUpRelations(Leader& player)
{
    for (int other = 0; other < core::kPlayerSlots; ++other) {
        if (other == player.m_iId)
            continue;
        if (player.isBarbarian() || other == core::kBarbarians)
            player.m_abAtWar[other] = true;
        else
            player.addDealHeader(other, 0).items.push_back(DealItem::treaty(Treaty::Peace));
    }
}

void placeStartUnits(Leader& player)
{
    GameState& state = player.state;
    const core::GeneralRules& rules = state.scenario.rules;
    const int startTile = state.world.startTiles[player.m_iId];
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
    state.game.livingPlayers.remove(m_iId);
    removePossessions(core::kBarbarians);
    state.game.livingPlayers.set(m_iId, living);

    LeaderRecord fresh;
    fresh.m_iId = m_iId;
    fresh.m_iRace = race;
    fresh.m_iGovernment = state.scenario.defaultGovernment;
    fresh.m_iLevel = isHuman() ? state.game.difficulty : state.scenario.rules.defaultDifficulty;
    if (isHuman())
        fresh.m_customNames = m_customNames;
    static_cast<LeaderRecord&>(*this) = std::move(fresh);
    recountDisguisedUnits();

    setGold(state.scenario.rules.startingTreasury);
    m_culture.reset(m_iId);
    m_diplomats.owner = m_spies.owner = m_iId;
    rebuildGrantedImprovements();
    setUpRelations(*this);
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
    m_asCitiesWithImprovement.assign(rules.buildings.size(), 0);
    m_asCitiesBuildingImprovement.assign(rules.buildings.size(), 0);
    m_asImprovementTrend.assign(rules.buildings.size(), 0);
    m_aiImprovementCity.assign(rules.buildings.size(), -1);
    m_abImprovementNotice.assign(rules.buildings.size(), 0);
    m_asUnitsOfType.assign(rules.unitTypes.size(), 0);
    m_asCitiesBuildingUnit.assign(rules.unitTypes.size(), 0);
    m_asUnitTrend.assign(rules.unitTypes.size(), 0);
    m_asSpaceshipParts.assign(rules.rules.spaceshipPartCounts.size(), 0);
    m_aGoodAccess.assign(rules.goods.size(), {});
    m_abGoodSupply.assign(rules.goods.size(), 0);
    m_bRuleArrays = true;
    recountDisguisedUnits();
}

void Leader::freeRuleArrays()
{
    const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
    clear(m_asCitiesWithImprovement, m_asCitiesBuildingImprovement, m_asImprovementTrend, m_aiImprovementCity,
          m_abImprovementNotice);
    clear(m_asUnitsOfType, m_asCitiesBuildingUnit, m_asUnitTrend, m_asSpaceshipParts, m_aGoodAccess, m_abGoodSupply);
    m_bRuleArrays = false;
    recountDisguisedUnits();
}

void Leader::recountDisguisedUnits()
{
    m_disguisedUnits = 0;
    for (std::size_t type = 0; type < m_asUnitsOfType.size(); ++type) {
        if (state.scenario.unitTypes[type].has(core::Ability::HiddenNationality))
            m_disguisedUnits += m_asUnitsOfType[type];
    }
}

void Leader::allocContinentArrays(int count)
{
    m_iContinentSlots = count;
    m_aiContinentPlan.assign(count, {});
    m_aiContinentValue.assign(count, 0);
    m_aiContinentTarget.assign(count, -1);
    m_aiContinentCities.assign(count, 0);
}

} // namespace rules
