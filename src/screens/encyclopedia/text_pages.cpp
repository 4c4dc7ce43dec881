/*
 * Draws the pages that show texts or lists: concepts, placeholders and menus. A menu collects its
 * entries from the index and puts them into a list widget that the codex shares among all menus,
 * so each menu fills it when shown and hides it in leave. The first click on an entry selects it
 * and updates the letter of the alphabet; a second click on the same entry opens its page.
 */
#include "engine/graphics/canvas.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"
#include "interface/style/colours.h"
#include "screens/common/controls.h"
#include "screens/encyclopedia/lorecodex.h"
#include "screens/encyclopedia/lorecodex_layout.h"
#include "screens/encyclopedia/lorecodex_pages.h"
#include "screens/encyclopedia/page_pictures.h"

#include <utility>

// The pages that show only texts or lists.

namespace screens {
namespace {

using engine::Point;
using Layout = LorecodexLayout;

// The side of the black square that stands in for a large picture.
constexpr int kPlaceholderSide = 130;
/// Between a placeholder's overview and its description.
constexpr int kPlaceholderGap = 20;
/// With more entries than this, the selected one scrolls to the top.
constexpr int kMostWithoutScrolling = 11;
constexpr Point kRowPicture{0, 1};
constexpr int kRowTextLeft = 44;

} // namespace

void ConceptPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kConceptTitle);
}

void ConceptPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    drawLargeFile(codex, at, ownOr(largeIconPath(), kConceptsLarge));
}

void ConceptPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    drawSmallSquare(canvas, at, kRedFrame, &codex.picture(ownOr(smallIconPath(), kConceptsSmall)));
}

void PlaceholderPage::draw(Lorecodex& codex)
{
    // The toggle changes only the button's caption: the description always follows the overview.
    const bool toggled = std::exchange(showingDescription, false);
    // The flag must be down during this call and is put back afterwards, so the reader's choice is
    // kept for the next draw.
    drawFrame(codex, Layout::kLowTitle, kConceptTitle);
    showingDescription = toggled;
}

void PlaceholderPage::drawSmallIcon(Lorecodex& /*codex*/, Point at, engine::Canvas& canvas)
{
    drawSmallSquare(canvas, at, kRedFrame, nullptr);
}

void PlaceholderPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    codex.canvas().fillRect(engine::Rect::at(at, {kPlaceholderSide, kPlaceholderSide}), interface::kBlack);
}

void PlaceholderPage::drawOverview(Lorecodex& codex)
{
    // The description starts where the overview ended. The gap is added only after an overview, so
    // a description on its own begins at the top.
    int y = drawParagraphsFrom(codex, overview(), kParagraphTop);
    if (!overview().empty())
        y += kPlaceholderGap;
    drawParagraphsFrom(codex, description(), y);
}

MenuPage::MenuPage(Category category, int menu, std::string_view title, std::string_view key, std::uint32_t listed)
    : LorecodexPage(category, menu, title, key), m_listed(listed)
{}

void MenuPage::draw(Lorecodex& codex)
{
    drawFrame(codex, Layout::kTitle, kConceptTitle);
}

void MenuPage::drawLargeIcon(Lorecodex& codex, Point at)
{
    // The item is the number of the menu and serves as the key to its pictures, so each menu needs
    // an entry there.
    drawLargeFile(codex, at, kMenuPictures.at(item()).large);
}

void MenuPage::drawSmallIcon(Lorecodex& codex, Point at, engine::Canvas& canvas)
{
    drawSmallSquare(canvas, at, kRedFrame, &codex.picture(kMenuPictures.at(item()).small));
}

// The main menu lists the other menus; any other menu lists the pages whose category is set in
// m_listed. The result follows the order of the index.
std::vector<int> MenuPage::entries(const LorecodexIndex& index) const
{
    std::vector<int> listed;
    if (category() == Category::MainMenu) {
        // Counting starts at 1, so menu 0 is not listed. The category test drops numbers for which
        // the lookup gave no menu page.
        for (int menu = 1; menu < kMenuCount; ++menu) {
            const int page = index.pageFor(menu, Category::CategoryMenu);
            if (index.pageCategory(page) == number(Category::CategoryMenu))
                listed.push_back(page);
        }
        return listed;
    }
    for (const auto& page : index.pages()) {
        // Each bit of m_listed stands for one category: for category 3 the shift brings bit 3 to
        // the end, so a mask of 8 lists it. A menu never lists itself.
        if (page.get() != this && (m_listed >> number(page->category()) & 1U) != 0)
            listed.push_back(page->index());
    }
    return listed;
}

// Finds the first entry at or after the letter. With the initials A, C and F, the letter D gives
// entry 2, and so does Z, as the last entry is the fallback. This relies on entries in
// alphabetical order; an empty list gives -1, so callers test for that first.
int MenuPage::entryForLetter(const LorecodexIndex& index) const
{
    const std::vector<int> listed = entries(index);
    for (int entry = 0; entry < std::ssize(listed); ++entry) {
        // Compared as unsigned, since a plain char may be negative and would put accented letters
        // before A.
        if (static_cast<unsigned char>(initialOf(index.page(listed[entry])->title())) >=
            static_cast<unsigned char>(m_letter))
            return entry;
    }
    return static_cast<int>(listed.size()) - 1;
}

void MenuPage::drawOverview(Lorecodex& codex)
{
    OwnerDrawList& list = codex.menuList();
    // A redraw while the list is open must not fill it again or move it from where the reader has
    // scrolled.
    if (list.isShown())
        return;
    const LorecodexIndex& index = codex.index();
    list.prepare(Layout::kMenuList, Layout::kMenuRowHeight, codex.font(Layout::kHeadingSize));
    list.selectedTextColour = kHoverLetter;
    // A second click leaves the selection unchanged, yet onSelect has to hear of it to open the
    // page.
    list.reportUnchanged = true;
    list.onRowDraw = [&codex](engine::ListWidget& widget, int page, int, const engine::Rect& row, std::string_view) {
        LorecodexPage* entry = codex.index().page(page);
        if (!entry)
            return true;
        entry->drawSmallIcon(codex, row.topLeft() + kRowPicture, widget.canvas());
        widget.canvas().drawTextLeftInRect(entry->title(), {row.left + kRowTextLeft, row.top, row.right, row.bottom});
        return true;
    };
    const std::vector<int> listed = entries(index);
    for (const int page : listed)
        list.addRow(index.page(page)->title(), page);

    // A letter chosen in another menu takes precedence over this menu's own; zero means that none
    // has been chosen.
    if (const char remembered = codex.rememberedLetter())
        m_letter = remembered;
    list.showIn(codex);
    // The list is shared by the menus, so each keeps the place it was left at.
    list.scrollTo(m_top);
    if (m_letter != 0 && !listed.empty()) {
        const int selected = entryForLetter(index);
        const char initial = initialOf(index.page(listed[selected])->title());
        // Happens when no entry reaches the letter: Z in a list that ends at F becomes F, so the
        // letter matches what is selected.
        if (static_cast<unsigned char>(initial) < static_cast<unsigned char>(m_letter))
            m_letter = initial;
        const int count = static_cast<int>(listed.size());
        list.select(selected, false);
        m_selected = listed[selected];
        // A short list stays at the top. In a longer one the selected entry comes first, but no
        // further down than leaves the last rows filled.
        list.scrollTo(count > kMostWithoutScrolling ? std::min(selected, std::max(0, count - Layout::kMenuRows)) : 0);
    }
    // The handler holds this page and the codex, so both must outlive its use by the shared list.
    list.onSelect = [this, &codex](int page) { onSelect(codex, page); };
}

void MenuPage::onSelect(Lorecodex& codex, int page)
{
    m_selected = page;
    // m_firstClick is set here and not by the selection made on opening, so an entry that is
    // already marked still needs two clicks.
    if (page != m_firstClick) {
        m_firstClick = page;
        m_letter = initialOf(codex.index().page(page)->title());
        codex.rememberLetter(m_letter);
        codex.redrawAlphabet();
        return;
    }
    m_firstClick = -1;
    codex.menuList().hide();
    codex.openPage(page);
}

void MenuPage::leave(Lorecodex& codex)
{
    // Forgets a first click, so that coming back does not open a page at the next single click.
    m_firstClick = -1;
    // The place is read before the list is hidden. If it is hidden already, the place stored
    // earlier stays.
    if (codex.menuList().isShown())
        m_top = codex.menuList().top();
    setShown(codex.menuList(), false);
}

} // namespace screens
