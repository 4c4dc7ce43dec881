#pragma once

#include "zdraw/sprite/placement.h"
#include "zdraw/sprite/visible_runs.h"

#include <algorithm>
#include <concepts>

/// The one loop behind every draw of an 8-bit sprite. A draw mode is a *rule*, called as `rule(index, pixel)` or
/// `rule(index, pixel, position)` with each sampled index but the transparent one and the target pixel beneath it.
/// A rule that can do a whole run of pixels faster also offers `run(indices, pixels, count)`.
namespace zdraw {

struct IndexedPicture {
    Plane<const std::uint8_t> pixels;
    Size size;
    /// Null when they are not known.
    const VisibleRuns* runs = nullptr;
};

namespace detail {

template <typename Pixel, typename Rule>
void apply(const Rule& rule, std::uint8_t index, Pixel& pixel, Point position)
{
    if constexpr (std::invocable<Rule, std::uint8_t, Pixel&>)
        rule(index, pixel);
    else
        rule(index, pixel, position);
}

/// For a placement that neither scales nor mirrors the columns.
template <typename Pixel, typename Rule>
void blitRuns(const IndexedPicture picture, const Placement placement, const Plane<Pixel> target, const Rule rule)
{
    const Rect area = placement.area;
    const auto left = static_cast<int>(placement.x.origin);
    for (int y = area.top; y < area.bottom; ++y) {
        const int row = placement.y.sample(placement.y.positionAt(y), picture.size.height);
        for (const VisibleRuns::Run run : picture.runs->row(row)) {
            const int begin = std::max(left + run.begin, area.left);
            const int count = std::min(left + run.end, area.right) - begin;
            if (count <= 0)
                continue;
            const std::uint8_t* in = picture.pixels.row(row) + (begin - left);
            Pixel* out = target.row(y) + begin;
            if constexpr (requires { rule.run(in, out, count); })
                rule.run(in, out, count);
            else
                for (int i = 0; i < count; ++i)
                    apply(rule, in[i], out[i], {begin + i, y});
        }
    }
}

template <typename Pixel, typename Rule>
void blitSampled(const IndexedPicture picture, const Placement placement, const Plane<Pixel> target, const Rule rule)
{
    const Rect area = placement.area;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* in = picture.pixels.row(placement.y.sample(placement.y.positionAt(y), picture.size.height));
        Pixel* out = target.row(y);
        std::int64_t position = placement.x.positionAt(area.left);
        for (int x = area.left; x < area.right; ++x, position += placement.x.step)
            if (const std::uint8_t index = in[placement.x.sample(position, picture.size.width)];
                index != kTransparentIndex)
                apply(rule, index, out[x], {x, y});
    }
}

} // namespace detail

template <typename Pixel, typename Rule>
void blit(const IndexedPicture& picture, const Placement& placement, Plane<Pixel> target, Rule rule)
{
    if (picture.runs && placement.x.step == Sampling::kWholePixel && !placement.x.mirrored)
        detail::blitRuns(picture, placement, target, rule);
    else
        detail::blitSampled(picture, placement, target, rule);
}

} // namespace zdraw
