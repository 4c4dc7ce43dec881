/*
 * Traces the bay once per age and then cuts moving frames from that single picture. The
 * constructor keeps the picture with a map of nearness; for each pixel of a frame, that map tells
 * how far to shift the place it is read from, which imitates a camera sliding sideways. Projecting
 * a point applies the same shift the other way round, so props traced separately land where the
 * scenery shows their place. All of these share one camera and one set of constants, which must
 * change together.
 */
#include "assets/movies/bay.h"

#include "assets/movies/settlements.h"
#include "assets/scenery/sky.h"

namespace movies {
namespace {

using namespace scene;

constexpr base::Size kViewSize{1040, 600};
constexpr Vec2 kViewCentre{kViewSize.width / 2, kViewSize.height / 2};
constexpr float kFieldOfView = 31;
/// The view's pixels for each of a frame's, at a zoom of 1.
constexpr float kOversize = 1.36F;
/// The camera circles about what is this far away.
constexpr float kPivotDistance = 6;

Camera camera()
{
    return Camera::perspective(kViewSize, {0, 0, 1.3F}, {0, 10, 0.35F}, kFieldOfView);
}

/// How many of the view's pixels something moves to the left when the camera moves.
float parallax(float nearness, const Framing& framing)
{
    static const float kFocalLength = kViewCentre.y / std::tan(kit::radians(kFieldOfView / 2));
    // What is 6 away stands still, nearer things move left and farther ones right. The focal
    // length is 300 / tan(15.5 degrees), about 1082 pixels, so with a dolly of 0.1 something 4
    // away moves 1082 * 0.1 * (1/4 - 1/6), about 9 pixels, and the sky -18.
    return framing.dolly * kFocalLength * (nearness - 1 / kPivotDistance);
}

struct Weather {
    scenery::Sky sky;
    Vec3 toSun;
    Colour sun;
    Colour skyLight;
    float hazeDistance;
};

/// The ages pass as one day does, from dawn to night and on to the next dawn.
Light lightOf(Age age)
{
    // One row for each age, in the order of the enum, which is the index into it.
    static const std::array<Weather, 6> kWeather{{
        {{0x38508c, 0xb49cb4, 0xffc8a0, 0xffe8b0, 0xffd8b8, 0x847498, 0.4F, 2},
         {-0.85F, -0.35F, 0.36F},
         {1.5F, 1.0F, 0.7F},
         {0.26F, 0.28F, 0.42F},
         65},
        {{.cloudiness = 0.3F, .seed = 3}, {-0.6F, -0.6F, 0.62F}, {1.2F, 1.12F, 0.95F}, {0.3F, 0.36F, 0.46F}, 80},
        {{0x3468b0, 0x8cb0d4, 0xf0e4cc, 0xfff0d0, 0xfff8ec, 0x98a4bc, 0.5F, 5},
         {0.45F, -0.7F, 0.6F},
         {1.25F, 1.1F, 0.85F},
         {0.28F, 0.33F, 0.44F},
         70},
        {{0x40406c, 0xb8807c, 0xffb070, 0xffc880, 0xffb888, 0x5c4c64, 0.58F, 4},
         {0.8F, -0.45F, 0.33F},
         {1.6F, 0.9F, 0.48F},
         {0.24F, 0.23F, 0.34F},
         38},
        {{0x080e2c, 0x1c2c60, 0x50508c, 0x8c6490, 0x60649c, 0x141c3c, 0.35F, 6},
         {-0.5F, -0.6F, 0.6F},
         {0.13F, 0.17F, 0.32F},
         {0.045F, 0.06F, 0.13F},
         60},
        {{0x1c3c78, 0x7c98c4, 0xffcc94, 0xffecb0, 0xffd0a0, 0x74648c, 0.42F, 7},
         {-0.72F, -0.5F, 0.42F},
         {1.5F, 1.15F, 0.8F},
         {0.25F, 0.31F, 0.48F},
         60},
    }};
    const Weather& weather = kWeather.at(static_cast<int>(age));
    Light light = scenery::lightUnder(weather.sky, weather.hazeDistance);
    // The directions in the table are not of unit length.
    light.sunDirection = normalize(weather.toSun);
    light.sun = weather.sun;
    light.sky = weather.skyLight;
    light.bounce = 0.18F * weather.sun;
    light.sunRadius = 0.03F;
    return light;
}

} // namespace

BayView::BayView(Age age)
{
    const Render seen = render(bayIn(age), camera(), {.light = lightOf(age), .hasGround = false, .samples = 2});
    m_picture = Cel(figureOf(seen));

    // The nearest depth is spread a little, so that outlines move with what they belong to and only the background
    // beside them is stretched.
    constexpr int kSpread = 5;
    // The camera stands at y = 0 and looks along y, so y serves as the distance. Whatever has no y
    // beyond 1 counts as sky.
    const auto nearness = seen.map([](const Texel& texel) { return texel.position.y > 1 ? 1 / texel.position.y : 0; });
    const kit::Image spread = kit::Image::from(kViewSize, [&](int x, int y) {
        float most = 0;
        // Spreading along the row is enough, because parallax only shifts sideways. In the top
        // quarter of the view nearness is capped at 0.25, so things there move as if at least 4
        // away.
        for (int near = std::max(x - kSpread, 0); near <= std::min(x + kSpread, kViewSize.width - 1); ++near)
            most = std::max(most, std::min(nearness(near, y), y < kViewCentre.y / 2 ? 0.25F : 1));
        return kit::Pixel{Colour{most}, 1};
    });
    const kit::Image smooth = blurred(spread, kSpread);
    m_depths = kit::Grid<Depth>::from(kViewSize, [&](int x, int y) {
        // Water is told by its height alone: any traced surface within 0.001 of z = 0 will ripple.
        // The test of nearness, on the map before it was spread, keeps the sky out.
        return Depth{smooth(x, y).colour.x, nearness(x, y) > 0 && std::abs(seen(x, y).position.z) < 1e-3F};
    });
}

Frame BayView::frame(const Framing& framing, float time) const
{
    const auto depthAt = [&](Vec2 point) -> const Depth& {
        const glm::ivec2 cell(glm::clamp(point, Vec2{0}, m_picture.size() - 1.0F));
        return m_depths(cell.x, cell.y);
    };
    const Frame drawn = Frame::from(kFrameSize, [&](int x, int y) {
        const Vec2 straight =
            kViewCentre + Vec2{0, framing.tilt} + (Vec2{x, y} - kFrameCentre) * kOversize / framing.zoom;
        Vec2 point = straight;
        // The shift depends on the depth at the place to be read, which is itself found by the
        // shift. The first pass takes the depth straight ahead, the second the depth where that
        // guess led. Parallax is added here because the picture is read backwards, from frame to
        // view.
        for (int pass = 0; pass < 2; ++pass)
            point.x = straight.x + parallax(depthAt(point).nearness, framing);
        if (const Depth& depth = depthAt(point); depth.isWater)
            point.x += 7 * depth.nearness * std::sin(0.9F * point.y + 0.02F * point.x + 3 * time);
        return Vec3(m_picture.at(point));
    });
    // Sampling the traced view between its pixels softens it; an unsharp mask gives the leaves, stones and roofs
    // back the crispness of the stills.
    constexpr float kSharpening = 0.7F;
    // This needs a second pass, since each pixel reads its neighbours unsharpened. A value of 100
    // among neighbours averaging 90 becomes 107, and an even area stays as it is. At the borders
    // the edge pixel stands in for the missing neighbour.
    return Frame::from(kFrameSize, [&](int x, int y) {
        Vec3 around{0};
        for (const glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{-1, 0}, glm::ivec2{0, 1}, glm::ivec2{0, -1}}) {
            around += drawn(std::clamp(x + step.x, 0, kFrameSize.width - 1),
                            std::clamp(y + step.y, 0, kFrameSize.height - 1));
        }
        const Vec3 here = drawn(x, y);
        return glm::clamp(here + kSharpening * (here - around / 4.0F), Vec3{0}, Vec3{255});
    });
}

Vec2 BayView::project(Vec3 point, const Framing& framing)
{
    // Undoes the mapping in `frame`, apart from the ripple, so a change to one must be made in the
    // other. The point must lie in front of the camera, as its y is a divisor.
    const Vec2 inView = camera().project(point) - Vec2{parallax(1 / point.y, framing), framing.tilt};
    return kFrameCentre + (inView - kViewCentre) * framing.zoom / kOversize;
}

Cel BayView::prop(Age age, const Model& model, Vec3 place)
{
    constexpr base::Size kSize{260, 520};
    Light light = lightOf(age);
    light.backdrop = nullptr;
    const Render seen = render(Model().add(model, at(place)), camera(), {.light = light, .samples = 2});
    const glm::ivec2 middle(camera().project(place));
    // The crop is centred on the projected place, which lets `drawProp` position the cel by that
    // point. Parts of the model more than 130 pixels to the side or 260 above or below are cut
    // off.
    return Cel(pictureOf(seen, kit::rgb(0xb03024))
                   .cropped(base::Rect::at({middle.x - kSize.width / 2, middle.y - kSize.height / 2}, kSize)));
}

void BayView::drawProp(Frame& frame, const Cel& prop, Vec3 place, const Framing& framing)
{
    // The same scale as the scenery's. Distance does not alter it, so a prop drawn elsewhere keeps
    // the size and perspective of the place it was traced at.
    prop.draw(frame, project(place, framing), framing.zoom / kOversize);
}

} // namespace movies
