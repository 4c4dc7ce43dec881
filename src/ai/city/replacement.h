#pragma once

#include "core/io/bit_set.h"
#include "core/scenario/rule_set.h"

#include <tuple>

namespace ai {

/// The best of some improvements that replace each other, such as power plants: the one with the most production,
/// then the least maintenance, then the least pollution.
class BestReplacement {
public:
    BestReplacement(const core::RuleSet& rules, const core::BitSet& improvements)
    {
        for (const int i : improvements) {
            const core::Building& building = rules.buildings[i];
            if (building.has(core::ImprovementFlag::ReplacesAll) && beatsBestReplacement(building, *this))
                m_merit = meritOf(building);
        }
    }

    friend bool beatsBestReplacement(const core::Building& building, const BestReplacement& best)
    {
        return meritOf(building) > best.m_merit;
    }

private:
    using Merit = std::tuple<int, int, int>;

    static Merit meritOf(const core::Building& building)
    {
        return {building.production, -building.maintenance, -building.pollution};
    }

    Merit m_merit{};
};

} // namespace ai
