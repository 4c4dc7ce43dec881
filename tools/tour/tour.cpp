/*
 * Holds the steps that the tours share: taking pictures, moving the map so that the selected unit
 * stays in view below a popup, and the checks made after each test.
 */
#include "tour/tour.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "rules/unit/unit.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tour {

void Tour::shoot(std::string_view name)
{
    // The map is drawn by its tick.
    driver.pass(100);
    shootAtOnce(name);
}

// Adds no wait, for scenes that must be caught at a given moment. The picture is saved before the
// check, so a blank one can still be looked at.
void Tour::shootAtOnce(std::string_view name)
{
    driver.saveFrame(ORV_TOUR_FOLDER "/" + std::string(name) + ".png");
    const auto pixels = driver.backend().frame();
    EXPECT_NE(std::ranges::count(pixels, pixels.front()), std::ssize(pixels)) << name << " is blank";
}

void Tour::lowerTheSelectedUnit()
{
    // Below the windows that open in the upper half, and above the panels along the bottom.
    constexpr int kUnitHeight = 580;
    const rules::Unit* unit = interface::selectedUnit(context());
    ASSERT_NE(unit, nullptr);
    interface::MapView& view = context().mainScreen().view();
    const base::Point centre = base::Rect::at({}, engine().screenSize()).centre();
    // With the unit at y 380, drop is 200: centring on the tile 200 pixels above the middle moves
    // the map down by about that much, to 580.
    const int drop = kUnitHeight - view.tileCentre(unit->pos).y;
    const std::optional<core::TilePos> above = view.screenToTile({centre.x, centre.y - drop});
    ASSERT_TRUE(above.has_value());
    view.centreOn(*above);
    driver.pass(200);
}

void Tour::TearDown()
{
    EXPECT_THAT(engine().log().unreadable(), testing::IsEmpty()) << "these could not be read";
    EXPECT_THAT(driver.backend().messageBoxes(), testing::IsEmpty());
}

} // namespace tour
