#pragma once

#include "assets/audio/instruments.h"
#include "assets/audio/wave.h"

#include <fluidsynth/types.h>

#include <memory>
#include <span>

namespace audio {

struct Note {
    float start = 0;
    float length = 0;
    int key = 60; ///< As in MIDI: 60 is middle C.
    int velocity = 80;
};

/// What one musician plays.
struct Line {
    Instrument instrument;
    /// In decibels, against the other lines. The sound font's own differences of loudness are measured and evened out.
    float level = 0;
    /// From -1, left, to 1.
    float pan = 0;
    std::vector<Note> notes;
};

/// Up to 16 lines played on the General MIDI sound font, in a hall. Keep one for all the pieces of the same
/// instruments, since it takes a while to tune up.
class Band {
public:
    Band();

    /// `length` includes whatever is to be heard of the last notes' ringing.
    Stereo play(std::span<const Line> lines, float length);

private:
    struct Event;

    static std::vector<Event> eventsOf(const Line& line, int channel);
    void seat(const Line& line, int channel);
    float loudnessOf(const Line& line, int channel);
    Stereo render(std::vector<Event> events, float length);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth;
    int m_font = 0;
};

/// A few notes on one instrument, `step` apart, peaking at 1. Each is held for `hold`, and then rings for `ring`.
Wave phrase(std::string_view instrument, std::initializer_list<int> keys, float step, float hold, float ring = 0.6F);

} // namespace audio
