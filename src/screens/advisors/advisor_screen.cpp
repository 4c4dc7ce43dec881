/*
 * Runs the advisor window as a modal loop over a set of pages that live as long as it does. `run`
 * prepares and shows the current page and blocks until the window is hidden; tabs, keys and
 * callers change pages through `selectPage`. A page may refuse to go, so `hide` and `selectPage`
 * ask it first by `closeCurrent`, whereas the end of `run` and `onGameLeft` hide it without
 * asking. The window draws background, head and tabs on its own canvas, and the page comes last,
 * on top of them.
 */
#include "screens/advisors/advisor_screen.h"

#include "engine/engine.h"
#include "engine/graphics/gl_overlay.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/popups/advisor_portraits.h"
#include "interface/popups/popups.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/sheet.h"
#include "rules/ports/sound.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;

constexpr int kTabHintLeft = 66;
constexpr int kTabHintHeight = 14;
constexpr auto kCrossHairColour = engine::Colour::raw(0x03FF);
constexpr int kCrossHairAlpha = 192;

// In the order of the pictures in a row of the tab sheet; the count is the step from one advisor's
// row to the next.
enum TabLook { Normal, Hovered, Selected, kTabLookCount };

std::optional<int> tabAt(Point at)
{
    for (int tab = 0; tab < kAdvisorCount; ++tab) {
        if (pointInRect(advisorTab(tab), at))
            return tab;
    }
    return std::nullopt;
}

} // namespace

// `m_pages` is filled from `*this`, so it has to stay declared after `m_context`, which the pages'
// constructors read.
AdvisorScreen::AdvisorScreen(interface::Context& context)
    : ImageWidget(context.engine()), GameListener(context), m_context(context), m_advice(context), m_territory(context),
      m_pages(makeAdvisorPages(*this))
{
    setName("ADVISORS");
    setupInRect(Rect::at({}, kScreenSize));
    setAnimated(true);
    for (const auto& each : m_pages) {
        each->setupInRect(clientBounds(), engine::WidgetFlag::Transparent, this);
        // A page lies over the whole window and gets the clicks on the tabs too, so it hands them
        // back here.
        each->callbacks().mouse[engine::MouseEvent::LeftClick] = [this](Point at) { onTabClick(at); };
        each->loadArt();
    }
}

void AdvisorScreen::onRulesChanged()
{
    for (const auto& each : m_pages)
        each->onRulesLoaded();
}

void AdvisorScreen::onGameLeft()
{
    if (isShown()) {
        current().hide();
        ImageWidget::hide();
    }
    m_territory.release();
    // Makes the next `refreshTerritory` build the map from scratch instead of rebuilding what has
    // been released.
    m_territoryBuilt = false;
    for (const auto& each : m_pages)
        each->forgetGame();
}

void AdvisorScreen::run()
{
    if (isShown())
        return;
    if (!m_tabSprites.front())
        interface::loadCells(engine(), m_tabSprites, kAdvisorTabCells);
    m_closingKey.reset();
    m_hoveredTab.reset();
    centreOnScreen();
    show(engine::ShowFlag::NoDraw);
    refreshCurrent();
    runModal();

    // The run also ends when the program does, whatever the page wants.
    current().hide();
    ImageWidget::hide();
    // Passed on after both are hidden, so that this window is gone when the key takes effect.
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

void AdvisorScreen::close()
{
    m_context.playSound(rules::Sound::PageTurn);
    hide();
    m_context.mainScreen().redrawControlPanel();
}

void AdvisorScreen::hide()
{
    if (isShown() && closeCurrent())
        ImageWidget::hide();
}

void AdvisorScreen::stepAside(const std::function<void()>& showOther)
{
    const AdvisorPageId left = m_currentPage;
    // Kept to compare addresses, never to be read: the game may be gone by then.
    const rules::GameState* const game = &m_context.game();
    hide();
    if (isShown())
        return;
    showOther();
    if (m_context.isProgramEnding() || !m_context.isPlaying() || &m_context.game() != game)
        return;

    // The loop of `run` is still under way further up, and goes on as long as this is the modal widget.
    m_currentPage = left;
    runModal(engine::ModalMode::EnterOnly);
    show(engine::ShowFlag::NoDraw);
    // Without `prepare`: the page comes back with the advice it had and no page-turn sound.
    current().show(engine::ShowFlag::NoDraw);
    redraw();
}

bool AdvisorScreen::closeCurrent()
{
    if (!current().mayClose())
        return false;
    current().hide();
    m_context.mainScreen().view().requestRedraw();
    return true;
}

void AdvisorScreen::selectPage(AdvisorPageId id)
{
    // While hidden, the choice is merely noted and the old page is not asked; `run` prepares the
    // new one.
    if (id == m_currentPage || (isShown() && !closeCurrent()))
        return;
    m_currentPage = id;
    if (isShown())
        refreshCurrent();
}

void AdvisorScreen::refreshCurrent()
{
    // First, since drawing the head needs the mood of the advice chosen here.
    current().prepare();
    current().show(engine::ShowFlag::NoDraw);
    redraw();
}

void AdvisorScreen::draw()
{
    AdvisorPage& shown = current();
    canvas().clear(interface::kBlack);
    shown.background().drawSolid(canvas(), {});
    if (const auto advisor = shown.advisorIndex())
        m_context.popups().advisors().portrait({*advisor, m_advice.mood()}).draw(canvas(), kAdvisorHead.topLeft());
    drawTabs();
    if (shown.isShown())
        shown.redraw();
}

void AdvisorScreen::drawTabs()
{
    for (int tab = 0; tab < kAdvisorCount; ++tab) {
        const TabLook look = tab == static_cast<int>(m_currentPage) ? Selected : tab == m_hoveredTab ? Hovered : Normal;
        // Hovering over Military, tab 2, takes picture 2 * 3 + 1 = 7.
        m_tabSprites[tab * kTabLookCount + look].draw(canvas(), advisorTab(tab).topLeft());
    }
}

bool AdvisorScreen::hoverTab(Point at)
{
    const std::optional<int> tab = tabAt(at);
    // Nothing is redrawn while the pointer stays on one tab, and the hint keeps the height at
    // which the pointer came in.
    if (std::exchange(m_hoveredTab, tab) == tab)
        return tab.has_value();

    redraw();
    if (!tab) {
        desktop().hideWidgetHint();
        return false;
    }
    const std::string hint = m_context.popups().advisors().title(static_cast<interface::Advisor>(*tab));
    const int width = m_context.fonts().small().textWidth(hint);
    showHint(hint, rectLocalToScreen(Rect::at(kTabHintLeft, at.y, width, kTabHintHeight)));
    return true;
}

void AdvisorScreen::onTabClick(Point at)
{
    if (const auto tab = tabAt(at)) {
        desktop().hideWidgetHint();
        selectPage(static_cast<AdvisorPageId>(*tab));
    }
}

void AdvisorScreen::onMouseWheel(int delta, Point at)
{
    current().onMouseWheel(delta, at);
}

bool AdvisorScreen::onCommandKey(char character, engine::KeyCode key)
{
    // The page comes first and may use up any key. A code that does not equal its own bare key
    // stops here too.
    if (current().onCommandKey(character, key) || key != key.key)
        return true;

    if (key == Key::Enter || key == Key::Escape) {
        close();
    } else if (key.key >= Key::F1 && key.key <= Key::F6) {
        // F1 to F6 give ids 0 to 5, so F3 opens Military. Plain and Tovrin have no key.
        selectPage(static_cast<AdvisorPageId>(static_cast<int>(key.key) - static_cast<int>(Key::F1)));
    } else if (key.key >= Key::F7 && key.key <= Key::F11) {
        // A page that will not let the player go keeps the key from being passed on later.
        hide();
        if (!isShown())
            m_closingKey = key;
    }
    return true;
}

bool AdvisorScreen::keepModal()
{
    current().tickAdvice();
    return true;
}

void AdvisorScreen::refreshTerritory()
{
    if (std::exchange(m_territoryBuilt, true))
        m_territory.rebuild();
    else
        m_territory.build(kTerritorySize, /*withTerritory=*/true);
    m_territory.repaintTiles(/*all=*/true);
}

void AdvisorScreen::drawTerritory(engine::Canvas& target, Point at, std::optional<core::TilePos> marked)
{
    m_territory.draw(target, at, interface::MiniMapOption::NoViewFrame);
    const std::optional<Point> pixel = marked ? m_territory.tileToPixel(*marked) : std::nullopt;
    if (!pixel)
        return;

    const Rect area = Rect::at(at, m_territory.size());
    // The tile's place is relative to the map: with the map at (500, 40) and the tile at (120,
    // 60), the lines cross at (620, 100).
    const Point cross = at + *pixel;
    engine::GlOverlay lines;
    lines.begin(target);
    lines.setColour(kCrossHairColour);
    lines.setAlpha(kCrossHairAlpha);
    lines.drawLine({area.left, cross.y}, {area.right, cross.y});
    lines.drawLine({cross.x, area.top}, {cross.x, area.bottom});
}

} // namespace screens
