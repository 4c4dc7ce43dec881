#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "tests/screens/city/city_rig.h"
#include "tour/crowded_game.h"
#include "tour/tour.h"

#include <algorithm>
#include <array>

namespace tour {
namespace {

using engine::Key;

/// A point inside the box in which an advisor speaks.
constexpr base::Point kAdviceBox{900, 180};
/// The centre of the foreign advisor's top portrait, the nation's own.
constexpr base::Point kOwnPortrait{420, 156};
/// Bare parchment of the foreign advisor, where the pointer hides no face or name.
constexpr base::Point kRestingPointer{860, 640};

/// The lower arrow of the hall of wonders' scroll bar, and how many rows it is clicked down in a late game.
constexpr base::Point kWondersScrollDown{917, 696};
constexpr int kModernRows = 7;
/// The column at the hall's right, where the pointer covers no card.
constexpr base::Point kWondersResting{990, 400};

class AdvisorsTour : public Tour {
protected:
    /// The advisors as a player first sees them: once the first city stands, with science coming in and a goal set,
    /// without which the science advisor does not let the player go. The capital may have started on a wonder.
    void foundCapitalWithAGoal(std::string_view wonder = {})
    {
        test::foundCapital(*this);
        if (!wonder.empty())
            startAWonder(wonder);
        rules::Leader& leader = player();
        for (int tech = 0; tech < static_cast<int>(game().scenario.techs.size()); ++tech) {
            if (leader.canResearch(tech)) {
                setGoal(tech);
                break;
            }
        }
    }

    /// The scholars work on the goal already, as they do once the science advisor has been left with it set.
    void setGoal(int tech)
    {
        player().research.resetTo(tech);
        player().researching = tech;
    }

    /// The capital starts on its first great wonder, a third of the way there, so that the hall of wonders shows
    /// the nation's ambition rather than bare alcoves.
    void startAWonder(std::string_view name)
    {
        const auto& buildings = game().scenario.buildings;
        const int wonder = core::indexOfName(buildings, name);
        rules::Leader& leader = player();
        if (buildings[wonder].requiredTech >= 0)
            game().game.techKnownBy[buildings[wonder].requiredTech].add(leader.id);
        rules::City& capital = *leader.capital();
        capital.setProduction(rules::Build::improvement(wonder), /*ask=*/false);
        capital.setStoredShields(capital.productionCost() / 3);
    }

    /// By the time the first wonder is under way the nation has horses and wine of its own, three young towns that
    /// no road reaches yet (the first with furs about it), and a neighbour that sells it silk for its wine: the
    /// advisors have a small realm to report on.
    void startTrading(int neighbour)
    {
        const auto& goods = game().scenario.goods;
        const int horses = core::indexOfName(goods, "Horses");
        const int wine = core::indexOfName(goods, "Wine");
        const int silk = core::indexOfName(goods, "Silk");
        const int furs = core::indexOfName(goods, "Furs");
        ASSERT_GE(std::min({horses, wine, silk, furs}), 0);
        rules::Leader& us = player();
        const core::TilePos home = us.capital()->pos();
        constexpr int kTowns = 3;
        int towns = 0;
        rules::City* furTown = nullptr;
        for (const core::TilePos step : {core::TilePos{6, 2}, {-6, 2}, {6, -2}, {-6, -2}, {0, 6}, {0, -6}, {4, 4}}) {
            const core::TilePos pos = home + step;
            if (!game().world.isTile(pos) || !game().world.tileAt(pos).isLand())
                continue;
            // The huts round the site were searched long ago, by the settlers who went there.
            for (int dy = -8; dy <= 8; ++dy) {
                for (int dx = -8; dx <= 8; ++dx) {
                    if (game().world.isTile(pos + core::TilePos{dx, dy}))
                        game().world.tileAt(pos + core::TilePos{dx, dy}).clearFlags(core::TileFlag::GoodyHut);
                }
            }
            if (rules::City* town = us.createCity(pos)) {
                if (!furTown)
                    furTown = town;
                if (++towns == kTowns)
                    break;
            }
        }
        if (furTown)
            furTown->localGoods |= 1U << furs;
        // Founding a town lays the trade network anew, and with it the goods; they are set once the towns stand.
        for (const int good : {horses, wine})
            us.goodAccess[good][us.id] = {.active = true, .receiving = true};
        us.goodAccess[wine][neighbour] = {.active = true, .receiving = false};
        us.goodAccess[silk][neighbour] = {.active = true, .receiving = true};
        rules::Leader& them = game().leader(neighbour);
        them.goodAccess[wine][us.id] = {.active = true, .receiving = true};
        them.goodAccess[silk][us.id] = {.active = true, .receiving = false};
    }

    void shootPages(const std::string& when)
    {
        struct Page {
            Key key;
            std::string_view widget;
            std::string_view picture;
        };
        for (const Page& page : {Page{Key::F1, "DOMESTIC_ADVISOR", "domestic"},
                                 {Key::F2, "TRADE_ADVISOR", "trade"},
                                 {Key::F3, "MILITARY_ADVISOR", "military"},
                                 {Key::F4, "FOREIGN_ADVISOR", "foreign"},
                                 {Key::F5, "CULTURE_ADVISOR", "culture"},
                                 {Key::F6, "SCIENCE_ADVISOR", "science"}}) {
            driver.press(page.key);
            driver.waitFor(page.widget);
            if (page.key == Key::F4) {
                // The nation's own portrait is chosen, so that the lines show whom it knows and how it stands.
                driver.click(kOwnPortrait);
                driver.moveTo(kRestingPointer);
            }
            shoot("advisor_" + std::string(page.picture) + "_" + when);
        }
        driver.press(Key::F7);
        driver.waitFor("WONDERS");
        if (when == "late") {
            // By now the hall's foot holds the wonders of the modern age; the ancient ones head it in every game.
            for (int row = 0; row < kModernRows; ++row)
                driver.click(kWondersScrollDown);
            driver.moveTo(kWondersResting);
        }
        shoot("advisor_wonders_" + when);
    }
};

TEST_F(AdvisorsTour, InANewGame)
{
    startEarlyGame();
    foundCapitalWithAGoal("Great Pyramid");
    // A few turns in: the first discoveries are made, and the scholars have moved on to what they open.
    const auto& techs = game().scenario.techs;
    for (const std::string_view known : {"Bronze Working", "Pottery"})
        player().grantTech(core::indexOfName(techs, known));
    const int goal = core::indexOfName(techs, "Writing");
    ASSERT_TRUE(player().canResearch(goal));
    setGoal(goal);
    // The young nation puts most of its money into learning.
    player().scienceRate = 8;
    // The capital has raised its first warriors to stand beside the workers.
    const int warrior = core::indexOfName(game().scenario.unitTypes, "Warrior");
    player().createUnit(warrior, player().capital()->pos());
    // A neighbour's scouts have come by, as they soon do: the foreign and military advisors have someone to speak of.
    int neighbour = -1;
    for (const int other : game().livingNations()) {
        if (other != player().id) {
            player().makeContact(other);
            neighbour = other;
            break;
        }
    }
    ASSERT_GE(neighbour, 0);
    startTrading(neighbour);
    shootPages("early");
}

TEST_F(AdvisorsTour, TheTechnologyChartOfEachEra)
{
    startEarlyGame();
    foundCapitalWithAGoal();
    // Each chart is shown as the nation stands at another time, so that the advisor has something else to say of
    // it: the science rate it gives, and how it compares with a neighbour that it has met.
    struct Chart {
        std::string_view era;
        int scienceRate;
        int neighbourLead;
    };
    constexpr std::array kCharts{Chart{"ancient", 5, 0}, Chart{"middle", 5, 0}, Chart{"industrial", 2, -2},
                                 Chart{"modern", 8, 3}};
    int neighbour = -1;
    for (const int other : game().livingNations()) {
        if (other != player().id && neighbour < 0)
            neighbour = other;
    }
    ASSERT_GE(neighbour, 0);
    const auto stage = [&](const Chart& chart) {
        player().scienceRate = chart.scienceRate;
        if (chart.neighbourLead != 0) {
            player().makeContact(neighbour);
            game().leader(neighbour).techsKnown = player().techsKnown + chart.neighbourLead;
        }
    };
    stage(kCharts[0]);
    driver.press(Key::F6);
    driver.waitFor("SCIENCE_ADVISOR");
    for (const Chart& chart : kCharts) {
        if (&chart != &kCharts[0]) {
            driver.press(Key::Right);
            stage(chart);
            // A click into the advisor's box asks for the next advice, so that each chart has its own.
            driver.click(kAdviceBox);
        }
        shoot("advisor_science_" + std::string(chart.era));
    }
}

TEST_F(AdvisorsTour, InALateGame)
{
    startLateGame();
    // Two great leaders stand in the military advisor's box.
    const int leaderType = core::indexOfName(game().scenario.unitTypes, "Leader");
    for (int count = 0; count < 2; ++count)
        player().createUnit(leaderType, player().capital()->pos());
    shootPages("late");
}

TEST_F(AdvisorsTour, AmongSixteenNations)
{
    startSavedGame(crowdedGame(paths));
    shootPages("crowded");
    driver.press(Key::Escape);

    // The lines of the foreign advisor join the leaders whose portraits are selected.
    driver.press(Key::F4);
    driver.waitFor("FOREIGN_ADVISOR");
    driver.click(kOwnPortrait);
    for (const base::Point portrait : {base::Point{242, 230}, {585, 230}, {164, 407}, {668, 407}}) {
        driver.backend().keyDown(Key::Shift);
        driver.click(portrait);
        driver.backend().keyUp(Key::Shift);
    }
    driver.moveTo(kRestingPointer);
    shoot("advisor_foreign_crowded_treaties");
    driver.click({860, 300});
    driver.moveTo(kRestingPointer);
    shoot("advisor_foreign_crowded_trade");
}

} // namespace
} // namespace tour
