/*
 * Holds what the list widgets share: a TextList model with the items, the style and the computed
 * layout, shown on the canvas of an ImageWidget. A layout writes the grid into the model,
 * createWidget takes the widget's size from it, and cells are placed by the same numbers, so the
 * grid has to be laid out before the widget is made. Box lists fill their cells down each column,
 * and the arrow keys follow that order. The item under the pointer is kept in the model as
 * hoverIndex, and a change of it leads to a redraw.
 */
#include "engine/widgets/list_base.h"

#include "engine/engine.h"

namespace engine {

Key arrowOf(KeyCode key)
{
    constexpr std::pair<Key, Key> kArrows[] = {
        {Key::Up, Key::Numpad8}, {Key::Down, Key::Numpad2}, {Key::Left, Key::Numpad4}, {Key::Right, Key::Numpad6}};
    for (const auto& [arrow, keypad] : kArrows)
        if (key == arrow || key == keypad)
            return arrow;
    return Key::None;
}

// m_ownModel is declared before m_model, so it exists when the reference is bound to it; a shared
// model is neither created nor freed here.
ListBase::ListBase(Engine& engine, TextList* sharedModel)
    : ImageWidget(engine), m_ownModel(sharedModel ? nullptr : std::make_unique<TextList>(engine)),
      m_model(sharedModel ? *sharedModel : *m_ownModel)
{}

void ListBase::reset()
{
    ImageWidget::reset();
    m_model.clear();
}

std::string_view ListBase::selectedText() const
{
    const int index = selectedIndex();
    return index >= 0 && index < m_model.itemCount() ? std::string_view(m_model.items[index].text) : std::string_view();
}

std::optional<int> ListBase::givenWidth() const
{
    // The flag alone is not enough: a width of zero counts as not given.
    const bool given = style().flags.has(TextListFlag::WidthGiven) && style().size.width != 0;
    return given ? std::optional(style().size.width) : std::nullopt;
}

std::optional<int> ListBase::givenHeight() const
{
    const bool given = style().flags.has(TextListFlag::HeightGiven) && style().size.height != 0;
    return given ? std::optional(style().size.height) : std::nullopt;
}

int ListBase::widestText() const
{
    int widest = 0;
    for (const TextListItem& item : m_model.items)
        widest = std::max(widest, canvas().textWidth(item.text));
    return widest;
}

Status ListBase::createWidget(Widget& parent, Point at, WidgetFlags flags)
{
    flags.set(WidgetFlag::Child);
    flags.set(WidgetFlag::JoinsFocusRing, !parent.has(WidgetFlag::AlwaysFocused));
    style().position = at;
    const Size size{std::max(grid().total.width, 1), std::max(grid().total.height, 1)};
    const Status status = setup({.rect = Rect::at(at, size), .flags = flags, .parent = &parent});
    // setup has made the canvas anew, so the fonts and colours used for measuring have to be set
    // again.
    applyTextLook();
    return status;
}

void ListBase::copyParentArea(const Rect& area)
{
    if (const ImageWidget* under = parent()->asImageWidget())
        under->canvas().copyTo(canvas(), under->rectScreenToLocal(rectLocalToScreen(area)), area.topLeft());
    else
        canvas().fillRect(area, style().backgroundColour);
}

void ListBase::drawItemText(std::string_view text, const Rect& area, bool wrapped)
{
    // The text "Rome|12" puts Rome on the left and 12 on the right; without a bar the position is
    // npos and the first part is the whole text.
    const std::size_t bar = text.find('|');
    if (wrapped)
        canvas().drawWrappedText(text.substr(0, bar), area);
    else
        canvas().drawTextLeftInRect(text.substr(0, bar), area);
    if (bar != std::string_view::npos)
        canvas().drawTextRightInRect(text.substr(bar + 1), area);
}

void ListBase::sendOkIfAsked()
{
    if (parent() && style().flags.has(TextListFlag::ClickSendsOk))
        parent()->onCommand(kCommandOk);
}

Size BoxListBase::largestOf(std::initializer_list<const Sprite*> pictures)
{
    Size largest;
    for (const Sprite* picture : pictures) {
        if (!picture)
            return {};
        largest = {std::max(largest.width, picture->width()), std::max(largest.height, picture->height())};
    }
    return largest;
}

void BoxListBase::layOutGrid(Size pictureSize)
{
    TextListStyle& look = style();
    TextListLayout& result = model().layout;
    if (look.textIndent == 0)
        look.textIndent = pictureSize.width;
    result.rowHeight = std::max({look.fixedRowHeight.value_or(pictureSize.height), canvas().capHeight(), 1});
    result.columns = std::max(look.requestedColumns, 1);

    // With spacing 4, indent 16, a widest text of 80, two columns and side margins of 5, this
    // gives 200, and the width becomes 210 if neither the style nor the caller wants more. Each
    // column is then 200 / 2 - 4 = 96, just the indent and the text, and the total leaves out the
    // last column's spacing: 206.
    const int neededWidth = (look.spacing + look.textIndent + widestText()) * result.columns;
    const int width = givenWidth().value_or(std::max(look.size.width, neededWidth) + 2 * look.sideMargin);
    result.columnWidth = (width - 2 * look.sideMargin) / result.columns - look.spacing;
    result.total.width = givenWidth() ? width : width - look.spacing;

    if (givenHeight())
        result.visibleRows = std::max(*givenHeight() / result.rowHeight, 1);
    result.total.height = givenHeight().value_or((result.rowHeight + look.spacing) * result.visibleRows);
}

Point BoxListBase::cellCorner(int index) const
{
    // Index 7 with 5 rows is column 1, row 2; with columns 96 wide, rows 20 high, spacing 4 and a
    // side margin of 5, its corner is 105, 50.
    const int rows = std::max(grid().visibleRows, 1);
    const int spacing = style().spacing;
    return {index / rows * (grid().columnWidth + spacing) + style().sideMargin,
            index % rows * (grid().rowHeight + spacing) + spacing / 2};
}

int BoxListBase::columnAt(int x) const
{
    return x / std::max(grid().columnWidth + style().spacing, 1);
}

void BoxListBase::draw()
{
    if (!parent())
        return;
    if (!parent()->drawChildBackground(*this))
        copyParentArea(canvas().bounds());
    for (int index = 0; index < itemCount(); ++index)
        drawRow(index);
    invalidate();
}

bool BoxListBase::drawRowBackground(int index, RowState state, const Rect& row, const Sprite* picture)
{
    engine().graphics().setDrawScale({});
    applyTextLook();
    if (parent()->drawListRowBackground(*this, model().items[index].value, state, row))
        return false;
    copyParentArea(row);
    if (picture)
        picture->draw(canvas(), {row.left, row.top + (row.height() - picture->height()) / 2});
    return true;
}

std::optional<int> BoxListBase::indexAfterKey(int index, KeyCode key) const
{
    // A sideways step spans the rows of one column: with 5 rows, 7 leads to 2 or 12, or stays 7
    // where no such item exists.
    const auto movedBy = [&](int step) { return hasItem(index + step) ? index + step : index; };
    if (itemCount() == 0)
        return std::nullopt;
    // -1 stands for no item yet, and from there both Up and Down lead to 0; from one past the end,
    // Up leads to the last item.
    index = std::clamp(index, -1, itemCount());
    switch (arrowOf(key)) {
    case Key::Up: return std::max(index - 1, 0);
    case Key::Down: return std::min(index + 1, itemCount() - 1);
    case Key::Left: return movedBy(-grid().visibleRows);
    case Key::Right: return movedBy(grid().visibleRows);
    default: return std::nullopt;
    }
}

void BoxListBase::onMouseMove(Point at)
{
    const int index = itemAt(at);
    const int hovered = index >= 0 && showsHover(index) ? index : -1;
    // The exchange stores the new item and returns the old one, so moving about within one item
    // causes no redraw and onHovered runs once for each arrival.
    if (std::exchange(model().hoverIndex, hovered) == hovered)
        return;
    if (hovered >= 0)
        onHovered(hovered);
    redraw();
}

void BoxListBase::onMouseLeave(Point /*at*/)
{
    model().hoverIndex = -1;
    redraw();
}

void BoxListBase::onFocus(bool /*gained*/)
{
    redraw();
}

} // namespace engine
