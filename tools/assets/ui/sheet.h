#pragma once

#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/ui/buttons.h"
#include "interface/style/sheet_cells.h"

namespace ui {

/// Leaves out the indices that loaders take for keys and marks: 0, 7, 251 and 253.
inline constexpr kit::PaletteRange kSheetColours{8, 243};

/// A file of pictures, each painted on a drawing of its own. It is as large as its cells need.
class Sheet {
public:
    Sheet& place(const kit::Image& picture, base::Point at);
    Sheet& paint(const base::Rect& cell, const std::function<void(Drawing&)>& painter);
    /// The cells are painted side by side.
    Sheet& paint(const interface::SheetCells& cells, const std::function<void(Drawing&, int index)>& painter);
    /// Cell n gets look n.
    Sheet& paintLooks(const interface::SheetCells& cells, const std::function<void(Drawing&, Look)>& painter);
    /// Paints one frame and parts it into its pieces. Edges and fill will be repeated, so keep them even.
    Sheet& paintFrame(const interface::FrameCells& cells, const std::function<void(Drawing&)>& painter);
    /// Makes the sheet large enough for an area in which nothing is painted.
    Sheet& include(const base::Rect& area);

    const kit::Image& image() const { return m_image; }

    /// For the ordinary draw: soft edges are blended toward `matte`, the colour expected behind them, or dropped.
    void write(const kit::Workshop& workshop, std::string_view file, Ink matte = kParchment.middle()) const;
    /// For the masked draw, which keeps soft edges.
    void writeMasked(const kit::Workshop& workshop, const interface::MaskedFiles& files) const;
    /// The two halves of that, for pictures that share a mask.
    void writeColours(const kit::Workshop& workshop, std::string_view file) const;
    void writeMask(const kit::Workshop& workshop, std::string_view file) const;

private:
    kit::Image m_image;
};

/// A file that holds one picture, such as a screen's background.
void writePicture(const kit::Workshop& workshop, std::string_view file, base::Size size,
                  const std::function<void(Drawing&)>& painter, Ink matte = kParchment.middle());

} // namespace ui
