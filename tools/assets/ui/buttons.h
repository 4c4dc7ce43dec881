#pragma once

#include "assets/ui/panels.h"

namespace ui {

/// In the order of a button's cells. A switch takes `Pressed` for its selected look.
enum class Look { Normal, Hovered, Pressed, Disabled };

/// A material as a button of that look shows it.
Tones tonesFor(Look look, const Tones& tones);

struct ButtonStyle {
    /// Take `kIvory` for a button on which the game writes in black.
    Tones face = kBlue;
    /// `kRound` gives a disc, or a pill.
    float radius = 5;
    Tones rim = kGold;
};

inline constexpr float kRound = 1000;

/// An enamelled face in a metal rim, which fills the box. Its outline is the same in every look.
/// Returns the face, moved as far as whatever stands on it should move.
Box button(Drawing& drawing, const Box& box, Look look, const ButtonStyle& style = {});

void emblemButton(Drawing& drawing, const Box& box, Look look, std::string_view emblem, const ButtonStyle& style = {});
void arrowButton(Drawing& drawing, const Box& box, Look look, Direction direction, const ButtonStyle& style = {});
/// Green, with a tick.
void confirmButton(Drawing& drawing, const Box& box, Look look, float radius = 5);
/// Red, with a cross.
void cancelButton(Drawing& drawing, const Box& box, Look look, float radius = 5);

void checkBox(Drawing& drawing, const Box& box, Look look);
void radioButton(Drawing& drawing, const Box& box, Look look);

} // namespace ui
