#include "tour/crowded_game.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;

class AdvisorsTour : public Tour {
protected:
    void shootPages(const std::string& when)
    {
        struct Page {
            Key key;
            std::string_view widget;
            std::string_view picture;
        };
        for (const Page& page : {Page{Key::F1, "DOMESTIC_ADVISOR", "domestic"},
                                 {Key::F2, "TRADE_ADVISOR", "trade"},
                                 {Key::F5, "CULTURE_ADVISOR", "culture"},
                                 {Key::F6, "SCIENCE_ADVISOR", "science"}}) {
            driver.press(page.key);
            driver.waitFor(page.widget);
            shoot("advisor_" + std::string(page.picture) + "_" + when);
        }
    }
};

TEST_F(AdvisorsTour, InANewGame)
{
    startEarlyGame();
    shootPages("early");
    driver.press(Key::F7);
    driver.waitFor("WONDERS");
    shoot("advisor_wonders_early");
}

TEST_F(AdvisorsTour, TheTechnologyChartOfEachEra)
{
    startEarlyGame();
    driver.press(Key::F6);
    driver.waitFor("SCIENCE_ADVISOR");
    for (const std::string_view era : {"ancient", "middle", "industrial", "modern"}) {
        shoot("advisor_science_" + std::string(era));
        driver.press(Key::Right);
    }
}

TEST_F(AdvisorsTour, InALateGame)
{
    startLateGame();
    shootPages("late");
}

TEST_F(AdvisorsTour, AmongSixteenNations)
{
    startSavedGame(crowdedGame(paths));
    shootPages("crowded");
}

} // namespace
} // namespace tour
