#pragma once

#include "assets/kit/family.h"
#include "assets/ui/drawing.h"
#include "assets/ui/theme.h"

namespace records {

/// The closing screens of the leaders, their speech bubble and the history book's picture.
void makeEndings(const kit::Workshop& workshop);

/// A wreath of two gilt laurel branches that rise from below the centre and part at the top: each leaf a pointed
/// oval, lit from above, with its vein.
void laurelWreath(ui::Drawing& drawing, ui::Vec2 centre, float radius, const ui::Tones& gold = ui::kBrightGold);

/// A long banner hanging from a gilded rod, in the given colour, with its emblem.
void hangingBanner(ui::Drawing& drawing, const ui::Box& cloth, std::string_view emblem, const ui::Tones& tones);

} // namespace records
