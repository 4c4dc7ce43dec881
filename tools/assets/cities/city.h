#pragma once

#include "assets/cities/styles.h"
#include "assets/kit/image.h"
#include "core/mapdraw/city_sheets.h"

namespace cities {

/// Room for the tallest tower above the tile's centre, which is the cell's.
inline constexpr base::Size kCellSize{144, 160};

/// Lays a city out and renders it on its own patch of ground.
kit::Image paintCity(const Style& style, core::CityLook look, int era, kit::Seed seed);

} // namespace cities
