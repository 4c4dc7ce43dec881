#pragma once

#include "engine/graphics/sprite.h"
#include "screens/city/city_sheets.h"

namespace interface {
class Context;
}

/// The symbols of food, shields, commerce and the like, which all screens share.
namespace screens {

/// The sheets are read at the first call.
const engine::Sprite& cityIcon(const interface::Context& context, CityIcon icon);

/// A negative step goes to the left.
void drawIconRow(engine::Canvas& canvas, const engine::Sprite& icon, int count, engine::Point first, int step);

} // namespace screens
