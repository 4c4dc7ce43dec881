#pragma once

#include "assets/scene/model.h"

/// The palace: one plan of parts, and five ways of building each.
namespace palace {

/// By culture group.
enum class Style { American, European, Mediterranean, MidEast, Asian };
inline constexpr int kStyleCount = 5;

/// What a part of the plan is, whatever its style.
enum class Kind {
    MainHall,
    HallStorey,
    Crown,
    RearHall,
    Wing,
    WingStorey,
    Tower,
    Portico,
    Pavilion,
    Garden,
    Wall,
    Gate,
    Monument,
};

/// A part's room on the terrace, in units: its footprint, and the height at which it starts. A model stands on its
/// origin, which is the footprint's centre, and fills the footprint across x and along y.
struct Room {
    scene::Vec2 size;
    float height; ///< How tall it may grow.
};

/// The part, standing on the origin; turned so that its face looks toward -y, at the viewer.
scene::Model buildPart(Style style, Kind kind, const Room& room, bool mirrored);

} // namespace palace
