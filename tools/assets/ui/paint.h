#pragma once

#include "assets/ui/box.h"

#include <cstdint>
#include <vector>

namespace ui {

/// A colour, written 0xRRGGBB, and its opacity.
struct Ink {
    std::uint32_t rgb = 0;
    float alpha = 1;

    constexpr Ink(std::uint32_t rgb, float alpha = 1) : rgb(rgb), alpha(alpha) {}

    constexpr Ink faded(float opacity) const { return {rgb, alpha * opacity}; }

    /// That share of the way to another ink.
    constexpr Ink toward(Ink other, float share) const
    {
        std::uint32_t mixed = 0;
        for (const int shift : {0, 8, 16}) {
            const auto from = static_cast<float>(rgb >> shift & 0xFF);
            const auto to = static_cast<float>(other.rgb >> shift & 0xFF);
            mixed |= static_cast<std::uint32_t>(from + (to - from) * share) << shift;
        }
        return {mixed, alpha + (other.alpha - alpha) * share};
    }
    /// Each component times `gain`, and then `richness` times as far from their mean.
    constexpr Ink vivid(float gain, float richness) const
    {
        const float mean = static_cast<float>((rgb >> 16) + (rgb >> 8 & 0xFF) + (rgb & 0xFF)) / 3;
        std::uint32_t changed = 0;
        for (const int shift : {0, 8, 16}) {
            const float value = gain * (mean + (static_cast<float>(rgb >> shift & 0xFF) - mean) * richness);
            changed |= static_cast<std::uint32_t>(std::clamp(value, 0.0F, 255.0F)) << shift;
        }
        return {changed, alpha};
    }
    constexpr Ink lighter(float share) const { return toward({0xffffff, alpha}, share); }
    constexpr Ink darker(float share) const { return toward({0x000000, alpha}, share); }
};

/// One ink, or a gradient that is stretched over whatever it fills.
struct Paint {
    enum class Kind { Linear, Radial };

    /// At equal distances.
    std::vector<Ink> inks;
    Kind kind = Kind::Linear;
    /// In shares of the shape's width and height. A radial gradient begins at `from` and ends on the ellipse about it
    /// whose radii are `to`.
    Vec2 from{0};
    Vec2 to{0, 1};

    Paint(Ink ink) : inks{ink} {}
    Paint(std::uint32_t rgb) : inks{Ink{rgb}} {}
    Paint(Kind kind, Vec2 from, Vec2 to, std::vector<Ink> inks) : inks(std::move(inks)), kind(kind), from(from), to(to)
    {}
};

inline Paint downward(std::vector<Ink> inks)
{
    return {Paint::Kind::Linear, {0, 0}, {0, 1}, std::move(inks)};
}

inline Paint rightward(std::vector<Ink> inks)
{
    return {Paint::Kind::Linear, {0, 0}, {1, 0}, std::move(inks)};
}

/// With a `reach` of 0.5 from the middle, the last ink lies on the ellipse that fits the shape.
inline Paint outward(std::vector<Ink> inks, float reach = 0.7F, Vec2 centre = {0.5F, 0.5F})
{
    return {Paint::Kind::Radial, centre, Vec2{reach}, std::move(inks)};
}

} // namespace ui
