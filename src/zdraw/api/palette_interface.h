#pragma once

#include "base/pcx.h"
#include "zdraw/api/handle.h"
#include "zdraw/api/types.h"

namespace zdraw {

using base::Rgb;
/// The 16-bit pixel of each palette index.
using ColourTable = std::span<const Pixel16, kPaletteSize>;

/// 256 colours, all black at first, with their 16-bit pixels kept ready.
/// Surfaces and sprites do not own their palette; when it is destroyed they have none.
class PaletteInterface : public GraphicsObject {
public:
    /// The twenty standard colours at the two ends and a grey ramp between them.
    virtual void reset() = 0;
    /// Sets the change stamp to 0, which it never is after a change.
    virtual void clearStamps() = 0;

    /// Both take as many entries as the span holds, and answer `BadArgument` when these do not lie within the 256.
    virtual Status getEntries(std::span<Rgb> colours, int first) const = 0;
    virtual Status setEntries(std::span<const Rgb> colours, int first) = 0;
    virtual Rgb entryRgb(std::uint8_t index) const = 0;

    virtual ColourTable table555() const = 0;
    virtual ColourTable table565() const = 0;
};

/// An object of the program that keeps a palette, which it may replace at any time.
class PaletteHolder {
public:
    /// Makes a fresh palette, with the default colours.
    virtual void create() = 0;
    virtual PaletteInterface* libraryPalette() const = 0;

protected:
    ~PaletteHolder() = default;
};

} // namespace zdraw
