#pragma once

#include "base/bytes.h"
#include "engine/types.h"

#include <deque>
#include <optional>

namespace engine {

/// The frames that have been read and not yet shown.
class fifo {
public:
    struct Node {
        int frameNumber = 0;
        /// None for a still frame, which repeats the picture before it.
        base::Bytes data;
    };

    /// Empties it.
    void setCapacity(int capacity);
    void clear() { m_nodes.clear(); }
    /// `QueueFull` when it is.
    Status add(int frameNumber, base::ByteSpan data);
    /// Null when it is empty.
    const Node* front() const { return m_nodes.empty() ? nullptr : &m_nodes.front(); }
    void pop() { m_nodes.pop_front(); }
    int count() const { return static_cast<int>(m_nodes.size()); }

private:
    std::deque<Node> m_nodes;
    int m_capacity = 0;
};

/// Where a stream's sound goes. It also tells the time.
class StreamAudio {
public:
    /// False when it has no room.
    virtual bool submit(base::ByteSpan chunk) = 0;
    /// The frame that belongs to what is being heard.
    virtual int currentFrame() const = 0;

protected:
    ~StreamAudio() = default;
};

/// Plays an interleaved RIFF video file from the message pumps: it reads frames ahead, and shows each when it is due,
/// catching up or skipping to a key frame when it is behind. Decoding and drawing are left to `showFrame`.
class StreamPlayer {
public:
    static constexpr int kQueueCapacity = 40;

    explicit StreamPlayer(Engine& engine) : m_engine(engine) {}
    StreamPlayer(const StreamPlayer&) = delete;
    StreamPlayer& operator=(const StreamPlayer&) = delete;
    virtual ~StreamPlayer();

    /// Starts playing, by the clock if there is no audio. `Failed` for what is no such file, and `QueueFull` when 19
    /// streams are open already.
    Status open(std::string_view name, StreamAudio* audio = nullptr);
    bool isPlaying() const { return m_playing; }
    /// Frames are then read but not shown. The clock starts when buffering ends.
    void setBuffering(bool buffering);
    /// Frames count from 1.
    int lastShown() const { return m_lastShown; }

    /// One step, of showing or else of reading.
    void updateStream();

protected:
    virtual void showFrame(const fifo::Node& /*frame*/) {}

private:
    struct Chunk {
        std::string_view id;
        base::ByteSpan data;
    };

    std::optional<Chunk> nextChunk();
    void readHeaders();
    std::optional<int> dueFrame() const;

    void advance_frame();
    bool read_frame();
    bool play_frame();
    void showNext();
    void catchUp(int due);
    void skipTo(int keyFrame);

    Engine& m_engine;
    base::Bytes m_file;
    base::ByteReader m_reader;
    StreamAudio* m_audio = nullptr;
    bool m_playing = false;
    bool m_buffering = false;
    /// The next frame is shown without waiting for its time.
    bool m_frameDue = false;

    std::uint32_t m_rate = 0;
    std::uint32_t m_scale = 0;
    std::int64_t m_start = 0;
    int m_totalFrames = 0;
    std::vector<int> m_keyFrames;

    /// The video chunk that is to be read next, and its frame's number.
    std::optional<Chunk> m_chunk;
    int m_framesRead = 0;
    int m_lastShown = 0;
    fifo m_queue;
};

} // namespace engine
