#pragma once

#include "engine/graphics/sprite.h"
#include "interface/context.h"
#include "interface/map/mini_map_layer.h"
#include "screens/advisors/advisor_advice.h"
#include "screens/advisors/advisor_page.h"
#include "screens/advisors/advisor_sheets.h"

namespace screens {

/// The first six are those of the advisors, in their order, and have tabs.
enum class AdvisorPageId { Domestic, Trade, Military, Foreign, Culture, Science, Plain, Tovrin };

/// The window that holds the advisors' pages and shows one at a time. Its own canvas has the page's background, the
/// advisor's head and the tabs.
class AdvisorScreen final : public engine::ImageWidget, private interface::GameListener {
public:
    explicit AdvisorScreen(interface::Context& context);

    interface::Context& context() const { return m_context; }
    AdvisorAdvice& advice() { return m_advice; }

    template <typename Page = AdvisorPage>
    Page& page(AdvisorPageId id) const
    {
        return static_cast<Page&>(*m_pages[static_cast<std::size_t>(id)]);
    }
    AdvisorPageId currentPage() const { return m_currentPage; }
    /// Does nothing when the page on display may not close.
    void selectPage(AdvisorPageId id);

    /// Shows the current page, and returns when the screen has been closed. Does nothing while it is open.
    void run();
    /// As the exit button does.
    void close();
    /// Closes it without a sound, if the page may close.
    void hide() override;
    /// Leaves the display to another screen, such as a city's, for as long as `show` takes.
    void stepAside(const std::function<void()>& showOther);

    /// Lights and names the tab under the pointer; true when there is one.
    bool hoverTab(engine::Point at);

    /// Brings the territory map up to date; a page that draws it calls this in `prepare`.
    void refreshTerritory();
    /// With a cross-hair through the tile, if one is given.
    void drawTerritory(engine::Canvas& target, engine::Point at, std::optional<core::TilePos> marked);

    void draw() override;
    bool keepModal() override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onMouseWheel(int delta, engine::Point at) override;

private:
    void onRulesChanged() override;
    void onGameLeft() override;

    AdvisorPage& current() const { return page(m_currentPage); }
    bool closeCurrent();
    void refreshCurrent();
    void onTabClick(engine::Point at);
    void drawTabs();

    interface::Context& m_context;
    AdvisorAdvice m_advice;
    interface::MiniMapLayer m_territory;
    bool m_territoryBuilt = false;
    std::array<engine::Sprite, kAdvisorTabCells.count> m_tabSprites;
    std::vector<std::unique_ptr<AdvisorPage>> m_pages;
    AdvisorPageId m_currentPage = AdvisorPageId::Domestic;
    std::optional<int> m_hoveredTab;
    std::optional<engine::KeyCode> m_closingKey;
};

/// One of each page, in the order of their ids.
std::vector<std::unique_ptr<AdvisorPage>> makeAdvisorPages(AdvisorScreen& screen);

} // namespace screens
