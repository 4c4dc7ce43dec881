/*
 * Shows the map as staggered 128 by 64 pixel diamonds in a scrolling view, and turns viewport
 * points back into tiles and vertices. Positions count half tiles, so the scroll offset and the
 * shift of a map without wrapping enter every conversion, in opposite directions for drawing and
 * for picking. A repaint lists the tiles that touch the dirty area, then hands control to the
 * inherited renderer, whose drawing hooks here use that list and a painter set just for the call.
 * The map is fetched from the document on each use, so scroll ranges must be recomputed whenever
 * its size or wrapping changes.
 */
#include "editor/map/map_view.h"

#include "base/path_resolver.h"
#include "editor/document/document.h"

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace editor {
namespace {

using core::TilePos;

constexpr int kHalfWidth = 64;  ///< Pixels across one map unit.
constexpr int kHalfHeight = 32; ///< Pixels down one map unit.
// A tile's box is two map units wide and two high, so neighbours in one row stand two apart in x,
// and diagonal neighbours one apart in both x and y.
constexpr int kLineWidth = 128;
constexpr int kLineHeight = 64;
/// The wheel's turn by one notch.
constexpr int kWheelNotch = 120;
/// Map units beyond a repainted area whose pieces may still reach into it: tall art rises, wide art overlaps.
constexpr int kPaintMargin = 2;
/// Map units around a tile that a change there may draw differently.
constexpr int kRedrawBefore = 3;
// Counted from the tile's left or top edge: two units for the tile itself and three beyond it,
// which matches the three before it.
constexpr int kRedrawAfter = 5;

const QColor kGridColour(96, 96, 96);
const QColor kStartLabelColour(11, 135, 29);

} // namespace

// The document and the resolver are kept as references, so both must outlive the view.
COrv3EditView::COrv3EditView(COrv3EditDoc& document, const base::PathResolver& files, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_files(files)
{
    setMouseTracking(true);
    // Without tracking, move events arrive only while a button is held, and the tile under the
    // pointer could not be followed.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must cover the whole dirty area itself,
    // even when there is no map.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(kLineWidth);
    verticalScrollBar()->setSingleStep(kLineHeight);
    ResetBrushes();
}

void COrv3EditView::LoadTerrainArt()
{
    if (m_artLoaded)
        return;
    // Set before loading: a message box runs its own event loop, and a call arriving meanwhile
    // returns at once. A load that reported errors is not repeated either.
    m_artLoaded = true;
    m_art.load(m_files, [this](const QString& text) { QMessageBox::critical(this, tr("Orv3Edit"), text); });
}

void COrv3EditView::ResetView()
{
    ResetBrushes();
    UpdateScrollSizes();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    invalidate();
    emit statusChanged();
}

CEditMap& COrv3EditView::map()
{
    return m_document.Map();
}

const CEditMap& COrv3EditView::map() const
{
    return m_document.Map();
}

bool COrv3EditView::hasMap() const
{
    return map().tileCount() > 0;
}

int COrv3EditView::horizontalShift() const
{
    // Drawing subtracts this value and picking adds it; changing one side alone would make clicks
    // miss the tiles shown.
    return hasMap() && map().wrapsX() ? 0 : kHalfWidth;
}

QPoint COrv3EditView::scrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

bool COrv3EditView::IsOnMap(TilePos pos) const
{
    return hasMap() && map().inBounds(pos);
}

void COrv3EditView::invalidate()
{
    viewport()->update();
}

// Geometry

void COrv3EditView::UpdateScrollSizes()
{
    QSize total(kLineWidth, kLineHeight);
    if (hasMap()) {
        // A wrapping map shows its last column whole, so 100 units need 101 * 64 = 6464 pixels.
        // Without wrapping, half a tile is hidden at either side, which leaves 99 * 64 = 6336.
        const int columns = map().wrapsX() ? map().width + 1 : map().width - 1;
        total = QSize(kHalfWidth * columns, kHalfHeight * (map().height + 1));
    }
    const QSize page = viewport()->size();
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    // A map smaller than the viewport gets an empty range, which holds the scroll position at 0.
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, total.height() - page.height()));
}

COrv3EditView::Block COrv3EditView::blockAt(QPoint point) const
{
    const QPoint scrolled = point + scrollPosition();
    const int px = scrolled.x() + horizontalShift();
    const int py = scrolled.y();
    // Blocks start at even x and y. On an unscrolled map without wrapping, point (200, 50) gives
    // px = 264 and py = 50, hence block (4, 0) with 8 pixels across and 50 down.
    return {2 * (px / kLineWidth), 2 * (py / kLineHeight), px % kLineWidth, py % kLineHeight};
}

TilePos COrv3EditView::PointToTile(QPoint point) const
{
    // With no map there is no grid to divide by, so the scrolled pixel position is returned as it
    // is; IsOnMap rejects it.
    if (!hasMap()) {
        const QPoint scrolled = point + scrollPosition();
        return {scrolled.x(), scrolled.y()};
    }
    // The diamond's edges fall one pixel for every two across, hence the factors of 2. Each
    // quarter of the block is cut by one edge, and a point beyond it belongs to the diagonal
    // neighbour. For 8 across and 50 down in block (4, 0), 8 <= 2 * (50 - 32) holds, so the tile
    // is (3, 1).
    const auto [x, y, d, c] = blockAt(point);
    TilePos tile{x, y};
    if (c < kHalfHeight && d < kHalfWidth) {
        if (d <= 2 * (kHalfHeight - c))
            tile = {x - 1, y - 1};
    } else if (c < kHalfHeight) {
        if (d - kHalfWidth > 2 * c)
            tile = {x + 1, y - 1};
    } else if (d < kHalfWidth) {
        if (d <= 2 * (c - kHalfHeight))
            tile = {x - 1, y + 1};
    } else if (d - kHalfWidth > 2 * (kLineHeight - c)) {
        tile = {x + 1, y + 1};
    }
    return map().wrap(tile);
}

TilePos COrv3EditView::PointToVertex(QPoint point) const
{
    if (!hasMap()) {
        const QPoint scrolled = point + scrollPosition();
        return {scrolled.x(), scrolled.y()};
    }
    // The block's two diagonals split it into four triangles, each belonging to the diamond corner
    // it contains. For 8 across and 50 down in block (4, 0), 8 > 2 * (64 - 50) fails, so the left
    // corner (3, 0) is chosen.
    const auto [x, y, d, c] = blockAt(point);
    const TilePos left{x - 1, y};
    const TilePos top{x, y - 1};
    const TilePos right{x + 1, y};
    const TilePos bottom{x, y + 1};
    TilePos vertex;
    if (c < kHalfHeight && d < kHalfWidth)
        vertex = d <= 2 * c ? left : top;
    else if (c < kHalfHeight)
        vertex = d - kHalfWidth > 2 * (kHalfHeight - c) ? right : top;
    else if (d < kHalfWidth)
        vertex = d > 2 * (kLineHeight - c) ? bottom : left;
    else
        vertex = d - kHalfWidth > 2 * (c - kHalfHeight) ? right : bottom;
    return map().wrap(vertex);
}

void COrv3EditView::RedrawAroundTile(TilePos pos, int extra)
{
    const int widen = 2 * extra;
    const QPoint origin = scrollPosition();
    const int u = horizontalShift();
    const QRect area(
        QPoint((pos.x - kRedrawBefore - widen) * kHalfWidth - u, (pos.y - kRedrawBefore - widen) * kHalfHeight),
        QPoint((pos.x + kRedrawAfter + widen) * kHalfWidth - u, (pos.y + kRedrawAfter + widen) * kHalfHeight));
    viewport()->update(area.translated(-origin));
    // Across the seam of a wrapping map the same tiles are shown once more.
    if (hasMap() && map().wrapsX()) {
        // One full turn of the map in pixels. Both shifted copies are requested because the tile
        // may be near either edge; Qt clips whatever falls outside the viewport.
        const int period = map().width * kHalfWidth;
        viewport()->update(area.translated(-origin + QPoint(period, 0)));
        viewport()->update(area.translated(-origin - QPoint(period, 0)));
    }
}

// Painting

void COrv3EditView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::black);
    if (!hasMap())
        return;
    // Done on each repaint, before drawView, so the renderer works with the document's present map
    // and rules.
    attachMap(map(), m_document.Rules());

    const QPoint origin = scrollPosition();
    const int u = horizontalShift();
    const QRect area = event->rect().translated(origin);
    const int x0 = (area.left() + u) / kHalfWidth - kPaintMargin;
    const int x1 = (area.right() + u) / kHalfWidth + kPaintMargin;
    const int y0 = area.top() / kHalfHeight - kPaintMargin;
    // One row more than on the other sides, since art standing on rows below the area can rise
    // into it.
    const int y1 = area.bottom() / kHalfHeight + kPaintMargin + 1;

    // The tile comes from onMap, but the pixel place from the unwrapped x, so a tile seen across
    // the seam lands where it is shown. Rows run from top to bottom, so within a pass lower tiles
    // paint over upper ones.
    m_placements.clear();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (const std::optional<TilePos> pos = map().onMap({x, y}))
                m_placements.push_back({*pos, {x * kHalfWidth - u - origin.x(), y * kHalfHeight - origin.y()}});
        }
    }
    // The drawing hooks use this pointer unchecked, so they may run only inside drawView. It is
    // cleared afterwards because the painter is local to this call.
    m_painter = &painter;
    drawView();
    m_painter = nullptr;
}

void COrv3EditView::drawTiles(core::MapLayers layers)
{
    for (const Placement& placement : m_placements)
        drawTileLayers(placement.pos, placement.at, layers);
}

void COrv3EditView::drawPiece(core::ArtPiece piece, base::Point at)
{
    m_art.draw(*m_painter, piece, {at.x, at.y});
}

void COrv3EditView::drawResourceIcon(int icon, TilePos, base::Point at)
{
    // The map shows the icon's cell alone, without the shade that the game puts under it.
    m_art.draw(*m_painter, {core::ArtSet::Resources, 0, icon}, {at.x, at.y});
}

void COrv3EditView::drawGridCell(TilePos pos, base::Point at)
{
    if (!isGridOn())
        return;
    // The point passed in is the top left corner of the tile's box, not a corner of the diamond.
    const QPoint west(at.x, at.y + kHalfHeight);
    const QPoint north(at.x + kHalfWidth, at.y);
    const QPoint east(at.x + kLineWidth, at.y + kHalfHeight);
    const QPoint south(at.x + kHalfWidth, at.y + kLineHeight);
    m_painter->setPen(QPen(kGridColour, 1));
    const QPoint diamond[] = {west, north, east, south};
    m_painter->drawPolygon(diamond, 4);
    if (!m_gridCoordinates)
        return;
    const QString text = QStringLiteral("%1,%2").arg(pos.x).arg(pos.y);
    const QRect box(at.x, at.y, kLineWidth, kLineHeight);
    const QRect textBox = m_painter->fontMetrics().boundingRect(box, Qt::AlignCenter, text);
    m_painter->fillRect(textBox, Qt::white);
    m_painter->setPen(Qt::black);
    m_painter->drawText(box, Qt::AlignCenter, text);
}

void COrv3EditView::afterGrid(TilePos pos, base::Point at)
{
    if (!map().tileAt(pos).isStartingLocation())
        return;
    // The label sits on the bottom line of the tile's box, apart from the coordinates in its
    // centre.
    const QString text = tr("Player Start");
    const int height = m_painter->fontMetrics().height();
    const QRect box(at.x, at.y + kLineHeight - height, kLineWidth, height);
    const QRect textBox = m_painter->fontMetrics().boundingRect(box, Qt::AlignHCenter | Qt::AlignBottom, text);
    m_painter->fillRect(textBox, kStartLabelColour);
    m_painter->setPen(Qt::black);
    m_painter->drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
}

// Scrolling

void COrv3EditView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollSizes();
}

void COrv3EditView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp: down->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: down->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home:
        down->setValue(down->minimum());
        across->setValue(across->minimum());
        break;
    case Qt::Key_End:
        down->setValue(down->maximum());
        across->setValue(across->maximum());
        break;
    case Qt::Key_Left: across->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: across->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Up: down->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: down->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    // Other keys go to the base class, so that they are not swallowed here.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
}

void COrv3EditView::wheelEvent(QWheelEvent* event)
{
    // Without Shift, or with nothing to scroll sideways, the wheel keeps its ordinary behaviour.
    if (!(event->modifiers() & Qt::ShiftModifier) || horizontalScrollBar()->maximum() == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Forward scrolls left: as many lines as the system scrolls per notch, at most a page; a system that scrolls
    // by pages (no count of lines) moves a whole page.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int lines = QApplication::wheelScrollLines();
    // A notch back is -120; with 3 lines per notch that makes 3 steps, or 384 pixels to the right,
    // cut to one page in a narrower viewport.
    const int steps = -delta * lines / kWheelNotch;
    const int page = horizontalScrollBar()->pageStep();
    const bool byPage = lines <= 0 || steps == -1;
    const int amount = byPage ? (delta > 0 ? -page : page) : std::clamp(steps * kLineWidth, -page, page);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + amount);
    event->accept();
}

// Display switches

void COrv3EditView::OnViewGrid()
{
    toggleGrid();
    invalidate();
}

void COrv3EditView::OnViewGridCoordinates()
{
    m_gridCoordinates = !m_gridCoordinates;
    // Coordinates are drawn only as part of the grid. Switching them on therefore brings up a
    // hidden grid, while switching them off under a hidden grid changes nothing visible and needs
    // no repaint.
    if (isGridOn())
        invalidate();
    else if (m_gridCoordinates)
        OnViewGrid();
}

void COrv3EditView::OnViewFoodShieldIcons()
{
    m_foodShieldIcons = !m_foodShieldIcons;
    invalidate();
}

void COrv3EditView::OnViewCleanMap()
{
    m_cleanMap = !m_cleanMap;
    invalidate();
}

} // namespace editor
