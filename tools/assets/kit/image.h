#pragma once

#include "assets/kit/colour.h"
#include "assets/kit/grid.h"

#include <functional>

namespace kit {

/// A picture in linear light with an alpha channel.
using Image = Grid<Pixel>;
/// The pixels of an 8-bit picture, without its palette.
using Indices = Grid<std::uint8_t>;

/// Paints a picture from a function of the position in pixels, averaging `samples` x `samples` points in each.
Image paint(base::Size size, int samples, const std::function<Pixel(Vec2)>& pixelAt);

/// Paints `top` over `target`, with its corner at `at`.
void draw(Image& target, const Image& top, base::Point at = {});

/// Smaller by a whole factor, each pixel the average of those it replaces.
Image shrunk(const Image& image, int factor);
/// Larger by a whole factor, each pixel a square.
Image enlarged(const Image& image, int factor);
/// Softened by a Gaussian whose standard deviation is `radius` pixels.
Image blurred(const Image& image, float radius);

/// For the game's ordinary draw, in which a pixel is there or not: pixels covered less than `threshold` become clear,
/// the others opaque and blended toward `matte`, the colour that is expected behind them.
Image hardened(const Image& image, Colour matte, float threshold = 0.5F);

/// A threshold, 0..1, that is spread evenly over any few pixels and shows no pattern at half size either.
float ditherAt(int x, int y);

/// Turns soft edges into scattered pixels, for a sprite that cannot be translucent.
Image dissolved(const Image& image);

/// The smallest rectangle around the pixels that are not clear.
base::Rect visibleBounds(const Image& image);

} // namespace kit
