#pragma once

#include "engine/graphics/text_look.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextListFlag {
    HeightGiven = 1,
    WidthGiven = 2,
    /// A click on an item also sends the parent `kCommandOk`.
    ClickSendsOk = 4,
    /// Edit fields show "*" for every character.
    MaskedFields = 0x1000,
};

/// How a list is to be laid out and drawn. Every list starts as, and is cleared to, the engine's shared one.
struct TextListStyle {
    TextListStyle();

    base::Flags<TextListFlag> flags{TextListFlag::HeightGiven, TextListFlag::WidthGiven};
    /// In the parent.
    Point position;
    Size size{320, 0};

    int textIndent = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    int sideMargin = 0;
    /// Between rows and between columns.
    int spacing = 6;
    /// Nothing means the font's line height plus the spacing.
    std::optional<int> fixedRowHeight;
    int requestedColumns = 1;
    int maximumVisibleRows = 12;

    TextLook text;
    Colour backgroundColour = Colour::index(255);
    Colour frameLight;
    Colour frameDark;
    int frameCount = 0;
};

/// What a list's layout has worked out.
struct TextListLayout {
    int columns = 0;
    int visibleRows = 0;
    Size total;
    int columnWidth = 0;
    int rowHeight = 0;
};

struct TextListItem {
    std::string text;
    int value = 0;
    bool marked = false;
    /// How many lines its row takes.
    int span = 1;
};

/// The model that every kind of list shares: its items, its style and layout, and which item is selected.
class TextList {
public:
    explicit TextList(Engine& engine) : m_engine(engine) { clear(); }

    /// Removes the items and restores every default.
    void clear();
    /// Clears the list and gives it its rectangle in the parent.
    void setupInRect(const Rect& rect);
    /// Removes the items only.
    void resetItems();

    void addItem(std::string_view text, int value);
    int itemCount() const { return static_cast<int>(items.size()); }

    /// The index of the first item with that value; the item count when there is none.
    int indexOfId(int value) const;
    void selectById(int value) { selectedIndex = indexOfId(value); }
    /// A negative index counts from the end. One that names no item answers the value last looked up; an empty list 0.
    int idAt(int index);
    int selectedId() { return idAt(selectedIndex); }

    std::vector<TextListItem> items;
    TextListStyle style;
    TextListLayout layout;
    int selectedIndex = 0;
    /// -1 for none.
    int hoverIndex = -1;

private:
    Engine& m_engine;
    int m_cursor = 0;
};

} // namespace engine
