#pragma once

#include "screens/city_view/city_scene.h"

namespace rules {
class City;
}

namespace screens::city_view {

/// What the panorama shows of a city's improvements, as they stand now.
CityFacts factsOf(const rules::City& city);

} // namespace screens::city_view
