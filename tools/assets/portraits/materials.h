#pragma once

#include "assets/portraits/brush.h"

// How cloth, metal, hair and the like are painted. The light comes from the upper left.

namespace portraits {

inline constexpr Ink kGilt{0xe2b246};
inline constexpr Ink kBrass{0xc08a44};
inline constexpr Ink kSteel{0xa9b4bf};
inline constexpr Ink kPearl{0xf4eee2};
inline constexpr Ink kLinen{0xefe7d4};
inline constexpr Ink kRuby{0xc0222e};
inline constexpr Ink kJade{0x2fa583};
inline constexpr Ink kLapis{0x2450a8};
inline constexpr Ink kTurquoise{0x35b5bd};
inline constexpr Ink kSoot{0x25232b};

/// A colour in shade, which is a little cooler; at 1 it is half as bright.
Ink shade(Ink ink, float depth = 1);
/// A colour in the light.
Ink lit(Ink ink, float strength = 1);

/// The shadow that a thing throws on what was painted before it.
void castShadow(const Brush& brush, const Path& shape, float height = 2);

/// Something matt and round, `depth` being how far in from the edge it curves. `decorate` paints its pattern.
void cloth(const Brush& brush, const Path& shape, Ink ink, float depth = 4, const std::function<void()>& decorate = {});
void fold(const Brush& brush, const Line& line, Ink ink, float width = 2.5F);
void metal(const Brush& brush, const Path& shape, Ink ink, const std::function<void()>& decorate = {});
/// A thin line of metal or braid.
void wire(const Brush& brush, const Path& line, Ink ink, float width);
void bead(const Brush& brush, Vec2 centre, float radius, Ink ink);
void beads(const Brush& brush, const Line& string, int count, float radius, Ink ink);
/// A stone in a gold setting.
void jewel(const Brush& brush, Vec2 centre, float radius, Ink ink);
void blossom(const Brush& brush, Vec2 centre, float radius, Ink ink);
void feather(const Brush& brush, const Line& quill, float width, Ink ink, Ink tip);
/// A roll of fur along a line.
void fur(const Brush& brush, const Line& spine, float width, Ink ink);
/// A woven band with a row of lozenges.
void braidedBand(const Brush& brush, const Line& spine, float width, Ink ground, Ink figure);

/// Hair that flows between two guides, from their first points to their last. It shines `sheenAt` of the way along.
void tress(const Brush& brush, const Line& first, const Line& second, Ink ink, float sheenAt = 0.35F);
/// Covers a shape with curls.
void curls(const Brush& brush, const Line& outline, Ink ink, float radius);
void plait(const Brush& brush, const Line& spine, float width, int links, Ink ink);

} // namespace portraits
