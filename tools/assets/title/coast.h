#pragma once

#include "assets/scene/camera.h"
#include "assets/scenery/land.h"

/// The title picture: a coast at evening, along which the ages follow each other into the distance.
namespace title {

inline constexpr base::Size kPictureSize{1024, 768};

scene::Camera camera();

/// The ground plan is in the camera's terms: x to the right and y away from it.
namespace site {
inline constexpr scene::Vec2 kAcropolis{-1.18F, 4.55F};
inline constexpr scene::Vec2 kHarbourTown{-0.75F, 4.1F};
inline constexpr scene::Vec2 kLighthouse{0.42F, 4.9F};
inline constexpr scene::Vec2 kCastle{1.45F, 8.6F};
inline constexpr scene::Vec2 kPyramids{-3.1F, 14};
inline constexpr scene::Vec2 kMills{-0.3F, 15};
inline constexpr scene::Vec2 kMetropolis{2.2F, 25};
inline constexpr scene::Vec2 kLaunchPad{6.6F, 30};
} // namespace site

float heightAt(scene::Vec2 place);

/// Everything that stands on the coast or sails by it.
scene::Model coast();

scene::Model lighthouse();
/// Sailing along x, about 0.5 long.
scene::Model galley(std::uint32_t stripe);
scene::Model carrack();

} // namespace title
