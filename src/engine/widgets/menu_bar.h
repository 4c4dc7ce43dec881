#pragma once

#include "engine/widgets/menu.h"

namespace engine {

enum class MenuBarFlag {
    /// Moving onto another title does not open its menu.
    NoTracking = 1,
    /// The bar is not hidden after a choice.
    StaysShown = 4,
};

/// A row of titles, each with a menu that opens beneath it and reports its choice here.
class MenuBar : public ImageWidget {
public:
    using ImageWidget::ImageWidget;

    /// Creates the bar, hidden and without titles.
    Status setup(const Rect& area, Widget& parent, base::Flags<MenuBarFlag> barFlags = {});
    /// The menu belongs to the caller, who resets it with this bar as its owner.
    void addMenu(std::string_view title, Menu& menu);

    // What the open menu reports.

    void itemChosen(int id);
    void trackPointer(Point onScreen);
    void closeMenu();

    void draw() override;
    void onLeftButtonDown(Point at) override;

    std::function<void(int id)> onItemChosen;

private:
    struct Title {
        std::string text;
        WidgetRef<Menu> menu;
    };

    const Font& font() const;
    void openMenu(int index);

    base::Flags<MenuBarFlag> m_barFlags;
    std::vector<Title> m_titles;
    std::optional<int> m_open;
    std::optional<Point> m_lastPointer;
};

} // namespace engine
