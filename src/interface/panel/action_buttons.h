#pragma once

#include "engine/widgets/push_button.h"
#include "interface/panel/panel_layout.h"
#include "interface/panel/unit_actions.h"

namespace interface {

class Context;
struct PanelArt;

/// The buttons of the selected unit's actions. Their ids are their slots.
class ActionButtons {
public:
    static constexpr int kCount = std::tuple_size_v<ActionSlots>;

    ActionButtons(Context& context, const PanelArt& art);

    /// All start hidden.
    void create(engine::Widget& panel, const PanelLayout& layout, ActionPlacement placement);
    /// Shows those of the unit; none for null.
    void showFor(const rules::Unit* unit);
    void perform(int slot) const;

private:
    engine::Point slotPosition(int slot, const PanelLayout& layout, ActionPlacement placement) const;
    std::string actionHint(UnitAction action, const rules::Unit& unit) const;

    Context& m_context;
    const PanelArt& m_art;
    std::vector<std::string> m_unitActionTexts;
    ActionSlots m_slots;
    std::array<engine::PushButton, kCount> m_buttons;
};

} // namespace interface
