#pragma once

#include "assets/troops/parts.h"

namespace troops {

inline constexpr std::uint32_t kBlackHair = 0x241c1a;
inline constexpr std::uint32_t kBrownHair = 0x58361e;
inline constexpr std::uint32_t kFairHair = 0xd8a040;
inline constexpr std::uint32_t kGreyHair = 0xd8d4cc;

// Headgear, about the middle of the head.

Model hair(std::uint32_t colour);
Model beard(std::uint32_t colour);
Model headband(std::uint32_t hairColour, const Material& band);
/// A fan of so many feathers in a headband.
Model featherCrown(int count, float length, const Material& feathers);
Model hood(const Material& cloth);
Model featheredCap(const Material& cloth);
/// A brim that is so wide and droops so far, under a crown so high.
Model brimmedHat(float brim, float droop, float crown, const Material& material);
Model plumedHat(const Material& felt);
Model turban(const Material& cloth);
Model furHat();
Model mitre();
Model bicorne();
Model shako();
Model peakedCap(const Material& cloth);
Model beret();
Model crown();
/// Round, and down to the brow.
Model helmet(const Material& material);
/// Drawn up to a point so high above the head.
Model pointedHelmet(const Material& material, float point);
/// With cheek pieces and a crest of the owner's colour, turned so far from fore and aft.
Model crestedHelmet(const Material& material, float crestHeight, float crestTurn);
Model morion();
Model greatHelm();
Model kabuto();
/// Mail or cloth that hangs about the neck.
Model neckGuard(const Material& material);
/// A tuft of the owner's colour that starts at that height.
Model tuft(float height);

// Gear, about the hips.

Model quiver();
Model knapsack(const Material& cloth, const Material& roll);
/// From one shoulder to the other hip.
Model sash(const Material& material, float side = 1);
Model crossBelts();
Model shoulderPlates(const Material& material);
Model collar(const Material& material);
Model pouches(const Material& material);

/// Rows of plates.
Material lamellar(const Material& plates);
Material fur(std::uint32_t colour);
Material camouflage(std::uint32_t light, std::uint32_t dark);

} // namespace troops
