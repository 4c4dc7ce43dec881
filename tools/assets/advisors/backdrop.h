#pragma once

#include "assets/kit/family.h"
#include "assets/ui/drawing.h"
#include "assets/ui/theme.h"

#include <vector>

/// The advisors' pages: a sheet of parchment on slate, with the tabs down its left and the advisor at its top right.
namespace advisors {

inline constexpr base::Size kScreen{1024, 768};
/// Writing may come within 10 pixels of its edge. The exit button overlaps its corner.
inline constexpr ui::Box kPage{64, 8, 1018, 760};

/// What tells an advisor's tab and page from the others'.
struct Livery {
    ui::Tones enamel;
    std::string_view emblem;
};

inline constexpr Livery kDomestic{ui::kGreen, "village"};
inline constexpr Livery kTrade{ui::kAmber, "scales"};
inline constexpr Livery kMilitary{ui::kRed, "crossed-swords"};
inline constexpr Livery kForeign{ui::kBlue, "shaking-hands"};
inline constexpr Livery kCulture{ui::kViolet, "lyre"};
inline constexpr Livery kScience{ui::kTeal, "round-bottom-flask"};

/// The whole of an empty page. The title's cartouche ends at y 62, and the advisor takes x 800 on, down to y 242.
void advisorBackdrop(ui::Drawing& drawing, const Livery& livery);
/// The cartouche behind a screen's title, between two badges.
void titleCartouche(ui::Drawing& drawing, const Livery& livery);
/// A field with a tinted band for its headings, down to `headingBottom`.
void headedField(ui::Drawing& drawing, const ui::Box& box, float headingBottom, const Livery& livery);
/// Tints every second of `count` rows that follow each other down from `first`.
void stripes(ui::Drawing& drawing, const ui::Box& first, int count, const Livery& livery);
/// Around a picture that the screen puts there, such as the territory map.
void pictureFrame(ui::Drawing& drawing, const ui::Box& picture);

} // namespace advisors
