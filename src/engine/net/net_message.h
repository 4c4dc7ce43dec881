#pragma once

#include "engine/net/transport.h"

/// The messages of a session, as they travel.
namespace engine {

/// Those below `PlayerTable` are the game's own, and leave `kGuaranteedBit` clear.
enum class MessageType : std::uint32_t {
    PlayerTable = 0x10,
    KeepAlive = 0x20,
    /// Carries the sequence number of the message that it answers.
    Acknowledgement = 0x40,
    DropNotice = 0x80,
    VoiceData = 0x100,
    EndOfVoice = 0x200,
};
inline constexpr std::uint32_t kGuaranteedBit = 0x4;

struct NetMessage {
    MessageType type{};
    /// 0 unless it is numbered.
    std::uint32_t sequence = 0;
    base::Bytes data;
    bool isGuaranteed = false;
    /// Not sent: the transport tells it.
    PlayerId sender = 0;

    bool isForTheGame() const { return type < MessageType::PlayerTable; }
    base::Bytes encode() const;
    static std::optional<NetMessage> decode(base::ByteSpan bytes);
};

enum class PlayerFlag : std::uint8_t { Host = 0x1, Acknowledges = 0x2 };
using PlayerFlags = base::Flags<PlayerFlag>;

inline constexpr int kMostPlayers = 16;

struct PlayerRecord {
    PlayerId id = 0;
    std::string name;
    PlayerFlags flags;

    int guaranteedCount = 0;
    Milliseconds averageReplyTime = 100;
    std::optional<std::int64_t> lastHeard;
};

/// Ids, names and flags.
base::Bytes encodePlayerTable(std::span<const PlayerRecord> players);
/// Nothing unless the count, the length, the ids and the names are all in order.
std::optional<std::vector<PlayerRecord>> decodePlayerTable(base::ByteSpan data);

} // namespace engine
