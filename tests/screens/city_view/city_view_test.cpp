#include "engine/engine.h"
#include "engine/widgets/desktop.h"
#include "engine/widgets/overlays.h"
#include "screens/city/city_layout.h"
#include "screens/city_view/view_plan.h"
#include "screens/encyclopedia/encyclopedia.h"
#include "screens/encyclopedia/lorecodex.h"
#include "tests/screens/city/city_rig.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using engine::Key;

class CityViewPlay : public testing::Test, public test::ProgramRig {
protected:
    /// The middle of the palace's main building, which a new capital has.
    static constexpr base::Point kPalace = city_view::plotPosition(0, 0) + city_view::kPlotGround +
                                           base::Point{(39 * 13 + 39 * 15) / 2, (16 * 13 - 15 * 15) / 2 - 12};

    const engine::HintBox* hint() { return engine().desktop().hint(); }
};

TEST_F(CityViewPlay, TheCityScreenOpensThePanoramaWhichNamesWhatIsUnderThePointer)
{
    startEarlyGame();
    rules::City& city = test::foundCapital(*this);
    call([&] { city.refreshScreen(); });
    driver.waitFor("city screen");
    driver.click(city_layout::kViewButton.centre());
    driver.waitFor("city view");

    driver.moveTo(kPalace);
    ASSERT_TRUE(hint());
    EXPECT_EQ(hint()->text(), game().scenario.buildings[0].name);
    driver.moveTo({20, 20});
    EXPECT_FALSE(hint());

    // A click opens the encyclopedia on the building, and the panorama waits behind it.
    driver.click(kPalace);
    driver.waitFor("LORECODEX");
    interface::Encyclopedia& encyclopedia = *context().screens().encyclopedia;
    EXPECT_EQ(encyclopedia.pageTitle(lorecodexOf(encyclopedia)->currentPage()), game().scenario.buildings[0].name);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.find("city view"));

    // Other keys only paint it again; Escape goes back to the city screen.
    driver.type("x");
    EXPECT_TRUE(driver.find("city view"));
    driver.press(Key::Escape);
    EXPECT_FALSE(driver.find("city view"));
    EXPECT_TRUE(driver.find("city screen"));
    driver.press(Key::Escape);
    EXPECT_TRUE(callsHaveEnded());
}

} // namespace
} // namespace screens
