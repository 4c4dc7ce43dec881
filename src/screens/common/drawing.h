#pragma once

#include "engine/types.h"

#include <algorithm>

#include <string>
#include <string_view>

namespace engine {
class Canvas;
class Font;
} // namespace engine
namespace interface {
class Context;
}

// Ways of writing and laying out that many screens share.
namespace screens {

inline constexpr engine::Size kScreenSize{1024, 768};
inline constexpr engine::Rect kTitleArea{247, 21, 777, 47};
inline constexpr std::string_view kEllipsis = "...";

/// The text, or as much of its beginning as fits the width together with "...".
std::string fitText(const engine::Font& font, std::string_view text, int width);

/// The longest beginning of the text that fits the width on its own, with "..." after it when anything was cut.
std::string cutText(const engine::Font& font, std::string_view text, int width);

/// Sets the size and colour of the text that follows, and answers the font.
const engine::Font& useFont(interface::Context& context, engine::Canvas& canvas, int size, engine::Colour colour);

/// A screen's title: large, black and with two blanks between its letters.
void drawSpacedTitle(interface::Context& context, engine::Canvas& canvas, std::string_view title,
                     const engine::Rect& area = kTitleArea);

/// How far apart the icons of a row stand: `fullStep`, or as much less as squeezes them into the width.
constexpr int iconStep(int count, int width, int fullStep)
{
    if (count <= 1 || count * fullStep <= width)
        return fullStep;
    return std::clamp((width - fullStep) / (count - 1), 1, fullStep);
}

} // namespace screens
