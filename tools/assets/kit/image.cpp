/*
 * Paints, layers, resizes, softens and thresholds pictures in linear light. Painting, shrinking
 * and blurring gather their samples in an Average, so that clear pixels do not darken an edge.
 * Painting hands its rows to parallelFor, while the rest loop over a Grid. Only draw changes a
 * picture that it is given.
 */
#include "assets/kit/image.h"

#include "assets/kit/noise.h"
#include "assets/kit/parallel.h"

namespace kit {
namespace {

/// The weighted mean of pixels, in which a clear one has no say about the colour.
class Average {
public:
    void add(Pixel pixel, float weight = 1)
    {
        // Colour counts by its alpha: an opaque red sample and a clear one average to full red at
        // alpha 0.5, not to a darker red.
        m_colour += pixel.colour * (pixel.alpha * weight);
        m_alpha += pixel.alpha * weight;
        m_weight += weight;
    }

    // Samples that are all clear give a clear pixel instead of a division by 0.
    Pixel result() const { return m_alpha > 0 ? Pixel{m_colour / m_alpha, m_alpha / m_weight} : Pixel{}; }

private:
    Colour m_colour{0};
    float m_alpha = 0;
    float m_weight = 0;
};

Image blurredAlong(const Image& image, base::Point axis, float radius)
{
    // Three standard deviations each way hold nearly all of the curve: a radius of 1.5 reaches 5
    // pixels, which makes 11 weights. They need not add up to 1, since Average divides by their
    // sum.
    const int reach = static_cast<int>(std::ceil(radius * 3));
    std::vector<float> weights;
    for (int offset = -reach; offset <= reach; ++offset)
        weights.push_back(std::exp(-square(offset / radius) / 2));

    return Image::from(image.size(), [&](int x, int y) {
        Average average;
        for (int offset = -reach; offset <= reach; ++offset) {
            average.add(image(std::clamp(x + axis.x * offset, 0, image.width() - 1),
                              std::clamp(y + axis.y * offset, 0, image.height() - 1)),
                        weights[offset + reach]);
        }
        return average.result();
    });
}

} // namespace

Image paint(base::Size size, int samples, const std::function<Pixel(Vec2)>& pixelAt)
{
    Image image(size);
    // Each call writes only its own row, but `pixelAt` must bear being called for several rows at
    // once.
    parallelFor(size.height, [&](int y) {
        for (int x = 0; x < size.width; ++x) {
            Average average;
            for (int sample = 0; sample < samples * samples; ++sample) {
                const Vec2 within = (Vec2(sample % samples, sample / samples) + 0.5F) / static_cast<float>(samples);
                average.add(pixelAt(Vec2(x, y) + within));
            }
            image(x, y) = average.result();
        }
    });
    return image;
}

void draw(Image& target, const Image& top, base::Point at)
{
    target.merge(top, at, over);
}

Image shrunk(const Image& image, int factor)
{
    // Division drops what is left over: at factor 2 a width of 7 gives 3, and the last column is
    // ignored.
    return Image::from({image.width() / factor, image.height() / factor}, [&](int x, int y) {
        Average average;
        for (int sample = 0; sample < factor * factor; ++sample)
            average.add(image(x * factor + sample % factor, y * factor + sample / factor));
        return average.result();
    });
}

Image enlarged(const Image& image, int factor)
{
    return Image::from({image.width() * factor, image.height() * factor},
                       [&](int x, int y) { return image(x / factor, y / factor); });
}

Image blurred(const Image& image, float radius)
{
    // A Gaussian splits into a pass along each axis, which costs far less than a square of
    // samples. A radius of 0 would divide by 0 in the weights.
    return radius > 0 ? blurredAlong(blurredAlong(image, {1, 0}, radius), {0, 1}, radius) : image;
}

Image hardened(const Image& image, Colour matte, float threshold)
{
    return image.map([&](Pixel pixel) {
        return pixel.alpha < threshold ? Pixel{} : Pixel{mix(matte, pixel.colour, pixel.alpha), 1};
    });
}

float ditherAt(int x, int y)
{
    const float lattice = 0.7548777F * static_cast<float>(x) + 0.5698403F * static_cast<float>(y);
    return glm::fract(lattice + 0.3F * fraction(hash(x, y)));
}

Image dissolved(const Image& image)
{
    return Image::from(image.size(), [&](int x, int y) {
        // The threshold stays within 0.05..0.95, so nearly clear pixels always vanish and nearly
        // opaque ones never get holes.
        return image(x, y).alpha > mix(0.05F, 0.95F, ditherAt(x, y)) ? Pixel{image(x, y).colour, 1} : Pixel{};
    });
}

base::Rect visibleBounds(const Image& image)
{
    base::Rect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image(x, y).alpha > 0)
                bounds = bounds.united(base::Rect::at(x, y, 1, 1));
        }
    }
    return bounds;
}

} // namespace kit
