/*
 * Turns the palette pictures named by `core::kSheetCuts` into images that Qt can paint, and cuts
 * single pieces out of them. load() sends each file through decode() and toImage() and keeps the
 * result in m_files under the file's name; draw() finds the cut a piece belongs to, looks up that
 * cut's file and copies one cell. A file that fails leaves a null image behind, which draw()
 * skips, as it does a name that was not loaded.
 */
#include "editor/map/art_sheets.h"

#include "base/path_resolver.h"
#include "base/pcx.h"

#include <QString>

namespace editor {
namespace {

/// The two indices that art leaves out when it is drawn.
constexpr int kTransparentIndex = 255;
constexpr int kOmittedIndex = 254;
/// How dark the shade under a resource icon is, of 255.
constexpr int kShadowAlpha = 96;

const QString kCannotOpen = QStringLiteral(
    "ERROR: Could not open file: %1. Check to make sure the editor is run from the folder where Orvelanda III was "
    "installed.");
const QString kUnsupported = QStringLiteral("ERROR: Unsupported image format. Could not open file: %1.");

// Shade ignores the palette: each index that is drawn becomes the same translucent black, so only
// the outline of the art counts.
enum class Decoded { Colours, Shade };

QImage toImage(const base::IndexedImage& picture, Decoded as)
{
    QImage image(picture.size.width, picture.size.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.size.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.size.width; ++x) {
            const std::uint8_t index = picture.pixels[static_cast<std::size_t>(y * picture.size.width + x)];
            if (index == kTransparentIndex || index == kOmittedIndex) {
                line[x] = 0;
            } else if (as == Decoded::Shade) {
                // The image format holds premultiplied colours, so a translucent pixel has to be
                // scaled by its alpha before it is stored. Opaque colours below need no such step.
                line[x] = qPremultiply(qRgba(0, 0, 0, kShadowAlpha));
            } else {
                const base::Rgb colour = picture.palette[index];
                line[x] = qRgb(colour.red, colour.green, colour.blue);
            }
        }
    }
    return image;
}

std::optional<base::IndexedImage> decode(const base::Bytes& bytes)
{
    const std::optional<base::PcxReader> reader = base::PcxReader::open(bytes);
    if (!reader || !reader->isDecodable())
        return std::nullopt;
    base::IndexedImage picture;
    picture.size = reader->header().size;
    picture.pixels.resize(static_cast<std::size_t>(picture.size.width * picture.size.height));
    const std::optional<base::RgbPalette> palette = reader->palette();
    // The row stride handed over is the picture's width, so rows lie without padding. toImage()
    // relies on this when it reads pixel (x, y) at y * width + x.
    if (!palette || !reader->decode(picture.pixels, picture.size.width))
        return std::nullopt;
    picture.palette = *palette;
    return picture;
}

} // namespace

void ArtSheets::load(const base::PathResolver& files, const Report& report)
{
    m_files.clear();
    for (const core::SheetCut& cut : core::kSheetCuts) {
        // The editor shows the whole map: it has no fog to draw, and so needs no fog art.
        if (cut.set == core::ArtSet::Fog)
            continue;
        const std::string name(cut.file);
        // Cuts can share a file. The first cut that names it decides whether it is kept as colours
        // or as shade.
        if (m_files.contains(name))
            continue;
        // The null entry goes in before the file is read, so a failure is found by the test above
        // and is not reported again for a later cut.
        QImage& image = m_files[name];
        const std::optional<base::Bytes> bytes = files.read(name);
        if (!bytes) {
            report(kCannotOpen.arg(QString::fromStdString(name)));
            continue;
        }
        const std::optional<base::IndexedImage> picture = decode(*bytes);
        if (!picture) {
            report(kUnsupported.arg(QString::fromStdString(name)));
            continue;
        }
        image = toImage(*picture, cut.set == core::ArtSet::ResourceShadows ? Decoded::Shade : Decoded::Colours);
    }
}

void ArtSheets::draw(QPainter& painter, core::ArtPiece piece, QPoint at) const
{
    const std::optional<int> index = core::cutIndexOf(piece);
    if (!index)
        return;
    const core::SheetCut& cut = core::kSheetCuts[static_cast<std::size_t>(*index)];
    const auto file = m_files.find(cut.file);
    if (file == m_files.end() || file->second.isNull())
        return;
    const base::Rect cell = cut.cellRect(piece.cell);
    painter.drawImage(at, file->second, QRect(cell.left, cell.top, cell.width(), cell.height()));
}

} // namespace editor
