/*
 * Draws the scrolling list and works out where each row lies. draw paints the background and the
 * outer frame, then calls drawItem for the items from the top one on, which takes the place from
 * rowRect and the look from isRowSelected. At several stages a callback or the parent may take
 * over, and the list draws what they leave to it. Text colours are set on the canvas anew for each
 * row, so that a selected row does not colour the next.
 */
#include "engine/widgets/list_widget.h"

namespace engine {

Rect ListWidget::rowRect(int index) const
{
    const TextListStyle& look = style();
    const Rect first{look.sideMargin, look.topMargin, grid().columnWidth - look.sideMargin,
                     look.topMargin + grid().rowHeight};
    if (isGrid()) {
        // With 5 rows and item 5 at the top, item 12 is 7 places on: column 1, row 2.
        const int inView = index - m_top;
        return first.moved({inView / grid().visibleRows * (grid().columnWidth + look.spacing),
                            inView % grid().visibleRows * rowPitch()});
    }
    int linesAbove = 0;
    // Items above count by their lines: after items of 1 and 3 lines the next row starts 4 pitches
    // down.
    for (int above = m_top; above < index && hasItem(above); ++above)
        linesAbove += model().items[above].span;
    Rect row = first.moved({0, linesAbove * rowPitch()});
    if (hasItem(index))
        row.bottom += (model().items[index].span - 1) * rowPitch();
    return row;
}

bool ListWidget::isRowSelected(int index) const
{
    return hasItem(index) && (multiSelect ? model().items[index].marked : index == selectedIndex());
}

void ListWidget::draw()
{
    if (!parent())
        return;
    canvas().resetClipRect();
    drawBackground();
    drawOuterFrame();
    for (int index = m_top; index < std::min(m_top + m_capacity, itemCount()); ++index)
        drawItem(index);
    canvas().resetClipRect();
}

void ListWidget::drawBackground()
{
    // The value and index are a mere 0 here and belong to no item, so a callback has to look at
    // the row pointer before it uses them.
    if ((onBackground && onBackground(*this, 0, 0, nullptr)) || parent()->drawChildBackground(*this))
        return;
    if (borderSet)
        canvas().drawBorderBox(canvas().bounds(), *borderSet);
    else
        copyParentBackground(style().backgroundColour);
}

void ListWidget::drawOuterFrame()
{
    canvas().drawBevelRect(canvas().bounds(), style().frameLight, style().frameDark, style().frameCount);
}

void ListWidget::applyRowLook(bool selected)
{
    applyTextLook();
    if (!selected)
        return;
    for (const TextStyle each : {TextStyle::Plain, TextStyle::Brace, TextStyle::Bracket}) {
        TextColours colours = canvas().styleColours(each);
        colours.colour = selectedTextColour.isNone() ? style().backgroundColour : selectedTextColour;
        canvas().setStyleColours(each, colours);
    }
}

/// True when the owner has drawn it, and so shows the selection in its own way.
bool ListWidget::drawRowBackground(int index, const Rect& row)
{
    const int value = model().items[index].value;
    if (onBackground && onBackground(*this, value, index, &row))
        return true;
    const RowState unselected = index == model().hoverIndex ? RowState::Hovered : RowState::Plain;
    if (parent()->drawListRowBackground(*this, value, isRowSelected(index) ? RowState::Selected : unselected, row))
        return true;
    if (!borderSet)
        copyParentBackgroundRect(row, style().backgroundColour);
    // Restoring the row's background may have covered part of the frame. The clip set by drawItem
    // keeps this repainting within the row.
    drawOuterFrame();
    return false;
}

void ListWidget::drawItem(int index)
{
    // In a single column rowRect would place an item from above the top onto the first visible
    // row.
    if (!parent() || !hasItem(index) || index < m_top)
        return;
    const TextListItem& item = model().items[index];
    const Rect row = rowRect(index);
    const Canvas::ClipScope clip(canvas(), row);

    // The owner's background sees the row's colours, and may change them.
    applyRowLook(isRowSelected(index));
    // drawRowBackground has to stand first: behind isRowSelected it would be skipped for
    // unselected rows, and they would get no background.
    const bool showsSelection = !drawRowBackground(index, row) && isRowSelected(index);
    if (onRowDecorate)
        onRowDecorate(*this, item.value, index, row);
    if (onRowDraw && onRowDraw(*this, item.value, index, row, item.text))
        return;

    if (showsSelection && hasFocus() && !selectedFillColour.isNone())
        copyParentBackgroundRect(row, selectedFillColour);
    // This is the inset that layOutWidth reserves on each side, 3 for a frame of 2.
    Rect textArea = row.inflated(-(frameWidth + 1), 0);
    textArea.left += style().textIndent;
    drawItemText(item.text, textArea, item.span > 1);
    if (showsSelection)
        drawSelectionFrame(row);
}

void ListWidget::drawSelectionFrame(const Rect& row)
{
    canvas().drawBevelRect(row, m_selectionLight, m_selectionDark, frameWidth);
}

} // namespace engine
