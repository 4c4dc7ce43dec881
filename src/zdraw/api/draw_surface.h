#pragma once

#include "zdraw/api/handle.h"
#include "zdraw/api/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace zdraw {

class DrawSurface;
class FontInterface;
class PaletteInterface;

/// The object of the program that a surface belongs to. Loading a picture asks it for a surface of the right size.
class SurfaceOwner {
public:
    /// May replace the surface by a new one.
    virtual Status resize(Size size, int bitsPerPixel) = 0;
    virtual DrawSurface* surface() const = 0;

protected:
    ~SurfaceOwner() = default;
};

/// `length1` pixels of one colour, then `length2` of another, beginning `phase` pixels into the pattern.
/// Either colour may be `Colour::none()`, which leaves its pixels.
struct LinePattern {
    Colour colour1;
    Colour colour2;
    int length1 = 1;
    int length2 = 1;
    int phase = 0;
};

/// An off-screen bitmap of 8, 16, 24 or 32 bits a pixel, top row first, with a clip rectangle and perhaps a palette.
///
/// Drawing needs 8 or 16 bits and stays inside the clip. On 16 bits a palette index goes through the surface's palette,
/// else the default one. An operation between two surfaces is called on the source.
class DrawSurface : public GraphicsObject {
public:
    /// Makes the pixels, all zero, and opens the clip; does nothing if size and depth are the present ones.
    /// Depth 0 is the present one, else the display's.
    virtual Status create(Size size, int bitsPerPixel) = 0;
    /// Frees the pixels.
    virtual void release() = 0;

    virtual Rect bounds() const = 0;
    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }
    /// The distance between rows, in pixels. Rows of 24 bits are padded to four bytes instead: use `pixelAddress`.
    virtual int pitch() const = 0;
    virtual PixelFormat pixelFormat() const = 0;

    /// Null outside the surface or without pixels; valid until the surface is released or created anew.
    virtual std::uint8_t* pixelAddress(Point at) const = 0;
    Pixel16* pixelAddress16(Point at) const { return reinterpret_cast<Pixel16*>(pixelAddress(at)); }

    /// The clip becomes the part of the rectangle inside the surface; `Failed` when that is empty.
    virtual Status setClip(const Rect& rect) = 0;
    void resetClip() { setClip(bounds()); }
    virtual Rect clipRect() const = 0;

    /// Takes the palette, and a copy of its present colours by which `stretchBlt` and text read indices.
    /// Null does nothing.
    virtual void setPalette(PaletteInterface* palette) = 0;
    virtual PaletteInterface* palette() const = 0;
    /// The pixels that `drawAsSprite` leaves out of a 16-bit surface; `Colour::key()` at first.
    virtual void setColourKey(Colour key) = 0;
    virtual Colour colourKey() const = 0;

    // Fills. No rectangle means the whole surface.

    virtual void fillRect(std::optional<Rect> rect, Colour colour) = 0;
    /// `percent` weighs the pixel already there: 0 paints the colour, 100 changes nothing. 16 bits only.
    virtual Status fillRectTranslucent(std::optional<Rect> rect, Colour colour, int percent) = 0;
    /// Every second pixel, like a chess board.
    virtual Status fillRectChecked(std::optional<Rect> rect, Colour colour) = 0;
    virtual Status fillRectCheckedTranslucent(std::optional<Rect> rect, Colour colour, int percent) = 0;
    /// Takes the pixels through level 15 (0 percent) to 1 (100 percent) of the table, and ignores the clip. Where a
    /// pixel is the key colour it takes the background's. 16 bits only.
    virtual Status darkenRect(const Rect& rect, const DrawSurface& background, int percent, LevelTable shades) = 0;
    /// Both colours are pixel values and are never looked up.
    virtual Status replaceColour(const Rect& rect, Colour from, Colour to) = 0;
    /// Changes only an 8-bit surface.
    virtual Status remapRect(const Rect& rect, IndexTable table) = 0;

    // Lines include both ends, but a line from a point to itself draws nothing.

    virtual void drawLine(Point from, Point to, Colour colour) = 0;
    virtual Status drawLineEx(Point from, Point to, const LinePattern& pattern) = 0;

    // Copies. Source and target may be the same surface.

    /// 8 to 8 bits, 16 to 16, or 8 to 16 through the source's palette.
    virtual Status copyRect(DrawSurface& target, const Rect& source, Point to) const = 0;
    /// From 8 bits, and only onto the target's pixels that hold the colour of `keyIndex`.
    virtual Status copyBehind(DrawSurface& target, const Rect& source, Point to, std::uint8_t keyIndex) const = 0;
    /// Between any depths, stretching by the nearest pixel when the sizes differ. Indices are copied as they are
    /// between 8-bit surfaces, and otherwise stand for the colours last given by `setPalette`.
    virtual Status stretchBlt(DrawSurface& target, const Rect& source, const Rect& destination) const = 0;
    /// As `SpriteSurface::draw`.
    virtual Status drawAsSprite(DrawSurface& target, Point at) const = 0;
    /// As `SpriteSurface::drawThroughDestinationTable`.
    virtual Status drawAsSpriteMapped(DrawSurface& target, Point at, PixelTable shadow) const = 0;

    // Text. Font and colour stay until changed; a newly created surface writes in black with the system font.

    virtual void selectFont(const FontInterface& font) = 0;
    virtual void selectSystemFont() = 0;
    virtual void setTextColourIndex(std::uint8_t index) = 0;
    virtual void setTextColourRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    /// Draws Windows-1252 text from the left end of its baseline. Edges are smoothed, but not on 8 bits nor over the
    /// key colour, so that text on a transparent surface has no fringe.
    virtual void textOut(Point baseline, std::string_view text) = 0;

    // Files, by their path on this system.

    /// Reads an RGB picture into the owner's surface, which it resizes to 24 bits. That may destroy this one.
    virtual Status loadPng(const std::string& path) = 0;
    /// Writes an 8-bit surface. An extension, if the name has one, becomes ".pcx".
    virtual Status savePcx(const std::string& path) const = 0;
};

} // namespace zdraw
