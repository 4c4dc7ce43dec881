/*
 * Keeps the items of a list together with its selection and a copy of the engine's shared style.
 * Lookups go from value to index and back, and a failed search leaves an index just past the end.
 * The private cursor remembers the last index that was valid, which gives later bad indices
 * something to answer with.
 */
#include "engine/text/text_list.h"

#include "base/math.h"
#include "engine/engine.h"

#include <algorithm>

namespace engine {

TextListStyle::TextListStyle()
{
    constexpr Point kShadowOffset{1, 1};
    text.setTextColours(Colour::index(0), Colour::none(), kShadowOffset);
    text.setBraceTextColours(Colour::none(), Colour::none(), kShadowOffset);
    text.setBracketTextColours(Colour::none(), Colour::none(), kShadowOffset);
}

void TextList::clear()
{
    resetItems();
    style = m_engine.shared<TextListStyle>();
    layout = {};
    selectedIndex = 0;
    hoverIndex = -1;
}

void TextList::setupInRect(const Rect& rect)
{
    // Must come first, because it overwrites the whole style.
    clear();
    style.position = rect.topLeft();
    style.size = rect.size();
    style.flags.set({TextListFlag::HeightGiven, TextListFlag::WidthGiven});
}

void TextList::resetItems()
{
    items.clear();
    m_cursor = 0;
}

void TextList::addItem(std::string_view text, int value)
{
    items.push_back({std::string(text), value});
}

int TextList::indexOfId(int value) const
{
    return static_cast<int>(std::ranges::find(items, value, &TextListItem::value) - items.begin());
}

int TextList::idAt(int index)
{
    // With three items, -1 becomes 2, the last one. An index of 3 leaves the cursor where it was.
    const int fromStart = index < 0 ? index + itemCount() : index;
    if (base::inRange(fromStart, itemCount()))
        m_cursor = fromStart;
    return base::inRange(m_cursor, itemCount()) ? items[m_cursor].value : 0;
}

} // namespace engine
