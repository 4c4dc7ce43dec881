/*
 * Routes keys and typed characters through a widget, its scroll bars and its focused child, and
 * keeps the ring that decides which child has the focus. A key that types nothing is offered as a
 * command when it goes down; for others the command waits for the character, which is paired with
 * the key last pressed. Handlers may destroy the widget at almost any step, so a reference is
 * tested after each, and a widget that has gone usually counts as having taken the key.
 */
#include "engine/engine.h"
#include "engine/net/net_session.h"
#include "engine/widgets/image_widget.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether the key's command comes with its going down, because no character message will follow.
bool typesNothing(KeyCode key)
{
    if (key.key >= Key::Numpad0 && key.key <= Key::Numpad9)
        return true;
    return key.key != Key::Text && platform::characterOf({key.key, {}}) == 0;
}

/// Gives a key to a widget's callback and then to its handler. True when either takes it.
template <typename Callback, typename Handler, typename... Arguments>
bool deliver(Widget& widget, Callback callback, Handler handler, WidgetSound sound, Arguments... arguments)
{
    // The handler runs even when the callback took the key, and the sound plays whether or not
    // either did. Only the widget's destruction cuts this short.
    const WidgetRef<> alive = &widget;
    bool taken = callback && callback(arguments...);
    if (alive && (widget.*handler)(arguments...))
        taken = true;
    if (alive)
        widget.playSound(sound);
    return taken;
}

} // namespace

bool Widget::dispatchKey(KeyCode key, bool down)
{
    if (NetSession* session = engine().shared<CurrentSession>().session; session && session->takeKey(key.key, down))
        return true;
    if (!down)
        return handleKeyUp(key);
    // Stored before handling, since `dispatchChar` reads it back to learn which key typed its
    // character. A key taken by the session is not recorded.
    desktop().m_lastKey = key;
    return handleKeyDown(key);
}

bool Widget::dispatchChar(char character)
{
    const WidgetRef<> self = this;
    const KeyCode key = desktop().lastKey();
    desktop().noteTyped(character);
    // The braces copy both references, so the loop can go on even if the first bar's handler
    // destroys this widget and its slots.
    for (const WidgetRef<AttachedScrollBar>& bar : {m_verticalBar.bar, m_horizontalBar.bar})
        if (bar && bar->onCommandKey(character, key))
            return true;
    return !self || handleCommandKey(character, key);
}

bool Widget::handleKeyDown(KeyCode key)
{
    if (has(WidgetFlag::Disabled))
        return false;
    const WidgetRef<> self = this;
    bool commandTaken = false;
    if (const WidgetRef<> member = focusedChild())
        if (member->offerKeyAsCommand(key, commandTaken) || (member && member->handleKeyDown(key)))
            return true;
    // The second test of `self` is needed because a widget with scroll bars answers false here
    // even when its command handler has destroyed it.
    if (!self || offerKeyAsCommand(key, commandTaken) || !self)
        return true;
    return deliver(*this, m_callbacks.keyDown, &Widget::onKeyDown, WidgetSound::KeyDown, key);
}

/// True when that ends the key's handling, which only a scroll bar can do for a widget that has any.
bool Widget::offerKeyAsCommand(KeyCode key, bool& commandTaken)
{
    const WidgetRef<> self = this;
    const auto offerCommand = [&] {
        // `commandTaken` is shared with the focused child's offer and between the two bars, so a
        // command once taken is not run again by a later offer. With bars present the key still
        // goes on to the key-down handlers.
        if (commandTaken || !typesNothing(key) || !self)
            return false;
        commandTaken = handleCommandKey(0, key);
        return commandTaken;
    };

    if (!verticalScrollBar() && !horizontalScrollBar())
        return offerCommand();
    for (const WidgetRef<AttachedScrollBar>& bar : {m_verticalBar.bar, m_horizontalBar.bar}) {
        if (!bar)
            continue;
        if (bar->onCommandKey(0, key))
            return true;
        offerCommand();
    }
    return false;
}

bool Widget::handleKeyUp(KeyCode key)
{
    if (has(WidgetFlag::Disabled))
        return false;
    const WidgetRef<> self = this;
    if (Widget* member = focusedChild(); member && (member->handleKeyUp(key) || !self))
        return true;
    return deliver(*this, m_callbacks.keyUp, &Widget::onKeyUp, WidgetSound::KeyUp, key);
}

bool Widget::handleCommandKey(char character, KeyCode key)
{
    if (has(WidgetFlag::Disabled))
        return false;
    const WidgetRef<> self = this;
    // Enter and Escape are reported here and still travel on to the focused child and this
    // widget's own handlers. Tab moves the focus instead of reaching the child.
    if (key == Key::Enter || key == withShift(Key::Enter))
        onCommand(kCommandOk);
    else if (key == Key::Escape)
        onCommand(kCommandCancel);

    if (Widget* member = self ? focusedChild() : nullptr) {
        if (key == Key::Tab)
            member->focusNext();
        else if (member->handleCommandKey(character, key))
            return true;
    }
    return !self ||
           deliver(*this, m_callbacks.commandKey, &Widget::onCommandKey, WidgetSound::CommandKey, character, key);
}

bool Widget::hasFocus() const
{
    return has(WidgetFlag::AlwaysFocused) || (m_parent && m_parent->focusedChild() == this);
}

Widget* Widget::focusedChild() const
{
    // `m_focusIndex` must stay below the ring's size while the ring has members; whoever changes
    // the ring has to see to that.
    return m_focusRing.empty() ? nullptr : m_focusRing[m_focusIndex];
}

void Widget::focusChild(Widget& child)
{
    const auto member = std::ranges::find(m_focusRing, &child);
    Widget* const before = focusedChild();
    if (member == m_focusRing.end() || before == &child)
        return;
    // Changed before either handler runs, so both already see the new focus. `before` cannot be
    // null, as the ring holds at least `child`.
    m_focusIndex = member - m_focusRing.begin();
    const WidgetRef<> after = &child;
    before->onFocus(false);
    if (after)
        after->onFocus(true);
}

void Widget::focusNext()
{
    if (!m_parent)
        return;
    const std::vector<Widget*>& ring = m_parent->m_focusRing;
    // Starts after the focused member and stops short of it: in a ring of four with index 2 it
    // tries 3, 0 and 1. If none is visible, the focus stays.
    for (std::size_t step = 1; step < ring.size(); ++step) {
        Widget& next = *ring[(m_parent->m_focusIndex + step) % ring.size()];
        if (next.isVisible()) {
            m_parent->Widget::focusChild(next);
            return;
        }
    }
}

void Widget::joinFocusRing()
{
    if (!m_parent || m_parent->has(WidgetFlag::AlwaysFocused) || has(WidgetFlag::Disabled))
        return;
    // Joining again moves the widget to the end rather than listing it twice. The focus returns to
    // the first member without any `onFocus` call.
    std::erase(m_parent->m_focusRing, this);
    m_parent->m_focusRing.push_back(this);
    m_parent->m_focusIndex = 0;
}

void Widget::leaveFocusRing()
{
    if (!m_parent)
        return;
    std::vector<Widget*>& ring = m_parent->m_focusRing;
    const auto member = std::ranges::find(ring, this);
    if (member == ring.end())
        return;
    const auto index = static_cast<std::size_t>(member - ring.begin());
    ring.erase(member);
    // The focus stays where it is, or passes to the next member when it was this one's.
    std::size_t& focused = m_parent->m_focusIndex;
    // Keeps the same member focused: with index 2, erasing member 0 shifts it to index 1. Erasing
    // the focused last member wraps to 0, which also suits an empty ring.
    if (index < focused)
        --focused;
    else if (focused >= ring.size())
        focused = 0;
}

} // namespace engine
