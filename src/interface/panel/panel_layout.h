#pragma once

#include "base/rect.h"

namespace interface {

/// The action buttons lie in two rows at the bottom of the screen, or in two columns at its right edge.
enum class ActionPlacement { Rows, Columns };

/// Where the parts of the control panel lie on the screen.
struct PanelLayout {
    base::Rect unitBox;
    base::Rect miniMapBox;
    base::Rect actionRows;
    base::Rect actionColumns;
    base::Rect summaryBox;

    /// The picture inside its frame.
    constexpr base::Rect miniMap() const
    {
        return {miniMapBox.left + 26, miniMapBox.top + 12, miniMapBox.right - 26, miniMapBox.bottom - 11};
    }
    /// Where a press or a drag moves the view: the picture less its lowest row.
    constexpr base::Rect miniMapDragArea() const
    {
        return {miniMapBox.left + 26, miniMapBox.top + 12, miniMapBox.right - 26, miniMapBox.bottom - 12};
    }
};

constexpr PanelLayout computeLayout(base::Size screen)
{
    using base::Rect;
    const auto [width, height] = screen;
    return {
        .unitBox = Rect::at(width - 294, height - 276, 294, 276),
        .miniMapBox = Rect::at(0, height - 131, 281, 131),
        .actionRows = Rect::at(width / 2 - 220, height - 64 - 15, 440, 64),
        .actionColumns = Rect::at(width - 64 - 15, height / 2 - 220, 64, 440),
        .summaryBox = Rect::at(width - 150 - 24, 0, 150, 189),
    };
}

} // namespace interface
