#pragma once

#include "engine/graphics/flic_animation.h"

#include <map>
#include <optional>

namespace interface {

class PlayerColours;

/// The colours that a figure wears.
struct Livery {
    /// One of the players' colours.
    int colour = 0;
    /// For an army, whose picture takes a run of shades for each member, the number of its members.
    std::optional<int> armyMembers{};

    auto operator<=>(const Livery&) const = default;
};

/// One animation file. A direction's frames are decoded when the first is asked for, and kept, as is the palette for
/// each livery, so that any number of figures can be drawn from it at the cost of the blit alone.
class Clip {
public:
    /// False when the file is missing, damaged or without frames.
    bool open(engine::Engine& engine, std::string_view file);

    /// Per direction; at least 1.
    int frameCount() const { return m_flic.stepsPerGroup(); }
    /// At least 1.
    engine::Milliseconds frameTime() const;

    /// A frame beyond the last is the last. Empty where the file is damaged.
    const engine::Sprite& picture(int direction, int frame);
    /// The file's own colours when the player's palette is missing.
    const engine::Palette& palette(const PlayerColours& players, const Livery& livery);

private:
    std::vector<engine::Sprite> decodeBlock(int block);

    engine::Engine* m_engine = nullptr;
    engine::FlicAnimation m_flic;
    std::map<int, std::vector<engine::Sprite>> m_blocks;
    std::map<Livery, engine::Palette> m_palettes;
};

} // namespace interface
