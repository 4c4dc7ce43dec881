#pragma once

#include "assets/kit/image.h"
#include "assets/kit/palette.h"
#include "assets/scene/camera.h"
#include "assets/scene/model.h"
#include "assets/scene/render.h"
#include "screens/city_view/view_plan.h"

#include <string>

namespace kit {
struct Workshop;
}

/// The panorama of a city: its backgrounds, water, streets, buildings and walls.
namespace city_view {

using base::Point;
using base::Rect;
using kit::Colour;
using kit::Vec2;
using kit::Vec3;

/// A plot's side, in the units of the scene kit's models.
inline constexpr float kPlot = 0.16F;

/// The world point on the ground, in the scene's units from the corner of plot (0, 0), that a pixel of the view shows.
Vec2 groundAt(Vec2 pixel);
/// Where the view shows a point of the world.
Vec2 pixelOf(Vec3 place);
/// Where the view's plot grid puts a point of the ground given as plots (row, column). The camera's own rows and
/// columns fall a little apart from the grid's toward the front, so painted ground follows this and not `pixelOf`.
Vec2 plotPixel(Vec2 plot);
/// The point of the ground, in the world, that the camera shows at a pixel.
Vec3 groundUnder(Vec2 pixel);
/// The ground under a plot's centre.
inline Vec3 plotCentre(float row, float column)
{
    return {(row + 0.5F) * kPlot, (column + 0.5F) * kPlot, 0};
}

/// A traced picture and its shadow, for the ordinary draw and the darkness draw.
struct Cut {
    kit::Image picture; ///< Hard edges, blended toward the ground.
    kit::Indices shadow;
};

/// The view's camera, `zoom` times as close, with the corner of plot (0, 0) at `origin`.
scene::Camera cameraFor(base::Size size, Vec2 origin, float zoom = 1);
/// The view's light, with `samples` rays a pixel each way.
scene::Settings settings(int samples = 3);

/// What the view shows of a model of the world in `area`, before it is cut for the game's draws.
scene::Render renderArea(const scene::Model& model, const Rect& area);
/// `ground` is the colour expected behind the picture.
Cut cutOf(const scene::Render& seen, Colour ground);

/// Traces a model of the world that the view shows in `area`. `ground` is the colour expected behind it.
Cut traceArea(const scene::Model& model, const Rect& area, Colour ground);
/// Traces a model that stands on the corner of its anchor plot, as a cell of that size.
Cut traceCell(const scene::Model& model, base::Size cell, Colour ground);
/// The same with the corner of the anchor plot at `origin` in the cell.
Cut traceCellAt(const scene::Model& model, base::Size cell, Point origin, Colour ground);

/// A picture file and its shadow file, cell by cell.
class SheetPair {
public:
    explicit SheetPair(base::Size size) : m_picture(size), m_shadow(size, kit::kClearIndex) {}

    void place(const Cut& cut, Point at);
    void writeTo(const kit::Workshop& workshop, const std::string& file, const std::string& shadowFile) const;
    const kit::Image& picture() const { return m_picture; }

private:
    kit::Image m_picture;
    kit::Indices m_shadow;
};

/// Writes a picture alone, or a darkness map alone.
void writePicture(const kit::Workshop& workshop, const std::string& file, const kit::Image& picture,
                  kit::Dither dither = kit::Dither::None);
void writeShadow(const kit::Workshop& workshop, const std::string& file, const kit::Indices& shadow);

} // namespace city_view
