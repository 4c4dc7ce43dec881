#pragma once

#include "ai/advice/advice.h"
#include "base/random.h"
#include "rules/diplomacy/culture.h"

#include <optional>
#include <vector>

// What the bodies of the topics share.
namespace ai {

/// None, and nothing is drawn, when there are no candidates.
template <typename T>
std::optional<T> drawOne(const std::vector<T>& candidates, base::Rand& rand)
{
    if (candidates.empty())
        return std::nullopt;
    return candidates[rand() % candidates.size()];
}

constexpr AdviceMood moodOf(const rules::CultureOpinion& opinion)
{
    return opinion.mood == rules::CultureMood::Even ? AdviceMood::Sad : AdviceMood::Happy;
}

} // namespace ai
