/*
 * Converts messages and player tables to and from their bytes. Writing and reading mirror each
 * other step by step, so a change of layout must be made in both, and by all players of a session.
 * Input that does not fit the layout gives nothing rather than a partial result.
 */
#include "engine/net/net_message.h"

namespace engine {
namespace {

constexpr std::size_t kTrailerSize = 4;
constexpr std::size_t kCountPadding = 3;
constexpr std::size_t kNameWidth = 32;

} // namespace

base::Bytes NetMessage::encode() const
{
    base::ByteWriter writer;
    // The guaranteed flag shares a word with the type, so no type may use that bit.
    writer.write(static_cast<std::uint32_t>(type) | (isGuaranteed ? kGuaranteedBit : 0));
    writer.write(sequence);
    writer.bytes(data);
    writer.zeros(kTrailerSize);
    return writer.take();
}

std::optional<NetMessage> NetMessage::decode(base::ByteSpan bytes)
{
    base::ByteReader reader(bytes);
    const auto word = reader.read<std::uint32_t>();
    const auto sequence = reader.read<std::uint32_t>();
    if (!reader.ok() || reader.remaining() < kTrailerSize)
        return std::nullopt;
    // The data is what lies between the 8 leading bytes and the trailer: a message of 17 bytes
    // holds 5.
    const base::ByteSpan data = reader.bytes(reader.remaining() - kTrailerSize);
    return NetMessage{
        MessageType{word & ~kGuaranteedBit}, sequence, {data.begin(), data.end()}, (word & kGuaranteedBit) != 0};
}

base::Bytes encodePlayerTable(std::span<const PlayerRecord> players)
{
    base::ByteWriter writer;
    writer.write(static_cast<std::uint8_t>(players.size()));
    writer.zeros(kCountPadding);
    for (const PlayerRecord& player : players) {
        writer.write(player.id);
        writer.text(player.name, kNameWidth);
        writer.write<std::uint32_t>(player.flags.bits());
    }
    return writer.take();
}

std::optional<std::vector<PlayerRecord>> decodePlayerTable(base::ByteSpan data)
{
    base::ByteReader reader(data);
    std::vector<PlayerRecord> players(reader.read<std::uint8_t>());
    reader.skip(kCountPadding);
    for (PlayerRecord& player : players) {
        player.id = reader.read<PlayerId>();
        player.name = reader.text(kNameWidth);
        player.flags = PlayerFlags::fromBits(static_cast<std::uint8_t>(reader.read<std::uint32_t>()));
        // A name that fills all 32 bytes has no terminator, so the longest accepted has 31.
        // kAllPlayers addresses everyone and cannot be one player's id.
        if (player.id == kAllPlayers || player.name.size() == kNameWidth)
            return std::nullopt;
    }
    // Bytes left over are refused just as missing ones are.
    if (!reader.ok() || !reader.atEnd() || players.size() > kMostPlayers)
        return std::nullopt;
    return players;
}

} // namespace engine
