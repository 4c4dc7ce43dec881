// Plays a game among computer players, without a window. Progress goes to standard error; the last line of the output
// sums the game up as a JSON object.
#include "autoplay/match/match.h"
#include "autoplay/match/seeded_game.h"
#include "base/files.h"
#include "base/path_resolver.h"
#include "rules/game/new_game.h"
#include "rules/game/saved_game.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr int kTurnsPerProgressLine = 25;

// What the command line asks for. The recipe goes unused when loadPath is set.
struct Options {
    autoplay::GameRecipe recipe;
    autoplay::MatchOptions match;
    std::optional<std::string> loadPath;
    std::optional<std::string> savePath;
};

// The parser stores references to these fields and fills them during parse, so `options` must
// outlive that call.
void describeOptions(CLI::App& app, Options& options)
{
    autoplay::GameRecipe& recipe = options.recipe;
    CLI::Option* seed = app.add_option("--seed", recipe.seed, "Decides the map, the nations and all that happens")
                            ->capture_default_str();
    CLI::Option* size = app.add_option("--size", recipe.size, "The world's size, from tiny to huge")
                            ->check(CLI::Range(0, core::kWorldSizeCount - 1))
                            ->capture_default_str();
    // Shows no default, because an empty value lets the size of the world decide the number.
    CLI::Option* players =
        app.add_option("--players", recipe.players, "The number of nations; by default what suits the size")
            ->check(CLI::Range(2, rules::kMaxSeats));
    CLI::Option* difficulty =
        app.add_option("--difficulty", recipe.difficulty, "The higher, the cheaper things are for computer players")
            ->check(CLI::Range(0, core::kDifficultyCount - 1))
            ->capture_default_str();
    // Zero is allowed: no turn is played, but the game is still saved if asked for and summed up,
    // which gives the checksum of a saved game as it stands.
    app.add_option("--turns", options.match.turns, "Play so many more turns; by default to the end")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    // A saved game brings its own world and players.
    app.add_option("--load", options.loadPath, "Go on with this saved game instead of starting one")
        ->excludes(seed)
        ->excludes(size)
        ->excludes(players)
        ->excludes(difficulty);
    app.add_option("--save", options.savePath, "Save the game here afterwards");
    app.add_flag("--check", options.match.check, "Check after every turn that the game's records agree");
}

// Meant for failures only: load asks for a text after it has ruled out Loaded, so the default
// branch stands for CannotOpen.
const char* describe(rules::LoadResult result)
{
    switch (result) {
    case rules::LoadResult::NotASavedGame: return "it is not a saved game";
    case rules::LoadResult::OlderVersion: return "it is of an older version";
    case rules::LoadResult::Damaged: return "it is damaged";
    default: return "it cannot be read";
    }
}

void load(rules::GameState& state, const std::string& path)
{
    const std::optional<base::Bytes> bytes = base::readFile(path);
    // A file that cannot be read is turned into a LoadResult as well, so that one throw below
    // reports every failure with its path and reason.
    const rules::LoadResult result = bytes ? loadGame(state, *bytes) : rules::LoadResult::CannotOpen;
    if (result != rules::LoadResult::Loaded)
        throw std::runtime_error(fmt::format("cannot load {}: {}", path, describe(result)));
}

/// Unlike the game's own command this draws no new save stamp, so that the file has the checksum that is reported.
void save(rules::GameState& state, const std::string& path)
{
    const base::Bytes bytes = savedGameBytes(state);
    // Empty bytes count as a failure and are caught before replaceFile runs, so they never take
    // the place of an existing file.
    if (bytes.empty() || !base::replaceFile(path, bytes))
        throw std::runtime_error("cannot write " + path);
}

void showProgress(const rules::GameState& state)
{
    const rules::Game& game = state.game;
    // Called after each turn, but prints only on multiples of 25: a game loaded at turn 110 first
    // reports at turn 125. Standard error keeps the JSON on standard output apart.
    if (game.turn % kTurnsPerProgressLine == 0) {
        fmt::print(stderr, "turn {:3}, year {:5}: {:2} nations, {:3} cities, {:4} units, {} wars declared\n", game.turn,
                   game.date, state.livingNations().count(), game.cityCount, game.unitCount, state.warsDeclared);
    }
}

int run(Options& options)
{
    // No user folder: a player's own rules must not change the game that a seed gives.
    const std::string dataFolder = base::PathResolver::defaultDataFolder();
    const base::PathResolver files(dataFolder, dataFolder);
    // Declared before the state, as are the files, because both must outlive it and locals are
    // destroyed in reverse order.
    rules::SilentPorts ports;
    const std::unique_ptr<rules::GameState> state = autoplay::emptyGame(files, ports);
    if (options.loadPath)
        load(*state, *options.loadPath);
    else
        autoplay::setUpSeededGame(*state, options.recipe);

    options.match.afterTurn = [&] { showProgress(*state); };
    const autoplay::MatchLog log = autoplay::playMatch(*state, options.match);
    // The match stops after the first turn whose check finds faults, so the current turn is the
    // right one for all of them.
    for (const std::string& fault : log.faults)
        fmt::print(stderr, "autoplay: turn {}: {}\n", state->game.turn, fault);
    // A game with faults is saved too. If writing fails, the exception skips the summary, and main
    // reports the error and the failing exit code.
    if (options.savePath)
        save(*state, *options.savePath);
    fmt::print("{}\n", autoplay::summaryOf(*state, log));
    // Faults fail the run even though the summary has been printed, so a script can rely on the
    // exit code alone.
    return log.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays a game among computer players, without a window.", "autoplay");
    Options options;
    describeOptions(app, options);
    try {
        // Parsing happens inside the try block, so a wrong option is reported in the same form as
        // a failed load or save.
        app.parse(argc, argv);
        return run(options);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "autoplay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
