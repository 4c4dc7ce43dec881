#include "engine/engine.h"

#include <algorithm>

namespace engine {

/// Where in a paragraph lie the blanks put between the items that it was joined from.
struct Canvas::ItemJoins {
    const char* paragraph = nullptr;
    std::span<const std::size_t> offsets;

    bool isBlankAt(const char* at) const
    {
        return paragraph && std::ranges::binary_search(offsets, static_cast<std::size_t>(at - paragraph));
    }
};

namespace {

/// A line without the blank at which it was broken, which would push centred and right-aligned text to the left.
std::string_view withoutClosingBlank(std::string_view line)
{
    return line.ends_with(' ') ? line.substr(0, line.size() - 1) : line;
}

/// Hands `block(kind, text, joins)` each centred item and empty line, and each paragraph that the other items join
/// into; `joins` are the places in a paragraph of the blanks put between its items.
template <typename BeforeItem, typename Block>
void forEachBlock(std::span<const TextItem> items, BeforeItem beforeItem, Block block)
{
    using Kind = TextItem::Kind;
    std::string flow;
    std::vector<std::size_t> joins;
    const auto endFlow = [&] {
        if (!flow.empty()) {
            const std::string text = std::exchange(flow, {});
            block(Kind::Paragraph, text, std::exchange(joins, {}));
        }
    };

    for (const TextItem& item : items) {
        if (item.kind != Kind::Continued)
            endFlow();
        beforeItem(item);
        if (item.kind == Kind::Centred || item.kind == Kind::EmptyLine) {
            block(item.kind, item.text, {});
        } else if (!item.text.empty()) {
            if (!flow.empty()) {
                joins.push_back(flow.size());
                flow += ' ';
            }
            flow.append(item.text);
        }
    }
    endFlow();
}

} // namespace

std::optional<std::size_t> Canvas::findBreak(std::string_view text, LineSpace& line, MarkupState& state,
                                             const ItemJoins& joins) const
{
    MarkupState ahead = state;
    MarkupReader reader(text, ahead, m_textOptions.markup);
    std::optional<std::size_t> cut;
    while (!cut) {
        // Before a token's first character lie the marks that lead up to it, and these must not be torn from it.
        const std::size_t marksStart = text.size() - reader.remaining();
        const std::optional<MarkupToken> token = reader.next();
        if (!token)
            break;
        if (token->kind == MarkupToken::Kind::Run) {
            const std::size_t runStart = token->text.data() - text.data();
            if (const std::optional<std::size_t> inRun = font(token->style).fitWords(token->text, line)) {
                if (*inRun != 0)
                    cut = runStart + *inRun;
                else if (joins.isBlankAt(text.data() + runStart))
                    // The blank that joins two items is the end of the line that the first fills, never the start
                    // of the next.
                    cut = runStart + 1;
                else
                    cut = marksStart;
            }
        } else if (token->kind == MarkupToken::Kind::DropDownEnd) {
            // One selector stands for all of its words.
            const int width = font(token->style).textWidth(token->text);
            if (width > line.remaining && line.used != 0)
                cut = marksStart;
            line = {std::max(line.remaining - width, 0), line.used + width};
        }
    }
    // A break with nothing after it would add an empty line for a closing blank.
    if (cut == text.size())
        cut.reset();
    MarkupReader(text.substr(0, cut.value_or(text.size())), state, m_textOptions.markup).skipAll();
    return cut;
}

std::optional<std::string_view> Canvas::breakLine(std::string_view text, int& width)
{
    LineSpace line{width};
    const std::optional<std::size_t> cut = findBreak(text, line, m_breakState, ItemJoins{});
    width = line.remaining;
    if (cut)
        return text.substr(*cut);
    m_breakState = {};
    return std::nullopt;
}

std::vector<std::string_view> Canvas::splitLines(std::string_view text, int width, int indent, MarkupState state,
                                                 std::span<const std::size_t> joins) const
{
    const ItemJoins joined{text.data(), joins};
    std::vector<std::string_view> lines;
    for (;;) {
        LineSpace line{lines.empty() ? width : width - indent};
        const std::optional<std::size_t> cut = findBreak(text, line, state, joined);
        lines.push_back(cut ? withoutClosingBlank(text.substr(0, *cut)) : text);
        if (!cut)
            return lines;
        text.remove_prefix(*cut);
    }
}

std::vector<std::string_view> Canvas::wrapLines(std::string_view text, int width) const
{
    return splitLines(text, width, m_textOptions.hangingIndent, m_drawState);
}

int Canvas::wrappedTextHeight(std::string_view text, int width) const
{
    return static_cast<int>(wrapLines(text, width).size()) * lineHeight();
}

int Canvas::drawParagraph(std::string_view text, Point at, int width)
{
    return width == 0 ? at.y : drawIndentedLines(wrapLines(text, width), at);
}

int Canvas::drawIndentedLines(std::span<const std::string_view> lines, Point at)
{
    const int indented = at.x + m_textOptions.hangingIndent;
    for (const std::string_view line : lines) {
        drawText(line, at);
        at = {indented, at.y + lineHeight()};
    }
    return at.y;
}

int Canvas::drawWrappedText(std::string_view text, const Rect& area)
{
    return drawParagraph(text, area.topLeft(), area.width());
}

int Canvas::drawWrappedTextCentredInWidth(std::string_view text, Point at, int width)
{
    for (const std::string_view line : splitLines(text, width, 0, m_drawState)) {
        drawTextCentredInWidth(line, at, width);
        at.y += lineHeight();
    }
    return at.y;
}

int Canvas::drawWrappedTextCentred(std::string_view text, const Rect& area)
{
    return drawWrappedTextCentredInWidth(text, area.topLeft(), area.width());
}

int Canvas::drawWrappedTextRight(std::string_view text, Point at, int width)
{
    for (const std::string_view line : wrapLines(text, width)) {
        drawTextRightAt(line, at);
        at.y += lineHeight();
    }
    return at.y;
}

int Canvas::drawTextItems(std::span<const TextItem> items, Point at, int width)
{
    const auto announce = [this](const TextItem& item) {
        if (m_textOptions.itemCallback)
            m_textOptions.itemCallback(item);
    };
    forEachBlock(items, announce, [&](TextItem::Kind kind, std::string_view text, std::span<const std::size_t> joins) {
        if (at.y > height())
            return;
        if (kind == TextItem::Kind::EmptyLine)
            at.y += lineHeight();
        else if (kind == TextItem::Kind::Centred)
            at.y = drawWrappedTextCentredInWidth(text, at, width);
        else
            at.y = drawIndentedLines(splitLines(text, width, m_textOptions.hangingIndent, m_drawState, joins), at);
        m_drawState = {};
    });
    return at.y;
}

int Canvas::textItemsHeight(std::span<const TextItem> items, int width) const
{
    std::size_t lines = 0;
    const auto ignore = [](const TextItem&) {};
    forEachBlock(items, ignore, [&](TextItem::Kind kind, std::string_view text, std::span<const std::size_t> joins) {
        const int indent = kind == TextItem::Kind::Centred ? 0 : m_textOptions.hangingIndent;
        lines += kind == TextItem::Kind::EmptyLine ? 1 : splitLines(text, width, indent, {}, joins).size();
    });
    return static_cast<int>(lines) * lineHeight();
}

} // namespace engine
