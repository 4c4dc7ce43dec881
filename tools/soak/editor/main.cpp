// Plays the scenario editor's windows with random clicks, keys, wheel turns, drags and commands, as a careless user
// would, on Qt's offscreen platform. Nothing it does may crash the editor or stall it, and what it has made of the
// scenario must save and load in the game. The editor is kept from closing, and file choosers are turned away so that
// nothing is written outside a scratch folder.
#include "base/path_resolver.h"
#include "base/random.h"
#include "core/scenario/scenario.h"
#include "core/scenario/validation.h"
#include "editor/document/document.h"
#include "editor/main_frame.h"
#include "tests/support/temp_folder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <cstdlib>

namespace {

constexpr auto kKeys = std::to_array<int>({
    Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Home,
    Qt::Key_End,    Qt::Key_Left, Qt::Key_Up,        Qt::Key_Right,  Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::Key_Space,  Qt::Key_0,    Qt::Key_1,         Qt::Key_5,      Qt::Key_9,     Qt::Key_Minus,  Qt::Key_Plus,
    Qt::Key_A,      Qt::Key_C,    Qt::Key_E,         Qt::Key_G,      Qt::Key_M,     Qt::Key_N,      Qt::Key_R,
    Qt::Key_S,      Qt::Key_T,    Qt::Key_U,         Qt::Key_V,      Qt::Key_X,     Qt::Key_Y,      Qt::Key_Z,
    Qt::Key_F1,     Qt::Key_F2,   Qt::Key_F5,        Qt::Key_F10,
});

/// Keeps a window open whatever closes it.
class StaysOpen : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
};

/// What the offscreen platform cannot do is no fault of the editor's, and would drown what is.
void passOnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        fmt::print(stderr, "{}\n", qFormatLogMessage(type, context, message).toStdString());
}

class EditorSoak {
public:
    EditorSoak(std::uint32_t seed, int inputs) : m_seed(seed), m_inputs(inputs)
    {
        m_frame.resize(1280, 900);
        m_frame.installEventFilter(&m_staysOpen);
        m_frame.show();
    }

    bool start() { return m_frame.Start({}) && QTest::qWaitForWindowExposed(&m_frame); }

    /// Runs the inputs in Qt's own loop, and returns when they are done and every dialog is closed again.
    void play()
    {
        QTimer::singleShot(0, [this] { step(); });
        QApplication::exec();
    }

    int done() const { return m_done; }

    /// Whatever the inputs have made of the scenario, its map holds together, it saves, and the game loads it or
    /// names the rule that it refuses: the editor lets its user make rules that the game will not play, such as no
    /// transition government. Returns the fault.
    std::optional<std::string> saveAndReload()
    {
        editor::COrv3EditDoc& document = m_frame.Document();
        if (const std::string problem = core::findProblemInMap(document.Map(), document.Rules()); !problem.empty())
            return "the edited map is broken: " + problem;
        const std::string name = "Soaked.bic";
        if (!document.SaveBic(m_folder / name))
            return "the scenario does not save";
        core::Scenario game(m_files);
        const core::ScenarioResult result = game.loadSequence(name);
        if (result == core::ScenarioResult::Ok)
            return {};
        if (!core::findProblemInRules(document.Rules()).empty()) {
            fmt::print("the game refuses the rules made: {}\n", game.problem);
            return {};
        }
        return fmt::format("the game does not load the saved scenario (result {}): {}", static_cast<int>(result),
                           game.problem);
    }

private:
    int below(int n) { return base::RandomGenerator::nextBelow(m_seed, n); }
    bool chance(int percent) { return below(100) < percent; }

    /// One input, after the next one has been planned, so that the inputs go on inside any dialog that this one opens.
    void step()
    {
        if (m_done >= m_inputs)
            return closeEverything();
        ++m_done;
        QTimer::singleShot(0, [this] { step(); });
        QWidget* top = target();
        if (auto* chooser = qobject_cast<QFileDialog*>(top))
            return chooser->reject();
        doSomething(*top);
    }

    QWidget* target()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return &m_frame;
    }

    QPoint anywhereIn(const QWidget& widget)
    {
        const int x = below(std::max(1, widget.width()));
        return {x, below(std::max(1, widget.height()))};
    }

    Qt::KeyboardModifiers modifiers()
    {
        Qt::KeyboardModifiers held;
        if (chance(15))
            held |= Qt::ShiftModifier;
        if (chance(10))
            held |= Qt::ControlModifier;
        if (chance(3))
            held |= Qt::AltModifier;
        return held;
    }

    void doSomething(QWidget& top)
    {
        const QPoint at = anywhereIn(top);
        QWidget* under = top.childAt(at);
        QWidget& widget = under ? *under : top;
        const QPoint local = widget.mapFrom(&top, at);
        const int roll = below(100);
        if (roll < 45) {
            const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::RightButton;
            QTest::mouseClick(&widget, button, modifiers(), local);
        } else if (roll < 50) {
            QTest::mouseDClick(&widget, Qt::LeftButton, {}, local);
        } else if (roll < 58) {
            drag(widget, local);
        } else if (roll < 63) {
            QWheelEvent wheel(local, widget.mapToGlobal(local), {}, {0, 120 * (below(7) - 3)}, Qt::NoButton,
                              modifiers(), Qt::NoScrollPhase, false);
            QApplication::sendEvent(&widget, &wheel);
        } else if (roll < 90) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &top, static_cast<Qt::Key>(kKeys[below(std::ssize(kKeys))]), modifiers());
        } else if (&top == &m_frame) {
            triggerACommand();
        }
    }

    void drag(QWidget& widget, QPoint from)
    {
        QTest::mousePress(&widget, Qt::LeftButton, {}, from);
        for (int move = 0; move < 4; ++move) {
            const QPoint to = anywhereIn(widget);
            QMouseEvent event(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&widget, &event);
        }
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, anywhereIn(widget));
    }

    /// Any enabled command of the menus, as the user would choose it.
    void triggerACommand()
    {
        QList<QAction*> commands;
        for (QMenu* menu : m_frame.findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator() && !action->menu())
                    commands.append(action);
            }
        }
        if (!commands.empty())
            commands[below(static_cast<int>(commands.size()))]->trigger();
    }

    /// Hides rather than cancels each dialog: a page of the rules does not let its sheet close while it holds a value
    /// out of range, which a careless user may well have typed.
    void closeEverything()
    {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open) {
            // Not quit(), which would ask the editor to close.
            QApplication::exit(0);
            return;
        }
        // Planned first, since the dialog's own loop may go on until the next turn of ours.
        QTimer::singleShot(0, [this] { closeEverything(); });
        if (auto* box = qobject_cast<QComboBox*>(open->parentWidget()))
            box->hidePopup();
        else if (qobject_cast<QDialog*>(open))
            open->hide();
        else
            open->close();
    }

    std::uint32_t m_seed;
    int m_inputs;
    int m_done = 0;
    test::TempFolder m_folder;
    const base::PathResolver m_files{m_folder.path(), base::PathResolver::defaultDataFolder()};
    StaysOpen m_staysOpen;
    editor::CMainFrame m_frame{m_files};
};

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays the scenario editor with random clicks and keys, without a screen.", "soak_editor");
    std::uint32_t seed = 1;
    int inputs = 5'000;
    app.add_option("--seed", seed, "Decides every input")->capture_default_str();
    app.add_option("--inputs", inputs, "So many clicks, keys and commands")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    // Whatever the editor remembers or writes stays in a scratch home.
    const test::TempFolder home;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        setenv(variable, home.path().c_str(), /*overwrite=*/1);
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/1);
    qInstallMessageHandler(passOnMessage);
    int qtArgc = 1;
    std::array<char*, 2> qtArgv = {argv[0], nullptr};
    const QApplication application(qtArgc, qtArgv.data());
    QApplication::setOrganizationName(QStringLiteral("KORVETH-soak"));

    EditorSoak soak(seed, inputs);
    if (!soak.start()) {
        fmt::print(stderr, "soak_editor: the editor does not start\n");
        return EXIT_FAILURE;
    }
    soak.play();
    const std::optional<std::string> fault = soak.saveAndReload();
    if (fault)
        fmt::print(stderr, "soak_editor: after {} inputs, {}\n", soak.done(), *fault);
    fmt::print("{} inputs\n", soak.done());
    return fault ? EXIT_FAILURE : EXIT_SUCCESS;
}
