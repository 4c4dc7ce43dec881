/*
 * Lays titles out from left to right as spots and shows the menu of one beneath it. m_open holds
 * the index of the open title and steers drawing, tracking and closing. Opening blocks inside the
 * menu's popUp(), and during that run the menu calls back into the bar, so another title may be
 * opened before the first call returns.
 */
#include "engine/widgets/menu_bar.h"

#include "engine/engine.h"

namespace engine {

Status MenuBar::setup(const Rect& area, Widget& parent, base::Flags<MenuBarFlag> barFlags)
{
    m_barFlags = barFlags;
    m_titles.clear();
    m_open.reset();
    return setupInRect(area, WidgetFlag::Child, &parent);
}

const Font& MenuBar::font() const
{
    const Font* own = engine().shared<MenuStyle>().font;
    return own ? *own : engine().defaultFont();
}

void MenuBar::addMenu(std::string_view title, Menu& menu)
{
    // Each title starts at the right edge of the one before. The spot's id is the title's index in
    // m_titles, which draw() and openMenu() rely on.
    const int left = spots().spots().empty() ? 0 : spots().spots().back().area.right;
    const int width = font().textWidth(title) + 2 * engine().shared<MenuStyle>().textInset;
    spots().addSpot(static_cast<int>(m_titles.size()), 0, Rect::at(left, 0, width, clientSize().height));
    m_titles.push_back({std::string(title), &menu});
}

void MenuBar::draw()
{
    const MenuStyle& look = engine().shared<MenuStyle>();
    copyParentBackground(look.background);
    canvas().setFonts(font());
    for (const Spot& title : spots().spots()) {
        const bool isOpen = m_open == title.id;
        if (isOpen)
            canvas().fillRect(title.area, look.highlight);
        canvas().setStyleColours(TextStyle::Plain, isOpen ? look.highlightedText : look.plainText);
        canvas().drawTextInRect(m_titles[title.id].text, title.area);
    }
}

void MenuBar::openMenu(int index)
{
    closeMenu();
    Menu* const menu = m_titles[index].menu.get();
    if (!menu)
        return;
    m_open = index;
    redraw();
    const WidgetRef<> self = this;
    const int left = spots().spots()[index].area.left - font().textWidth(" ");
    menu->popUp(localToScreen({left, clientSize().height}));
    // During popUp() the choice may have closed this menu, or tracking may have opened another;
    // only a menu that is still the open one is closed here.
    if (self && m_open == index)
        closeMenu();
}

void MenuBar::closeMenu()
{
    // m_open is emptied first, so a further closeMenu() finds no menu to hide again.
    if (const std::optional<int> open = std::exchange(m_open, std::nullopt); open && m_titles[*open].menu)
        m_titles[*open].menu->hide();
    redraw();
    engine().messages().flushInput();
}

void MenuBar::onLeftButtonDown(Point at)
{
    if (const Spot* title = spots().hitTest(at); title && m_open != title->id)
        openMenu(title->id);
}

void MenuBar::trackPointer(Point onScreen)
{
    // A repeated report of the same point is ignored; the first one counts as movement because
    // m_lastPointer starts empty.
    const bool moved = std::exchange(m_lastPointer, onScreen) != onScreen;
    if (m_open && moved && !m_barFlags.has(MenuBarFlag::NoTracking))
        onLeftButtonDown(screenToLocal(onScreen));
}

void MenuBar::itemChosen(int id)
{
    closeMenu();
    if (!m_barFlags.has(MenuBarFlag::StaysShown))
        hide();
    // The parent is held before the callback runs, since the callback may destroy the bar; no
    // member is used after it.
    const WidgetRef<> listener = parent();
    if (const auto callback = onItemChosen)
        callback(id);
    if (listener)
        listener->playSound(WidgetSound::MenuItemChosen);
}

} // namespace engine
