#pragma once

#include "engine/widgets/image_widget.h"

namespace engine {

/// A bar that fills from the left during long work, with a caption or the percentage on it.
class ProgressBar : public ImageWidget {
public:
    static constexpr std::size_t kLongestCaption = 127;

    using ImageWidget::ImageWidget;

    /// Creates the bar, empty and hidden. The bar and text colours are set afterwards.
    Status setup(const Rect& area, Widget* parent, int totalSteps, const Font& font);
    /// Forgets the progress, the caption and the bar and text colours.
    void reset();
    /// Brings the new state to the window before it returns. Without a caption the last one stays.
    void advance(int steps, std::optional<std::string_view> caption = {});

    int stepsDone() const { return m_current; }
    int totalSteps() const { return m_total; }
    /// What is written on the bar.
    std::string label() const;

    void draw() override;
    void drawFrame(FramePiece piece = FramePiece::All) override { Widget::drawFrame(piece); }

    /// Drawn in place of the background colour; it belongs to the caller.
    const BorderSet* borderSet = nullptr;
    Colour backgroundColour;
    /// Of the filled part, and of the text beside it.
    Colour barColour;
    /// Of the text over the filled part.
    Colour textColour;

private:
    Rect inner() const { return canvas().bounds().inflated(-2, -2); }
    int filledWidth() const;
    void drawLabel(const Rect& clip, Colour colour);

    std::string m_label;
    int m_current = 0;
    int m_total = 0;
};

} // namespace engine
