// Improvements that are sold or destroyed.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

using core::ImprovementFlag;

/// The answer to "MAINTSHORT" that asks how the treasury works.
constexpr int kExplainTreasury = 1;

/// Removes the first of the standing improvements with the highest `value` above 0, and returns it.
int destroyStrongest(City& city, int core::Building::*value)
{
    int strongest = -1;
    int highest = 0;
    for (const int i : city.improvements) {
        if (const int strength = city.state.scenario.buildings[i].*value; strength > highest) {
            strongest = i;
            highest = strength;
        }
    }
    // The removal waits until the walk over the improvements has ended, so the loop only reads the
    // set.
    if (strongest != -1)
        city.setImprovement(strongest, false);
    return strongest;
}

// Takes the first building number in the random order that the city can lose, or -1 if none
// qualifies. With `needsUpkeep`, improvements that cost nothing to keep are passed over, as losing
// one would save the owner nothing.
int drawImprovementToLose(const City& city, bool needsUpkeep)
{
    const int count = city.state.scenario.buildingCount();
    for (const int i : city.state.game.randomRotation(count, "Improvement to destroy Rand")) {
        if (city.isImprovementRemovable(i) && (!needsUpkeep || city.improvementUpkeep(i) > 0))
            return i;
    }
    return -1;
}

} // namespace

bool City::isImprovementRemovable(int improvement) const
{
    // An improvement that the city lacks cannot be removed, but -1, meaning none, is let through
    // without a look into the building table.
    if (!improvements.test(improvement))
        return improvement == -1;
    const core::Building& building = state.scenario.buildings[improvement];
    return !building.isAnyWonder() &&
           !building.hasFlags(
               {ImprovementFlag::CentreOfEmpire, ImprovementFlag::AllowsSizeLevel2, ImprovementFlag::AllowsSizeLevel3});
}

bool City::hasRemovableImprovement() const
{
    for (const int i : improvements) {
        if (isImprovementRemovable(i))
            return true;
    }
    return false;
}

int City::improvementSalePrice(int improvement) const
{
    // The division rounds down: a cost of 50 brings 12.
    return owner().improvementCost(improvement) / 4;
}

int City::recyclingShields(int improvement) const
{
    const bool recycles = acceptsShields() && owner().knowsTechWithFlags(core::TechFlag::Recycling);
    return recycles ? improvementSalePrice(improvement) : 0;
}

void City::sellImprovement(int improvement)
{
    // Gold and shields are both worked out while the improvement still stands. The shields come on
    // top of the gold, and are dropped when nothing is being built.
    owner().addGold(improvementSalePrice(improvement));
    if (const int shields = recyclingShields(improvement); shields > 0 && buildKind != BuildKind::None)
        addOutsideShields(shields);
    setImprovement(improvement, false);
}

// Serves both an owner short of gold and an enemy whose bombardment has hit. The owner sells
// something that has upkeep, while an enemy destroys any removable improvement and nobody is paid.
// False when nothing qualified.
bool City::sellForMaintenance(int byPlayer)
{
    const bool byOwner = byPlayer == ownerId;
    const int improvement = drawImprovementToLose(*this, byOwner);
    if (improvement == -1)
        return false;

    // The name belongs to the scenario's table, not to the city, so it can still be shown after
    // the improvement has gone.
    const std::string& improvementName = state.scenario.buildings[improvement].name;
    if (!byOwner) {
        setImprovement(improvement, false);
        if (isLocal() || state.isLocal(byPlayer))
            state.notifier.mapMessage(pos(), "FACDESTROYED", {name, improvementName}, false);
        return true;
    }

    sellImprovement(improvement);
    if (isLocal()) {
        state.stage.centreOn(pos());
        if (state.prompter.ask("MAINTSHORT", {improvementName, name}) == kExplainTreasury)
            state.notifier.openEncyclopedia("GCON_Treasury");
    }
    return true;
}

int City::destroyDefensiveImprovement()
{
    // Improvements that resist bombardment go first. Only when the city has none does the plain
    // defence bonus decide.
    const int walls = destroyStrongest(*this, &core::Building::bombardDefence);
    return walls != -1 ? walls : destroyStrongest(*this, &core::Building::defenceBonus);
}

int City::destroyCoastalDefence()
{
    return destroyStrongest(*this, &core::Building::navalBombardDefence);
}

} // namespace rules
