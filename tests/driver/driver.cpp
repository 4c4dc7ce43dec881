/*
 * Runs a program as a coroutine on the headless backend and moves virtual time for it. Input
 * methods pass an event to the backend and settle; time methods set how far the clock may go. Both
 * end in `resume`, which hands over control until the backend calls `onWait` and that pauses the
 * program again.
 */
#include "tests/driver/driver.h"

#include "base/files.h"
#include "tests/driver/coroutine.h"

#include <png.h>

namespace test {

Driver::Driver(base::Size desktop) : m_backend(desktop)
{
    m_backend.setDriver([this](const platform::HeadlessBackend::Wait& wait) { onWait(wait); });
}

Driver::~Driver()
{
    stop();
}

void Driver::run(std::function<void()> program)
{
    stop();
    m_finished = false;
    m_program = std::make_unique<Coroutine>([this, program = std::move(program)] {
        program();
        m_finished = true;
        // Goes on handling messages after the program has returned, so that a test can still work
        // with the watched engine's widgets.
        while (m_engine && m_engine->isStarted())
            m_engine->messages().pumpOrWaitMessage();
    });
    settle();
}

void Driver::stop()
{
    // Moved out first, so that waits made while the program unwinds are not taken for its own.
    const std::unique_ptr<Coroutine> program = std::move(m_program);
}

void Driver::resume(engine::Milliseconds atMost, bool untilInputWait)
{
    m_runUntil = m_backend.now() + atMost * platform::kMillisecond;
    m_stopAtInputWait = untilInputWait;
    if (m_program)
        m_program->resume();
}

void Driver::onWait(const platform::HeadlessBackend::Wait& wait)
{
    // Waits made by the test itself, or while `stop` unwinds the program, fall through at once.
    while (m_program && m_program->isCurrent()) {
        // A settling program pauses at an input wait with the clock untouched. Otherwise a
        // deadline within the limit is left to the backend. In `pass(20)` a wait due in 15 ms goes
        // on; one due in 50 ms moves the clock by 20 and pauses, and a later `pass(30)` reaches
        // it.
        if (!wait.forInput || !m_stopAtInputWait) {
            if (wait.deadline && *wait.deadline <= m_runUntil)
                return;
            m_backend.advanceClock(std::max<platform::Microseconds>(m_runUntil - m_backend.now(), 0));
        }
        m_program->pause();
        if (wait.forInput) {
            // The test may have invalidated something or started a timer meanwhile.
            m_backend.wake();
            return;
        }
    }
}

void Driver::settle()
{
    // The patience is a limit on virtual time, not a delay: the first input wait ends it.
    resume(kPatience, true);
}

void Driver::pass(engine::Milliseconds duration)
{
    resume(duration, false);
}

bool Driver::waitUntil(const std::function<bool()>& condition, engine::Milliseconds patience)
{
    constexpr engine::Milliseconds kStep = 20;
    // The condition is tested before any time passes. With a patience of 50 it is tested at 0, 20,
    // 40 and 60 ms, and only then given up.
    for (engine::Milliseconds waited = 0; !condition(); waited += kStep) {
        if (waited >= patience)
            return false;
        pass(kStep);
    }
    return true;
}

engine::Widget& Driver::waitFor(std::string_view name, engine::Milliseconds patience)
{
    if (waitUntil([&] { return find(name) != nullptr; }, patience))
        return *find(name);
    const engine::Widget* modal = m_engine ? m_engine->desktop().modalWidget() : nullptr;
    throw std::runtime_error(std::string(name) + " did not appear" +
                             (modal ? "; the modal widget is " + modal->name() : ""));
}

engine::Widget* Driver::find(std::string_view name) const
{
    return m_engine ? m_engine->desktop().findVisible(name) : nullptr;
}

void Driver::press(engine::KeyCode key)
{
    m_backend.press(key.key, key.modifiers);
    settle();
}

void Driver::type(std::string_view text)
{
    // One at a time, since a dialog that a key opens discards the input behind it.
    for (const char& character : text) {
        m_backend.type({&character, 1});
        settle();
    }
}

void Driver::moveTo(base::Point at)
{
    m_backend.movePointer(at);
    settle();
}

void Driver::buttonDown(MouseButton button)
{
    m_backend.buttonDown(button);
    settle();
}

void Driver::buttonUp(MouseButton button)
{
    m_backend.buttonUp(button);
    settle();
}

void Driver::click(base::Point at, MouseButton button)
{
    moveTo(at);
    buttonDown(button);
    buttonUp(button);
}

void Driver::click(const engine::Widget& widget, MouseButton button)
{
    click(widget.clientOnScreen().centre(), button);
}

void Driver::doubleClick(base::Point at, MouseButton button)
{
    click(at, button);
    m_backend.buttonDown(button, true);
    settle();
    buttonUp(button);
}

void Driver::drag(base::Point from, base::Point to)
{
    moveTo(from);
    buttonDown();
    moveTo(to);
    buttonUp();
}

void Driver::turnWheel(int notches)
{
    m_backend.turnWheel(notches);
    settle();
}

void Driver::saveFrame(const std::string& path) const
{
    base::Bytes rgb;
    for (const std::uint16_t pixel : m_backend.frame()) {
        for (const int shift : {10, 5, 0}) {
            // Widens 5 bits to 8 by repeating the top ones, so that 31 becomes 248 | 7 = 255 and
            // 16 becomes 128 | 4 = 132.
            const int channel = pixel >> shift & 31;
            rgb.push_back(static_cast<std::uint8_t>(channel << 3 | channel >> 2));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = m_backend.frameSize().width;
    image.height = m_backend.frameSize().height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    base::createFolders(std::string(base::folderOf(path)));
    // A stride of 0 tells libpng that the rows follow each other without padding, as they do in
    // `rgb`.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

} // namespace test
