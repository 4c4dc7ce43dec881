/*
 * Composes frames out of traced pictures and soft round patches, and joins the shots of a film.
 * Both painters visit only the part of the frame their shape can touch and blend over what is
 * there, so the order of calls decides what covers what. The joining step calls back for one or
 * two shots and dims the result at both ends.
 */
#include "assets/movies/film.h"

namespace movies {
namespace {

base::Rect areaAround(Vec2 centre, Vec2 reach)
{
    const glm::ivec2 low(glm::floor(centre - reach));
    const glm::ivec2 high(glm::ceil(centre + reach));
    // The right and bottom edges are exclusive, hence the extra one. Cutting to the frame keeps
    // the callers' indices inside it.
    return base::Rect{low.x, low.y, high.x + 1, high.y + 1}.intersected(base::Rect::at({}, kFrameSize));
}

} // namespace

Cel::Cel(const kit::Image& image)
    : m_pixels(image.map([](kit::Pixel pixel) { return glm::vec4(kit::toScreen(pixel.colour), 1) * pixel.alpha; }))
{}

glm::vec4 Cel::at(Vec2 point) const
{
    // Pixel centres lie at half coordinates. Stopping 1.001 short leaves room for the right and
    // lower neighbours: at width 800 the last cell is 798.
    point = glm::clamp(point - 0.5F, Vec2{0}, size() - 1.001F);
    const glm::ivec2 cell(point);
    const Vec2 share = point - Vec2(cell);
    const auto row = [&](int y) { return mix(m_pixels(cell.x, y), m_pixels(cell.x + 1, y), share.x); };
    return mix(row(cell.y), row(cell.y + 1), share.y);
}

void Cel::draw(Frame& frame, Vec2 centre, float scale, float opacity) const
{
    if (opacity <= 0)
        return;
    const base::Rect area = areaAround(centre, size() * scale / 2.0F);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const glm::vec4 pixel = opacity * at((Vec2{x, y} + 0.5F - centre) / scale + size() / 2.0F);
            frame(x, y) = Vec3(pixel) + frame(x, y) * (1 - pixel.w);
        }
    }
}

void puff(Frame& frame, Vec2 centre, float radius, Vec3 colour, float opacity)
{
    const base::Rect area = areaAround(centre, Vec2{radius});
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Vec2 offset = (Vec2{x, y} - centre) / radius;
            const float density = std::max(1 - dot(offset, offset), 0.0F);
            frame(x, y) = mix(frame(x, y), colour, opacity * density * density * density);
        }
    }
}

Frame cutTogether(float time, int shots, float shotLength, float filmLength, const std::function<Frame(int)>& shot)
{
    constexpr float kDissolve = 1.1F;
    // The index moves on half a dissolve early: with shots of 8 seconds, at 7.45, where the new
    // shot's share is still 0.
    const int index = std::min(static_cast<int>((time + kDissolve / 2) / shotLength), shots - 1);
    const float cut = shotLength * static_cast<float>(index);
    Frame frame = shot(index);
    if (const float share = kit::smoothStep(cut - kDissolve / 2, cut + kDissolve / 2, time); index > 0 && share < 1)
        frame.merge(shot(index - 1), {}, [&](Vec3 before, Vec3 after) { return mix(before, after, share); });

    const float light = kit::smoothStep(0, 1.2F, time) * kit::smoothStep(filmLength - 0.1F, filmLength - 1.6F, time);
    for (Vec3& pixel : frame)
        pixel *= light;
    return frame;
}

} // namespace movies
