#pragma once

#include "engine/graphics/palette.h"
#include "engine/graphics/text_look.h"
#include "engine/widgets/spot_table.h"
#include "zdraw/api/graphics_interface.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Sprite;
class Widget;
struct LineSpace;

/// The depth of the display, where a number of bits per pixel is asked for.
inline constexpr int kScreenDepth = 0;

/// The pieces of a box framed by pictures. Any may be missing; all belong to the caller.
struct BorderSet {
    const Sprite* topLeft = nullptr;
    const Sprite* topRight = nullptr;
    const Sprite* bottomLeft = nullptr;
    const Sprite* bottomRight = nullptr;
    const Sprite* top = nullptr;
    const Sprite* bottom = nullptr;
    const Sprite* left = nullptr;
    const Sprite* right = nullptr;
    /// Fills the inside, and shows wherever the pieces have the index `textureKey`.
    const Canvas* texture = nullptr;
    std::uint8_t textureKey = 0;
};

/// A line of a popup's body text.
struct TextItem {
    enum class Kind { Continued, Paragraph, Centred, EmptyLine };

    std::string text;
    Kind kind = Kind::Continued;
};

/// Where a hypertext link leads: to a number, or with `id` -1 to a text.
struct Link {
    static constexpr int kTextTarget = -1;
    static constexpr int kNoTarget = -2;

    int id = kNoTarget;
    std::string text;
};

struct CanvasTextOptions {
    /// Off, braces, brackets and "$" are drawn like any other character.
    bool markup = true;
    /// By how much the lines after a paragraph's first are indented.
    int hangingIndent = 0;
    /// Drawn for a drop-down whose slot is empty.
    const Sprite* dropDownMarker = nullptr;
    /// Called before each run of text is drawn; false leaves the run out.
    std::function<bool(std::string_view run, Point at)> drawHook;
    /// Called by `drawTextItems` before each item.
    std::function<void(const TextItem&)> itemCallback;
};

/// An off-screen bitmap, with the fonts and colours of its text and the links that have been drawn on it.
/// Drawing stays inside the clip rectangle; on a canvas without pixels it does nothing and answers `NotInitialised`.
class Canvas final : public TextLook, public zdraw::BackBufferOwner, public zdraw::SurfaceOwner {
public:
    /// Narrows the clip while it lives.
    class ClipScope {
    public:
        ClipScope(Canvas& canvas, const Rect& area);
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;
        ~ClipScope() { m_canvas.setClipRect(m_before); }

    private:
        Canvas& m_canvas;
        Rect m_before;
    };

    /// Replaces the plain, brace and bracket fonts by one while it lives.
    class FontScope {
    public:
        FontScope(Canvas& canvas, const Font& font);
        FontScope(const FontScope&) = delete;
        FontScope& operator=(const FontScope&) = delete;
        ~FontScope();

        Canvas* operator->() const { return &m_canvas; }

    private:
        Canvas& m_canvas;
        const Font& m_plain;
        const Font* m_brace;
        const Font* m_bracket;
    };

    explicit Canvas(Engine& engine, Widget* owner = nullptr);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Engine& engine() const { return m_engine; }
    Widget* ownerWidget() const { return m_owner; }

    // Life.

    /// New pixels, all zero. Everything else is as after `release`.
    Status create(Size size, int depth = kScreenDepth);
    /// As `create`, but the palette stays.
    Status rebuild(Size size, int depth) override;
    /// As `rebuild`; the canvas of a widget resizes the widget.
    Status resize(Size size, int depth) override;
    /// Frees the pixels and forgets palette, fonts, text colours and links.
    void release() override;

    /// Becomes an 8-bit canvas of the picture, with a new palette of its colours. A name without "." gets ".pcx".
    /// A picture that cannot be read is named in the log.
    Status loadPcx(std::string_view file);
    /// The colours go to that range of `palette`, or nowhere when it is null.
    Status loadPcx(std::string_view file, Palette* palette, PaletteRange range = {});
    /// The same from a file's bytes. `BadArgument` for damaged ones, `UnsupportedDepth` unless they are of 8 bits.
    Status decodePcx(base::ByteSpan file, Palette* palette, PaletteRange range = {});

    explicit operator bool() const { return surface() != nullptr; }
    zdraw::DrawSurface* surface() const override { return m_surface.get(); }
    Rect bounds() const { return m_surface ? m_surface->bounds() : Rect{}; }
    Size size() const { return bounds().size(); }
    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }
    int depth() const { return m_surface ? m_surface->pixelFormat().bitsPerPixel : 0; }

    const Palette& palette() const { return m_palette; }
    /// Copies to deeper canvases use the colours that the palette has now.
    Status setPalette(const Palette& palette);
    /// The colour that `drawAsSprite` leaves out.
    Colour colourKey() const;

    Rect clipRect() const { return m_surface ? m_surface->clipRect() : Rect{}; }
    Status setClipRect(const Rect& area);
    void resetClipRect() { setClipRect(bounds()); }

    // Pixels.

    /// Null outside the canvas.
    std::uint8_t* pixelAddress(Point at) const { return m_surface ? m_surface->pixelAddress(at) : nullptr; }
    /// 0 outside the canvas.
    std::uint32_t getPixel(Point at) const;
    bool isTransparentAt(Point at) const;

    // Copies from this canvas onto another.

    Status copyTo(Canvas& target, const Rect& source, Point to) const;
    /// To the same place.
    Status copyAreaTo(Canvas& target, const Rect& area) const { return stretchRectTo(target, area, area); }
    Status stretchRectTo(Canvas& target, const Rect& source, const Rect& destination) const;
    /// Leaves out the transparent pixels.
    Status drawAsSprite(Canvas& target, Point at) const;

    // Tiling. The first tile starts `phase` before the area's corner; the corner itself aligns tiles with the canvas.

    void tileCanvas(const Canvas& picture, const Rect& area, Point phase = {});
    /// Only onto the pixels that have the colour of the 8-bit tile's `index`.
    void tileCanvasOntoColour(const Canvas& picture, std::uint8_t index, const Rect& area, Point phase = {});
    void tileSprite(const Sprite& picture, const Rect& area, Point phase = {});

    // Fills.

    void clear(Colour colour) { fillRect(bounds(), colour); }
    Status fillRect(const Rect& area, Colour colour);
    /// `percent` weighs what is there: 0 paints the colour, 100 changes nothing.
    Status fillRectTranslucent(const Rect& area, Colour colour, int percent);
    /// Where the canvas is transparent, the background's pixels are darkened onto it. Ignores the clip.
    Status darkenRect(const Rect& area, const Canvas& background, int percent, LevelTable shades);
    Status replaceColour(Colour from, Colour to) { return replaceColourInRect(bounds(), from, to); }
    Status replaceColourInRect(const Rect& area, Colour from, Colour to);
    Status remapRect(const Rect& area, zdraw::IndexTable table);

    // Lines include both ends; one from a point to itself draws nothing.

    Status drawLine(Point from, Point to, Colour colour);
    void drawHorizontalLine(int x1, int x2, int y, Colour colour) { drawLine({x1, y}, {x2, y}, colour); }
    void drawVerticalLine(int x, int y1, int y2, Colour colour) { drawLine({x, y1}, {x, y2}, colour); }
    /// Dotted: every second pixel, from the first that the clip leaves.
    void drawClippedHorizontalLine(int x1, int x2, int y, Colour colour);
    void drawClippedVerticalLine(int x, int y1, int y2, Colour colour);

    /// A one-pixel frame through two corners. The top-right pixel is `light` and the bottom-left one `dark`.
    void drawBevel(Point topLeft, Point bottomRight, Colour light, Colour dark);
    /// That many frames just inside the rectangle, one within the other. Answers what they leave.
    Rect drawBevelRect(const Rect& area, Colour light, Colour dark, int rings = 1);
    void drawDottedFrame(Point topLeft, Point bottomRight, Colour colour);
    void drawDottedRect(const Rect& area, Colour colour);
    void drawBorderBox(const Rect& area, const BorderSet& set);

    // Text is Windows-1252 and may hold markup (see `TextStyle`); "_" shows as a blank and tabs stop every 30 pixels.
    // `y` is the top of the capitals. A style that a text leaves open goes on in the next text drawn.

    /// For one call in another font: `canvas.withFont(heading)->drawText(title, at)`.
    FontScope withFont(const Font& font) { return {*this, font}; }
    /// The font in which that style is drawn.
    const Font& font(TextStyle style = TextStyle::Plain) const;
    CanvasTextOptions& textOptions() { return m_textOptions; }

    int textWidth(std::string_view text) const;
    int capHeight() const;
    int lineHeight() const;

    // One line. Each answers the x at which the text ends.

    int drawText(std::string_view text, Point at);
    int drawTextCentredAt(std::string_view text, Point at);
    int drawTextRightAt(std::string_view text, Point at);
    int drawTextCentredInWidth(std::string_view text, Point at, int width);
    int drawTextRightInWidth(std::string_view text, Point at, int width);
    /// These three centre the capitals between top and bottom.
    int drawTextLeftInRect(std::string_view text, const Rect& area);
    int drawTextInRect(std::string_view text, const Rect& area);
    int drawTextRightInRect(std::string_view text, const Rect& area);

    // Word-wrapped text. Each draw answers the y below its last line; the bottom of a rectangle does not limit it.

    int drawParagraph(std::string_view text, Point at, int width);
    int drawWrappedText(std::string_view text, const Rect& area);
    int drawWrappedTextCentredInWidth(std::string_view text, Point at, int width);
    int drawWrappedTextCentred(std::string_view text, const Rect& area);
    /// Each line ends at `at.x`.
    int drawWrappedTextRight(std::string_view text, Point at, int width);
    /// Items flow together, with a blank between them, up to the next that is not `Continued`.
    int drawTextItems(std::span<const TextItem> items, Point at, int width);

    /// The lines of `drawParagraph`, as views of the text. An empty text has one.
    std::vector<std::string_view> wrapLines(std::string_view text, int width) const;
    int wrappedTextHeight(std::string_view text, int width) const;
    int textItemsHeight(std::span<const TextItem> items, int width) const;
    /// What is left for the next line, or nothing when all of the text fits. `width` is lowered by what the line takes.
    /// Call it on the rest until that is nothing: open styles carry over.
    std::optional<std::string_view> breakLine(std::string_view text, int& width);

    // Links and drop-downs are collected as they are drawn.

    /// Forgets them, and any open style. A widget that draws links calls this first.
    void clearLinks();
    void clearDropDownSpots();
    std::span<const Link> links() const { return m_links; }
    /// The spots' ids are indices of `links`.
    const SpotTable& linkSpots() const { return m_linkSpots; }
    /// The spots' ids are slots; the value is 0 for a marker, else 1.
    const SpotTable& dropDownSpots() const { return m_dropDownSpots; }

private:
    template <typename DrawCell>
    void tile(Size cell, const Rect& area, Point phase, DrawCell drawCell);
    void drawDots(Point first, Point last, Point step, Colour colour);

    int drawRun(std::string_view run, Point at, TextStyle style);
    void selectTextColour(Colour colour);
    int drawDropDown(const MarkupToken& token, Point at);
    void startLink();
    void addSpots(const MarkupToken& token, const Rect& area);
    void addDropDownSpot(int slot, int value, const Rect& area);

    struct ItemJoins;
    std::optional<std::size_t> findBreak(std::string_view text, LineSpace& line, MarkupState& state,
                                         const ItemJoins& joins) const;
    std::vector<std::string_view> splitLines(std::string_view text, int width, int indent, MarkupState state,
                                             std::span<const std::size_t> joins = {}) const;
    int drawIndentedLines(std::span<const std::string_view> lines, Point at);

    Engine& m_engine;
    Widget* m_owner;
    zdraw::Handle<zdraw::DrawSurface> m_surface;
    Palette m_palette;

    CanvasTextOptions m_textOptions;
    MarkupState m_drawState;
    MarkupState m_breakState;
    std::vector<Link> m_links;
    int m_linkCount = 0;
    SpotTable m_linkSpots;
    SpotTable m_dropDownSpots;
};

/// The size of a picture of the asset path, without decoding it. A name without "." gets the language's extension:
/// ".pcf" for French, ".pcg" for German, else ".pcx".
Status readPcxSize(Engine& engine, std::string_view file, Size& size);

} // namespace engine
