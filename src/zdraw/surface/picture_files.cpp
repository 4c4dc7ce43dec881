#include "zdraw/surface/dib_surface.h"

#include "base/files.h"
#include "zdraw/surface/png_reader.h"

#include <algorithm>
#include <filesystem>

namespace zdraw {
namespace {

constexpr int kPngDepth = 24;

Status copyInto(DrawSurface* surface, const BgrImage& image)
{
    if (!surface || !surface->pixelAddress({}) || surface->bounds().size() != image.size ||
        surface->pixelFormat().bitsPerPixel != kPngDepth)
        return Status::Failed;
    const std::size_t rowBytes = image.pixels.size() / image.size.height;
    for (int y = 0; y < image.size.height; ++y)
        std::copy_n(&image.pixels[y * rowBytes], rowBytes, surface->pixelAddress({0, y}));
    return Status::Ok;
}

std::string withPcxExtension(const std::string& path)
{
    // Only the file's own name can have an extension: cutting at a dot in a folder's name would write elsewhere.
    const std::size_t extension = base::extensionOf(path).size();
    return extension == 0 ? path : path.substr(0, path.size() - extension) + ".pcx";
}

/// A picture is written only into a folder that is there already.
bool hasFolder(const std::string& path)
{
    const std::string_view folder = base::folderOf(path);
    std::error_code error;
    return folder.empty() || std::filesystem::is_directory(std::string(folder), error);
}

} // namespace

Status DibSurface::loadPng(const std::string& path)
{
    const std::optional<base::Bytes> file = base::readFile(path);
    if (!file)
        return Status::FileNotFound;
    BgrImage image;
    if (const Status status = decodePng(*file, image); status != Status::Ok)
        return status;

    // The owner's resize may destroy this surface, so no member is touched after it.
    SurfaceOwner* const owner = m_owner;
    const Status resized = owner ? owner->resize(image.size, kPngDepth) : create(image.size, kPngDepth);
    if (resized != Status::Ok)
        return resized;
    return copyInto(owner ? owner->surface() : this, image);
}

Status DibSurface::savePcx(const std::string& path) const
{
    if (depth() != 8)
        return Status::UnsupportedDepth;
    if (!hasBits())
        return Status::NotInitialised;
    const std::string name = withPcxExtension(path);
    if (!hasFolder(name))
        return Status::OutOfMemory;
    const auto* colours = static_cast<const GfxPalette*>(m_context.orDefault(palette()));
    const base::Bytes file = base::encodePcx(m_size, m_pitch, bytes(), colours ? &colours->entries() : nullptr);
    return base::replaceFile(name, file) ? Status::Ok : Status::OutOfMemory;
}

} // namespace zdraw
