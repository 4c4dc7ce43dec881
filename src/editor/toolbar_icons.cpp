/*
 * Draws the editor's command icons in code, so no image file is loaded. Most functions hand a
 * lambda to drawn(), which runs it at once on a clear square of kSide pixels and wraps the result
 * in a QIcon; program() prepares its own pixmaps because it needs several sizes. Shapes are
 * painted back to front, so a later call covers an earlier one. Call these functions after the
 * QGuiApplication exists, since QPixmap depends on it.
 */
#include "editor/toolbar_icons.h"

#include "editor/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace editor::icons {
namespace {

// The coordinates below are written for a square of this side; program() scales the painter to fit
// them to other sizes.
constexpr int kSide = 24;

using namespace drawing;

const QColor kRoad(0x9c, 0x7a, 0x4e);

QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSide, kSide);
    // A new QPixmap holds undefined pixels, and it cannot be filled while a painter is active on
    // it, so this comes before the painter.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// Leaves its pen and brush set on the painter, so callers choose their own before drawing on top.
void tile(QPainter& painter, QPointF centre, double halfWidth, const QColor& fill)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(fill);
    painter.drawPolygon(diamond(centre, halfWidth));
}

// The point (12, 14), two pixels below the middle, which leaves room above a tile for what stands
// on it.
const QPointF kCentre(kSide / 2.0, kSide / 2.0 + 2);

/// A sheet of paper with lines of writing.
void page(QPainter& painter, const QRectF& sheet)
{
    // Callers pass edges that end in .5, so that a pen one pixel wide covers whole pixels and
    // stays sharp under antialiasing.
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QPen(kSlateLight, 1));
    // The lines stop at least 1.5 above the lower edge: a sheet from 3.5 to 16.5 gets them at 6.5,
    // 9, 11.5 and 14.
    for (double y = sheet.top() + 3; y < sheet.bottom() - 1.5; y += 2.5)
        painter.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
}

} // namespace

// The blades end at y 15, which is also the top of the two rings: centre 18, radius 3.
QIcon cut()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(8, 3), QPointF(15.5, 15));
        painter.drawLine(QPointF(16, 3), QPointF(8.5, 15));
        painter.setPen(QPen(kInk, 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(7, 18), 3, 3);
        painter.drawEllipse(QPointF(17, 18), 3, 3);
    });
}

// The second sheet is filled white and so hides the corner of the first where they overlap.
QIcon copy()
{
    return drawn([](QPainter& painter) {
        page(painter, QRectF(3.5, 3.5, 11, 13));
        page(painter, QRectF(9.5, 8.5, 11, 13));
    });
}

QIcon paste()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kDarkGold);
        painter.drawRoundedRect(QRectF(3.5, 4.5, 14, 17), 1.5, 1.5);
        painter.setBrush(kGold);
        painter.drawRect(QRectF(7.5, 2.5, 6, 3));
        page(painter, QRectF(10.5, 9.5, 10, 12));
    });
}

// The four centres lie 11 apart across and 5.5 apart down, so diamonds twice as wide as high touch
// at their corners. No brush is set, which leaves them as outlines.
QIcon grid()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(kInk, 1.2));
        for (const QPointF offset :
             {QPointF(-5.5, -2.75), QPointF(5.5, -2.75), QPointF(-5.5, 2.75), QPointF(5.5, 2.75)})
            painter.drawPolygon(diamond(kCentre + offset, 5.5));
    });
}

QIcon terrainBrush()
{
    return drawn([](QPainter& painter) {
        tile(painter, kCentre, 11, kGrass);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLightGrass);
        painter.drawEllipse(kCentre + QPointF(-3, -1), 3, 1.5);
        painter.drawEllipse(kCentre + QPointF(3, 1.5), 2.5, 1.2);
    });
}

// The disc is centred at (12, 10) and reaches from y 5 to y 15, so it rises out of the tile.
QIcon resourceBrush()
{
    return drawn([](QPainter& painter) {
        tile(painter, kCentre, 11, kGrass);
        painter.setPen(QPen(kDarkGold, 1.2));
        painter.setBrush(kGold);
        painter.drawEllipse(kCentre + QPointF(0, -4), 5, 5);
    });
}

// The two lines cross near the middle of the tile, and the kSea one, drawn last, passes over the
// other.
QIcon overlayBrush()
{
    return drawn([](QPainter& painter) {
        tile(painter, kCentre, 11, kGrass);
        painter.setPen(QPen(kRoad, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kCentre + QPointF(-6, -3), kCentre + QPointF(6, 3));
        painter.setPen(QPen(kSea, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kCentre + QPointF(-5.5, 2.75), kCentre + QPointF(5.5, -2.75));
    });
}

// Fits a block of 2 * size + 1 tiles a side into the same width at each size, by dividing 11 by
// the number across. Size 0 gives one tile of half-width 11, and size 1 gives nine of about 3.67.
QIcon brushSize(int size)
{
    return drawn([size](QPainter& painter) {
        const int across = 2 * size + 1;
        const double half = 11.0 / across;
        for (int row = 0; row < across; ++row) {
            for (int column = 0; column < across; ++column) {
                // Rows and columns run along the diagonals. For size 1, row 0 and column 2 give x
                // 7.33 and y 0, the right-hand corner; taking off 2 * size puts the middle tile on
                // kCentre.
                const double x = (column - row) * half;
                const double y = (column + row - 2 * size) * half / 2;
                painter.setPen(Qt::NoPen);
                painter.setBrush(row == size && column == size ? kLightGrass : kGrass);
                // The factor 0.92 shrinks each diamond a little, so that a gap separates
                // neighbours without an outline.
                painter.drawPolygon(diamond(kCentre + QPointF(x, y), half * 0.92));
            }
        }
    });
}

QIcon generateMap()
{
    return drawn([](QPainter& painter) {
        const QRectF globe(2, 2, kSide - 4, kSide - 4);
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kOcean);
        painter.drawEllipse(globe);
        // Both pieces of land are closed outlines in one path, filled by a single call over the
        // ocean.
        QPainterPath land;
        land.moveTo(7, 6);
        land.cubicTo(12, 4, 14, 9, 11, 12);
        land.cubicTo(9, 15, 6, 13, 5, 10);
        land.closeSubpath();
        land.moveTo(14, 14);
        land.cubicTo(18, 12, 20, 16, 17, 19);
        land.cubicTo(15, 20, 13, 17, 14, 14);
        land.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGrass);
        painter.drawPath(land);
    });
}

QIcon contextHelp()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kEnamel);
        painter.drawEllipse(QRectF(9, 3, 13, 13));
        QFont mark = painter.font();
        // A size in pixels, not points, keeps the mark inside its 13-pixel disc whatever the
        // screen's resolution.
        mark.setPixelSize(11);
        mark.setBold(true);
        painter.setFont(mark);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(9, 3, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
        // The pointer that carries it.
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(2, 21), QPointF(5.5, 17.5), QPointF(8, 22.5),
                                       QPointF(10, 21.5), QPointF(7.5, 16.5), QPointF(12, 16.5)}));
    });
}

// Redraws the picture for each size rather than stretching one pixmap, so the shapes stay smooth
// at 64 as well as at 16.
QIcon program()
{
    QIcon icon;
    for (const int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The conversion to double matters: 16 / 24 in whole numbers would be 0, and nothing would
        // show. At 64 the factor is about 2.67.
        painter.scale(side / double(kSide), side / double(kSide));
        tile(painter, kCentre, 11.5, kSea);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGrass);
        painter.drawPolygon(diamond(kCentre + QPointF(0, -0.5), 7));
        painter.setBrush(kLightGrass);
        painter.drawEllipse(kCentre + QPointF(-2, -1), 2.5, 1.2);
        painter.setBrush(kDarkGold);
        painter.drawPolygon(
            QPolygonF({kCentre + QPointF(1, -1), kCentre + QPointF(3.5, -6), kCentre + QPointF(6, -1)}));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace editor::icons
