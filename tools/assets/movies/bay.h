#pragma once

#include "assets/movies/film.h"
#include "assets/scene/render.h"

/// The bay in which both movies are set, as it looks in each age.
namespace movies {

enum class Age { Stone, Classical, Medieval, Industrial, Modern, Space };

/// Where the rocket stands in the age of space.
inline constexpr Vec3 kLaunchPad{0.25F, 5.0F, 0.13F};

/// How a frame is cut from a view.
struct Framing {
    /// How far the camera has moved to the right, in the scene's units.
    float dolly = 0;
    /// 1 shows nearly all of the view.
    float zoom = 1;
    /// In the view's pixels.
    float tilt = 0;
};

/// The bay, traced once. It knows how far away everything is, so that the camera can seem to move.
class BayView {
public:
    BayView() = default;
    explicit BayView(Age age);

    /// The water ripples with the time.
    Frame frame(const Framing& framing, float time) const;
    /// Where a point of the scene appears in such a frame.
    static Vec2 project(Vec3 point, const Framing& framing);

    /// A model as it would look at that place, in the middle of its cel. Draw it with `drawProp`.
    static Cel prop(Age age, const scene::Model& model, Vec3 place);
    static void drawProp(Frame& frame, const Cel& prop, Vec3 place, const Framing& framing);

private:
    struct Depth {
        float nearness = 0; ///< One over the distance; 0 for the sky.
        bool isWater = false;
    };

    Cel m_picture;
    kit::Grid<Depth> m_depths;
};

} // namespace movies
