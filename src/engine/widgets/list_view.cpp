/*
 * Lays out, draws and operates a group of options of which one is current. create runs layout,
 * which turns the item count into rows and columns and gives each item a span in text lines;
 * rowRect and itemAt then use the spans to place an item and to find the one under the pointer.
 * Clicks and keys end in makeCurrent or choose, whose callbacks may destroy the list, so code that
 * follows them must check before touching a member.
 */
#include "engine/widgets/list_view.h"

#include "engine/engine.h"
#include "engine/widgets/box_pictures.h"

namespace engine {
namespace {

constexpr int kUnlimitedWidth = 100'000;
constexpr int kOutlineOverhang = 2;

} // namespace

ListView::ListView(Engine& engine, TextList* sharedModel)
    : BoxListBase(engine, sharedModel), hoverTextColour(style().text.styleColours(TextStyle::Plain).colour),
      currentTextColour(hoverTextColour)
{
    takeDefaults();
}

Status ListView::loadDefaultPictures(Engine& engine)
{
    BoxPictures& boxes = engine.shared<BoxPictures>();
    engine.shared<ListViewStyle>().pictures = {.normal = &boxes.empty, .current = &boxes.ticked, .hover = &boxes.empty};
    return boxes.load(engine);
}

void ListView::takeDefaults()
{
    const ListViewStyle& defaults = engine().shared<ListViewStyle>();
    setPictures(defaults.pictures);
    outlineColour = defaults.outline;
    onCurrentChanged = nullptr;
    onChoose = nullptr;
    m_soundedHover = -1;
}

void ListView::reset()
{
    ListBase::reset();
    takeDefaults();
}

void ListView::setPictures(const OptionPictures& pictures)
{
    normalPicture = pictures.normal;
    currentPicture = pictures.current;
    hoverPicture = pictures.hover;
}

Status ListView::layout()
{
    const int count = itemCount();
    if (count == 0)
        return Status::NotInitialised;
    applyTextLook();

    TextListStyle& look = style();
    // The empty list has to be turned away before this, as clamp needs an upper bound that is not
    // below 1.
    int rows = std::clamp(look.maximumVisibleRows, 1, count);
    if (rows < count) {
        // With 10 items and at most 4 rows this gives 10 / 4 + 1 = 3 columns, and 10 / 3 rounded
        // up gives 4 rows. The added column keeps the rows within the maximum.
        look.requestedColumns = count / rows + 1;
        rows = (count + look.requestedColumns - 1) / look.requestedColumns;
    }
    model().layout.visibleRows = rows;
    layOutGrid(largestOf({normalPicture, currentPicture, hoverPicture}));

    const int available =
        givenWidth() ? *givenWidth() / grid().columns - 2 * look.sideMargin - look.textIndent : kUnlimitedWidth;
    // A text 250 wide with 100 available spans 250 / 100 + 1 = 3 lines. Without a given width the
    // room is so large that ordinary texts get one line.
    for (TextListItem& item : model().items)
        item.span = canvas().textWidth(item.text) / std::max(available, 1) + 1;
    return Status::Ok;
}

Status ListView::create(Widget& parent, Point at, WidgetFlags flags)
{
    const Status status = layout();
    return status == Status::Ok ? createWidget(parent, at, flags) : status;
}

int ListView::textHeight(int index) const
{
    return canvas().lineHeight() * model().items[index].span;
}

Rect ListView::rowRect(int index) const
{
    Point corner = cellCorner(index);
    for (int before = 0; before < index; ++before)
        if (model().items[before].span > 1)
            corner.y += std::max(textHeight(before) - grid().rowHeight, 0);
    return Rect::at(corner, {grid().columnWidth, std::max(grid().rowHeight, textHeight(index))});
}

int ListView::itemAt(Point at) const
{
    if (at.x < 0 || at.y < 0)
        return -1;
    for (int row = 0; row < std::min(itemCount(), grid().visibleRows); ++row) {
        // Row heights are taken off until y runs out: with rows 20 apart, y = 45 goes to 25, 5 and
        // -15, so row 2 is hit.
        at.y -= std::max(grid().rowHeight + style().spacing, textHeight(row));
        if (at.y <= 0) {
            // Items run down the columns, so with 4 rows, column 1 and row 2 mean item 6. The last
            // column may be partly empty, hence the check.
            const int index = columnAt(at.x) * grid().visibleRows + row;
            return hasItem(index) ? index : -1;
        }
    }
    return -1;
}

void ListView::drawItem(int index, bool current)
{
    if (!parent() || !hasItem(index))
        return;
    const bool hovered = index == model().hoverIndex;
    const RowState state = current ? RowState::Selected : hovered ? RowState::Hovered : RowState::Plain;
    const bool hasPictures = normalPicture && currentPicture;
    const Sprite* picture = current ? currentPicture : hovered ? hoverPicture : normalPicture;

    Rect area = rowRect(index);
    if (drawRowBackground(index, state, area, hasPictures ? picture : nullptr) && hasPictures && (current || hovered))
        canvas().setTextColours(current ? currentTextColour : hoverTextColour);

    const TextListItem& item = model().items[index];
    area.left += style().textIndent;
    drawItemText(item.text, area, item.span > 1);
    if (current && !outlineColour.isNone()) {
        area.left -= kOutlineOverhang;
        canvas().drawBevelRect(area, outlineColour, outlineColour);
    }
}

void ListView::makeCurrent(int index)
{
    model().selectedIndex = index;
    model().hoverIndex = m_soundedHover = -1;
    redraw();
    // A copy is called because the callback may replace onCurrentChanged or destroy the list;
    // nothing after the call uses a member.
    if (const auto callback = onCurrentChanged)
        callback(index);
}

void ListView::choose()
{
    if (const auto callback = onChoose; callback && hasItem(selectedIndex()))
        callback(selectedId());
}

void ListView::onHovered(int index)
{
    if (std::exchange(m_soundedHover, index) != index)
        playSound(WidgetSound::ChildButtonHovered);
}

void ListView::onMouseLeave(Point at)
{
    m_soundedHover = -1;
    BoxListBase::onMouseLeave(at);
}

void ListView::onLeftButtonDown(Point at)
{
    const int index = itemAt(at);
    if (index < 0)
        return;
    const WidgetRef<> self = this;
    if (index == selectedIndex())
        choose();
    else
        makeCurrent(index);
    if (self)
        sendOkIfAsked();
}

void ListView::onLeftDoubleClick(Point /*at*/)
{
    choose();
}

bool ListView::onKeyDown(KeyCode key)
{
    const std::optional<int> index = indexAfterKey(selectedIndex(), key);
    if (index)
        makeCurrent(*index);
    // The index is a local, so it can still be returned if the callback has destroyed the list.
    return index.has_value();
}

} // namespace engine
