#pragma once

#include "zdraw/api/draw_surface.h"
#include "zdraw/context.h"
#include "zdraw/gfx_palette.h"
#include "zdraw/pixels.h"

#include <variant>
#include <vector>

namespace zdraw {

/// The library's drawing surface. Its bodies lie in this folder, a file for each group of operations.
class DibSurface final : public DrawSurface, public RegisteredObject {
public:
    DibSurface(Context& context, SurfaceOwner* owner);

    /// Every surface of the library is one of these.
    static DibSurface& from(DrawSurface& surface) { return static_cast<DibSurface&>(surface); }
    static const DibSurface& from(const DrawSurface& surface) { return static_cast<const DibSurface&>(surface); }

    Status create(Size size, int bitsPerPixel) override;
    void release() override;
    Rect bounds() const override { return Rect::at({}, m_size); }
    int pitch() const override { return m_pitch; }
    PixelFormat pixelFormat() const override { return m_format; }
    std::uint8_t* pixelAddress(Point at) const override;
    Status setClip(const Rect& rect) override;
    Rect clipRect() const override { return m_clip; }
    void setPalette(PaletteInterface* palette) override;
    PaletteInterface* palette() const override { return m_palette.get(); }
    void setColourKey(Colour key) override { m_colourKey = key; }
    Colour colourKey() const override { return m_colourKey; }

    void fillRect(std::optional<Rect> rect, Colour colour) override;
    Status fillRectTranslucent(std::optional<Rect> rect, Colour colour, int percent) override;
    Status fillRectChecked(std::optional<Rect> rect, Colour colour) override;
    Status fillRectCheckedTranslucent(std::optional<Rect> rect, Colour colour, int percent) override;
    Status darkenRect(const Rect& rect, const DrawSurface& background, int percent, LevelTable shades) override;
    Status replaceColour(const Rect& rect, Colour from, Colour to) override;
    Status remapRect(const Rect& rect, IndexTable table) override;

    void drawLine(Point from, Point to, Colour colour) override;
    Status drawLineEx(Point from, Point to, const LinePattern& pattern) override;

    Status copyRect(DrawSurface& target, const Rect& source, Point to) const override;
    Status copyBehind(DrawSurface& target, const Rect& source, Point to, std::uint8_t keyIndex) const override;
    Status stretchBlt(DrawSurface& target, const Rect& source, const Rect& destination) const override;
    Status drawAsSprite(DrawSurface& target, Point at) const override;
    Status drawAsSpriteMapped(DrawSurface& target, Point at, PixelTable shadow) const override;

    void selectFont(const FontInterface& font) override;
    void selectSystemFont() override { m_font.reset(); }
    void setTextColourIndex(std::uint8_t index) override { m_textColour = index; }
    void setTextColourRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    void textOut(Point baseline, std::string_view text) override;

    Status loadPng(const std::string& path) override;
    Status savePcx(const std::string& path) const override;

    // For the rest of the library.

    bool hasBits() const { return m_bits.has_value(); }
    int depth() const { return m_format.bitsPerPixel; }
    PixelLayout layout() const { return m_format.formatId; }
    std::size_t bytesPerRow() const;
    /// All rows with their padding; empty without bits.
    std::span<std::uint8_t> bytes() const;

    template <typename Pixel>
    Plane<Pixel> plane() const
    {
        return {reinterpret_cast<Pixel*>(bytes().data()), m_pitch};
    }

    /// The colour of a pixel inside the surface, at any depth.
    Rgb colourAt(Point at) const;
    /// Stores the nearest colour that the surface can hold in a pixel inside it.
    void setColourAt(Point at, Rgb colour);

private:
    void allocateBits();
    /// The part of a rectangle, or of the whole surface, that drawing may change.
    Rect drawable(std::optional<Rect> rect) const;
    /// The value that a colour argument has in this surface's pixels.
    Pixel16 pixelOf(Colour colour) const;
    void plot(Point at, Pixel16 value);
    std::uint8_t nearestIndex(Rgb colour) const;

    void duplicate(const DibSurface& other);
    /// The stretched copies onto another surface: from 8 to 16 bits, and all the rest.
    void expandOnto(DibSurface& target, const Rect& source, const Rect& destination) const;
    void stretchOnto(DibSurface& target, const Rect& source, const Rect& destination) const;

    Context& m_context;
    SurfaceOwner* m_owner;
    PixelFormat m_format;
    Size m_size;
    int m_pitch = 0;
    Rect m_clip;
    /// Kept as 16-bit words, which may be read as bytes as well. A const surface still hands them out for writing.
    mutable std::optional<std::vector<Pixel16>> m_bits;
    Colour m_colourKey;

    PaletteLink m_palette;
    /// The colours that the palette had at `m_uploadedStamp`.
    base::RgbPalette m_uploadedColours{};
    std::uint32_t m_uploadedStamp = 0;

    /// Null stands for the system font.
    std::shared_ptr<platform::Font> m_font;
    std::variant<Rgb, std::uint8_t> m_textColour;
};

} // namespace zdraw
