// Plays one whole game among computer players with the invariant check after every turn, and saves and loads it at a
// few turns drawn from its seed, going on with the loaded game. A loaded game must save the bytes it came from, and two
// loads of them must play on alike. The last line of the output sums the game up; a fault ends it early.
#include "autoplay/match/match.h"
#include "autoplay/match/seeded_game.h"
#include "base/path_resolver.h"
#include "base/random.h"
#include "rules/game/saved_game.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

/// Saves fall among the turns up to this one; a game that ends earlier has fewer.
constexpr int kSaveWindow = 400;
/// So long do two loads of the same saved game play side by side.
constexpr int kTurnsSideBySide = 3;
/// Save turns are drawn from a stream of their own, so that the soak does not disturb the game it plays.
constexpr std::uint32_t kSaveTurnSalt = 0x5a0c;

struct Options {
    autoplay::GameRecipe recipe;
    int saves = 3;
    std::optional<int> turns;
};

class GameSoak {
public:
    explicit GameSoak(const Options& options) : m_options(options)
    {
        m_state = autoplay::emptyGame(m_files, m_ports);
        autoplay::setUpSeededGame(*m_state, options.recipe);
    }

    /// The first fault, or nothing when the game was played to its end.
    std::optional<std::string> play()
    {
        for (const int saveTurn : saveTurns()) {
            if (auto fault = playTo(*m_state, saveTurn))
                return fault;
            if (isOver(*m_state))
                return {};
            if (auto fault = saveAndLoad())
                return fault;
        }
        return playTo(*m_state, m_options.turns ? *m_options.turns : std::numeric_limits<int>::max());
    }

    rules::GameState& state() { return *m_state; }
    int loads() const { return m_loads; }

private:
    std::set<int> saveTurns() const
    {
        std::uint32_t seed = m_options.recipe.seed ^ kSaveTurnSalt;
        const int window = std::min(kSaveWindow, m_options.turns.value_or(kSaveWindow));
        std::set<int> turns;
        for (int save = 0; save < m_options.saves && window > 1; ++save)
            turns.insert(1 + base::RandomGenerator::nextBelow(seed, window - 1));
        return turns;
    }

    static bool isOver(const rules::GameState& state) { return state.game.result != rules::GameResult::Undecided; }

    /// Plays up to the start of that turn, unless the game ends first.
    std::optional<std::string> playTo(rules::GameState& state, int turn)
    {
        const int start = state.game.turn;
        if (turn <= start)
            return {};
        const autoplay::MatchLog log = autoplay::playMatch(state, {.turns = turn - start, .check = true});
        if (log.faults.empty())
            return {};
        return fmt::format("turn {}: {}", state.game.turn, fmt::join(log.faults, "; "));
    }

    std::unique_ptr<rules::GameState> load(base::ByteSpan saved)
    {
        std::unique_ptr<rules::GameState> loaded = autoplay::emptyGame(m_files, m_ports);
        if (rules::loadGame(*loaded, saved) != rules::LoadResult::Loaded)
            return nullptr;
        // Names and decoration come from a stream that is not saved, by design; so that only what is saved can make
        // two games differ, a loaded game goes on with the same stream.
        loaded->rand = m_state->rand;
        return loaded;
    }

    /// Goes on with the game loaded from what it saves. The order in which freed ids come back and in which units
    /// stand on a tile is not saved, so the loaded game may take another way than the one it was saved from; but two
    /// loads of the same bytes must go on alike.
    std::optional<std::string> saveAndLoad()
    {
        const int turn = m_state->game.turn;
        const base::Bytes saved = rules::savedGameBytes(*m_state);
        std::unique_ptr<rules::GameState> loaded = load(saved);
        std::unique_ptr<rules::GameState> twin = load(saved);
        if (!loaded || !twin)
            return fmt::format("turn {}: the saved game does not load", turn);
        ++m_loads;
        if (rules::savedGameBytes(*loaded) != saved)
            return fmt::format("turn {}: the loaded game saves other bytes than it was loaded from", turn);

        for (int step = 1; step <= kTurnsSideBySide && !isOver(*loaded); ++step) {
            for (rules::GameState* game : {loaded.get(), twin.get()}) {
                if (auto fault = playTo(*game, turn + step))
                    return fault;
            }
            if (rules::savedGameBytes(*loaded) != rules::savedGameBytes(*twin))
                return fmt::format("turn {}: two loads of the game saved at turn {} have gone different ways",
                                   loaded->game.turn, turn);
        }
        m_state = std::move(loaded);
        return {};
    }

    Options m_options;
    // No user folder: a player's own rules must not change the game that a seed gives.
    base::PathResolver m_files{base::PathResolver::defaultDataFolder(), base::PathResolver::defaultDataFolder()};
    rules::SilentPorts m_ports;
    std::unique_ptr<rules::GameState> m_state;
    int m_loads = 0;
};

void describeOptions(CLI::App& app, Options& options)
{
    autoplay::GameRecipe& recipe = options.recipe;
    app.add_option("--seed", recipe.seed, "Decides the map, the nations, all that happens and when it is saved")
        ->capture_default_str();
    app.add_option("--size", recipe.size, "The world's size, from tiny to huge")
        ->check(CLI::Range(0, core::kWorldSizeCount - 1))
        ->capture_default_str();
    app.add_option("--land-form", recipe.landForm, "Archipelago 0, continents 1, pangaea 2, or at random 3")
        ->check(CLI::Range(0, 3));
    app.add_option("--difficulty", recipe.difficulty, "The higher, the cheaper things are for computer players")
        ->check(CLI::Range(0, core::kDifficultyCount - 1))
        ->capture_default_str();
    app.add_option("--saves", options.saves, "Save and load the game at so many turns")
        ->check(CLI::Range(0, kSaveWindow))
        ->capture_default_str();
    app.add_option("--turns", options.turns, "Stop after so many turns; by default at the game's end")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays a whole game, checks it after every turn, and saves and loads it on the way.", "soak_game");
    Options options;
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
        GameSoak soak(options);
        const std::optional<std::string> fault = soak.play();
        if (fault)
            fmt::print(stderr, "soak_game: {}\n", *fault);
        const rules::Game& game = soak.state().game;
        fmt::print("turn {}, result {}, {} loads, checksum {:016x}\n", game.turn, static_cast<int>(game.result),
                   soak.loads(), autoplay::checksumOf(soak.state()));
        return fault ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak_game: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
