/*
 * Sets up the fixed orthographic view in which the city's models are traced, and turns the traces
 * into picture and shadow files. Two mappings between ground and pixels live side by side: one
 * follows the plot grid's whole steps, the other asks the camera itself, and they drift slightly
 * apart. Traces shift the world's corner into the local coordinates of an area or cell, render
 * there, and split the result into a hard-edged picture and a darkness map. Sheets collect such
 * cuts before both files are written.
 */
#include "assets/city_view/stage.h"

#include "assets/kit/family.h"
#include "assets/scene/camera.h"
#include "assets/scene/render.h"
#include "assets/scene/sprites.h"

#include <numbers>

namespace city_view {
namespace {

using screens::city_view::kColumnStep;
using screens::city_view::kPlotGround;
using screens::city_view::kRowStep;
using screens::city_view::plotPosition;

/// Where the corner of plot (0, 0) lies on the screen.
constexpr Point kWorldOrigin = plotPosition(0, 0) + kPlotGround;

/// A plot's edge runs 39 across and about 15.5 up or down.
const float kPixelsPerUnit = 39 * std::numbers::sqrt2_v<float> / kPlot;
// The sine of the elevation is the ratio of rise to run of an edge seen at 45 degrees, so 15.5 /
// 39 gives about 23.4 degrees.
const float kElevation = std::asin(15.5F / 39) * 180 / kit::kPi;

base::RgbPalette greys()
{
    base::RgbPalette palette{};
    for (int index = 0; index < 256; ++index) {
        // Sixteen levels step from 0 to 240. From index 16 on the product would no longer fit in
        // eight bits, so those entries are all white.
        const auto level = static_cast<std::uint8_t>(index < 16 ? index * 16 : 255);
        palette[index] = {level, level, level};
    }
    return palette;
}

} // namespace

scene::Camera cameraFor(base::Size size, Vec2 origin, float zoom)
{
    return scene::Camera::orthographic(size, origin, kPixelsPerUnit * zoom, 45, kElevation);
}

scene::Settings settings(int samples)
{
    scene::Light light = scene::townLight();
    // Samples count along each side of a pixel, so the default of 3 means nine rays.
    return {.light = light, .samples = samples};
}

Vec2 groundAt(Vec2 pixel)
{
    // Solves pixel = origin + row * kRowStep + column * kColumnStep.
    const Vec2 off = pixel - Vec2(kWorldOrigin.x, kWorldOrigin.y);
    // Cramer's rule needs the two steps not to be parallel, or this is zero.
    const float det = static_cast<float>(kRowStep.x * kColumnStep.y - kColumnStep.x * kRowStep.y);
    const float row = (off.x * kColumnStep.y - off.y * kColumnStep.x) / det;
    const float column = (kRowStep.x * off.y - kRowStep.y * off.x) / det;
    return Vec2{row, column} * kPlot;
}

Vec2 pixelOf(Vec3 place)
{
    return cameraFor({1, 1}, Vec2(kWorldOrigin.x, kWorldOrigin.y)).project(place);
}

Vec2 plotPixel(Vec2 plot)
{
    const Vec2 rowStep(kRowStep.x, kRowStep.y);
    const Vec2 columnStep(kColumnStep.x, kColumnStep.y);
    return Vec2(kWorldOrigin.x, kWorldOrigin.y) + plot.x * rowStep + plot.y * columnStep;
}

Vec3 groundUnder(Vec2 pixel)
{
    // The camera's view of the ground is affine: solve it from three points.
    const Vec2 origin = pixelOf({0, 0, 0});
    const Vec2 alongX = pixelOf({1, 0, 0}) - origin;
    const Vec2 alongY = pixelOf({0, 1, 0}) - origin;
    const Vec2 off = pixel - origin;
    const float det = alongX.x * alongY.y - alongY.x * alongX.y;
    // The same solve as in `groundAt`, but with the camera's own axes, so it undoes `pixelOf` for
    // points at height 0.
    return {(off.x * alongY.y - off.y * alongY.x) / det, (alongX.x * off.y - alongX.y * off.x) / det, 0};
}

Cut cutOf(const scene::Render& seen, Colour ground)
{
    return {kit::hardened(scene::figureOf(seen), ground), scene::shadowOf(seen, scene::ShadowMode::Darkness)};
}

scene::Render renderArea(const scene::Model& model, const Rect& area)
{
    // With the corner at (400, 90) and an area from (100, 50), the origin is (300, 40). It may
    // fall outside the area.
    const Point origin = kWorldOrigin - area.topLeft();
    return scene::render(model, cameraFor(area.size(), Vec2(origin.x, origin.y)), settings());
}

Cut traceArea(const scene::Model& model, const Rect& area, Colour ground)
{
    return cutOf(renderArea(model, area), ground);
}

Cut traceCell(const scene::Model& model, base::Size cell, Colour ground)
{
    return traceCellAt(model, cell, kPlotGround, ground);
}

Cut traceCellAt(const scene::Model& model, base::Size cell, Point origin, Colour ground)
{
    return cutOf(scene::render(model, cameraFor(cell, Vec2(origin.x, origin.y)), settings()), ground);
}

void SheetPair::place(const Cut& cut, Point at)
{
    kit::draw(m_picture, cut.picture, at);
    // Clear pixels of the cut keep the shadow already on the sheet; elsewhere the later cut wins.
    m_shadow.merge(cut.shadow, at,
                   [](std::uint8_t source, std::uint8_t own) { return source == kit::kClearIndex ? own : source; });
}

void SheetPair::writeTo(const kit::Workshop& workshop, const std::string& file, const std::string& shadowFile) const
{
    writePicture(workshop, file, m_picture);
    writeShadow(workshop, shadowFile, m_shadow);
}

void writePicture(const kit::Workshop& workshop, const std::string& file, const kit::Image& picture, kit::Dither dither)
{
    workshop.writePcx(file, kit::quantised(picture, dither));
}

void writeShadow(const kit::Workshop& workshop, const std::string& file, const kit::Indices& shadow)
{
    base::IndexedImage image{shadow.size(), {}, greys()};
    // The darkness indices are stored unchanged; the grey palette only decides how they look when
    // the file is opened.
    image.pixels.assign(shadow.begin(), shadow.end());
    workshop.write(file, base::encodePcx(image, base::PcxPacking::Tight));
}

} // namespace city_view
