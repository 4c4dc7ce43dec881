/*
 * Paints two overlays as palette indices, turning each pixel back into a place on the ground to
 * decide its index. The fog's cell number gives the sights of four tiles, which lightAt blends
 * into a light from 0 to 16. A border's cell number gives the side of the tile and whether the
 * dashed line is lifted.
 */
#include "assets/kit/palette.h"
#include "assets/terrain/painters.h"
#include "core/mapdraw/corners.h"

// What lies over the land without being part of it: the fog, and the borders.

namespace terrain {
namespace {

/// A darkness map leaves so many sixteenths of the picture; this many leaves it alone.
constexpr int kFullLight = 16;
constexpr float kRememberedLight = 11;

float lightAt(const std::array<int, 4>& sights, const Spot& spot)
{
    const std::array<float, 4> weights = tileWeights(spot.place());
    float seen = 0;
    float visible = 0;
    for (int tile = 0; tile < 4; ++tile) {
        const auto sight = static_cast<core::Sight>(sights[tile]);
        seen += sight != core::Sight::Unseen ? weights[tile] : 0;
        visible += sight == core::Sight::Visible ? weights[tile] : 0;
    }
    const float billows = 0.09F * spot.noise(3, 1, 3);
    // Dividing by `seen` keeps unseen tiles out of this share, so they darken only through the
    // last factor below. The lower bound avoids 0/0 where nothing is seen. With seen 1, visible
    // 0.5 and no billows, watched is 0.5 and the light 13.5.
    const float watched = smoothStep(0.2F, 0.8F, visible / std::max(seen, 1e-4F) + billows);
    return mix(kRememberedLight, float{kFullLight}, watched) * smoothStep(0.2F, 0.8F, seen + billows);
}

} // namespace

kit::Indices paintFog(core::ArtPiece piece)
{
    // The diamonds must not overlap by a pixel, or it would be darkened twice.
    return kit::Indices::from(core::kTileBox, [&](int x, int y) {
        const Vec2 place = scene::groundUnder(Vec2(x, y) + 0.5F - centreOf());
        if (depthInTile(place) < 0)
            return kit::kClearIndex;
        const float light = lightAt(digitsOf(piece.cell), {place, seedOf(piece)});
        // The cast drops the fraction, so the dither spreads 13.5 over 13 and 14. The margin of
        // 0.02 at both ends keeps whole lights such as 11 and 16 steady despite rounding.
        return static_cast<std::uint8_t>(light + mix(0.02F, 0.98F, kit::ditherAt(x, y)));
    });
}

kit::Indices paintBorder(core::ArtPiece piece)
{
    constexpr float kInset = 0.045F;
    constexpr float kHalfWidth = 0.024F;
    constexpr float kRidgePixels = 8;
    constexpr int kDashes = 6;
    const Vec2 side = kSides[piece.cell / 2];
    const float lift = piece.cell % 2 == 1 ? kRidgePixels : 0;

    const auto isOnDash = [&](int x, int y) {
        Vec2 pixel = Vec2(x, y) + 0.5F - centreOf(core::kBorderRise);
        const Vec2 middle = scene::pixelsOf(side * (0.5F - kInset));
        const float along = (pixel.x - middle.x) / centreOf().x;
        // Sampling lower down draws the line higher: by 8 pixels in its middle, and by nothing at
        // its ends, which must still meet the next border.
        pixel.y += lift * smoothStep(0.5F, 0, std::abs(along));
        const float across = dot(scene::groundUnder(pixel), side) - (0.5F - kInset);
        const float inDash = glm::fract((along + 0.5F) * kDashes);
        return std::abs(along) < 0.5F && std::abs(across) < kHalfWidth && inDash > 0.14F && inDash < 0.86F;
    };
    return kit::Indices::from(core::kLowBox, [&](int x, int y) -> std::uint8_t {
        if (isOnDash(x, y))
            return core::kBorderColourIndex;
        return isOnDash(x, y - 1) || isOnDash(x - 1, y) ? core::kBorderShadeIndex : kit::kClearIndex;
    });
}

} // namespace terrain
