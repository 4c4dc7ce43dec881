#pragma once

#include "engine/types.h"
#include "zdraw/api/palette_interface.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

using base::Rgb;

/// Which entries of a palette a picture's first colours go to. Its pixel values are shifted to match.
struct PaletteRange {
    int first = 0;
    int count = zdraw::kPaletteSize;
};

/// All but the ten standard colours at each end.
inline constexpr PaletteRange kFreeEntries{10, 236};

/// 256 colours, or nothing. Copies share the colours, which last as long as any canvas, sprite or copy uses them.
class Palette {
public:
    /// Lets go of the present colours and starts with the standard ones and a grey ramp.
    void create(Engine& engine);
    void release() { m_colours.reset(); }
    explicit operator bool() const { return libraryPalette() != nullptr; }

    /// Stores colours from entry `first` on, creating the palette if it is empty.
    Status setFromColourTable(Engine& engine, std::span<const Rgb> colours, int first = 0);
    /// All black for an empty palette.
    base::RgbPalette colours() const;
    /// The 16-bit pixel of a colour: an index is looked up, unless the palette is empty.
    Pixel16 pixelOf(Colour colour) const;

    zdraw::PaletteInterface* libraryPalette() const { return m_colours ? m_colours->get() : nullptr; }

private:
    std::shared_ptr<zdraw::Handle<zdraw::PaletteInterface>> m_colours;
};

/// Builds the 31 levels that the shadow draws take, unless `table` holds them already. Levels 0 to 14 shade to 1/16 up
/// to 15/16; each further one tints toward the next colour of the picture's palette that is not pure blue, by its
/// index out of 256. Levels for which there is no colour change nothing.
void loadColourTable(Engine& engine, std::vector<Pixel16>& table, std::string_view pcxFile);

} // namespace engine
