#pragma once

#include "rules/player/leader.h"

namespace ai {

/// How much the war with one enemy would trouble the player's people under a government: 0 for not at all, else 1 to
/// 3 by how weary they are of it, and one more where the government is very prone to weariness.
inline int wearinessGrade(const rules::Leader& player, int enemy, const core::Government& government)
{
    const int weariness = player.warWearinessAgainst[enemy];
    const int grade = weariness > 160 ? 3 : weariness > 80 ? 2 : weariness > 40 ? 1 : 0;
    if (grade == 0 || government.warWeariness == core::WarWeariness::None)
        return 0;
    return government.warWeariness == core::WarWeariness::High ? grade + 1 : grade;
}

} // namespace ai
