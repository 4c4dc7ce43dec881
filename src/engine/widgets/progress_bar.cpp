/*
 * Keeps a step count between zero and a total and paints it as a bar with a two-coloured label. An
 * advance with something to show redraws and pumps one paint message itself, so that long work
 * which handles no messages still shows its progress. Setup must come first, since a total of 0
 * holds the count at 0.
 */
#include "engine/widgets/progress_bar.h"

#include "engine/engine.h"

namespace engine {

Status ProgressBar::setup(const Rect& area, Widget* parent, int totalSteps, const Font& font)
{
    reset();
    const Status status = setupInRect(area, WidgetFlag::Child, parent);
    // Set after reset, which zeroes it; a negative total counts as 0.
    m_total = std::max(totalSteps, 0);
    canvas().setFonts(font);
    return status;
}

void ProgressBar::reset()
{
    m_label.clear();
    m_current = m_total = 0;
    barColour = textColour = {};
}

void ProgressBar::advance(int steps, std::optional<std::string_view> caption)
{
    m_current = std::clamp(m_current + steps, 0, m_total);
    // An empty caption clears the label, so label() goes back to the percentage.
    if (caption)
        m_label = caption->substr(0, kLongestCaption);
    else if (filledWidth() == 0)
        return;
    redraw();
    drawFrame();
    engine().messages().pumpOnePaintMessage();
}

int ProgressBar::filledWidth() const
{
    if (m_total == 0)
        return 0;
    const double pixelsPerStep = static_cast<double>(inner().width()) / m_total;
    return static_cast<int>(m_current * pixelsPerStep);
}

std::string ProgressBar::label() const
{
    return m_label.empty() ? std::to_string(m_total == 0 ? 0 : m_current * 100 / m_total) + '%' : m_label;
}

void ProgressBar::draw()
{
    if (borderSet)
        canvas().drawBorderBox(canvas().bounds(), *borderSet);
    else
        copyParentBackground(backgroundColour);

    Rect filled = inner();
    filled.right = std::max(filledWidth(), filled.left);
    copyParentBackgroundRect(filled, barColour);
    // The label is drawn twice at one place under adjoining clips, so a letter across the fill's
    // edge changes colour there.
    drawLabel(filled, textColour);
    drawLabel({filled.right, filled.top, canvas().width(), canvas().height()}, barColour);
}

void ProgressBar::drawLabel(const Rect& clip, Colour colour)
{
    if (clip.empty())
        return;
    const Canvas::ClipScope scope(canvas(), clip);
    canvas().setTextColours(colour);
    canvas().drawTextCentredInWidth(label(), {0, (canvas().height() - canvas().lineHeight()) / 2}, canvas().width());
}

} // namespace engine
