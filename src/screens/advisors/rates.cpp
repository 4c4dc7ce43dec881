/*
 * Reads and shifts a player's rates, then has its cities recomputed.
 */
#include "screens/advisors/rates.h"

#include "core/scenario/government.h"
#include "rules/player/leader.h"

namespace screens {

int rateOf(const rules::Leader& player, Rate rate)
{
    return rate == Rate::Science ? player.scienceRate : player.luxuryRate;
}

void changeRate(rules::Leader& player, Rate rate, int delta)
{
    int& changed = rate == Rate::Science ? player.scienceRate : player.luxuryRate;
    int& other = rate == Rate::Science ? player.luxuryRate : player.scienceRate;
    // Only a rise meets the cap. With a cap of 6, a rate of 8 lowered by 1 becomes 7 instead of
    // dropping to 6.
    const int most = delta > 0 ? std::clamp(player.government().rateCap, 0, kWholeRate) : kWholeRate;

    changed = std::clamp(changed + delta, 0, most);
    other = std::min(other, kWholeRate - changed);
    player.taxRate = kWholeRate - changed - other;
    player.recomputeCities();
}

} // namespace screens
