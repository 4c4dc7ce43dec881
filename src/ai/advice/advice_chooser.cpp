/*
 * Runs each advisor's round of topics. A public method hands `nextThatApplies` its own stored
 * place and a function that turns a topic into advice, or into nothing when the topic has no
 * matter to speak of. The place moves on with every attempt, so the next call continues after the
 * topic last used. What the topics say is worked out by the functions of `topics.h`; the choice
 * among equal examples comes from the shared generator.
 */
#include "ai/advice/advice_chooser.h"

#include "ai/advice/examples.h"
#include "ai/advice/topics.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace ai {
namespace {

// The order of the enumerators is the order of the round, and `Count` must stay last, for it is
// the divisor. The stored place is advanced before use, so a round that starts at 0 opens with its
// second topic, here `CitySize`, and one that starts at -1 opens with its first.
enum class DomesticTopic { NoCities, CitySize, Happiness, Anarchy, Count };
enum class TradeTopic { MoreGoods, Route, Embargo, NoGoods, AcquireMore, Count };
enum class MilitaryTopic { Rank, Support, Barbarians, Mole, Count };
enum class CulturalTopic { Improvement, Opinion, Wonder, Arts, Count };
enum class ScienceTopic { Rank, Funding, Research, Count };

/// Goes round from `place` to the next topic that applies. Every round has one that always does.
template <typename Round, typename Attempt>
Advice nextThatApplies(int& place, Attempt attempt)
{
    // The only way out is a topic that applies, so a round in which none did would never end. The
    // domestic round, for instance, has `NoCities` for a player without cities and `CitySize` for
    // one with them.
    for (;;) {
        // Stored through the reference even when the attempt fails. In a round of three, place 2
        // is followed by (2 + 1) % 3 = 0.
        place = (place + 1) % static_cast<int>(Round::Count);
        if (Topic advice = attempt(static_cast<Round>(place)))
            return *std::move(advice);
    }
}

Topic onlyIf(bool applies, std::string_view key)
{
    return applies ? Topic(Advice{key}) : std::nullopt;
}

/// Null for a player without cities.
const rules::City* cityToSpeakOf(const rules::Leader& player, int cityId, base::Rand& rand)
{
    std::vector<const rules::City*> cities;
    for (const rules::City& city : player.cities()) {
        // A match returns at once and draws nothing, so the generator advances only when the id is
        // not found and there are cities to choose from.
        if (city.id == cityId)
            return &city;
        cities.push_back(&city);
    }
    return drawOne(cities, rand).value_or(nullptr);
}

} // namespace

Advice AdviceChooser::domesticAdvice(const rules::Leader& player, int cityId, const CityWords& words)
{
    // Chosen once for the whole round, so the topics tried in one call speak of the same city.
    const rules::City* city = cityToSpeakOf(player, cityId, m_rand);
    return nextThatApplies<DomesticTopic>(m_domesticTopic, [&](DomesticTopic topic) {
        switch (topic) {
        case DomesticTopic::NoCities: return onlyIf(!city, "DOMESTICADVICERANK");
        case DomesticTopic::CitySize: return city ? Topic(citySizeAdvice(*city, words)) : std::nullopt;
        case DomesticTopic::Happiness: return city ? Topic(happinessAdvice(*city, words)) : std::nullopt;
        default: return anarchyAdvice(player);
        }
    });
}

Advice AdviceChooser::tradeAdvice(const rules::Leader& player)
{
    return nextThatApplies<TradeTopic>(m_tradeTopic, [&](TradeTopic topic) -> Topic {
        switch (topic) {
        case TradeTopic::MoreGoods: return moreGoodsAdvice(player, m_rand);
        case TradeTopic::Route: return routeAdvice(player, m_rand);
        case TradeTopic::Embargo: return embargoAdvice(player, m_rand);
        case TradeTopic::NoGoods: return onlyIf(hasNoGoods(player), "TRADEADVICEWEHAVENOTHING");
        // Stands for `AcquireMore` and applies without conditions, which is what lets the round
        // end. `Count` cannot arrive here, as the place is a remainder of it.
        default: return Advice{"TRADEADVICEACQUIREMORE"};
        }
    });
}

Advice AdviceChooser::militaryAdvice(const rules::Leader& player, int comparedPlayer)
{
    return nextThatApplies<MilitaryTopic>(m_militaryTopic, [&](MilitaryTopic topic) -> Topic {
        switch (topic) {
        // Gives nothing when the compared player is not a living nation; the round then goes on to
        // `Support`, which has an answer in every case.
        case MilitaryTopic::Rank: return militaryRankAdvice(player, comparedPlayer);
        case MilitaryTopic::Support: return supportAdvice(player);
        case MilitaryTopic::Barbarians: return barbarianAdvice(player);
        default: return moleAdvice(player);
        }
    });
}

Advice AdviceChooser::culturalAdvice(const rules::Leader& player)
{
    return nextThatApplies<CulturalTopic>(m_culturalTopic, [&](CulturalTopic topic) -> Topic {
        switch (topic) {
        case CulturalTopic::Improvement: return improvementAdvice(player, m_rand);
        case CulturalTopic::Opinion: return opinionAdvice(player, m_rand);
        case CulturalTopic::Wonder: return wonderAdvice(player, m_rand);
        default: return Advice{"CULTURALADVICEARTS"};
        }
    });
}

Advice AdviceChooser::scienceAdvice(const rules::Leader& player)
{
    return nextThatApplies<ScienceTopic>(m_scienceTopic, [&](ScienceTopic topic) -> Topic {
        switch (topic) {
        case ScienceTopic::Rank: return scienceRankAdvice(player);
        case ScienceTopic::Funding: return fundingAdvice(player);
        default: return researchAdvice(player);
        }
    });
}

Advice AdviceChooser::diplomaticAdvice(const rules::Leader& player, int other)
{
    return nextThatApplies<MeetingTopic>(m_diplomaticTopic, [&](MeetingTopic topic) {
        return meetingAdvice(topic, player, player.state.leader(other), m_rand);
    });
}

} // namespace ai
