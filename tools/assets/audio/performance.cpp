/*
 * Turns a score into lines of notes and has a Band play them. arrange() gives each player a
 * Musician, which walks through the sections and adds notes for those the player takes part in.
 * Positions and lengths are counted in bars until sound() turns them into seconds. perform() adds
 * a closing chord and fades out, while performLoop() folds the ringing after the end back into the
 * beginning.
 */
#include "assets/audio/performance.h"

namespace audio {
namespace {

using Role = Player::Role;

constexpr int kSteps = 7;
constexpr int kSemitones = 12;
constexpr float kRinging = 3;
// In bars. Positions are fractions held as floats, so comparisons allow for this much rounding.
constexpr float kSlack = 1e-3F;

// The remainder is never negative, unlike that of %: -1 with a period of 7 gives 6, the top step
// of the octave below.
int floorMod(int value, int period)
{
    return (value % period + period) % period;
}

/// Turns what one player has to play into notes.
class Musician {
public:
    // The score and the player are kept by reference and must outlive the musician.
    Musician(const Score& score, const Player& player, kit::Seed seed)
        : m_score(score), m_player(player), m_random(seed), m_line{player.instrument, player.level, player.pan}
    {}

    // Can be called once for each section: the notes pile up in the same line, moved on by
    // `firstBar`. The other methods read the strain that is set here.
    void play(const Strain& strain, int firstBar)
    {
        m_strain = &strain;
        m_firstBar = static_cast<float>(firstBar);
        switch (m_player.role) {
        case Role::Tune:
        case Role::Ornamented: playTune(); break;
        case Role::Second: playSecond(); break;
        case Role::Pattern:
        case Role::Drone: playPattern(); break;
        }
    }

    const Line& line() const { return m_line; }

private:
    // Steps count from the tonic and may be negative. In octave 4 with tonic 0, step -1 is degree
    // 6 of MIDI octave 4, so a mode whose last entry is 11 gives 48 + 11 = 59, just below middle
    // C.
    int keyOf(int steps, bool isRaised = false) const
    {
        const int degree = floorMod(steps, kSteps);
        const int octave = m_player.octave + 1 + (steps - degree) / kSteps;
        return kSemitones * octave + m_score.tonic + m_score.mode[degree] + (isRaised ? 1 : 0);
    }

    const Sign& chordAt(float time) const
    {
        const std::vector<Sign>& chords = m_strain->chords.signs;
        // Searches backwards for the last chord that has begun. The first chord is left out of the
        // search, so it is what the end of the search points to when no later one fits. There must
        // be at least one chord.
        return *std::find_if(chords.rbegin(), chords.rend() - 1,
                             [&](const Sign& chord) { return chord.start <= time + kSlack; });
    }

    /// A raised chord has a raised third.
    int keyUnder(const Sign& chord, int steps) const
    {
        return keyOf(steps, chord.isRaised && floorMod(steps - chord.steps(), kSteps) == 2);
    }

    static bool belongsTo(const Sign& chord, int steps)
    {
        // Root, third and fifth in any octave: step -1 over a chord on step 4 is -5, which wraps
        // to 2, the third.
        const int above = floorMod(steps - chord.steps(), kSteps);
        return above == 0 || above == 2 || above == 4;
    }

    /// Phrases of four bars swell and subside, first beats are stressed, and nobody is quite exact.
    void sound(float start, float length, int key, float strength = 0)
    {
        const float swell = 9 * std::sin(kit::kPi * std::fmod(start, 4.0F) / 4);
        // The slack is added first so that a start just short of the bar line counts as well:
        // 2.9995 becomes 3.0005, with a remainder of 0.0005.
        const float stress = std::fmod(start + kSlack, 1.0F) < 2 * kSlack ? 6 : 0;
        const float velocity = 72 + strength + swell + stress + m_random.spread(4);
        const float delay = m_random.between(0, 0.012F);
        const float bar = m_score.barLength();
        // Ending 0.02 seconds early leaves a gap before the next note even when this one is
        // delayed by the full 0.012, so a repeated key is released before it is struck again.
        m_line.notes.push_back(
            {(m_firstBar + start) * bar + delay, length * bar - 0.02F, key, static_cast<int>(velocity)});
    }

    void playTune()
    {
        const std::vector<Sign>& tune = m_strain->tune.signs;
        for (auto sign = tune.begin(); sign != tune.end(); ++sign) {
            const float beat = 1 / static_cast<float>(m_score.beatsPerBar);
            // Only notes of at least a beat with another after them are ornamented. For the rest
            // the leap stays 0, which picks the plain branch.
            const bool ornaments =
                m_player.role == Role::Ornamented && sign + 1 != tune.end() && sign->length > beat - kSlack;
            const int leap = ornaments ? sign[1].steps() - sign->steps() : 0;
            const int key = keyOf(sign->steps(), sign->isRaised);
            if (std::abs(leap) == 2) {
                // A passing note fills the third.
                sound(sign->start, sign->length - beat / 2, key);
                sound(sign->start + sign->length - beat / 2, beat / 2, keyOf(sign->steps() + leap / 2), -10);
            } else if (leap == -1 && sign->length > 1.4F * beat) {
                // A turn to the note above, before falling.
                sound(sign->start, beat / 4, key);
                // In 4/4 a dotted quarter lasts 0.375 bars: the note and its upper neighbour take
                // 0.0625 each, and the return takes the remaining 0.25.
                sound(sign->start + beat / 4, beat / 4, keyOf(sign->steps() + 1), -12);
                sound(sign->start + beat / 2, sign->length - beat / 2, key, -4);
            } else {
                sound(sign->start, sign->length, key);
            }
        }
    }

    /// A slower voice: the nearest note of the chord that lies at least a third below the tune.
    void playSecond()
    {
        // Moves every half bar when the beats divide evenly in two, otherwise once a bar.
        const float pace = m_score.beatsPerBar % 2 == 0 ? 0.5F : 1;
        const std::vector<Sign>& tune = m_strain->tune.signs;
        auto sign = tune.begin();
        for (float time = 0; time < static_cast<float>(m_strain->tune.bars); time += pace) {
            while (sign + 1 != tune.end() && sign[1].start <= time + kSlack)
                ++sign;
            int steps = sign->steps() - 2;
            // Takes at most two steps, as the widest gap in a triad is from the fifth up to the
            // next root. A tune on step 1 over the home chord tries -1 and -2 and settles on -3.
            while (!belongsTo(chordAt(time), steps))
                --steps;
            sound(time, pace, keyUnder(chordAt(time), steps));
        }
    }

    void playPattern()
    {
        const int bars = m_strain->chords.bars;
        // The pattern repeats until the strain is filled, so its bars must be above 0.
        for (int first = 0; first < bars; first += m_player.pattern.bars) {
            for (Sign sign : m_player.pattern.signs) {
                sign.start += static_cast<float>(first);
                // The last repeat is cut at the strain's end. With 2 bars of pattern in a strain
                // of 3, a sign in the pattern's second bar would start at bar 3 or later on the
                // second pass, is left with no length and is skipped.
                sign.length = std::min(sign.length, static_cast<float>(bars) - sign.start);
                if (sign.length > kSlack)
                    playFigure(sign, m_player.role == Role::Drone ? Sign{} : chordAt(sign.start));
            }
        }
    }

    void playFigure(const Sign& sign, const Sign& chord)
    {
        if (sign.symbol == 'x' || sign.symbol == 'o') {
            sound(sign.start, sign.length, keyOf(0), sign.symbol == 'x' ? 10 : -18);
        } else if (sign.symbol == 'c') {
            // Always within one octave, so that the voices move as little as they can.
            for (int steps = -2; steps < kSteps - 2; ++steps) {
                // The seven steps tried hold each degree once, so exactly three notes sound.
                if (belongsTo(chord, steps))
                    sound(sign.start, sign.length, keyUnder(chord, steps));
            }
        } else {
            // Roots on steps 5 and 6 drop an octave, to -2 and -1, which keeps the figure from
            // jumping high.
            const int root = chord.steps() > 4 ? chord.steps() - kSteps : chord.steps();
            sound(sign.start, sign.length, keyUnder(chord, root + sign.steps()));
        }
    }

    const Score& m_score;
    const Player& m_player;
    kit::Random m_random;
    Line m_line;
    const Strain* m_strain = nullptr;
    float m_firstBar = 0;
};

/// Everybody holds the first note of their part on the home chord.
void addClosingChord(const Score& score, Player player, int bar, Line& line)
{
    constexpr float kBars = 1.25F;
    // The player is a copy, so the score keeps its full pattern. An empty pattern stays empty.
    player.pattern.signs.resize(std::min<std::size_t>(player.pattern.signs.size(), 1));
    for (Sign& sign : player.pattern.signs) {
        sign.start = 0;
        sign.length = kBars;
    }
    player.pattern.bars = 2;
    const Strain home{parsePassage("1|-"), {{{.length = kBars}}, 1}};
    Musician musician(score, player, 0);
    musician.play(home, bar);
    std::ranges::copy(musician.line().notes, std::back_inserter(line.notes));
}

Wave wrapped(const Wave& wave, float length)
{
    // The wave must be at least `length` long. What lies beyond is faded and added to the
    // beginning, so that the loop's end rings on into its next round.
    const auto end = wave.samples.begin() + std::lround(static_cast<double>(length) * kRate);
    return Wave{{wave.samples.begin(), end}}.add(Wave{{end, wave.samples.end()}}.shaped({1, 1, 0}));
}

} // namespace

Arrangement arrange(const Score& score, std::span<const Section> sections, Ending ending)
{
    Arrangement arrangement;
    for (const auto& [letter, player] : score.players) {
        const auto playsIn = [letter = letter](const Section& section) {
            return section.players.find(letter) != std::string::npos;
        };
        // Seeding with the player's letter gives each part its own small deviations, the same ones
        // on each run.
        Musician musician(score, player, letter);
        int bar = 0;
        for (const Section& section : sections) {
            const Strain& strain = score.strains.at(section.strain);
            if (playsIn(section))
                musician.play(strain, bar);
            // Bars are counted even where the player rests, which keeps all the lines aligned.
            bar += strain.tune.bars;
        }
        Line& line = arrangement.lines.emplace_back(musician.line());
        if (ending == Ending::ClosingChord && playsIn(sections.back()))
            addClosingChord(score, player, bar, line);
        // The closing chord is not included, so perform() asks for one bar more. Eight bars of 2
        // seconds make 16, and 16 + 2 + 3 = 21 seconds are played.
        arrangement.length = static_cast<float>(bar) * score.barLength();
    }
    return arrangement;
}

Stereo perform(Band& band, const Score& score)
{
    const Arrangement arrangement = arrange(score, score.form, Ending::ClosingChord);
    Stereo sound = band.play(arrangement.lines, arrangement.length + score.barLength() + kRinging);
    const int fading = samplesIn(kRinging / 2);
    // Both sides fade over the last 1.5 seconds. The loop counts back from the end, where the
    // factor is 0.
    for (Wave* side : {&sound.left, &sound.right}) {
        for (int left = 0; left < fading; ++left)
            side->samples[side->size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fading);
    }
    return sound;
}

Stereo performLoop(Band& band, const Score& score, std::span<const Section> sections)
{
    const Arrangement arrangement = arrange(score, sections, Ending::None);
    const Stereo sound = band.play(arrangement.lines, arrangement.length + kRinging);
    return {wrapped(sound.left, arrangement.length), wrapped(sound.right, arrangement.length)};
}

} // namespace audio
