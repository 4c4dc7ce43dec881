#pragma once

#include "core/mapdraw/player_palettes.h"
#include "engine/graphics/palette.h"

#include <map>

namespace rules {
class Leader;
}

namespace interface {

/// The palettes of the players' colours, each read at its first use.
class PlayerColours {
public:
    explicit PlayerColours(engine::Engine& engine) : m_engine(engine) {}

    /// Empty when its file is missing; every colour taken from it is then black.
    const engine::Palette& palette(int colour, core::PaletteSeries series = core::PaletteSeries::Normal) const;
    /// The colours of a picture, with the player's shades in their place.
    engine::Palette dress(const engine::Palette& own, int colour) const;
    engine::Colour entry(int colour, int index) const;

    engine::Colour primaryColour(const rules::Leader& player) const;
    /// Behind white text.
    engine::Colour secondaryColour(const rules::Leader& player) const;
    /// For graphs and the lines between nations.
    engine::Colour lineColour(const rules::Leader& player) const;
    /// The secondary colour at half its brightness.
    engine::Colour shadowColour(const rules::Leader& player) const;

private:
    engine::Engine& m_engine;
    mutable std::map<std::pair<core::PaletteSeries, int>, engine::Palette> m_palettes;
};

} // namespace interface
