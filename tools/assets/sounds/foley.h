#pragma once

#include "assets/audio/wave.h"

/// The noises from which the effects are put together. Each peaks at about 1.
namespace sounds {

using audio::Curve;
using audio::Wave;

/// A knuckle on wood; higher is smaller.
Wave knock(float pitch, float decay = 0.018F);
/// Something soft and heavy meets the ground.
Wave thud(float pitch, float decay = 0.06F);
/// Struck metal.
Wave clang(float pitch, float decay);
/// A small pure bell.
Wave ping(float pitch, float decay);
Wave whoosh(float length, const Curve& pitch);
Wave paper(float length, kit::Seed seed);
/// Timber or rope under strain.
Wave creak(float length, const Curve& rate);
Wave coins(int count, float span);
Wave rubble(int count, float span);
Wave splash(float length, kit::Seed seed);
Wave bubbles(int count, float span);
/// From a pistol at 0.05 to the end of the world at 3.
Wave blast(float size, kit::Seed seed = 1);
/// An open throat.
Wave cry(float length, const Curve& pitch, kit::Seed seed = 1);
Wave crowd(float length, int voices, float pitch, kit::Seed seed);
/// One note of a bird.
Wave chirp(float length, const Curve& pitch);

} // namespace sounds
