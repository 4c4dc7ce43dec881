/*
 * Answers the decision hooks of leaders, cities and units with empty bodies, constants or the
 * simplest pick that the state allows. PassiveStrategist is the way in: its make functions hand
 * out the passive classes, and the rules then reach these overrides through the base classes.
 * Where a test needs another answer it sets a public field, which the override reads anew at each
 * call. The picks that look at the state, for research, disbanding and worked tiles, go by index
 * or list order, so the same position gives the same answer.
 */
#pragma once

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

/// Computer players that decide as little as the rules allow and never draw, so that a test sees the rules alone.
namespace rules {

// The overrides that return a field ignore their arguments, so one setting answers for every
// player, city or candidate at once.
class PassiveLeader : public Leader {
public:
    using Leader::Leader;

    // Answers that a test may set.
    bool isAggrieved = false;
    bool razes = false;
    bool callsVote = false;
    bool welcomesCities = true;
    int vote = 0;
    int techToSteal = -1;
    // Shared by propaganda and sabotage, so a test that wants different targets has to change it
    // between the two calls.
    int missionTarget = -1;
    RelationBand attitude = RelationBand::Neutral;

    void aiUpkeep() override {}
    void reviewUnits() override {}
    void moveUnits(int) override {}
    void planContinentTargets() override {}
    void replanForWar() override {}
    int chooseTargetCity(int) const override { return -1; }
    int bestGovernment() const override { return state.scenario.defaultGovernment; }
    void considerRevolution() override {}
    void chooseGovernment() override {}
    void considerMobilization() override {}
    void adjustRates() override {}
    int bestLandUnitType() const override { return -1; }
    int techValue(int, bool, bool) const override { return {}; }
    // Picks the lowest index that `canResearch` accepts: if 0 and 1 are refused and 2 is open, the
    // answer is 2. When none qualifies, the result is `techCount()`, one past the last record.
    int chooseResearch(bool) const override
    {
        int tech = 0;
        while (tech < state.scenario.techCount() && !canResearch(tech))
            ++tech;
        return tech;
    }
    bool wouldKeepCity(const City&) const override { return welcomesCities; }
    bool considerRazingCity(const City&) const override { return razes; }
    void relocateCapital(const City&) override {}
    // The loop returns in its first pass, which gives the first unit in list order, or null for a
    // player without units.
    Unit* chooseUnitToDisband() const override
    {
        for (Unit& unit : units())
            return &unit;
        return nullptr;
    }
    void planDiplomatMissions() override {}
    int chooseTechToSteal(int) const override { return techToSteal; }
    int choosePropagandaTarget(int) const override { return missionTarget; }
    int chooseSabotageTarget(int) const override { return missionTarget; }
    int mapValueFrom(int, bool) const override { return {}; }
    int relationValue(int, bool) const override { return {}; }
    RelationBand relationBand(int, bool) const override { return attitude; }
    bool grievance(int) const override { return isAggrieved; }
    bool consumeCredit(int, int) override { return {}; }
    bool hasMajoritySupport() const override { return callsVote; }
    int castVote(core::PlayerSet) const override { return vote; }
    DealVerdict evaluateDeal(const IntList&, const IntList&, int, DealPricing) const override { return {}; }
    bool shouldEndDeal(const Deal&, const Deal&, int) const override { return {}; }
    void reviewAgreements() override {}
    void greetPlayer(int, bool) override {}
    void considerAlliancesAndEmbargoes(int) override {}
};

/// Works the free tiles in spiral order, and never chooses what to build.
class PassiveCity : public City {
public:
    using City::City;

    int defenderType = -1;

    void sellSupersededImprovements() override {}
    void manageBuild() override {}
    void chooseProduction(bool) override {}
    void chooseCostliestBuild(bool) override {}
    void takeOverWonder() override {}
    void reviewProductionForWar() override {}
    int bestOffensiveUnitType() const override { return -1; }
    int bestDefensiveUnitType(bool, bool) const override { return defenderType; }
    bool wantsDefender(int) const override { return {}; }
    bool isSecure() const override { return true; }
    // Only adds work: tiles already worked stay as they are. Citizens remain idle if the area runs
    // out of free tiles first.
    void arrangeWorkers(bool) override
    {
        // Starts at 1, so index 0 is not handed out. The idle count is asked again in each pass
        // because `workTile` uses up a citizen.
        for (int index = 1; index < core::kWorkArea && countIdleCitizens() > 0; ++index) {
            const auto near = state.world.neighbour(pos(), index);
            if (near && state.world.tileAt(*near).workedBy == -1 && canWorkTile(index, true))
                workTile(index);
        }
    }
    // Mirrors `arrangeWorkers` by scanning inwards, so the tile furthest along the spiral is given
    // up first: with 1, 2 and 5 worked, it answers 5. The result is 0 if no higher index is
    // worked.
    int leastValuableWorkedTile() const override
    {
        int index = core::kWorkArea - 1;
        while (index > 0 && !isTileWorkedByCity(index))
            --index;
        return index;
    }
    bool hasPollutedWorkableTile() const override { return {}; }
    UnitOrder tileImprovementNeed(core::TilePos, bool) const override { return {}; }
    int bestTileToImprove(bool) const override { return {}; }
    int countTilesWithoutWork(bool) const override { return {}; }
    int countUnitsHeadingHere() const override { return {}; }
};

class PassiveUnit : public Unit {
public:
    using Unit::Unit;

    int continent() const override { return tile().continentId(); }
    bool wantsArmyMember(const Unit&) const override { return {}; }
    // War alone decides, here and for single units, so a test permits an attack by starting a war.
    bool mayAttackPlayer(int player, bool) const override { return leader().isAtWarWith(player); }
    bool mayAttackUnit(const Unit& other, bool) const override { return leader().isAtWarWithUnit(other); }
    void upgradeIfPossible() override {}
    bool keepsEscort(const Unit&) const override { return {}; }
    void takeTurn() override {}
    void aiMoveInRound(int) override {}
    bool performJob() override { return {}; }
};

class PassiveStrategist : public Strategist {
public:
    // The slot does not affect the class, so the human's leader is a PassiveLeader too and its
    // answers can be set in the same way.
    std::unique_ptr<Leader> makeLeader(GameState& state, int slot) override
    {
        return std::make_unique<PassiveLeader>(state, slot);
    }
    std::unique_ptr<City> makeCity(GameState& state) override { return std::make_unique<PassiveCity>(state); }
    std::unique_ptr<Unit> makeUnit(GameState& state) override { return std::make_unique<PassiveUnit>(state); }
    void rankPlayersByPower(GameState&) override {}
    void planContinentTargets(GameState&) override {}
    std::uint32_t improvementRoleMask(const GameState&, int, int) const override { return 0; }
    std::uint32_t unitTypeRoleMask(const GameState&, int, int) const override { return 0; }
    std::uint32_t techRoleMask(const GameState&, int) const override { return 0; }
    // Allowed sites all score 1, so the value cannot rank one above another.
    int citySiteValue(const GameState& state, core::TilePos pos, int player, bool) const override
    {
        return state.world.checkCitySite(pos, player) == core::SiteCheck::Allowed ? 1 : 0;
    }
};

} // namespace rules
