// Who is happy, content or unhappy, and why.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace rules {

namespace {

// War weariness above each of these weighs twice as much as below it.
constexpr int kMildWeariness = 40;
constexpr int kFullWeariness = 80;
constexpr int kSevereWeariness = 160;

/// One point of discontent for each `penalty` turns, or part of them, that remain.
int pointsFor(int turnsLeft, int penalty)
{
    return turnsLeft > 0 ? (turnsLeft - 1) / std::max(1, penalty) + 1 : 0;
}

int citizensWearyOf(int weariness, int affected)
{
    if (weariness > kSevereWeariness)
        return 2 * affected;
    if (weariness > kFullWeariness)
        return affected;
    return weariness > kMildWeariness ? affected / 2 : 0;
}

/// Happy points from the luxuries that reach the city; with `mapped`, as if it had what increases the luxury trade.
/// `ownerLuxuries` gives what `Leader::countLuxuries` says of the owner.
template <typename OwnerLuxuries>
int luxuryBonus(const City& city, bool mapped, OwnerLuxuries ownerLuxuries)
{
    int goods = 0;
    if (city.isConnectedToCapital()) {
        goods = ownerLuxuries();
    } else {
        for (int good = 0; good < city.state.scenario.goodCount(); ++good)
            goods += city.state.scenario.goods[good].isLuxury() && city.hasLocalGood(good) ? 1 : 0;
    }
    goods = std::min<int>(goods, kLuxuryTradeBonus.size() - 1);
    const bool isTraded = mapped || city.hasImprovementWith(core::ImprovementFlag::IncreasesLuxuryTrade);
    return isTraded ? kLuxuryTradeBonus[goods] : goods;
}

/// One computation of a city's moods: a baseline, then content and happy points that move citizens off it.
class MoodTally {
public:
    MoodTally(City& city, MoodBatch& batch) : m_city(city), m_state(city.state), m_owner(city.owner()), m_batch(batch)
    {
        gatherCitizens();
    }

    void run()
    {
        const core::GeneralRules& rules = m_state.scenario.rules;
        setBaseline();
        applyImprovementsHere();
        applyImprovementsElsewhere();
        applyMilitaryPolice();
        m_happy += m_city.commerceWithSpecialists(Commerce::Luxury) / std::max(1, rules.citizensPerHappyFace);
        m_happy += luxuryBonus(m_city, false, [&] { return m_batch.luxuriesOf(m_owner); });
        sadden(MoodCause::Draft, pointsFor(m_city.draftUnhappiness, rules.draftTurnPenalty));
        sadden(MoodCause::Sacrifice, pointsFor(m_city.hurryUnhappiness, rules.hurryTurnPenalty));
        sadden(MoodCause::Propaganda, m_city.propagandaTurns);
        applyWarsOfDefence();
        applyWarWeariness();
        sadden(MoodCause::EnemyNationals, m_enemyNationals);
        distribute();
        publish();
    }

private:
    int& cause(MoodCause which) { return m_causes[base::toInt(which)]; }

    void sadden(MoodCause why, int points)
    {
        m_happy -= points;
        cause(why) += points;
    }

    /// Sorts the citizens once: the ordinary ones, who have moods to set, are gone over again at several steps.
    void gatherCitizens()
    {
        m_ordinary.reserve(m_city.citizens.count());
        for (Citizen& citizen : m_city.citizens) {
            if (citizen.resisting) {
                ++m_resisters;
                continue;
            }
            if (!citizen.isSpecialist())
                m_ordinary.push_back(&citizen);
            m_enemyNationals += isEnemyNational(citizen);
        }
    }

    bool isEnemyNational(const Citizen& citizen) const
    {
        if (citizen.nationality == m_owner.raceId)
            return false;
        const int nation = findPlayerByRace(m_state, citizen.nationality);
        return m_state.isLiving(nation) && m_owner.isAtWarWith(nation);
    }

    void setBaseline()
    {
        int bornContent = m_state.scenario.difficultyLevels[m_owner.level].contentCitizens;
        for (Citizen* citizen : m_ordinary) {
            const bool content = bornContent-- > 0;
            citizen->mood = content ? Mood::Content : Mood::Unhappy;
            cause(MoodCause::Overcrowding) += !content;
        }
    }

    void addFaces(int improvement, int happy, int unhappy, MoodCause why)
    {
        if (happy == 0 && unhappy == 0)
            return;
        const int factor = m_owner.ownsActiveWonder(improvement) ? 2 : 1;
        m_content += factor * (happy - unhappy);
        cause(why) += factor * unhappy;
    }

    void applyImprovementsHere()
    {
        for (const int i : m_city.improvementsInForce()) {
            const core::Building& building = m_state.scenario.buildings[i];
            addFaces(i, building.happy, building.unhappy, MoodCause::Improvements);
        }
    }

    void applyImprovementsElsewhere()
    {
        const std::span<const std::int16_t> citiesWith = m_owner.citiesWithImprovement;
        for (const int i : m_batch.spreadingImprovements()) {
            const core::Building& building = m_state.scenario.buildings[i];
            // Less one for this city even where a wonder grants it here and it stands nowhere: the continent is then
            // counted afresh, which finds the other cities that are granted it too.
            int others = citiesWith[i] - (m_city.hasImprovement(i, true) ? 1 : 0);
            if (others == 0)
                continue;
            if (building.has(core::CharacterFlag::ContinentalMood))
                others = m_batch.countSameContinentCitiesWith(m_city, i);
            // A count below none would turn the other cities' cheer into discontent here.
            others = std::max(others, 0);
            addFaces(i, others * building.happyAll, others * building.unhappyAll, MoodCause::ImprovementsElsewhere);
        }
    }

    void applyMilitaryPolice()
    {
        const int limit = m_owner.government().militaryPoliceLimit;
        if (limit > 0 && m_resisters == 0)
            m_content += std::min(m_city.countGarrison(), limit);
    }

    /// A people that has been attacked rallies.
    void applyWarsOfDefence()
    {
        int rallied = 0;
        for (const int other : m_state.livingNations()) {
            if (m_owner.isAtWarWith(other) && m_owner.warWearinessAgainst[other] < 0)
                rallied += m_city.size / 4;
        }
        m_happy += std::min(rallied, m_city.size);
    }

    void applyWarWeariness()
    {
        const core::WarWeariness level = m_owner.government().warWeariness;
        if (level == core::WarWeariness::None)
            return;
        const int affected = level == core::WarWeariness::Low ? m_city.size / 2 : m_city.size;
        int weary = 0;
        for (const int other : m_state.livingNations()) {
            if (m_owner.isAtWarWith(other))
                weary += citizensWearyOf(m_owner.warWearinessAgainst[other], affected);
        }
        if (weary == 0)
            return;
        weary -= 2 * m_city.countImprovementsWithFlags(core::ImprovementFlag::ReducesWarWeariness);
        weary -= m_owner.countWondersWithEffect(core::WonderFlag::ReducesWarWeariness);
        sadden(MoodCause::WarWeariness, std::clamp(weary, 0, m_city.size));
    }

    void distribute()
    {
        if (m_happy >= 0 && m_content <= 0) {
            spendHappyPoints(m_happy, Mood::Unhappy, Mood::Happy);
            convertMoods(-m_content, Mood::Happy, Mood::Content);
        } else if (m_happy <= 0 && m_content >= 0) {
            spendHappyPoints(-m_happy, Mood::Happy, Mood::Unhappy);
            convertMoods(m_content, Mood::Unhappy, Mood::Content);
        } else if (m_happy > 0) {
            convertMoods(m_content, Mood::Unhappy, Mood::Content);
            spendHappyPoints(m_happy, Mood::Unhappy, Mood::Happy);
        } else {
            convertMoods(-m_content, Mood::Happy, Mood::Content);
            spendHappyPoints(-m_happy, Mood::Happy, Mood::Unhappy);
        }
    }

    /// Moves citizens towards the mood `to`: the content for a point each, then those of the opposite mood for two.
    /// A last single point takes one of the latter half-way.
    void spendHappyPoints(int points, Mood opposite, Mood to)
    {
        points -= convertMoods(points, Mood::Content, to);
        points -= 2 * convertMoods(points / 2, opposite, to);
        if (points == 1)
            convertMoods(1, opposite, Mood::Content);
    }

    /// Changes the mood of up to `count` citizens and returns how many changed. For as many as there are enemy
    /// nationals, foreigners are the first to grow unhappy and the owner's own people the first to cheer up.
    int convertMoods(int count, Mood from, Mood to)
    {
        int changed = 0;
        const auto convert = [&](int limit, auto qualifies) {
            for (Citizen* citizen : m_ordinary) {
                if (changed >= limit)
                    break;
                if (citizen->mood == from && qualifies(*citizen)) {
                    citizen->mood = to;
                    ++changed;
                }
            }
        };
        convert(std::min(count, cause(MoodCause::EnemyNationals)), [&](const Citizen& citizen) {
            return (citizen.nationality == m_owner.raceId ? from : to) == Mood::Unhappy;
        });
        convert(count, [](const Citizen&) { return true; });
        return changed;
    }

    void publish()
    {
        m_city.contentPoints = std::abs(m_content);
        m_city.happyPoints = std::abs(m_happy);
        m_city.moodCauses.fill(0);
        const std::int64_t total = std::accumulate(m_causes.begin(), m_causes.end(), std::int64_t{0});
        if (total <= 0 || m_city.countCitizensWithMood(Mood::Unhappy) == 0)
            return;
        for (int i = 0; i < kMoodCauseCount; ++i)
            m_city.moodCauses[i] = static_cast<std::uint8_t>(std::int64_t{m_causes[i]} * 100 / total);
    }

    City& m_city;
    const GameState& m_state;
    const Leader& m_owner;
    MoodBatch& m_batch;
    std::vector<Citizen*> m_ordinary; ///< in the order of their ids
    int m_resisters = 0;
    int m_enemyNationals = 0;
    int m_content = 0;
    int m_happy = 0;
    std::array<int, kMoodCauseCount> m_causes{};
};

} // namespace

MoodBatch::MoodBatch(const GameState& state)
{
    const std::span<const core::Building> buildings = state.scenario.buildings;
    for (int i = 0; i < std::ssize(buildings); ++i) {
        if (buildings[i].happyAll != 0 || buildings[i].unhappyAll != 0)
            m_spreading.push_back(i);
    }
}

int MoodBatch::luxuriesOf(const Leader& player)
{
    std::optional<int>& luxuries = m_luxuries[player.id];
    if (!luxuries)
        luxuries = player.countLuxuries();
    return *luxuries;
}

int MoodBatch::countSameContinentCitiesWith(const City& city, int improvement)
{
    const Leader& owner = city.owner();
    auto counts = std::ranges::find_if(m_continentCounts, [&](const ContinentCounts& entry) {
        return entry.player == owner.id && entry.improvement == improvement;
    });
    if (counts == m_continentCounts.end()) {
        // The tallies change no improvement and no city's place, so one pass over the owner's cities serves them all.
        std::vector<int> cities(static_cast<std::size_t>(city.state.world.continentCount()));
        for (const City& other : owner.cities()) {
            if (other.hasImprovement(improvement, true))
                ++cities[static_cast<std::size_t>(other.continent())];
        }
        counts = m_continentCounts.insert(m_continentCounts.end(), {owner.id, improvement, std::move(cities)});
    }
    const int all = counts->cities[static_cast<std::size_t>(city.continent())];
    return city.hasImprovement(improvement, true) ? all - 1 : all;
}

void City::recomputeMoods()
{
    MoodBatch batch(state);
    recomputeMoods(batch);
}

void City::recomputeMoods(MoodBatch& batch)
{
    MoodTally(*this, batch).run();
}

int City::countCitizensWithMood(Mood mood) const
{
    return countCitizens([&](const Citizen& citizen) { return citizen.mood == mood; });
}

int City::luxuryResourceBonus(bool mapped) const
{
    return luxuryBonus(*this, mapped, [this] { return owner().countLuxuries(); });
}

} // namespace rules
