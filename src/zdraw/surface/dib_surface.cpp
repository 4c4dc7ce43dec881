/*
 * Holds a block of pixels at 8, 16, 24 or 32 bits, together with its clip, its colour key and a
 * copy of the palette's colours. create() must come before pixel access: it sets format, size and
 * clip, and allocates rows padded to four bytes. setPalette() refreshes the copied colours, which
 * colourAt() and setColourAt() rely on at 8 bits. Running out of memory ends the program instead
 * of returning a status.
 */
#include "zdraw/surface/dib_surface.h"

#include "base/math.h"
#include "platform/process.h"

#include <algorithm>
#include <limits>
#include <new>

namespace zdraw {
namespace {

constexpr std::size_t kRowAlignment = 4;
constexpr std::size_t kLargestSurfaceBytes = std::numeric_limits<std::int32_t>::max();
constexpr int kOutOfMemoryExitCode = 4;

bool isSupportedDepth(int bitsPerPixel)
{
    return bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

std::size_t roundUp(std::size_t value, std::size_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

int pitchFor(int width, int bitsPerPixel)
{
    // The pitch counts pixels, padding included. Five pixels take 8 at 8 bits and 6 at 16,
    // matching rows of 8 and 12 bytes.
    const std::size_t multiple = bitsPerPixel == 8 ? 4 : bitsPerPixel == 32 ? 1 : 2;
    return base::saturate(static_cast<std::int64_t>(roundUp(width, multiple)));
}

[[noreturn]] void endForLackOfMemory()
{
    platform::fatalError("FATAL ERROR", "Unable to allocate draw-buffer; terminating program.", kOutOfMemoryExitCode);
}

int squaredDistance(Rgb a, Rgb b)
{
    const auto squared = [](int difference) { return difference * difference; };
    return squared(a.red - b.red) + squared(a.green - b.green) + squared(a.blue - b.blue);
}

} // namespace

DibSurface::DibSurface(Context& context, SurfaceOwner* owner)
    : RegisteredObject(context.registry), m_context(context), m_owner(owner),
      m_colourKey(Colour::raw(context.layout == PixelLayout::Rgb565 ? kKeyPixel565 : kKeyPixel555))
{}

Status DibSurface::create(Size size, int bitsPerPixel)
{
    if (size.width < 0 || size.height < 0)
        return Status::BadArgument;
    // A surface that already fits keeps its pixels, clip and palette colours. A depth of 0 accepts
    // the present one here, but with a new size it means the display's depth, or 8 if that is 0.
    if (hasBits() && size == m_size && (bitsPerPixel == 0 || bitsPerPixel == depth()))
        return Status::Ok;
    if (bitsPerPixel == 0)
        bitsPerPixel = m_context.displayDepth != 0 ? m_context.displayDepth : 8;
    if (!isSupportedDepth(bitsPerPixel))
        return Status::UnsupportedDepth;

    // Comes after the checks, so a refused call leaves the surface as it was.
    release();
    m_format = {bitsPerPixel, m_context.layout};
    m_size = size;
    m_pitch = pitchFor(size.width, bitsPerPixel);
    m_clip = bounds();
    m_uploadedColours = {};
    m_uploadedStamp = 0;
    allocateBits();
    return Status::Ok;
}

void DibSurface::allocateBits()
{
    // Dividing the limit avoids a product that could overflow.
    if (m_size.height > 0 && bytesPerRow() > kLargestSurfaceBytes / m_size.height)
        endForLackOfMemory();
    try {
        // Rows are multiples of 4 bytes, so halving loses nothing: width 5 and height 3 at 8 bits
        // take 8 * 3 / 2 = 12 units.
        m_bits.emplace(bytesPerRow() * m_size.height / sizeof(Pixel16));
    } catch (const std::bad_alloc&) {
        endForLackOfMemory();
    }
}

void DibSurface::release()
{
    m_bits.reset();
    m_font.reset();
    m_textColour = Rgb{};
}

std::size_t DibSurface::bytesPerRow() const
{
    return roundUp(std::size_t(m_size.width) * (depth() / 8), kRowAlignment);
}

std::span<std::uint8_t> DibSurface::bytes() const
{
    if (!m_bits)
        return {};
    return {reinterpret_cast<std::uint8_t*>(m_bits->data()), m_bits->size() * sizeof(Pixel16)};
}

// Null outside the bounds or without bits. colourAt() and setColourAt() use the result untested,
// so their positions must lie inside.
std::uint8_t* DibSurface::pixelAddress(Point at) const
{
    if (!hasBits() || !bounds().contains(at))
        return nullptr;
    return &bytes()[at.y * bytesPerRow() + std::size_t(at.x) * (depth() / 8)];
}

Status DibSurface::setClip(const Rect& rect)
{
    // The clip is replaced even when it comes out empty and the call returns Failed.
    m_clip = rect.intersected(bounds());
    return m_clip.empty() ? Status::Failed : Status::Ok;
}

Rect DibSurface::drawable(std::optional<Rect> rect) const
{
    return hasBits() ? rect.value_or(bounds()).intersected(m_clip) : Rect{};
}

void DibSurface::setPalette(PaletteInterface* palette)
{
    if (!palette)
        return;
    // The palette is switched before the stamp is compared; an equal stamp just saves copying the
    // colours.
    m_palette.set(palette);
    const GfxPalette& colours = *m_palette.get();
    if (colours.changeStamp() == m_uploadedStamp)
        return;
    m_uploadedStamp = colours.changeStamp();
    m_uploadedColours = colours.entries();
}

Pixel16 DibSurface::pixelOf(Colour colour) const
{
    // At 8 bits the low byte is the index itself. Otherwise a raw colour, or one without a
    // palette, is taken as a finished 16-bit value.
    if (depth() == 8)
        return colour.lowByte();
    const PaletteInterface* colours = colour.isRaw() ? nullptr : m_context.orDefault(palette());
    return colours ? colourTable(*colours, layout())[colour.lowByte()] : colour.lowWord();
}

std::uint8_t DibSurface::nearestIndex(Rgb colour) const
{
    // Of equally near colours the lowest index wins, as min_element() returns the first.
    const auto nearest = std::min_element(m_uploadedColours.begin(), m_uploadedColours.end(), [=](Rgb a, Rgb b) {
        return squaredDistance(a, colour) < squaredDistance(b, colour);
    });
    return static_cast<std::uint8_t>(nearest - m_uploadedColours.begin());
}

Rgb DibSurface::colourAt(Point at) const
{
    const std::uint8_t* pixel = pixelAddress(at);
    switch (depth()) {
    case 8: return m_uploadedColours[*pixel];
    case 16: return unpack(layout(), plane<Pixel16>()[at]);
    // Both deeper formats store blue first. The fourth byte of a 32-bit pixel is neither read here
    // nor written by setColourAt().
    default: return {.red = pixel[2], .green = pixel[1], .blue = pixel[0]};
    }
}

void DibSurface::setColourAt(Point at, Rgb colour)
{
    std::uint8_t* pixel = pixelAddress(at);
    switch (depth()) {
    case 8: *pixel = nearestIndex(colour); break;
    case 16: plane<Pixel16>()[at] = pack(layout(), colour); break;
    default:
        pixel[0] = colour.blue;
        pixel[1] = colour.green;
        pixel[2] = colour.red;
    }
}

} // namespace zdraw
