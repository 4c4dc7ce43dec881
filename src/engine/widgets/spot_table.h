#pragma once

#include "engine/messages/engine_timer.h"
#include "engine/widgets/widget_ref.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct HintLook {
    /// Null for the engine's default font.
    const Font* font = nullptr;
    Colour fill = Colour::none();
    Colour frame = Colour::index(255);
    Colour text = Colour::index(255);
};

struct Spot {
    int id = 0;
    int value = 0;
    Rect area;
    /// Shown when the pointer rests on the spot; "^" starts a new line.
    std::string hint;
};

/// Clickable rectangles with hover hints.
class SpotTable {
public:
    explicit SpotTable(Engine& engine) : m_engine(engine), m_hintTimer(engine) {}

    /// Removes every spot. A hint that is on its way still comes if its spot is added again.
    void reset() { m_spots.clear(); }
    /// Answers the new spot's index.
    int addSpot(int id, int value, const Rect& area, std::string_view hint = {});
    std::span<const Spot> spots() const { return m_spots; }

    /// The spot added last among those that contain the point; null for none. Valid until the table changes.
    const Spot* hitTest(Point at) const;

    /// The pointer is over the first spot with that id and value, in the client area of `owner`.
    void hover(int id, int value, Widget& owner);
    void unhover();

    void setHintDelay(Milliseconds delay) { m_hintDelay = delay; }

private:
    struct SpotKey {
        int id = 0;
        int value = 0;

        bool operator==(const SpotKey&) const = default;
    };

    const Spot* find(SpotKey key) const;
    void showHoveredHint();

    Engine& m_engine;
    std::vector<Spot> m_spots;
    std::optional<SpotKey> m_hovered;
    WidgetRef<> m_owner;
    /// Shown in place of the desktop's look, all but the text colour, which stays the desktop's.
    HintLook m_hintLook{.frame = Colour::index(0)};
    Milliseconds m_hintDelay = 1000;
    EngineTimer m_hintTimer;
};

} // namespace engine
