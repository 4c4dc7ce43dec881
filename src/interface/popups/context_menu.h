#pragma once

#include "engine/widgets/menu.h"

namespace interface {

class Context;

/// A pop-up menu that can show a long run of its rows through a window, which a last row scrolls.
class ContextMenu : public engine::Menu {
public:
    explicit ContextMenu(Context& context);

    /// Runs the menu, scrolling if it has more rows than that, and answers the chosen id. Ids must not be negative.
    std::optional<int> choose(engine::Point at, int mostRows);

    /// Call it when all rows are added: of those from `first` to `last`, only `visible` show at a time.
    void setScrolling(int first, int last, int visible);
    /// Moves the window by one row, and turns round at either end.
    void scrollStep();
    /// Does nothing to a menu that does not scroll. Pressing or releasing Shift does it.
    void flipDirection();

    bool onKeyDown(engine::KeyCode key) override;
    bool onKeyUp(engine::KeyCode key) override;

private:
    void head(bool down);
    void followShift(bool held);

    Context& m_context;
    int m_first = 0;
    int m_last = 0;
    int m_firstVisible = 0;
    int m_visibleCount = 0;
    bool m_headsDown = true;
    bool m_shiftHeld = false;
};

} // namespace interface
