#pragma once

#include "assets/kit/image.h"

namespace kit {

/// An animation in the game's form of FLIC: groups (one for each facing, say) of equally many steps.
struct Animation {
    /// `groups[group][step]`, all of one size: the full picture.
    std::vector<std::vector<Indices>> groups;
    base::RgbPalette palette{};
    /// The time that all the steps of a group take.
    int cycleMilliseconds = 1000;
};

/// The file's bytes. Only the rectangle in which some frame is not clear is stored, with its place in the full picture.
/// The colours come once, with the first picture.
base::Bytes encodeFlic(const Animation& animation);

} // namespace kit
