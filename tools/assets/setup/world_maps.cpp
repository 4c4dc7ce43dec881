/*
 * Draws maps of invented worlds. Noise and a land form give each point an uplift, a sea level is
 * picked so that a chosen share of the map lies above it, and the height over that level decides
 * the colour. `worldMap` first fills a grid with uplifts, which serves both the sea level and the
 * search for a corner for the compass rose. It then paints the surface, and draws the lines and
 * the rose over it last.
 */
#include "assets/kit/noise.h"
#include "assets/setup/pictures.h"
#include "assets/ui/panels.h"

#include <limits>

namespace setup {
namespace {

using kit::Colour;
using kit::rgb;
using kit::smoothStep;
using kit::Vec2;

// `worldMap` casts a remainder from 0 to 2 to this type, so the order must follow that of the
// cells.
enum class LandForm { Pangaea, Continents, Archipelago };

/// How much a point wants to be land. The map reaches 1.6 to each side of its middle and 1 up and down.
float upliftAt(Vec2 point, LandForm form)
{
    // Two different noise fields shift the point across and down, which gives crooked coasts to
    // the smooth ovals measured from it below.
    const Vec2 bent =
        point + 0.22F * Vec2{kit::layeredNoise(point * 1.7F, 1, 2), kit::layeredNoise(point * 1.7F, 2, 2)};
    // Zero over the middle of the map and growing towards the frame, from 1.25 sideways and 0.62
    // up or down. Subtracted from the uplift, it keeps land from running off the edge.
    const float margin = smoothStep(1.25F, 1.65F, std::abs(point.x)) + smoothStep(0.62F, 1, std::abs(point.y));
    const float detail = kit::layeredNoise(point * 3.6F, 3, 5, 0.55F);
    if (form == LandForm::Archipelago)
        return 0.75F * kit::layeredNoise(point * 3.3F, 7, 5, 0.45F) - 0.6F * margin;
    // The distance from the middle counts less sideways, so the continent is wide: a point 1 to
    // the side loses as much as one about 0.59 up or down.
    if (form == LandForm::Pangaea)
        return 0.3F * detail - length(bent * Vec2{0.62F, 1.05F}) - 0.3F * margin;
    // Each continent is an oval around its own centre, and the nearest one counts. A small factor
    // stretches it in that direction, so the first is tall and the second wide. A negative y lies
    // in the upper half.
    const float nearest = std::min({length((bent - Vec2{-0.98F, -0.02F}) * Vec2{1.35F, 0.7F}),
                                    length((bent - Vec2{0.62F, -0.36F}) * Vec2{0.66F, 1.5F}),
                                    length((bent - Vec2{0.08F, 0.48F}) * Vec2{1.5F, 1.7F}),
                                    length((bent - Vec2{1.08F, 0.5F}) * Vec2{1.6F, 2})});
    return 0.26F * detail - nearest - 0.3F * margin;
}

/// The uplift that so much of the map lies above.
float seaLevel(const kit::Grid<float>& uplift, float landShare)
{
    std::vector<float> values = uplift.cells();
    // Counts back from the end: with 100 cells and a share of 0.3 the level is the value at index
    // 70, with at most 29 above it. The share must come to at least one cell, as the end itself
    // can't be read. `nth_element` puts just that one value in its place, which is cheaper than
    // sorting.
    const auto level = values.end() - std::lround(landShare * static_cast<float>(values.size()));
    std::nth_element(values.begin(), level, values.end());
    return *level;
}

Colour landColour(Vec2 point, float height)
{
    // The same ridges serve for rock, snow and shading, so that the light falls on the mountains
    // that are painted.
    const auto rangeAt = [](Vec2 place) { return kit::ridgedNoise(place * 4.5F, 4, 4); };
    const float latitude = std::abs(point.y) + 0.22F * kit::layeredNoise(point * 3.0F, 5, 3);
    const float mountains = smoothStep(0.06F, 0.3F, height) * smoothStep(-0.3F, 0.2F, kit::noise(point * 2.0F, 8));
    // The edges of the first step run from high to low, so it falls with distance: full at
    // latitude 0.22, gone at 0.42. The second keeps deserts off the coast.
    const float dryness = smoothStep(0.2F, 0.02F, std::abs(latitude - 0.22F)) * smoothStep(0.02F, 0.14F, height);

    // Each mix covers the ones before it, so the order matters: grass, desert, cold plains, rock,
    // snow, and last the beach, which wins over all of them at the waterline.
    Colour colour = mix(rgb(0x3f7a32), rgb(0x86a845), smoothStep(-0.3F, 0.3F, kit::layeredNoise(point * 7.0F, 6, 3)));
    colour = mix(colour, rgb(0xdcc282), 0.9F * dryness);
    colour = mix(colour, rgb(0xd4dccc), smoothStep(0.62F, 0.85F, latitude));
    colour = mix(colour, rgb(0x96836a), mountains * smoothStep(0.35F, 0.65F, rangeAt(point)));
    colour = mix(colour, rgb(0xffffff), mountains * smoothStep(0.72F, 0.85F, rangeAt(point)));
    colour = mix(rgb(0xe6d6a2), colour, smoothStep(0.002F, 0.016F, height));
    // Compares the ridges a little to the lower right with those to the upper left. Ground that
    // rises to the lower right faces the upper left and is brightened. The floor of 0.3 below
    // keeps steep shadows from turning black.
    const float sunward = rangeAt(point + 0.008F) - rangeAt(point - 0.008F);
    return colour * std::max(0.3F, 1 + sunward * (0.9F + 4 * mountains));
}

Colour surfaceAt(Vec2 point, float height)
{
    if (height > 0)
        return landColour(point, height);
    // From here the height is zero or less, so its negative is the depth. The two ranges overlap,
    // from 0.02 to 0.045, so no ring shows between shallow and deep water.
    const Colour coast = mix(rgb(0x6cc4c0), rgb(0x2f83a6), smoothStep(0, 0.045F, -height));
    return mix(coast, rgb(0x1a4c7a), smoothStep(0.02F, 0.22F, -height));
}

/// The polar ice thins out into floes over the sea, and is bluer in its hollows and at its edge.
Colour colourAt(Vec2 point, float height)
{
    const float polar = std::abs(point.y) + 0.11F * kit::layeredNoise(point * 3.5F, 9, 4);
    const float ice = smoothStep(0.9F, 0.94F, polar + 0.05F * kit::layeredNoise(point * 22.0F, 10, 3));
    // Most of the work for the ice is skipped where there is none.
    if (ice <= 0)
        return surfaceAt(point, height);
    const float depth = smoothStep(0.92F, 1.0F, polar) + 0.25F * kit::layeredNoise(point * 12.0F, 11, 3);
    // The noise can carry the depth outside 0 to 1, hence the clamp before it is used as a share.
    return mix(surfaceAt(point, height), mix(rgb(0xa8c4d4), rgb(0xf0f6f8), std::clamp(depth, 0.0F, 1.0F)), ice);
}

void addGraticule(ui::Drawing& drawing, Vec2 rose)
{
    const ui::Box box = drawing.bounds();
    ui::Path lines;
    for (int step = 1; step < 6; ++step) {
        const float share = step / 6.0F;
        // The meridians bow outwards, more so towards the sides. The first, at 1/6, has its
        // control points at about 0.07 and passes the middle of the map at about 0.09; the third,
        // at 1/2, stays straight.
        const float bulge = 0.5F + (share - 0.5F) * 1.3F;
        lines.add(ui::line({box.point(0, share), box.point(1, share)}));
        lines.moveTo(box.point(share, 0))
            .curveTo(box.point(bulge, 0.33F), box.point(bulge, 0.67F), box.point(share, 1));
    }
    drawing.stroke(lines, ui::kWhite.faded(0.14F), 0.8F);
    ui::compassRose(drawing, box.point(rose.x, rose.y), 15, ui::kGold.light.faded(0.8F));
}

/// Of the map's lower corners, then its upper ones below the ice, the first whose rose would lie over open sea, or
/// failing that the one with the least land under it.
Vec2 openSeaCorner(const kit::Grid<float>& uplift, float level)
{
    constexpr std::array kCorners{Vec2{0.075F, 0.82F}, Vec2{0.925F, 0.82F}, Vec2{0.075F, 0.2F}, Vec2{0.925F, 0.2F}};
    constexpr int kReach = 20;
    const base::Size size = uplift.size();
    Vec2 best = kCorners[0];
    // Starting from the largest number makes the first corner count whatever lies under it. Later
    // corners must have strictly less land, so a tie keeps the earlier one.
    int leastLand = std::numeric_limits<int>::max();
    for (const Vec2 corner : kCorners) {
        const int cx = static_cast<int>(corner.x * static_cast<float>(size.width));
        const int cy = static_cast<int>(corner.y * static_cast<float>(size.height));
        int land = 0;
        // The square around the corner is cut off at the edges of the grid, so a small map can't
        // be read out of bounds.
        for (int y = std::max(cy - kReach, 0); y < std::min(cy + kReach, size.height); ++y)
            for (int x = std::max(cx - kReach, 0); x < std::min(cx + kReach, size.width); ++x)
                land += uplift(x, y) > level;
        if (land < leastLand) {
            leastLand = land;
            best = corner;
        }
        if (land == 0)
            break;
    }
    return best;
}

} // namespace

// The index runs from 0 to 8: the remainder picks the land form and the quotient the share of
// land. Index 5, for example, is an archipelago with 0.3 of the map as land.
kit::Image worldMap(int index, base::Size size)
{
    constexpr std::array kLandShares{0.2F, 0.3F, 0.4F};
    const auto form = static_cast<LandForm>(index % 3);
    const auto pointAt = [&](Vec2 pixel) {
        // Turns pixels into map coordinates: in a picture 320 wide, pixel 0 becomes -1.6, pixel
        // 160 becomes 0 and pixel 240 becomes 0.8.
        return (2.0F * pixel / Vec2(size.width, size.height) - 1.0F) * Vec2{1.6F, 1};
    };
    const auto uplift = kit::Grid<float>::from(size, [&](int x, int y) { return upliftAt(pointAt({x, y}), form); });
    const float level = seaLevel(uplift, kLandShares[index / 3]);

    // The uplift is worked out afresh instead of read from the grid, since the painter may ask for
    // points between whole pixels. Both must use the same form, or the level would not fit.
    ui::Drawing drawing(kit::paint(size, 2, [&](Vec2 pixel) {
        const Vec2 point = pointAt(pixel);
        return kit::Pixel{colourAt(point, upliftAt(point, form) - level), 1};
    }));
    addGraticule(drawing, openSeaCorner(uplift, level));
    return drawing.image();
}

} // namespace setup
