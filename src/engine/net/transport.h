#pragma once

#include "base/bytes.h"
#include "engine/types.h"

#include <optional>

namespace engine {

/// Of a player or a group. Never 0.
using PlayerId = std::uint32_t;
inline constexpr PlayerId kAllPlayers = 0;

/// A message from a player, or the transport's news about one.
struct Arrival {
    enum class Kind { Message, PlayerCreated, PlayerDestroyed, PlayerDataChanged, PlayerRenamed, SessionLost };

    Kind kind = Kind::Message;
    PlayerId player = 0;
    /// The message; or the player's data, whose first byte is their flags.
    base::Bytes data;
};

/// What carries a session's messages. It may lose, repeat and reorder them, but it tells truly who sent each.
class Transport {
public:
    /// False when it cannot even try. `important` asks for whatever care the transport can take.
    virtual bool send(PlayerId to, base::ByteSpan message, bool important) = 0;
    /// Waits at most so long for something to arrive.
    virtual std::optional<Arrival> receive(Milliseconds wait) = 0;
    virtual std::vector<PlayerId> groupMembers(PlayerId group) = 0;
    virtual std::string playerName(PlayerId player) = 0;
    virtual void close() = 0;

protected:
    ~Transport() = default;
};

/// A microphone.
class VoiceRecorder {
public:
    virtual void start() = 0;
    virtual void stop() = 0;
    /// How many buffers wait to be taken.
    virtual int fillLevel() const = 0;
    /// The oldest, in `kVoiceFormat`; empty when there is none.
    virtual base::Bytes takeBuffer() = 0;

protected:
    ~VoiceRecorder() = default;
};

} // namespace engine
