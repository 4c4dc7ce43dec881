#pragma once

#include "ai/advice/advice.h"

#include <optional>

namespace base {
class Rand;
}
namespace rules {
class City;
class Leader;
} // namespace rules

// The single topics of the advisors. Each answers nothing when it does not apply to the player.
namespace ai {

using Topic = std::optional<Advice>;

// Domestic
Advice citySizeAdvice(const rules::City& city, const CityWords& words);
Advice happinessAdvice(const rules::City& city, const CityWords& words);
Topic anarchyAdvice(const rules::Leader& player);

// Trade
Topic moreGoodsAdvice(const rules::Leader& player, base::Rand& rand);
Topic routeAdvice(const rules::Leader& player, base::Rand& rand);
Topic embargoAdvice(const rules::Leader& player, base::Rand& rand);
bool hasNoGoods(const rules::Leader& player);
/// How many sources of the good the player could spare for the other.
int tradeableCount(int good, const rules::Leader& player, int other);

// Military
Topic militaryRankAdvice(const rules::Leader& player, int comparedPlayer);
Advice supportAdvice(const rules::Leader& player);
Topic barbarianAdvice(const rules::Leader& player);
Topic moleAdvice(const rules::Leader& player);

// Culture
Topic improvementAdvice(const rules::Leader& player, base::Rand& rand);
Topic opinionAdvice(const rules::Leader& player, base::Rand& rand);
Topic wonderAdvice(const rules::Leader& player, base::Rand& rand);

// Science
Advice scienceRankAdvice(const rules::Leader& player);
Advice fundingAdvice(const rules::Leader& player);
Topic researchAdvice(const rules::Leader& player);

// In a meeting
enum class MeetingTopic {
    Reputation,
    Trade,
    Military,
    Science,
    Culture,
    TheirBestUnit,
    Aggression,
    TheirViewOfCulture,
    TheirViewOfScience,
    OurBestUnit,
    Count,
};
Topic meetingAdvice(MeetingTopic topic, const rules::Leader& player, const rules::Leader& other, base::Rand& rand);

} // namespace ai
