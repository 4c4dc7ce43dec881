/*
 * Runs the screen on which encyclopedia pages are read, from opening and drawing them to walking
 * between them. Page changes go through openPage, which sets m_currentPage, keeps m_history and
 * either starts the modal show or asks for a redraw. draw then rebuilds what depends on the page,
 * including the link spots that the mouse handlers test afterwards. m_head marks the place in the
 * history from which back and forward step. The art is held only while show is running, so drawing
 * has to happen within it.
 */
#include "screens/encyclopedia/lorecodex.h"

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/setup_sheets.h"
#include "interface/style/sheet.h"
#include "rules/game/game_state.h"
#include "screens/common/controls.h"
#include "screens/encyclopedia/lorecodex_layout.h"
#include "screens/encyclopedia/lorecodex_pages.h"
#include "screens/encyclopedia/lorecodex_text.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using Layout = LorecodexLayout;
using rules::Sound;

constexpr int kLetterCount = 26;
constexpr std::string_view kLinkWarningTitle = "WARNING!";
constexpr std::string_view kLinkWarning = "Maximum hypertext links exceeded!";

// The same picture for each state makes a button that looks the same whether or not the mouse is
// on it. The result holds pointers, so the sprite must outlive the button's use of it.
engine::StatePictures allStates(const engine::Sprite& sprite)
{
    return {&sprite, &sprite, &sprite};
}

/// The hand over whatever leads to a page, whatever the player's choice of cursors; the arrow elsewhere.
void pointAtLink(engine::Widget& widget, bool overLink)
{
    const platform::Cursor wanted = overLink ? platform::Cursor::Hand : platform::Cursor::Arrow;
    if (widget.systemCursor() != wanted)
        widget.setSystemCursor(wanted);
}

} // namespace

// Loaded by loadArt at the start of show and dropped by releaseArt at its end; connector and
// placeButtons read it without a check, so they may be called only in between.
struct Lorecodex::Art {
    interface::Sprites<3> forward, back, previous, next, up, description;
    interface::Sprites<8> connectors;
};

Lorecodex::Lorecodex(interface::Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context), m_labels(context.labels()),
      m_buttons(engine::arrayOf<engine::PushButton, static_cast<int>(Command::Count)>(context.engine())),
      m_rowBar(context.engine()), m_columnBar(context.engine())
{
    setName("LORECODEX");
    // Without loaded rules there is nothing to index yet; onRulesChanged builds the index when
    // they arrive.
    if (context.game().scenario.loadedOk)
        buildIndex();
}

// Defaulted here, where Art is a complete type, because destroying m_art needs its full
// definition.
Lorecodex::~Lorecodex() = default;

const core::RuleSet& Lorecodex::rules() const
{
    return m_context.game().scenario;
}

void Lorecodex::buildIndex()
{
    m_menuList.reset();
    m_index.build(m_context.engine(), rules(), m_labels);
    // Page numbers belong to the index that was just replaced, so the current page and the
    // history, which store such numbers, go with it. m_head has to be moved too, since clearing
    // the history leaves it on an entry that no longer exists.
    m_currentPage = -1;
    m_history.clear();
    m_head = m_history.end();
}

void Lorecodex::onRulesChanged()
{
    buildIndex();
}

void Lorecodex::onGameLeft()
{
    if (m_isOpen)
        close();
}

// Opening pages.

void Lorecodex::openPage(int page, bool pushHistory)
{
    // The old page is left first, while m_currentPage still names it.
    if (m_isOpen)
        leaveCurrent();
    char letter = 0;
    if (LorecodexPage* target = m_index.page(page)) {
        m_currentPage = page;
        target->showingDescription = false;
        if (const auto* menu = dynamic_cast<const MenuPage*>(target))
            letter = menu->chosenLetter();
    } else {
        // An unknown number is no error: -1 stays current and draw shows the empty page.
        m_currentPage = -1;
    }
    m_warnedOfLinks = false;

    // On a closed screen the history starts afresh with this one page. show returns only when the
    // screen has been closed again, so nothing may follow it here.
    if (!m_isOpen) {
        m_history.assign(1, {m_currentPage, letter});
        m_head = m_history.begin();
        show();
        return;
    }
    if (pushHistory) {
        // A new page cuts off whatever lay ahead: with the history A, B, C and the head at B,
        // opening D leaves A, B, D. Opening the current page again adds no entry but still cuts,
        // and only renews the letter.
        m_history.erase(std::next(m_head), m_history.end());
        if (m_head->page != m_currentPage)
            m_head = m_history.insert(m_history.end(), {m_currentPage, 0});
        m_head->letter = letter;
    }
    // onCommand clears m_linkSound when a button has already made its own sound. It is set again
    // here, so the silence lasts for one opening.
    if (m_linkSound)
        m_context.playSound(Sound::Select);
    m_linkSound = true;
    redraw();
}

void Lorecodex::openPageByKey(std::string_view key, bool pushHistory)
{
    openPage(m_index.pageIndexByKey(key), pushHistory);
}

void Lorecodex::leaveCurrent()
{
    if (LorecodexPage* page = m_index.page(m_currentPage))
        page->leave(*this);
}

// The head moves first, and false keeps openPage from cutting the entries ahead or overwriting the
// letter that this entry remembers.
void Lorecodex::openFromHistory(History::iterator node)
{
    m_head = node;
    openPage(node->page, false);
}

// The screen's life.

void Lorecodex::show()
{
    m_hoverLetter = kNoLetter;
    m_linkSound = true;
    loadArt();

    // The layout is made for 1024 by 768 and centred on larger screens: at 1280 by 1024 the window
    // moves 128 to the right and 128 down.
    const engine::Size screen = engine().screenSize();
    const Point corner{(screen.width - 1024) / 2 + Layout::kWindowCorner.x,
                       (screen.height - 768) / 2 + Layout::kWindowCorner.y};
    setupInRect(Rect::at(corner, Layout::kWindow));
    canvas().setLinkTextColours(kLinkBlue);

    m_rowBar.setup(Layout::kRowBar, *this, 0);
    m_columnBar.setup(Layout::kColumnBar, *this, 1);
    // The bars redraw only themselves, so the screen is drawn again here, or the grid would not follow them.
    m_rowBar.changeCallback = [this](int, int position) {
        m_gridScroll.row = position;
        redraw();
    };
    m_columnBar.changeCallback = [this](int, int position) {
        m_gridScroll.column = position;
        redraw();
    };
    hideGridBars();
    m_context.playSound(Sound::PageTurn);
    // Set before the modal loop starts, so that pages opened from within it take the path for an
    // open screen in openPage instead of calling show again.
    m_isOpen = true;
    ImageWidget::show();
    runModal();

    // From here on the screen is closed and is taken apart. The page is left before the art is
    // released and the bars are reset, so it still finds them in place.
    m_isOpen = false;
    leaveCurrent();
    releaseArt();
    m_history.clear();
    m_head = m_history.end();
    hideGridBars();
    m_gridScroll = {};
    // The buttons were given pictures from the art that has just been released, so they must not
    // keep them until the next opening.
    for (engine::PushButton& button : m_buttons)
        button.reset();
    m_rowBar.reset();
    m_columnBar.reset();
    reset();
}

void Lorecodex::close()
{
    // Hiding ends the modal loop; the cleaning up is done by show after runModal returns.
    hide();
}

void Lorecodex::loadArt()
{
    m_art = std::make_unique<Art>();
    engine::Engine& engine = m_context.engine();
    interface::loadCells(engine, m_art->forward, kForwardCells);
    interface::loadCells(engine, m_art->back, kBackCells);
    interface::loadCells(engine, m_art->previous, kPreviousCells);
    interface::loadCells(engine, m_art->next, kNextCells);
    interface::loadCells(engine, m_art->up, kUpCells);
    interface::loadCells(engine, m_art->description, interface::kDescriptionButtonCells);
    interface::loadCells(engine, m_art->connectors, kConnectorCells);
}

void Lorecodex::releaseArt()
{
    m_art.reset();
}

const engine::Sprite& Lorecodex::connector(int piece) const
{
    return m_art->connectors.at(piece);
}

const engine::Sprite& Lorecodex::picture(std::string_view file) const
{
    return m_context.art().picture(file);
}

const engine::Font& Lorecodex::font(int size) const
{
    return m_context.fonts().getFont(size);
}

void Lorecodex::useBodyFonts()
{
    const interface::Fonts& fonts = m_context.fonts();
    using engine::FontStyle;
    canvas().setFonts(fonts.getFont(Layout::kBodySize), &fonts.getFont(Layout::kBodySize, FontStyle::Bold),
                      &fonts.getFont(Layout::kBodySize, FontStyle::Italic),
                      &fonts.getFont(Layout::kBodySize, FontStyle::Underline));
    canvas().setTextColours(interface::kBlack);
    canvas().setBraceTextColours(interface::kBlack);
    canvas().setBracketTextColours(interface::kBlack);
    canvas().setLinkTextColours(kLinkBlue);
}

// Drawing.

void Lorecodex::draw()
{
    // Links and entry spots are collected anew by each drawing. Without this, places from the page
    // before would still answer clicks, and old spots would count towards the limit on links.
    canvas().clearLinks();
    m_entrySpots.clear();
    m_surplusLinks = 0;
    m_textBottom = 0;
    LorecodexPage* page = m_index.page(m_currentPage);
    // A page's own background goes with its main view; its description and a missing page use the
    // first file.
    const int background = page && !page->showingDescription ? backgroundOf(page->category()) : 0;
    // The offset of minus the window corner lines the picture up with the layout's screen rather
    // than with the window.
    picture(kBackgroundFiles[background]).drawSolid(canvas(), -Layout::kWindowCorner);

    canvas().setTextColours(interface::kBlack);
    canvas()
        .withFont(font(Layout::kScreenTitleSize))
        ->drawTextRightAt(m_labels[PediaLabel::ScreenTitle], Layout::kScreenTitleEnd);
    drawAlphabet();
    placeButtons();

    if (!page) {
        drawEmptyPage();
    } else {
        page->draw(*this);
        placeDescriptionButton(*page);
    }
    // Comes last, because the surplus is known only after the page has added its links.
    warnOfSurplusLinks();
}

void Lorecodex::drawEmptyPage()
{
    // The page shown before may have left the button visible.
    setShown(m_buttons[static_cast<int>(Command::Description)], false);
    picture(categoryBarFile(Category::Placeholder)).draw(canvas(), Layout::kEmptyBar);
    canvas().setTextColours(interface::kBlack);
    canvas().withFont(font(Layout::kTitleSize))->drawText(m_labels[PediaLabel::NoPage], Layout::kLowTitle);
}

void Lorecodex::placeButtons()
{
    const auto place = [&](Command command, Point at, const engine::StatePictures& pictures) {
        engine::PushButton& button = m_buttons[static_cast<int>(command)];
        // draw comes here each time, so a button is set up once per opening and afterwards only
        // moved and given its current pictures.
        if (!button.isCreated()) {
            button.setupWithIcons(static_cast<int>(command), at, *this, pictures);
            button.setSilent(true);
            button.clickCallback = [this, command](int) { onCommand(command); };
        } else {
            button.moveTo(at);
            button.setIcons(pictures);
        }
        button.show();
        button.redraw();
    };
    const LorecodexPage* page = m_index.page(m_currentPage);
    const bool onMain = page && page->category() == Category::MainMenu;
    // nextInCategory does nothing on the main menu, so the step buttons, and Up with them, keep
    // one unchanging picture there.
    const auto states = [&](const interface::Sprites<3>& sprites) {
        return onMain ? allStates(sprites[0]) : engine::statePictures(sprites);
    };

    const interface::ButtonStates& close = m_context.art().closeButtonStates;
    place(Command::Close, {Layout::kCloseCentreX - close[0].width() / 2, Layout::kCloseY},
          engine::statePictures(close));
    place(Command::Up, {Layout::kUpCentreX - m_art->up[0].width() / 2, Layout::kUpY}, states(m_art->up));
    // The step buttons stand half a width away from their marks: with a picture 20 wide, Previous
    // spans from 30 to 10 left of kPreviousRight, and Next begins 10 right of kNextLeft.
    const int w = m_art->previous[0].width();
    place(Command::Previous, {Layout::kPreviousRight - w / 2 - w, Layout::kStepY}, states(m_art->previous));
    place(Command::Next, {Layout::kNextLeft + m_art->next[0].width() / 2, Layout::kStepY}, states(m_art->next));
    // An arrow with nowhere to go shows its third picture in all states. It can still be clicked,
    // and goForward and goBack then do nothing.
    place(Command::Forward, Layout::kForward,
          canGoForward() ? engine::statePictures(m_art->forward) : allStates(m_art->forward[2]));
    place(Command::Back, Layout::kBack, canGoBack() ? engine::statePictures(m_art->back) : allStates(m_art->back[2]));
}

void Lorecodex::placeDescriptionButton(const LorecodexPage& page)
{
    engine::PushButton& button = m_buttons[static_cast<int>(Command::Description)];
    // A page without a description has nothing to switch to. The button may not have been created
    // yet, which setShown allows for by hiding only what is shown.
    if (page.description().empty()) {
        setShown(button, false);
        return;
    }
    const bool isConcept = page.category() == Category::Concept || page.category() == Category::Race;
    // The caption names what a click leads to, not what is on view: Description or More on the
    // main view, Overview or Less on the description.
    const std::string& caption = page.showingDescription
                                     ? m_labels[isConcept ? PediaLabel::Less : PediaLabel::Overview]
                                     : m_labels[isConcept ? PediaLabel::More : PediaLabel::Description];
    if (!button.isCreated()) {
        button.setupWithIcons(static_cast<int>(Command::Description), Layout::kDescriptionButton.topLeft(), *this,
                              engine::statePictures(m_art->description));
        button.setSilent(true);
        button.clickCallback = [this](int) { onCommand(Command::Description); };
    }
    button.setFont(font(Layout::kBodySize));
    button.setCaption(caption);
    button.show();
    button.redraw();
}

// Answers the letter that the alphabet marks: that of the chosen entry on a menu, or of the title
// on another page. 0 means none and matches no letter in drawAlphabet.
char Lorecodex::currentInitial() const
{
    const LorecodexPage* page = m_index.page(m_currentPage);
    if (!page)
        return 0;
    if (const auto* menu = dynamic_cast<const MenuPage*>(page)) {
        // The list is shared by the menus: until this menu shows it again, it holds another menu's choice.
        int chosen = menu->selectedEntry();
        if (m_menuList.isCreated() && m_menuList.isShown()) {
            const int selected = m_menuList.model().selectedIndex;
            // The rows carry page numbers as their values. Without a valid selection, -1 finds no
            // page and so gives no initial.
            chosen = selected >= 0 && selected < static_cast<int>(m_menuList.model().items.size())
                         ? m_menuList.model().items[selected].value
                         : -1;
        }
        const LorecodexPage* entry = m_index.page(chosen);
        return entry ? initialOf(entry->title()) : 0;
    }
    return initialOf(page->title());
}

void Lorecodex::drawAlphabet()
{
    const engine::Font& letters = font(Layout::kHeadingSize);
    const char initial = currentInitial();
    const engine::Canvas::FontScope scope = canvas().withFont(letters);
    for (int i = 0; i < kLetterCount; ++i) {
        const char letter = static_cast<char>('A' + i);
        // The letter under the mouse wins over the initial of the page.
        const engine::Colour colour = i == m_hoverLetter  ? kHoverLetter
                                      : letter == initial ? kInitialLetter
                                                          : interface::kBlack;
        canvas().setTextColours(colour);
        const Point centre{Layout::kFirstLetterCentre.x + Layout::kLetterCell.width * (i % Layout::kLettersPerRow),
                           Layout::kFirstLetterCentre.y + Layout::kLetterCell.height * (i / Layout::kLettersPerRow) +
                               (Layout::kLetterCell.height - letters.lineHeight()) / 2};
        canvas().drawTextCentredAt(std::string(1, letter), centre);
    }
    canvas().setTextColours(interface::kBlack);
}

void Lorecodex::redrawAlphabet()
{
    if (!m_isOpen)
        return;
    redraw();
}

void Lorecodex::drawEntry(int page, Point at, EntryStyle style)
{
    LorecodexPage* entry = m_index.page(page);
    if (!entry)
        return;
    entry->drawSmallIcon(*this, at, canvas());
    const engine::Font& heading = font(Layout::kHeadingSize);
    const engine::Canvas::FontScope scope = canvas().withFont(heading);
    canvas().setTextColours(interface::kBlack);
    const int y = at.y + Layout::kEntrySide + 2;
    switch (style) {
    case EntryStyle::Centred: canvas().drawTextCentredAt(entry->title(), {at.x + 19, y}); break;
    case EntryStyle::RightAligned:
        canvas().drawTextRightAt(shortenTitle(heading, entry->title(), 130, false), {at.x + 36, y});
        break;
    case EntryStyle::LeftAligned: canvas().drawText(shortenTitle(heading, entry->title(), 130, true), {at.x, y}); break;
    case EntryStyle::CentredShort:
        // A box 90 wide that begins 26 left of the icon has its middle at at.x + 19, the same
        // centre line as the Centred style.
        canvas().drawTextCentredInWidth(shortenTitle(heading, entry->title(), 90, true), {at.x - 26, y}, 90);
        break;
    }
}

void Lorecodex::addLinkSpot(int page, Point at)
{
    // Links in the text and icon spots share one limit. An entry beyond it gets no spot, so it
    // cannot be clicked, and is only counted for the warning.
    if (std::ssize(canvas().links()) + std::ssize(m_entrySpots) >= kMostLinks) {
        ++m_surplusLinks;
        return;
    }
    m_entrySpots.push_back({Rect::at(at, {Layout::kEntrySide, Layout::kEntrySide}), page});
}

void Lorecodex::warnOfSurplusLinks()
{
    // A page may be drawn many times, but the flag lets the warning appear once per opening;
    // openPage clears it.
    if (m_surplusLinks == 0 || std::exchange(m_warnedOfLinks, true))
        return;
    platform::backend().messageBox(kLinkWarningTitle, kLinkWarning);
}

void Lorecodex::drawCover(Cover cover)
{
    picture(kCoverFiles[static_cast<int>(cover)]).draw(canvas(), -Layout::kWindowCorner);
}

void Lorecodex::setUpGridBars(int rowRange, int columnRange)
{
    // Only the first call after hideGridBars has an effect, so a redraw that a bar itself caused
    // does not set its range and position again.
    if (std::exchange(m_gridScroll.isSetUp, true))
        return;
    m_rowBar.setRange(0, std::max(rowRange, 0));
    m_rowBar.setPosition(m_gridScroll.row);
    // A range of zero or less means that the grid fits, and the bar stays hidden.
    setShown(m_rowBar, rowRange > 0);
    m_columnBar.setRange(0, std::max(columnRange, 0));
    m_columnBar.setPosition(m_gridScroll.column);
    setShown(m_columnBar, columnRange > 0);
}

void Lorecodex::hideGridBars()
{
    setShown(m_rowBar, false);
    setShown(m_columnBar, false);
    // Also forgets that the bars were set up, so the next setUpGridBars starts at the top left
    // with new ranges.
    m_gridScroll = {};
}

// The letter is kept in the history entry rather than the page, so each visit to a menu can have
// its own. Without a history it is dropped.
void Lorecodex::rememberLetter(char letter)
{
    if (m_head != m_history.end())
        m_head->letter = letter;
}

char Lorecodex::rememberedLetter() const
{
    return m_head != m_history.end() ? m_head->letter : 0;
}

// Navigation.

bool Lorecodex::canGoBack() const
{
    return m_head != m_history.end() && m_head != m_history.begin();
}

bool Lorecodex::canGoForward() const
{
    // The first test must stay first: stepping past the end of an empty history is undefined.
    return m_head != m_history.end() && std::next(m_head) != m_history.end();
}

void Lorecodex::goBack()
{
    if (canGoBack())
        openFromHistory(std::prev(m_head));
}

void Lorecodex::goForward()
{
    if (canGoForward())
        openFromHistory(std::next(m_head));
}

void Lorecodex::goUp()
{
    const LorecodexPage* page = m_index.page(m_currentPage);
    // Without a current page, up leads to the main menu. The move enters the history like any
    // other opening.
    openPage(m_index.pageFor(page ? menuOfCategory(page->category()) : Menu::Main));
}

void Lorecodex::nextInCategory(int step)
{
    const LorecodexPage* page = m_index.page(m_currentPage);
    if (!page) {
        openPage(m_index.pageFor(Menu::Main));
        return;
    }
    if (page->category() == Category::MainMenu)
        return;
    const int count = m_index.pageCount();
    // Pages of one category need not be neighbours, so the search steps through the whole index
    // and wraps: with 10 pages, one step back from page 0 gives (-1 + 10) % 10 = 9. The last
    // offset lands on the current page again, so a category of one page reopens that page.
    for (int offset = 1; offset <= count; ++offset) {
        const int candidate = ((m_currentPage + step * offset) % count + count) % count;
        if (m_index.page(candidate)->category() == page->category()) {
            openPage(candidate);
            return;
        }
    }
}

void Lorecodex::onCommand(Command command)
{
    switch (command) {
    case Command::Close:
        m_context.playSound(Sound::Cancel);
        close();
        return;
    case Command::Next:
    case Command::Previous:
    case Command::Up:
        // The button sounds here, so openPage must not add the sound of a link.
        m_linkSound = false;
        m_context.playSound(Sound::SliderUp);
        if (command == Command::Up)
            goUp();
        else
            nextInCategory(command == Command::Next ? 1 : -1);
        return;
    case Command::Forward:
    case Command::Back:
        m_linkSound = false;
        m_context.playSound(Sound::SliderDown);
        if (command == Command::Forward)
            goForward();
        else
            goBack();
        return;
    case Command::Description:
        m_context.playSound(Sound::Select);
        // The choice is kept in the page itself, and openPage sets it back to the main view at the
        // next opening.
        if (LorecodexPage* page = m_index.page(m_currentPage))
            page->showingDescription = !page->showingDescription;
        redraw();
        return;
    case Command::Count: return;
    }
}

bool Lorecodex::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // Held Shift, Control or Alt make another key, which moves nothing.
    if (key != key.key)
        return true;
    // The keys leave m_linkSound alone, so the sound of a page change comes from openPage and not
    // from here.
    switch (key.key) {
    case Key::Escape: close(); break;
    case Key::Left:
    case Key::Numpad4: goBack(); break;
    case Key::Up:
    case Key::Numpad8: goUp(); break;
    case Key::Right:
    case Key::Numpad6: goForward(); break;
    default: break;
    }
    // Keys that do nothing here are answered with true as well.
    return true;
}

bool Lorecodex::onLinkActivated(int /*link*/, int page)
{
    openPage(page);
    return true;
}

bool Lorecodex::onDropLinkActivated(int /*link*/, std::string_view key)
{
    openPageByKey(key);
    return true;
}

// Gives the cell of the letter grid, counted along the lines from 0. The grid may have cells after
// Z, so callers must compare the result with kLetterCount.
std::optional<int> Lorecodex::letterAt(Point at)
{
    const Rect& grid = Layout::kLetterGrid;
    if (at.x < grid.left || at.x >= grid.right || at.y < grid.top || at.y >= grid.bottom)
        return std::nullopt;
    return Layout::kLettersPerRow * ((at.y - grid.top) / Layout::kLetterCell.height) +
           (at.x - grid.left) / Layout::kLetterCell.width;
}

// The pointer goes into m_entrySpots and is good only until the next drawing clears them.
const Lorecodex::EntrySpot* Lorecodex::entrySpotAt(Point at) const
{
    const auto found =
        std::ranges::find_if(m_entrySpots, [&](const EntrySpot& spot) { return spot.area.contains(at); });
    return found == m_entrySpots.end() ? nullptr : &*found;
}

void Lorecodex::onMouseMove(Point at)
{
    if (const std::optional<int> letter = letterAt(at)) {
        // A cell beyond the letters counts as no letter.
        const auto hover = static_cast<std::uint8_t>(*letter < kLetterCount ? *letter : kNoLetter);
        // Redraws only when the letter changes, since redrawAlphabet draws the whole screen and
        // the mouse moves often.
        if (std::exchange(m_hoverLetter, hover) != hover)
            redrawAlphabet();
        pointAtLink(*this, false);
        return;
    }
    if (std::exchange(m_hoverLetter, kNoLetter) != kNoLetter)
        redrawAlphabet();
    pointAtLink(*this, canvas().linkSpots().hitTest(at) || entrySpotAt(at));
}

void Lorecodex::onLeftClick(Point at)
{
    if (const EntrySpot* spot = entrySpotAt(at)) {
        // The number is copied because opening the page may draw it, and draw clears the list that
        // holds the spot.
        const int page = spot->page;
        openPage(page);
        return;
    }
    const std::optional<int> letter = letterAt(at);
    if (!letter) {
        if (std::exchange(m_hoverLetter, kNoLetter) != kNoLetter)
            redrawAlphabet();
        return;
    }
    const LorecodexPage* page = m_index.page(m_currentPage);
    if (*letter >= kLetterCount || !page)
        return;
    m_hoverLetter = static_cast<std::uint8_t>(*letter);
    // On a menu the letter applies to that menu; on another page it leads to the menu of the
    // page's category.
    const int target = isMenu(page->category()) ? m_currentPage : m_index.pageFor(menuOfCategory(page->category()));
    // Must come before openPage, which reads the chosen letter for the history. A click on the
    // third cell gives 'A' + 2, which is 'C'.
    if (auto* menu = dynamic_cast<MenuPage*>(m_index.page(target)))
        menu->setChosenLetter(static_cast<char>('A' + *letter));
    openPage(target);
}

} // namespace screens
