/*
 * Lays out a form as a grid of cells, each with a label on the left and an edit box in the rest. A
 * field's slot in m_fields has the same index as its label in the model, and addField fills both.
 * create runs layout first, because the widget's size and the places of the boxes come from the
 * measured grid, and then makes the boxes from the stored texts and lengths. draw paints only the
 * labels, in the cells that cellRect also gave the boxes. Once a box exists, the player's text is
 * read from it and not from the slot.
 */
#include "engine/widgets/edit_list_view.h"

#include "base/math.h"

namespace engine {
namespace {

constexpr int kNarrowestField = 10;

} // namespace

void EditListView::reset()
{
    ListBase::reset();
    m_fields = {};
}

Status EditListView::addField(std::string_view label, std::optional<std::string_view> defaultText, int maxLength)
{
    const int index = itemCount();
    if (index >= kMostFields)
        return Status::Failed;
    if (defaultText)
        setDefaultText(*defaultText, index);
    m_fields[index].maxLength = maxLength;
    model().addItem(label, index);
    return Status::Ok;
}

// Ignores an index outside the slots. The text is handed to the box when createEditBox runs, so a
// later change does not reach a box that already exists.
void EditListView::setDefaultText(std::string_view text, int index)
{
    if (base::inRange(index, kMostFields))
        m_fields[index].defaultText = text;
}

// Covers the slots without a label too, but addField then writes its own length over this one, so
// call it after the fields are added and before their boxes are made.
void EditListView::setAllMaxLengths(int length)
{
    for (Field& field : m_fields)
        field.maxLength = length;
}

EditBox* EditListView::editBox(int index) const
{
    return base::inRange(index, kMostFields) ? m_fields[index].box.get() : nullptr;
}

std::optional<std::string_view> EditListView::text(int index) const
{
    const EditBox* box = editBox(index);
    return box ? std::optional<std::string_view>(box->text()) : std::nullopt;
}

Status EditListView::layout()
{
    if (itemCount() == 0)
        return Status::NotInitialised;
    // The widths below are measured on the canvas, so it needs the list's fonts first.
    applyTextLook();
    const TextListStyle& look = style();
    m_widestLabel = widestText();
    int fieldWidth = 0;
    for (const Field& field : m_fields)
        if (const int width = canvas().textWidth(field.defaultText); width > fieldWidth)
            fieldWidth = width + 2 * look.sideMargin;

    TextListLayout& result = model().layout;
    result.columnWidth =
        look.textIndent + 2 * (look.spacing + look.sideMargin) + std::max(fieldWidth, kNarrowestField) + m_widestLabel;
    // A given width keeps the column width and takes as many whole columns as fit: 300 with
    // columns of 104 gives 2. Without one, the requested columns share the total: two of them in
    // 300 become 150 each.
    if (givenWidth()) {
        result.total.width = *givenWidth();
        result.columns = std::max(result.total.width / result.columnWidth, 1);
    } else {
        result.columns = std::max(look.requestedColumns, 1);
        result.total.width = std::max(look.size.width, result.columnWidth * result.columns);
        result.columnWidth = result.total.width / result.columns;
    }

    result.rowHeight = std::max(canvas().lineHeight() + look.spacing, 1);
    const int rows = givenHeight() ? *givenHeight() / result.rowHeight : std::min(itemCount(), look.maximumVisibleRows);
    result.visibleRows = std::max(rows, 1);
    result.total.height = givenHeight().value_or(look.spacing + result.rowHeight * result.visibleRows);
    return Status::Ok;
}

int EditListView::shownFieldCount() const
{
    // An item without a cell in the grid gets neither a drawn label nor a box.
    return std::min({itemCount(), grid().columns * grid().visibleRows, kMostFields});
}

Rect EditListView::cellRect(int index) const
{
    // Cells run down a column before the next one starts: with 3 rows, index 4 is in column 1, row
    // 1.
    const int rows = grid().visibleRows;
    return Rect::at(index / rows * grid().columnWidth + style().textIndent,
                    style().spacing / 2 + index % rows * grid().rowHeight, grid().columnWidth,
                    grid().rowHeight - style().spacing);
}

Status EditListView::create(Widget& parent, Point at, WidgetFlags flags)
{
    layout();
    Status status = createWidget(parent, at, flags);
    for (int index = 0; index < shownFieldCount() && status == Status::Ok; ++index)
        status = createEditBox(index);
    return status;
}

Status EditListView::createEditBox(int index)
{
    const TextListStyle& look = style();
    Field& field = m_fields[index];
    field.box = std::make_unique<EditBox>(engine());
    EditBox& box = *field.box;

    Rect area = cellRect(index);
    area.left += 2 * look.spacing + m_widestLabel;
    if (const Status status = box.create(area, *this, EditBox::TabOrder::Wrap); status != Status::Ok)
        return status;

    box.setMasked(look.flags.has(TextListFlag::MaskedFields));
    box.canvas().setTextLook(look.text);
    box.style().background = look.backgroundColour;
    box.style().bevelLight = look.frameLight;
    box.style().bevelDark = look.frameDark;
    box.style().bevelLines = look.frameCount;
    box.style().margin = look.sideMargin;
    box.setMaxLength(field.maxLength);
    box.setText(field.defaultText);
    box.show();
    return Status::Ok;
}

void EditListView::draw()
{
    if (!parent())
        return;
    copyParentArea(canvas().bounds());
    for (int index = 0; index < shownFieldCount(); ++index)
        canvas().drawTextLeftInRect(model().items[index].text, cellRect(index).moved({style().sideMargin, 0}));
}

void EditListView::onFocus(bool gained)
{
    if (Widget* box = focusedChild())
        box->onFocus(gained);
}

void EditListView::focusNext()
{
    if (Widget* box = focusedChild())
        box->focusNext();
    else
        Widget::focusNext();
}

} // namespace engine
