/*
 * Keeps the mode that decides what the next click on the map means, and matches the cursor, the
 * range outline and the go-to record to it. Each change of mode passes through `enter`, which
 * clears the traces of the former mode before it sets the new one. After that updatePointer tests
 * the tile under the pointer, and swaps the cursor only when the answer changes.
 */
#include "interface/orders/pointer_modes.h"

#include "base/math.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/map/terrain_art.h"
#include "interface/orders/orders.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"

namespace interface {

void PointerModes::setCursorMode(PointerMode mode)
{
    enter(mode, std::nullopt);
}

void PointerModes::setCursorModeWithRange(PointerMode mode, int range, core::TilePos centre)
{
    enter(mode, range);
    MainScreen& screen = m_context.mainScreen();
    screen.renderer().showRange(range, centre);
    screen.view().requestRedraw();
    // Set only now, because `enter` takes down the former outline and clears this flag.
    m_rangeOutlined = true;
}

void PointerModes::enter(PointerMode mode, std::optional<int> range)
{
    hideRangeOutline();
    cancelGoToDrag();
    m_mode = mode;
    m_targetRange = range;
    m_refused = false;
    // The cursor is shown before the test, since updatePointer leaves it alone while the tile is
    // not refused.
    showCursor();
    updatePointer();
}

void PointerModes::resetCursorMode()
{
    // With no mode set this leaves the go-to record as it is, so callers that need it cleared call
    // cancelGoToDrag themselves.
    if (m_mode != PointerMode::None)
        setCursorMode(PointerMode::None);
}

PointerMode PointerModes::cancelCursorMode()
{
    // Read before the reset, which clears the refusal. The answer is therefore `Refusal` when the
    // pointer was over no target.
    const PointerMode ended = effectiveMode();
    resetCursorMode();
    return ended;
}

std::optional<core::TilePos> PointerModes::updatePointer()
{
    if (m_mode == PointerMode::None)
        return std::nullopt;
    const rules::Unit* unit = selectedUnit(m_context);
    if (!unit) {
        resetCursorMode();
        return std::nullopt;
    }

    const MainScreen& screen = m_context.mainScreen();
    const std::optional<core::TilePos> pos = screen.view().screenToTile(screen.mousePosition());
    // Off the map the last target stays, so that the path does not vanish.
    if (pos && isAimingGoTo())
        m_context.game().history.view.goToTarget = *pos;
    const bool refused = !pos || !checkTarget(*unit, m_mode, m_targetRange, *pos);
    if (std::exchange(m_refused, refused) != refused)
        showCursor();
    return refused ? std::nullopt : pos;
}

void PointerModes::showCursor()
{
    MainScreen& screen = m_context.mainScreen();
    const CursorArt& cursor = m_context.art().cursorPictures[base::toInt(effectiveMode())];
    if (m_mode != PointerMode::None && cursor.picture)
        screen.setCursorSprite(cursor.picture, cursor.hotSpot);
    else
        screen.setSystemCursor(platform::Cursor::Arrow);
}

void PointerModes::hideRangeOutline()
{
    if (!std::exchange(m_rangeOutlined, false))
        return;
    m_context.mainScreen().renderer().hideRange();
    m_context.mainScreen().view().requestRedraw();
}

void PointerModes::beginGoTo(core::TilePos origin)
{
    // The mode must be set first: `enter` clears the go-to record, and would wipe the ends stored
    // below.
    setCursorMode(PointerMode::GoTo);
    m_context.game().network.resetPathCache();
    rules::ViewRecord& record = m_context.game().history.view;
    record.goToActive = true;
    record.goToOrigin = origin;
    record.goToTarget = origin;
}

bool PointerModes::isAimingGoTo() const
{
    // Both are needed, for cancelGoToDrag clears the record but leaves the mode standing.
    return m_mode == PointerMode::GoTo && m_context.game().history.view.goToActive;
}

void PointerModes::cancelGoToDrag()
{
    rules::ViewRecord& record = m_context.game().history.view;
    record.goToActive = false;
    record.goToOrigin = core::kNoTile;
    record.goToTarget = core::kNoTile;
}

} // namespace interface
