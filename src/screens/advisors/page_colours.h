/*
 * Fixes the ink colours of table text at compile time as raw packed colour values, and takes black
 * from the shared interface palette, so that a page finds its whole set of inks under one
 * namespace.
 */
#pragma once

#include "interface/style/colours.h"

/// The inks of the advisors' tables.
namespace screens::ink {

using interface::kBlack;
inline constexpr auto kRed = engine::Colour::raw(0x7464);
inline constexpr auto kOrange = engine::Colour::raw(0x7984);
inline constexpr auto kBrown = engine::Colour::raw(0x3924);
inline constexpr auto kOlive = engine::Colour::raw(0x41E0);
inline constexpr auto kGreen = engine::Colour::raw(0x0DE5);
inline constexpr auto kTeal = engine::Colour::raw(0x2239);
inline constexpr auto kBlue = engine::Colour::raw(0x14D2);
inline constexpr auto kPurple = engine::Colour::raw(0x4891);
inline constexpr auto kSlate = engine::Colour::raw(0x35B4);

} // namespace screens::ink
