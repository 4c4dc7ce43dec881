#pragma once

#include "platform/fonts/font_library.h"
#include "zdraw/api/palette_interface.h"
#include "zdraw/object_registry.h"

namespace zdraw {

/// What the objects of one graphics system share.
struct Context {
    ObjectRegistry registry;
    platform::FontLibrary fonts;
    DrawScale drawScale;
    /// The layout of every 16-bit surface.
    PixelLayout layout = PixelLayout::Rgb555;
    /// 0 until there is a window.
    int displayDepth = 0;
    PaletteHolder* defaultPalette = nullptr;
    std::uint32_t lastPaletteStamp = 0;

    /// That palette, else the default one, else null.
    PaletteInterface* orDefault(PaletteInterface* palette) const
    {
        return palette || !defaultPalette ? palette : defaultPalette->libraryPalette();
    }
};

} // namespace zdraw
