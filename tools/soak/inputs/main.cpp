// Plays the real program on the headless platform with random keys, clicks, drags and screens, as a careless player
// would, and checks the game's records on the way. Nothing it does may crash the program, stall it or break the
// game; whenever the player leaves the program, it starts again.
#include "base/random.h"
#include "engine/popups/popup.h"
#include "interface/orders/orders.h"
#include "interface/ports/screens.h"
#include "rules/game/invariants.h"
#include "rules/player/leader.h"
#include "tests/app/support/program_rig.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <set>

namespace {

using engine::Key;
using Driver = test::Driver;
using platform::Modifier;

/// The game's records are checked after so many inputs, when the player has the turn.
constexpr int kInputsPerCheck = 250;

// One press in pressKey() draws evenly from this list, so a key added, removed or moved changes
// what a given seed plays.
constexpr auto kKeys = std::to_array<Key>({
    Key::Backspace, Key::Tab,     Key::Enter,   Key::Escape,  Key::Space,   Key::PageUp,  Key::PageDown, Key::End,
    Key::Home,      Key::Left,    Key::Up,      Key::Right,   Key::Down,    Key::Insert,  Key::Delete,   Key::Digit0,
    Key::Digit1,    Key::Digit2,  Key::Digit5,  Key::Digit9,  Key::A,       Key::B,       Key::C,        Key::D,
    Key::E,         Key::F,       Key::G,       Key::H,       Key::I,       Key::J,       Key::K,        Key::L,
    Key::M,         Key::N,       Key::O,       Key::P,       Key::Q,       Key::R,       Key::S,        Key::T,
    Key::U,         Key::V,       Key::W,       Key::X,       Key::Y,       Key::Z,       Key::Numpad1,  Key::Numpad2,
    Key::Numpad3,   Key::Numpad4, Key::Numpad5, Key::Numpad6, Key::Numpad7, Key::Numpad8, Key::Numpad9,  Key::Add,
    Key::Subtract,  Key::F1,      Key::F2,      Key::F3,      Key::F4,      Key::F5,      Key::F6,       Key::F7,
    Key::F8,        Key::F9,      Key::F10,     Key::F11,     Key::F12,     Key::Comma,   Key::Period,   Key::Slash,
    Key::Minus,     Key::Equals,  Key::Clear,
});

// Late starts a game that takes no seed of its own; there the seed varies only the inputs.
enum class Start { Early, Late };

struct Options {
    std::uint32_t seed = 1;
    int inputs = 10'000;
    Start start = Start::Early;
};

// One run of the soak. play() creates the rig, so the accessors that look into the running game
// may be called only after it; the counters and the set of names outlive each restart of the
// program.
class InputSoak {
public:
    explicit InputSoak(const Options& options) : m_options(options), m_seed(options.seed) {}

    /// The first fault, or nothing when every input was taken.
    std::optional<std::string> play()
    {
        startProgram();
        for (m_input = 0; m_input < m_options.inputs; ++m_input) {
            doSomething();
            // The name is noted before the restart below, which destroys the rig and its widgets
            // with it.
            if (const engine::Widget* open = m_rig->engine().desktop().modalWidget())
                m_seen.insert(open->name());
            if (m_rig->driver.isFinished()) {
                ++m_restarts;
                startProgram();
            }
            // The count starts at zero, so the first check falls after input 249, the 250th. A
            // check that falls outside the player's turn is dropped, not put off: the next chance
            // comes 250 inputs later.
            if ((m_input + 1) % kInputsPerCheck == 0 && isPlayersTurn()) {
                if (const auto faults = rules::findBrokenInvariants(m_rig->game()); !faults.empty())
                    return fmt::format("input {}: {}", m_input, fmt::join(faults, "; "));
            }
            if (!m_rig->driver.backend().messageBoxes().empty())
                return fmt::format("input {}: an error box says \"{}\"", m_input,
                                   m_rig->driver.backend().messageBoxes().front().text);
        }
        return {};
    }

    int restarts() const { return m_restarts; }
    /// The names of the screens and popups that were open after an input.
    const std::set<std::string>& seen() const { return m_seen; }
    /// Of the game that is running at the end.
    int turn() { return m_rig->game().game.turn; }
    // Zero-based while play() runs, so a fault names the index of its input; after a full run it
    // equals the number asked for, such as 10000.
    int input() const { return m_input; }

private:
    // Gives 0 to n - 1 and moves m_seed on. The order of the draws is therefore part of what a
    // seed plays: one draw more or less changes the inputs that follow.
    int below(int n) { return base::RandomGenerator::nextBelow(m_seed, n); }
    // chance(15) holds for the draws 0 to 14 out of 100.
    bool chance(int percent) { return below(100) < percent; }

    // An early game begins again from the seed in the options, not from m_seed, which has moved
    // on. After a restart the same game thus meets other inputs.
    void startProgram()
    {
        // The old rig goes before the new one is made; the assignment alone would build the second
        // while the first still stood.
        m_rig.reset();
        m_rig = std::make_unique<test::ProgramRig>();
        if (m_options.start == Start::Late)
            m_rig->startLateGame();
        else
            m_rig->startEarlyGame(m_options.seed);
    }

    bool isPlayersTurn()
    {
        // Whether the program has ended is asked first, so that the other questions are put only
        // to one that still runs. An open modal widget also counts as not having the turn, which
        // keeps openAScreen() from stacking a screen upon it.
        return !m_rig->driver.isFinished() && m_rig->callsHaveEnded() &&
               interface::ordersOf(m_rig->context()).turn.isListening() && !m_rig->engine().desktop().modalWidget();
    }

    base::Point anywhere()
    {
        // The size is read anew for each point. A width of 1024 gives x from 0 to 1023, so the
        // point lies on the screen.
        const base::Size screen = m_rig->engine().screenSize();
        const int x = below(screen.width);
        return {x, below(screen.height)};
    }

    void doSomething()
    {
        test::Driver& driver = m_rig->driver;
        // One roll shares out the inputs by the bounds below: 40 in 100 are keys, 35 clicks, 5
        // double clicks, 5 drags, 3 wheel turns, 3 runs of one repeated letter, 6 waits and 3
        // screens. A roll of 97 or more outside the player's turn does nothing, yet counts as an
        // input.
        const int roll = below(100);
        if (roll < 40)
            pressKey();
        else if (roll < 75)
            driver.click(anywhere(), chance(85) ? Driver::MouseButton::Left : Driver::MouseButton::Right);
        else if (roll < 80)
            driver.doubleClick(anywhere());
        else if (roll < 85) {
            // The start is drawn in a statement of its own, because C++ leaves open which of two
            // arguments is evaluated first, and the ends could change places.
            const base::Point from = anywhere();
            driver.drag(from, anywhere());
        } else if (roll < 88)
            driver.turnWheel(below(7) - 3);
        else if (roll < 91)
            driver.type(std::string(1 + below(8), static_cast<char>('a' + below(26))));
        else if (roll < 97)
            driver.pass(below(3000));
        else if (isPlayersTurn())
            openAScreen();
    }

    void pressKey()
    {
        // The key is drawn before the modifiers, and each modifier has its own draw, so several
        // may be held together.
        const Key key = kKeys[below(std::ssize(kKeys))];
        platform::Modifiers held;
        if (chance(15))
            held |= Modifier::Shift;
        if (chance(10))
            held |= Modifier::Control;
        if (chance(3))
            held |= Modifier::Alt;
        // The shortcut that leaves the program at once.
        if (key == Key::Q && held.has(Modifier::Control) && held.has(Modifier::Shift))
            held = held.without(Modifier::Shift);
        m_rig->driver.press({key, held});
    }

    /// Any of the screens, as the game's own commands open them.
    void openAScreen()
    {
        interface::Screens& screens = m_rig->context().screens();
        // May be null when the nation has no capital; the two cases that need a city then show a
        // page of the records instead.
        rules::City* capital = m_rig->player().capital();
        const int viewer = m_rig->context().viewerSlot();
        // Draws 0 to 14; 14 has no case of its own and falls to the default. A new case needs a
        // higher bound here.
        const int which = below(15);
        m_rig->call([&, which] {
            switch (which) {
            case 0: capital ? screens.city->openCity(*capital) : screens.records->showDemographics(); break;
            case 1: capital ? screens.cityView->open(*capital) : screens.records->showHistograph(); break;
            case 2: screens.advisors->open(static_cast<interface::Advisor>(which % 6)); break;
            case 3: screens.advisors->openWonders(); break;
            case 4: screens.advisors->chooseResearch(); break;
            case 5: screens.negotiation->openDiplomacy(-1, false); break;
            case 6: screens.encyclopedia->openPageByKey("MENU_Main"); break;
            case 7: screens.records->showHistograph(); break;
            case 8: screens.records->showDemographics(); break;
            case 9: screens.records->showHistoryBook(); break;
            case 10: screens.records->showHallOfFame(); break;
            case 11: screens.rewards->openPalace(viewer); break;
            case 12: screens.rewards->openSpaceship(false); break;
            case 13: screens.media->showAudioPreferences(); break;
            default: screens.advisors->openCurrent(); break;
            }
        });
    }

    Options m_options;
    std::uint32_t m_seed;
    // Null until play() starts the program, and replaced at each restart, so no pointer or
    // reference into it may be kept across startProgram().
    std::unique_ptr<test::ProgramRig> m_rig;
    int m_input = 0;
    int m_restarts = 0;
    // A set, so the summary lists each name once and in sorted order.
    std::set<std::string> m_seen;
};

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays the game with random keys and clicks, without a window.", "soak_inputs");
    Options options;
    app.add_option("--seed", options.seed, "Decides the game and every input")->capture_default_str();
    app.add_option("--inputs", options.inputs, "So many keys, clicks and screens")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    app.add_flag_callback(
        "--late", [&] { options.start = Start::Late; }, "Begin in a game of the last era");
    try {
        // Parsing comes first because the soak copies the options when it is made; later changes
        // to them would not reach it.
        app.parse(argc, argv);
        // Whatever the player saves stays in a scratch folder, which the rig makes.
        InputSoak soak(options);
        std::optional<std::string> fault;
        // An exception thrown while an input is handled becomes a fault like the others, with the
        // input's number, and the summary is still printed after it.
        try {
            fault = soak.play();
        } catch (const std::exception& error) {
            fault = fmt::format("input {}: {}", soak.input(), error.what());
        }
        if (fault)
            fmt::print(stderr, "soak_inputs: {}\n", *fault);
        fmt::print("{} inputs, {} restarts, at turn {}; {} screens and popups: {}\n", soak.input(), soak.restarts(),
                   soak.turn(), soak.seen().size(), fmt::join(soak.seen(), " "));
        return fault ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help by throwing, so this path prints the help text and
        // returns success for it, and an error code for bad arguments.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak_inputs: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
