/*
 * Parses a FLIC file held in memory and applies its chunks to 8-bit pixels. Opening reads the
 * header, then walks the frames once to note where their subchunks lie and whether they set
 * colours. Decoding uses that table to go straight to one frame and runs its subchunks in file
 * order. The table holds group after group, each with its steps followed by one ring frame. Delta
 * chunks change only parts of a picture, so the caller must supply the pixels left by the chunk
 * before.
 */
#include "engine/graphics/flic_file.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

using base::ByteReader;
using base::ByteSpan;
using Pixels = std::span<std::uint8_t>;

constexpr std::uint16_t kMagic = 0xAF12;
constexpr int kDepth = 8;
constexpr int kLongestSide = 4096;

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kMagicOffset = 4;
constexpr std::size_t kCreatorOffset = 26;
constexpr std::size_t kFirstFrameOffset = 80;
constexpr std::size_t kGroupCountOffset = 96;
constexpr std::size_t kCycleOffset = 108;
constexpr std::size_t kChunkHeaderSize = 6;
constexpr std::size_t kFrameReservedSize = 8;

// The fixed underlying type can hold every 16-bit value a file may contain, so unlisted types
// reach the default case of decodePixels.
enum class ChunkType : std::uint16_t {
    Colours256 = 4,
    Delta = 7,
    Colours64 = 11,
    Black = 13,
    ByteRun = 15,
    Copy = 16,
    Frame = 0xF1FA,
};

struct Chunk {
    ChunkType type{};
    ByteReader body;

    bool isColours() const { return type == ChunkType::Colours256 || type == ChunkType::Colours64; }
};

/// Fails `in` when the chunk's size is impossible.
Chunk readChunk(ByteReader& in)
{
    const auto size = in.read<std::uint32_t>();
    const auto type = in.read<ChunkType>();
    // The size includes the 6-byte header: 20 means 14 bytes of body. A smaller size than 6 would
    // wrap round in the subtraction below.
    if (size < kChunkHeaderSize)
        in.fail();
    // Taking the body moves `in` past it, so the next read finds the next chunk however much of
    // this one gets used.
    return {type, in.subReader(size - kChunkHeaderSize)};
}

Size readSize(ByteReader& in)
{
    const int width = in.read<std::uint16_t>();
    return {width, in.read<std::uint16_t>()};
}

bool decodeColours(ByteReader in, base::RgbPalette& colours)
{
    // Eight bits wide, so it wraps from 255 to 0 and cannot pass entry 255.
    std::uint8_t index = 0;
    for (int packets = in.read<std::uint16_t>(); packets > 0 && in.ok(); --packets) {
        // The skip counts from the end of the packet before: skip 2 with count 3 fills entries 2
        // to 4, and a further skip of 5 leads to entry 10.
        index += in.read<std::uint8_t>();
        const std::size_t count = in.read<std::uint8_t>();
        const ByteSpan channels = in.bytes(3 * (count == 0 ? colours.size() : count));
        for (std::size_t i = 0; i < channels.size(); i += 3)
            colours[index++] = {channels[i], channels[i + 1], channels[i + 2]};
    }
    return in.ok();
}

/// Copies a packet's bytes. Most packets are a few bytes long, for which this beats a call of `memcpy`.
void copyShort(ByteSpan from, std::uint8_t* to)
{
    // Copies the first and the last Width bytes, which may overlap. For 11 bytes and a width of 8
    // these are bytes 0 to 7 and 3 to 10. The size must lie between Width and twice Width, or
    // bytes would be missed or overrun.
    const auto copyEnds = [&]<std::size_t Width>() {
        std::memcpy(to, from.data(), Width);
        std::memcpy(to + from.size() - Width, from.data() + from.size() - Width, Width);
    };
    if (from.size() > 16)
        std::memcpy(to, from.data(), from.size());
    else if (from.size() >= 8)
        copyEnds.operator()<8>();
    else if (from.size() >= 4)
        copyEnds.operator()<4>();
    else if (from.size() >= 2)
        copyEnds.operator()<2>();
    else if (!from.empty())
        *to = from.front();
}

/// `rest` is the picture from the line's start on: the last pair of an odd width reaches into the next line.
bool decodeDeltaLine(ByteReader& in, int packets, Pixels rest)
{
    for (std::size_t x = 0; packets > 0; --packets) {
        const ByteSpan head = in.bytes(2);
        if (head.empty())
            return false;
        x += head[0];
        // A positive count is followed by that many pairs to copy, a negative one by a single pair
        // to repeat: 0xFD is -3, so one pair fills 6 bytes.
        const int pairs = static_cast<std::int8_t>(head[1]);
        const std::size_t length = 2 * static_cast<std::size_t>(std::abs(pairs));
        if (x + length > rest.size())
            return false;
        if (pairs >= 0) {
            copyShort(in.bytes(length), rest.data() + x);
        } else {
            const auto pair = in.read<std::uint16_t>();
            for (std::size_t i = 0; i < length; i += sizeof pair)
                std::memcpy(rest.data() + x + i, &pair, sizeof pair);
        }
        x += length;
    }
    return true;
}

bool decodeDelta(ByteReader in, Pixels pixels, std::size_t width)
{
    constexpr std::uint16_t kKindBits = 0xC000;
    constexpr std::uint16_t kSkipLines = 0xC000;
    constexpr std::uint16_t kLastPixel = 0x8000;

    std::size_t row = 0;
    for (int lines = in.read<std::uint16_t>(); lines > 0;) {
        const auto word = in.read<std::uint16_t>();
        // Rows advance by whole lines, so a row that starts inside the picture also ends inside
        // it. This also catches a skip that ran past the bottom.
        if (!in.ok() || row >= pixels.size())
            return false;
        if ((word & kKindBits) == kSkipLines) {
            // The word is a negative line count: 0xFFFE is -2 and moves two lines down. Skips do
            // not count towards `lines`.
            row += width * -static_cast<std::int16_t>(word);
        } else if ((word & kKindBits) == kLastPixel) {
            // The low byte is the pixel itself. The row stays, since the packets of the same line
            // are still to come.
            pixels[row + width - 1] = static_cast<std::uint8_t>(word);
        } else {
            if (!decodeDeltaLine(in, word, pixels.subspan(row)))
                return false;
            row += width;
            --lines;
        }
    }
    return in.ok();
}

bool decodeByteRun(ByteReader in, Pixels pixels, std::size_t width)
{
    for (std::size_t row = 0; row < pixels.size(); row += width) {
        in.skip(1); // The number of packets, which the width makes needless.
        for (std::size_t x = 0; x < width;) {
            // The sign means the reverse of that in a delta line: -3 is followed by 3 bytes to
            // copy, 5 by one byte to repeat. A zero count writes nothing but still uses up input,
            // so the loop ends when the data does.
            const int count = in.read<std::int8_t>();
            const auto length = static_cast<std::size_t>(std::abs(count));
            if (!in.ok() || x + length > width)
                return false;
            if (count < 0)
                copyShort(in.bytes(length), &pixels[row + x]);
            else
                std::memset(&pixels[row + x], in.read<std::uint8_t>(), length);
            x += length;
        }
    }
    return in.ok();
}

bool decodeCopy(ByteReader in, Pixels pixels)
{
    std::ranges::copy(in.bytes(pixels.size()), pixels.begin());
    return in.ok();
}

bool decodePixels(const Chunk& chunk, Pixels pixels, std::size_t width)
{
    switch (chunk.type) {
    case ChunkType::Delta: return decodeDelta(chunk.body, pixels, width);
    case ChunkType::ByteRun: return decodeByteRun(chunk.body, pixels, width);
    case ChunkType::Copy: return decodeCopy(chunk.body, pixels);
    case ChunkType::Black: std::ranges::fill(pixels, 0); return true;
    // Other types leave the picture alone and do not count as damage.
    default: return true;
    }
}

} // namespace

Status FlicFile::open(base::Bytes bytes)
{
    *this = {};
    m_bytes = std::move(bytes);
    std::size_t firstFrameOffset = 0;
    if (const Status status = readHeader(firstFrameOffset); status != Status::Ok)
        return status;
    return buildFrameTables(firstFrameOffset) ? Status::Ok : Status::NotFlic;
}

Status FlicFile::readHeader(std::size_t& firstFrameOffset)
{
    ByteReader in = ByteReader(m_bytes).subReader(kHeaderSize);
    in.seek(kMagicOffset);
    if (in.read<std::uint16_t>() != kMagic)
        return Status::NotFlic;
    // These reads follow on from the magic number, so their order must match the header: frame
    // count, width, height, depth.
    const int frameCount = in.read<std::uint16_t>();
    m_size = readSize(in);
    if (in.read<std::uint16_t>() != kDepth)
        return Status::UnsupportedDepth;

    in.seek(kFirstFrameOffset);
    // A smaller offset, such as 0, would point into the header, so the frames are then sought
    // right behind it.
    firstFrameOffset = std::max<std::size_t>(in.read<std::uint32_t>(), kHeaderSize);

    m_extension = {.groupCount = 1, .stepsPerGroup = frameCount, .offset = {}, .fullSize = m_size};
    in.seek(kCreatorOffset);
    if (in.read<std::uint32_t>() == preparedFlicMark) {
        in.seek(kGroupCountOffset);
        m_extension.groupCount = in.read<std::uint16_t>();
        m_extension.stepsPerGroup = in.read<std::uint16_t>();
        m_extension.offset.x = in.read<std::int16_t>();
        m_extension.offset.y = in.read<std::int16_t>();
        m_extension.fullSize = readSize(in);
    }
    in.seek(kCycleOffset);
    m_extension.cycleMilliseconds = in.read<std::int32_t>();
    m_extension.groupMask = in.read<std::uint32_t>();

    const auto [shorter, longer] = std::minmax(m_size.width, m_size.height);
    // Zero counts must be refused here because groups and steps are later reduced by remainder,
    // which would divide by zero.
    const bool sound =
        shorter > 0 && longer <= kLongestSide && m_extension.groupCount > 0 && m_extension.stepsPerGroup > 0;
    return sound ? Status::Ok : Status::NotFlic;
}

bool FlicFile::buildFrameTables(std::size_t offset)
{
    // Eight groups of 10 steps need 88 frames, one ring frame per group included. The cast comes
    // first because 65535 * 65536 would overflow an int.
    const std::size_t count = static_cast<std::size_t>(m_extension.groupCount) * (m_extension.stepsPerGroup + 1);
    ByteReader in(m_bytes);
    in.seek(offset);
    // The table grows only as frames are found, so a large count in the header reserves no memory
    // by itself.
    while (m_frames.size() < count) {
        auto [type, body] = readChunk(in);
        if (!in.ok())
            return false;
        if (type != ChunkType::Frame)
            continue;

        Frame& frame = m_frames.emplace_back();
        frame.subchunkCount = body.read<std::uint16_t>();
        body.skip(kFrameReservedSize);
        frame.size = body.remaining();
        // `in` already stands behind the frame, so the start is found by counting back. A 100-byte
        // frame at 128 ends at 228; without its header, count and reserved bytes 84 remain,
        // starting at 144.
        frame.offset = in.position() - frame.size;
        // Walks all the subchunk headers, so that decodeChunk can rely on their sizes later.
        for (int i = 0; i < frame.subchunkCount && body.ok(); ++i)
            frame.hasColours |= readChunk(body).isColours();
        if (!body.ok())
            return false;
    }
    return true;
}

std::optional<int> FlicFile::groupOf(int frame) const
{
    if (frame < 0)
        return std::nullopt;
    const std::uint32_t mask = m_extension.groupMask;
    if (mask == 0)
        return frame % m_extension.groupCount;
    const std::uint32_t bit = 1U << frame % 32;
    // Groups are stored without gaps, so the number of set bits below this one is the group. With
    // mask 0b10110, frame 4 has two set bits below it and gets group 2, while frame 3 has no
    // group.
    const int group = std::popcount(mask & (bit - 1));
    return (mask & bit) != 0 && group < m_extension.groupCount ? std::optional(group) : std::nullopt;
}

const FlicFile::Frame& FlicFile::frameAt(int group, int index) const
{
    // With 10 steps per group, chunk 3 of group 2 is entry 2 * 11 + 3 = 25.
    return m_frames.at(static_cast<std::size_t>(group) * (m_extension.stepsPerGroup + 1) + index);
}

bool FlicFile::decodeChunk(int group, int index, Pixels pixels, base::RgbPalette* colours) const
{
    // The decoders take the pixels to be whole lines of this width, and their bounds checks depend
    // on it.
    if (pixels.size() != static_cast<std::size_t>(m_size.width) * m_size.height)
        return false;
    const Frame& frame = frameAt(group, index);
    ByteReader in(ByteSpan(m_bytes).subspan(frame.offset, frame.size));
    for (int i = 0; i < frame.subchunkCount; ++i) {
        const Chunk chunk = readChunk(in);
        // Without a palette to fill, a colour chunk is passed over as a success. On failure the
        // pixels may already be partly changed.
        const bool decoded = chunk.isColours() ? !colours || decodeColours(chunk.body, *colours)
                                               : decodePixels(chunk, pixels, m_size.width);
        if (!decoded)
            return false;
    }
    return true;
}

} // namespace engine
