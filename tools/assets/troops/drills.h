#pragma once

#include "assets/troops/pose.h"

namespace troops {

/// How one kind of weapon is handled.
struct Drill {
    Arms rest;
    /// At the run.
    Arms carry;
    Arms cheer;
    /// Dug in.
    Pose guard;
    /// Each ends as it began, and strikes at `kStrike`.
    std::vector<Track> attacks;
    /// How far above the right hand the left takes hold.
    float foregrip = 0;
};

/// A blade or a club in one hand, and perhaps a shield.
Drill swordDrill();
/// A long blade or an axe in both.
Drill greatBladeDrill();
Drill spearDrill();
Drill pikeDrill();
Drill bowDrill();
Drill gunDrill();
Drill throwingDrill();
/// A walking staff or a standard.
Drill staffDrill();

// A labourer's rounds, with a tool in both hands.

/// From over the shoulder into the ground.
Track swinging();
/// Sideways into a trunk.
Track felling();
Track digging();
Track hoeing();
/// Up and straight down.
Track ramming();

/// Down on the right knee.
Stance kneeling();

} // namespace troops
