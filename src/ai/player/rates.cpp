// How a computer player divides its commerce among luxuries, science and taxes.
#include "ai/player/computer_leader.h"
#include "ai/player/queries.h"
#include "ai/player/weariness.h"
#include "rules/game/game_state.h"

#include <algorithm>

namespace ai {

namespace {

constexpr int kIdleScienceRate = 1;
constexpr int kLeastScienceRate = 3;
constexpr int kMostLuxuryRate = 4;
/// No science rate makes research go faster than this.
constexpr int kFastestResearch = 4;

// Works directly on the player's own rates through references, so every step takes effect at once.
// Each move recomputes the cities, because the next decision reads the income anew.
class Budget {
public:
    // A `researching` equal to the number of technologies means that nothing is being researched.
    explicit Budget(rules::Leader& player)
        : m_player(player), m_luxury(player.luxuryRate), m_science(player.scienceRate), m_tax(player.taxRate),
          m_cap(player.government().rateCap), m_isResearching(player.researching != player.state.scenario.techCount())
    {}

    void adjust()
    {
        if (m_isResearching) {
            // Tax is settled first, since the luxury step depends on the income that this leaves.
            balanceTaxAgainst(m_science, kLeastScienceRate);
            sootheWeariness();
        } else {
            m_science = kIdleScienceRate;
            m_player.recomputeCities();
            balanceTaxAgainst(m_luxury, 0);
        }
    }

private:
    // Without expenses, tax drains into the spending up to the cap. A rich player accepts a loss
    // that its gold can cover for a turn, and moves one tenth at most. Otherwise spending is cut
    // until the loss is gone: science at 6 may fall to 3, but no lower.
    void balanceTaxAgainst(int& spending, int leastSpending)
    {
        if (m_player.totalExpenses() == 0) {
            while (canMove(m_tax, spending))
                moveTenth(m_tax, spending);
        } else if (isRich() && m_player.goldPerTurn() > -m_player.gold) {
            if (m_player.goldPerTurn() > 0 && canMove(m_tax, spending) && couldUseMore())
                moveTenth(m_tax, spending);
        } else {
            while (spending > leastSpending && m_tax < m_cap && m_player.goldPerTurn() < 0)
                moveTenth(spending, m_tax);
        }
    }

    // Moves one tenth at most in a call, so a large change takes several calls.
    void sootheWeariness()
    {
        const int wanted = wantedLuxury();
        if (m_luxury > wanted) {
            if (m_science < m_cap)
                moveTenth(m_luxury, m_science);
            else if (m_tax < m_cap)
                moveTenth(m_luxury, m_tax);
        } else if (m_luxury < wanted && m_luxury < m_cap) {
            if (isRich() && m_player.goldPerTurn() > 0) {
                if (m_tax > 0)
                    moveTenth(m_tax, m_luxury);
            } else if (m_science > std::max(wanted, kLeastScienceRate)) {
                // With 4 wanted, science at 5 gives up a tenth but science at 4 does not.
                moveTenth(m_science, m_luxury);
            }
        }
    }

    // The first grade against each enemy is free: grades 3 and 2 ask for 2 + 1 = 3.
    int wantedLuxury() const
    {
        int wanted = 0;
        for (const int enemy : m_player.enemies())
            wanted += std::max(0, wearinessGrade(m_player, enemy, m_player.government()) - 1);
        return std::min(wanted, kMostLuxuryRate);
    }

    bool isRich() const { return m_player.gold > goldReserve(m_player, kMediumReserve); }

    bool couldUseMore() const
    {
        return !m_isResearching || m_player.turnsToResearch(m_player.researching, false) > kFastestResearch;
    }

    bool canMove(int from, int to) const { return from > 0 && to < m_cap; }

    void moveTenth(int& from, int& to)
    {
        ++to;
        --from;
        m_player.recomputeCities();
    }

    rules::Leader& m_player;
    int& m_luxury;
    int& m_science;
    int& m_tax;
    int m_cap;
    bool m_isResearching;
};

} // namespace

void ComputerLeader::adjustRates()
{
    Budget(*this).adjust();
}

} // namespace ai
