/*
 * Runs a pop-up menu that, when it has too many rows, shows a window of them above an extra row
 * with an arrow. Choosing that row moves the window by hiding a row at one end and showing one at
 * the other. Holding Shift reverses the direction until it is released.
 */
#include "interface/popups/context_menu.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"

namespace interface {

ContextMenu::ContextMenu(Context& context) : Menu(context.engine()), m_context(context) {}

std::optional<int> ContextMenu::choose(engine::Point at, int mostRows)
{
    // The row that scrolls must be on the screen too, and its arrow may make every row taller.
    const int height = std::max(rowHeight(), m_context.art().pulldownArrows[0].height());
    // One row is kept back for the arrow: a screen 600 high with rows of 20 shows at most 29.
    const int visible = std::min(mostRows, engine().screenSize().height / std::max(height, 1) - 1);
    if (itemCount() > mostRows || itemCount() * rowHeight() > engine().screenSize().height)
        setScrolling(0, itemCount() - 1, visible);
    popUp(at);
    const std::optional<int> id = chosenId();
    // An empty optional compares as less than 0, so no choice and a negative id both give nothing.
    return id >= 0 ? id : std::nullopt;
}

void ContextMenu::setScrolling(int first, int last, int visible)
{
    m_first = first;
    m_last = last;
    m_firstVisible = first;
    m_visibleCount = visible;
    m_shiftHeld = false;
    onSpecialItem = [this](int /*id*/, Menu& /*menu*/) {
        scrollStep();
        return true;
    };

    // This comes before the arrow row is added, or that row would be hidden too.
    for (int index = itemCount() - 1; index >= first + visible; --index)
        hideItem(index);
    addItem(kSpecialId, m_context.labels().section("PULLDOWNS", 1).front());
    head(/*down=*/true);
}

void ContextMenu::scrollStep()
{
    const auto isAtEnd = [this] {
        return m_headsDown ? m_last < m_firstVisible + m_visibleCount : m_firstVisible == m_first;
    };
    if (!isAtEnd()) {
        // With four rows visible from 0, a step down hides row 0 and shows row 4; a step up undoes
        // exactly that.
        const int top = m_headsDown ? m_firstVisible++ : --m_firstVisible;
        hideItem(m_headsDown ? top : top + m_visibleCount);
        showItem(m_headsDown ? top + m_visibleCount : top);
    }
    if (isAtEnd())
        head(!m_headsDown);
}

void ContextMenu::flipDirection()
{
    if (const int row = findItem(kSpecialId); row != -1) {
        head(!m_headsDown);
        drawItem(row, /*invalidate=*/true);
    }
}

void ContextMenu::head(bool down)
{
    m_headsDown = down;
    setItemIcon(kSpecialId, m_context.art().pulldownArrows[down ? 1 : 0]);
}

void ContextMenu::followShift(bool held)
{
    // Only a change counts, so a repeated key-down while Shift is held does not flip the arrow
    // again.
    if (std::exchange(m_shiftHeld, held) != held)
        flipDirection();
}

bool ContextMenu::onKeyDown(engine::KeyCode key)
{
    if (key.key == engine::Key::Shift)
        followShift(true);
    return Menu::onKeyDown(key);
}

bool ContextMenu::onKeyUp(engine::KeyCode key)
{
    if (key.key == engine::Key::Shift)
        followShift(false);
    return Menu::onKeyUp(key);
}

} // namespace interface
