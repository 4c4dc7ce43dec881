/*
 * Runs a program against simulated time, input and display. The input methods first change the
 * held modifiers or the pointer, then queue an event that carries a snapshot of both, which
 * `pollEvent` hands out in order. A sleep, or a wait with nothing pending, gives control to the
 * driver before the clock jumps, so the driver can still post events. `present` copies into the
 * frame and widens the presented area until `takePresentedArea` collects it.
 */
#include "platform/headless/headless_backend.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr Microseconds kCostOfReadingTheClock = 10;
constexpr int kDesktopDepth = 32;
constexpr int kRefreshRate = 60;

struct ModifierKey {
    Key key;
    Modifier modifier;
};

constexpr std::array kModifierKeys = std::to_array<ModifierKey>(
    {{Key::Shift, Modifier::Shift}, {Key::Control, Modifier::Control}, {Key::Alt, Modifier::Alt}});

// Other keys give the empty set, so `keyDown` and `keyUp` can apply the result without a check.
Modifiers modifierOf(Key key)
{
    for (const ModifierKey& each : kModifierKeys)
        if (each.key == key)
            return each.modifier;
    return {};
}

} // namespace

HeadlessBackend::HeadlessBackend(base::Size desktop) : m_desktop{desktop, kDesktopDepth, kRefreshRate}, m_frame(desktop)
{}

void HeadlessBackend::post(const Event& event)
{
    m_events.push_back(event);
}

Event HeadlessBackend::inputEvent(Event::Type type) const
{
    return {.type = type, .modifiers = m_modifiers, .position = m_pointer};
}

void HeadlessBackend::keyDown(Key key)
{
    // The set changes before the event is built, so pressing Shift reports Shift as held and
    // releasing it reports it as up.
    m_modifiers.set(modifierOf(key));
    Event event = inputEvent(Event::Type::KeyDown);
    event.key = key;
    event.character = characterOf({key, m_modifiers});
    post(event);
}

void HeadlessBackend::keyUp(Key key)
{
    m_modifiers.clear(modifierOf(key));
    Event event = inputEvent(Event::Type::KeyUp);
    event.key = key;
    post(event);
}

void HeadlessBackend::strike(KeyStroke stroke, std::optional<char> character)
{
    // Modifiers that are already down are neither pressed again nor released. With Control held,
    // striking A with Control and Shift queues Shift down, A down, A up, Shift up, and Control
    // stays held.
    const Modifiers added = stroke.modifiers.without(m_modifiers);
    for (const ModifierKey& each : kModifierKeys)
        if (added.has(each.modifier))
            keyDown(each.key);
    keyDown(stroke.key);
    // `keyDown` posts last of all, so the back of the queue is this key's event. The given
    // character replaces the derived one, which is 0 for `Key::Text`.
    if (character)
        m_events.back().character = *character;
    keyUp(stroke.key);
    for (const ModifierKey& each : kModifierKeys)
        if (added.has(each.modifier))
            keyUp(each.key);
}

void HeadlessBackend::press(Key key, Modifiers held)
{
    strike({key, held}, std::nullopt);
}

void HeadlessBackend::type(std::string_view text)
{
    for (const char character : text)
        strike(strokeOf(character), character);
}

void HeadlessBackend::movePointer(base::Point to)
{
    // Confinement applies first and the frame last, so the pointer ends inside the frame even if
    // the confinement reaches beyond it. An empty confinement is ignored because `nearestIn` needs
    // a point to choose. Unconfined in an 800 by 600 frame, (900, -5) becomes (799, 0).
    m_pointer =
        nearestIn(m_frame.bounds(), m_confinement && !m_confinement->empty() ? nearestIn(*m_confinement, to) : to);
    post(inputEvent(Event::Type::MouseMove));
}

void HeadlessBackend::buttonDown(MouseButton button, bool isDouble)
{
    Event event = inputEvent(Event::Type::ButtonDown);
    event.button = button;
    event.isDouble = isDouble;
    post(event);
}

void HeadlessBackend::buttonUp(MouseButton button)
{
    Event event = inputEvent(Event::Type::ButtonUp);
    event.button = button;
    post(event);
}

void HeadlessBackend::click(base::Point at, MouseButton button)
{
    movePointer(at);
    buttonDown(button);
    buttonUp(button);
}

void HeadlessBackend::doubleClick(base::Point at, MouseButton button)
{
    click(at, button);
    buttonDown(button, true);
    buttonUp(button);
}

void HeadlessBackend::turnWheel(int notches)
{
    Event event = inputEvent(Event::Type::Wheel);
    event.wheelDelta = notches * kWheelNotch;
    post(event);
}

void HeadlessBackend::setFocus(bool focused)
{
    m_focused = focused;
    post({.type = focused ? Event::Type::Activate : Event::Type::Deactivate,
          .minimised = m_windowState == WindowState::Minimised});
}

void HeadlessBackend::requestClose()
{
    post({.type = Event::Type::CloseRequest});
}

std::uint16_t HeadlessBackend::pixel(base::Point at) const
{
    if (!m_frame.bounds().contains(at))
        throw std::out_of_range("the pixel lies outside the frame");
    return m_frame.rows().row(at.y)[at.x];
}

base::Rect HeadlessBackend::takePresentedArea()
{
    return std::exchange(m_presentedArea, {});
}

Microseconds HeadlessBackend::now()
{
    // The step is added before the value is returned, so a fresh back end first reads 10.
    return m_now += kCostOfReadingTheClock;
}

void HeadlessBackend::drive(const Wait& wait)
{
    // A copy, because the driver may replace itself.
    if (const Driver driver = m_driver)
        driver(wait);
}

void HeadlessBackend::sleepUntil(Microseconds deadline)
{
    // Neither an event nor a wake cuts a sleep short. The driver may itself have advanced the
    // clock beyond the deadline, and the maximum keeps time from running back.
    drive({.forInput = false, .deadline = deadline});
    m_now = std::max(m_now, deadline);
}

void HeadlessBackend::waitForEvent(std::optional<Microseconds> deadline)
{
    if (!hasEvents() && !m_woken)
        drive({.forInput = true, .deadline = deadline});
    // The exchange stands first so that a wake is used up even when events are queued; otherwise
    // it would also end a later wait.
    if (std::exchange(m_woken, false) || hasEvents())
        return;
    if (!deadline)
        throw EndlessWait();
    m_now = std::max(m_now, *deadline);
}

std::optional<Event> HeadlessBackend::pollEvent()
{
    if (m_events.empty())
        return std::nullopt;
    const Event event = m_events.front();
    m_events.pop_front();
    return event;
}

bool HeadlessBackend::openWindow(std::string_view title)
{
    if (m_windowOpen)
        return false;
    m_windowOpen = true;
    m_title = title;
    // Opening starts from a black frame of the desktop's size, whatever `setFrameSize` chose
    // before. The window state is left alone and can change only while the window is open.
    m_frame = Frame(m_desktop.size);
    return true;
}

void HeadlessBackend::closeWindow()
{
    m_windowOpen = false;
    m_windowState = WindowState::Hidden;
}

void HeadlessBackend::setWindowState(WindowState state)
{
    if (m_windowOpen)
        m_windowState = state;
}

std::vector<DisplayMode> HeadlessBackend::displayModes() const
{
    // A list that was set but is empty is returned as empty; the base class answers only when none
    // was set.
    return m_modes ? *m_modes : Backend::displayModes();
}

bool HeadlessBackend::setFrameSize(base::Size size)
{
    if (!isShowable(size))
        return false;
    m_frame = Frame(size);
    // The pointer must stay inside the new frame: from (1000, 700), a change to 640 by 480 moves
    // it to (639, 479). No event is queued for this.
    m_pointer = nearestIn(m_frame.bounds(), m_pointer);
    return true;
}

void HeadlessBackend::present(PixelRows pixels, const base::Rect& area)
{
    // `update` returns the clipped part, so pixels outside the frame do not widen the area, though
    // the call is still counted.
    m_presentedArea = m_presentedArea.united(m_frame.update(pixels, area));
    ++m_presentCount;
}

void HeadlessBackend::messageBox(std::string_view caption, std::string_view text)
{
    m_messageBoxes.push_back({std::string(caption), std::string(text)});
}

std::optional<std::string> HeadlessBackend::chooseFile(const FileRequest& request)
{
    return m_fileChooser ? m_fileChooser(request) : std::nullopt;
}

} // namespace platform
