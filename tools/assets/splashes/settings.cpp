/*
 * Holds five ready-made settings and paints a subject standing in one of them. paintScene turns
 * the setting into a height function and gives that one function to the land, the sea and the
 * woods, so that they agree about the ground, then puts the subject on the level patch it keeps.
 * The camera stands at y = 0 and looks along positive y, so whatever has a smaller y than the
 * subject lies before it.
 */
#include "assets/splashes/settings.h"

#include "assets/scene/render.h"

namespace splashes {
namespace {

using namespace scene;
using kit::smoothStep;
using models::Tree;

/// Above the beaches, so that the ground under a subject is grass or sand as its setting has it.
constexpr float kGroundLevel = 0.2F;
/// The height above its ground at which the camera looks at a subject.
constexpr float kSubjectMiddle = 0.5F;

} // namespace

Setting temperate()
{
    return {.cover = {.farmed = 0.5F}, .woods = {{Tree::Broadleaf, Tree::Poplar}, 2200, 0.35F}};
}

Setting arid()
{
    return {.sky = {.horizon = 0xf4e4c4, .cloudiness = 0.08F},
            .cover = {0xc8a86c, 0xe4cc94, 0xb88c5c, 0xecdcb0, 0.8F, 9},
            .woods = {{Tree::Palm, Tree::Bush}, 500, 0.08F},
            .hills = 0.6F};
}

Setting tropical()
{
    return {.sky = {0x3a80c8, 0x8ac0e4, 0xe4f0ec, 0xfff6dc, 0xffffff, 0xa8bccc, 0.4F},
            .cover = {0x2f7a34, 0x5c9a40, 0x6c6450, 0xe6d6a2, 2, 9},
            .woods = {{Tree::Rainforest, Tree::Palm}, 3400, 0.6F, 1.3F},
            .hills = 1.2F};
}

Setting evening()
{
    return {.sky = {0x4a4878, 0xb88c8c, 0xf4b888, 0xffd8a0, 0xfcd8b0, 0x6c5c70, 0.45F},
            .cover = {0x5c7c3c, 0x9c9454, 0x7c6c5c, 0xd8c8a0, 1.2F, 9},
            .woods = {{Tree::Broadleaf, Tree::Pine}, 1800, 0.3F}};
}

Setting grey()
{
    return {.sky = {0x6c7c90, 0x9caab8, 0xd0d8dc, 0xe8eaea, 0xe8ecee, 0x7c8898, 0.7F},
            .cover = {0x5c7c48, 0x8c9464, 0x7c7870, 0xd0c8b0, 1.2F, 9},
            .woods = {{Tree::Pine, Tree::Broadleaf}, 1600, 0.3F}};
}

kit::Image paintScene(const Model& subject, const Setting& setting, base::Size size, float clearing, float distance,
                      float eyeHeight)
{
    const Vec2 centre{0, distance};
    const float hills = setting.hills;
    const bool shore = setting.shore;
    const float mound = setting.mound;
    const scenery::Relief relief = [=](Vec2 place) {
        const float away = place.y - distance;
        const float fromSubject = length(place - centre);
        const float rise = smoothStep(2, 9, away) * hills * (0.5F + kit::ridgedNoise(place * 0.3F, 7, 4));
        float height = kGroundLevel + 0.06F * kit::layeredNoise(place * 0.9F, 3, 3) + rise;
        // At x = 0 the bed lies at -0.25 until 0.2 before the subject's centre, and full land
        // height returns 0.8 behind it. The term in x brings the land forward at the sides, which
        // bends the shore into a bay.
        if (shore)
            height = kit::mix(-0.25F, height, smoothStep(-0.6F, 0.4F, away + 0.3F * std::abs(place.x) - 0.4F));
        if (mound > 0)
            height += mound * smoothStep(clearing * 1.6F, clearing * 0.6F, fromSubject);
        // Level ground under the subject.
        const float level = mound + kGroundLevel;
        // Blended last, so that neither shore nor noise disturbs the footing: with a clearing of
        // 1.3 the ground is flat within 0.91 and follows the land again from 1.43.
        return kit::mix(level, height, smoothStep(clearing * 0.7F, clearing * 1.1F, fromSubject));
    };

    Model model = scenery::land({0.8F, 40, 0.5F}, 200, relief, setting.cover);
    if (shore)
        model.add(scenery::sea(relief));
    model.add(scenery::woods({1.4F, 14, 0.5F}, relief, setting.woods,
                             // Nothing grows between the eye and the subject.
                             [=](Vec2 place) {
                                 // The open strip widens with distance from the eye: for a
                                 // clearing of 1.3 its half-width grows from 1.3 at the eye to
                                 // 2.47 at y = 3.9.
                                 const bool inFront =
                                     place.y < centre.y && std::abs(place.x) < clearing + 0.3F * place.y;
                                 return length(place - centre) > clearing * 1.15F && !inFront;
                             }));
    model.add(subject, at(centre.x, centre.y, mound + kGroundLevel));

    Light light = scenery::lightUnder(setting.sky, 45);
    light.sunDirection = normalize(Vec3{-0.7F, -0.45F, 0.55F});
    light.sun *= 1.2F;
    light.occlusionReach = 0.1F;
    // Eye and target both rise with the mound, so a raised subject keeps its place in the frame.
    const float ground = mound + kGroundLevel;
    const Camera camera =
        Camera::perspective(size, {0, 0, eyeHeight + ground}, {0, distance, kSubjectMiddle + ground}, 34);
    return figureOf(render(model, camera, {.light = light, .hasGround = false, .samples = 3}), setting.dress);
}

} // namespace splashes
