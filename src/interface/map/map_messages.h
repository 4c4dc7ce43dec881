#pragma once

#include "core/map/tile_pos.h"
#include "engine/types.h"
#include "platform/backend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class Font;
} // namespace engine

namespace interface {

class Context;
class MapView;

/// A line of text that stands over a tile for a while.
struct MapMessage {
    core::TilePos pos;
    std::string text;
    engine::Milliseconds duration = 3000;
    platform::Microseconds startTime = 0;
    /// Moved a row down, out of the way of another.
    bool shifted = false;
    /// Its time began again once, when it was still up after its first seconds.
    bool renewed = false;
};

/// The messages that are on the map.
class MapMessages {
public:
    static constexpr std::size_t kMostShown = 50;
    static constexpr std::size_t kLongestText = 255;

    MapMessages(Context& context, const MapView& view) : m_context(context), m_view(view) {}

    /// A message from a section of the popup script, with the substitution slots as they are now. None when the
    /// section is missing.
    std::optional<MapMessage> read(core::TilePos pos, std::string_view key) const;
    bool hasRoom();
    /// Starts its time. It goes below one that is in its way or, when that place is taken too, replaces it.
    void add(MapMessage message);
    void clear() { m_shown.clear(); }

    /// Oldest first. While there are any, frames must be drawn.
    const std::vector<MapMessage>& shown() const { return m_shown; }
    /// Its box on the screen; empty while its tile is out of view.
    engine::Rect layout(const MapMessage& message) const;
    /// Drops those whose time is up and draws the rest on the layer over the map's picture. Answers what they cover.
    engine::Rect draw(engine::Canvas& layer, const engine::Canvas& map);

    /// Pumps messages until every one has had its first second, or the game is left.
    void waitUntilRead();

private:
    const engine::Font& font() const;
    void dropExpired();
    bool isInTheWay(const MapMessage& message) const;

    Context& m_context;
    const MapView& m_view;
    std::vector<MapMessage> m_shown;
};

} // namespace interface
