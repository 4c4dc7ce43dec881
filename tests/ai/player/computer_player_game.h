#pragma once

#include "ai/diplomacy/treaty_items.h"
#include "ai/player/computer_leader.h"
#include "tests/rules/support/city_game.h"

#include <string>

namespace ai {

constexpr rules::DealItem lump(int gold)
{
    return rules::DealItem::gold(rules::Payment::LumpSum, gold);
}

constexpr rules::DealItem perTurn(int gold)
{
    return rules::DealItem::gold(rules::Payment::PerTurn, gold);
}

/// Players and cities think for themselves, while units only note what they are asked to do.
///
/// The three nations have met, are of even temper and unrelated, and rank in slot order, the human first. With the
/// barbarians that makes four living players. Relation values reach 40, and are mild up to 4. There is no deal in
/// force, no technology to learn but what the test defines, and none that is needed for anything.
class ComputerPlayerGame : public rules::CityGame {
protected:
    ComputerPlayerGame();

    ComputerLeader& ruler(int slot) { return dynamic_cast<ComputerLeader&>(player(slot)); }
    ComputerLeader& rival() { return ruler(kRival); }
    core::Race& raceOf(int slot) { return state.scenario.races[player(slot).raceId]; }
    /// What the rival holds against the other.
    rules::RelationRecord& grudge(int other) { return rival().relations[other]; }

    /// A technology that only `knower` (-1: nobody) has, and that is worth `value` in trade to the others.
    int newTech(int knower, int value);
    void allowTreaties(int a, int b);
    /// Founds the two capitals, at `kCentre` and `kNearby`, and joins them by road.
    void connectCapitals(int a, int b);
    /// Gives the player a luxury of the rules, with a source to spare, of which the world has plenty.
    int giveSpareLuxury(int slot);
    /// Makes the player's net income so much, by a payment to or from the third nation.
    void setIncome(int slot, int gold);
    void concludeDeal(int a, int b, const rules::IntList& fromA, const rules::IntList& fromB);

    /// The number of draws that the action makes.
    template <typename Action>
    int drawsOf(Action action)
    {
        const std::uint32_t seed = state.game.seed;
        action();
        return drawsSince(seed);
    }

private:
    int m_lastTech = 0;
    int m_lastGood = -1;
};

/// Writes what it is asked to do into a log that the test can read.
class LoggingUnit : public rules::PassiveUnit {
public:
    using PassiveUnit::PassiveUnit;

    static std::string& logOf(rules::Unit& unit) { return dynamic_cast<LoggingUnit&>(unit).m_log; }

    void takeTurn() override { m_log += "turn "; }
    void upgradeIfPossible() override { m_log += "upgrade "; }
    /// Its moves last for three rounds.
    void aiMoveInRound(int round) override
    {
        m_log += std::to_string(round) + " ";
        if (round == 2)
            skipTurn();
    }

private:
    std::string m_log;
};

} // namespace ai

namespace rules {

inline void PrintTo(const DealItem& item, std::ostream* out)
{
    *out << '(' << static_cast<int>(item.type) << ", " << item.value << ", " << item.extra << ')';
}

} // namespace rules
