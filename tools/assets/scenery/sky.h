#pragma once

#include "assets/kit/noise.h"
#include "assets/scene/light.h"

#include <cstdint>

/// Wide views for a perspective camera that stands over the origin and looks along y: sky, land and sea.
namespace scenery {

/// Colours are 0xRRGGBB.
struct Sky {
    std::uint32_t zenith = 0x3a78c8;
    std::uint32_t middle = 0x86b6e4;
    std::uint32_t horizon = 0xdce8ee;
    /// Low on the left, toward the sun.
    std::uint32_t glow = 0xfff6dc;
    std::uint32_t litCloud = 0xffffff;
    std::uint32_t shadedCloud = 0xaab8cc;
    /// About the share of the sky that clouds cover.
    float cloudiness = 0.35F;
    kit::Seed seed = 1;
};

/// The map's daylight, with that sky behind everything and the distance fading toward it.
scene::Light lightUnder(const Sky& sky, float hazeDistance);

} // namespace scenery
