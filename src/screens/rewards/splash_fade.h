#pragma once

#include <string_view>

// What the two splashes share.
namespace screens {

inline constexpr std::string_view kScriptFile = "Text\\SCRIPT";

/// A picture fades in sixteen steps, each after at least 80 ms.
inline constexpr float kFadeStep = 0.0625F;
inline constexpr int kFadeStepTime = 80;

} // namespace screens
