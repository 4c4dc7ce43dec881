#pragma once

#include "assets/kit/tints.h"
#include "assets/scene/model.h"
#include "interface/animation/animation_files.h"

#include <map>
#include <optional>
#include <string>

/// The units: what each looks like at every moment of everything that it does.
/// They face along x with their left toward y, and are measured in a soldier's centimetres; ships and aircraft are
/// toys beside him.
namespace troops {

using namespace scene;
using interface::Action;
using kit::mix;
using kit::smoothStep;
using kit::Tint;

/// The side of a tile.
inline constexpr float kTileSide = 280;

/// A soft ball of smoke or flame. It is painted over the traced picture, and so can let the map show through.
struct Puff {
    Tint tint;
    Vec3 centre;
    float radius;
    float density = 1; ///< The opacity of its middle; above 1 more of it is opaque.
    kit::Seed seed = 0;
    bool isFlat = false; ///< Lies on the ground, as foam does.
};

/// One moment of an animation.
struct Frame {
    Model model;
    std::vector<Puff> puffs;

    Frame& add(const Frame& other, const Transform& transform = {})
    {
        model.add(other.model, transform);
        for (Puff puff : other.puffs) {
            puff.centre = transform(puff.centre);
            puff.radius *= length(transform.axes[0]);
            puffs.push_back(puff);
        }
        return *this;
    }
};

struct Clip {
    enum Play {
        Loop, ///< Time 1 is time 0 again, and is not filmed.
        Once, ///< The last frame is at time 1.
    };

    Play play;
    int steps;
    int milliseconds;
    /// A file in the units' sound folder, without its extension; or nothing.
    std::string_view sound;
    /// For a time of 0..1.
    std::function<Frame(float time)> frameAt;
    /// Otherwise it is filmed from one side only, and looks the same whichever way the unit faces.
    bool hasFacings = true;

    float timeOf(int step) const { return static_cast<float>(step) / (play == Loop ? steps : steps - 1); }
};

/// A round of a fight lasts as long as one attack.
inline constexpr int kAttackMilliseconds = 650;
inline constexpr int kAttackSteps = 10;
/// The time in an attack at which the blow lands or the shot leaves.
inline constexpr float kStrike = 0.4F;

/// The part of a unit that its icon shows.
struct CloseUp {
    Vec3 centre;
    float span;
};

struct Design {
    /// In pixels a second across the screen.
    int speed = 160;
    std::map<Action, Clip> clips;
    /// Actions that show another's clip.
    std::map<Action, Action> standIns;
    /// Without one, the whole of it.
    std::optional<CloseUp> closeUp;
    bool isArmy = false;
    /// Clips drawn exactly as another unit's, which the description names in that unit's folder instead of storing
    /// them twice. They are still filmed, so that the unit keeps its frame size.
    std::map<Action, std::string> sharedWith;
};

/// A `Clip::frameAt` from one of an actor's movements.
template <typename Actor>
std::function<Frame(float)> doing(const Actor& actor, Frame (Actor::*movement)(float) const)
{
    return [actor, movement](float time) { return (actor.*movement)(time); };
}

/// How far the ground passes in so many milliseconds under something that moves at a `Design::speed`.
constexpr float groundCovered(int speed, int milliseconds)
{
    constexpr float kTileSidePixels = 64 * std::numbers::sqrt2_v<float>;
    return static_cast<float>(speed * milliseconds) / 1000 / kTileSidePixels * kTileSide;
}

/// 0 until `from`, 1 from `to` on, and even between them.
constexpr float progress(float from, float to, float time)
{
    return kit::clamp01((time - from) / (to - from));
}

/// Rises from 0 at `from` to 1, and is back at 0 by `to`.
inline float swell(float from, float to, float time)
{
    return std::max(std::sin(kit::kPi * progress(from, to, time)), 0.0F);
}

/// A sine with a period of 1.
inline float wave(float time)
{
    return std::sin(kit::kTurn * time);
}

} // namespace troops
