/*
 * Holds the moods as constant sets of measures, which blend() can mix into steps between them.
 * Measures that a mood leaves out keep the defaults of Expression, and those it names must follow
 * the order in which Expression declares them. In the painting, positive brow values raise the
 * brows, negative lids close the eyes and a positive smile narrows the lips.
 */
#pragma once

#include "assets/portraits/person.h"

// The moods that faces are painted in.

namespace portraits {

inline constexpr Expression kCalm{.smile = 0.1F, .lids = -0.06F, .squint = 0.08F, .turn = -0.3F};
inline constexpr Expression kPleased{
    .smile = 0.8F, .innerBrows = 0.15F, .outerBrows = 0.2F, .squint = 0.35F, .turn = -0.35F, .tilt = 2};
inline constexpr Expression kDelighted{.smile = 1,
                                       .gape = 0.6F,
                                       .innerBrows = 0.35F,
                                       .outerBrows = 0.4F,
                                       .squint = 0.6F,
                                       .flush = 0.15F,
                                       .turn = -0.35F,
                                       .nod = -0.2F,
                                       .tilt = 3.5F};
// The quizzical share lifts the brow on the positive side and lowers the other by 0.3 of that, so
// the face is uneven on purpose.
inline constexpr Expression kDispleased{.smile = -0.55F,
                                        .innerBrows = -0.55F,
                                        .quizzical = 0.35F,
                                        .lids = -0.2F,
                                        .squint = 0.25F,
                                        .turn = 0.45F,
                                        .nod = -0.15F};
// The snarl parts the lips far more than the small gape does: 3.6 units against 0.72.
inline constexpr Expression kFurious{.smile = -0.85F,
                                     .gape = 0.08F,
                                     .snarl = 1,
                                     .innerBrows = -1,
                                     .outerBrows = 0.12F,
                                     .squint = 0.3F,
                                     .flush = 0.55F,
                                     .turn = -0.15F,
                                     .nod = 0.6F,
                                     .tilt = -1.5F};
// Raised inner and lowered outer brows also slope the upper lids, which droop towards the outer
// corners.
inline constexpr Expression kSad{.smile = -0.95F,
                                 .pout = 0.15F,
                                 .innerBrows = 1,
                                 .outerBrows = -0.6F,
                                 .lids = -0.25F,
                                 .gaze = {-0.2F, 0.7F},
                                 .turn = -0.5F,
                                 .nod = 0.7F,
                                 .tilt = -5};
// Lids at 1 lift the upper lid to 1.42 times its usual height.
inline constexpr Expression kSurprised{
    .gape = 0.95F, .pout = 0.75F, .innerBrows = 1.1F, .outerBrows = 1.3F, .lids = 1, .turn = -0.15F, .nod = -0.45F};

/// That share of the way from one expression to another. A share above 1 exaggerates.
Expression blend(const Expression& from, const Expression& to, float share);

} // namespace portraits
