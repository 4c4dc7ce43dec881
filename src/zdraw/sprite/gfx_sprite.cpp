/*
 * Manages a sprite's pixels and what is derived from them. `create` gives the sprite a store of
 * its own, while the view constructor borrows a surface's bytes, which must outlive the view;
 * either way the draws read through `m_pixels`. Code that changes pixels has to drop `m_derived`,
 * as `free`, `lock` and `replaceColour` do, or later draws would use stale runs and colours.
 * `picture` builds the runs again on demand, but not while the sprite is locked.
 */
#include "zdraw/sprite/gfx_sprite.h"

#include <limits>
#include <new>

namespace zdraw {
namespace {

constexpr std::size_t kLargestSpriteBytes = std::numeric_limits<std::int32_t>::max();

} // namespace

GfxSprite::GfxSprite(Context& context) : RegisteredObject(context.registry), m_context(context) {}

// A view starts out locked, so draws read the surface's bytes as they are and nothing is cached
// for a passing object.
GfxSprite::GfxSprite(Context& context, const DibSurface& viewed)
    : RegisteredObject(context.registry), m_context(context), m_colourKey(viewed.colourKey()), m_depth(viewed.depth()),
      m_size(viewed.bounds().size()), m_stride(viewed.pitch()), m_hasPixels(viewed.hasBits()), m_pixels(viewed.bytes()),
      m_locked(true)
{}

Status GfxSprite::create(std::span<const std::uint8_t> pixels, Size size, int depth, PaletteInterface* palette)
{
    // The checks come before anything is released, so a call refused here leaves the old sprite
    // whole.
    if (depth != 8 && depth != 16)
        return Status::UnsupportedDepth;
    if (size.width < 0 || size.height < 0)
        return Status::BadArgument;
    const std::size_t dataSize = std::size_t(size.width) * size.height * (depth / 8);
    if (!pixels.empty() && pixels.size() < dataSize)
        return Status::BadArgument;

    // The old store lives on meanwhile, since the pixels may lie in it.
    const std::vector<Pixel16> oldStore = std::move(m_store);
    free();
    // A store that cannot be had still leaves the sprite with the size and depth that were asked for.
    m_depth = depth;
    m_size = size;
    if (dataSize > kLargestSpriteBytes)
        return Status::OutOfMemory;
    try {
        // Rounds up to whole 16-bit units: a 3 by 1 sprite of 8 bits takes (3 + 1) / 2 = 2 of
        // them, while `m_pixels` still spans just 3 bytes. The new units are zero, which is how a
        // 16-bit sprite without given pixels starts.
        m_store.resize((dataSize + 1) / sizeof(Pixel16));
    } catch (const std::bad_alloc&) {
        return Status::OutOfMemory;
    }

    m_pixels = {reinterpret_cast<std::uint8_t*>(m_store.data()), dataSize};
    if (!pixels.empty())
        std::copy_n(pixels.begin(), dataSize, m_pixels.begin());
    else if (depth == 8)
        std::fill(m_pixels.begin(), m_pixels.end(), kTransparentIndex);
    m_hasPixels = true;
    m_stride = size.width;
    // Reached only on success, and passes on a null palette too, unlike `keep`.
    setPalette(palette);
    return Status::Ok;
}

void GfxSprite::free()
{
    // Assigning a fresh vector gives the memory back, which `clear` need not do. Depth, palette
    // and colour key outlive the call.
    m_store = std::vector<Pixel16>();
    m_pixels = {};
    m_hasPixels = false;
    m_derived = Derived();
    m_locked = false;
    m_size = {};
    m_stride = 0;
}

void GfxSprite::copyFrom(const SpriteSurface& source)
{
    // Freeing first would destroy the very pixels to be copied.
    if (&source == this)
        return;
    const auto& other = static_cast<const GfxSprite&>(source);
    free();
    if (other.m_hasPixels)
        create(other.m_pixels, other.m_size, other.m_depth, nullptr);
    // Set after `create`, which has just handed the sprite a null palette, and needed for the
    // depth when the source has no pixels and `create` is not called.
    m_depth = other.m_depth;
    m_palette = other.m_palette;
    m_colourKey = other.m_colourKey;
}

std::span<std::uint8_t> GfxSprite::lock()
{
    m_locked = true;
    m_derived = Derived();
    return m_pixels;
}

Status GfxSprite::replaceColour(std::uint8_t from, std::uint8_t to)
{
    if (m_depth != 8)
        return Status::UnsupportedDepth;
    if (!m_hasPixels)
        return Status::NotInitialised;
    std::replace(m_pixels.begin(), m_pixels.end(), from, to);
    // The runs depend on which pixels are transparent, and either index may be the transparent
    // one.
    m_derived = Derived();
    return Status::Ok;
}

GfxSprite::Depths GfxSprite::depthsFor(const DrawSurface& target) const
{
    const int targetDepth = DibSurface::from(target).depth();
    if (targetDepth != 8 && targetDepth != 16)
        return Depths::Other;
    if (m_depth == 8)
        return targetDepth == 8 ? Depths::From8To8 : Depths::From8To16;
    if (m_depth == 16)
        return targetDepth == 8 ? Depths::From16To8 : Depths::From16To16;
    return Depths::Other;
}

void GfxSprite::keep(PaletteInterface* palette)
{
    if (palette)
        setPalette(palette);
}

const GfxPalette* GfxSprite::paletteInForce(PaletteInterface* argument) const
{
    // The cast is unchecked, so every palette that gets here must be a `GfxPalette`; null stays
    // null.
    return static_cast<const GfxPalette*>(m_context.orDefault(argument ? argument : palette()));
}

IndexedPicture GfxSprite::picture()
{
    // Built at the first draw that asks. The pointer handed out leads into `m_derived` and dies
    // with it; when it is null the blitter samples pixel by pixel.
    if (!m_locked && !m_derived.runs)
        m_derived.runs.emplace(plane<std::uint8_t>(), m_size);
    return {plane<std::uint8_t>(), m_size, m_derived.runs ? &*m_derived.runs : nullptr};
}

} // namespace zdraw
