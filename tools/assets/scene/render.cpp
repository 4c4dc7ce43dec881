/*
 * Traces a scene into texels and turns those into images. For each pixel, `Tracer` sends a square
 * number of rays through `follow`, which passes translucent layers, has each hit shaded and sums
 * the results in a `Tally`; its mean becomes the texel. `shade` may call `follow` again for
 * mirrors, with a depth count that ends the recursion. Tracing only reads the scene, camera and
 * settings, and randomness comes from hashed pixel positions, so threads need no locks and results
 * repeat.
 */
#include "assets/scene/render.h"

#include "assets/kit/parallel.h"

namespace scene {
namespace {

constexpr float kFar = 1e9F;
constexpr Vec3 kUp{0, 0, 1};
constexpr int kSkyRays = 2;
constexpr int kMostLayers = 12;
constexpr int kMostReflections = 2;

/// The `index`th of a pixel's `count` points on the unit disc, which between them cover it evenly.
struct Scatter {
    int index;
    int count;
    float twist;

    // With `rays` above 1, each sample takes its own points from one larger set: 9 samples of 2
    // rays share 18 points.
    Vec2 onDisc(int ray = 0, int rays = 1) const
    {
        constexpr float kGoldenAngle = 2.399963F;
        const auto number = static_cast<float>(index * rays + ray);
        // The square root gives every point an equal area. The radius stays below 1, which
        // `opennessAt` relies on for its own root.
        return kit::heading(number * kGoldenAngle + twist) * std::sqrt((number + 0.5F) / (count * rays));
    }
};

/// `local` in a frame whose z is `axis`.
Vec3 about(Vec3 axis, Vec3 local)
{
    // Near the vertical, the cross product with `kUp` would shrink to nothing, so x is used
    // instead.
    const Vec3 across = normalize(cross(axis, std::abs(axis.z) < 0.9F ? kUp : Vec3{1, 0, 0}));
    return across * local.x + cross(axis, across) * local.y + axis * local.z;
}

/// A ray that leaves a surface must not strike it again through rounding.
float clearanceAt(float distance)
{
    // Rounding errors grow with distance, and so does the gap: 0.0004 at 0, but 0.0024 at 100.
    return 4e-4F + 2e-5F * distance;
}

/// The sums of one pixel's samples.
struct Tally {
    Colour colour{0};
    Vec3 position{0};
    float own = 0;
    float player = 0;
    float playerBrightness = 0;
    float ground = 0;
    float shadow = 0;

    // The player's parts keep only their brightness, since their colour is chosen after rendering.
    void add(Colour seen, Vec3 where, bool isPlayer, float weight)
    {
        position += where * weight;
        if (isPlayer) {
            player += weight;
            playerBrightness += kit::luminance(seen) * weight;
        } else {
            own += weight;
            // A highlight brighter than white would take over the pixel and make edges ragged.
            colour += min(seen, Colour{1.3F}) * weight;
        }
    }

    Texel mean(int samples) const
    {
        // Each mean is taken over its own share, so empty parts do not darken a colour. Of 9
        // opaque samples, 3 plain, 3 player's and 3 missing give a coverage of 0.67 and a player
        // share of 0.5. An empty share gives 0.
        const auto per = [](auto sum, float count) { return count > 0 ? sum / count : decltype(sum){0}; };
        const float covered = own + player;
        return {covered / samples,   per(player, covered),  per(colour, own), per(playerBrightness, player),
                per(shadow, ground), per(position, covered)};
    }
};

class Tracer {
public:
    // Only references are kept, so all three arguments must outlive the tracer.
    Tracer(const Scene& scene, const Camera& camera, const Settings& settings)
        : m_scene(scene), m_camera(camera), m_settings(settings), m_light(settings.light)
    {}

    /// The pattern of rays depends on where the pixel lies from `anchor`.
    Texel pixel(int x, int y, int side, glm::ivec2 anchor = {}) const
    {
        // `side` must be at least 1, because the mean divides by this count.
        const int count = side * side;
        const float twist = kit::fraction(kit::hash(x - anchor.x, y - anchor.y)) * kit::kTurn;
        Tally tally;
        for (int index = 0; index < count; ++index) {
            // No two samples share a row or a column, which is what upright and level edges need.
            const int column = index % side;
            const int row = index / side;
            // With a side of 3, index 5 has column 2 and row 1, and lands at (7.5 / 9, 3.5 / 9).
            const Vec2 within = (Vec2(column * side + row, row * side + side - 1 - column) + 0.5F) / float(count);
            follow(m_camera.rayThrough(Vec2(x, y) + within), {index, count, twist}, 0, tally);
        }
        return tally.mean(count);
    }

private:
    /// Follows a ray through whatever is translucent until nothing of it is left.
    void follow(Ray ray, const Scatter& scatter, int reflections, Tally& tally) const
    {
        const bool meetsGround = m_settings.hasGround && ray.direction.z < 0;
        float weight = 1;
        float travelled = 0;
        // Layers of opacity 0.5 halve the weight each time, so the loop ends after seven, at
        // 0.008. Whatever is left at the layer limit is added nowhere.
        for (int layer = 0; layer < kMostLayers && weight > 0.01F; ++layer) {
            // Worked out afresh for each layer, as the origin moves. A ray that starts below the
            // ground meets it at once.
            const float toGround = meetsGround ? std::max(-ray.origin.z / ray.direction.z, 0.0F) : kFar;
            // The small surplus lets a surface lying exactly on the ground be hit before the
            // ground is.
            const std::optional<Hit> hit = m_scene.trace(ray, toGround + clearanceAt(toGround));
            if (!hit) {
                if (meetsGround) {
                    // Ground is summed apart from coverage, so the pixel stays clear there and
                    // carries only a shadow.
                    tally.ground += weight;
                    tally.shadow += weight * shadowOnGround(ray.origin + ray.direction * toGround, scatter);
                } else if (m_light.backdrop) {
                    tally.add(m_light.backdrop(ray.direction), ray.origin, false, weight);
                }
                return;
            }
            const Surface& surface = hit->surface;
            travelled += hit->distance;
            if (surface.opacity > 0) {
                tally.add(hazed(shade(*hit, ray.direction, scatter, reflections), travelled), surface.world,
                          surface.isPlayer, weight * surface.opacity);
            }
            // What this layer lets through is all that later ones can add.
            weight *= 1 - surface.opacity;
            ray.origin = surface.world + ray.direction * clearanceAt(hit->distance);
        }
    }

    Colour shade(const Hit& hit, Vec3 view, const Scatter& scatter, int reflections) const
    {
        const Surface& surface = hit.surface;
        if (surface.glow >= 1)
            return surface.colour;
        // Steps off along the face's normal, because a pattern may have tilted the surface's.
        const Vec3 point = surface.world + hit.faceNormal * clearanceAt(hit.distance);
        const Vec3 mirrored = reflect(view, surface.normal);

        const float sunlit = sunlightOn(point, surface.normal, scatter);
        const float open = opennessAt(point, hit.faceNormal, scatter);
        // An upward face gets pure sky, a downward one pure bounce and a wall half of each.
        const Colour ambient = mix(m_light.bounce, m_light.sky, 0.5F + 0.5F * surface.normal.z);
        Colour lit = m_light.sun * sunlit + ambient * open + lamplightOn(point, surface.normal, scatter);
        if (surface.metal > 0) {
            const float skyward = kit::smoothStep(-0.45F, 0.35F, mirrored.z);
            // Ranges from 0.55 for metal turned away from the sun to 1.3 for metal facing it.
            const float sunward = 0.55F + 0.75F * std::max(dot(surface.normal, m_light.sunDirection), 0.0F);
            lit = mix(lit, m_light.onOpenGround() * (kit::mix(0.3F, 1.1F, skyward) * sunward * open), surface.metal);
        }

        Colour colour = surface.colour * lit;
        // Facing mirrors end here: at the second reflection a surface shows its lit colour without
        // tracing further.
        if (surface.mirror > 0 && reflections < kMostReflections)
            colour = mix(colour, reflection({point, mirrored}, scatter, reflections + 1), surface.mirror);
        // Needs direct sun, so nothing glints in shadow. A higher gloss also narrows the
        // highlight, with a power of 24 at 0.5 and 36 at 1.
        if (surface.gloss > 0 && sunlit > 0) {
            const float aligned = std::max(dot(surface.normal, normalize(m_light.sunDirection - view)), 0.0F);
            const Colour tone = mix(Colour{1}, surface.colour, surface.metal * 0.7F);
            colour += m_light.sun * tone * (surface.gloss * std::pow(aligned, 12 + 24 * surface.gloss));
        }
        return mix(colour, surface.colour, surface.glow);
    }

    Colour reflection(const Ray& ray, const Scatter& scatter, int reflections) const
    {
        Tally tally;
        follow(ray, scatter, reflections, tally);
        // The sum needs no division, as the weights reach at most 1. If 0.7 was seen, sky fills
        // the other 0.3.
        return tally.colour + m_light.sky * (1 - tally.own);
    }

    float sunlightOn(Vec3 point, Vec3 normal, const Scatter& scatter) const
    {
        const float facing = dot(normal, m_light.sunDirection);
        // A face turned from the sun needs no ray.
        if (facing <= 0)
            return 0;
        // One ray goes to one point of the sun's disc. Soft edges come from averaging a pixel's
        // samples, each of which aims elsewhere.
        const Vec3 toSun = normalize(about(m_light.sunDirection, {scatter.onDisc() * m_light.sunRadius, 1}));
        return m_scene.isBlocked({point, toSun}, kFar) ? 0 : facing;
    }

    /// The share of the sky's light that reaches a point. What blocks it gives a little back.
    float opennessAt(Vec3 point, Vec3 normal, const Scatter& scatter) const
    {
        constexpr float kGivenBack = 0.25F;
        float open = 0;
        for (int ray = 0; ray < kSkyRays; ++ray) {
            const Vec2 disc = scatter.onDisc(ray, kSkyRays);
            // Lifting disc points onto the dome favours directions near the normal just as a matt
            // surface does, so a plain mean is enough. With one of the two rays blocked the result
            // is (0.25 + 1) / 2 = 0.625.
            const Vec3 direction = about(normal, {disc, std::sqrt(1 - dot(disc, disc))});
            open += m_scene.isBlocked({point, direction}, m_light.occlusionReach) ? kGivenBack : 1;
        }
        return open / kSkyRays;
    }

    Colour lamplightOn(Vec3 point, Vec3 normal, const Scatter& scatter) const
    {
        Colour sum{0};
        for (const Lamp& lamp : m_light.lamps) {
            const Vec3 toward = normalize(lamp.position - point);
            // Aims at a point on a disc that faces the surface, which softens the lamp's shadows.
            const Vec3 path = lamp.position + about(toward, {scatter.onDisc() * lamp.radius, 0}) - point;
            const float span = length(path);
            const float facing = dot(normal, toward);
            // The ray stops at the lamp, so things behind it cast no shadow. The radius in the
            // divisor keeps the light finite close by.
            if (facing > 0 && !m_scene.isBlocked({point, path / span}, span))
                sum += lamp.colour * (facing / (kit::square(span) + kit::square(lamp.radius)));
        }
        return sum;
    }

    float shadowOnGround(Vec3 point, const Scatter& scatter) const
    {
        // Lifted just off the plane, so that a surface lying in it does not count as a blocker.
        point.z = clearanceAt(0);
        const Colour lit =
            m_light.sun * sunlightOn(point, kUp, scatter) + m_light.sky * opennessAt(point, kUp, scatter);
        // Compares the light received with that of open ground: a quarter of it gives a shadow of
        // 0.75. Lamps are left out on both sides, and the lower limit avoids dividing by 0 when
        // there is neither sun nor sky.
        return kit::clamp01(1 - kit::luminance(lit) / std::max(kit::luminance(m_light.onOpenGround()), 1e-6F));
    }

    Colour hazed(Colour colour, float distance) const
    {
        return m_light.hazeDistance > 0 ? mix(m_light.haze, colour, std::exp(-distance / m_light.hazeDistance))
                                        : colour;
    }

    const Scene& m_scene;
    const Camera& m_camera;
    const Settings& m_settings;
    const Light& m_light;
};

/// The pixels that the scene or its shadow can touch.
base::Rect areaToTrace(const Scene& scene, const Camera& camera, const Light& light)
{
    const base::Rect picture = base::Rect::at({}, camera.size());
    // A backdrop can fill any pixel, a corner behind a perspective eye has no usable projection,
    // and a low sun throws very long shadows.
    if (camera.hasPerspective() || light.backdrop || light.sunDirection.z < 0.1F)
        return picture;
    const std::optional<Bounds> bounds = scene.bounds();
    if (!bounds)
        return {};

    // The sun's spread widens a shadow with height: height 2, radius 0.07 and a sun z of 0.5 give
    // 2 * 0.07 / 0.25 = 0.56.
    const float blur = std::abs(bounds->high.z) * light.sunRadius / kit::square(light.sunDirection.z);
    const Vec3 margin{Vec2{std::max(light.occlusionReach, blur)}, 0};
    Vec2 low{kFar};
    Vec2 high{-kFar};
    for (int index = 0; index < 8; ++index) {
        // The index's bits choose the low or high side of x, y and z: 5 is high x, low y, high z.
        const Vec3 corner =
            mix(bounds->low - margin, bounds->high + margin, Vec3(index & 1, index >> 1 & 1, index >> 2));
        const Vec3 shadow = corner - light.sunDirection * (corner.z / light.sunDirection.z);
        // Besides the corner and its shadow, the point straight below counts, since nearby shapes
        // also keep the sky's light off the ground.
        for (const Vec2 pixel : {camera.project(corner), camera.project(shadow), camera.project({Vec2(corner), 0})}) {
            low = min(low, pixel);
            high = max(high, pixel);
        }
    }
    const glm::ivec2 first = floor(low);
    const glm::ivec2 last = ceil(high);
    // Clipping to the picture keeps the indices in `render` valid.
    return picture.intersected({first.x, first.y, last.x, last.y});
}

kit::Pixel figurePixel(const Texel& texel, Colour playerColour)
{
    return {mix(texel.colour, playerColour * texel.playerBrightness, texel.playerShare), texel.coverage};
}

} // namespace

Render render(const Scene& scene, const Camera& camera, const Settings& settings)
{
    // Pixels outside the traced area keep this empty texel.
    Render result(camera.size());
    const Tracer tracer(scene, camera, settings);
    const base::Rect area = areaToTrace(scene, camera, settings.light);
    // Each call writes to its own row only. Rows count from 0, hence the added `area.top`.
    kit::parallelFor(area.height(), [&](int row) {
        for (int x = area.left; x < area.right; ++x)
            result(x, area.top + row) = tracer.pixel(x, area.top + row, settings.samples);
    });
    return result;
}

Render render(const Scene& scene, const Camera& camera, const Settings& settings, const kit::Grid<int>& samples)
{
    const Tracer tracer(scene, camera, settings);
    // Anchors the ray pattern to the world's origin. If a crop moves both the origin and a pixel
    // by 15, their difference, and so the pattern, is unchanged.
    const glm::ivec2 origin = round(camera.project({0, 0, 0}));
    return Render::from(camera.size(), [&](int x, int y) {
        // A count of 0 must not reach the tracer, which would divide by it.
        return samples(x, y) > 0 ? tracer.pixel(x, y, samples(x, y), origin) : Texel{};
    });
}

Render render(const Model& model, const Camera& camera, const Settings& settings)
{
    return render(Scene(model), camera, settings);
}

kit::Image figureOf(const Render& render, Colour playerColour)
{
    return render.map([&](const Texel& texel) { return figurePixel(texel, playerColour); });
}

kit::Image pictureOf(const Render& render, Colour playerColour)
{
    return render.map([&](const Texel& texel) {
        // The shadow serves as the opacity of a black layer beneath the figure.
        return kit::over(figurePixel(texel, playerColour), {Colour{0}, texel.shadow});
    });
}

} // namespace scene
