#pragma once

#include "engine/graphics/palette.h"
#include "zdraw/api/sprite_surface.h"

#include <string>

namespace engine {

class Canvas;

/// Whether a cut leaves out its fully transparent outer rows and columns. It is drawn at the same place either way.
enum class Trim { No, Yes };

/// An 8-bit picture in a cell, or nothing. Draws place the cell's top-left corner; none shows index 255.
/// A draw without a palette uses the sprite's own, else the engine's default palette.
class Sprite {
public:
    /// Copies a rectangle of an 8-bit canvas and shares its palette, so the canvas may go. `BadArgument` unless the
    /// rectangle lies inside it; `NothingToCut` when trimming leaves nothing.
    Status cutFromCanvas(const Canvas& canvas, const Rect& area, Trim trim = Trim::No);
    /// An all-transparent sprite with the default palette.
    Status createBlank8(Engine& engine, Size size);
    /// A sprite that takes up room and has no pixels.
    void createSized(Size size);
    /// A sprite that reads its PCX file each time it is drawn. Only `draw` shows it: in the file's colours, or with
    /// its pixels shifted into the free entries of a given palette.
    void setFile(std::string_view pcxFile, Size size);
    /// Does nothing when the other has no pixels.
    void copyFrom(Engine& engine, const Sprite& other);
    void release() { *this = {}; }

    /// Whether there is something to draw.
    explicit operator bool() const { return m_sprite || !m_file.empty(); }

    /// The cell: the size before trimming.
    Size size() const { return m_cell; }
    int width() const { return m_cell.width; }
    int height() const { return m_cell.height; }
    /// The pixels that are kept, and where they lie in the cell.
    Size storedSize() const { return m_stored; }
    Point offset() const { return m_offset; }
    void setCell(Size cell, Point offset);

    const Palette& palette() const { return m_palette; }
    void setPalette(const Palette& palette);
    zdraw::SpriteSurface* librarySprite() const { return m_sprite.get(); }

    /// Under the graphics system's draw scale. Leaves out index 254 as well.
    Status draw(Canvas& target, Point at, const Palette& palette = {}) const;
    Status drawScaled(Canvas& target, Point at, DrawScale scale, const Palette& palette = {}) const;
    /// Draws index 254 too.
    Status drawSolid(Canvas& target, Point at, const Palette& palette = {}) const;
    /// `alpha` is 0 to 1.
    Status drawTranslucent(Canvas& target, Point at, float alpha, const Palette& palette = {},
                           bool skipShadowIndices = false) const;

    /// Adds the colours to mask/256 of the underlay's pixels: mask 0 is opaque, 255 not drawn.
    Status drawWithMask(const Sprite& mask, const Canvas& underlay, Canvas& target, Point at,
                        const Palette& palette = {}) const;
    /// Blends by a second sprite: 0 is opaque, 255 not drawn. It is not clipped, so it must fit the target.
    Status drawWithAlpha(const Sprite& alpha, Canvas& target, Point at, const Palette& palette = {}) const;

    /// Every index below 254 in one colour.
    Status drawSilhouette(Canvas& target, Point at, Colour colour, const Palette& palette = {}) const;
    Status drawSilhouetteScaled(Canvas& target, Point at, Colour colour, DrawScale scale,
                                const Palette& palette = {}) const;
    /// Takes the target's pixels under the sprite through the table.
    Status drawShaded(Canvas& target, Point at, LevelTable levels, const Palette& palette = {}) const;
    Status drawShadedScaled(Canvas& target, Point at, LevelTable levels, DrawScale scale,
                            const Palette& palette = {}) const;
    /// Index 0 is black, and 1 to 15 darken the target by levels 0 to 14.
    Status drawDarknessMap(Canvas& target, Point at, LevelTable levels, const Palette& palette = {}) const;
    Status drawDarknessMapScaled(Canvas& target, Point at, LevelTable levels, DrawScale scale,
                                 const Palette& palette = {}) const;
    /// Indices 224 to 254 shade the target or, where that is transparent, the underlay; the rest is drawn.
    Status drawShadowed(const Canvas& underlay, Canvas& target, Point at, LevelTable levels,
                        const Palette& palette = {}) const;
    Status drawShadowedScaled(const Canvas& underlay, Canvas& target, Point at, LevelTable levels, DrawScale scale,
                              const Palette& palette = {}) const;

private:
    Status createPixels(Engine& engine, std::span<const std::uint8_t> pixels, Size size, const Palette& palette);
    Status drawFile(Canvas& target, Point at, const Palette& palette) const;
    template <typename Mode>
    Status drawAt(Canvas& target, Point at, Mode mode) const;
    template <typename Mode>
    Status drawAtScale(Canvas& target, Point at, DrawScale scale, Mode mode) const;

    zdraw::Handle<zdraw::SpriteSurface> m_sprite;
    std::string m_file;
    Palette m_palette;
    Size m_stored;
    Size m_cell;
    Point m_offset;
};

} // namespace engine
