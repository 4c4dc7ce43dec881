#pragma once

#include "ai/advice/advice.h"

namespace base {
class Rand;
}
namespace rules {
class Leader;
}

namespace ai {

/// Decides what the advisors talk about. Each has a round of topics, and every call takes up the next one that applies.
class AdviceChooser {
public:
    /// The generator picks among equally good examples.
    explicit AdviceChooser(base::Rand& rand) : m_rand(rand) {}

    /// About that city; when it is none of the player's, about any.
    Advice domesticAdvice(const rules::Leader& player, int cityId, const CityWords& words);
    Advice tradeAdvice(const rules::Leader& player);
    /// `comparedPlayer` may be -1.
    Advice militaryAdvice(const rules::Leader& player, int comparedPlayer);
    Advice culturalAdvice(const rules::Leader& player);
    Advice scienceAdvice(const rules::Leader& player);
    /// In a meeting with the other player.
    Advice diplomaticAdvice(const rules::Leader& player, int other);

private:
    base::Rand& m_rand;
    // The place in each round that was tried last.
    int m_domesticTopic = 0;
    int m_tradeTopic = -1;
    int m_militaryTopic = 0;
    int m_culturalTopic = -1;
    int m_scienceTopic = 0;
    int m_diplomaticTopic = 0;
};

} // namespace ai
