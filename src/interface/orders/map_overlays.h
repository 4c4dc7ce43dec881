#pragma once

#include "base/rect.h"

namespace engine {
class Canvas;
}

/// What the player's aiming adds to a frame of the map. Each is drawn on the layer above the map's picture, and
/// answers the area that it has drawn in.
namespace interface {

class Context;

/// The path of a go-to, or the mark on a target under the pointer.
base::Rect drawPointerOverlay(Context& context, engine::Canvas& layer);
/// The land that the selected unit's city would work, were it founded where the unit stands or is being sent.
base::Rect drawCitySiteOutline(Context& context, engine::Canvas& layer);

} // namespace interface
