/*
 * Paints a small frameless window with an island, a title and a subtitle, and takes it away by
 * itself. `ShowOverParent` shows it, starts a timer and watches the whole application's events;
 * the timeout and a key or mouse press both end in `closeSplash`. Closing also deletes the object,
 * so it has to be created with `new`.
 */
#include "editor/splash_window.h"

#include "editor/drawing.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace editor {
namespace {

constexpr QSize kSplashSize{531, 400};
constexpr int kShownForMs = 2500;

using namespace drawing;

/// A small island of diamond tiles, as the map shows them, with the sea around it.
void drawIsland(QPainter& painter, QPointF centre)
{
    constexpr double kHalf = 26;
    constexpr int kRings = 3;
    for (int row = -kRings; row <= kRings; ++row) {
        for (int column = -kRings; column <= kRings; ++column) {
            const int reach = std::abs(row) + std::abs(column);
            // The centre is light grass and its four neighbours grass. At distance 2 the tiles on
            // the axes are desert and the diagonal ones, such as (1, 1), grass; the grid's
            // corners, up to distance 6, are sea.
            const QColor ground = reach <= 1   ? ((row + column) % 2 == 0 ? kLightGrass : kGrass)
                                  : reach == 2 ? (row == 0 || column == 0 ? kDesert : kGrass)
                                  : reach == 3 ? kShallows
                                               : kSea;
            // One column on moves 26 right and 13 down, one row on 26 left and 13 down.
            const QPointF at = centre + QPointF((column - row) * kHalf, (column + row) * kHalf / 2);
            painter.setPen(QPen(kSlateDark, 1));
            painter.setBrush(ground);
            painter.drawPolygon(diamond(at, kHalf));
        }
    }
    // A peak in the middle.
    painter.setPen(QPen(kDarkGold, 1.5));
    painter.setBrush(kParchment);
    painter.drawPolygon(QPolygonF({centre + QPointF(-14, 4), centre + QPointF(0, -26), centre + QPointF(14, 4)}));
}

} // namespace

CSplashWnd::CSplashWnd(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(kSplashSize);
    setAttribute(Qt::WA_DeleteOnClose);
}

void CSplashWnd::ShowOverParent()
{
    // `geometry` is in screen coordinates only for a top-level parent.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    show();
    raise();
    qApp->installEventFilter(this);
    QTimer::singleShot(kShownForMs, this, &CSplashWnd::closeSplash);
}

// May run more than once, as each press queues a call; timers bound to `this` lapse once it is
// deleted.
void CSplashWnd::closeSplash()
{
    qApp->removeEventFilter(this);
    close();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // The press still goes where it was meant.
        QTimer::singleShot(0, this, &CSplashWnd::closeSplash);
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, kSlateLight);
    background.setColorAt(1, kSlateDark);
    painter.fillRect(rect(), background);
    painter.setPen(QPen(kDarkGold, 4));
    // Half the 4-pixel pen falls outside the rectangle, so an inset of 2 puts the frame flush with
    // the window's edge.
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
    painter.setPen(QPen(kGold, 1));
    painter.drawRect(rect().adjusted(7, 7, -8, -8));

    // The lowest tile centre is at 150 + 6 * 13 = 228, above the title at 250.
    drawIsland(painter, QPointF(width() / 2.0, 150));

    QFont title = font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(kGold);
    painter.drawText(QRect(0, 250, width(), 44), Qt::AlignCenter, tr("Orv3Edit"));
    QFont subtitle = font();
    subtitle.setPointSize(11);
    painter.setFont(subtitle);
    painter.setPen(kParchment);
    painter.drawText(QRect(0, 296, width(), 24), Qt::AlignCenter, tr("Scenarios, maps and rules for Orvelanda III"));
}

} // namespace editor
