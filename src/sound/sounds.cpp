/*
 * Supplies samples to `MixedSound` through `prepare`, `nextChunk` and `rewind`. A recorded sound
 * plays a shared buffer or reads chunks from a decoder; a sequence opens the selected file when
 * the current one runs out; a raw sound hands over what the program has submitted. An empty chunk
 * means nothing for now, and `selectPart` and `submit` call `wake` to have the asking begin again.
 */
#include "sound/sounds.h"

#include "sound/mixer.h"

#include <utility>

namespace sound {
namespace {

/// A jump clicks, so a smaller distance from the animation is put up with.
constexpr Milliseconds kToleratedDrift = 150;

} // namespace

Status RecordedSound::load(const std::string& path)
{
    const Lock held = lock();
    m_whole = mixer().bufferOf(path);
    return m_whole ? Status::Ok : Status::FileNotFound;
}

bool RecordedSound::isLoaded() const
{
    const Lock held = lock();
    return m_whole || m_stream;
}

Status RecordedSound::prepareStream()
{
    const Lock held = lock();
    // An open stream keeps its place, so `play` after a pause goes on from there; the cue applies
    // to a newly opened one.
    if (!m_stream && (m_stream = Decoder::open(m_path)))
        m_stream->seek(m_cue);
    return m_stream ? Status::Ok : Status::FileNotFound;
}

Milliseconds RecordedSound::length() const
{
    const Lock held = lock();
    if (m_whole)
        return m_whole->length();
    return m_stream ? m_stream->length() : 0;
}

Status RecordedSound::setCue(Milliseconds position)
{
    if (position < 0)
        return Status::BadSoundArgument;
    m_cue = position;
    return Status::Ok;
}

void RecordedSound::syncToFrame(int frame)
{
    const Lock held = lock();
    if (!isPlaying() || !m_whole || m_frameTime <= 0 || frame < 1)
        return;
    // Frame 31 at 40 ms is due at 1200: a sound at 1000 is 200 off and jumps, one at 1100 is left
    // alone. 64 bits keep the product from overflowing.
    const std::int64_t due = std::int64_t{frame - 1} * m_frameTime;
    if (due < m_whole->length() && std::abs(due - source()->position()) > kToleratedDrift)
        source()->setPosition(static_cast<Milliseconds>(due));
}

Status RecordedSound::prepare()
{
    if (m_whole) {
        // `feed` asks for chunks even behind a whole buffer, and those of an open stream would be
        // queued after it.
        m_stream.reset();
        startWhole(m_whole, m_cue);
        return Status::Ok;
    }
    return m_stream || playFlags().has(PlayFlag::Streamed) ? prepareStream() : Status::NotInitialised;
}

Pcm RecordedSound::nextChunk()
{
    if (!m_stream)
        return {};
    Pcm chunk = m_stream->readChunk();
    // Looping goes back to the file's start, not to the cue. A second empty read ends the stream,
    // so a file without samples cannot loop for ever.
    if (chunk.samples.empty() && isLooping()) {
        m_stream->seek(0);
        chunk = m_stream->readChunk();
    }
    if (chunk.samples.empty())
        m_stream.reset();
    return chunk;
}

Status PartSequence::addPart(const std::string& path)
{
    const Lock held = lock();
    if (std::ssize(m_parts) == kMostParts)
        return kSequenceFull;
    m_parts.push_back(path);
    return Status::Ok;
}

void PartSequence::clearParts()
{
    const Lock held = lock();
    // Clears the selection too, which would otherwise index a part that is gone.
    halt();
    m_parts.clear();
}

void PartSequence::setRepeatingParts(int count)
{
    const Lock held = lock();
    m_repeatingParts = count;
}

Status PartSequence::selectPart(int index)
{
    const Lock held = lock();
    if (index < 0 || index >= std::ssize(m_parts))
        return Status::BadSoundArgument;
    m_selected = index;
    wake();
    return Status::Ok;
}

bool PartSequence::hasPartToPlay() const
{
    const Lock held = lock();
    return m_selected || m_stream || source();
}

void PartSequence::rewind()
{
    m_selected.reset();
    m_stream.reset();
}

Pcm PartSequence::nextChunk()
{
    if (Pcm chunk = m_stream ? m_stream->readChunk() : Pcm{}; !chunk.samples.empty())
        return chunk;

    // A new selection waits for the current part to end. With `m_repeatingParts` at 2, parts 0 and
    // 1 stay selected and are opened again, while part 2 plays once.
    m_stream = m_selected ? Decoder::open(m_parts[*m_selected]) : nullptr;
    Pcm chunk = m_stream ? m_stream->readChunk() : Pcm{};
    if (chunk.samples.empty())
        rewind();
    else if (*m_selected >= m_repeatingParts)
        m_selected.reset();
    return chunk;
}

Status RawSound::start(PcmFormat format)
{
    if (format.rate <= 0 || format.channels < 1 || format.channels > 2 || format.bitsPerSample != 16)
        return Status::BadSoundArgument;
    const Lock held = lock();
    halt();
    m_format = format;
    return play();
}

Status RawSound::submit(base::ByteSpan samples)
{
    const Lock held = lock();
    if (!m_format)
        return Status::NotInitialised;
    // Whole frames are required: in stereo 8 bytes pass and 6 are refused.
    if (samples.size() % (sizeof(std::int16_t) * m_format->channels) != 0)
        return Status::BadSoundArgument;
    for (base::ByteReader reader(samples); !reader.atEnd();)
        m_waiting.push_back(reader.read<std::int16_t>());
    wake();
    return Status::Ok;
}

void RawSound::finish()
{
    const Lock held = lock();
    // Samples already submitted can still play out; the sound is spent once its source is gone.
    abandon();
}

Pcm RawSound::nextChunk()
{
    // `m_format` is set by now, since `play` must pass `prepare` before chunks are asked for.
    return {*m_format, std::exchange(m_waiting, {})};
}

} // namespace sound
