/*
 * Works out scores and their running averages, sizes the tables that depend on the rules or the
 * map, and saves and loads the game-wide values. Scores are not stored but counted afresh from
 * cities, tiles and leaders. Most tables are indexed by building, unit type or technology, and
 * take their length from the scenario, which therefore has to be in place before they are reset,
 * rebuilt or loaded.
 */
#include "rules/game/game.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

// True if any one of the options asked about applies. A scenario that did not load properly counts
// as custom rules, even if it is marked as using the default ones.
bool Game::hasOption(base::Flags<GameOption> asked) const
{
    constexpr int kFewPlayers = 8;
    const core::Scenario& scenario = m_state.scenario;
    return (asked.has(GameOption::ManyPlayers) && m_state.world.startCount > kFewPlayers) ||
           (asked.has(GameOption::CustomRules) && !(scenario.loadedOk && scenario.usesDefaultRules));
}

// Counts the whole world for one player; take scores() once when several are needed.
Score Game::scoreOf(int player) const
{
    return scores()[player];
}

std::array<Score, core::kPlayerSlots> Game::scores() const
{
    std::array<Score, core::kPlayerSlots> scores;
    for (const City& city : m_state.cities) {
        Score& score = scores[city.ownerId];
        const int happy = city.countCitizensWithMood(Mood::Happy);
        const int discontent = city.countCitizensWithMood(Mood::Unhappy) + city.countCitizensWithMood(Mood::Resisting);
        score.happyCitizens += happy;
        // Content is whatever remains: a city of 10 with 3 happy, 2 unhappy and 1 resisting adds
        // 4.
        score.contentCitizens += city.size - happy - discontent;
    }
    for (const GameTile& tile : m_state.world.tiles())
        scores[tile.owner()].tiles += countsAsTerritory(tile);

    for (int player = 0; player < core::kPlayerSlots; ++player) {
        Score& score = scores[player];
        score.futureTechs = m_state.leader(player).futureTechs;
        // With 30 happy, 50 content, 40 tiles, 2 future techs and difficulty 2, the total is (60 +
        // 50 + 40 + 2) * 3 = 456. The wider type gives the product room before it is saturated.
        const std::int64_t points = 2 * score.happyCitizens + score.contentCitizens + score.tiles;
        score.total = base::saturate((points + score.futureTechs) * (difficulty + 1));
    }
    return scores;
}

void Game::updateAverages()
{
    // A running mean over the turns so far: on turn 3, an average of 20 and a new value of 40 give
    // (3 * 20 + 40) / 4 = 25. Call it once per turn, or that turn weighs double. Turn 0 discards
    // whatever was there.
    const auto fold = [this](float& average, int value) {
        average = static_cast<float>(turn == 0 ? value : (turn * double{average} + value) / (turn + 1));
    };
    const auto all = scores();
    // Slot 0 is left out. Players are not tested for being alive, so the averages of the defeated
    // go on changing.
    for (int player = 1; player <= playersAtStart; ++player) {
        Leader& leader = m_state.leader(player);
        const Score& score = all[player];
        fold(leader.averageScore, score.total);
        // The order fixes what each index of a leader's averages means; changing it would mix old
        // averages with different values.
        const std::array parts{score.happyCitizens, score.contentCitizens, score.tiles, score.futureTechs};
        for (std::size_t i = 0; i < parts.size(); ++i)
            fold(leader.averages[i], parts[i]);
    }
}

void Game::resetWonders()
{
    // A city of -1 stands for none.
    m_wonderCity.assign(m_state.scenario.buildings.size(), -1);
    m_wonderBuilt.assign(m_state.scenario.buildings.size(), false);
}

void Game::resetTechSets()
{
    techKnownBy.assign(m_state.scenario.techs.size(), {});
}

void Game::resizeContinents(int count)
{
    citiesPerContinent.assign(count, 0);
}

// Entries are appended in id order, so the position in each list is the id. The lists are cleared
// first, or a second call would leave the old masks in front.
void Game::rebuildRoleBits()
{
    const core::Scenario& scenario = m_state.scenario;
    const Strategist& strategist = m_state.strategist();
    for (const int variant : {0, 1}) {
        improvementRoles[variant].clear();
        for (int improvement = 0; improvement < scenario.buildingCount(); ++improvement)
            improvementRoles[variant].push_back(strategist.improvementRoleMask(m_state, improvement, variant));
        unitTypeRoles[variant].clear();
        for (int type = 0; type < scenario.unitTypeCount(); ++type)
            unitTypeRoles[variant].push_back(strategist.unitTypeRoleMask(m_state, type, variant));
    }
    techRoles.clear();
    for (int tech = 0; tech < scenario.techCount(); ++tech)
        techRoles.push_back(strategist.techRoleMask(m_state, tech));
}

// The same code reads and writes, so the order of fields and the padding are the file format
// itself.
void Game::serialize(core::Archive& archive)
{
    // When writing, this is the size of the table. When reading, the chunk replaces it with the
    // saved count, which then sets how many elements follow.
    int continentCount = static_cast<int>(citiesPerContinent.size());
    archive.chunk("GAME", [&] {
        archive(saveStamp, preferences, ruleOptions, gameFlags, difficulty);
        archive.pad(4);
        archive(unitCount, cityCount, colonyCount, nuclearEvents, warmingLevel);
        archive(result, winner, voteCountdown, turn, date, seed);
        archive.pad(4);
        archive(humanPlayers, livingPlayers, racesInPlay, tribeNamesInUse);
        archive.pad(1);
        archive(standings);
        archive.pad(4);
        archive(continentCount, playersAtStart);
    });

    const core::Scenario& scenario = m_state.scenario;
    archive.elements(citiesPerContinent, continentCount);
    archive.elements(techKnownBy, scenario.techCount());
    archive.elements(m_wonderCity, scenario.buildingCount());
    archive.elements(m_wonderBuilt, scenario.buildingCount());
    for (auto& roles : improvementRoles)
        archive.elements(roles, scenario.buildingCount());
    for (auto& roles : unitTypeRoles)
        archive.elements(roles, scenario.unitTypeCount());
    archive.elements(techRoles, scenario.techCount());

    // Checked once everything is read, since these values later serve as indexes and factors.
    if (archive.reading())
        requireSoundValues(archive);
}

void Game::requireSoundValues(core::Archive& archive) const
{
    using base::inRange;
    // Far beyond any game, and low enough that no sum or product with it overflows.
    constexpr int kLastTurn = 100'000;
    // Likewise; the work of each turn's global warming grows with its square.
    constexpr int kMostNuclearEvents = 10'000;

    archive.require(inRange(difficulty, m_state.scenario.difficultyLevelCount()), "difficulty");
    // The upper bound is exclusive, so the 1 added lets the maximum itself through.
    archive.require(inRange(unitCount, kMaxUnits + 1), "number of units");
    archive.require(inRange(cityCount, kMaxCities + 1), "number of cities");
    archive.require(colonyCount >= 0, "number of colonies");
    archive.require(inRange(nuclearEvents, kMostNuclearEvents + 1), "number of nuclear events");
    archive.require(inRange(warmingLevel, kMaxWarmingLevel + 1), "global warming");
    archive.require(result >= GameResult::Undecided && result <= GameResult::NoVictory, "result");
    // -1 means that nobody has won.
    archive.require(winner == -1 || inRange(winner, core::kPlayerSlots), "winner");
    archive.require(inRange(turn, kLastTurn) && date > -kFarthestYear && date < kFarthestYear, "date");
    archive.require(livingPlayers.has(core::kBarbarians), "living players");
    // updateAverages runs up to and including this number, so it has to stay below the number of
    // slots.
    archive.require(inRange(playersAtStart, core::kPlayerSlots), "number of players");
    for (const int player : standings)
        archive.require(inRange(player, core::kPlayerSlots), "standings");
}

// Coast counts, open water does not. The census and the scores share this test, so their tile
// counts agree.
bool countsAsTerritory(const core::Tile& tile)
{
    return tile.terrain() != core::TerrainType::Sea && tile.terrain() != core::TerrainType::Ocean;
}

} // namespace rules
