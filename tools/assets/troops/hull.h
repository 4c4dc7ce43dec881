#pragma once

#include "assets/troops/machine.h"

namespace troops {

/// The lines of a ship, centred on the origin with its waterline at z = 0.
struct Hull {
    float length;
    float beam;
    float freeboard; ///< Amidships.
    float bowRise = 0;
    float sternRise = 0;
    float transom = 0;      ///< The stern's width as a share of the beam.
    float bluffness = 2.2F; ///< Larger gives a rounder bow.

    float halfBeamAt(float x) const;
    float deckAt(float x) const;

    /// With a strake of the owner's colour along the rail.
    Model built(const Material& sides, const Material& deck) const;

    ShipTraits traits(std::string_view runSound, std::string_view fireSound) const
    {
        return {length, beam, runSound, fireSound};
    }
};

/// A flag of the owner's colour on a staff that stands at `foot`.
Model ensign(Vec3 foot, float height, const Working& working);

} // namespace troops
