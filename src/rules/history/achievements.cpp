// What earns a player additions to the palace. The order of the tests decides who gets the last addition.
#include "rules/history/palace_record.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {
namespace {

// Compared with a single city's count from isAnyWonder(). ManyGreatWonders goes by isWonder()
// instead, summed over all the player's cities.
constexpr int kWondersOfAGreatCity = 5;

/// What is counted over all of a player's cities.
struct CityTally {
    int cities = 0;
    int celebrating = 0;
    int greatWonders = 0;
    int cultureLevel2 = 0; ///< Cities of at least that level; likewise the next two.
    int cultureLevel3 = 0;
    int cultureLevel4 = 0;
};

// Runs the tests for one player against one record. It holds references, so it must not outlive
// the state it was made from. The tests keep no memory of earlier runs: they ask for the same
// award again whenever the condition holds, and PalaceRecord::award() drops the repeats.
class Assessor {
public:
    Assessor(PalaceRecord& palace, const Leader& player) : m_palace(palace), m_player(player), m_state(player.state) {}

    // Awards are made in the order written here, which matters once the palace is nearly full.
    // With 31 of 32 additions taken, a player who newly meets both the trade and the 5000 culture
    // test gets GreatTrade, and the culture award is refused.
    void assess()
    {
        awardIf(m_player.totalCityTrade() > 500, Achievement::GreatTrade);
        awardIf(m_player.culture.accumulated >= 5000, Achievement::Culture5000);
        // A player who reaches 10000 has passed the 5000 test too and earns both. Milestone is
        // also asked for in assessCities(), but the two ways share one flag and so yield one
        // addition.
        awardIf(m_player.culture.accumulated >= 10000, Achievement::Milestone);
        assessCities();
        awardIf(m_player.tilesExplored == m_state.world.tileCount(), Achievement::ExploredWorld);
        for (const int other : m_state.livingNations().without(m_player.id)) {
            awardIf(m_player.hasPact(other, Pact::MutualProtection), Achievement::ProtectionPact);
            awardIf(m_player.allies[other].any(), Achievement::MilitaryAlliance);
        }
        // All goods share the one Monopoly flag, so a monopoly of a second good adds nothing.
        for (int good = 0; good < m_state.scenario.goodCount(); ++good)
            awardIf(hasMonopolyOf(good), Achievement::Monopoly);
    }

private:
    void awardIf(bool earned, Achievement achievement)
    {
        if (earned)
            m_palace.award(achievement);
    }

    void assessCities()
    {
        CityTally tally;
        for (const City& city : m_player.cities()) {
            const bool isCapital = city.id == m_player.capitalId;
            // The capital takes its own set of size awards in place of the ordinary ones. A
            // capital of size 20 earns CapitalOfSize10 and CapitalOfSize20, but neither
            // CityOfSize10 nor CityOfSize20.
            if (isCapital)
                assessCapital(city);
            else
                assessSize(city, {Achievement::CityOfSize10, Achievement::CityOfSize20, Achievement::CityOfSize30});

            int wonders = 0;
            for (const int improvement : city.improvementsInForce()) {
                wonders += m_state.scenario.buildings[improvement].isAnyWonder();
                tally.greatWonders += m_state.scenario.buildings[improvement].isWonder();
            }
            awardIf(wonders >= kWondersOfAGreatCity,
                    isCapital ? Achievement::CapitalOfWonders : Achievement::CityOfWonders);

            ++tally.cities;
            tally.celebrating += city.has(CityFlag::Celebrating);
            // The levels are cumulative: a city of level 4 raises all three counts, one of level 2
            // just the first.
            tally.cultureLevel2 += city.cultureLevel >= 2;
            tally.cultureLevel3 += city.cultureLevel >= 3;
            tally.cultureLevel4 += city.cultureLevel >= 4;
        }

        // Level 2 exactly; on any other level a second city does not earn this.
        awardIf(tally.cities >= 2 && m_player.level == 2, Achievement::Milestone);
        awardIf(tally.greatWonders > 10, Achievement::ManyGreatWonders);
        // The lower bound also keeps out a player without cities, for whom 0 celebrating of 0
        // would match. Six cities are the fewest that can pass.
        awardIf(tally.cities > 5 && tally.celebrating == tally.cities, Achievement::AllCitiesCelebrate);
        awardIf(tally.cultureLevel2 > 20, Achievement::ManyCitiesOfCulture2);
        awardIf(tally.cultureLevel3 > 10, Achievement::ManyCitiesOfCulture3);
        awardIf(tally.cultureLevel4 > 10, Achievement::ManyCitiesOfCulture4);
    }

    void assessCapital(const City& capital)
    {
        assessGoods(capital, core::GoodType::Luxury, Achievement::EveryLuxury, Achievement::EveryLuxuryInCapital);
        assessGoods(capital, core::GoodType::Strategic, Achievement::EveryStrategicGood,
                    Achievement::EveryStrategicGoodInCapital);
        assessSize(capital, {Achievement::CapitalOfSize10, Achievement::CapitalOfSize20, Achievement::CapitalOfSize30});
        awardIf(capital.cultureLevel >= 4, Achievement::CulturedCapital);
        awardIf(capital.has(CityFlag::Celebrating), Achievement::CapitalCelebrates);
    }

    void assessSize(const City& city, std::array<Achievement, 3> forEachTen)
    {
        // A large city passes several steps at once: size 25 passes 10 and 20 and earns the first
        // two awards, whether or not the smaller one came earlier.
        for (int tens = 1; tens <= std::ssize(forEachTen); ++tens)
            awardIf(city.size >= 10 * tens, forEachTen[tens - 1]);
    }

    void assessGoods(const City& capital, core::GoodType type, Achievement forEmpire, Achievement forCapital)
    {
        // Both start true and one absent good turns them false for the rest of the loop. If the
        // scenario has no good of this type, they stay true.
        bool inEmpire = true;
        bool inCapital = true;
        for (int good = 0; good < m_state.scenario.goodCount(); ++good) {
            if (m_state.scenario.goods[good].type == type) {
                inEmpire = inEmpire && m_player.hasGood(good);
                inCapital = inCapital && capital.hasLocalGood(good);
            }
        }
        awardIf(inEmpire, forEmpire);
        awardIf(inCapital, forCapital);
    }

    /// Whether every source on the map is the player's own or passed on by it.
    bool hasMonopolyOf(int good) const
    {
        if (!m_state.scenario.goods[good].isTradeable() || m_player.countGoodSources(good) > 0)
            return false;
        // Adds up the player's share, to be compared with the tiles on the map. With hasGood()
        // true, goodSupply 2 and one active access entry, the sum is 1 + 2 + 1 = 4, a monopoly if
        // the map has four such tiles.
        int sources = m_player.hasGood(good) + m_player.goodSupply[good];
        if (m_player.countGoodClients(good) > 0) {
            for (const int player : m_state.game.livingPlayers)
                sources += m_player.goodAccess[good][player].active;
        }
        // A good that is nowhere on the map would match as 0 == 0, so at least one source is
        // required.
        return sources > 0 && sources == m_state.world.goodTileCount(good);
    }

    PalaceRecord& m_palace;
    const Leader& m_player;
    const GameState& m_state;
};

} // namespace

void PalaceRecord::checkAchievements(const GameState& state, int player)
{
    Assessor(*this, state.leader(player)).assess();
}

} // namespace rules
