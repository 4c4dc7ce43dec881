/*
 * Gives each font style its own bit, so styles combine.
 */
#pragma once

#include "base/flags.h"

namespace platform {

enum class FontStyle { Bold = 1, Italic = 2, Underline = 4 };
using FontStyles = base::Flags<FontStyle>;

} // namespace platform
