/*
 * Fits text to a pixel width, sets fonts and colours for what is drawn next, and draws spaced
 * titles.
 */
#include "screens/common/drawing.h"

#include "core/io/text_helpers.h"
#include "engine/graphics/canvas.h"
#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"

namespace screens {

std::string fitText(const engine::Font& font, std::string_view text, int width)
{
    std::string fitted(text);
    // The dots count towards the width: where each character is 10 wide and the width is 50,
    // "Barracks" becomes "Ba...". If even the dots are too wide, they are returned alone.
    while (!text.empty() && font.textWidth(fitted) > width) {
        text.remove_suffix(1);
        fitted.assign(text).append(kEllipsis);
    }
    return fitted;
}

std::string cutText(const engine::Font& font, std::string_view text, int width)
{
    std::string_view kept = text;
    // Only the kept text is measured, so the same case gives "Barra...", which is 80 wide; the
    // caller must leave room for the dots.
    while (!kept.empty() && font.textWidth(kept) > width)
        kept.remove_suffix(1);
    std::string cut(kept);
    if (kept.size() < text.size())
        cut.append(kEllipsis);
    return cut;
}

const engine::Font& useFont(interface::Context& context, engine::Canvas& canvas, int size, engine::Colour colour)
{
    const engine::Font& font = context.fonts().getFont(size);
    canvas.setFonts(font);
    canvas.setTextColours(colour);
    return font;
}

void drawSpacedTitle(interface::Context& context, engine::Canvas& canvas, std::string_view title,
                     const engine::Rect& area)
{
    canvas.setTextColours(interface::kBlack);
    canvas.withFont(context.fonts().heading())->drawTextInRect(core::spaceOutText(title, ' ', 2), area);
}

} // namespace screens
