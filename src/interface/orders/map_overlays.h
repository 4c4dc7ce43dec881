#pragma once

namespace engine {
class Canvas;
}

/// What the player's aiming adds to a frame of the map. Each is drawn on the layer above the map's picture, and
/// answers whether it drew anything; if so, the whole layer is to be wiped before the next frame.
namespace interface {

class Context;

/// The path of a go-to, or the mark on a target under the pointer.
bool drawPointerOverlay(Context& context, engine::Canvas& layer);
/// The land that the selected unit's city would work, were it founded where the unit stands or is being sent.
bool drawCitySiteOutline(Context& context, engine::Canvas& layer);

} // namespace interface
