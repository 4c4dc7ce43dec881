#pragma once

#include "engine/widgets/list_widget.h"

#include <vector>

namespace screens {

/// A list without a frame, on its parent's background, whose rows its owner paints through `onRowDecorate` and
/// `onRowDraw`. It takes no keys: all of them go on to the screen.
///
///     list.prepare(area, rowHeight, font);
///     list.onRowDraw = ...;
///     list.addRow("Temple", index);
///     list.showIn(*this);
class OwnerDrawList : public engine::ListWidget {
public:
    using ListWidget::ListWidget;

    /// Takes it off the screen, empties it and forgets its callbacks. `area` is in the parent.
    void prepare(const engine::Rect& area, int rowHeight, const engine::Font& font);
    void addRow(std::string_view text, int value, bool dimmed = false);
    void showIn(Widget& parent);

    bool isDimmed(int index) const { return m_dimmed.at(index); }

    void drawItem(int index) override;
    bool onKeyDown(engine::KeyCode /*key*/) override { return false; }

private:
    std::vector<bool> m_dimmed;
};

} // namespace screens
