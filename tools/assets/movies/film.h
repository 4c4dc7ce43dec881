#pragma once

#include "assets/audio/wave.h"
#include "assets/kit/family.h"
#include "interface/media/sound_files.h"

#include <glm/vec4.hpp>

/// The movies. Tracing every frame would take too long, so each view is traced once, and frames are composed of those.
namespace movies {

using kit::Vec2;
using kit::Vec3;

inline constexpr base::Size kFrameSize{interface::kMovieWidth, interface::kMovieHeight};
inline constexpr Vec2 kFrameCentre{kFrameSize.width / 2, kFrameSize.height / 2};

/// In the screen's colours, 0..255.
using Frame = kit::Grid<Vec3>;

struct Film {
    audio::Stereo sound; ///< The film is as long as this.
    /// Called from many threads at once.
    std::function<Frame(float time)> frameAt;
};

Film intro(const kit::Workshop& workshop);
Film race(const kit::Workshop& workshop);

/// MPEG-4 pictures and MP2 sound in a Matroska file.
base::Bytes encodeFilm(const Film& film);

/// A finished picture from which frames are composed.
class Cel {
public:
    Cel() = default;
    explicit Cel(const kit::Image& image);

    Vec2 size() const { return {m_pixels.width(), m_pixels.height()}; }
    /// Between pixels as well. The colour is multiplied by its alpha.
    glm::vec4 at(Vec2 point) const;
    /// Over the frame, with its middle at `centre`.
    void draw(Frame& frame, Vec2 centre, float scale = 1, float opacity = 1) const;

private:
    kit::Grid<glm::vec4> m_pixels;
};

/// A soft round patch: smoke, a flame, a star.
void puff(Frame& frame, Vec2 centre, float radius, Vec3 colour, float opacity);

/// Shots of equal length, the last of which goes on to the end. Each dissolves into the next, and the whole comes out
/// of black and returns to it. `shot(index)` paints one as it is at `time`.
Frame cutTogether(float time, int shots, float shotLength, float filmLength, const std::function<Frame(int)>& shot);

} // namespace movies
