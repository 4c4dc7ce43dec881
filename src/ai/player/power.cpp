// The ranking of the nations by strength.
#include "ai/best.h"
#include "ai/player/computer_strategist.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace ai {

using rules::GameState;
using rules::Leader;

namespace {

constexpr int kPowerPerCity = 200;
constexpr int kPowerPerCityAndTech = 10;
constexpr int kPowerOfStrategicGood = 20;
constexpr int kPowerOfLuxury = 10;
constexpr int kPowerOfLandmark = 200;
constexpr int kPowerOfNuclearWeapon = 100;

// Of the best unit type of its class.
constexpr int kPowerOfBestAttack = 40;
// The best defender of a class earns the same 40 as its best attacker, while bombardment counts
// for half as much.
constexpr int kPowerOfBestDefence = 40;
constexpr int kPowerOfBestBombardment = 20;

/// By unit type: what one such unit adds to its owner's power.
std::vector<int> unitPowers(const core::RuleSet& rules)
{
    // Starting from 1 keeps the divisions below from dividing by zero in a class where no type has
    // the strength in question.
    struct Strongest {
        int attack = 1;
        int defence = 1;
        int bombard = 1;
    };
    // Indexed by the number of the unit class. Air must stay the highest number, or the index
    // would run past the end.
    std::array<Strongest, base::toInt(core::UnitClass::Air) + 1> byClass;
    for (const core::UnitType& type : rules.unitTypes) {
        Strongest& best = byClass[base::toInt(type.unitClass)];
        best = {std::max(best.attack, type.attack), std::max(best.defence, type.defence),
                std::max(best.bombard, type.bombardStrength)};
    }

    // Filled in the order of the rules' unit types, because powerOf uses the same index for
    // unitsOfType.
    std::vector<int> powers;
    for (const core::UnitType& type : rules.unitTypes) {
        const Strongest& best = byClass[base::toInt(type.unitClass)];
        // Each strength is measured against the best of its own class, and multiplied first so
        // that the fraction is not lost. An attack of 8 where the best is 16 gives 8 * 40 / 16 =
        // 20, and a defence that is the best gives 40, so the unit adds 60.
        powers.push_back(type.attack * kPowerOfBestAttack / best.attack +
                         type.defence * kPowerOfBestDefence / best.defence +
                         type.bombardStrength * kPowerOfBestBombardment / best.bombard +
                         (type.has(core::Ability::NuclearWeapon) ? kPowerOfNuclearWeapon : 0));
    }
    return powers;
}

// A good counts once for each city that has it: three cities with the same strategic good give 60,
// and with the same luxury 30.
int powerFromGoods(const Leader& player)
{
    const core::RuleSet& rules = player.state.scenario;
    int power = 0;
    for (int good = 0; good < rules.goodCount(); ++good) {
        if (!rules.goods[good].isTradeable())
            continue;
        const int cities = player.cities().count([good](const rules::City& city) { return city.hasResource(good); });
        power += cities * (rules.goods[good].isStrategic() ? kPowerOfStrategicGood : kPowerOfLuxury);
    }
    return power;
}

/// Landmarks are what the game records a single city for, other than the great wonders.
int powerFromLandmarks(const Leader& player)
{
    const core::RuleSet& rules = player.state.scenario;
    int power = 0;
    for (int improvement = 0; improvement < rules.buildingCount(); ++improvement)
        power += !rules.buildings[improvement].isWonder() && player.ownsWonder(improvement) ? kPowerOfLandmark : 0;
    return power;
}

// With 4 cities, 10 technologies and 500 gold the first terms are 1 + 4 * (200 + 100) = 1201 and
// 500 / 5 = 100. The sum is kept in 64 bits until it is brought back to an int at the end.
int powerOf(const Leader& player, const std::vector<int>& powerByUnitType)
{
    const int cities = player.cityCount;
    // The 1 lifts a living nation that has nothing at all above the 0 of a dead one.
    std::int64_t power = 1 + cities * (kPowerPerCity + kPowerPerCityAndTech * player.techsKnown);
    // One is added to the cities so that a nation without any does not divide by zero.
    power += player.gold / (cities + 1);
    power += std::max(0, player.culture.perTurn);
    power += powerFromGoods(player) + powerFromLandmarks(player);
    for (std::size_t type = 0; type < powerByUnitType.size(); ++type)
        power += powerByUnitType[type] * player.unitsOfType[type];
    return base::saturate(power);
}

} // namespace

// All powers must be known before the first rank is given. A higher rank number means a stronger
// nation, and the strongest takes kPlayerSlots - 1.
void ComputerStrategist::rankPlayersByPower(GameState& state)
{
    const std::vector<int> powerByUnitType = unitPowers(state.scenario);
    for (int slot = 1; slot < core::kPlayerSlots; ++slot) {
        Leader& player = state.leader(slot);
        player.powerRank = 0;
        player.power = player.isAlive() ? powerOf(player, powerByUnitType) : 0;
    }

    // The barbarians take every rank that is left over, and so end with the lowest.
    state.game.standings = {};
    core::PlayerSet unranked = state.livingNations();
    for (int rank = core::kPlayerSlots - 1; rank > 0; --rank) {
        // Every rank starts again from the barbarians at 0, so they win it when no nation is left
        // to make an offer.
        Highest<int> strongest{core::kBarbarians, 0};
        for (const int slot : unranked)
            strongest.offer(slot, state.leader(slot).power);
        // Without this the same nation would win every rank.
        unranked.remove(strongest.item);
        state.leader(strongest.item).powerRank = rank;
        state.game.standings[rank] = strongest.item;
    }
}

} // namespace ai
