#pragma once

#include "engine/widgets/image_widget.h"

namespace engine {

class Menu;
class MenuBar;

/// What every menu is drawn with: `engine.shared<MenuStyle>()`.
struct MenuStyle {
    /// Null for the engine's default font.
    const Font* font = nullptr;
    int frameWidth = 2;
    int textInset = 10;

    Colour background = Colour::index(247);
    Colour highlight = Colour::index(0);
    Colour frameLight = Colour::index(7);
    Colour frameDark = Colour::index(248);
    TextColours plainText{Colour::index(0)};
    TextColours highlightedText{Colour::index(255)};
    TextColours disabledText{Colour::index(7)};

    /// When set, these draw in place of the fills and the frame.
    std::function<void(Menu&)> onDrawBackground;
    std::function<void(Menu&, bool highlighted, const Rect& row)> onDrawItemBackground;
};

/// A pop-up menu. In a row's text "&" marks the accelerator, and what follows "|" stands at the right edge.
///
///     menu.reset();
///     menu.addItem(kFortify, "&Fortify|F");
///     menu.popUp(pointer);
///     if (const std::optional<int> id = menu.chosenId()) ...
class Menu : public ImageWidget {
public:
    static constexpr int kMostItems = 256;
    /// A click on the row with this id asks `onSpecialItem` first.
    static constexpr int kSpecialId = -2;

    using ImageWidget::ImageWidget;

    /// Every use starts with this: it removes the rows and creates the widget.
    Status reset(MenuBar* owner = nullptr);
    /// `Failed` when the menu is full or has the id already; `BadArgument` for the id -1. The icon is the caller's.
    Status addItem(int id, std::string_view text, bool ticked = false, const Sprite* icon = nullptr);
    Status addSeparator(int id);
    void removeAll();

    /// By index.
    Status hideItem(int index) { return setItemShown(index, false); }
    Status showItem(int index) { return setItemShown(index, true); }
    /// By id; `Unsupported` when no row has it.
    Status setItemTick(int id);
    Status setItemIcon(int id, const Sprite& icon);
    Status setItemDisabled(int id);

    /// Set it before the icons. It survives a reset, as does the alignment.
    void setIconScale(DrawScale scale) { m_iconScale = scale; }
    /// Opens with its right edge at the point.
    void setRightAligned(bool rightAligned) { m_rightAligned = rightAligned; }

    int itemCount() const { return static_cast<int>(m_items.size()); }
    /// The index; -1 for none.
    int findItem(int id) const;
    std::string_view itemText(int index) const { return m_items.at(index).text; }
    /// Of every row: that of the font, or of the tallest icon so far.
    int rowHeight() const;
    /// Where a shown row lies.
    Rect rowRect(int index) const;

    /// Runs the menu at a point of the screen, and answers the chosen row's index or -1.
    int popUp(Point at, IdleCallback idle = {});
    /// Of the last `popUp`; a disabled row counts as none.
    int chosenIndex() const;
    std::optional<int> chosenId() const;

    void draw() override;
    void drawItem(int index, bool invalidate = false);
    void hide() override;
    void onMouseMove(Point at) override;
    void onLeftButtonDown(Point at) override;
    void onLeftButtonUp(Point at) override;
    void onRightButtonDown(Point at) override { onLeftButtonDown(at); }
    void onRightButtonUp(Point at) override { onLeftButtonUp(at); }
    bool onCommandKey(char character, KeyCode key) override;

    /// True keeps the menu open.
    std::function<bool(int id, Menu&)> onSpecialItem;

private:
    struct Item {
        int id = 0;
        std::string text{};
        std::optional<std::string> secondText{};
        /// An index into `text`.
        std::optional<std::size_t> accelerator{};
        const Sprite* icon = nullptr;
        bool shown = true;
        bool disabled = false;
        bool separator = false;
        bool ticked = false;

        bool isSelectable() const { return shown && !separator; }
    };

    static Item parseItem(int id, std::string_view text);

    MenuBar* owner() const;
    const MenuStyle& style() const;
    const Font& font() const;
    const Sprite* tickPicture() const;
    Size iconSize(const Sprite& icon) const;
    int shownBefore(int index) const;
    int itemAt(Point at) const;

    Status setItemShown(int index, bool shown);
    Status changeItem(int id, const std::function<void(Item&)>& change);
    void widenFor(const Item& item, std::string_view text);
    void layOut();
    Point placeAt(Point at) const;

    void highlight(int index);
    int nextSelectable(int step) const;
    bool chooseByAccelerator(char character);

    int drawMarks(const Item& item, const Rect& row);
    TextColours textColoursOf(const Item& item, bool highlighted) const;
    void drawItemText(const Item& item, const Rect& area);

    std::vector<Item> m_items;
    WidgetRef<> m_owner;
    DrawScale m_iconScale;
    int m_widestContent = 0;
    int m_minimumRowHeight = 0;
    int m_chosen = -1;
    bool m_layoutDirty = true;
    bool m_rightAligned = false;
};

} // namespace engine
