/*
 * Splits marked-up text into runs, link parts and drop-down ends, each stamped with the style in
 * force. The reader alternates between measuring a run up to the next mark and consuming that
 * mark, which may yield a token or merely change the state. The state belongs to the caller, so a
 * link or style left open in one text carries on in the next.
 */
#include "engine/text/markup.h"

#include "engine/text/numbers.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = MarkupToken::Kind;

constexpr std::string_view kLink = "$LINK<";
constexpr std::string_view kDropDown = "$DROPDOWN";
constexpr std::string_view kDropLink = "$DROPLINK";

bool startsDropDown(std::string_view text)
{
    // Both keywords have nine characters, so one size finds the digit after either.
    return (text.starts_with(kDropDown) || text.starts_with(kDropLink)) && text.size() > kDropDown.size() &&
           isDigit(text[kDropDown.size()]);
}

// The text must not be empty. Outside a link or drop-down, "=" and "^" are ordinary characters.
bool startsMark(std::string_view text, const MarkupState& state)
{
    switch (text.front()) {
    case '{':
    case '}':
    case '[':
    case ']': return true;
    case '$': return true;
    case '=': return state.style == TextStyle::Link || state.dropDown >= 0;
    case '^': return state.dropDown >= 0;
    default: return false;
    }
}

TextStyle styleAfter(char bracket)
{
    return bracket == '{' ? TextStyle::Brace : bracket == '[' ? TextStyle::Bracket : TextStyle::Plain;
}

} // namespace

std::optional<MarkupToken> MarkupReader::next()
{
    while (!m_rest.empty()) {
        if (!m_interpret) {
            // Plain text owes nothing to a style that marked-up text before it left open.
            const MarkupToken token{Kind::Run, m_rest};
            m_rest = {};
            return token;
        }
        const std::size_t length = runLength();
        // A run stops at "^" only inside a drop-down. This test precedes the one for length
        // because the end is reported even with an empty text, and the token is built before the
        // reset so that it still carries the slot.
        if (m_rest.substr(length).starts_with('^')) {
            const MarkupToken token = take(Kind::DropDownEnd, length, 1);
            m_state = {};
            return token;
        }
        if (length > 0)
            return take(Kind::Run, length);
        if (const std::optional<MarkupToken> token = takeMark())
            return token;
    }
    return std::nullopt;
}

void MarkupReader::skipAll()
{
    while (next()) {
    }
}

// "costs $5 now" gives the runs "costs " and "$5 now".
std::size_t MarkupReader::runLength() const
{
    // Any "$" ends a run, but one that opens neither a link nor a drop-down is the first character of the next.
    const bool plainDollar = m_rest.starts_with('$') && !m_rest.starts_with(kLink) && !startsDropDown(m_rest);
    std::size_t length = plainDollar ? 1 : 0;
    while (length < m_rest.size() && !startsMark(m_rest.substr(length), m_state))
        ++length;
    return length;
}

std::optional<MarkupToken> MarkupReader::takeMark()
{
    if (m_rest.starts_with(kLink)) {
        m_state.style = TextStyle::Link;
        m_state.inLink = true;
        return take(Kind::LinkStart, 0, kLink.size());
    }
    if (startsDropDown(m_rest)) {
        if (m_rest.starts_with(kDropLink))
            m_state.style = TextStyle::Link;
        m_state.dropDown = m_rest[kDropDown.size()] - '0';
        m_rest.remove_prefix(kDropDown.size() + 1);
        return std::nullopt;
    }

    const char mark = m_rest.front();
    m_rest.remove_prefix(1);
    if (mark == '=') {
        // Taken before the style is reset, so the target still has the link's style. Without a ">"
        // it is the whole rest. After "$DROPLINK", which does not set inLink, it is consumed but
        // not reported.
        const MarkupToken target = take(Kind::LinkTarget, m_rest.find('>'), 1);
        const bool endsLink = m_state.inLink;
        m_state.style = TextStyle::Plain;
        m_state.inLink = false;
        return endsLink ? std::optional(target) : std::nullopt;
    }
    // A doubled bracket stands for itself: "{{" shows one "{" in the current style.
    if (m_rest.starts_with(mark))
        return take(Kind::Run, 1);
    m_state.style = styleAfter(mark);
    return std::nullopt;
}

MarkupToken MarkupReader::take(Kind kind, std::size_t length, std::size_t skipped)
{
    const MarkupToken token{kind, m_rest.substr(0, length), m_state.style, m_state.dropDown};
    // The cap covers a target that has no ">" left to skip.
    m_rest.remove_prefix(std::min(token.text.size() + skipped, m_rest.size()));
    return token;
}

} // namespace engine
