#include "interface/ports/screens.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/rewards/reward_sheets.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;

class RewardsTour : public Tour {
protected:
    rules::PalaceRecord& palace() { return game().history.palaceRecords[context().viewerSlot()]; }

    void openPalace()
    {
        call([&] { context().screens().rewards->openPalace(context().viewerSlot()); });
        driver.waitFor("PALACE");
    }

    /// The first improvement of the rules that is a wonder.
    int firstWonder()
    {
        const auto& buildings = game().scenario.buildings;
        for (int index = 0; index < std::ssize(buildings); ++index) {
            if (buildings[index].isWonder())
                return index;
        }
        return -1;
    }

    /// Gives the player the kinds of spaceship part below `count`, and puts the next into its capital's hands.
    void buildShip(int count, bool knowsHow = true)
    {
        rules::Leader& viewer = player();
        for (const core::Building& building : game().scenario.buildings) {
            if (knowsHow && building.isSpaceshipPart() && building.requiredTech >= 0)
                game().game.techKnownBy[building.requiredTech].add(viewer.id);
        }
        for (int kind = 0; kind < std::ssize(viewer.spaceshipParts); ++kind)
            viewer.spaceshipParts[kind] = kind < count ? 1 : 0;
        const auto& buildings = game().scenario.buildings;
        for (int index = 0; index < std::ssize(buildings); ++index) {
            // A part can be put in hand only once its technology is known.
            if (knowsHow && buildings[index].spaceshipPart == count && viewer.capital()) {
                viewer.capital()->setProduction(rules::Build::improvement(index), /*ask=*/false);
                viewer.capital()->setStoredShields(viewer.capital()->productionCost() / 2);
            }
        }
    }
};

TEST_F(RewardsTour, PalaceInEachStyle)
{
    startLateGame();
    for (int style = 0; style < static_cast<int>(screens::kPalaceStyleNames.size()); ++style) {
        rules::PalaceRecord& record = palace();
        record.reset();
        for (int part = 0; part < 24; ++part)
            record.build(part, style);
        record.pendingCount = 0;
        openPalace();
        shoot("palace_" + std::string(screens::kPalaceStyleNames[style]));
        driver.press(Key::Escape);
    }
}

TEST_F(RewardsTour, PalaceGrowsByAdditions)
{
    startLateGame();
    palace().reset();
    palace().pendingCount = 3;
    call([&] { context().screens().rewards->openPalace(context().viewerSlot()); });
    waitForPopup("PALACE_INSTRUCTIONS");
    shoot("palace_instructions");
    driver.press(Key::Enter);
    driver.waitFor("PALACE");
    shoot("palace_bare");
    // The hall in the middle of the terrace is the first part there is to build.
    driver.moveTo({512, 420});
    shoot("palace_preview");
    driver.click({512, 420});
    // With the hall standing, the portico before it may be built next, and shows its plan.
    driver.moveTo({512, 470});
    shoot("palace_first_part");
}

TEST_F(RewardsTour, SpaceshipUnderWayAndAtLaunch)
{
    startLateGame();
    buildShip(0, /*knowsHow=*/false);
    call([&] { context().screens().rewards->openSpaceship(false); });
    driver.waitFor("SPACESHIP");
    shoot("spaceship_unknown");
    driver.press(Key::Escape);
    buildShip(6);
    // The part under the pointer lights up; the pointer itself is left out of the picture.
    game().game.preferences.clear(rules::Preference::ArtCursor);
    call([&] { context().screens().rewards->openSpaceship(false); });
    driver.waitFor("SPACESHIP");
    driver.moveTo({160, 380});
    driver.pass(400);
    shoot("spaceship_under_way");
    driver.press(Key::Escape);
    buildShip(10);
    call([&] { context().screens().rewards->openSpaceship(true); });
    driver.waitFor("SPACESHIP");
    shoot("spaceship_launch");
}

TEST_F(RewardsTour, WonderSplash)
{
    startLateGame();
    const int wonder = firstWonder();
    call([&] { context().screens().rewards->showWonderSplash(wonder, *player().capital()); });
    driver.waitFor("WONDER_SPLASH");
    driver.pass(2000);
    shoot("wonder_splash");
    driver.press(Key::Enter);
}

TEST_F(RewardsTour, NewEraSplash)
{
    startLateGame();
    call([&] { context().screens().rewards->showEraSplash(player().era); });
    driver.waitFor("ERA_SPLASH");
    // Long enough for the map behind to be drawn, and well before the old picture begins to fade.
    shoot("era_splash_start");
    driver.pass(5000);
    shoot("era_splash");
    driver.press(Key::Enter);
}

} // namespace
} // namespace tour
