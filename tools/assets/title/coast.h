#pragma once

#include "assets/scene/camera.h"
#include "assets/scenery/land.h"

/// The title picture: a coast at evening, along which the ages follow each other into the distance.
namespace title {

inline constexpr base::Size kPictureSize{1024, 768};

scene::Camera camera();

/// The ground plan is in the camera's terms: x to the right and y away from it.
namespace site {
inline constexpr scene::Vec2 kAcropolis{-1.36F, 4.6F};
inline constexpr scene::Vec2 kHarbourTown{-0.8F, 4.05F};
inline constexpr scene::Vec2 kLighthouse{0.12F, 4.95F};
inline constexpr scene::Vec2 kCastle{1.55F, 8.9F};
inline constexpr scene::Vec2 kPyramids{-2.6F, 14};
inline constexpr scene::Vec2 kMills{0.1F, 17};
inline constexpr scene::Vec2 kMetropolis{2.3F, 25};
inline constexpr scene::Vec2 kLaunchPad{7.0F, 30};
} // namespace site

float heightAt(scene::Vec2 place);

/// Everything that stands on the coast or sails by it.
scene::Model coast();

// Models that stand too near for those of the map.

/// Its front toward -y.
scene::Model temple();
scene::Model amphitheatre();
scene::Model lighthouse();
/// Sailing along x, about 0.5 long.
scene::Model galley(std::uint32_t stripe);
scene::Model carrack();

} // namespace title
