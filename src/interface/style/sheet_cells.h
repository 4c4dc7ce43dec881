#pragma once

#include "base/rect.h"

#include <array>
#include <string_view>

// How the interface's pictures lie in their files. The game's loaders and the asset builder both go by the tables
// that are written with these.

namespace interface {

/// Equal cells at equal steps in one file.
struct SheetCells {
    std::string_view file;
    base::Rect first;
    int count = 1;
    base::Point step{};
    /// For a grid: after `columns` cells a new row begins, `rowStep` further down.
    int columns = 0;
    int rowStep = 0;

    constexpr base::Size size() const { return first.size(); }

    constexpr base::Rect operator[](int index) const
    {
        const int column = columns > 0 ? index % columns : index;
        const int row = columns > 0 ? index / columns : 0;
        return first.moved({column * step.x, column * step.y + row * rowStep});
    }

    /// The same cells of another file, such as their masks.
    constexpr SheetCells in(std::string_view otherFile) const
    {
        SheetCells same = *this;
        same.file = otherFile;
        return same;
    }
};

/// A button has a cell for each of: normal, hovered, and pressed or selected.
inline constexpr int kButtonCellCount = 3;

/// The three looks of a button, side by side.
constexpr SheetCells buttonCells(std::string_view file, base::Rect first, int step)
{
    return {file, first, kButtonCellCount, {step, 0}};
}

/// A frame in nine pieces, which are a pixel apart.
struct FrameCells {
    enum Piece { TopLeft, Top, TopRight, Left, Fill, Right, BottomLeft, Bottom, BottomRight, kPieceCount };

    std::string_view file;
    base::Point origin;
    base::Size corner;
    base::Size fill;

    constexpr base::Rect operator[](int piece) const
    {
        const std::array widths{corner.width, fill.width, corner.width};
        const std::array heights{corner.height, fill.height, corner.height};
        const std::array lefts{0, corner.width + 1, corner.width + fill.width + 2};
        const std::array tops{0, corner.height + 1, corner.height + fill.height + 2};
        const int column = piece % 3;
        const int row = piece / 3;
        return base::Rect::at(origin + base::Point{lefts[column], tops[row]}, {widths[column], heights[row]});
    }
};

/// A picture for the masked draw: colours that are multiplied by their opacity, and a mask in which 0 is opaque.
struct MaskedFiles {
    std::string_view colour;
    std::string_view mask;
};

} // namespace interface
