/*
 * Cuts 8-bit pictures out of canvases, keeps them as library sprites and draws them in many modes.
 * A trimmed sprite stores only its visible part, together with the cell size and the offset of
 * that part, and the draws add the offset back. Most public draws pass a small function to
 * `drawAt`, which checks the sprite and the target first, or to `drawAtScale`, which also sets the
 * draw scale around the call. A sprite made from a file holds no pixels and takes a path of its
 * own through `drawFile`.
 */
#include "engine/graphics/sprite.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

using zdraw::DrawSurface;

constexpr int kIndexedDepth = 8;

/// The smallest rectangle inside `area` that holds all of its visible pixels; empty when there are none.
Rect visiblePart(const Canvas& canvas, const Rect& area)
{
    Rect visible;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::string_view row =
            base::asText({canvas.pixelAddress({area.left, y}), static_cast<std::size_t>(area.width())});
        // The search compares `char` values, so the index is cast to the same type to match the
        // row's bytes.
        const char transparent = static_cast<char>(zdraw::kTransparentIndex);
        const std::size_t first = row.find_first_not_of(transparent);
        if (first == std::string_view::npos)
            continue;
        const std::size_t last = row.find_last_not_of(transparent);
        // The right and bottom edges lie one past the last pixel: a row 255 255 7 255 9 255 in an
        // area starting at 0 gives columns 2 to 5, with 5 left out.
        visible =
            visible.united({area.left + static_cast<int>(first), y, area.left + static_cast<int>(last) + 1, y + 1});
    }
    return visible;
}

// Packs the rows without gaps. It copies row by row and asks for each address anew, so the canvas
// may keep its rows further apart than the area is wide.
base::Bytes pixelsOf(const Canvas& canvas, const Rect& area)
{
    base::Bytes pixels(static_cast<std::size_t>(area.width()) * area.height());
    auto out = pixels.begin();
    for (int y = area.top; y < area.bottom; ++y)
        out = std::copy_n(canvas.pixelAddress({area.left, y}), area.width(), out);
    return pixels;
}

Point scaled(Point offset, DrawScale scale)
{
    // A zero denominator stands for no scaling and must not reach the division. Otherwise an
    // offset of 10 at 3/2 becomes 15, and fractions are cut toward zero.
    if (scale.denominator == 0)
        return offset;
    return {offset.x * scale.xNumerator / scale.denominator, offset.y * scale.yNumerator / scale.denominator};
}

} // namespace

Status Sprite::cutFromCanvas(const Canvas& canvas, const Rect& area, Trim trim)
{
    if (!canvas)
        return Status::NotInitialised;
    // Another depth counts as success and leaves the sprite as it was, since `release` comes only
    // afterwards.
    if (canvas.depth() != kIndexedDepth)
        return Status::Ok;
    release();
    // From here on the old content is gone, so a bad area leaves the sprite empty.
    if (area.empty() || !canvas.bounds().contains(area))
        return Status::BadArgument;

    const Rect kept = trim == Trim::Yes ? visiblePart(canvas, area) : area;
    // With nothing visible the sprite still takes up the room of the area, though it has no pixels
    // and tests false.
    if (kept.empty()) {
        m_cell = area.size();
        return Status::NothingToCut;
    }
    const Status status = createPixels(canvas.engine(), pixelsOf(canvas, kept), kept.size(), canvas.palette());
    // Must follow `createPixels`, which sets the cell to the trimmed size and clears the offset.
    // An area at (10, 10) whose visible part starts at (14, 12) gets the offset (4, 2).
    if (status == Status::Ok)
        setCell(area.size(), kept.topLeft() - area.topLeft());
    return status;
}

Status Sprite::createBlank8(Engine& engine, Size size)
{
    return createPixels(engine, {}, size, engine.defaultPalette());
}

Status Sprite::createPixels(Engine& engine, std::span<const std::uint8_t> pixels, Size size, const Palette& palette)
{
    createSized(size);
    // Takes a share of the colours before their bare pointer goes to the library.
    m_palette = palette;
    m_sprite = engine.graphics().newSprite();
    const Status status = m_sprite->create(pixels, size, kIndexedDepth, m_palette.libraryPalette());
    // A failed creation leaves an empty sprite, with neither size nor palette.
    if (status != Status::Ok)
        release();
    return status;
}

void Sprite::createSized(Size size)
{
    // Clears pixels, file, palette and offset, so callers set those after this call and not before
    // it.
    release();
    m_stored = m_cell = size;
}

void Sprite::setFile(std::string_view pcxFile, Size size)
{
    createSized(size);
    m_file = pcxFile;
}

void Sprite::copyFrom(Engine& engine, const Sprite& other)
{
    // Copying onto itself has to stop here, because `createSized` would release the pixels before
    // they are read. A sprite made from a file has no pixels either, so it is not copied.
    if (!other.m_sprite || &other == this)
        return;
    createSized(other.m_stored);
    // Brings back the untrimmed cell, which `createSized` has just set to the stored size.
    setCell(other.m_cell, other.m_offset);
    m_palette = other.m_palette;
    m_sprite = engine.graphics().newSprite();
    m_sprite->copyFrom(*other.m_sprite);
}

void Sprite::setCell(Size cell, Point offset)
{
    m_cell = cell;
    m_offset = offset;
}

void Sprite::setPalette(const Palette& palette)
{
    m_palette = palette;
    if (m_sprite)
        m_sprite->setPalette(m_palette.libraryPalette());
}

// The common gate of the draws: `mode` runs only when there are pixels and a target, so it may use
// `m_sprite` without a test of its own. It receives the surface and the corner of the stored
// pixels, with the offset unscaled.
template <typename Mode>
Status Sprite::drawAt(Canvas& target, Point at, Mode mode) const
{
    // Comes first because a sprite made from a file has no pixels and would otherwise be reported
    // as not initialised.
    if (!m_file.empty())
        return Status::NotImplemented;
    if (!m_sprite || !target)
        return Status::NotInitialised;
    return mode(*target.surface(), at + m_offset);
}

// The draw scale belongs to the graphics system and affects other draws, so it is set just for
// this call. `mode` gets a corner whose offset is scaled too: at half size an offset of 4 moves
// the pixels by 2.
template <typename Mode>
Status Sprite::drawAtScale(Canvas& target, Point at, DrawScale scale, Mode mode) const
{
    return drawAt(target, at, [&](DrawSurface& surface, Point) {
        zdraw::GraphicsInterface& graphics = target.engine().graphics();
        const DrawScale before = graphics.getDrawScale();
        graphics.setDrawScale(scale);
        // The status is held back so that the former scale returns after a failed draw as well.
        const Status status = mode(surface, at + scaled(m_offset, scale));
        graphics.setDrawScale(before);
        return status;
    });
}

Status Sprite::draw(Canvas& target, Point at, const Palette& palette) const
{
    if (!m_file.empty())
        return drawFile(target, at, palette);
    return drawAt(target, at, [&](DrawSurface& surface, Point) {
        // The corner from `drawAt` is passed over here, because its offset does not follow the
        // draw scale now in force.
        const Point offset = scaled(m_offset, target.engine().graphics().getDrawScale());
        return m_sprite->draw(surface, at + offset, palette.libraryPalette());
    });
}

Status Sprite::drawFile(Canvas& target, Point at, const Palette& palette) const
{
    // The picture's own colours are its only meaningful ones, unless the caller brings a palette laid out for it.
    Canvas picture(target.engine());
    // With a palette from the caller, the picture's colours go to entries 10 to 245 and its pixel
    // values move along with them.
    const Status status = palette ? picture.loadPcx(m_file, nullptr, kFreeEntries) : picture.loadPcx(m_file);
    if (status != Status::Ok)
        return status;
    // The caller's colours replace the loaded ones only now that the pixel values have been
    // shifted to suit them.
    if (palette)
        picture.setPalette(palette);
    return picture.drawAsSprite(target, at);
}

Status Sprite::drawScaled(Canvas& target, Point at, DrawScale scale, const Palette& palette) const
{
    // A sprite made from a file ends here as `NotInitialised`; `drawAt` alone would answer
    // `NotImplemented`.
    if (!m_sprite)
        return Status::NotInitialised;
    return drawAtScale(target, at, scale, [&](DrawSurface& surface, Point corner) {
        return m_sprite->draw(surface, corner, palette.libraryPalette());
    });
}

Status Sprite::drawSolid(Canvas& target, Point at, const Palette& palette) const
{
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawOpaque(surface, corner, palette.libraryPalette());
    });
}

Status Sprite::drawTranslucent(Canvas& target, Point at, float alpha, const Palette& palette,
                               bool skipShadowIndices) const
{
    // Alpha is passed on as it is, so the caller keeps it in range.
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawTranslucent(surface, corner, alpha, palette.libraryPalette(), skipShadowIndices);
    });
}

Status Sprite::drawWithMask(const Sprite& mask, const Canvas& underlay, Canvas& target, Point at,
                            const Palette& palette) const
{
    // `drawAt` tests only this sprite and the target, so the mask and the underlay, which are
    // dereferenced below, are tested here.
    if (!m_sprite || !mask.m_sprite || !underlay)
        return Status::NotInitialised;
    // The corner follows this sprite's offset alone; the offset of the mask within its own cell is
    // not taken into account.
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawMasked(*mask.m_sprite, *underlay.surface(), surface, corner, palette.libraryPalette());
    });
}

Status Sprite::drawWithAlpha(const Sprite& alpha, Canvas& target, Point at, const Palette& palette) const
{
    // The second sprite is dereferenced below and is unknown to `drawAt`. As with a mask, its own
    // offset is not used.
    if (!m_sprite || !alpha.m_sprite)
        return Status::NotInitialised;
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawAlpha(*alpha.m_sprite, surface, corner, palette.libraryPalette());
    });
}

Status Sprite::drawSilhouette(Canvas& target, Point at, Colour colour, const Palette& palette) const
{
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawSilhouette(surface, corner, colour, palette.libraryPalette());
    });
}

Status Sprite::drawSilhouetteScaled(Canvas& target, Point at, Colour colour, DrawScale scale,
                                    const Palette& palette) const
{
    return drawAtScale(target, at, scale, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawSilhouette(surface, corner, colour, palette.libraryPalette());
    });
}

Status Sprite::drawShaded(Canvas& target, Point at, LevelTable levels, const Palette& palette) const
{
    // `levels` goes to the library unchecked, so the table has to be filled before this call, for
    // instance by `loadColourTable`.
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawSilhouetteDarken(surface, corner, levels, palette.libraryPalette());
    });
}

Status Sprite::drawShadedScaled(Canvas& target, Point at, LevelTable levels, DrawScale scale,
                                const Palette& palette) const
{
    return drawAtScale(target, at, scale, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawSilhouetteDarken(surface, corner, levels, palette.libraryPalette());
    });
}

Status Sprite::drawDarknessMap(Canvas& target, Point at, LevelTable levels, const Palette& palette) const
{
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawDarkness(surface, corner, levels, palette.libraryPalette());
    });
}

Status Sprite::drawDarknessMapScaled(Canvas& target, Point at, LevelTable levels, DrawScale scale,
                                     const Palette& palette) const
{
    return drawAtScale(target, at, scale, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawDarkness(surface, corner, levels, palette.libraryPalette());
    });
}

Status Sprite::drawShadowed(const Canvas& underlay, Canvas& target, Point at, LevelTable levels,
                            const Palette& palette) const
{
    // Tested here because `drawAt` knows nothing of the underlay, whose surface is dereferenced
    // below.
    if (!underlay)
        return Status::NotInitialised;
    return drawAt(target, at, [&](DrawSurface& surface, Point corner) {
        return m_sprite->drawShadowOverAlt(*underlay.surface(), surface, corner, levels, palette.libraryPalette());
    });
}

Status Sprite::drawShadowedScaled(const Canvas& underlay, Canvas& target, Point at, LevelTable levels, DrawScale scale,
                                  const Palette& palette) const
{
    if (!m_sprite || !underlay)
        return Status::NotInitialised;
    return drawAtScale(target, at, scale, [&](DrawSurface& surface, Point corner) {
        // The library call takes the scale as an argument too, besides the one that `drawAtScale`
        // sets on the graphics system.
        return m_sprite->drawShadowOver(*underlay.surface(), surface, corner, scale, levels, palette.libraryPalette());
    });
}

} // namespace engine
