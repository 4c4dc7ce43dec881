#pragma once

#include "engine/types.h"

/// The colours that many screens share.
namespace interface {

inline constexpr auto kBlack = engine::Colour::raw(0x0000);
inline constexpr auto kWhite = engine::Colour::raw(0x7FFF);
/// Text of a choice under the pointer, and of the one that is chosen.
inline constexpr auto kHoveredText = engine::Colour::raw(0x5960);
inline constexpr auto kSelectedText = engine::Colour::raw(0x01D7);
/// The ground of a field, its selection or filling, and the line around it.
inline constexpr auto kFieldPaper = engine::Colour::raw(0x7FDB);
inline constexpr auto kFieldSelection = engine::Colour::raw(0x5B36);
inline constexpr auto kFieldEdge = engine::Colour::raw(0x56B2);

} // namespace interface
