#pragma once

#include "core/map/tile_pos.h"
#include "core/scenario/unit_type.h"
#include "rules/unit/unit_order.h"

#include <vector>

// What the computer asks about a player's surroundings and forces. Nothing here changes the game.
// A `continent` may also be a body of water.

namespace rules {
class Leader;
}

namespace ai {

/// Whether some tile of the continent is fit for a city of the player.
bool hasCitySiteOn(const rules::Leader& player, int continent);
/// The enemy bombers, as far as the player can see them, that have one of its cities in range.
int countBomberThreats(const rules::Leader& player);
/// The most nuclear weapons, of the intercontinental kind or the other, that any human rival has or is building.
int largestHumanNuclearForce(const rules::Leader& player, bool icbm);

int countUnitsWithStrategyOn(const rules::Leader& player, core::Strategy strategy, int continent);
int countUnescortedWithStrategyOn(const rules::Leader& player, core::Strategy strategy, int continent);
int countUnitsWithOrder(const rules::Leader& player, rules::UnitOrder order, int continent);
int countUnitsWithOrderAt(const rules::Leader& player, rules::UnitOrder order, core::TilePos pos);
/// The tiles that the player's workers are bound for, to link them up, work them or colonise them: one for each
/// worker, in no order.
std::vector<core::TilePos> tilesTargeted(const rules::Leader& player);
/// The player's workers that are bound for a city of `other` on the continent.
int countUnitsTargetingCitiesOf(const rules::Leader& player, int other, int continent);

// What `goldReserve` keeps back for each city, the more the less pressing the purpose.
inline constexpr int kSmallReserve = 16;
inline constexpr int kMediumReserve = 32;
inline constexpr int kLargeReserve = 64;

/// The gold that the player would rather not spend: so much a city, and what earns it the full interest.
int goldReserve(const rules::Leader& player, int perCity);

} // namespace ai
