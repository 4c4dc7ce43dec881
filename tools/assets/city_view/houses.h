#pragma once

#include "assets/city_view/parts.h"

namespace city_view {

/// Of the twelve houses of a culture and era, those before this one face a street.
inline constexpr int kHousesOnStreets = 8;

/// A house on its plot, whose corner is the origin.
scene::Model fillerHouse(int house, const Look& look);
/// The tall buildings of industry and modern times, and the skyscrapers of modern times, on a plot.
scene::Model tallBuilding(int style, int era);
scene::Model skyBuilding(int style);

} // namespace city_view
