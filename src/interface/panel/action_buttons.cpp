/*
 * Shows the selected unit's possible actions as a fixed set of buttons and carries out the one
 * pressed. create places the buttons, showFor assigns actions to slots, and perform looks up the
 * same slots, so what a button shows and what it does stay matched.
 */
#include "interface/panel/action_buttons.h"

#include "interface/map/main_screen.h"
#include "interface/orders/job_orders.h"
#include "interface/orders/unit_commands.h"
#include "interface/panel/panel_art.h"
#include "interface/style/labels.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

#include <fmt/core.h>

namespace interface {

using rules::Label;

ActionButtons::ActionButtons(Context& context, const PanelArt& art)
    : m_context(context), m_art(art), m_unitActionTexts(context.labels().section("UNIT_ACTIONS", kActionButtonCount)),
      m_buttons(engine::arrayOf<engine::PushButton, kCount>(context.engine()))
{}

void ActionButtons::create(engine::Widget& panel, const PanelLayout& layout, ActionPlacement placement)
{
    m_slots = {};
    for (int slot = 0; slot < kCount; ++slot) {
        engine::PushButton& button = m_buttons[slot];
        // The first action's pictures are placeholders until showFor sets the right ones. The slot
        // number serves as the button's id.
        button.setupWithIcons(slot, slotPosition(slot, layout, placement), panel,
                              engine::statePictures(m_art.actions[0]));
        button.setIconMask(&m_art.actionMask, &m_context.mainScreen().canvas());
        button.sounds()[engine::WidgetSound::LeftButtonDown] = [this] {
            m_context.playSound(rules::Sound::ActionButton);
        };
        button.hide();
    }
}

engine::Point ActionButtons::slotPosition(int slot, const PanelLayout& layout, ActionPlacement placement) const
{
    // The first picture's size is used for all slots.
    const auto [width, height] = m_art.actions[0][0].size();
    const int along = slot % kSlotsPerRow;
    const bool isOuter = slot >= kSlotsPerRow;
    // The rows stand on the foot of their area rather than hang from it, or the lower row would run off the screen.
    if (placement == ActionPlacement::Rows)
        return {layout.actionRows.left + along * width, layout.actionRows.bottom - (isOuter ? height : 2 * height)};
    // Columns are measured from the right edge, with one pixel between them: with a right edge of
    // 200 and a width of 10, they start at 179 and 190.
    return {layout.actionColumns.right - (isOuter ? width : 2 * width + 1), layout.actionColumns.top + along * height};
}

/// A button that stays is not hidden in between, which would lose a press or a hint.
void ActionButtons::showFor(const rules::Unit* unit)
{
    // Without a unit all slots are empty, so the loop hides every button and never reads the unit.
    m_slots = unit ? layoutActionButtons(*unit) : ActionSlots{};
    for (int slot = 0; slot < kCount; ++slot) {
        engine::PushButton& button = m_buttons[slot];
        if (const std::optional<UnitAction> action = m_slots[slot]) {
            button.setName(m_unitActionTexts[action->cell]);
            button.setText(actionHint(*action, *unit));
            button.setIcons(engine::statePictures(m_art.actions[action->cell]));
            button.show();
        } else if (button.isShown()) {
            button.hide();
        }
    }
}

// Upgrades add the successor's name and worker jobs the turns left, which depend on the unit, so
// the hint is made anew on each showFor.
std::string ActionButtons::actionHint(UnitAction action, const rules::Unit& unit) const
{
    const std::string& text = m_unitActionTexts[action.cell];
    if (action.isMission())
        return text;
    if (action.order() == core::OrderFlag::Upgrade) {
        const std::string& successor = unit.state().scenario.unitTypes[unit.getUpgradeType()].name;
        return fmt::format("{} {} {}", text, m_context.label(Label::To), successor);
    }
    const core::Job job = jobOf(action.order());
    if (job == core::Job::None)
        return text;
    const int turns = unit.jobTurnsLeft(job);
    return fmt::format("{} ({} {})", text, turns, m_context.label(turns == 1 ? Label::Turn : Label::Turns));
}

// An empty slot does nothing. No unit is passed on, so the command goes to the unit selected now,
// not to the one given to showFor.
void ActionButtons::perform(int slot) const
{
    const std::optional<UnitAction> action = m_slots[slot];
    if (action && action->isMission())
        beginAirMission(m_context, action->mission());
    else if (action)
        performUnitAction(m_context, action->order());
}

} // namespace interface
