// The edit box's text and what keys and the mouse do to it.
#include "engine/widgets/edit_box.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr Milliseconds kBlinkInterval = 500;
constexpr char kDeleteCharacter = 127;

void beep()
{
    platform::backend().beep();
}

/// 0 for a key that types nothing into a text.
char typedCharacter(char character, KeyCode key)
{
    // Applies only when the key brought no character of its own; Numpad7 then gives '0' + 7 = '7'.
    if (character == 0 && key.key >= Key::Numpad0 && key.key <= Key::Numpad9)
        return static_cast<char>('0' + static_cast<int>(key.key) - static_cast<int>(Key::Numpad0));
    // The cast keeps characters above 127 from turning negative where char is signed, which would
    // reject them as control characters.
    return static_cast<unsigned char>(character) < ' ' || character == kDeleteCharacter ? '\0' : character;
}

} // namespace

EditBox::EditBox(Engine& engine)
    : ImageWidget(engine), m_style(engine.shared<EditBoxStyle>()), m_scrollBar(engine), m_blinkTimer(engine)
{}

void EditBox::reset()
{
    m_blinkTimer.reset();
    m_scrollBar.reset();
    ImageWidget::reset();
    m_style = engine().shared<EditBoxStyle>();
    m_text.clear();
    // A maximum length of 0 makes the box count as full until create sets a real one.
    m_maxLength = m_anchor = m_caret = m_firstVisible = 0;
    m_masked = m_viewFollowsCaret = m_caretLit = false;
    m_tabOrder = TabOrder::Plain;
}

Status EditBox::create(const Rect& area, Widget& parent, TabOrder tabOrder)
{
    reset();
    m_maxLength = kDefaultMaxLength;
    m_tabOrder = tabOrder;
    WidgetFlags flags = WidgetFlag::Child;
    // A parent that is always focused gets no ring entry for this box.
    flags.set(WidgetFlag::JoinsFocusRing, !parent.has(WidgetFlag::AlwaysFocused));
    if (const Status status = setupInRect(area, flags, &parent); status != Status::Ok)
        return status;
    canvas().setStyleColours(TextStyle::Plain, m_style.text);
    // What the user types must show literally and not be taken for markup.
    canvas().textOptions().markup = false;
    setSystemCursor(platform::Cursor::TextCaret);
    m_blinkTimer.configure(kBlinkInterval, [this] { blink(); });
    redraw();
    return Status::Ok;
}

void EditBox::setText(std::string_view text)
{
    m_text = std::string(text.substr(0, std::min(m_maxLength, kLongestText)));
    m_firstVisible = 0;
    selectAll();
}

void EditBox::setMaxLength(int length)
{
    m_maxLength = std::max(length, 0);
    // Taking the smaller length means this can only cut the text, never pad it.
    m_text.resize(std::min(this->length(), m_maxLength));
    m_firstVisible = std::min(m_firstVisible, this->length());
    // Clamps both ends again, since they may now lie past the end of the shortened text.
    setSelection(m_anchor, m_caret);
}

void EditBox::setSelection(int anchor, int caret)
{
    m_anchor = std::clamp(anchor, 0, length());
    m_caret = std::clamp(caret, 0, length());
    redraw();
}

// Does not clamp the index, so callers must pass one from 0 to length().
void EditBox::moveCaret(int index, bool extendSelection)
{
    m_caret = index;
    if (!extendSelection)
        m_anchor = index;
    m_viewFollowsCaret = true;
    scrollToCaret();
    redraw();
}

void EditBox::scrollToCaret()
{
    if (isMultiLine())
        return;
    // A caret left of the view pulls the view back to it. For one beyond the right edge,
    // characters are dropped from the left until the text up to the caret is narrower than the
    // text area, or nothing is left before it.
    m_firstVisible = std::min(m_firstVisible, m_caret);
    while (m_firstVisible < m_caret && widthOf({m_firstVisible, m_caret}) >= textArea().width())
        ++m_firstVisible;
}

void EditBox::replace(Span span, std::string_view with)
{
    // Does not check the maximum length; callers make sure there is room. The caret ends up behind
    // the inserted text with nothing selected.
    m_text.replace(span.begin, span.end - span.begin, with);
    moveCaret(span.begin + static_cast<int>(with.size()), false);
}

bool EditBox::onCommandKey(char character, KeyCode key)
{
    const char typed = typedCharacter(character, key);
    if (typed == 0)
        return false;
    // A selection lets a full box accept the character, because at least one character goes as the
    // new one comes. A refused character still counts as handled.
    if (isFull() && m_anchor == m_caret)
        beep();
    else
        replace(selection(), {&typed, 1});
    return true;
}

bool EditBox::onKeyDown(KeyCode key)
{
    // Every move, Home and Delete too, scrolls a tall box to the caret, which could otherwise be left out of sight.
    switch (key.key) {
    case Key::Backspace:
    case Key::Delete: erase(key); return true;
    case Key::Home: moveCaret(0, key.shift()); return true;
    case Key::End:
        // Starting again from 0 lets scrollToCaret stop at the first position that fits, so as
        // much of the text's end as possible is shown.
        m_firstVisible = 0;
        moveCaret(length(), key.shift());
        return true;
    case Key::Left: moveLeft(key); return true;
    case Key::Right: moveRight(key); return true;
    case Key::Up:
    case Key::Down:
        if (isMultiLine())
            moveByLine(key.key == Key::Up ? -1 : 1, key);
        // A box of one line leaves Up and Down unhandled.
        return isMultiLine();
    default: return false;
    }
}

void EditBox::erase(KeyCode key)
{
    Span span = selection();
    // Without a selection the span may fall outside the text, which means there is nothing to
    // erase: Backspace at 0 gives {-1, 0}, and Delete at the end of five characters gives {5, 6}.
    // Both beep below.
    if (m_anchor == m_caret)
        span = key.key == Key::Backspace ? Span{m_caret - 1, m_caret} : Span{m_caret, m_caret + 1};
    if (key.shift() || key.control() || span.begin < 0 || span.end > length())
        beep();
    else
        replace(span, {});
}

void EditBox::moveLeft(KeyCode key)
{
    int to = std::max(m_caret - 1, 0);
    // With Control the caret stops in front of a space. In "ab cd" it goes from 5 past 'd' and 'c'
    // to 2.
    while (key.control() && to > 0 && m_text[to] != ' ')
        --to;
    moveCaret(to, key.shift());
}

void EditBox::moveRight(KeyCode key)
{
    // At the end of the text, Right types a space as long as there is room, so the caret can still
    // advance.
    if (m_caret == length() && isFull())
        beep();
    else if (m_caret == length())
        m_text += ' ';

    int to = std::min(m_caret + 1, length());
    // Looks at the character just passed, so the caret stops behind a space. In "ab cd" it goes
    // from 0 to 3, in front of 'c'.
    while (key.control() && to < length() && m_text[to - 1] != ' ')
        ++to;
    moveCaret(to, key.shift());
}

void EditBox::moveByLine(int step, KeyCode key)
{
    const std::vector<Span> all = lines();
    const int line = lineOf(m_caret, all);
    if (line + step < 0 || line + step >= std::ssize(all))
        return;
    const Span target = all[line + step];
    // Keeps the horizontal place in pixels, not the character count: the width from the line's
    // start to the caret is looked up in the target line.
    moveCaret(target.begin + countReaching(target, widthOf({all[line].begin, m_caret})), key.shift());
}

int EditBox::indexAtPoint(Point at)
{
    // The point is clamped to the canvas before the margin comes off, so x is negative only within
    // the left margin.
    const int x = std::max(std::min(at.x, canvas().width() - 1), 0) - m_style.margin;
    const int y = std::max(std::min(at.y, canvas().height() - 1), 0);
    if (isMultiLine()) {
        const std::vector<Span> all = lines();
        const int line = y / canvas().lineHeight() + firstVisibleLine();
        return line < std::ssize(all) ? all[line].begin + countReaching(all[line], x) : -1;
    }
    if (x < 0) {
        // Each call from the margin scrolls by one character, so this lookup changes the view.
        m_firstVisible = std::max(m_firstVisible - 1, 0);
        return m_firstVisible;
    }
    const int count = countReaching({m_firstVisible, length()}, x);
    return std::max(m_firstVisible + (count < m_caret ? count - 1 : count), 0);
}

/// Where a point leads depends on where the caret is, so a pointer that has not moved must not be asked about twice.
void EditBox::followPointer(Point at)
{
    // Also records the point for the next call.
    if (std::exchange(m_lastPointer, at) == at)
        return;
    // Below the last line the index is -1, and the caret stays where it was.
    if (const int index = indexAtPoint(at); index >= 0)
        m_caret = index;
}

void EditBox::onLeftButtonDown(Point at)
{
    captureMouse();
    // Forgets the last point, so a new click on the same spot is looked up again.
    m_lastPointer.reset();
    followPointer(at);
    // With Shift held the old anchor stays, and the click extends the selection.
    if (!platform::backend().modifiers().has(Modifier::Shift))
        m_anchor = m_caret;
    redraw();
}

void EditBox::onMouseMove(Point at)
{
    if (!hasCapture())
        return;
    followPointer(at);
    // Dragging above or below the box scrolls one line for each mouse move received.
    if (m_scrollBar.isShown() && (at.y < 0 || at.y >= canvas().height()))
        m_scrollBar.setPosition(firstVisibleLine() + (at.y < 0 ? -1 : 1));
    redraw();
}

void EditBox::onLeftButtonUp(Point at)
{
    releaseMouse();
    followPointer(at);
    redraw();
}

void EditBox::onScroll(int /*barId*/, int /*position*/)
{
    redraw();
}

void EditBox::onScrollTrack(int /*barId*/, int /*position*/)
{
    redraw();
}

void EditBox::onFocus(bool gained)
{
    if (gained) {
        m_blinkTimer.start();
    } else {
        m_blinkTimer.stop();
        // Otherwise the caret could stay lit in a box without the focus.
        m_caretLit = false;
    }
    redraw();
}

void EditBox::blink()
{
    // Hiding a parent does not take the focus away; showing it gives the focus anew.
    if (!isVisible())
        m_blinkTimer.stop();
    m_caretLit = !m_caretLit && isVisible();
    redraw();
}

void EditBox::focusNext()
{
    Widget* const form = parent();
    // Only the last field of the parent's ring wraps; any other passes the focus on in the usual
    // way.
    if (m_tabOrder == TabOrder::Plain || !form || form->focusRing().empty() || form->focusRing().back() != this) {
        Widget::focusNext();
        return;
    }
    form->focusChild(*form->focusRing().front());
    // The qualified call skips an override of focusNext in the form's class. It comes after the
    // first field has been focused.
    form->Widget::focusNext();
}

} // namespace engine
