/*
 * Turns written scores into music files, one job for each piece. A job reads its score by book and
 * name, has a band of its own perform it, sets the loudness and writes MP3, compact WAV or both.
 * The list of jobs is put together first, and a score is read only when its job runs.
 */
#include "assets/audio/encoding.h"
#include "assets/audio/performance.h"
#include "base/files.h"
#include "interface/media/sound_files.h"

#include <set>

namespace {

using namespace audio;

// In decibels. Music lies well below the effects.
constexpr float kTitleLevel = -21;
constexpr float kEraLevel = -25;
constexpr float kMeetingLevel = -24;
/// Under the title's theme, which may still be playing.
constexpr float kCreditsLevel = -30;
/// The first build-up part is so much softer than the last.
constexpr float kBuildUpRise = 4;

// Indexed by era, so it needs an entry for each era of kEraMusic; the last two share a book.
constexpr std::array<std::string_view, 4> kEraBooks{"ancient", "middle_ages", "modern", "modern"};

/// A loop of the sections in a compact WAV. The tempo gives way a little, so that the loop fills the file's blocks.
base::Bytes compactLoop(Band& band, Score score, std::span<const Section> sections, float level)
{
    // The score is a copy, so the new tempo stays in here. A loop of 10.4 blocks rounds to 10 and
    // its tempo rises by the factor 1.04, which shortens it to fit; the length is then set to
    // exactly the filled blocks.
    const float samples = arrange(score, sections, Ending::None).length * kRate;
    const float filled = std::round(samples / kCompactWavBlock) * kCompactWavBlock;
    score.beatsPerMinute *= samples / filled;
    return encodeCompactWav(performLoop(band, score, sections).levelled(level).mono().lasting(filled / kRate));
}

void makeBuildUpPart(const kit::Workshop& workshop, Band& band, const Score& score, const interface::EraPiece& piece,
                     int part)
{
    // With four parts the levels are -28, -27, -26 and -25, so the last one matches the full
    // track. The cast keeps the division from dropping its fraction.
    const float level = kEraLevel - kBuildUpRise * (1 - static_cast<float>(part + 1) / piece.buildUpParts);
    workshop.write(piece.partFile(part),
                   compactLoop(band, score, std::span<const Section>(&score.buildUp.at(part), 1), level));
}

kit::Job eraJob(std::string_view book, interface::EraPiece piece)
{
    const std::string name(base::fileNameOf(piece.stem));
    // Captured by value, since the job outlives this call; the book stays a view and must point to
    // lasting text, as the literals passed here do.
    return {name, [=](const kit::Workshop& workshop) {
                const Score score = readScore(workshop, book, name);
                Band band;
                workshop.write(piece.fullTrackFile(), encodeMp3(perform(band, score).levelled(kEraLevel)));
                for (int part = 0; part < piece.buildUpParts; ++part)
                    makeBuildUpPart(workshop, band, score, piece, part);
            }};
}

/// The score has the name of the file.
kit::Job loopJob(std::string_view book, const std::string& file, float level)
{
    const std::string_view fileName = base::fileNameOf(file);
    // Without a dot rfind gives npos, and the whole name is kept.
    const std::string name(fileName.substr(0, fileName.rfind('.')));
    return {name, [=](const kit::Workshop& workshop) {
                const Score score = readScore(workshop, book, name);
                Band band;
                workshop.write(file, encodeMp3(performLoop(band, score, score.form).levelled(level)));
            }};
}

/// The score has the name of the file; the whole of its form loops.
kit::Job compactLoopJob(std::string_view book, const std::string& file, float level)
{
    const std::string_view fileName = base::fileNameOf(file);
    const std::string name(fileName.substr(0, fileName.rfind('.')));
    return {name, [=](const kit::Workshop& workshop) {
                const Score score = readScore(workshop, book, name);
                Band band;
                workshop.write(file, compactLoop(band, score, score.form, level));
            }};
}

std::vector<kit::Job> jobs()
{
    std::vector<kit::Job> all{loopJob("themes", std::string(interface::kTitleMusicFile), kTitleLevel),
                              compactLoopJob("themes", std::string(interface::kCreditsSoundFile), kCreditsLevel)};
    std::set<std::string_view> stems;
    for (std::size_t era = 0; era < interface::kEraMusic.size(); ++era) {
        for (const interface::EraPiece& piece : interface::kEraMusic[era].pieces) {
            // A stem listed more than once is made only once, with the score from the book of the
            // first era that has it.
            if (stems.insert(piece.stem).second)
                all.push_back(eraJob(kEraBooks[era], piece));
        }
    }
    // Four tracks for each culture group: early and late, each at peace and at war.
    for (int group = 0; group < core::kCultureGroupCount; ++group) {
        for (const bool late : {false, true}) {
            for (const bool atWar : {false, true})
                all.push_back(loopJob("meetings", interface::diplomacyMusicFile(group, late, atWar), kMeetingLevel));
        }
    }
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Plays the scores of data/music.", jobs());
}
