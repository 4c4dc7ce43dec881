#pragma once

#include "assets/kit/image.h"
#include "assets/scene/model.h"
#include "assets/scenery/land.h"
#include "assets/scenery/sky.h"

/// The pictures of the wonders and of the eras: a subject on the land under a sky.
namespace splashes {

/// Where a subject stands.
struct Setting {
    scenery::Sky sky;
    scenery::Cover cover;
    scenery::Woods woods;
    /// How high the hills behind rise.
    float hills = 0.9F;
    /// Water comes up to the subject's front, as for a harbour.
    bool shore = false;
    /// The subject stands on a rise.
    float mound = 0;
    /// What the townsfolk wear where the unit kit dresses its figures in their nation's colour.
    kit::Colour dress{1};
};

Setting temperate();
Setting arid();
Setting tropical();
Setting evening();
Setting grey();

/// The subject stands at the middle of the view, on the origin, about two units across; the land is cleared around
/// it for `clearing` units.
kit::Image paintScene(const scene::Model& subject, const Setting& setting, base::Size size, float clearing = 1.3F,
                      float distance = 3.9F, float eyeHeight = 0.85F);

} // namespace splashes
