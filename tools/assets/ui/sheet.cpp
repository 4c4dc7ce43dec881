/*
 * Gathers pictures on one image that grows as needed, and writes it out with a limited palette.
 * Painters draw on a `Drawing` of their own, and the result is then pasted into its cell. The
 * image can be written on a matte, or as a colour file and a mask; these two share the rule for
 * which pixels are clear, so that they match.
 */
#include "assets/ui/sheet.h"

#include "assets/kit/parallel.h"

namespace ui {
namespace {

kit::Image painted(base::Size size, const std::function<void(Drawing&)>& painter)
{
    Drawing drawing(size);
    painter(drawing);
    return drawing.image();
}

/// How much of what lies behind shows through, in 256ths; the clear index for all of it.
std::uint8_t maskIndexOf(kit::Pixel pixel)
{
    return static_cast<std::uint8_t>(std::lround((1 - pixel.alpha) * kit::kClearIndex));
}

/// The game blends the screen's own values, not light.
kit::Pixel premultiplied(kit::Pixel pixel)
{
    // Tests the rounded mask value, not the opacity, so that a pixel counts as clear here exactly
    // when the mask says so.
    if (maskIndexOf(pixel) == kit::kClearIndex)
        return {};
    // A screen value of 200 at half opacity becomes 100. The result is turned back to linear
    // light, as the image holds it, and made opaque, since the opacity goes into the mask.
    const kit::Vec3 dimmed = kit::toScreen(pixel.colour) * pixel.alpha;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {kit::toLinear({byte(dimmed.r), byte(dimmed.g), byte(dimmed.b)}), 1};
}

} // namespace

Sheet& Sheet::place(const kit::Image& picture, base::Point at)
{
    include(picture.bounds().moved(at));
    m_image.paste(picture, at);
    return *this;
}

Sheet& Sheet::paint(const base::Rect& cell, const std::function<void(Drawing&)>& painter)
{
    return place(painted(cell.size(), painter), cell.topLeft());
}

Sheet& Sheet::paint(const interface::SheetCells& cells, const std::function<void(Drawing&, int)>& painter)
{
    // The image must have its full size before the threads start, because growing replaces it.
    // After this, `include` finds room for each cell and leaves the image alone. The cells must
    // not overlap, and `painter` must bear being called from several threads at once.
    for (int index = cells.count - 1; index >= 0; --index)
        include(cells[index]);
    kit::parallelFor(cells.count,
                     [&](int index) { paint(cells[index], [&](Drawing& drawing) { painter(drawing, index); }); });
    return *this;
}

Sheet& Sheet::paintLooks(const interface::SheetCells& cells, const std::function<void(Drawing&, Look)>& painter)
{
    // The cells have to be in the order of the values of `Look`.
    return paint(cells, [&](Drawing& drawing, int index) { painter(drawing, static_cast<Look>(index)); });
}

Sheet& Sheet::paintFrame(const interface::FrameCells& cells, const std::function<void(Drawing&)>& painter)
{
    // The frame is painted in one go and then cut up, so that lines and shading run on across the
    // pieces.
    const kit::Image whole =
        painted({2 * cells.corner.width + cells.fill.width, 2 * cells.corner.height + cells.fill.height}, painter);
    for (int piece = 0; piece < interface::FrameCells::kPieceCount; ++piece) {
        // The cells lie in rows of three with a pixel between them, which the whole picture lacks.
        // Piece 5 is in column 2 and row 1, so 2 and 1 are taken off its position.
        const base::Point gutters{piece % 3, piece / 3};
        place(whole.cropped(cells[piece].moved(-cells.origin - gutters)), cells[piece].topLeft());
    }
    return *this;
}

Sheet& Sheet::include(const base::Rect& area)
{
    // Cropping to a larger area enlarges the image. It grows only to the right and downward, so
    // what was placed stays where it was.
    if (!m_image.bounds().contains(area))
        m_image =
            m_image.cropped({0, 0, std::max(m_image.width(), area.right), std::max(m_image.height(), area.bottom)});
    return *this;
}

// Only the matte's colour counts, not its opacity.
void Sheet::write(const kit::Workshop& workshop, std::string_view file, Ink matte) const
{
    workshop.writePcx(
        file, kit::quantised(kit::hardened(m_image, kit::rgb(matte.rgb)), kit::Dither::Diffused, kSheetColours));
}

void Sheet::writeMasked(const kit::Workshop& workshop, const interface::MaskedFiles& files) const
{
    writeColours(workshop, files.colour);
    writeMask(workshop, files.mask);
}

void Sheet::writeColours(const kit::Workshop& workshop, std::string_view file) const
{
    workshop.writePcx(file, kit::quantised(m_image.map(premultiplied), kit::Dither::Diffused, kSheetColours));
}

void Sheet::writeMask(const kit::Workshop& workshop, std::string_view file) const
{
    base::RgbPalette greys;
    // Entry n is the grey n, so a mask index is its own brightness and needs no quantising.
    for (std::uint8_t level = 0; base::Rgb & entry : greys) {
        entry = {level, level, level};
        ++level;
    }
    workshop.writePcx(file, kit::withPalette(m_image.map(maskIndexOf), greys));
}

void writePicture(const kit::Workshop& workshop, std::string_view file, base::Size size,
                  const std::function<void(Drawing&)>& painter, Ink matte)
{
    Sheet().paint(base::Rect::at({}, size), painter).write(workshop, file, matte);
}

} // namespace ui
