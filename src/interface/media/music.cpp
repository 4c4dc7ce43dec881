/*
 * Runs the era music as one sequence of build-up parts followed by five full tracks.
 * `startEraMusic` only prepares it; the first `updateMusic` starts it, and later calls move it on
 * by one part. The position and the count of build-up parts together tell which stage has been
 * reached.
 */
#include "interface/media/music.h"

#include "engine/engine.h"
#include "interface/media/channels.h"
#include "interface/media/sound_files.h"

#include <algorithm>

namespace interface {
namespace {

constexpr int kFullTracks = core::kCultureGroupCount;

} // namespace

std::vector<std::string> eraPlayList(int cultureGroup, int era, bool buildUp)
{
    const EraMusic& music = kEraMusic.at(era);
    const EraPiece& own = music.pieces.at(cultureGroup);
    std::vector<std::string> files;
    for (int part = 0; buildUp && part < own.buildUpParts; ++part)
        files.push_back(own.partFile(part));

    PerCultureGroup<int> order = music.playOrder;
    // The nation's own track comes first and the cycle is kept: 3, 2, 4, 0, 1 becomes 4, 0, 1, 3,
    // 2 for group 4.
    std::ranges::rotate(order, std::ranges::find(order, cultureGroup));
    for (const int group : order)
        files.push_back(music.pieces[group].fullTrackFile());
    return files;
}

/// The one that fades out stays on its channel, or it would jump to full volume.
void Music::retire()
{
    if (m_current && m_current->isPlaying()) {
        // An older sequence that is still fading is destroyed by this assignment.
        m_previous = std::move(m_current);
        m_previous->fadeOut();
    }
    stopEraMusic();
}

void Music::startEraMusic(int cultureGroup, int era, bool buildUp)
{
    retire();
    if (era < 0 || era >= std::ssize(kEraMusic) || cultureGroup < 0 || cultureGroup >= core::kCultureGroupCount)
        return;
    auto sequence = std::make_unique<engine::SoundSequence>(m_engine);
    if (sequence->create() != base::Status::Ok)
        return;

    const std::vector<std::string> files = eraPlayList(cultureGroup, era, buildUp);
    for (const std::string& file : files)
        sequence->addPart(file);
    // Group 0 in era 0 has 12 files with the build-up, which leaves 7 here; without it, 0.
    m_buildUpCount = static_cast<int>(files.size()) - kFullTracks;
    sequence->setRepeatingParts(m_buildUpCount);
    sequence->selectPart(0);
    m_engine.shared<engine::SoundSystem>().digitalDevice().addToChannel(kMusicChannel, *sequence);
    m_current = std::move(sequence);
}

void Music::updateMusic()
{
    if (!m_current)
        return;
    if (m_previous && !m_previous->isPlaying())
        m_previous.reset();

    if (m_position < 0 && !m_ended) {
        m_position = 0;
        m_current->play();
        return;
    }
    // With 7 build-up parts the last position is 11; part 7 is then selected and the position
    // falls back to 6.
    const bool isRoundOver = m_position + 1 == m_buildUpCount + kFullTracks;
    if (m_current->selectPart(isRoundOver ? m_buildUpCount : m_position + 1) != base::Status::Ok)
        return;
    if (!isRoundOver) {
        ++m_position;
        return;
    }
    // The first full track of the new round is selected but counted as not yet reached: the tracks go on by
    // themselves again only once a game event has moved the music on.
    m_position = m_buildUpCount - 1;
    m_ended = m_position < 0;
}

void Music::tickMusic()
{
    // Build-up parts wait for a game event, so only a full track may move on by itself.
    if (m_current && m_position >= m_buildUpCount && m_current->hasPartEnded())
        updateMusic();
}

void Music::stopEraMusic()
{
    m_current.reset();
    m_position = -1;
    m_ended = false;
}

void Music::resume()
{
    // A sequence not yet started must go through `updateMusic`, or its position would stay at -1.
    if (m_position < 0 && !m_ended)
        updateMusic();
    else
        m_current->play();
}

} // namespace interface
