#pragma once

#include <optional>
#include <string_view>

namespace audio {

/// A program of General MIDI, or one drum of its kit.
struct Instrument {
    int program = 0;
    std::optional<int> drumKey;
};

/// By a name of the table in instruments.cpp. Any other throws.
Instrument instrumentNamed(std::string_view name);

} // namespace audio
