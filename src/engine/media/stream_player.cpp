/*
 * Plays the video of a RIFF file and feeds its audio chunks to a `StreamAudio`. `open` scans the
 * file for timing and key frames, rewinds, and reads up to the first video chunk; after that the
 * `updateStream` hook drives the listed players. An update shows the frame that is due or, when
 * none is, moves one more from `m_chunk` into the queue. The due frame follows the audio's
 * position, or the clock without audio, and a player that lags may jump to a key frame.
 */
#include "engine/media/stream_player.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostStreams = 19;
constexpr std::size_t kIdSize = 4;
constexpr std::uint32_t kKeyFrameFlag = 0x10;
/// Where a stream's header holds its scale, rate, start and length.
constexpr std::size_t kTimingOffset = 20;

struct StreamList {
    std::vector<StreamPlayer*> streams;

    /// By index, as showing a frame may close a stream.
    void updateStreams() const
    {
        for (std::size_t index = 0; index < streams.size(); ++index)
            streams[index]->updateStream();
    }
};

bool isVideo(std::string_view id)
{
    return id.ends_with("dc") || id.ends_with("db");
}

} // namespace

void fifo::setCapacity(int capacity)
{
    clear();
    m_capacity = capacity;
}

Status fifo::add(int frameNumber, base::ByteSpan data)
{
    if (count() >= m_capacity)
        return Status::QueueFull;
    m_nodes.push_back({frameNumber, {data.begin(), data.end()}});
    return Status::Ok;
}

StreamPlayer::~StreamPlayer()
{
    std::erase(m_engine.shared<StreamList>().streams, this);
}

/// Lists are entered. Nothing at the end of the file, or where it is cut.
std::optional<StreamPlayer::Chunk> StreamPlayer::nextChunk()
{
    while (m_reader.ok()) {
        const std::string_view id = base::asText(m_reader.bytes(kIdSize));
        const auto size = m_reader.read<std::uint32_t>();
        // Only the list's type is skipped, not its contents, so the next round reads the first
        // chunk inside.
        if (id == "RIFF" || id == "LIST") {
            m_reader.skip(kIdSize);
        } else if (const base::ByteSpan data = m_reader.bytes(size); m_reader.ok()) {
            // Chunks are padded to an even length: a size of 5 is followed by one spare byte. The
            // limit keeps the reader valid when that byte is missing at the end of the file.
            m_reader.skip(std::min<std::size_t>(size % 2, m_reader.remaining()));
            return Chunk{id, data};
        }
    }
    return std::nullopt;
}

void StreamPlayer::readHeaders()
{
    m_totalFrames = 0;
    m_keyFrames.clear();
    m_reader = base::ByteReader(m_file);
    while (const std::optional<Chunk> chunk = nextChunk()) {
        base::ByteReader fields(chunk->data);
        if (chunk->id == "strh" && base::asText(chunk->data).starts_with("vids")) {
            fields.seek(kTimingOffset);
            m_scale = fields.read<std::uint32_t>();
            m_rate = fields.read<std::uint32_t>();
            fields.skip(sizeof(std::uint32_t));
            m_totalFrames = fields.read<std::int32_t>();
        }
        // Runs for the index chunk alone.
        for (int frame = 0; chunk->id == "idx1" && !fields.atEnd() && fields.ok();) {
            const bool video = isVideo(base::asText(fields.bytes(kIdSize)));
            const auto flags = fields.read<std::uint32_t>();
            fields.skip(2 * sizeof(std::uint32_t));
            // Counts from 1 and leaves audio entries out, to match `m_framesRead`. Video entries
            // of key, plain, plain, key give 1 and 4, and the ascending order is what the search
            // in `catchUp` relies on.
            frame += video ? 1 : 0;
            if (video && (flags & kKeyFrameFlag) != 0)
                m_keyFrames.push_back(frame);
        }
    }
    m_reader = base::ByteReader(m_file);
}

Status StreamPlayer::open(std::string_view name, StreamAudio* audio)
{
    StreamList& list = m_engine.shared<StreamList>();
    // Opening again neither counts against the limit nor lists the player twice, and a failed open
    // leaves it unlisted.
    std::erase(list.streams, this);
    m_playing = false;
    if (list.streams.size() == kMostStreams)
        return Status::QueueFull;
    // A file that cannot be opened becomes an empty one, which the check for `RIFF` turns down.
    m_file = m_engine.assets().openAssetFile(name).value_or(base::Bytes{});
    readHeaders();
    if (!base::asText(m_file).starts_with("RIFF") || m_totalFrames <= 0)
        return Status::Failed;

    m_audio = audio;
    m_framesRead = m_lastShown = 0;
    m_queue.setCapacity(kQueueCapacity);
    m_playing = true;
    // Needs `m_lastShown` at 0, which makes the first frame due and starts the clock.
    setBuffering(false);
    advance_frame();
    list.streams.push_back(this);
    m_engine.messages().hooks().updateStream = [&list] { list.updateStreams(); };
    return Status::Ok;
}

void StreamPlayer::setBuffering(bool buffering)
{
    m_buffering = buffering;
    m_frameDue = !buffering && m_lastShown == 0;
    if (m_frameDue)
        m_start = platform::backend().milliseconds();
}

void StreamPlayer::updateStream()
{
    // While buffering, frames are only read. Otherwise reading ahead waits for an update in which
    // `play_frame` had nothing to do.
    if (m_playing && (m_buffering || !play_frame()))
        read_frame();
}

void StreamPlayer::advance_frame()
{
    const Log& log = m_engine.log();
    log.logLine("Entering advance_frame");
    while ((m_chunk = nextChunk()) && !isVideo(m_chunk->id)) {
        if (!m_chunk->id.ends_with("wb"))
            continue;
        log.logLine("advance_frame()", "Advancing audio.", static_cast<int>(m_chunk->data.size()));
        if (!m_audio || !m_audio->submit(m_chunk->data))
            log.logLine("No mmio!!!");
    }
    // `m_chunk` now holds the video frame with this number, not yet queued.
    if (m_chunk)
        ++m_framesRead;
    log.logLine("Exiting advance_frame");
}

bool StreamPlayer::read_frame()
{
    // With a full queue the chunk stays in `m_chunk` for a later call.
    if (!m_chunk || m_queue.add(m_framesRead, m_chunk->data) != Status::Ok)
        return false;
    m_engine.log().logLine("read_frame()", m_chunk->data.empty() ? "Read data--still frame" : "Read data--normal frame",
                           m_framesRead, m_queue.count());
    advance_frame();
    return true;
}

/// Nothing for a file whose pace makes no sense.
std::optional<int> StreamPlayer::dueFrame() const
{
    if (m_audio)
        return std::min(m_audio->currentFrame(), m_totalFrames);
    if (m_scale == 0 || m_rate == 0)
        return std::nullopt;
    const std::int64_t elapsed = platform::backend().milliseconds() - m_start;
    // At rate 25 and scale 1, 2000 ms give 25 * 2000 / 1 / 1000 = frame 50.
    return static_cast<int>(std::min<std::int64_t>(m_rate * elapsed / m_scale / 1000, m_totalFrames));
}

bool StreamPlayer::play_frame()
{
    const std::optional<int> due = dueFrame();
    m_playing = due.has_value();
    // `m_frameDue` lets the first frame through when both numbers are 0. After a jump the shown
    // frame can be ahead of the due one, and this waits for it. Without a pace the result is true,
    // so nothing more is read.
    if (!due || *due < m_lastShown || (*due == m_lastShown && !m_frameDue))
        return !m_playing;

    m_engine.log().logLine("play_frame()", "Entering", *due - m_lastShown);
    if (*due > m_lastShown + 1)
        catchUp(*due);
    else
        showNext();
    m_frameDue = false;
    m_engine.log().logLine("play_frame()", "Exiting");
    return true;
}

/// Playing ends with the last frame, and where there is none to be read.
void StreamPlayer::showNext()
{
    if (!m_queue.front() && !read_frame()) {
        m_playing = false;
        return;
    }
    // A copy, since `pop` drops the node before the frame is shown.
    const fifo::Node frame = *m_queue.front();
    m_queue.pop();
    m_lastShown = frame.frameNumber;
    m_playing = m_lastShown < m_totalFrames;
    showFrame(frame);
}

void StreamPlayer::catchUp(int due)
{
    // Finds the first key frame at or after the due one.
    const auto found = std::ranges::lower_bound(m_keyFrames, due);
    const int keyFrame = found == m_keyFrames.end() ? -1 : *found;
    m_engine.log().logLine("BEHIND AUDIO", {}, due, m_lastShown, keyFrame);

    // Weighs the frames still to show against the distance of the jump. With 10 shown and 20 due,
    // a key frame at 40 is too far (10 < 20), so 11 to 20 are shown in turn; one at 24 is nearer
    // (10 against 4) and is jumped to.
    if (keyFrame < 0 || due - m_lastShown < keyFrame - due) {
        while (m_playing && m_lastShown < due)
            showNext();
    } else {
        skipTo(keyFrame);
        showNext();
    }
}

void StreamPlayer::skipTo(int keyFrame)
{
    // Stops at the key frame if it is queued; the next loop then has nothing to do, as reading is
    // already past it.
    while (m_queue.front() && m_queue.front()->frameNumber < keyFrame)
        m_queue.pop();
    // Skipped video is dropped, but `advance_frame` still submits the audio between. It ends with
    // the key frame in `m_chunk`, where `showNext` picks it up through `read_frame`.
    while (m_chunk && m_framesRead < keyFrame)
        advance_frame();
}

} // namespace engine
