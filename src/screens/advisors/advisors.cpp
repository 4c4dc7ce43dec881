/*
 * Puts the advisor window behind the `AdvisorScreens` interface and makes its pages. One window is
 * kept for the life of the object, so the current page outlasts a closing and `openCurrent`
 * returns to it. Opening a closed window blocks until it is closed again.
 */
#include "screens/advisors/advisors.h"

#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/culture_page.h"
#include "screens/advisors/domestic_page.h"
#include "screens/advisors/foreign_page.h"
#include "screens/advisors/military_page.h"
#include "screens/advisors/science_page.h"
#include "screens/advisors/tovrin_page.h"
#include "screens/advisors/trade_page.h"
#include "screens/advisors/wonders_screen.h"

namespace screens {
namespace {

class Advisors final : public interface::AdvisorScreens {
public:
    explicit Advisors(interface::Context& context) : m_screen(context) {}

    void open(interface::Advisor page) override
    {
        // Before `run`, which shows whatever page is current. If the window is already open, this
        // call changes the page and `run` returns at once.
        m_screen.selectPage(static_cast<AdvisorPageId>(page));
        m_screen.run();
    }

    void openCurrent() override { m_screen.run(); }
    void closeCurrent() override { m_screen.hide(); }
    void openWonders() override { WondersAdvisorScreen(m_screen.context()).open(); }

    void chooseResearch() override { open(interface::Advisor::Science); }

    void stealTechnology(rules::Leader& thief, rules::City& target) override
    {
        auto& science = m_screen.page<ScienceAdvisorScreen>(AdvisorPageId::Science);
        // The theft has to begin before `open` prepares and draws the page.
        science.beginTheft(thief, target);
        open(interface::Advisor::Science);
        science.endTheft();
    }

private:
    AdvisorScreen m_screen;
};

} // namespace

// The order is binding: `AdvisorScreen::page` takes the id as an index and casts without a check,
// so Science must be at 5 and Tovrin at 7.
std::vector<std::unique_ptr<AdvisorPage>> makeAdvisorPages(AdvisorScreen& screen)
{
    std::vector<std::unique_ptr<AdvisorPage>> pages;
    pages.push_back(std::make_unique<DomesticAdvisorScreen>(screen));
    pages.push_back(std::make_unique<TradeAdvisorScreen>(screen));

    pages.push_back(std::make_unique<MilitaryAdvisorScreen>(screen));
    pages.push_back(std::make_unique<ForeignAdvisorScreen>(screen));

    pages.push_back(std::make_unique<CultureAdvisorScreen>(screen));

    pages.push_back(std::make_unique<ScienceAdvisorScreen>(screen));

    pages.push_back(std::make_unique<PlainAdvisorPage>(screen));
    pages.push_back(std::make_unique<TovrinAdvisorScreen>(screen));
    return pages;
}

std::unique_ptr<interface::AdvisorScreens> makeAdvisors(interface::Context& context)
{
    return std::make_unique<Advisors>(context);
}

} // namespace screens
