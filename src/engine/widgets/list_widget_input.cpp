/*
 * Turns mouse, wheel, scroll-bar and keyboard input into changes of the list's selection, hover,
 * marks and first shown item. Pointer handlers map a point to an item through itemAt() and leave
 * the choosing to select(); right-button events run the left-button handlers with a flag raised
 * around them. Arrow keys take another path: moveByArrow() edits the selection and m_top directly,
 * and onKeyDown() then syncs the scroll bars, redraws and reports. Click handlers that go on after
 * calling out hold a WidgetRef and test it first.
 */
#include "base/text.h"
#include "engine/widgets/list_widget.h"
#include "engine/widgets/scroll_bar.h"

namespace engine {

int ListWidget::itemAt(Point at) const
{
    int y = at.y - style().topMargin;
    if (y < 0 || m_capacity == 0)
        return -1;
    int row = 0;
    if (isGrid()) {
        // Grid items run down each column. With 4 visible rows, column 2 and the second row give 2
        // * 4 + 1 = 9, counted from m_top.
        const int column = (at.x - style().sideMargin) / std::max(grid().columnWidth + style().spacing, 1);
        if (y / rowPitch() >= grid().visibleRows)
            return -1;
        row = column * grid().visibleRows + y / rowPitch();
    } else {
        // Items may span several rows, so heights are taken off y until it turns negative. With a
        // pitch of 10 and spans 1 and 3, y = 25 leaves 15, then -15, which is row 1. Below the
        // last item the loop stops at an index that hasItem() refuses.
        for (; hasItem(m_top + row); ++row) {
            y -= model().items[m_top + row].span * rowPitch();
            if (y < 0)
                break;
        }
    }
    return row >= 0 && row < m_capacity && hasItem(m_top + row) ? m_top + row : -1;
}

void ListWidget::onMouseMove(Point at)
{
    const int index = itemAt(at);
    if (index < 0)
        return;
    // The selected item counts as no hover, so with hoverSelects set, moving about inside it does
    // not select it again.
    const int hovered = index == selectedIndex() ? -1 : index;
    const bool changed = std::exchange(model().hoverIndex, hovered) != hovered;
    if (hoverSelects && hovered >= 0)
        select(index);
    else if (changed)
        redraw();
}

void ListWidget::onMouseLeave(Point /*at*/)
{
    model().hoverIndex = -1;
    redraw();
}

void ListWidget::onMouseWheel(int delta, Point /*at*/)
{
    if (!has(WidgetFlag::VerticalScrollBar))
        return;
    // One event moves one step, however large the delta; a delta of zero counts as downward.
    if (delta > 0 && m_top > 0)
        scrollTo(m_top - 1);
    else if (delta <= 0 && m_top < lastTop())
        scrollTo(m_top + 1);
}

// The index must be valid. A plain click leaves one mark, Control toggles one, Shift marks a range
// in place of the old marks, and both together add a range to them.
void ListWidget::markForClick(int index)
{
    const platform::Modifiers held = platform::backend().modifiers();
    std::vector<TextListItem>& items = model().items;
    if (!held.has(Modifier::Control))
        for (TextListItem& item : items)
            item.marked = false;

    if (!held.has(Modifier::Shift)) {
        items[index].marked = !items[index].marked;
        return;
    }
    // The range starts at the selection as it was before the click: with 5 selected, a click on 2
    // marks 2 to 5.
    const int from = hasItem(selectedIndex()) ? selectedIndex() : index;
    for (int each = std::min(from, index); each <= std::max(from, index); ++each)
        items[each].marked = true;
}

void ListWidget::onLeftButtonDown(Point at)
{
    const int index = itemAt(at);
    if (index < 0)
        return;
    // Marking comes before select(), which would otherwise move the start of a Shift range onto
    // the clicked item.
    if (multiSelect && index != selectedIndex())
        markForClick(index);
    const WidgetRef<> self = this;
    select(index);
    if (self)
        sendOkIfAsked();
}

void ListWidget::onLeftClick(Point at)
{
    if (parent())
        parent()->onLeftClick(at);
}

void ListWidget::onLeftDoubleClick(Point /*at*/)
{
    if (!hasItem(selectedIndex()))
        return;
    // Everything needed later is read before the callback, which may destroy this list. The
    // callback is copied too, so that replacing onChoose during the call does not destroy the
    // running function.
    const int value = selectedId();
    const bool rightButton = m_rightButton;
    const WidgetRef<> listener = parent();
    if (const auto callback = onChoose)
        callback(value);
    if (listener)
        listener->onChildListChoose(value);
    if (listener)
        listener->onChildListChooseEx(value, rightButton);
    if (listener)
        listener->playSound(WidgetSound::ListChosen);
}

// Lets onLeftDoubleClick() tell the listener which button was used. The flag is lowered only if
// the handler left the widget alive.
void ListWidget::asRightButton(void (ListWidget::*handler)(Point), Point at)
{
    const WidgetRef<> self = this;
    m_rightButton = true;
    (this->*handler)(at);
    if (self)
        m_rightButton = false;
}

void ListWidget::onRightButtonDown(Point at)
{
    asRightButton(&ListWidget::onLeftButtonDown, at);
}

void ListWidget::onRightDoubleClick(Point at)
{
    asRightButton(&ListWidget::onLeftDoubleClick, at);
}

void ListWidget::onScrollTrack(int barId, int position)
{
    const bool vertical = barId == kVerticalScrollBar;
    if (!vertical && barId != kHorizontalScrollBar)
        return;
    // The horizontal bar counts columns: position 3 with 4 visible rows makes item 12 the first
    // shown.
    m_top = vertical ? position : position * grid().visibleRows;
    redraw();
    const auto* bar = dynamic_cast<const ScrollBar*>(vertical ? verticalScrollBar() : horizontalScrollBar());
    if (bar && bar->wasMovedByKey())
        select(m_top);
}

bool ListWidget::onKeyDown(KeyCode key)
{
    if (itemCount() == 0)
        return false;
    const Key arrow = arrowOf(key);
    if (arrow == Key::None)
        return selectByInitial(key);
    if (!isGrid() && (arrow == Key::Left || arrow == Key::Right))
        return false;

    // Without a selection the move starts from item 0. Remembering that there was none lets Up
    // settle on item 0 and report it, where an existing selection at 0 has nothing to do.
    const bool hadSelection = hasItem(selectedIndex());
    if (!hadSelection)
        model().selectedIndex = 0;
    if (arrow == Key::Up && selectedIndex() == 0 && hadSelection)
        return true;
    moveByArrow(arrow);
    if (selectedIndex() < m_top || selectedIndex() >= m_top + m_capacity)
        m_top = selectedIndex();
    syncScrollBars();
    redraw();
    reportSelection(Audience::Parent);
    return true;
}

// Needs at least one item and a valid selection; onKeyDown() sees to both.
void ListWidget::moveByArrow(Key arrow)
{
    int& selected = model().selectedIndex;
    const int rows = std::max(grid().visibleRows, 1);
    const int last = itemCount() - 1;
    // The first index of the last column: with last = 10 and 4 rows, 10 / 4 * 4 = 8.
    const int lastColumnStart = last / rows * rows;
    const auto scrollOnIf = [&](bool atEdge) {
        if (atEdge && itemCount() > m_capacity && m_top + scrollStep() <= last)
            m_top += scrollStep();
    };

    switch (arrow) {
    case Key::Down:
        scrollOnIf(selected + 1 >= m_top + m_capacity || selected == last);
        selected = std::min(selected + 1, last);
        break;
    case Key::Right:
        scrollOnIf(selected >= m_top + m_capacity - rows || selected >= m_top + lastColumnStart);
        // A short last column catches the step at its final item: from 7, with 4 rows and last =
        // 10, Right goes to 10, not 11. Within the last column the selection stays.
        selected = selected < lastColumnStart ? std::min(selected + rows, last) : selected;
        break;
    default:
        if (const int step = arrow == Key::Up ? 1 : rows; selected >= step)
            selected -= step;
        if (selected < m_top)
            m_top = isGrid() ? std::max(m_top - rows, 0) : selected;
    }
}

// The search starts after the selection, wraps and ends on the selected item itself, so pressing a
// key again walks through the items sharing that initial. With 5 items and 3 selected, the order
// is 4, 0, 1, 2, 3.
bool ListWidget::selectByInitial(KeyCode key)
{
    const bool isKeypadDigit = key.key >= Key::Numpad0 && key.key <= Key::Numpad9;
    const char initial = isKeypadDigit ? '\0' : base::toUpper(platform::characterOf({key.key, {}}));
    if (initial == '\0')
        return false;
    for (int step = 1; step <= itemCount(); ++step) {
        const int index = (std::max(selectedIndex(), 0) + step) % itemCount();
        if (base::startsWithIgnoreCase(model().items[index].text, {&initial, 1})) {
            select(index);
            return true;
        }
    }
    return false;
}

} // namespace engine
