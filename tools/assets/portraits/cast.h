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

/// A leader before a backdrop of the era, filling a picture of any size. The larger `zoom`, the closer to the face;
/// at 1 the tallest hat just fits.
class LeaderStudio {
public:
    LeaderStudio(const Role& leader, int era, base::Size size, float zoom = 1);

    kit::Image picture(const Expression& expression) const;

private:
    Person m_person;
    Framing m_framing;
    kit::Image m_backdrop;
};

/// A thin gold frame along the inside of a shape's edge.
void giltEdge(ui::Drawing& drawing, const Path& shape, float width);

} // namespace portraits
