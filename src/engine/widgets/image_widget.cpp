/*
 * Gives a widget a canvas to draw on and takes that canvas to the screen. setup clears the earlier
 * state, creates the widget and then makes the canvases to match its client size. redraw runs draw
 * on the canvas and marks its area for repainting; the copy to the screen is a separate step in
 * composeToScreen, which shows whatever the canvas holds by then. A rebuilt canvas has to be drawn
 * again, as rebuildCanvas does for a visible widget. Frames made of pictures are drawn piece by
 * piece from one set of corners and edges.
 */
#include "engine/widgets/image_widget.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

/// The room that the four corners need; none when one is missing.
Size cornerRoom(const BorderSet& set)
{
    if (!set.topLeft || !set.topRight || !set.bottomLeft || !set.bottomRight)
        return {};
    return {
        std::max(set.topLeft->width() + set.topRight->width(), set.bottomLeft->width() + set.bottomRight->width()),
        std::max(set.topLeft->height() + set.bottomLeft->height(), set.topRight->height() + set.bottomRight->height())};
}

} // namespace

ImageWidget::ImageWidget(Engine& engine)
    : Widget(engine), m_canvas(engine, this), m_captionPainter(desktop().defaults().captionPainter)
{}

ImageWidget::~ImageWidget()
{
    // While its canvas still exists, since leaving the tree may compose the screen.
    Widget::reset();
}

Status ImageWidget::setup(const WidgetSettings& settings)
{
    // The caption may be a view of this widget's own caption, which reset can clear, so it is
    // copied first; the copy has to live until create has run.
    const std::string caption(settings.caption);
    WidgetSettings kept = settings;
    kept.caption = caption;
    reset();
    if (settings.flags.hasAny({WidgetFlag::PictureFrame, WidgetFlag::TakesFramePictures}))
        m_framePictures = desktop().defaults().framePictures;
    if (settings.flags.has(WidgetFlag::SecondCanvas))
        m_secondCanvas = std::make_unique<Canvas>(engine());
    if (const Status status = create(kept); status != Status::Ok)
        return status;
    setMinimumSize(cornerRoom(frameBorder()));

    Size size = clientSize();
    if (has(WidgetFlag::SizeIsClient)) {
        const int barWidth = desktop().defaults().scrollBarWidth;
        size.width += has(WidgetFlag::VerticalScrollBar) ? barWidth : 0;
        size.height += has(WidgetFlag::HorizontalScrollBar) ? barWidth : 0;
    }
    return createCanvases(size, kScreenDepth);
}

void ImageWidget::reset()
{
    // The widget leaves the tree first, since that can still compose the screen from the canvas
    // released next.
    Widget::reset();
    m_canvas.release();
    m_secondCanvas.reset();
    m_framePictures = {};
    // setup comes through here too, so a painter of the widget's own has to be set after it.
    m_captionPainter = desktop().defaults().captionPainter;
}

Status ImageWidget::createCanvases(Size size, int depth)
{
    // The flag replaces only the default depth; a caller that asks for another depth gets that
    // one.
    if (depth == kScreenDepth && has(WidgetFlag::EightBitCanvas))
        depth = 8;
    if (m_secondCanvas)
        m_secondCanvas->rebuild(size, depth);
    return m_canvas.rebuild(size, depth);
}

Status ImageWidget::resize(Size size, SizeOf which, int depth)
{
    adjustSize(size, which);
    if (which == SizeOf::Window)
        size = outerToClientSize(size);
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    // The new size is applied to the widget only once its canvas exists, and not after a failure.
    const Status status = createCanvases(size, depth);
    if (status == Status::Ok)
        applySize(size, SizeOf::Client);
    return status;
}

void ImageWidget::rebuildCanvas(Size size)
{
    if (size.width == 0 || size.height == 0)
        size = m_canvas.size();
    const int barWidth = desktop().defaults().scrollBarWidth;
    size.width -= has(WidgetFlag::VerticalScrollBar) ? barWidth : 0;
    size.height -= has(WidgetFlag::HorizontalScrollBar) ? barWidth : 0;
    createCanvases(size, m_canvas.depth());
    onResized();
    layoutChildren();
    if (isVisible())
        redraw();
}

void ImageWidget::redraw()
{
    // The flag stays set while drawing, so a redraw from the callback or from draw ends here
    // instead of recursing.
    if (std::exchange(m_drawing, true))
        return;
    // The callback or draw may destroy the widget, so this reference is tested before members are
    // used again, and the callback is run from a copy.
    const WidgetRef<> self = this;
    if (const auto preDraw = callbacks().preDraw)
        preDraw();
    if (self)
        draw();
    if (self) {
        m_drawing = false;
        invalidate();
    }
}

void ImageWidget::invalidateRect(const Rect& area)
{
    if (isVisible())
        desktop().invalidate(rectLocalToScreen(area.intersected(m_canvas.bounds())));
}

void ImageWidget::updateRect(const Rect& area)
{
    if (isVisible())
        desktop().repaint(rectLocalToScreen(area));
}

void ImageWidget::composeToScreen(const Rect& clip)
{
    Canvas& screen = engine().screen();
    const Canvas::ClipScope scope(screen, clip);
    if (has(WidgetFlag::Shaped)) {
        engine().graphics().setDrawScale({});
        m_canvas.drawAsSprite(screen, localToScreen({}));
    } else {
        // The target corner comes from the cut source, which keeps the picture in place: for a
        // widget at 100, 50, a clip from 90, 40 to 150, 80 is -10, -10 to 50, 30 locally, is cut
        // to start at 0, 0 and lands at 100, 50.
        const Rect source = rectScreenToLocal(clip).intersected(clientBounds()).intersected(m_canvas.bounds());
        m_canvas.copyTo(screen, source, localToScreen(source.topLeft()));
    }
}

void ImageWidget::copyParentBackgroundRect(const Rect& area, Colour colour)
{
    const ImageWidget* const under = parent() && has(WidgetFlag::Transparent) ? parent()->asImageWidget() : nullptr;
    if (under)
        under->m_canvas.copyTo(m_canvas, under->rectScreenToLocal(rectLocalToScreen(area)), area.topLeft());
    else
        m_canvas.fillRect(area, colour);
}

bool ImageWidget::activateLinkAt(Point at)
{
    const Spot* const spot = has(WidgetFlag::Disabled) ? nullptr : m_canvas.linkSpots().hitTest(at);
    if (!spot)
        return false;
    // A copy: following a link usually draws the canvas anew.
    const Link link = m_canvas.links()[spot->id];
    // Text targets go to the drop handler and numbers to the other; a link without a target gives
    // false and calls neither.
    if (link.id == Link::kTextTarget)
        return onDropLinkActivated(spot->id, link.text);
    return link.id != Link::kNoTarget && onLinkActivated(spot->id, link.id);
}

BorderSet ImageWidget::frameBorder() const
{
    const FramePictures& pictures = m_framePictures;
    return {.topLeft = hasTallTop() ? pictures.topLeft : pictures.thinTopLeft,
            .topRight = hasTallTop() ? pictures.topRight : pictures.thinTopRight,
            .bottomLeft = pictures.bottomLeft,
            .bottomRight = pictures.bottomRight,
            .top = hasTallTop() ? pictures.top : pictures.thinTop,
            .bottom = pictures.bottom,
            .left = pictures.left,
            .right = pictures.right};
}

void ImageWidget::drawFrame(FramePiece piece)
{
    if (has(WidgetFlag::PictureFrame))
        drawPieces(piece, [this](Canvas& canvas, FramePiece each) { drawPicturePiece(canvas, each); });
    else
        Widget::drawFrame(piece);
}

void ImageWidget::drawPicturePiece(Canvas& canvas, FramePiece piece)
{
    // Each piece shows its share of the whole frame's corners, but only its own edge.
    BorderSet set = frameBorder();
    // Taken out of the set because the top edge is tiled separately below, and only on the top
    // piece.
    const Sprite* const top = std::exchange(set.top, nullptr);
    if (piece != FramePiece::Bottom)
        set.bottom = nullptr;
    if (piece != FramePiece::Left || !set.topLeft || !set.bottomLeft)
        set.left = nullptr;
    if (piece != FramePiece::Right || !set.topRight || !set.bottomRight)
        set.right = nullptr;
    if (!set.bottomLeft || !set.bottomRight)
        set.bottom = nullptr;

    canvas.clear(canvas.colourKey());
    // The box has the size of the whole frame, shifted so that this piece's share falls on its
    // canvas: a bottom piece at 0, 140 draws the box from 0, -140.
    canvas.drawBorderBox(pieceRect(FramePiece::All).moved(-pieceRect(piece).topLeft()), set);
    if (piece != FramePiece::Top)
        return;
    // Fills only the gap between the corners: 20 to 170 on a canvas 200 wide with corners of 20
    // and 30.
    if (top && set.topLeft && set.topRight)
        canvas.tileSprite(*top, {set.topLeft->width(), 0, canvas.width() - set.topRight->width(), canvas.height()});
    if (has(WidgetFlag::CaptionBar) && !caption().empty()) {
        if (m_captionPainter)
            m_captionPainter(*this, caption(), canvas);
        drawFrameCaption(caption(), canvas);
    }
}

} // namespace engine
