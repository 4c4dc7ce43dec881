// The list's items, layout, selection and scrolling.
#include "engine/widgets/list_widget.h"

#include "base/text.h"
#include "engine/engine.h"

#include <algorithm>

namespace engine {

ListWidget::ListWidget(Engine& engine, TextList* sharedModel) : ListBase(engine, sharedModel)
{
    takeDefaults();
}

void ListWidget::takeDefaults()
{
    const ListWidgetStyle& defaults = engine().shared<ListWidgetStyle>();
    selectedTextColour = defaults.selectedText;
    selectedFillColour = defaults.selectedFill;
    m_selectionLight = defaults.selectionLight;
    m_selectionDark = defaults.selectionDark;
    frameWidth = defaults.selectionFrameWidth;
    style().frameCount = 1;

    multiSelect = reportUnchanged = false;
    borderSet = nullptr;
    onBackground = nullptr;
    onRowDecorate = nullptr;
    onRowDraw = nullptr;
    onSelect = nullptr;
    onChoose = nullptr;
    m_top = m_capacity = m_lineCount = 0;
    m_scrollNeed = ScrollNeed::None;
}

void ListWidget::reset()
{
    ListBase::reset();
    takeDefaults();
}

void ListWidget::setupInRect(const Rect& area)
{
    ListBase::setupInRect(area);
    removeAll();
}

void ListWidget::removeAll()
{
    model().resetItems();
    model().hoverIndex = -1;
    m_top = m_lineCount = 0;
}

void ListWidget::addItem(std::string_view text, int value, bool singleLine)
{
    // The fonts must be on the canvas before the text is measured. The scroll bar's width is held
    // back in any case, as only layout finds out whether a bar is needed; with no width set, the
    // item counts as one line.
    applyTextLook();
    const int usableWidth = style().size.width - desktop().defaults().scrollBarWidth;
    const int lines = usableWidth > 0 ? static_cast<int>(canvas().wrapLines(text, usableWidth).size()) : 1;
    m_lineCount += lines;
    model().addItem(text, value);
    model().items.back().span = singleLine ? 1 : lines;
}

int ListWidget::findText(std::string_view text) const
{
    const auto& items = model().items;
    const auto found =
        std::ranges::find_if(items, [&](const TextListItem& item) { return base::equalsIgnoreCase(item.text, text); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Status ListWidget::layout()
{
    if (itemCount() == 0)
        return Status::NotInitialised;
    applyTextLook();
    // Items may have been put into the model directly.
    m_lineCount = std::max(m_lineCount, itemCount());
    const int barWidth = has(WidgetFlag::ProvidedScrollBars) ? 0 : desktop().defaults().scrollBarWidth;
    layOutWidth();
    // The pitch is the distance from one row to the next and serves as a divisor, hence at least
    // 1. The width is laid out first because it settles the column count, on which the height
    // depends.
    layOutHeight(std::max(style().fixedRowHeight.value_or(canvas().lineHeight() + style().spacing), 1), barWidth);
    makeRoomForScrollBar(barWidth);
    return Status::Ok;
}

void ListWidget::layOutWidth()
{
    const TextListStyle& look = style();
    TextListLayout& result = model().layout;
    const int textWidth = widestText();
    // Room for one column: spacing 2, a frame of 2, no indent and a text of 100 make 2 + 6 + 0 +
    // 100 = 108. In a grid the column itself is then 106, without the gap to the next.
    const int neededWidth =
        look.spacing + 2 * (frameWidth + 1) + look.textIndent + (textWidth > 0 ? textWidth : look.size.width);
    const int margins = 2 * look.sideMargin;

    result.columns = std::max(look.requestedColumns, 1);
    result.total.width = givenWidth().value_or(std::max(look.size.width, neededWidth * result.columns + margins));
    result.columnWidth = isGrid() ? neededWidth - look.spacing : result.total.width - margins;
}

void ListWidget::layOutHeight(int pitch, int barWidth)
{
    const TextListStyle& look = style();
    TextListLayout& result = model().layout;
    // There is one gap fewer than there are rows, so one spacing comes off. Pitch 20, spacing 2
    // and margins of 3 give a padding of 4, and 5 rows are 104 high.
    const int padding = look.topMargin + look.bottomMargin - look.spacing;
    result.rowHeight = pitch - look.spacing;

    if (givenHeight()) {
        result.total.height = *givenHeight();
        result.visibleRows = (result.total.height - padding) / pitch;
        const bool overflows =
            !has(WidgetFlag::ProvidedScrollBars) && result.columns * result.visibleRows < m_lineCount;
        if (overflows && isGrid()) {
            // The bar's share comes out of the given height here, and makeRoomForScrollBar adds it
            // again for a list that overflows: 200 with a bar of 16 goes to 184 and back to 200.
            result.total.height -= barWidth;
            result.visibleRows = result.total.height / pitch;
        } else if (overflows) {
            result.total.width = look.size.width - barWidth;
        }
    } else {
        result.visibleRows = std::min(itemCount(), look.maximumVisibleRows);
        result.total.height = pitch * result.visibleRows + padding;
    }
    // Even a height of less than one row yields a row, since rowRect and setScrollRanges divide by
    // this number.
    result.visibleRows = std::max(result.visibleRows, 1);

    // Columns share the width evenly while the first holds all the items.
    if (isGrid() && itemCount() <= (result.total.height - padding) / pitch)
        result.columnWidth = (result.total.width - 2 * look.sideMargin + look.spacing) / result.columns - look.spacing;
}

void ListWidget::makeRoomForScrollBar(int barWidth)
{
    TextListLayout& result = model().layout;
    m_capacity = result.visibleRows * result.columns;
    // Lines are compared, not items: 4 items that wrap to 7 lines overflow 5 rows.
    if (m_lineCount <= m_capacity) {
        m_scrollNeed = ScrollNeed::None;
    } else if (isGrid()) {
        m_scrollNeed = ScrollNeed::Horizontal;
        result.total.height += barWidth;
    } else {
        m_scrollNeed = ScrollNeed::Vertical;
        result.total.width += barWidth;
        if (style().flags.has(TextListFlag::WidthGiven))
            result.columnWidth -= barWidth;
    }
}

Status ListWidget::create(Widget& parent, Point at, WidgetFlags flags)
{
    using enum WidgetFlag;
    ImageWidget::reset();
    // layout reads this flag to decide whether to reserve room for a bar, so it has to be set
    // first.
    setFlag(ProvidedScrollBars, flags.has(ProvidedScrollBars));
    if (layout() != Status::Ok)
        layOutEmpty();

    flags.set(VerticalScrollBar, m_scrollNeed == ScrollNeed::Vertical);
    flags.set(HorizontalScrollBar, m_scrollNeed == ScrollNeed::Horizontal);
    if (flags.has(ProvidedScrollBars))
        flags.set(SizeIsClient);
    if (const Status status = createWidget(parent, at, flags); status != Status::Ok)
        return status;

    if (itemCount() == 0)
        m_top = 0;
    // The top moves by whole columns in a grid and by single items otherwise. With 4 rows, a
    // capacity of 12 and item 13 selected, it goes from 0 to 4.
    while (hasItem(selectedIndex()) && m_top + m_capacity <= selectedIndex())
        m_top += scrollStep();
    setScrollRanges(lastTop());
    return Status::Ok;
}

void ListWidget::layOutEmpty()
{
    model().layout = {.columns = 1, .visibleRows = 1, .total = style().size};
    // Without capacity draw visits no rows, while the one visible row keeps the division in
    // setScrollRanges valid.
    m_capacity = 0;
    m_scrollNeed = ScrollNeed::None;
}

Status ListWidget::refresh()
{
    if (!parent())
        return Status::BadArgument;
    const bool wasShown = isShown();
    const ScrollNeed before = m_scrollNeed;
    if (layout() != Status::Ok)
        layOutEmpty();

    int selection = selectedIndex();
    // The scroll bars are chosen by the flags passed at creation, so a changed need means creating
    // the widget anew. The selection then goes to the first item, or stays at none if there was
    // none.
    if (m_scrollNeed != before) {
        if (const Status status = create(*parent(), style().position, flags()); status != Status::Ok)
            return status;
        selection = std::min(selection, 0);
        if (wasShown)
            show();
    }
    if (selection >= itemCount())
        selection = 0;
    m_top = std::min(m_top, m_scrollNeed == ScrollNeed::None ? 0 : itemCount() - 1);
    setScrollRanges(itemCount() - 1);

    const WidgetRef<> self = this;
    // select returns early when the index is unchanged, so the report after it is what reaches the
    // parent in that case. Either may run callbacks that destroy the list, hence the checks on
    // self.
    select(selection);
    if (self)
        reportSelection(Audience::Parent);
    if (self)
        redraw();
    return Status::Ok;
}

/// The least top of a one-column list from which its end can be seen.
int ListWidget::lastTop() const
{
    // Walks back from the end while the spans fit. With 5 rows and spans of 1, 1, 2, 2, 2 the last
    // two items take 4 lines and a third would make 6, so the top is 3. An item taller than the
    // view still becomes the top itself.
    int top = itemCount();
    for (int lines = 0; top > 0 && lines + model().items[top - 1].span <= grid().visibleRows; --top)
        lines += model().items[top - 1].span;
    return std::max(std::min(top, itemCount() - 1), 0);
}

void ListWidget::setScrollRanges(int lastVerticalPosition)
{
    const int rows = grid().visibleRows;
    setScrollRange(0, std::max(lastVerticalPosition, 0));
    setScrollPage(rows - 1);
    setHorizontalScrollRange(0, std::max(itemCount() / rows - 1, 0));
    setHorizontalScrollPage(grid().columns);
    syncScrollBars();
}

void ListWidget::syncScrollBars()
{
    setScrollPosition(m_top);
    setHorizontalScrollPosition(m_top / std::max(grid().visibleRows, 1));
}

AttachedScrollBar* ListWidget::providedScrollBar()
{
    AttachedScrollBar* bar = parent() ? parent()->providedChildScrollBar() : nullptr;
    if (bar)
        bar->show();
    return bar;
}

void ListWidget::returnScrollBar(AttachedScrollBar& bar)
{
    bar.hide();
    if (parent())
        parent()->returnChildScrollBar(bar);
}

void ListWidget::scrollTo(int top)
{
    // The lower bound is applied last so that an empty list, whose upper bound is -1, ends at 0.
    m_top = std::max(std::min(top, itemCount() - 1), 0);
    syncScrollBars();
    redraw();
}

void ListWidget::scrollToSelection()
{
    // Wrapped items take more than one row, so in a single column a count within the capacity does
    // not prove that everything fits; lastTop does.
    if (itemCount() <= m_capacity && (isGrid() || lastTop() == 0))
        m_top = 0;
    // This needs a selected item that exists: with -1 and a top of 0 the loop would not end.
    // select checks that before calling.
    while (selectedIndex() < m_top)
        m_top = std::max(m_top - scrollStep(), 0);
    while (m_capacity > 0 && selectedIndex() >= m_top + m_capacity)
        m_top += scrollStep();
    syncScrollBars();
}

void ListWidget::select(int index, bool notify)
{
    if (index == selectedIndex() && !reportUnchanged)
        return;
    model().selectedIndex = index;
    const WidgetRef<> self = this;
    if (hasItem(index)) {
        scrollToSelection();
        reportSelection(notify ? Audience::ParentWithButton : Audience::Callback);
    }
    if (self)
        redraw();
}

void ListWidget::selectValue(int value)
{
    const int index = model().indexOfId(value);
    select(hasItem(index) ? index : -1);
}

void ListWidget::reportSelection(Audience audience)
{
    if (!hasItem(selectedIndex()))
        return;
    // Whatever is needed later is fetched before the callback, which may destroy the list. From
    // then on only locals are used, and the parent is checked again before each call to it.
    const int value = selectedId();
    const bool rightButton = m_rightButton;
    const WidgetRef<> listener = audience == Audience::Callback ? nullptr : parent();
    if (const auto callback = onSelect)
        callback(value);
    if (listener)
        listener->onChildListSelect(value);
    if (listener && audience == Audience::ParentWithButton)
        listener->onChildListSelectEx(value, rightButton);
    if (listener)
        listener->playSound(WidgetSound::ListSelected);
}

} // namespace engine
