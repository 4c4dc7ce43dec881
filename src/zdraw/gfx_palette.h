/*
 * A palette and the link that refers to it meet in a shared cell that holds the palette's address.
 * Setting a link takes a share in the cell, and the palette's destructor nulls the address inside,
 * so the link then reads null instead of dangling. The cell itself lasts until its last holder
 * lets go.
 */
#pragma once

#include "zdraw/api/palette_interface.h"
#include "zdraw/object_registry.h"

#include <array>
#include <memory>

namespace zdraw {

struct Context;

class GfxPalette final : public PaletteInterface, public RegisteredObject {
public:
    explicit GfxPalette(Context& context);
    ~GfxPalette() override;

    void reset() override;
    void clearStamps() override { m_changeStamp = 0; }
    Status getEntries(std::span<Rgb> colours, int first) const override;
    Status setEntries(std::span<const Rgb> colours, int first) override;
    Rgb entryRgb(std::uint8_t index) const override { return m_entries[index]; }
    ColourTable table555() const override { return m_table555; }
    ColourTable table565() const override { return m_table565; }

    const base::RgbPalette& entries() const { return m_entries; }
    /// Differs after every change, and from that of every other palette.
    std::uint32_t changeStamp() const { return m_changeStamp; }

private:
    friend class PaletteLink;

    void noteChange();

    Context& m_context;
    base::RgbPalette m_entries{};
    std::array<Pixel16, kPaletteSize> m_table555{};
    std::array<Pixel16, kPaletteSize> m_table565{};
    std::uint32_t m_changeStamp = 0;
    std::shared_ptr<GfxPalette*> m_self;
};

/// Points to a palette without owning it, and to none once that is destroyed.
class PaletteLink {
public:
    // The cast is unchecked, so the argument must be a `GfxPalette` and still alive; null unlinks.
    void set(PaletteInterface* palette) { m_target = palette ? static_cast<GfxPalette*>(palette)->m_self : nullptr; }
    // Null in two cases: no palette is set, or the one that was has been destroyed.
    GfxPalette* get() const { return m_target ? *m_target : nullptr; }

private:
    std::shared_ptr<GfxPalette*> m_target;
};

} // namespace zdraw
