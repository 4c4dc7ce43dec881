#include "assets/kit/flic.h"

#include "assets/kit/palette.h"

#include <stdexcept>

namespace kit {
namespace {

using base::ByteSpan;
using base::ByteWriter;
using std::int8_t, std::uint16_t, std::uint32_t, std::uint8_t;

enum class ChunkType : uint16_t { Colours = 4, Delta = 7, ByteRun = 15, Frame = 0xF1FA };

constexpr uint16_t kMagic = 0xAF12;
constexpr uint32_t kPreparedMark = 0xF1F1F2F2;
constexpr uint32_t kHeaderSize = 128;
constexpr uint32_t kExtensionSize = 28;
constexpr std::size_t kSecondFrameField = 84;
constexpr int kLongestPacket = 127;
/// The most pairs that a delta packet's one byte can skip.
constexpr int kLongestSkip = 127;

/// Writes a chunk whose contents `writeBody` supplies, padded to an even size.
template <typename Function>
void writeChunk(ByteWriter& out, ChunkType type, const Function& writeBody)
{
    const std::size_t start = out.size();
    out.write<uint32_t>(0);
    out.write(type);
    writeBody();
    out.zeros(out.size() % 2);
    out.patch(start, static_cast<uint32_t>(out.size() - start));
}

/// A row seen as units of one pixel (in a whole picture) or two (in a delta).
class Row {
public:
    Row(const Indices& frame, int y, int unit) : m_bytes(&frame(0, y), frame.width()), m_unit(unit) {}

    int length() const { return static_cast<int>(m_bytes.size()) / m_unit; }
    ByteSpan units(int first, int count) const { return m_bytes.subspan(first * m_unit, count * m_unit); }
    int operator[](int at) const { return m_bytes[at * m_unit] << 8 | m_bytes[(at + 1) * m_unit - 1]; }

    /// How often the unit at `at` occurs in a row, as far as one packet can say.
    int runAt(int at) const
    {
        int count = 1;
        while (count < kLongestPacket && at + count < length() && (*this)[at + count] == (*this)[at])
            ++count;
        return count;
    }

    /// How many units from `at` on are best copied: up to a run, or to where `isNeeded` ends.
    template <typename Predicate>
    int literalAt(int at, const Predicate& isNeeded) const
    {
        int count = 1;
        while (count < kLongestPacket && at + count < length() && isNeeded(at + count) && runAt(at + count) < 3)
            ++count;
        return count;
    }

private:
    ByteSpan m_bytes;
    int m_unit;
};

void writeColours(ByteWriter& out, const base::RgbPalette& palette)
{
    // One packet that skips nothing and, with its count of 0, sets every entry.
    out.write<uint16_t>(1);
    out.zeros(2);
    for (const base::Rgb& colour : palette)
        out.bytes(std::array{colour.red, colour.green, colour.blue});
}

void writeWholeRow(ByteWriter& out, const Row& row)
{
    const std::size_t countField = out.size();
    out.zeros(1);
    int packets = 0;
    for (int at = 0; at < row.length(); ++packets) {
        const int run = row.runAt(at);
        const int count = run > 1 ? run : row.literalAt(at, [](int) { return true; });
        out.write(static_cast<int8_t>(run > 1 ? count : -count));
        out.bytes(row.units(at, run > 1 ? 1 : count));
        at += count;
    }
    out.patch(countField, static_cast<uint8_t>(packets));
}

void writeChangedRow(ByteWriter& out, const Row& before, const Row& row)
{
    const auto isChanged = [&](int at) { return before[at] != row[at]; };
    int end = row.length();
    while (end > 0 && !isChanged(end - 1))
        --end;

    const std::size_t countField = out.size();
    out.zeros(2);
    int packets = 0;
    for (int at = 0; at < end; ++packets) {
        int skipped = 0;
        while (skipped < kLongestSkip && !isChanged(at + skipped))
            ++skipped;
        at += skipped;
        const int run = row.runAt(at);
        const int count = run > 1 ? run : row.literalAt(at, isChanged);
        out.write(static_cast<uint8_t>(2 * skipped));
        out.write(static_cast<int8_t>(run > 1 ? -count : count));
        out.bytes(row.units(at, run > 1 ? 1 : count));
        at += count;
    }
    out.patch(countField, static_cast<uint16_t>(packets));
}

void writeDelta(ByteWriter& out, const Indices& before, const Indices& frame)
{
    const std::size_t countField = out.size();
    out.zeros(2);
    int lines = 0;
    int skipped = 0;
    for (int y = 0; y < frame.height(); ++y) {
        if (std::equal(&frame(0, y), &frame(0, y) + frame.width(), &before(0, y))) {
            ++skipped;
            continue;
        }
        if (skipped > 0)
            out.write(static_cast<std::int16_t>(-skipped));
        writeChangedRow(out, Row(before, y, 2), Row(frame, y, 2));
        skipped = 0;
        ++lines;
    }
    out.patch(countField, static_cast<uint16_t>(lines));
}

void writeFrameHeader(ByteWriter& out, int chunkCount)
{
    out.write(static_cast<uint16_t>(chunkCount));
    out.zeros(8);
}

/// `palette` is null where the colours are already set.
void writeWholeFrame(ByteWriter& out, const Indices& frame, const base::RgbPalette* palette)
{
    writeChunk(out, ChunkType::Frame, [&] {
        writeFrameHeader(out, palette ? 2 : 1);
        if (palette)
            writeChunk(out, ChunkType::Colours, [&] { writeColours(out, *palette); });
        writeChunk(out, ChunkType::ByteRun, [&] {
            for (int y = 0; y < frame.height(); ++y)
                writeWholeRow(out, Row(frame, y, 1));
        });
    });
}

void writeDeltaFrame(ByteWriter& out, const Indices& before, const Indices& frame)
{
    writeChunk(out, ChunkType::Frame, [&] {
        writeFrameHeader(out, 1);
        writeChunk(out, ChunkType::Delta, [&] { writeDelta(out, before, frame); });
    });
}

/// A step is stored as its change from the one before, or whole where that is shorter, as when most of it moves.
void writeStep(ByteWriter& out, const Indices& before, const Indices& frame)
{
    ByteWriter delta;
    writeDeltaFrame(delta, before, frame);
    ByteWriter whole;
    writeWholeFrame(whole, frame, nullptr);
    out.bytes(whole.size() < delta.size() ? whole.data() : delta.data());
}

void checkShape(const Animation& animation)
{
    if (animation.groups.empty() || animation.groups[0].empty())
        throw std::invalid_argument("an animation has no frames");
    const std::vector<Indices>& first = animation.groups[0];
    for (const std::vector<Indices>& group : animation.groups) {
        const auto fits = [&](const Indices& frame) { return frame.size() == first[0].size(); };
        if (group.size() != first.size() || !std::all_of(group.begin(), group.end(), fits))
            throw std::invalid_argument("an animation's groups differ in length or its frames in size");
    }
}

/// Starts on even coordinates, so that half size picks the same pixels in every file, and has an even width, since
/// deltas count in pairs.
base::Rect storedArea(const Animation& animation)
{
    base::Rect area;
    for (const std::vector<Indices>& group : animation.groups) {
        for (const Indices& frame : group) {
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    if (frame(x, y) != kClearIndex)
                        area = area.united(base::Rect::at(x, y, 1, 1));
                }
            }
        }
    }
    if (area.empty())
        return {0, 0, 2, 1};
    return {area.left - area.left % 2, area.top - area.top % 2, area.right + area.right % 2, area.bottom};
}

void writeHeader(ByteWriter& out, const Animation& animation, base::Rect area)
{
    const auto writeWords = [&](std::initializer_list<int> words) {
        for (const int word : words)
            out.write(static_cast<uint16_t>(word));
    };
    const auto skipTo = [&](std::size_t offset) { out.zeros(offset - out.size()); };
    constexpr int kDepth = 8;
    constexpr int kFinishedFlags = 3;
    const auto groups = static_cast<int>(animation.groups.size());
    const auto steps = static_cast<int>(animation.groups[0].size());
    const base::Size full = animation.groups[0][0].size();

    skipTo(4);
    writeWords({kMagic, groups * steps, area.width(), area.height(), kDepth, kFinishedFlags});
    out.write<uint32_t>(animation.cycleMilliseconds / steps);
    skipTo(26);
    out.write(kPreparedMark);
    skipTo(80);
    out.write(kHeaderSize);
    skipTo(88);
    out.write(kExtensionSize);
    skipTo(96);
    writeWords({groups, steps, area.left, area.top, full.width, full.height});
    out.write<uint32_t>(animation.cycleMilliseconds);
    skipTo(kHeaderSize);
}

} // namespace

base::Bytes encodeFlic(const Animation& animation)
{
    checkShape(animation);
    const base::Rect area = storedArea(animation);

    ByteWriter out;
    writeHeader(out, animation, area);
    for (const std::vector<Indices>& group : animation.groups) {
        Indices shownLast = group[0].cropped(area, kClearIndex);
        // The reader always starts with the first group, and its colours hold for all the others.
        const bool isFirst = &group == &animation.groups.front();
        writeWholeFrame(out, shownLast, isFirst ? &animation.palette : nullptr);
        if (isFirst)
            out.patch(kSecondFrameField, static_cast<uint32_t>(out.size()));
        // The last delta leads back to the first picture.
        for (std::size_t step = 1; step <= group.size(); ++step) {
            Indices frame = group[step % group.size()].cropped(area, kClearIndex);
            writeStep(out, shownLast, frame);
            shownLast = std::move(frame);
        }
    }
    out.patch(0, static_cast<uint32_t>(out.size()));
    return out.take();
}

} // namespace kit
