#pragma once

#include "assets/models/trees.h"

namespace scenery {

/// The height of the ground; the sea is at 0.
using Relief = std::function<float(scene::Vec2)>;

/// The part of the plane that a camera sees, with a margin for shadows.
struct Vista {
    float nearest;
    float furthest;
    /// How far it reaches to each side, for each unit of distance.
    float spread;

    /// Even steps of `across` and `away`, both 0..1, are about even in the picture.
    scene::Vec2 point(float across, float away) const
    {
        const float distance = nearest * std::pow(furthest / nearest, away);
        return {(2 * across - 1) * spread * distance, distance};
    }
};

/// What covers the ground. Colours are 0xRRGGBB.
struct Cover {
    std::uint32_t lush = 0x4f8530;
    std::uint32_t dry = 0x9aac4c;
    std::uint32_t rock = 0x8d8070;
    std::uint32_t beach = 0xe6d6a2;
    /// The height from which there is bare rock, and that from which there is snow.
    float treeLine = 1;
    float snowLine = 2;
    /// The share of the low, level ground that is a patchwork of fields.
    float farmed = 0;
};

/// `steps` is the number of facets across the vista.
scene::Model land(const Vista& vista, int steps, const Relief& relief, const Cover& cover);

/// Rippled water at height 0 out to the horizon, paler in the shallows and foaming at the shore.
scene::Model sea(const Relief& relief, std::uint32_t shallows = 0x4cc0b4, std::uint32_t deep = 0x14527a);

struct Woods {
    std::vector<models::Tree> kinds;
    /// How many places are tried.
    int count = 0;
    /// About the share of the ground that is wooded; a few trees stand alone besides.
    float share = 0.4F;
    float treeLine = 1;
    kit::Colour tint{1};
};

/// Trees on whatever dry ground is not too steep or high, and where `isFree` says so.
scene::Model woods(const Vista& vista, const Relief& relief, const Woods& woods,
                   const std::function<bool(scene::Vec2)>& isFree = {});

/// The rise for each unit along the steepest way.
float slopeAt(const Relief& relief, scene::Vec2 point);

} // namespace scenery
