/*
 * Shows pictures with optional captions in a grid that fills column by column. m_pictures and the
 * text model run in parallel by index, and layout() derives from them the cell sizes that spots
 * and drawing share. Scale and items therefore have to be set before create(). Clicks arrive as
 * spot events carrying a picture's value, while arrow keys work on indices; both end in
 * makeCurrent().
 */
#include "engine/widgets/picture_list_view.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCaptionGap = 4;

} // namespace

PictureListView::PictureListView(Engine& engine, TextList* sharedModel)
    : ListBase(engine, sharedModel), frameColour(engine.shared<PictureListStyle>().frameColour)
{}

void PictureListView::reset()
{
    ListBase::reset();
    m_pictures.clear();
    m_scale = {};
    m_largest = {};
    markCurrent = false;
    frameColour = engine().shared<PictureListStyle>().frameColour;
    onDrawPicture = nullptr;
    onPictureEvent.clear();
}

void PictureListView::addItem(const Sprite& picture, std::optional<std::string_view> caption, int value)
{
    // The sprite's address is kept, so it must outlive the list. Captions are matched by index: a
    // picture without one, added before one with a caption, would shift the later captions onto
    // the wrong pictures.
    m_pictures.push_back({&picture, value});
    if (caption)
        model().addItem(*caption, value);
}

void PictureListView::setScale(int numerator, int denominator)
{
    // One ratio serves both directions, and a denominator below 1 is raised to 1 so that scaling
    // cannot divide by zero.
    m_scale = {numerator, numerator, std::max(denominator, 1)};
}

// For an unknown value the answer is the number of pictures, not -1. Among equal values the first
// wins.
int PictureListView::indexOfValue(int value) const
{
    return static_cast<int>(std::ranges::find(m_pictures, value, &Picture::value) - m_pictures.begin());
}

Size PictureListView::scaledSize(const Sprite& picture) const
{
    return scaled(picture.size(), m_scale);
}

Status PictureListView::layout()
{
    const int count = itemCount();
    if (count == 0)
        return Status::NotInitialised;
    // Comes first because the line height below is read from the canvas.
    applyTextLook();

    m_largest = {};
    for (const Picture& picture : m_pictures) {
        const Size size = scaledSize(*picture.sprite);
        m_largest = {std::max(m_largest.width, size.width), std::max(m_largest.height, size.height)};
    }

    const TextListStyle& look = style();
    TextListLayout& result = model().layout;
    // A largest picture of 32, a line of 12 and spacing 4 make rows of 36. The floor of 1 keeps
    // the divisions below valid.
    result.rowHeight = std::max(std::max(m_largest.height, canvas().lineHeight()) + look.spacing, 1);
    result.columnWidth = std::max(widestText() + 2 * look.sideMargin + m_largest.width, 1);

    // A given height decides the rows: 150 with rows of 36 shows 4. Otherwise the item count does,
    // up to the style's maximum.
    const int rows = givenHeight() ? *givenHeight() / result.rowHeight : std::min(count, look.maximumVisibleRows);
    result.visibleRows = std::max(rows, 1);
    result.total.height = givenHeight().value_or(look.spacing + result.rowHeight * result.visibleRows);

    // Rounds up: 10 items in 4 rows need (10 + 3) / 4 = 3 columns.
    const int neededColumns = (count + result.visibleRows - 1) / result.visibleRows;
    result.columns = givenWidth() ? std::max(*givenWidth() / result.columnWidth, 1) : neededColumns;
    // Spacing lies between columns only: three of 100 with spacing 4 take 3 * 104 - 4 = 308.
    const int neededWidth = (result.columnWidth + look.spacing) * result.columns - look.spacing;
    result.total.width = givenWidth().value_or(std::max(look.size.width, neededWidth));
    return Status::Ok;
}

Status PictureListView::create(Widget& parent, Point at, WidgetFlags flags)
{
    // Fills in the grid and m_largest, which spotRect() needs.
    layout();
    const Status status = createWidget(parent, at, flags);
    // Only pictures that fit the grid get a spot and can be clicked.
    for (int index = 0; index < std::min(itemCount(), grid().columns * grid().visibleRows); ++index)
        spots().addSpot(index, m_pictures[index].value, spotRect(index));
    return status;
}

Rect PictureListView::spotRect(int index) const
{
    // With 4 rows, index 9 lies in column 2, row 1.
    const int column = index / grid().visibleRows;
    const int inset = std::abs(grid().rowHeight - m_largest.height) / 2;
    return Rect::at(column * (grid().columnWidth + style().spacing),
                    inset + index % grid().visibleRows * grid().rowHeight, m_largest.width,
                    column == 0 ? grid().rowHeight : m_largest.height - inset);
}

void PictureListView::draw()
{
    if (!parent())
        return;
    copyParentArea(canvas().bounds());
    for (int index = 0; index < itemCount(); ++index)
        drawItem(index);
}

void PictureListView::drawItem(int index)
{
    if (!parent() || !hasItem(index))
        return;
    const int rows = std::max(grid().visibleRows, 1);
    const int rowHeight = grid().rowHeight;
    const Rect cell = Rect::at(index / rows * (grid().columnWidth + style().spacing),
                               style().spacing / 2 + index % rows * rowHeight, grid().columnWidth, rowHeight);
    // Restores the parent's picture behind the cell, so an old frame or caption does not show
    // through.
    copyParentArea(cell);

    const Picture& picture = m_pictures[index];
    const Size size = scaledSize(*picture.sprite);
    // Smaller pictures are centred in the space of the largest one, which lets all captions start
    // at the same x within their cells.
    const Point at{cell.left + (m_largest.width - size.width) / 2, cell.top + (rowHeight - size.height) / 2};
    engine().graphics().setDrawScale(m_scale);
    if (onDrawPicture)
        onDrawPicture(*picture.sprite, *this, picture.value, at);
    else
        picture.sprite->draw(canvas(), at);
    // The scale is shared graphics state and must be put back, or later drawing would be scaled
    // too.
    engine().graphics().setDrawScale({});
    applyTextLook();

    if (markCurrent && index == selectedIndex())
        canvas().drawBevel(at + Point{0, 1}, at + Point{size.width - 1, rowHeight - 2}, frameColour, frameColour);
    // The model may hold fewer captions than there are pictures.
    if (index < model().itemCount())
        canvas().drawTextLeftInRect(model().items[index].text,
                                    {cell.left + m_largest.width + kCaptionGap, cell.top, cell.right, cell.bottom});
}

void PictureListView::makeCurrent(int index)
{
    model().selectedIndex = index;
    draw();
    update();
}

bool PictureListView::onSpotEvent(MouseEvent event, Point /*at*/, const Spot& spot)
{
    // The selection changes before the callback, which therefore sees the new one. Other mouse
    // events reach their callbacks without selecting.
    if (event == MouseEvent::LeftClick)
        makeCurrent(indexOfValue(spot.value));
    // The callback is copied so that it may clear or replace onPictureEvent while it runs.
    if (const auto entry = onPictureEvent.find(event); entry != onPictureEvent.end())
        if (const auto callback = entry->second)
            callback(spot.value);
    return true;
}

bool PictureListView::onKeyDown(KeyCode key)
{
    const int rows = grid().visibleRows;
    const int current = selectedIndex();
    int step = 0;
    switch (arrowOf(key)) {
    case Key::Up: step = -1; break;
    case Key::Down: step = 1; break;
    // A sideways step is one column, which is as many indices as there are rows.
    case Key::Left: step = grid().columns > 1 ? -rows : 0; break;
    case Key::Right: step = current < (grid().columns - 1) * rows ? rows : 0; break;
    default: return false;
    }
    // Steps beyond either end are ignored: Left from index 2 with 4 rows would give -2. The arrow
    // still counts as handled.
    if (step != 0 && hasItem(current + step))
        makeCurrent(current + step);
    return true;
}

void PictureListView::onFocus(bool /*gained*/)
{
    redraw();
}

} // namespace engine
