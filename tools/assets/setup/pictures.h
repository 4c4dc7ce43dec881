#pragma once

#include "assets/ui/drawing.h"

/// The two screens on which a new game is set up.
namespace setup {

/// The screen writes a heading over the foot of each large picture of a world's characteristics, starting at the
/// picture's left edge; the band under it runs on across the frame, so that the heading keeps a margin.
inline constexpr int kCaptionHeight = 20;

/// In the order of `interface::kLandCells`.
kit::Image worldMap(int index, base::Size size);

enum class Characteristic { Climate, Temperature, Age };

/// A valley as one of the three choices would make it, in the order of their cells.
kit::Image landscape(Characteristic characteristic, int choice, base::Size size);

void paintWorldSetup(ui::Drawing& drawing);
void paintPlayerSetup(ui::Drawing& drawing);
void paintUnknownLeader(ui::Drawing& drawing);

} // namespace setup
