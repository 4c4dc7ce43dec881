/*
 * Lays out, paints and hit-tests the frame around the client area. The frame is split into four
 * strips, each with its own canvas, and `pieceRect` is the one source of their geometry.
 * `onResized` rebuilds the canvases, `drawPieces` paints them and invalidates their places, and
 * `composeFrame` later copies them to the screen. A strip without a canvas is a null entry in
 * `m_pieces`, which the loops skip.
 */
#include "base/math.h"
#include "engine/engine.h"
#include "engine/widgets/widget.h"

#include <algorithm>

namespace engine {
namespace {

// `All` is left out on purpose: it names no single strip and must not be used as an index into
// `m_pieces`.
constexpr FramePiece kPieces[] = {FramePiece::Top, FramePiece::Right, FramePiece::Bottom, FramePiece::Left};

bool isMeant(FramePiece piece, FramePiece which)
{
    return which == FramePiece::All || which == piece;
}

} // namespace

void Widget::setFrameThickness(int pixels)
{
    if (!m_framed)
        return;
    m_metrics.thickness = pixels;
    // The outer size stays as it was, so the client area gives or takes the difference.
    resize(m_window.size(), SizeOf::Window);
}

void Widget::setBottomFrameThickness(std::optional<int> pixels)
{
    if (!m_framed)
        return;
    m_metrics.bottomThickness = pixels;
    resize(m_window.size(), SizeOf::Window);
}

void Widget::setCaption(std::string_view caption)
{
    // The copy is complete before the old text goes, so the argument may be a view of the present
    // caption. No flag changes here: a widget without a top strip stores the text but does not
    // show it.
    m_caption = std::string(caption);
    drawFrame(FramePiece::Top);
}

void Widget::setCaptionButton(std::size_t index, std::unique_ptr<Widget> button)
{
    // An index past the last slot throws `std::out_of_range`. The button that was in the slot is
    // destroyed.
    m_captionButtons.at(index) = std::move(button);
    placeCaptionButtons();
}

void Widget::placeCaptionButtons()
{
    constexpr int kGapToEdge = 2;
    constexpr int kGapBetween = 3;
    // With width 300, 2 bevel lines, thickness 4 and caption height 18 this is 300 - 4 - 4 - 18 -
    // 2 = 272. If the last button is 16 wide, `inner` is 272 - 16 - 3 = 253.
    const int outermost =
        m_window.width() - 2 * m_look.bevelLines - m_metrics.thickness - m_metrics.captionHeight - kGapToEdge;
    const Widget* last = m_captionButtons.back().get();
    const int inner = outermost - (last ? last->windowRect().width() : 0) - kGapBetween;
    // The last slot gets the outermost place; the other slots share the inner one.
    for (const std::unique_ptr<Widget>& button : m_captionButtons)
        if (button)
            button->moveTo({button.get() == last ? outermost : inner, m_look.bevelLines});
}

Rect Widget::pieceRect(FramePiece piece) const
{
    const auto [width, height] = m_window.size();
    // At least one pixel high, even with a thickness of 0. For a widget of 200 by 100 with a tall
    // top of 18 and 4 elsewhere, the top is {0, 0, 200, 18}, the right {196, 18, 200, 96}, the
    // bottom {0, 96, 200, 100} and the left {0, 18, 4, 96}. Top and bottom own the corners, so the
    // strips do not overlap.
    const int top = std::max(hasTallTop() ? m_metrics.captionHeight : m_metrics.thickness, 1);
    const int bottom = height - m_metrics.bottom();
    switch (piece) {
    case FramePiece::Top: return {0, 0, width, top};
    case FramePiece::Right: return {width - m_metrics.thickness, top, width, bottom};
    case FramePiece::Bottom: return {0, bottom, width, height};
    case FramePiece::Left: return {0, top, m_metrics.thickness, bottom};
    default: return {0, 0, width, height};
    }
}

void Widget::onResized()
{
    for (const FramePiece piece : kPieces) {
        std::unique_ptr<Canvas>& canvas = m_pieces[base::toInt(piece)];
        canvas.reset();
        // A widget that is framed only by its scroll bars has no border and gets no canvases.
        if (hasBorder() && !pieceRect(piece).empty()) {
            canvas = std::make_unique<Canvas>(m_engine);
            canvas->create(pieceRect(piece).size());
            canvas->clear(canvas->colourKey());
        }
    }
    drawFrame(FramePiece::All);
}

void Widget::drawPieces(FramePiece which, const std::function<void(Canvas&, FramePiece)>& paint)
{
    for (const FramePiece piece : kPieces) {
        Canvas* const canvas = m_pieces[base::toInt(piece)].get();
        if (!canvas || !isMeant(piece, which))
            continue;
        paint(*canvas, piece);
        // Called after the painting, so that a derived class can draw on top, and before the area
        // is invalidated.
        onFramePartDrawn(*canvas, piece);
        if (isVisible())
            desktop().invalidate(rectWindowToScreen(pieceRect(piece)));
    }
}

void Widget::drawFrame(FramePiece piece)
{
    drawPieces(piece, [this](Canvas& canvas, FramePiece each) { drawPlainPiece(canvas, each); });
}

Canvas* Widget::framePiece(FramePiece piece)
{
    if (piece == FramePiece::All)
        return nullptr;
    drawFrame(piece);
    return m_pieces[base::toInt(piece)].get();
}

void Widget::drawPlainPiece(Canvas& canvas, FramePiece piece) const
{
    // Every strip draws the whole frame shifted by its own corner and keeps the part that falls on
    // its canvas. For a right strip at (196, 18), the outer rectangle {0, 0, 200, 100} becomes
    // {-196, -18, 4, 82}. That way bevels and tiles line up where strips meet.
    const Point corner = pieceRect(piece).topLeft();
    if (m_look.framePicture)
        canvas.tileCanvas(*m_look.framePicture, canvas.bounds(), corner);
    else
        canvas.clear(m_look.frameColour);

    const int rings = m_look.bevelLines;
    // The sunken rings hug the client area at the right, inside a vertical scroll bar, but take in a horizontal one.
    const Rect opening{pieceRect(FramePiece::Left).right, pieceRect(FramePiece::Top).bottom,
                       m_client.right + m_metrics.thickness - m_client.left, pieceRect(FramePiece::Bottom).top};
    canvas.drawBevelRect(pieceRect(FramePiece::All).moved(-corner), m_look.bevelLight, m_look.bevelDark, rings);
    // Light and dark change places against the outer rings, which makes the opening look sunken.
    // Inflating by `rings` puts the lines on the frame around the opening.
    canvas.drawBevelRect(opening.inflated(rings, rings).moved(-corner), m_look.bevelDark, m_look.bevelLight, rings);
    if (piece == FramePiece::Top && !m_caption.empty())
        drawPlainCaption(canvas);
}

void Widget::drawPlainCaption(Canvas& canvas) const
{
    Rect area = canvas.bounds().inflated(-m_look.bevelLines, -m_look.bevelLines);
    area.left += m_look.captionIndent;
    const Canvas::ClipScope clip(canvas, area);
    if (m_look.captionFont)
        canvas.setFonts(*m_look.captionFont);
    canvas.setStyleColours(TextStyle::Plain, m_look.captionColours);

    if (has(WidgetFlag::CaptionLeft))
        canvas.drawTextLeftInRect(m_caption, area);
    else if (has(WidgetFlag::CaptionRight))
        canvas.drawTextRightInRect(m_caption, area);
    else
        canvas.drawTextInRect(m_caption, area);
}

void Widget::composeFrame(const Rect& clip, FramePiece piece)
{
    if (!hasBorder() || !isVisible())
        return;
    Canvas& screen = m_engine.screen();
    const Canvas::ClipScope scope(screen, clip);
    m_engine.graphics().setDrawScale({});
    for (const FramePiece each : kPieces)
        if (const Canvas* canvas = m_pieces[base::toInt(each)].get(); canvas && isMeant(each, piece))
            canvas->drawAsSprite(screen, windowToScreen(pieceRect(each).topLeft()));
}

// Tells whether the frame has a visible pixel at a point counted from the outer corner. Only a
// `PictureFrame` can have holes; a point on no existing strip counts as solid.
bool Widget::isFrameSolidAt(Point at) const
{
    if (!has(WidgetFlag::PictureFrame))
        return true;
    for (const FramePiece piece : kPieces)
        if (const Canvas* canvas = m_pieces[base::toInt(piece)].get(); canvas && pieceRect(piece).contains(at))
            return !canvas->isTransparentAt(at - pieceRect(piece).topLeft());
    return true;
}

HitCode Widget::hitTest(Point at)
{
    // The resizing border is tested before the caption, so the top edge of a caption bar resizes
    // and the rest of it moves. Left and right come first, since they also settle the corners.
    if (has(WidgetFlag::Resizable)) {
        const int border = m_metrics.thickness;
        const bool top = at.y < border;
        const bool bottom = at.y > m_window.height() - border;
        if (at.x < border)
            return top ? HitCode::TopLeft : bottom ? HitCode::BottomLeft : HitCode::Left;
        if (at.x > m_window.width() - border)
            return top ? HitCode::TopRight : bottom ? HitCode::BottomRight : HitCode::Right;
        if (top || bottom)
            return top ? HitCode::Top : HitCode::Bottom;
    }
    int handleHeight = 0;
    if (has(WidgetFlag::CaptionBar))
        handleHeight = m_metrics.captionHeight;
    else if (has(WidgetFlag::Movable) && !has(WidgetFlag::Child))
        handleHeight = m_metrics.thickness;
    // `Bordered` answers `Move` for whatever point is left, even one inside the client area, so
    // the caller has to tell client points apart itself.
    return has(WidgetFlag::Bordered) || at.y < handleHeight ? HitCode::Move : HitCode::None;
}

} // namespace engine
