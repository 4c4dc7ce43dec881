#pragma once

#include "engine/graphics/canvas.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A widget with a canvas of its client size: the base of every control and screen.
///
///     class Banner : public ImageWidget {
///         void draw() override { canvas().clear(kParchment); canvas().drawTextInRect(m_text, clientBounds()); }
///         void onLeftClick(Point) override { hide(); }
///     };
///     banner.setupInRect(area, WidgetFlag::Child, &screen);
///     banner.runModal();
class ImageWidget : public Widget {
public:
    explicit ImageWidget(Engine& engine);
    ~ImageWidget() override;

    ImageWidget* asImageWidget() final { return this; }
    Canvas& canvas() { return m_canvas; }
    const Canvas& canvas() const { return m_canvas; }
    /// Null unless it was set up with `SecondCanvas`.
    Canvas* secondCanvas() { return m_secondCanvas.get(); }

    /// Creates the widget, hidden, and its canvas.
    Status setup(const WidgetSettings& settings);
    Status setupInRect(const Rect& rect, WidgetFlags flags = {}, Widget* parent = nullptr)
    {
        return setup({.rect = rect, .flags = flags, .parent = parent});
    }
    /// As `Widget::reset`, and frees the canvas.
    void reset();

    /// The canvas is made anew, so its fonts and text colours are to be set again.
    Status resize(Size size, SizeOf which = SizeOf::Client, int depth = kScreenDepth) override;
    /// Makes the canvases anew without changing the widget's rectangles; a size with a zero in it keeps theirs.
    virtual void rebuildCanvas(Size size);

    /// Draws, and has the window repainted at the next pump. Does nothing from inside its own `draw`.
    void redraw() override;
    void invalidate() { invalidateRect(m_canvas.bounds()); }
    void invalidateRect(const Rect& area);
    /// These bring the canvas to the window without waiting for a pump.
    void update() override { updateAll(); }
    void updateAll() { updateRect(m_canvas.bounds()); }
    void updateRect(const Rect& area);
    void composeToScreen(const Rect& clip) override;

    /// A `Transparent` widget takes what its parent's canvas shows beneath it; any other is filled with the colour.
    void copyParentBackground(Colour colour) { copyParentBackgroundRect(m_canvas.bounds(), colour); }
    void copyParentBackgroundRect(const Rect& area, Colour colour);

    void drawFrame(FramePiece piece = FramePiece::All) override;
    FramePictures& framePictures() { return m_framePictures; }
    void setCaptionPainter(CaptionPainter painter) { m_captionPainter = std::move(painter); }

protected:
    /// A press on a link whose target is a number, or a text. True keeps the press from `onLeftButtonDown`.
    virtual bool onLinkActivated(int /*link*/, int /*target*/) { return false; }
    virtual bool onDropLinkActivated(int /*link*/, std::string_view /*target*/) { return false; }
    /// Follows the caption painter on a frame made of pictures.
    virtual void drawFrameCaption(std::string_view /*caption*/, Canvas& /*piece*/) {}

private:
    bool activateLinkAt(Point at) final;
    Status createCanvases(Size size, int depth);
    BorderSet frameBorder() const;
    void drawPicturePiece(Canvas& canvas, FramePiece piece);

    Canvas m_canvas;
    std::unique_ptr<Canvas> m_secondCanvas;
    FramePictures m_framePictures;
    CaptionPainter m_captionPainter;
    bool m_drawing = false;
};

/// What a widget needs of the scroll bars at its edges.
class AttachedScrollBar : public ImageWidget {
public:
    using ImageWidget::ImageWidget;

    virtual void setPosition(int position) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setPage(int page) = 0;
};

} // namespace engine
