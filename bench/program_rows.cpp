// The program as the player meets it, on the headless platform: starting up, and the screens of a late game.
#include "app/game_shell.h"
#include "bench/frame_copy.h"
#include "bench/games.h"
#include "bench/sweep.h"
#include "interface/front_end/game_commands.h"
#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"
#include "tests/app/support/program_rig.h"
#include "tests/driver/driver.h"
#include "tests/support/temp_folder.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Key;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// From the construction of the program to its title menu, without the intro movie, in seconds.
double startToTitle()
{
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
    const test::TempFolder userFolder;
    const base::PathResolver paths(userFolder.path(), base::PathResolver::defaultDataFolder());
    test::Driver driver;
    const Clock::time_point start = Clock::now();
    auto shell = std::make_unique<app::GameShell>(paths, 1);
    if (std::string whyNot; !shell->start(whyNot))
        throw std::runtime_error(whyNot);
    shell->context().screens().media = std::make_unique<interface::MediaScreens>();
    driver.watch(&shell->engine());
    driver.run([&] { shell->mainLoop(); });
    driver.waitFor("TITLE_MENU");
    const double seconds = secondsSince(start);
    driver.stop();
    driver.watch(nullptr);
    return seconds;
}

/// One screen that the player can open from the map, and how.
struct Screen {
    std::string name;
    std::function<void(test::ProgramRig&)> open;
};

rules::City* largestCity(rules::Leader& player)
{
    rules::City* largest = nullptr;
    for (rules::City& city : player.cities())
        largest = !largest || city.size > largest->size ? &city : largest;
    return largest;
}

/// The name of what is open over the map; empty when nothing is.
std::string openWindow(test::ProgramRig& program)
{
    const engine::Widget* modal = program.engine().desktop().modalWidget();
    return modal ? modal->name() : std::string();
}

/// Closes whatever the screen left open, until the map waits for orders again.
void closeAll(test::ProgramRig& program)
{
    for (int round = 0; round < 10 && !openWindow(program).empty(); ++round)
        program.driver.press(Key::Escape);
    if (!openWindow(program).empty())
        throw std::runtime_error("cannot close " + openWindow(program));
}

void meet(test::ProgramRig& program, int other)
{
    program.context().screens().negotiation->openDiplomacy(other, /*confirmed=*/true);
}

/// A living nation that the player has met and that agrees to meet; it has been met once.
std::optional<int> someoneWhoTalks(test::ProgramRig& program)
{
    for (const int slot : program.game().livingNations().without(program.player().id)) {
        if (!program.player().hasContact(slot))
            continue;
        program.call([&] { meet(program, slot); });
        const bool talks = openWindow(program) == "NEGOTIATION";
        closeAll(program);
        if (talks)
            return slot;
    }
    return std::nullopt;
}

std::function<void(test::ProgramRig&)> byKey(Key key)
{
    return [key](test::ProgramRig& program) { program.driver.press(key); };
}

std::function<void(test::ProgramRig&)> byCall(std::function<void(test::ProgramRig&)> action)
{
    return [action = std::move(action)](test::ProgramRig& program) { program.call([&] { action(program); }); };
}

std::vector<Screen> screensOfTheMap(test::ProgramRig& program)
{
    std::vector<Screen> screens{
        {"domestic advisor", byKey(Key::F1)},
        {"trade advisor", byKey(Key::F2)},
        {"military advisor", byKey(Key::F3)},
        {"foreign advisor", byKey(Key::F4)},
        {"culture advisor", byKey(Key::F5)},
        {"science advisor", byKey(Key::F6)},
        {"wonders", byKey(Key::F7)},
        {"score chart", byKey(Key::F8)},
        {"palace", byKey(Key::F9)},
        {"spaceship", byKey(Key::F10)},
        {"demographics", byKey(Key::F11)},
        {"encyclopedia",
         byCall([](test::ProgramRig& p) { p.context().screens().encyclopedia->openPageByKey("MENU_Main"); })},
        {"history book", byCall([](test::ProgramRig& p) { p.context().screens().records->showHistoryBook(); })},
        {"preferences", byCall([](test::ProgramRig& p) { interface::showPreferences(p.context()); })},
    };
    if (rules::City* city = largestCity(program.player())) {
        screens.push_back({"city", byCall([city](test::ProgramRig&) { city->refreshScreen(); })});
        screens.push_back(
            {"city view", byCall([city](test::ProgramRig& p) { p.context().screens().cityView->open(*city); })});
    }
    if (const std::optional<int> other = someoneWhoTalks(program)) {
        screens.push_back({"negotiation", byCall([other](test::ProgramRig& p) { meet(p, *other); })});
    }
    return screens;
}

struct Opening {
    std::string window; ///< What came up.
    double seconds = 0;
};

/// Opens the screen, times that, and closes it again. Throws when nothing opens.
Opening timeOpening(test::ProgramRig& program, const Screen& screen)
{
    const Clock::time_point start = Clock::now();
    screen.open(program);
    const Opening opening{openWindow(program), secondsSince(start)};
    if (opening.window.empty())
        throw std::runtime_error("the " + screen.name + " does not open");
    closeAll(program);
    return opening;
}

/// Every screen of the map in the late game, each opened once beforehand; each pass takes as long as the slowest.
void openScreens(benchmark::State& state)
{
    const std::string bytes(base::asText(rules::savedGameBytes(bench::lateGame())));
    test::ProgramRig program;
    program.startSavedGame(bytes);
    const std::vector<Screen> screens = screensOfTheMap(program);
    std::vector<Opening> best;
    for (const Screen& screen : screens)
        best.push_back({timeOpening(program, screen).window, 1e9});

    for (auto _ : state) {
        double slowest = 0;
        for (std::size_t index = 0; index < screens.size(); ++index) {
            const double seconds = timeOpening(program, screens[index]).seconds;
            best[index].seconds = std::min(best[index].seconds, seconds);
            slowest = std::max(slowest, seconds);
        }
        state.SetIterationTime(slowest);
    }
    for (std::size_t index = 0; index < screens.size(); ++index)
        fmt::print(stderr, "{} ({}): {:.1f} ms\n", screens[index].name, best[index].window, 1000 * best[index].seconds);
}

void startProgram(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(startToTitle());
}

const bench::AddRow kScreenOpen({"screen_open", openScreens, bench::copyFrameTimedByHand, bench::withinTimes(1000),
                                 true});
const bench::AddRow kColdStart({"cold_start", startProgram, bench::sweepTiles, bench::withinTimes(500), true});

} // namespace
