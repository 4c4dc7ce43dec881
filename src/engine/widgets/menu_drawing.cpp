// How a menu measures and draws itself.
#include "base/math.h"
#include "engine/engine.h"
#include "engine/widgets/check_list_view.h"
#include "engine/widgets/menu.h"

#include <algorithm>

namespace engine {

const MenuStyle& Menu::style() const
{
    return engine().shared<MenuStyle>();
}

const Font& Menu::font() const
{
    return style().font ? *style().font : engine().defaultFont();
}

// May be null, in which case ticked rows reserve no width and draw no mark.
const Sprite* Menu::tickPicture() const
{
    return engine().shared<CheckListStyle>().checked;
}

Size Menu::iconSize(const Sprite& icon) const
{
    return scaled(icon.size(), m_iconScale);
}

int Menu::rowHeight() const
{
    return std::max(m_minimumRowHeight, font().lineHeight());
}

// Hidden rows are left out. The index may equal itemCount(), which layOut() uses to count every
// shown row.
int Menu::shownBefore(int index) const
{
    return static_cast<int>(std::ranges::count(m_items.begin(), m_items.begin() + index, true, &Item::shown));
}

// The text comes separately because addItem() passes it with its "&". Text of 60, a second text of
// 10 and a double space of 8 need 60 + 16 + 10 = 86. The maximum only grows here; removeAll() sets
// it back.
void Menu::widenFor(const Item& item, std::string_view text)
{
    int width = font().textWidth(text);
    if (item.secondText)
        width += 2 * font().textWidth("  ") + font().textWidth(*item.secondText);
    if (item.ticked && tickPicture())
        width += tickPicture()->width();
    if (item.icon)
        width += iconSize(*item.icon).width;
    m_widestContent = std::max(m_widestContent, width);
}

// Drops any highlight, then fits the menu to its rows. A content width of 86 with inset 10 and
// frame 2 gives 110, and three shown rows of 16 give 48 + 4 = 52.
void Menu::layOut()
{
    m_chosen = -1;
    const Size size{m_widestContent + 2 * (style().textInset + style().frameWidth),
                    shownBefore(itemCount()) * rowHeight() + 2 * style().frameWidth};
    if (size != clientSize())
        resize(size);
}

// Rows touch one another, and keep twice the frame's width clear at the sides but only once at the
// top. With frame 2, height 16 and row 1 hidden, row 2 starts at 18. A hidden row yields the place
// of the shown row after it.
Rect Menu::rowRect(int index) const
{
    const int frame = style().frameWidth;
    const int top = frame + shownBefore(index) * rowHeight();
    return {2 * frame, top, canvas().width() - 2 * frame, top + rowHeight()};
}

void Menu::draw()
{
    const MenuStyle& look = style();
    // drawItem() sets no font of its own and relies on this one.
    canvas().setFonts(font());
    if (look.onDrawBackground) {
        look.onDrawBackground(*this);
    } else {
        copyParentBackground(look.background);
        canvas().drawBevelRect(canvas().bounds(), look.frameLight, look.frameDark, look.frameWidth);
    }
    for (int index = 0; index < itemCount(); ++index)
        drawItem(index);
}

void Menu::drawItem(int index, bool invalidate)
{
    // highlight() passes -1 for no row, which ends here.
    if (!base::inRange(index, itemCount()) || !m_items[index].shown)
        return;
    const MenuStyle& look = style();
    const Item& item = m_items[index];
    const bool highlighted = index == m_chosen;
    const Rect row = rowRect(index);
    const Canvas::ClipScope clip(canvas(), row);
    // The draw scale belongs to the shared graphics object, so it is set to the default before the
    // row is drawn.
    engine().graphics().setDrawScale({});
    // Needed when highlight() redraws single rows; draw() leaves it off.
    if (invalidate)
        invalidateRect(row);

    // The background goes first and covers the whole row, which removes the former highlight and
    // text.
    if (look.onDrawItemBackground)
        look.onDrawItemBackground(*this, highlighted, row);
    else
        copyParentBackgroundRect(row, highlighted ? look.highlight : look.background);

    // drawMarks() draws as well as measures, so it has to run after the background. Text starts
    // one inset beyond the marks, which moves it right only in rows that have them.
    const Rect area{drawMarks(item, row) + look.textInset, row.top, row.right - look.textInset, row.bottom};
    if (item.separator) {
        const int y = row.top + row.height() / 2;
        // A dark line directly above a light one makes the separator look engraved.
        canvas().drawHorizontalLine(area.left, area.right, y, look.frameDark);
        canvas().drawHorizontalLine(area.left, area.right, y + 1, look.frameLight);
    } else {
        canvas().setStyleColours(TextStyle::Plain, textColoursOf(item, highlighted));
        drawItemText(item, area);
    }
}

/// Draws tick and icon, and answers the x at which they end.
int Menu::drawMarks(const Item& item, const Rect& row)
{
    int x = row.left;
    if (const Sprite* tick = item.ticked ? tickPicture() : nullptr) {
        // Centred in the row: a tick 12 high in a row of 20 starts 4 below its top.
        tick->draw(canvas(), {x, row.top + (row.height() - tick->height()) / 2});
        x += tick->width();
    }
    if (item.icon) {
        // The size comes from the same scale that drawScaled() is given, so the x returned matches
        // the width widenFor() reserved.
        const Size size = iconSize(*item.icon);
        item.icon->drawScaled(canvas(), {x, row.top + (row.height() - size.height) / 2}, m_iconScale);
        x += size.width;
    }
    return x;
}

/// The style gives the colours; every row casts its shadow at the same offset.
TextColours Menu::textColoursOf(const Item& item, bool highlighted) const
{
    constexpr Point kShadowOffset{2, 2};
    TextColours colours;
    if (highlighted)
        colours = item.disabled ? TextColours{style().background} : style().highlightedText;
    else
        colours = item.disabled ? style().disabledText : style().plainText;
    colours.shadowOffset = kShadowOffset;
    return colours;
}

void Menu::drawItemText(const Item& item, const Rect& area)
{
    canvas().drawTextLeftInRect(item.text, area);
    if (item.secondText)
        canvas().drawTextRightInRect(*item.secondText, area);
    if (!item.accelerator)
        return;
    const std::string_view text = item.text;
    // The underline starts after the text before the accelerator: for "Save As" with accelerator
    // 5, after the width of "Save ".
    const int left = area.left + canvas().textWidth(text.substr(0, *item.accelerator));
    const int baseline = area.top + (area.height() - canvas().capHeight()) / 2 + canvas().capHeight();
    canvas().fillRect(Rect::at(left, baseline, canvas().textWidth(text.substr(*item.accelerator, 1)), 1),
                      canvas().styleColours(TextStyle::Plain).colour);
}

} // namespace engine
