#pragma once

#include "assets/troops/person.h"

namespace troops {

/// What a gun, a vehicle, a ship or an aircraft is doing. Each shows as much of it as it has parts for.
struct Working {
    float time = 0;    ///< Loops; for flags, smoke, oars and rotors.
    float speed = 0;   ///< 0 at rest, 1 under way.
    float ready = 0;   ///< At 1 it is dug in, or at anchor.
    float scan = 0;    ///< -1..1; for whatever can be turned to look about.
    float attack = -1; ///< The time in an attack, if there is one.

    bool isAttacking() const { return attack >= 0; }
    /// In degrees.
    float wheelTurn() const { return 180 * time * speed; }
    /// Jumps to 1 at the strike, and dies away.
    float recoil() const { return attack < kStrike ? 0 : kit::square(1 - progress(kStrike, 1, attack)); }
    /// The age of the flame and smoke of a shot that is fired `delay` after the strike.
    float shotAge(float delay = 0) const { return (attack - kStrike - delay + 0.01F) / (1 - kStrike - delay); }
};

using Machine = std::function<Frame(const Working&)>;

struct LandTraits {
    std::string_view fireSound;
    /// An engine drives it, and it burns when hit.
    bool hasEngine = false;
    /// Goes beside it.
    SharedPerson crew;
    Vec2 crewPlace{0};
    /// It fortifies behind sandbags. Artillery does not, for it makes itself ready before every shot.
    bool digsIn = false;
};

Design landMachine(const Machine& machine, const LandTraits& traits);

struct ShipTraits {
    float length;
    float beam;
    std::string_view runSound;
    std::string_view fireSound;
};

Design ship(const Machine& machine, const ShipTraits& traits);

/// A barrel along x from its trunnions, with its shot.
Frame gunBarrel(float length, float radius, const Material& material, const Working& working, float delay = 0);

/// The pieces of a model as they fall into a heap, 0..1, and blacken by `scorch`.
Model wrecked(const Model& model, float collapse, float scorch);

} // namespace troops
