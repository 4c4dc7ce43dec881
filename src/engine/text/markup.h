#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The four looks that text can have: "plain {brace} [bracket] $LINK<link=target>".
enum class TextStyle : std::uint8_t { Plain, Brace, Bracket, Link };
inline constexpr int kTextStyleCount = 4;

/// Where a reader of marked-up text stands. It is carried from one line of a paragraph to the next.
struct MarkupState {
    TextStyle style = TextStyle::Plain;
    bool inLink = false;
    int dropDown = -1; ///< The slot of the open drop-down; -1 outside one.
};

struct MarkupToken {
    enum class Kind {
        Run,         ///< Characters to show, all in one style.
        LinkStart,   ///< "$LINK<".
        LinkTarget,  ///< What stands between "=" and ">".
        DropDownEnd, ///< The run before "^", for which the selector stands.
    };

    Kind kind = Kind::Run;
    std::string_view text;
    TextStyle style = TextStyle::Plain;
    int dropDown = -1;
};

/// Cuts marked-up text into tokens, updating the state as it goes.
class MarkupReader {
public:
    /// With `interpret` off the whole text is one plain run.
    MarkupReader(std::string_view text, MarkupState& state, bool interpret = true)
        : m_rest(text), m_state(state), m_interpret(interpret)
    {}

    std::optional<MarkupToken> next();
    /// How many characters have not been read.
    std::size_t remaining() const { return m_rest.size(); }

    /// Reads to the end, for the sake of the state alone.
    void skipAll();

private:
    std::size_t runLength() const;
    std::optional<MarkupToken> takeMark();
    MarkupToken take(MarkupToken::Kind kind, std::size_t length, std::size_t skipped = 0);

    std::string_view m_rest;
    MarkupState& m_state;
    bool m_interpret;
};

} // namespace engine
