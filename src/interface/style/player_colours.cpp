/*
 * Reads the players' palettes on demand and takes single colours from them, or puts a player's
 * shades into a picture's own palette.
 */
#include "interface/style/player_colours.h"

#include "engine/graphics/canvas.h"
#include "rules/player/leader.h"

namespace interface {

using engine::Colour;

const engine::Palette& PlayerColours::palette(int colour, core::PaletteSeries series) const
{
    // A missing file leaves an empty palette under its key, so it is not looked for again.
    // References handed out stay valid, because a map does not move its entries when others are
    // added.
    const auto [place, isNew] = m_palettes.try_emplace({series, colour});
    if (isNew) {
        engine::Canvas picture(m_engine);
        picture.loadPcx(core::playerPaletteFile(colour, series));
        place->second = picture.palette();
    }
    return place->second;
}

Colour PlayerColours::entry(int colour, int index) const
{
    const engine::Palette& colours = palette(colour);
    return Colour::raw(colours ? colours.pixelOf(Colour::index(index)) : 0);
}

Colour PlayerColours::primaryColour(const rules::Leader& player) const
{
    return entry(player.colour, core::kPrimaryColourEntry);
}

Colour PlayerColours::secondaryColour(const rules::Leader& player) const
{
    return entry(player.colour, core::kSecondaryColourEntry);
}

Colour PlayerColours::lineColour(const rules::Leader& player) const
{
    return entry(player.colour, core::kLineColourEntry);
}

Colour PlayerColours::shadowColour(const rules::Leader& player) const
{
    // Integer halves, rounded down: a red of 217 becomes 108.
    const auto [red, green, blue] = palette(player.colour).colours()[core::kSecondaryColourEntry];
    return Colour::rgb(red / 2, green / 2, blue / 2);
}

engine::Palette PlayerColours::dress(const engine::Palette& own, int colour) const
{
    const engine::Palette& shades = palette(colour);
    // With either palette empty there is nothing to exchange, and the picture keeps its own.
    if (!own || !shades)
        return own;
    base::RgbPalette colours = own.colours();
    // Only the leading entries are the player's; the picture's other colours stay.
    std::copy_n(shades.colours().begin(), core::kPlayerShadeEntries, colours.begin());
    engine::Palette dressed;
    dressed.setFromColourTable(m_engine, colours);
    return dressed;
}

} // namespace interface
