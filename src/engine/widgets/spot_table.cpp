/*
 * Keeps a list of rectangles, finds the one at a point or with a given key, and runs the delayed
 * hint of the hovered one. `hover` remembers the key and starts the timer that calls
 * `showHoveredHint`; `unhover` forgets the key, stops the timer and hides the hint.
 */
#include "engine/widgets/spot_table.h"

#include "engine/engine.h"
#include "engine/widgets/widget.h"

#include <algorithm>

namespace engine {

int SpotTable::addSpot(int id, int value, const Rect& area, std::string_view hint)
{
    m_spots.push_back({id, value, area, std::string(hint)});
    return static_cast<int>(m_spots.size()) - 1;
}

const Spot* SpotTable::hitTest(Point at) const
{
    // Searched from the back, so that where spots overlap the one added last wins.
    const auto spot =
        std::find_if(m_spots.rbegin(), m_spots.rend(), [&](const Spot& s) { return s.area.contains(at); });
    return spot == m_spots.rend() ? nullptr : &*spot;
}

const Spot* SpotTable::find(SpotKey key) const
{
    const auto spot = std::ranges::find_if(m_spots, [&](const Spot& s) { return SpotKey{s.id, s.value} == key; });
    return spot == m_spots.end() ? nullptr : &*spot;
}

void SpotTable::hover(int id, int value, Widget& owner)
{
    m_owner = &owner;
    const SpotKey key{id, value};
    const Spot* const spot = find(key);
    if (!spot)
        return;
    if (m_hovered != key)
        unhover();
    m_hovered = key;
    if (!spot->hint.empty())
        m_hintTimer.startOnce(m_hintDelay, [this] { showHoveredHint(); });
}

void SpotTable::unhover()
{
    if (!std::exchange(m_hovered, std::nullopt))
        return;
    m_hintTimer.stop();
    m_engine.desktop().hideWidgetHint();
}

void SpotTable::showHoveredHint()
{
    // Looked up by key, since the table may have been refilled while the timer ran. `m_hovered`
    // holds a key here because `unhover` stops the timer whenever it clears it.
    const Spot* const spot = find(*m_hovered);
    if (!spot || !m_owner || !m_owner->isVisible())
        return;
    Desktop& desktop = m_engine.desktop();
    HintLook look = m_hintLook;
    look.text = desktop.hintLook().text;
    desktop.showHint(*m_owner.get(), spot->hint, m_owner->rectLocalToScreen(spot->area), look);
}

} // namespace engine
