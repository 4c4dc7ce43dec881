#pragma once

#include "zdraw/api/types.h"

namespace zdraw {

/// Whether sprites can be drawn at this scale at all.
bool isValid(DrawScale scale);
/// Whether it leaves sizes as they are. It may still mirror.
bool isUnit(DrawScale scale);

/// Which sprite pixel each target pixel shows, along one axis.
struct Sampling {
    static constexpr int kFractionBits = 16;
    static constexpr std::int64_t kWholePixel = 1 << kFractionBits;

    /// The target coordinate at which the unclipped sprite begins.
    std::int64_t origin = 0;
    /// Sprite pixels per target pixel, in fixed point.
    std::int64_t step = kWholePixel;
    bool mirrored = false;

    /// The position in the sprite, in fixed point and not yet mirrored.
    std::int64_t positionAt(int target) const { return (target - origin) * step; }

    int sample(std::int64_t position, int spriteLength) const
    {
        const auto pixel = static_cast<int>(position >> kFractionBits);
        return mirrored ? spriteLength - 1 - pixel : pixel;
    }
};

/// Where a sprite lands on a target.
struct Placement {
    /// The target pixels to draw. Each of them samples a pixel inside the sprite.
    Rect area;
    Sampling x;
    Sampling y;

    /// Pixel for pixel.
    static Placement plain(Point at, Size sprite, const Rect& clip);
    /// Sized and mirrored by a valid scale.
    static Placement underScale(Point at, Size sprite, DrawScale scale, const Rect& clip);
    /// Sized by one valid scale and sampled by another. The corner moves by the whole part of the factor, even at 1.
    static Placement stretched(Point at, Size sprite, DrawScale sizing, DrawScale sampling, const Rect& clip);
};

} // namespace zdraw
