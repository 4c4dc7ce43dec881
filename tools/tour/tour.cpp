#include "tour/tour.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tour {

void Tour::shoot(std::string_view name)
{
    // The map is drawn by its tick.
    driver.pass(100);
    shootAtOnce(name);
}

void Tour::shootAtOnce(std::string_view name)
{
    driver.saveFrame(ORV_TOUR_FOLDER "/" + std::string(name) + ".png");
    const auto pixels = driver.backend().frame();
    EXPECT_NE(std::ranges::count(pixels, pixels.front()), std::ssize(pixels)) << name << " is blank";
}

void Tour::TearDown()
{
    EXPECT_THAT(engine().log().unreadable(), testing::IsEmpty()) << "these could not be read";
    EXPECT_THAT(driver.backend().messageBoxes(), testing::IsEmpty());
}

} // namespace tour
