#pragma once

#include "assets/troops/machine.h"

// What motor vehicles run on.

namespace troops {

Material armourPaint();

/// A pair of tracks, so long and high, whose outer faces are `width` apart.
Model tracks(float length, float width, float height, const Working& working);
/// A pair of tyred wheels at each of these places.
Model roadWheels(std::initializer_list<float> places, float width, float radius, const Working& working);
/// A six-wheeled lorry with its cab in front and a flat bed at a height of `kLorryBed`.
Frame lorry(const Working& working);

inline constexpr float kLorryBed = 54;

/// From an idling engine.
Frame fumes(const Working& working);

} // namespace troops
