/*
 * Lays smoke, fire and flashes over a traced picture. Puffs are sorted from far to near and
 * gathered into a haze for each pixel; then the haze is either returned as a veil of one tint or
 * mixed into the picture. It is gathered in full before the picture changes, because paint()
 * compares puffs with the model's surface and obscure() alters the coverage it relies on.
 */
#include "assets/troops/puff_painter.h"

namespace troops {
namespace {

/// Beyond the strongest of the tints.
constexpr float kOpaque = 0.88F;

/// The puffs that lie over one pixel.
struct Haze {
    kit::Pixel pixel;
    std::array<float, kit::kTintCount> shares{};

    // Puffs must come from far to near, as a nearer one dims the shares of those before it. Soot
    // at 0.5 and then fire at 0.6 leave shares of 0.2 and 0.6, so the main tint is fire.
    void cover(Tint tint, kit::Pixel top)
    {
        pixel = kit::over(top, pixel);
        for (float& share : shares)
            share *= 1 - top.alpha;
        shares[static_cast<int>(tint)] += top.alpha;
    }

    Tint mainTint() const { return static_cast<Tint>(std::max_element(shares.begin(), shares.end()) - shares.begin()); }
};

Vec3 forwardOf(const Camera& camera)
{
    return camera.rayThrough({0, 0}).direction;
}

/// Half the puff's width and height, in pixels.
Vec2 reachOf(const Puff& puff, const Camera& camera)
{
    const Vec3 forward = forwardOf(camera);
    const Vec3 right = normalize(cross(forward, Vec3{0, 0, 1}));
    const float width = puff.radius * distance(camera.project(right), camera.project({0, 0, 0}));
    // A flat puff is foreshortened by the slope of the view: looking 30 degrees down halves its
    // height. The camera has to look down, but not straight down, where the cross product
    // vanishes.
    return {width, puff.isFlat ? -width * forward.z : width};
}

/// `offset` is from the middle, in radii; `billow` is noise.
Colour colourOf(const Puff& puff, Vec2 offset, float billow)
{
    // Offsets grow to the right and downwards, so the upper left is the lit side.
    const float sunlit = kit::clamp01(0.55F - 0.45F * offset.x - 0.6F * offset.y - 0.6F * billow);
    const float heat = kit::clamp01(1.05F - length(offset) - 0.55F * billow - 0.2F * offset.y);
    static const Colour kSoot[] = {kit::rgb(0x1c1a1a), kit::rgb(0x625a54)};
    static const Colour kSmoke[] = {kit::rgb(0xa4a8b0), kit::rgb(0xfaf8f2)};
    static const Colour kFlame[] = {kit::rgb(0xd8340c), kit::rgb(0xff8c1c), kit::rgb(0xffe468)};
    switch (puff.tint) {
    case Tint::Soot: return mix(kSoot[0], kSoot[1], sunlit * sunlit);
    case Tint::Smoke: return puff.isFlat ? kSmoke[1] : mix(kSmoke[0], kSmoke[1], sunlit);
    case Tint::Fire:
        return mix(mix(kFlame[0], kFlame[1], progress(0.1F, 0.55F, heat)), kFlame[2], progress(0.55F, 1, heat));
    case Tint::Flash: break;
    }
    return mix(kFlame[2], Colour{1}, heat);
}

void paint(kit::Grid<Haze>& hazes, const Puff& puff, const Render& render, const Camera& camera)
{
    const Vec3 forward = forwardOf(camera);
    const Vec2 centre = camera.project(puff.centre);
    const Vec2 reach = reachOf(puff, camera);
    const float roughness = puff.tint == Tint::Flash ? 0.25F : 1;
    const base::Rect area = areaOf(puff, camera).intersected(hazes.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Vec2 offset = (Vec2(x, y) + 0.5F - centre) / reach;
            const float fromMiddle = length(offset);
            if (fromMiddle >= 1)
                continue;
            const Texel& texel = render(x, y);
            // How far the puff stands out towards the camera: at a radius of 20 it is 12 in the
            // middle, 9 half way and 0 at the rim. Where the model is nearer than that it hides
            // the puff, which so sinks into a surface with a rounded edge.
            const float bulge = 0.6F * puff.radius * (1 - fromMiddle * fromMiddle);
            if (texel.coverage > 0.5F && (puff.isFlat || dot(puff.centre - texel.position, forward) > bulge))
                continue;
            const float billow = roughness * kit::layeredNoise(offset * 1.7F + 0.37F, puff.seed, 2);
            // Noise can leave some body at the rim, so the second factor brings it down to 0
            // there.
            const float body =
                smoothStep(1, 0.35F, fromMiddle * (1.08F + 0.4F * billow)) * progress(1, 0.9F, fromMiddle);
            if (body > 0)
                hazes(x, y).cover(puff.tint, {colourOf(puff, offset, billow), kit::clamp01(body * puff.density)});
        }
    }
}

/// The player's colour cannot be mixed with another: it shows through thin smoke, and is lost in thick.
void obscure(Texel& texel, kit::Pixel haze)
{
    if (texel.playerShare >= 0.5F && haze.alpha < 0.5F) {
        texel.playerBrightness = mix(texel.playerBrightness, 2 * kit::luminance(haze.colour), haze.alpha);
        return;
    }
    const Colour behind = mix(texel.colour, Colour{0.25F * texel.playerBrightness}, texel.playerShare);
    texel.colour = kit::over(haze, {behind, texel.coverage}).colour;
    // Haze beyond kOpaque makes the pixel whole; at 0.5 it raises a coverage of 0.2 to 0.6.
    texel.coverage = mix(texel.coverage, 1.0F, haze.alpha > kOpaque ? 1 : haze.alpha);
    texel.playerShare = 0;
}

} // namespace

base::Rect areaOf(const Puff& puff, const Camera& camera)
{
    const Vec2 centre = camera.project(puff.centre);
    const Vec2 reach = reachOf(puff, camera);
    const glm::ivec2 first = floor(centre - reach);
    const glm::ivec2 last = ceil(centre + reach);
    return {first.x, first.y, last.x, last.y};
}

kit::Grid<Veil> paintPuffs(Render& render, std::vector<Puff> puffs, const Camera& camera)
{
    // paint() divides by the reach, so a puff with a radius of 0 must not get that far.
    std::erase_if(puffs, [](const Puff& puff) { return puff.density <= 0 || puff.radius <= 0; });
    if (puffs.empty())
        return {};
    // Flames outshine the smoke about them, so they count as a little nearer than they are.
    const auto depthOf = [forward = forwardOf(camera)](const Puff& puff) {
        // A fire with a radius of 20 counts as 8 nearer, a flash of that size as 20.
        const float glare = puff.tint == Tint::Flash ? 1 : puff.tint == Tint::Fire ? 0.4F : 0;
        return dot(puff.centre, forward) - glare * puff.radius;
    };
    std::stable_sort(puffs.begin(), puffs.end(), [&](const Puff& a, const Puff& b) { return depthOf(a) > depthOf(b); });

    kit::Grid<Haze> hazes(render.size());
    for (const Puff& puff : puffs)
        paint(hazes, puff, render, camera);

    return kit::Grid<Veil>::from(render.size(), [&](int x, int y) -> Veil {
        const Haze& haze = hazes(x, y);
        // Off the model, a haze of 0.6 becomes a veil and one of 0.95 is painted in. On the model
        // it is painted in whatever its strength.
        if (render(x, y).coverage < 0.45F && haze.pixel.alpha <= kOpaque)
            return {haze.mainTint(), haze.pixel.alpha};
        if (haze.pixel.alpha > 0)
            obscure(render(x, y), haze.pixel);
        return {};
    });
}

} // namespace troops
