/*
 * Works out which target pixels a sprite covers and which sprite pixel shows at each of them. The
 * three ways of placing end in place(), which clips the area but keeps the unclipped origins, so
 * sampling stays right when the left or top is cut off. underScale() sends unit scales through
 * plain() and the rest through stretched().
 */
#include "zdraw/sprite/placement.h"

#include "base/math.h"

#include <algorithm>
#include <cstdlib>

namespace zdraw {
namespace {

std::int64_t magnitude(int value)
{
    // Widened first, as the lowest int has no positive counterpart among ints.
    return std::abs(std::int64_t{value});
}

/// The factor is held in single precision, so seven tenths of ten pixels are six.
double factorOf(int numerator, int denominator)
{
    return static_cast<float>(static_cast<double>(magnitude(numerator)) / denominator);
}

Sampling stretchedSampling(int at, double factor, int numerator, int denominator)
{
    // The numerator must not be 0. At 1/2 the step is 2 * 65536 / 1 = 131072, two sprite pixels
    // for a target pixel. At 3/2 the origin moves by 1.
    return {.origin = at + static_cast<std::int64_t>(factor),
            .step = denominator * Sampling::kWholePixel / magnitude(numerator),
            .mirrored = numerator < 0};
}

/// How many target pixels the sprite covers, leaving out any that would sample beyond it.
std::int64_t stretchedLength(int spriteLength, double factor, std::int64_t step)
{
    const auto length = static_cast<std::int64_t>(spriteLength * factor);
    // A step of 0, from a numerator over 65536 times the denominator, would divide by zero and
    // stays on the first pixel anyway. Ten pixels sized by 2 but sampled at 1 give min(20, 10) =
    // 10.
    return step == 0 ? length : std::min(length, (spriteLength * Sampling::kWholePixel + step - 1) / step);
}

Placement place(Sampling x, std::int64_t width, Sampling y, std::int64_t height, const Rect& clip)
{
    const Rect whole{base::saturate(x.origin), base::saturate(y.origin), base::saturate(x.origin + width),
                     base::saturate(y.origin + height)};
    return {whole.intersected(clip), x, y};
}

} // namespace

bool isUnit(DrawScale scale)
{
    return magnitude(scale.xNumerator) == magnitude(scale.denominator) &&
           magnitude(scale.yNumerator) == magnitude(scale.denominator);
}

bool isValid(DrawScale scale)
{
    // A negative denominator passes only in a unit scale, where magnitudes decide, so underScale()
    // hands stretched() a positive one.
    return scale.xNumerator != 0 && scale.yNumerator != 0 && (scale.denominator > 0 || isUnit(scale));
}

Placement Placement::plain(Point at, Size sprite, const Rect& clip)
{
    return place({.origin = at.x}, sprite.width, {.origin = at.y}, sprite.height, clip);
}

Placement Placement::underScale(Point at, Size sprite, DrawScale scale, const Rect& clip)
{
    if (!isUnit(scale))
        return stretched(at, sprite, scale, scale, clip);
    Placement placement = plain(at, sprite, clip);
    placement.x.mirrored = scale.xNumerator < 0;
    placement.y.mirrored = scale.yNumerator < 0;
    return placement;
}

Placement Placement::stretched(Point at, Size sprite, DrawScale sizing, DrawScale sampling, const Rect& clip)
{
    const double xFactor = factorOf(sizing.xNumerator, sizing.denominator);
    const double yFactor = factorOf(sizing.yNumerator, sizing.denominator);
    const Sampling x = stretchedSampling(at.x, xFactor, sampling.xNumerator, sampling.denominator);
    const Sampling y = stretchedSampling(at.y, yFactor, sampling.yNumerator, sampling.denominator);
    return place(x, stretchedLength(sprite.width, xFactor, x.step), y, stretchedLength(sprite.height, yFactor, y.step),
                 clip);
}

} // namespace zdraw
