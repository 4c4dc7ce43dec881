#pragma once

#include "engine/text/markup.h"
#include "engine/types.h"

#include <array>

namespace engine {

class Font;

struct TextColours {
    /// None, for any style but the plain one, means the plain style's colours and shadow.
    Colour colour = Colour::none();
    Colour shadow = Colour::none();
    Point shadowOffset{2, 2};
};

/// The font and the colours of each of the four text styles. Fonts belong to the caller.
class TextLook {
public:
    /// A style without a font takes the plain one. An empty plain font is ignored.
    void setFonts(const Font& plain, const Font* brace = nullptr, const Font* bracket = nullptr,
                  const Font* link = nullptr);

    void setTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {2, 2})
    {
        setStyleColours(TextStyle::Plain, {colour, shadow, shadowOffset});
    }
    void setBraceTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {2, 2})
    {
        setStyleColours(TextStyle::Brace, {colour, shadow, shadowOffset});
    }
    void setBracketTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {2, 2})
    {
        setStyleColours(TextStyle::Bracket, {colour, shadow, shadowOffset});
    }
    void setLinkTextColours(Colour colour, Colour shadow = Colour::none(), Point shadowOffset = {2, 2})
    {
        setStyleColours(TextStyle::Link, {colour, shadow, shadowOffset});
    }
    void setStyleColours(TextStyle style, const TextColours& colours) { m_colours[indexOf(style)] = colours; }

    /// Takes over all fonts and colours of another.
    void setTextLook(const TextLook& look) { *this = look; }

    /// As they were set: null or none where the style has none of its own.
    const Font* styleFont(TextStyle style) const { return m_fonts[indexOf(style)]; }
    const TextColours& styleColours(TextStyle style) const { return m_colours[indexOf(style)]; }

private:
    static constexpr std::size_t indexOf(TextStyle style) { return static_cast<std::size_t>(style); }

    std::array<const Font*, kTextStyleCount> m_fonts{};
    std::array<TextColours, kTextStyleCount> m_colours{TextColours{Colour::index(0)}};
};

} // namespace engine
