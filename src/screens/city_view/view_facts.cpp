/*
 * Takes a snapshot of a city for the panorama: one loop copies the flags of each improvement slot,
 * and the palace's wing and the old-walls flag are then derived from what the loop stored, so they
 * must come after it.
 */
#include "screens/city_view/view_facts.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace screens::city_view {

CityFacts factsOf(const rules::City& city)
{
    const rules::GameState& state = city.state;
    const rules::Leader& owner = city.owner();
    CityFacts facts{.x = city.pos().x, .y = city.pos().y, .era = owner.era, .sizeClass = base::toInt(city.sizeClass())};
    // Slots at or beyond the rules' count hold nothing; the palace's wing goes with the palace.
    const int count = std::min(state.scenario.buildingCount(), kPalaceWing);
    for (int slot = 0; slot < count; ++slot) {
        facts.has[slot] = city.hasImprovement(slot, /*includePlayerWide=*/true);
        facts.needsWater[slot] = state.scenario.buildings[slot].has(core::ImprovementFlag::MustBeNearRiver);
        facts.hadOnce[slot] = city.improvementsEver.test(slot);
    }
    facts.has[kPalaceWing] = count > kPalace && facts.has[kPalace];
    facts.isDefended = city.hasDefensiveStructure();
    if (kWallSlot < count) {
        const core::Building& walls = state.scenario.buildings[kWallSlot];
        // Both values must be positive; a wall building with only one of them does not count as
        // old.
        facts.hasOldWalls = facts.has[kWallSlot] && walls.bombardDefence > 0 && walls.defenceBonus > 0;
    }
    return facts;
}

} // namespace screens::city_view
