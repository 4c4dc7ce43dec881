#pragma once

#include "assets/ui/paint.h"

// The colours of the game's interface.

namespace ui {

inline constexpr Ink kBlack{0x000000};
inline constexpr Ink kWhite{0xffffff};
/// Writing on parchment.
inline constexpr Ink kInk{0x33261a};
inline constexpr Ink kAccent{0x8c2420};
/// Lines and ornaments on parchment.
inline constexpr Ink kSepia{0x8a6a35};
/// Around whatever must stand out from any background.
inline constexpr Ink kOutline{0x17110a};

/// A material, where the light strikes it and in its shade.
struct Tones {
    Ink light;
    Ink dark;

    constexpr Ink middle() const { return light.toward(dark, 0.5F); }
    /// Lit from above.
    Paint paint() const { return downward({light, dark}); }
};

inline constexpr Tones kParchment{0xf5ecd3, 0xdcc79b};
inline constexpr Tones kSlate{0x27394a, 0x121b25};
inline constexpr Tones kIvory{0xfffaea, 0xe2cfa0};

// Metals

inline constexpr Tones kGold{0xf6e3a1, 0x7d5a22};
inline constexpr Tones kBrightGold{0xfff4c2, 0xdba63c};
inline constexpr Tones kSilver{0xf2f5f7, 0x69757f};
inline constexpr Tones kBronze{0xdfb27c, 0x62401e};

// Enamels

inline constexpr Tones kBlue{0x3d6f8e, 0x16324a};
inline constexpr Tones kRed{0xad3a2e, 0x571412};
inline constexpr Tones kGreen{0x56914c, 0x1c4224};
inline constexpr Tones kTeal{0x35918c, 0x113e45};
inline constexpr Tones kViolet{0x7d55a0, 0x312050};
inline constexpr Tones kAmber{0xbb7c2c, 0x5a3210};
inline constexpr Tones kGrey{0x68727b, 0x2c333a};

} // namespace ui
