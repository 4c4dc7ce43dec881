/*
 * Sets up and paints a list whose owner draws the rows. prepare comes first, then the callbacks
 * and addRow, then showIn, because prepare resets the widget and clears the dimmed flags. m_dimmed
 * runs parallel to the model's items, so rows have to be added through addRow, or isDimmed would
 * throw for the missing index.
 */
#include "screens/common/owner_draw_list.h"

#include "interface/style/colours.h"

namespace screens {
namespace {

constexpr auto kDimmedText = engine::Colour::raw(0x4210);

} // namespace

void OwnerDrawList::prepare(const engine::Rect& area, int rowHeight, const engine::Font& font)
{
    reset();
    setupInRect(area);
    m_dimmed.clear();
    model().selectedIndex = -1;
    selectedTextColour = interface::kSelectedText;
    frameWidth = 0;

    engine::TextListStyle& look = style();
    look.flags.clear(engine::TextListFlag::ClickSendsOk);
    look.fixedRowHeight = rowHeight;
    look.spacing = look.frameCount = look.sideMargin = look.topMargin = look.bottomMargin = 0;
    look.text = {};
    look.text.setFonts(font);
    look.text.setTextColours(interface::kBlack);
}

void OwnerDrawList::addRow(std::string_view text, int value, bool dimmed)
{
    model().addItem(text, value);
    m_dimmed.push_back(dimmed);
}

void OwnerDrawList::showIn(Widget& parent)
{
    create(parent, style().position, engine::WidgetFlag::Transparent);
    show();
}

void OwnerDrawList::drawItem(int index)
{
    if (!hasItem(index) || index < top())
        return;
    const engine::TextListItem& item = model().items[index];
    const engine::Rect row = rowRect(index);
    const engine::Canvas::ClipScope clip(canvas(), row);

    applyRowLook(isRowSelected(index));
    if (isDimmed(index))
        canvas().setTextColours(kDimmedText);
    // Decoration goes under the text. An onRowDraw that answers true has painted the row itself,
    // so the standard text and the selection frame are both left out.
    if (onRowDecorate)
        onRowDecorate(*this, item.value, index, row);
    if (onRowDraw && onRowDraw(*this, item.value, index, row, item.text))
        return;
    drawItemText(item.text, row, /*wrapped=*/false);
    if (isRowSelected(index))
        drawSelectionFrame(row);
}

} // namespace screens
