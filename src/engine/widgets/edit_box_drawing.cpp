// How the edit box measures, wraps and draws its text.
#include "engine/engine.h"
#include "engine/widgets/edit_box.h"

#include <algorithm>

namespace engine {

// Wrapping depends on the height of the box, not on its text: with lines of 16, a canvas 40 high
// holds two lines and wraps, while one 30 high holds a single line that starts at the first
// visible character.
bool EditBox::isMultiLine() const
{
    return visibleLineCount() >= 2;
}

int EditBox::visibleLineCount() const
{
    return std::max(canvas().height() / std::max(canvas().lineHeight(), 1), 1);
}

int EditBox::firstVisibleLine() const
{
    return m_scrollBar.isShown() ? m_scrollBar.value() : 0;
}

std::string EditBox::shownText(Span span) const
{
    // The mask has one asterisk for each character, so an index into the shown text is also an
    // index into m_text.
    const std::size_t count = std::max(span.end - span.begin, 0);
    return m_masked ? std::string(count, '*') : m_text.substr(span.begin, count);
}

/// The fewest characters of the span that are at least that wide; all of them when none are.
int EditBox::countReaching(Span span, int x) const
{
    int end = span.begin;
    while (end < span.end && widthOf({span.begin, end}) < x)
        ++end;
    return end - span.begin;
}

Rect EditBox::textArea() const
{
    Rect area = canvas().bounds().inflated(-m_style.margin, 0);
    if (m_scrollBar.isShown())
        area.right -= m_scrollBar.clientSize().width;
    return area;
}

std::vector<EditBox::Span> EditBox::lines() const
{
    if (!isMultiLine())
        return {{m_firstVisible, length()}};
    // The wrapped lines are views into this string, so it has to outlive the loop, and a line's
    // distance from its start is the line's index in the text.
    const std::string shown = shownText({0, length()});
    std::vector<Span> spans;
    for (const std::string_view line : canvas().wrapLines(shown, textArea().width())) {
        const int begin = line.data() ? static_cast<int>(line.data() - shown.data()) : 0;
        spans.push_back({begin, begin + static_cast<int>(line.size())});
    }
    return spans;
}

int EditBox::lineOf(int index, std::span<const Span> lines)
{
    const auto startedLines = std::ranges::count_if(lines, [index](Span line) { return line.begin <= index; });
    return std::max(static_cast<int>(startedLines) - 1, 0);
}

void EditBox::updateScrollBar()
{
    const int visible = visibleLineCount();
    if (std::ssize(lines()) <= visible) {
        m_scrollBar.reset();
        return;
    }
    if (!m_scrollBar.isShown())
        m_scrollBar.setupVertical({canvas().width() - desktop().defaults().scrollBarWidth, 0}, canvas().height(), *this,
                                  kVerticalScrollBar);

    // Wrapped again, because a bar that has just appeared narrows the text area and can add lines.
    const std::vector<Span> all = lines();
    int first = firstVisibleLine();
    if (m_viewFollowsCaret) {
        const int caretLine = lineOf(m_caret, all);
        first = std::clamp(first, caretLine - visible + 1, caretLine);
    }
    m_scrollBar.setRange(0, static_cast<int>(all.size()) - visible + 1);
    m_scrollBar.setPosition(first);
}

void EditBox::draw()
{
    if (!isCreated())
        return;
    canvas().resetClipRect();
    copyParentBackground(m_style.background);
    canvas().drawBevelRect(canvas().bounds(), m_style.bevelLight, m_style.bevelDark, m_style.bevelLines);
    // Runs before the clip and the lines are taken, since both depend on whether the bar is shown,
    // and before the flag below is cleared, since it reads that flag.
    if (isMultiLine())
        updateScrollBar();
    m_viewFollowsCaret = false;

    const Canvas::ClipScope clip(canvas(), textArea());
    const std::vector<Span> all = lines();
    const int caretLine = m_caretLit || hasCapture() ? lineOf(m_caret, all) : -1;
    for (int line = firstVisibleLine(); line < std::ssize(all); ++line)
        drawLine(all[line], line - firstVisibleLine(), line == caretLine);
}

void EditBox::drawLine(Span line, int row, bool hasCaret)
{
    const int lineHeight = canvas().lineHeight();
    const int capHeight = canvas().capHeight();
    const int textTop = isMultiLine() ? row * lineHeight : (canvas().height() - capHeight) / 2;
    // With capitals 10 high in lines of 16, the band and the caret start 3 above the text in
    // either mode.
    const int top = isMultiLine() ? textTop - (lineHeight - capHeight) / 2 : (canvas().height() - lineHeight) / 2;
    const auto xOf = [&](int index) { return m_style.margin + widthOf({line.begin, index}); };
    const TextColours plain = canvas().styleColours(TextStyle::Plain);

    canvas().drawText(shownText(line), {m_style.margin, textTop});
    const Span marked{std::max(selection().begin, line.begin), std::min(selection().end, line.end)};
    if (marked.begin < marked.end && hasFocus()) {
        // The band stays inside the bevel, which a line taller than the box would otherwise paint over.
        const int bevel = std::max(m_style.bevelLines, 0);
        const Rect area = Rect{xOf(marked.begin), top, xOf(marked.end), top + lineHeight}.intersected(
            canvas().bounds().inflated(-bevel, -bevel));
        const Canvas::ClipScope clip(canvas(), area);
        canvas().fillRect(area, m_style.selection.isNone() ? plain.colour : m_style.selection);
        canvas().setTextColours(m_style.selectionText.isNone() ? m_style.background : m_style.selectionText);
        // The whole line is drawn again and the clip lets only the marked part through, so its
        // characters land exactly on those drawn before.
        canvas().drawText(shownText(line), {m_style.margin, textTop});
        canvas().setStyleColours(TextStyle::Plain, plain);
    }
    if (hasCaret)
        canvas().drawVerticalLine(xOf(m_caret), top, top + lineHeight, plain.colour);
}

} // namespace engine
