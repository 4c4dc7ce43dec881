#pragma once

#include "rules/city/city.h"

namespace ai {

class SurveyMemo;

/// A city with the computer's judgement of its garrison, its build, its citizens and its land. Every city of a game
/// is one: the judgement also serves a human player's governors and automated workers. It keeps no state of its own.
class ComputerCity final : public rules::City {
public:
    using City::City;

    // What to build

    void chooseProduction(bool cheapAllowed) override;
    /// As `chooseProduction`, sharing `memo` with the owner's other cities that choose in the same round.
    void chooseProduction(bool cheapAllowed, SurveyMemo* memo);
    void chooseCostliestBuild(bool allowSpecial) override;
    void takeOverWonder() override;
    void sellSupersededImprovements() override;

    // Defence, and when to hurry

    void manageBuild() override;
    void reviewProductionForWar() override;
    /// As `reviewProductionForWar`, for one of the owner's cities that review theirs one after another.
    void reviewProductionForWar(SurveyMemo& memo);
    int bestOffensiveUnitType() const override;
    int bestDefensiveUnitType(bool draftableOnly, bool allowOffensive) const override;
    bool wantsDefender(int unitType) const override;
    bool isSecure() const override;

    // Where the citizens work

    void arrangeWorkers(bool force) override;
    int leastValuableWorkedTile() const override;

    // What the workers should do

    bool hasPollutedWorkableTile() const override;
    rules::UnitOrder tileImprovementNeed(core::TilePos at, bool replace) const override;
    int bestTileToImprove(bool replace) const override;
    int countTilesWithoutWork(bool replace) const override;
    int countUnitsHeadingHere() const override;

private:
    // These two return whether they moved anybody.
    bool freeCitizens(bool all);
    bool placeIdleCitizens();
};

} // namespace ai
