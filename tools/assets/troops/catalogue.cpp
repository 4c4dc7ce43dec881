/*
 * Finds a unit's design by name and turns it into a model in tiles, a portrait, a close-up or a
 * row of moments from a clip. Still views first measure the figure through a camera of one pixel
 * per unit, then work out the scale and offset that fit this outline to the picture, and render
 * from the same angle. Moments of a clip skip the measuring and take scale and place from the
 * caller. The roster is built once and shared, while a design is asked of its entry on each
 * request.
 */
#include "assets/troops/catalogue.h"

#include "assets/troops/exposure.h"

#include <stdexcept>

namespace troops {
namespace {

// The first match in catalogue order wins. Each entry is tested for both spellings, so "Leader"
// finds "Leader Ancient", while "Leader Modern" matches as it stands.
Design designOf(std::string_view name)
{
    const std::string ofFirstEra = std::string(name) + " Ancient";
    for (const Entry& entry : catalogue()) {
        if (entry.name == name || entry.name == ofFirstEra)
            return entry.design();
    }
    throw std::invalid_argument("no unit is called " + std::string(name));
}

Model standing(const Design& design)
{
    // Frame 0 of the default clip serves as the unit at rest. Clips are in units of which
    // `kTileSide` make a tile, hence the scale.
    return Model().add(design.clips.at(Action::Default).frameAt(0).model, scaled(1 / kTileSide));
}

// The default arguments are for measuring. Measuring and rendering must share both angles, or an
// outline would not fit the picture made from it.
Camera portraitCamera(base::Size size = {1, 1}, Vec2 origin = {0, 0}, float pixelsPerUnit = 1)
{
    constexpr float kTurn = 48;
    constexpr float kElevation = 24;
    return Camera::orthographic(size, origin, pixelsPerUnit, kTurn, kElevation);
}

/// What `portraitCamera()` sees of something.
struct Outline {
    // Starts inside out, so that the first point sets both corners.
    Vec2 low{1e9F};
    Vec2 high{-1e9F};
};

Outline outlineOf(const Model& model)
{
    const Camera camera = portraitCamera();
    Outline outline;
    for (const Model::Piece& piece : model.pieces()) {
        for (const Vec3& local : piece.mesh->points) {
            const Vec3 point = piece.transform(local);
            // Points below the ground count as lying on it, so that sunken parts do not stretch
            // the outline.
            const Vec2 seen = camera.project({Vec2(point), std::max(point.z, 0.0F)});
            outline = {min(outline.low, seen), max(outline.high, seen)};
        }
    }
    return outline;
}

Outline outlineOf(const CloseUp& closeUp)
{
    const Vec2 centre = portraitCamera().project(closeUp.centre / kTileSide);
    // Half the span to each side: an army's close-up of 200 reaches 100 model units from its
    // centre.
    const float reach = closeUp.span / kTileSide / 2;
    return {centre - reach, centre + reach};
}

/// How an outline is laid on a picture: a point seen at `seen` lands at `seen * scale + offset`.
struct Framing {
    float scale;
    Vec2 offset;
};

// The tighter direction sets the scale, and the offset puts the outline's middle on the picture's.
// An outline from (-1, 0) to (1, 1) on 100 by 100 pixels at share 1 could grow 50 times across and
// 100 times up, so it gets scale 50 and offset (50, 25).
Framing framingOf(const Outline& outline, base::Size size, float share)
{
    const Vec2 picture(size.width, size.height);
    const Vec2 fit = picture * share / (outline.high - outline.low);
    const float scale = std::min(fit.x, fit.y);
    return {scale, (picture - (outline.low + outline.high) * scale) / 2.0F};
}

/// The outline takes up `share` of the picture's width or height.
Render sitting(const Model& model, const Outline& outline, base::Size size, float share)
{
    const Framing framing = framingOf(outline, size, share);
    Settings settings{.light = unitLight(), .samples = 4};
    settings.light.sunDirection = normalize(Vec3{0.25F, -0.55F, 0.9F});
    return render(model, portraitCamera(size, framing.offset, framing.scale), settings);
}

/// What of the model the outline's picture really shows: the bounds of its solid pixels, so that a small picture
/// can be filled by the figure rather than by the empty corners of its frame.
Outline shownWithin(const Model& model, const Outline& outline)
{
    constexpr base::Size kProbe{160, 160};
    constexpr float kSolid = 0.2F;
    const Render probe = sitting(model, outline, kProbe, 1);
    base::Point low{kProbe.width, kProbe.height};
    base::Point high{-1, -1};
    for (int y = 0; y < kProbe.height; ++y) {
        for (int x = 0; x < kProbe.width; ++x) {
            if (probe(x, y).coverage >= kSolid) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), std::max(high.y, y)};
            }
        }
    }
    // Still inside out when the probe has no solid pixel; the outline is then kept as it was.
    if (high.x < low.x)
        return outline;
    // Must repeat the size and share of the probe, because `seen` undoes exactly that framing.
    const Framing framing = framingOf(outline, kProbe, 1);
    const auto seen = [&](base::Point pixel) { return (Vec2(pixel.x, pixel.y) - framing.offset) / framing.scale; };
    // The far edge of the last pixel counts, so even a single solid pixel gives an area that can
    // be divided by.
    return {seen(low), seen({high.x + 1, high.y + 1})};
}

} // namespace

const Roster& catalogue()
{
    // Built on the first call. The order of these groups is the order in which `designOf`
    // searches.
    static const Roster kAll = [] {
        Roster all;
        for (const Roster& roster : {civilians(), commanders(), footSoldiers(), riders(), artillery(), vehicles(),
                                     sailingShips(), poweredShips(), aircraft(), missiles()})
            all.insert(all.end(), roster.begin(), roster.end());
        return all;
    }();
    return kAll;
}

Model modelOf(std::string_view name)
{
    return standing(designOf(name));
}

Render portraitRenderOf(std::string_view name, base::Size size)
{
    constexpr float kRoomForShadow = 0.86F;
    const Model model = modelOf(name);
    Render seen = sitting(model, outlineOf(model), size, kRoomForShadow);
    // A long shadow fades out before the picture's edge can cut it.
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Pixels to the nearest edge. The fade is 7% of the height deep, in a wide picture
            // too: 7 pixels where the height is 100.
            const auto inset = static_cast<float>(std::min({x, y, size.width - 1 - x, size.height - 1 - y}));
            seen(x, y).shadow *= smoothStep(0, (1 - kRoomForShadow) * size.height / 2, inset);
        }
    }
    return seen;
}

kit::Image portraitOf(std::string_view name, base::Size size, Colour playerColour)
{
    return pictureOf(portraitRenderOf(name, size), playerColour);
}

std::vector<kit::Image> performanceOf(std::string_view name, Action action, std::span<const float> times,
                                      base::Size size, Vec2 ground, float pixelsPerTile, Colour playerColour)
{
    // Has to outlive the loop, as `clip` refers into it.
    const Design design = designOf(name);
    const Clip& clip = design.clips.at(action);
    Settings settings{.light = unitLight(), .hasGround = true, .samples = 4};
    settings.light.sunDirection = normalize(Vec3{0.25F, -0.55F, 0.9F});
    const Camera camera = portraitCamera(size, ground, pixelsPerTile);
    std::vector<kit::Image> pictures;
    for (const float time : times) {
        const Model model = Model().add(clip.frameAt(time).model, scaled(1 / kTileSide));
        pictures.push_back(figureOf(render(model, camera, settings), playerColour));
    }
    return pictures;
}

Render closeUpOf(std::string_view name, base::Size size)
{
    const Design design = designOf(name);
    const Model model = standing(design);
    const Outline framed = design.closeUp ? outlineOf(*design.closeUp) : outlineOf(model);
    return sitting(model, shownWithin(model, framed), size, 1);
}

} // namespace troops
