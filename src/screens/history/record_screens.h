#pragma once

#include <memory>

namespace interface {
class Context;
class RecordScreens;
} // namespace interface

namespace screens {

/// The score chart, the demographics, the history books, the hall of fame, the credits and the end of a game.
std::unique_ptr<interface::RecordScreens> makeRecordScreens(interface::Context& context);

} // namespace screens
