/*
 * Replaces all the fonts of a text look at once, keeping bare pointers.
 */
#include "engine/graphics/text_look.h"

#include "engine/graphics/font.h"

namespace engine {

void TextLook::setFonts(const Font& plain, const Font* brace, const Font* bracket, const Font* link)
{
    // The former plain font is read before the assignment, so an empty new one leaves it in place.
    m_fonts = {plain ? &plain : styleFont(TextStyle::Plain), brace, bracket, link};
}

} // namespace engine
