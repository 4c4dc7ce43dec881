/*
 * Shows a list of check boxes whose ticks live in one 32-bit mask, apart from the items in the
 * model. Clicks and keys change the mask or the model's selection, then redraw and report the
 * whole mask. The setters that take a value look up its index first and then work on the bit.
 * Pictures come from the engine's shared style, copied at construction and at each reset.
 */
#include "engine/widgets/check_list_view.h"

#include "engine/engine.h"
#include "engine/widgets/box_pictures.h"

namespace engine {
namespace {

constexpr CheckListView::Mask bitOf(int index)
{
    // Index 33 shares bit 1. Without the `& 31`, a shift by 32 or more would be undefined.
    return CheckListView::Mask{1} << (index & 31);
}

} // namespace

CheckListView::CheckListView(Engine& engine, TextList* sharedModel) : BoxListBase(engine, sharedModel)
{
    takeDefaults();
}

Status CheckListView::loadDefaultPictures(Engine& engine)
{
    BoxPictures& boxes = engine.shared<BoxPictures>();
    // Lists copy these pointers when they are built or reset, so one built earlier keeps its old
    // pictures until its next reset. The sprites stay in the engine's shared object, and loading
    // fills them in place.
    engine.shared<CheckListStyle>() = {.unchecked = &boxes.empty, .checked = &boxes.ticked};
    return boxes.load(engine);
}

void CheckListView::takeDefaults()
{
    const CheckListStyle& defaults = engine().shared<CheckListStyle>();
    uncheckedPicture = defaults.unchecked;
    checkedPicture = defaults.checked;
    onCheckChanged = nullptr;
    onChoose = nullptr;
    m_mask = 0;
}

void CheckListView::reset()
{
    ListBase::reset();
    takeDefaults();
}

void CheckListView::setupInRect(const Rect& area)
{
    ListBase::setupInRect(area);
    m_mask = 0;
}

void CheckListView::addItem(std::string_view text, int value, bool checked)
{
    // Has to precede the adding, while the item count is still the new item's index. Writing the
    // bit for an unchecked item also clears what an earlier one left there.
    setCheckedAt(itemCount(), checked);
    model().addItem(text, value);
}

void CheckListView::setChecked(int value, bool checked)
{
    // A value that is not found gives the item count as index, which `hasItem` turns down.
    if (const int index = model().indexOfId(value); hasItem(index))
        setCheckedAt(index, checked);
}

bool CheckListView::isChecked(int value) const
{
    const int index = model().indexOfId(value);
    return hasItem(index) && isCheckedAt(index);
}

void CheckListView::setCheckedAt(int index, bool checked)
{
    m_mask = checked ? m_mask | bitOf(index) : m_mask & ~bitOf(index);
}

bool CheckListView::isCheckedAt(int index) const
{
    return (m_mask & bitOf(index)) != 0;
}

void CheckListView::setCheckedMask(Mask mask)
{
    m_mask = mask;
    redraw();
}

Status CheckListView::layout()
{
    if (itemCount() == 0)
        return Status::NotInitialised;
    applyTextLook();
    model().layout.visibleRows = itemCount();
    layOutGrid(largestOf({uncheckedPicture, checkedPicture}));
    return Status::Ok;
}

Status CheckListView::create(Widget& parent, Point at, WidgetFlags flags)
{
    layout();
    return createWidget(parent, at, flags);
}

Rect CheckListView::rowRect(int index) const
{
    return Rect::at(cellCorner(index), {grid().columnWidth, grid().rowHeight});
}

int CheckListView::itemAt(Point at) const
{
    // The gap below a row belongs to that row: with a height of 20 and a spacing of 6, y 22 is row
    // 0 and y 30 row 1. The minimum of 1 prevents a division by zero when nothing is laid out.
    const int row = at.y / std::max(grid().rowHeight + style().spacing, 1);
    // Items run down the columns: with 5 visible rows, row 1 of column 1 is item 6.
    const int index = columnAt(at.x) * grid().visibleRows + row;
    // A small negative y divides to row 0, so the sign is tested separately. The row limit keeps a
    // point below one column from naming an item in the next.
    return at.x >= 0 && at.y >= 0 && row < grid().visibleRows && hasItem(index) ? index : -1;
}

void CheckListView::drawItem(int index, bool checked)
{
    if (!parent() || !hasItem(index))
        return;
    const bool hovered = index == model().hoverIndex;
    // A tick outranks the pointer, so a checked row looks the same when hovered.
    const RowState state = checked ? RowState::Selected : hovered ? RowState::Hovered : RowState::Plain;
    const Sprite* picture = checked ? checkedPicture : uncheckedPicture;
    const Rect row = rowRect(index);
    drawRowBackground(index, state, row, checkedPicture && uncheckedPicture ? picture : nullptr);

    Rect textArea = row.moved({0, canvas().font().metrics().internalLeading});
    textArea.left += style().textIndent;
    drawItemText(model().items[index].text, textArea, true);
}

void CheckListView::reportMask()
{
    redraw();
    // Calling a copy lets the handler reset the list, which clears `onCheckChanged`, while it is
    // still running.
    if (const auto callback = onCheckChanged)
        callback(m_mask);
}

void CheckListView::onLeftButtonDown(Point at)
{
    const int index = itemAt(at);
    if (index < 0)
        return;
    toggleAt(index);
    model().selectedIndex = index;
    reportMask();
}

void CheckListView::onLeftDoubleClick(Point /*at*/)
{
    if (const auto callback = onChoose)
        callback(m_mask);
}

bool CheckListView::onKeyDown(KeyCode key)
{
    // Space without a valid selection falls through to the arrow handling. A key that only moves
    // the selection still reports the mask, unchanged.
    if (key == Key::Space && hasItem(selectedIndex()))
        toggleAt(selectedIndex());
    else if (const std::optional<int> index = indexAfterKey(selectedIndex(), key))
        model().selectedIndex = *index;
    else
        return false;
    reportMask();
    return true;
}

} // namespace engine
