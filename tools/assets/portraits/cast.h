#pragma once

#include "assets/portraits/person.h"
#include "core/scenario/fixed_orders.h"

#include <string_view>

// The people of the game.

namespace portraits {

/// Someone who appears through all the ages.
struct Role {
    Face face;
    /// The colour of the surroundings.
    Ink setting;
    std::array<Outfit, core::kEraCount> outfits;

    Person inEra(int era) const { return {face, outfits.at(era)}; }
};

/// By the nation's name in the default rules. Throws for a nation that has no leader drawn.
Role leaderOf(std::string_view nation);

enum class Crop {
    Bust, ///< From the top of the hat to the chest.
    Face, ///< For small pictures: a tall hat is cut off.
};

/// Paints a leader before a backdrop of the era, in a framed picture that is square or a little taller.
class LeaderStudio {
public:
    LeaderStudio(const Role& leader, int era, base::Size size, Crop crop = Crop::Bust);

    kit::Image picture(const Expression& expression) const;

private:
    Person m_person;
    Framing m_framing;
    kit::Image m_backdrop;
};

/// A thin gold frame along the inside of a shape's edge.
void giltEdge(ui::Drawing& drawing, const Path& shape, float width);

} // namespace portraits
