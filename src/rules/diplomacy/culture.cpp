/*
 * Keeps the running culture total of one player and turns the ratio of two totals into an opinion.
 * Turn upkeep adds up the per-turn figures already stored in the cities, adds the sum to the total
 * and looks up the border level from it. The value of a single improvement is worked out
 * separately and serves to split a city's figure into its sources. The owner has to be set, by a
 * reset or from an archive, before the other calculations, since they look up the player through
 * it.
 */
#include "rules/diplomacy/culture.h"

#include "base/math.h"
#include "core/io/archive.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

/// The age in years at which an improvement's culture doubles.
constexpr int kVenerableAge = 1000;

} // namespace

void CultureData::reset(int player)
{
    level = accumulated = perTurn = 0;
    owner = player;
}

int CultureData::buildingCulture(int improvement, const City& city) const
{
    int culture = m_state.scenario.buildings[improvement].culture;
    // An improvement not yet in the city skips both tests and is valued as new and the player's
    // own.
    if (city.improvements.test(improvement)) {
        if (city.buildingInfo[improvement].builtBy != owner)
            return 0;
        if (city.yearsSinceBuilt(improvement) >= kVenerableAge)
            culture *= 2;
    }
    // Mobilization halves after any doubling and rounds up, so 3 becomes 2, while a venerable 3
    // becomes 6 and then 3 again.
    return m_state.leader(owner).isMobilized() ? (culture + 1) / 2 : culture;
}

CultureParts CultureData::cityCultureParts(const City& city) const
{
    CultureParts parts;
    for (const int improvement : city.improvements) {
        int& part = m_state.scenario.buildings[improvement].isWonder() ? parts.wonders : parts.improvements;
        part += buildingCulture(improvement, city);
    }
    // The remainder is taken from the city's stored figure, so the three parts always add up to
    // it.
    parts.rest = city.culturePerTurn - parts.wonders - parts.improvements;
    return parts;
}

void CultureData::turnUpkeep()
{
    const Leader& player = m_state.leader(owner);
    // Under such a government the record is left as it stands, including the per-turn figure of
    // the last upkeep that ran.
    if (player.government().corruption == core::Corruption::Catastrophic)
        return;
    int total = 0;
    for (const City& city : player.cities())
        total += city.culturePerTurn;
    perTurn = std::max(0, total);
    // The sum is formed in 64 bits and then brought back into range, so a huge total stops at the
    // limit and does not wrap to a negative one.
    accumulated = std::max(0, base::saturate(std::int64_t{accumulated} + perTurn));
    level = m_state.scenario.rules.borderLevelFor(accumulated);
}

void CultureData::serialize(core::Archive& archive)
{
    archive.chunk("Cult", [&] { archive(level, accumulated, perTurn, owner); });
}

int CultureRules::opinionIndex(const GameState& state, int ours, int theirs)
{
    const std::int64_t divisor = std::max(1, theirs);
    // Adding half the divisor rounds to the nearest percent: 2 against 3 gives (400 + 3) / 6 = 67.
    // A culture of zero is treated as 1 to avoid dividing by it.
    const std::int64_t roundedPercent = (std::int64_t{ours} * 200 + divisor) / (2 * divisor);

    const std::vector<core::CultureLevel>& levels = state.scenario.cultureLevels;
    int best = core::kNone;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const int threshold = levels[index].ratioPercent;
        // Picks the highest threshold that the ratio reaches, whatever order the levels are in. If
        // it reaches none, the scenario's lowest-ratio level is used.
        if (threshold <= roundedPercent && (best == core::kNone || threshold > levels[best].ratioPercent))
            best = index;
    }
    return best == core::kNone ? state.scenario.cultureMinRatioLevel : best;
}

CultureOpinion cultureOpinionText(const GameState& state, int ours, int theirs)
{
    CultureOpinion opinion;
    if (const int index = CultureRules::opinionIndex(state, ours, theirs); index != core::kNone)
        opinion.text = state.scenario.cultureLevels[index].name;
    // Cross-multiplying compares with 4/3 and 3/4 without rounding. Against 30, a culture of 41
    // pleases, 23 to 40 is even, and 22 or less leaves the mood unchanged.
    if (std::int64_t{ours} * 3 > std::int64_t{theirs} * 4)
        opinion.mood = CultureMood::Pleased;
    else if (std::int64_t{ours} * 4 > std::int64_t{theirs} * 3)
        opinion.mood = CultureMood::Even;
    return opinion;
}

} // namespace rules
