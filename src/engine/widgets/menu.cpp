// The menu's rows, its run and its input.
#include "engine/widgets/menu.h"

#include "base/math.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/widgets/list_base.h"
#include "engine/widgets/menu_bar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kNoId = -1;

} // namespace

// Row height raised by earlier icons is cleared here; removeAll() alone keeps it. The one-pixel
// rectangle serves until popUp() lays the menu out.
Status Menu::reset(MenuBar* owner)
{
    m_owner = owner;
    removeAll();
    m_minimumRowHeight = 0;
    return setupInRect({0, 0, 1, 1});
}

MenuBar* Menu::owner() const
{
    // The cast holds because m_owner is filled by reset(), which accepts nothing but a MenuBar.
    return static_cast<MenuBar*>(m_owner.get());
}

void Menu::removeAll()
{
    m_items.clear();
    // A menu used again is only as wide as its new rows need, not as the widest it ever held.
    m_widestContent = 0;
    // This is an index into the rows just cleared, so it cannot outlive them.
    m_chosen = -1;
    m_layoutDirty = true;
}

// "&Fortify|F" gives the text "Fortify", accelerator 0 and second text "F". Only the first "&" is
// treated: "&&" shrinks to one plain "&" without an accelerator, and "& " stays as written.
Menu::Item Menu::parseItem(int id, std::string_view text)
{
    const std::size_t bar = text.find('|');
    Item item{.id = id, .text = std::string(text.substr(0, bar))};
    if (bar != std::string_view::npos)
        item.secondText = text.substr(bar + 1);

    const std::size_t marker = item.text.find('&');
    // With the marker as last character this reads the string's terminating null, which
    // std::string allows; the marker is then erased and no accelerator set.
    if (marker == std::string::npos || item.text[marker + 1] == ' ')
        return item;
    item.text.erase(marker, 1);
    if (marker < item.text.size() && item.text[marker] != '&')
        item.accelerator = marker;
    return item;
}

Status Menu::addItem(int id, std::string_view text, bool ticked, const Sprite* icon)
{
    if (itemCount() >= kMostItems)
        return Status::Failed;
    if (id == kNoId)
        return Status::BadArgument;
    if (findItem(id) >= 0)
        return Status::Failed;

    m_items.push_back(parseItem(id, text));
    m_layoutDirty = true;
    // Measured from the raw text, "&" included, so the row must already be parsed for its second
    // text but is not measured by its stripped one.
    widenFor(m_items.back(), text.substr(0, text.find('|')));
    if (ticked)
        setItemTick(id);
    return icon ? setItemIcon(id, *icon) : Status::Ok;
}

// Ids may repeat here, unlike in addItem(); findItem() answers the first row that has one.
Status Menu::addSeparator(int id)
{
    if (itemCount() >= kMostItems)
        return Status::Failed;
    if (id == kNoId)
        return Status::BadArgument;
    m_items.push_back({.id = id, .separator = true});
    m_layoutDirty = true;
    return Status::Ok;
}

int Menu::findItem(int id) const
{
    const auto found = std::ranges::find(m_items, id, &Item::id);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

// The new height takes effect at the next popUp(), which lays out again. A hidden row still counts
// towards the menu's width.
Status Menu::setItemShown(int index, bool shown)
{
    if (index < 0)
        return Status::Unsupported;
    if (index >= itemCount())
        return Status::PastEnd;
    m_items[index].shown = shown;
    m_layoutDirty = true;
    return Status::Ok;
}

// Ticks, icons and disabling pass through here, so that the row is measured again once its content
// has changed.
Status Menu::changeItem(int id, const std::function<void(Item&)>& change)
{
    const int index = findItem(id);
    if (index < 0)
        return Status::Unsupported;
    change(m_items[index]);
    widenFor(m_items[index], m_items[index].text);
    return Status::Ok;
}

Status Menu::setItemTick(int id)
{
    return changeItem(id, [](Item& item) { item.ticked = true; });
}

Status Menu::setItemDisabled(int id)
{
    return changeItem(id, [](Item& item) { item.disabled = true; });
}

Status Menu::setItemIcon(int id, const Sprite& icon)
{
    return changeItem(id, [&](Item& item) {
        item.icon = &icon;
        m_minimumRowHeight = std::max(m_minimumRowHeight, iconSize(icon).height);
    });
}

// m_chosen may rest on a disabled row, since arrows and pointer can highlight one; such a row is
// filtered out here, while popUp() still returns its index.
int Menu::chosenIndex() const
{
    return base::inRange(m_chosen, itemCount()) && !m_items[m_chosen].disabled ? m_chosen : -1;
}

std::optional<int> Menu::chosenId() const
{
    return chosenIndex() < 0 ? std::nullopt : std::optional(m_items[m_chosen].id);
}

// Reads the client size, so the layout has to be up to date before the call.
Point Menu::placeAt(Point at) const
{
    const Size size = clientSize();
    const Size screen = engine().screenSize();
    if (m_rightAligned)
        at.x -= size.width;
    // With a parent the menu is pushed back until it fits. Without one it opens a pixel past the
    // point and flips to the other side when short of room: wanted 600, extent 100 and room 640
    // give 601, which overruns, so 501.
    const auto place = [this](int wanted, int extent, int room) {
        // One larger than the screen keeps its top left corner on it.
        if (parent())
            return std::max(std::min(wanted, room - extent), 0);
        const int beside = wanted + 1;
        return std::max(beside + extent > room ? beside - extent : beside, 0);
    };
    return {place(at.x, size.width, screen.width), place(at.y, size.height, screen.height)};
}

// Blocks until the modal run ends. Input handlers record the choice in m_chosen during the run,
// and it is handed to the owning bar only afterwards.
int Menu::popUp(Point at, IdleCallback idle)
{
    if (!isCreated())
        return -1;
    if (std::exchange(m_layoutDirty, false))
        layOut();
    moveTo(placeAt(at));

    // Handlers inside the run may destroy the menu, so no member is touched before this reference
    // is tested.
    const WidgetRef<> self = this;
    const ModalResult ending = runModal(ModalMode::Loop, std::move(idle));
    if (!self)
        return -1;
    if (ending != ModalResult::Ended)
        m_chosen = -1;
    hide();

    // Copied before the bar is told, because itemChosen() runs a callback that may destroy this
    // menu. A disabled row has no chosen id, so the bar merely closes.
    const int chosen = m_chosen;
    if (MenuBar* bar = owner(); bar && chosenId())
        bar->itemChosen(*chosenId());
    else if (bar && chosen >= 0)
        bar->closeMenu();
    return chosen;
}

void Menu::hide()
{
    // Ending the run is what lets popUp() return, so hiding the menu from a handler or from the
    // bar also finishes its loop.
    endModal();
    ImageWidget::hide();
}

/// Counted over the shown rows; the division truncates, so the frame above the first row still counts as that row.
int Menu::itemAt(Point at) const
{
    int shownRow = (at.y - style().frameWidth) / rowHeight();
    // Hidden rows do not use up the count: with row 1 hidden and a count of 2, rows 0 and 2 are
    // passed and index 3 is the answer.
    for (int index = 0; index < itemCount(); ++index) {
        if (!m_items[index].shown)
            continue;
        if (shownRow-- == 0)
            return m_items[index].separator ? -1 : index;
    }
    return -1;
}

void Menu::highlight(int index)
{
    // The new index is stored before drawing because drawItem() compares with m_chosen to decide
    // which row is highlighted. An index of -1 draws nothing.
    const int before = std::exchange(m_chosen, index);
    if (before == index)
        return;
    drawItem(before, true);
    drawItem(index, true);
}

void Menu::onMouseMove(Point at)
{
    const bool inside = clientBounds().contains(at);
    highlight(inside ? itemAt(at) : -1);
    // While the menu runs, the bar learns of movement over its titles through this call, and can
    // open a neighbouring menu.
    if (MenuBar* bar = owner(); bar && !inside)
        bar->trackPointer(localToScreen(at));
}

// A press inside does nothing, as the choice falls on release. A press outside drops the choice
// and is passed to the bar, so a press on another title opens that menu at once.
void Menu::onLeftButtonDown(Point at)
{
    if (clientBounds().contains(at))
        return;
    hide();
    engine().messages().flushInput();
    m_chosen = -1;
    if (MenuBar* bar = owner())
        bar->onLeftButtonDown(bar->screenToLocal(localToScreen(at)));
}

void Menu::onLeftButtonUp(Point at)
{
    if (!clientBounds().contains(at))
        return;
    m_chosen = itemAt(at);
    const bool isSpecial = m_chosen >= 0 && m_items[m_chosen].id == kSpecialId;
    // Releasing on a separator or below the rows keeps the menu open, as does a special item whose
    // callback answers true.
    if (m_chosen < 0 || (isSpecial && onSpecialItem && onSpecialItem(kSpecialId, *this)))
        redraw();
    else
        hide();
}

/// -1 when there is none before the menu's end. From the end itself, or from no row, it starts at the other.
int Menu::nextSelectable(int step) const
{
    // From the last of 4 rows a step of 1 gives 4, which is out of range and becomes 0; from no
    // row a step of -1 gives -2 and becomes 3.
    int index = m_chosen + step;
    if (!base::inRange(index, itemCount()))
        index = step > 0 ? 0 : itemCount() - 1;
    while (base::inRange(index, itemCount()) && !m_items[index].isSelectable())
        index += step;
    return base::inRange(index, itemCount()) ? index : -1;
}

bool Menu::chooseByAccelerator(char character)
{
    const auto found = std::ranges::find_if(m_items, [character](const Item& item) {
        return item.shown && !item.disabled && item.accelerator &&
               base::toLower(item.text[*item.accelerator]) == base::toLower(character);
    });
    if (found == m_items.end())
        return false;
    highlight(static_cast<int>(found - m_items.begin()));
    // The highlighted row becomes the choice, and popUp() hides the menu once the run has ended.
    endModal();
    return true;
}

bool Menu::onCommandKey(char character, KeyCode key)
{
    // Alt is dropped so that Escape, Enter and the arrows work the same while it is held. Enter
    // keeps the highlighted row as the choice; Escape clears it.
    const KeyCode plain{key.key, key.modifiers.without(Modifier::Alt)};
    if (plain == Key::Escape || plain == Key::Enter) {
        if (plain == Key::Escape)
            m_chosen = -1;
        endModal();
        return true;
    }
    if (const Key arrow = arrowOf(plain); arrow == Key::Up || arrow == Key::Down) {
        highlight(nextSelectable(arrow == Key::Up ? -1 : 1));
        return true;
    }
    if (chooseByAccelerator(character))
        return true;
    if (parent())
        parent()->onCommandKey(character, key);
    return false;
}

} // namespace engine
