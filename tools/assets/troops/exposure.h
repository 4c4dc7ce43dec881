#pragma once

#include "assets/scene/render.h"
#include "assets/troops/design.h"

namespace troops {

/// The groups of an animation face south-west, south, south-east and so on round to west.
inline constexpr int kFacingCount = 8;
inline constexpr int kSouthWest = 0;
inline constexpr int kSouthEast = 2;

/// Smoke with nothing of the model behind it, too thin to hide the map.
struct Veil {
    Tint tint = Tint::Smoke;
    float opacity = 0;
};

/// A frame as the map's camera sees it.
struct Exposure {
    /// Of the pictures' top left corner, from the pixel on which the unit stands.
    base::Point corner;
    Render render;
    kit::Grid<Veil> veils;
};

/// The map's daylight, a little more from the front so that small figures can be made out.
Light unitLight();

/// The frame turned to each of these facings, traced only where there is something to see.
std::vector<Exposure> expose(const Frame& frame, std::span<const int> facings, int samples);

} // namespace troops
