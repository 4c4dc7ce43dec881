/*
 * Plays lines of notes through FluidSynth and returns the sound as stereo samples. Each line that
 * has notes takes the channel of its index, is auditioned alone without reverb to measure its
 * loudness, and gets a gain from that. Then the events of all lines are merged and rendered
 * together with reverb. The synthesiser is shared state: the program and controls set on a channel
 * for its audition last into the final rendering.
 */
#include "assets/audio/band.h"

#include <fluidsynth.h>

#include <mutex>
#include <stdexcept>

namespace audio {
namespace {

constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kHighestControl = 127;
constexpr int kCentre = 64;
constexpr int kReverbSend = 90;
/// So much of a line is heard to judge how loud it is.
constexpr float kAudition = 8;

} // namespace

// Events sort by their fields in this order. When a key ends and is struck again on the same
// sample, the ending has to come first, or it would silence the new note.
struct Band::Event {
    int sample;
    int velocity; ///< 0 ends the note, and sorts first.
    int channel;
    int key;

    friend auto operator<=>(const Event&, const Event&) = default;
};

Band::Band() : m_settings(nullptr, delete_fluid_settings), m_synth(nullptr, delete_fluid_synth)
{
    // FluidSynth fills its tables when the first synthesiser is made, and no other may come meanwhile.
    static std::mutex tuning;
    const std::scoped_lock lock(tuning);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

    m_settings.reset(new_fluid_settings());
    fluid_settings_t* const settings = m_settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
    m_synth.reset(new_fluid_synth(settings));
    m_font = fluid_synth_sfload(m_synth.get(), ORV_SOUND_FONT, /*reset_presets=*/0);
    if (m_font == FLUID_FAILED)
        throw std::runtime_error("cannot read " ORV_SOUND_FONT);
}

std::vector<Band::Event> Band::eventsOf(const Line& line, int channel)
{
    std::vector<Event> events;
    for (const Note& note : line.notes) {
        // A drum is chosen by its key, so that overrides whatever key the note has.
        const int key = line.instrument.drumKey.value_or(note.key);
        events.push_back({samplesIn(note.start), note.velocity, channel, key});
        events.push_back({samplesIn(note.start + note.length), 0, channel, key});
    }
    return events;
}

// Leaves the volume at its highest, so that loudnessOf() measures all lines on the same footing;
// play() sets the final volume afterwards. A pan of -1 gives 1, 0 gives 64 and 1 gives 127.
void Band::seat(const Line& line, int channel)
{
    fluid_synth_t* const synth = m_synth.get();
    fluid_synth_program_select(synth, channel, m_font, line.instrument.drumKey ? kDrumBank : 0,
                               line.instrument.program);
    fluid_synth_cc(synth, channel, kVolumeControl, kHighestControl);
    fluid_synth_cc(synth, channel, kPanControl, kCentre + static_cast<int>(line.pan * (kCentre - 1)));
    fluid_synth_cc(synth, channel, kReverbControl, kReverbSend);
}

float Band::loudnessOf(const Line& line, int channel)
{
    std::vector<Event> events = eventsOf(line, channel);
    // The line needs at least one note. Its entry is moved to sample 0, since a part that rests
    // for longer than the audition would otherwise be measured as silence.
    const int entry = std::ranges::min(events).sample;
    for (Event& event : events)
        event.sample -= entry;
    const float loudness = render(std::move(events), kAudition).mono().loudness();
    if (loudness < 1e-4F)
        throw std::runtime_error("program " + std::to_string(line.instrument.program) + " is out of its range");
    return loudness;
}

Stereo Band::render(std::vector<Event> events, float length)
{
    const int total = samplesIn(length);
    Stereo sound{{std::vector<float>(total)}, {std::vector<float>(total)}};
    int done = 0;
    const auto renderUpTo = [&](int sample) {
        if (sample > done) {
            fluid_synth_write_float(m_synth.get(), sample - done, sound.left.samples.data(), done, 1,
                                    sound.right.samples.data(), done, 1);
        }
        done = sample;
    };

    std::ranges::sort(events);
    for (const Event& event : events) {
        // Events past the end are dropped. A note that is still sounding then is cut off after the
        // loop, so that it cannot leak into the next rendering.
        if (event.sample >= total)
            break;
        renderUpTo(event.sample);
        fluid_synth_noteon(m_synth.get(), event.channel, event.key, event.velocity);
    }
    renderUpTo(total);
    fluid_synth_all_sounds_off(m_synth.get(), -1);
    return sound;
}

Stereo Band::play(std::span<const Line> lines, float length)
{
    const int count = static_cast<int>(lines.size());
    std::vector<float> gains(count);
    std::vector<Event> events;
    fluid_synth_reverb_on(m_synth.get(), -1, 0);
    for (int channel = 0; channel < count; ++channel) {
        const Line& line = lines[channel];
        if (line.notes.empty())
            continue;
        seat(line, channel);
        gains[channel] = fromDecibels(line.level) / loudnessOf(line, channel);
        std::ranges::copy(eventsOf(line, channel), std::back_inserter(events));
    }

    // A channel's gain is the square of its volume control.
    const float highest = std::ranges::max(gains);
    for (int channel = 0; channel < count; ++channel) {
        // At least one line must have notes, since the highest gain is the divisor. That line gets
        // 127; one with a quarter of its gain has a root of 0.5, which gives 63.5 and rounds to
        // 64.
        const float control = kHighestControl * std::sqrt(gains[channel] / highest);
        fluid_synth_cc(m_synth.get(), channel, kVolumeControl, static_cast<int>(std::lround(control)));
    }
    fluid_synth_reverb_on(m_synth.get(), -1, 1);
    return render(std::move(events), length);
}

Wave phrase(std::string_view instrument, std::initializer_list<int> keys, float step, float hold, float ring)
{
    Line line{instrumentNamed(instrument)};
    for (const int key : keys)
        line.notes.push_back({step * static_cast<float>(line.notes.size()), std::max(step, hold), key, 90});
    const Note& last = line.notes.back();
    const Wave wave = Band().play({&line, 1}, last.start + last.length + ring).mono();
    return wave.shaped(1 / wave.peak()).shaped({1, 1, 1, 0.6F, 0});
}

} // namespace audio
