/*
 * Turns SDL's events into the backend's own and keeps them in `m_events` until `pollEvent` hands
 * them out. `collectEvents` empties SDL's queue through `translate`, which passes each kind to its
 * own function. Order matters: text is merged into the key press before it, which works only while
 * that press is still last in the queue. Mouse positions become frame pixels on the way in, by the
 * scaler in force at that moment.
 */
#include "platform/sdl/sdl_backend.h"

#include "base/math.h"
#include "base/text.h"
#include "platform/sdl/sdl_keyboard.h"

namespace platform {
namespace {

/// SDL reports only printable text; the characters of Enter, Tab, Control+A and the like follow from the key.
char controlCharacterOf(KeyStroke stroke)
{
    const char character = characterOf(stroke);
    // A printable character gives 0, which marks the key press as still open for `translateText`
    // to fill in.
    return character < ' ' || character == '\x7F' ? character : '\0';
}

base::Point pointerInWindow()
{
    base::Point point;
    SDL_GetMouseState(&point.x, &point.y);
    return point;
}

} // namespace

Modifiers SdlBackend::modifiers() const
{
    // This is SDL's present state; queued events carry the modifiers of their own time instead.
    return modifiersOf(SDL_GetModState());
}

base::Point SdlBackend::pointer() const
{
    return m_scaler.toFrame(pointerInWindow());
}

std::optional<Event> SdlBackend::pollEvent()
{
    if (m_events.empty())
        collectEvents();
    // Checked again, because what SDL had may have translated to nothing.
    if (m_events.empty())
        return std::nullopt;
    const Event event = m_events.front();
    m_events.pop_front();
    return event;
}

void SdlBackend::waitForEvent(std::optional<Microseconds> deadline)
{
    // SDL knows nothing of events already translated, so waiting now would sleep while they lie
    // ready.
    if (!m_events.empty())
        return;
    if (!deadline) {
        // Given null, SDL leaves the event in its queue, where `collectEvents` finds it later.
        SDL_WaitEvent(nullptr);
        return;
    }
    // SDL counts whole milliseconds; rounding down would spin through the last one.
    if (const Microseconds remaining = *deadline - now(); remaining > 0)
        SDL_WaitEventTimeout(nullptr, base::saturate((remaining + kMillisecond - 1) / kMillisecond));
}

void SdlBackend::collectEvents()
{
    // `SDL_PeepEvents` does not gather input itself, so the pump must come first.
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
        translate(event);
    // With the queue drained, SDL's state is no longer ahead of the events. This also picks up
    // changes that came without a key event.
    m_eventModifiers = modifiers();
}

void SdlBackend::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(event.key); break;
    case SDL_TEXTINPUT: translateText(event.text.text); break;
    case SDL_MOUSEMOTION: addMouseEvent(Event::Type::MouseMove, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: translateButton(event.button); break;
    case SDL_MOUSEWHEEL:
        // Purely sideways scrolling has a y of 0 and is dropped.
        if (event.wheel.y != 0)
            addMouseEvent(Event::Type::Wheel, pointerInWindow()).wheelDelta = event.wheel.y * kWheelNotch;
        break;
    case SDL_WINDOWEVENT: translateWindowEvent(event.window); break;
    case SDL_QUIT: m_events.push_back({.type = Event::Type::CloseRequest}); break;
    default: break;
    }
}

void SdlBackend::translateKey(const SDL_KeyboardEvent& event)
{
    // Stored before the key is looked up, so that later mouse events get the right modifiers even
    // after a key that is ignored.
    m_eventModifiers = modifiersOf(event.keysym.mod);
    const KeyStroke stroke{keyOf(event.keysym), m_eventModifiers};
    if (stroke.key == Key::None)
        return;
    const bool isDown = event.state == SDL_PRESSED;
    m_events.push_back({.type = isDown ? Event::Type::KeyDown : Event::Type::KeyUp,
                        .modifiers = stroke.modifiers,
                        .key = stroke.key,
                        .character = isDown ? controlCharacterOf(stroke) : '\0'});
}

void SdlBackend::translateText(std::string_view utf8)
{
    // Text that cannot be converted adds no event.
    for (const char character : base::fromUtf8Exactly(utf8).value_or("")) {
        // X11 reports the letter of Alt+letter as text, but that is a command. AltGr also counts as Alt here; what it
        // types differs from the key's own character.
        Event* const last = m_events.empty() ? nullptr : &m_events.back();
        // Text for a plain key press finds that press last with character 0 and fills it in. Any
        // further character finds it taken, or finds no press at all, and gets a press and release
        // of its own.
        if (!last || last->type != Event::Type::KeyDown || last->character != 0) {
            m_events.push_back({.type = Event::Type::KeyDown, .key = Key::Text, .character = character});
            m_events.push_back({.type = Event::Type::KeyUp, .key = Key::Text});
        } else if (!last->modifiers.has(Modifier::Alt) || strokeOf(character).key != last->key) {
            last->character = character;
        }
    }
}

Event& SdlBackend::addMouseEvent(Event::Type type, base::Point inWindow)
{
    // The caller may fill in more through the returned reference. Adding to the back of a deque
    // keeps it valid, but removing the event ends it.
    return m_events.emplace_back(
        Event{.type = type, .modifiers = m_eventModifiers, .position = m_scaler.toFrame(inWindow)});
}

void SdlBackend::translateButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    const bool isDown = event.state == SDL_PRESSED;
    Event& added = addMouseEvent(isDown ? Event::Type::ButtonDown : Event::Type::ButtonUp, {event.x, event.y});
    added.button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    // SDL keeps counting quick clicks, so the second and fourth are doubles and the third is a
    // single one again. Releases never are.
    added.isDouble = isDown && event.clicks % 2 == 0;
}

void SdlBackend::translateWindowEvent(const SDL_WindowEvent& event)
{
    // The window is asked now, so this is its present state and not necessarily that at the time
    // of the event.
    const bool minimised = hasWindowFlag(SDL_WINDOW_MINIMIZED);
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_events.push_back({.type = Event::Type::Activate, .minimised = minimised});
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_events.push_back({.type = Event::Type::Deactivate, .minimised = minimised});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Comes first, so that mouse events translated after this one use the scaler fitted to the
        // new size.
        showAll();
        m_events.push_back({.type = Event::Type::Expose});
        break;
    default: break;
    }
}

} // namespace platform
