#include "rules/combat/chances.h"

#include "rules/game/game_state.h"

namespace rules {

namespace {

/// Longer fights are scaled down to this many hit points.
constexpr int kLongestFight = 16;

/// The chance that a side which wins each round with `roundChance` lands `hitsNeeded` before it takes `hitsToLose`.
int chanceToLandFirst(int roundChance, int hitsNeeded, int hitsToLose)
{
    if (hitsNeeded > kLongestFight) {
        hitsToLose = hitsToLose * kLongestFight / hitsNeeded;
        hitsNeeded = kLongestFight;
    }

    std::int64_t oneWay = kOddsScale;
    for (int hit = 0; hit < hitsNeeded; ++hit)
        oneWay = oneWay * roundChance / kOddsScale;

    std::int64_t ways = 1;
    std::int64_t chance = 0;
    for (int hitsTaken = 0; hitsTaken < hitsToLose; ++hitsTaken) {
        if (hitsTaken > 0) {
            ways = ways * (hitsNeeded - 1 + hitsTaken) / hitsTaken;
            oneWay = oneWay * (kOddsScale - roundChance) / kOddsScale;
        }
        chance += oneWay * ways;
    }
    return static_cast<int>(chance);
}

} // namespace

int winningChance(int defenceChance, int ownHitPoints, int enemyHitPoints)
{
    if (enemyHitPoints > ownHitPoints)
        return chanceToLandFirst(kOddsScale - defenceChance, enemyHitPoints, ownHitPoints);
    return kOddsScale - chanceToLandFirst(defenceChance, ownHitPoints, enemyHitPoints);
}

bool drawHit(GameState& state, int defenceChance, const char* label)
{
    return state.game.random(kOddsScale, label) >= defenceChance;
}

} // namespace rules
