/*
 * Keeps 256 colours in step with two tables of 16-bit pixels made from them. Both writers, `reset`
 * and `setEntries`, first alter the entries and then call `noteChange`, which takes a new stamp
 * from the counter in the shared context and rebuilds both tables. Reading a table therefore costs
 * no conversion. Destruction empties a shared cell, from which the links to the palette learn that
 * it is gone.
 */
#include "zdraw/gfx_palette.h"

#include "zdraw/context.h"
#include "zdraw/pixels.h"

#include <algorithm>

namespace zdraw {
namespace {

// Entries 8, 9, 246 and 247 of the standard colours are references to hardware colours, whose index is in the red.
constexpr std::array kFirstStandardColours = std::to_array<Rgb>({{0, 0, 0},
                                                                 {128, 0, 0},
                                                                 {0, 128, 0},
                                                                 {128, 128, 0},
                                                                 {0, 0, 128},
                                                                 {128, 0, 128},
                                                                 {0, 128, 128},
                                                                 {192, 192, 192},
                                                                 {8, 0, 0},
                                                                 {9, 0, 0}});
constexpr std::array kLastStandardColours = std::to_array<Rgb>({{245, 0, 0},
                                                                {246, 0, 0},
                                                                {128, 128, 128},
                                                                {255, 0, 0},
                                                                {0, 255, 0},
                                                                {255, 255, 0},
                                                                {0, 0, 255},
                                                                {255, 0, 255},
                                                                {0, 255, 255},
                                                                {255, 255, 255}});

bool isValidRange(int first, std::size_t count)
{
    // The sign is tested first because the sum is unsigned. Six colours from entry 250 end at 256
    // and pass, seven do not; an empty span passes even at 256.
    return first >= 0 && first + count <= std::size_t{kPaletteSize};
}

} // namespace

// Needs no `noteChange`: entries and tables both start as zeros, which is black in either layout,
// and the stamp stays 0.
GfxPalette::GfxPalette(Context& context)
    : RegisteredObject(context.registry), m_context(context), m_self(std::make_shared<GfxPalette*>(this))
{}

GfxPalette::~GfxPalette()
{
    *m_self = nullptr;
}

void GfxPalette::reset()
{
    for (int index = 0; index < kPaletteSize; ++index) {
        const auto grey = static_cast<std::uint8_t>(index);
        m_entries[index] = {grey, grey, grey};
    }
    std::copy(kFirstStandardColours.begin(), kFirstStandardColours.end(), m_entries.begin());
    // Takes the end of the destination, so these ten land on 246 to 255 and the grey ramp survives
    // from 10 to 245.
    std::copy_backward(kLastStandardColours.begin(), kLastStandardColours.end(), m_entries.end());
    noteChange();
}

Status GfxPalette::getEntries(std::span<Rgb> colours, int first) const
{
    if (!isValidRange(first, colours.size()))
        return Status::BadArgument;
    std::copy_n(m_entries.begin() + first, colours.size(), colours.begin());
    return Status::Ok;
}

Status GfxPalette::setEntries(std::span<const Rgb> colours, int first)
{
    if (!isValidRange(first, colours.size()))
        return Status::BadArgument;
    std::copy(colours.begin(), colours.end(), m_entries.begin() + first);
    noteChange();
    return Status::Ok;
}

void GfxPalette::noteChange()
{
    // The counter wraps from 0xFFFFFFFF to 0, which must not mark a change, so a second step then
    // yields 1.
    do
        m_changeStamp = ++m_context.lastPaletteStamp;
    while (m_changeStamp == 0);

    // Rewritten in place, so spans handed out earlier show the new colours.
    for (int index = 0; index < kPaletteSize; ++index) {
        m_table555[index] = pack(PixelLayout::Rgb555, m_entries[index]);
        m_table565[index] = pack(PixelLayout::Rgb565, m_entries[index]);
    }
}

} // namespace zdraw
