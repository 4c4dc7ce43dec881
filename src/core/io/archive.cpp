/*
 * Moves bytes in one of three modes: a reader copies out of its input, a writer appends to its
 * output, and a sizer only advances the position. Reads go through holds(), which knows the block
 * in progress and decides whether a shortage is a failure, uses up the block or skips one field.
 * beginChunk() and beginItem() install a new block and return the one before it, which the caller
 * must hand to endBlock(), so blocks can nest. At the end a reader jumps to the block's edge,
 * while a writer fills in the length for which it had left room.
 */
#include "core/io/archive.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace core {
namespace {

/// A short item may announce a table that it does not hold, whose entries then keep their defaults. This much may be
/// announced in all beyond the size of the input.
constexpr std::size_t kTableAllowance = 4096;

} // namespace

Archive Archive::reader(base::ByteSpan bytes)
{
    Archive archive(Mode::Read);
    archive.m_input = bytes;
    return archive;
}

Archive Archive::writer(base::Bytes& bytes)
{
    Archive archive(Mode::Write);
    archive.m_output = &bytes;
    return archive;
}

Archive Archive::sizer()
{
    return Archive(Mode::Size);
}

void Archive::fail(std::string_view reason)
{
    // An empty message means ok(), so an empty reason must be replaced or the failure would go
    // unnoticed.
    if (ok())
        m_error = reason.empty() ? "unreadable data" : reason;
}

bool Archive::require(bool condition, std::string_view what)
{
    if (reading() && !condition)
        fail(what);
    return ok();
}

void Archive::text(std::string& value, std::size_t size)
{
    if (!reading()) {
        const std::size_t kept = std::min(value.size(), size - 1);
        transfer(value.data(), kept);
        pad(size - kept);
    } else if (const base::ByteSpan stored = take(size); !stored.empty()) {
        // The search leaves out the last byte, so a field of 8 bytes without a zero gives 7
        // characters.
        value.assign(stored.begin(), std::find(stored.begin(), stored.end() - 1, 0));
    }
}

void Archive::texts(std::span<std::string> values, std::size_t size)
{
    together(values.size() * size, [&] {
        for (std::string& value : values)
            text(value, size);
    });
}

void Archive::textTable(std::vector<std::string>& entries, std::size_t size)
{
    int count = static_cast<int>(entries.size());
    field(count);
    if (beginTable(entries, count, size))
        texts(entries, size);
}

void Archive::pad(std::size_t size)
{
    if (reading() && !holds(size))
        return;
    if (m_output)
        m_output->resize(m_output->size() + size);
    m_position += size;
}

base::ByteSpan Archive::take(std::size_t size)
{
    if (!holds(size))
        return {};
    m_position += size;
    return m_input.subspan(m_position - size, size);
}

bool Archive::hasCount(std::size_t size, int count)
{
    if (std::cmp_not_equal(size, count))
        fail("a table does not have the size that its count gives");
    return ok();
}

bool Archive::admitsTable(int count, std::size_t entrySize)
{
    if (!require(count >= 0, "a count is negative"))
        return false;
    const std::size_t size = static_cast<std::size_t>(count) * entrySize;
    if (m_block.framing != Framing::Item)
        return require(size <= remaining(), "a count is larger than the file can hold");
    // The sum runs over all items, so many small ones cannot each claim the full allowance: 1000
    // bytes of input admit 5096 in all.
    m_tableBytes += size;
    return require(m_tableBytes <= m_input.size() + kTableAllowance, "a count is larger than the file can hold");
}

bool Archive::holds(std::size_t size)
{
    if (!ok())
        return false;
    if (m_block.framing == Framing::None)
        return require(size <= remaining(), "the file ends too early");

    // A chunk that runs short is used up, so that no smaller field after it takes bytes meant for
    // this one. An item keeps its position, and the next field may still fit.
    if (size > m_block.edge - m_position) {
        if (m_block.framing == Framing::Chunk)
            m_position = m_block.edge;
        return false;
    }
    // Reached when an item announces more than the input has left; beginChunk() admits no such
    // length.
    if (size > remaining()) {
        m_position = m_input.size();
        return false;
    }
    return true;
}

bool Archive::transfer(void* data, std::size_t size)
{
    if (reading()) {
        if (!holds(size))
            return false;
        std::memcpy(data, m_input.data() + m_position, size);
    } else if (m_output) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_output->insert(m_output->end(), bytes, bytes + size);
    }
    m_position += size;
    return true;
}

Archive::Block Archive::beginChunk(Tag tag)
{
    std::uint32_t word = tag.word();
    field(word);
    if (!reading())
        return beginWrittenBlock(Framing::Chunk);

    // A word that could not be read still holds the expected tag, so input that ends here is not
    // reported as out of sync.
    if (word != tag.word()) {
        m_outOfSync = true;
        fail("DataIO operation Out of sync: " + tag.text());
    }
    std::uint32_t length = 0;
    field(length);
    // After any failure the length is zero, which leaves an empty block.
    if (!require(length <= remaining(), "a chunk is longer than the rest of the file"))
        length = 0;
    return std::exchange(m_block, {Framing::Chunk, m_position + length});
}

Archive::Block Archive::beginItem()
{
    if (!reading())
        return beginWrittenBlock(Framing::Item);

    std::uint32_t length = 0;
    if (remaining() >= sizeof length) {
        field(length);
    } else {
        m_position = m_input.size();
        noteCutShort();
    }
    return std::exchange(m_block, {Framing::Item, m_position + length});
}

Archive::Block Archive::beginWrittenBlock(Framing framing)
{
    pad(sizeof(std::uint32_t));
    return std::exchange(m_block, {framing, m_position});
}

void Archive::endBlock(Block outer)
{
    if (reading()) {
        if (m_block.framing == Framing::Item && m_block.edge > m_input.size())
            noteCutShort();
        m_position = std::min(m_block.edge, m_input.size());
    } else if (m_output) {
        // The place is counted back from the end because the output may have held bytes before
        // this archive began. With 12 bytes of fields, the length starts 16 bytes from the end.
        const auto length = static_cast<std::uint32_t>(m_position - m_block.edge);
        std::memcpy(m_output->data() + m_output->size() - length - sizeof length, &length, sizeof length);
    }
    m_block = outer;
}

} // namespace core
