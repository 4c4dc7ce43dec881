/*
 * Turns PCX pictures into 8-bit canvas pixels, and reads a picture's size from its header. Loading
 * by name opens the asset and hands its bytes to `decodePcx`, which checks the file, resizes the
 * canvas, decodes straight into the surface and only then sets the palette. Each step that fails
 * ends the work with a `Status`.
 */
#include "base/pcx.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kPcxDepth = 8;
constexpr int kFirstVersionWithPalette = 4;

std::string_view pictureExtension(Language language)
{
    switch (language) {
    case Language::French: return ".pcf";
    case Language::German: return ".pcg";
    default: return ".pcx";
    }
}

bool isValid(PaletteRange range)
{
    return range.first >= 0 && range.count >= 0 && range.first + range.count <= zdraw::kPaletteSize;
}

} // namespace

Status Canvas::loadPcx(std::string_view file)
{
    Palette fresh;
    return loadPcx(file, &fresh);
}

Status Canvas::loadPcx(std::string_view file, Palette* palette, PaletteRange range)
{
    if (file.empty())
        return Status::BadArgument;
    const std::string name = withDefaultExtension(file, ".pcx");
    const std::optional<base::Bytes> bytes = m_engine.assets().openAssetFile(name);
    const Status status = bytes ? decodePcx(*bytes, palette, range) : Status::FileNotFound;
    // An empty name was answered above and is not logged. The name logged here has its extension
    // added.
    if (status != Status::Ok)
        m_engine.log().reportUnreadable(name, status);
    return status;
}

Status Canvas::decodePcx(base::ByteSpan file, Palette* palette, PaletteRange range)
{
    const std::optional<base::PcxReader> reader = base::PcxReader::open(file);
    if (!reader)
        return Status::BadArgument;
    const base::PcxHeader& header = reader->header();
    if (header.bitsPerPixel != kPcxDepth)
        return Status::UnsupportedDepth;
    const std::optional<base::RgbPalette> colours = reader->palette();
    // These checks come before `resize`, so a picture refused here leaves the canvas as it was.
    // Missing colours matter only to a caller who passed a palette.
    if (!reader->isDecodable() || !isValid(range) ||
        (palette && (!colours || header.version < kFirstVersionWithPalette)))
        return Status::BadArgument;

    if (const Status status = resize(header.size, kPcxDepth); status != Status::Ok)
        return status;
    // The widget that owns this canvas may have corrected the size.
    if (depth() != kPcxDepth || !bounds().contains(Rect::at({}, header.size)))
        return Status::NotInitialised;
    const int pitch = m_surface->pitch();
    // Rows lie `pitch` bytes apart, which can be more than the width, so the buffer is measured by
    // the pitch.
    if (!reader->decode({pixelAddress({}), static_cast<std::size_t>(pitch) * height()}, pitch, range.first))
        return Status::BadArgument;

    if (palette) {
        // The file's colours are taken from its first one on: with `first` 10 and `count` 20, its
        // colours 0 to 19 become entries 10 to 29. `decode` was given the same offset.
        palette->setFromColourTable(m_engine, std::span(*colours).first(range.count), range.first);
        setPalette(*palette);
    }
    return Status::Ok;
}

Status readPcxSize(Engine& engine, std::string_view file, Size& size)
{
    const std::string name = withDefaultExtension(file, pictureExtension(engine.substitutions().language()));
    const std::optional<base::Bytes> bytes = engine.assets().openAssetFile(name);
    if (!bytes) {
        engine.log().reportUnreadable(name, Status::FileNotFound);
        return Status::FileNotFound;
    }
    const std::optional<base::PcxReader> reader = base::PcxReader::open(*bytes);
    if (!reader)
        return Status::BadArgument;
    // Written only on success; after a failure the caller's value is unchanged.
    size = reader->header().size;
    return Status::Ok;
}

} // namespace engine
