#pragma once

#include <memory>

namespace interface {
class CityScreens;
class Context;
} // namespace interface

namespace screens {

/// The city screen, the governor and the improvements' icons.
std::unique_ptr<interface::CityScreens> makeCityScreens(interface::Context& context);

} // namespace screens
