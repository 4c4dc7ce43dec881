#pragma once

#include "ai/diplomacy/item_values.h"
#include "rules/player/leader.h"

namespace ai {

/// Something that two players can agree to do against a third.
struct Sanction {
    rules::DealItem (*item)(int target);
    bool (rules::Leader::*isPossible)(int other, int target, bool lenient) const;
    int (*value)(const rules::Leader& player, int other, int target);
};

inline constexpr Sanction kAlliance{rules::DealItem::alliance, &rules::Leader::canFormAllianceAgainst, allianceValue};
inline constexpr Sanction kEmbargo{rules::DealItem::embargo, &rules::Leader::canAgreeEmbargo, embargoValue};

/// Whether the bystander knows an enemy of the player and is at peace with it so far.
inline bool couldBeDrawnIn(const rules::Leader& bystander, const rules::Leader& player, int enemy)
{
    return player.isAtWarWith(enemy) && !bystander.isAtWarWith(enemy) && bystander.hasContact(enemy);
}

} // namespace ai
