/*
 * Hashes bytes and holds the bodies of the reader and writer that move numbers and text in and out
 * of files. Reads go through `ByteReader::bytes`, which is where the end is checked. Writes are
 * appended, so the order of calls is the layout of the file.
 */
#include "base/bytes.h"

namespace base {

std::uint64_t checksum(ByteSpan bytes)
{
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffsetBasis;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * kPrime;
    return hash;
}

void ByteReader::fail()
{
    m_ok = false;
    m_position = m_bytes.size();
}

bool ByteReader::canHold(std::int64_t count, std::size_t itemSize) const
{
    // Dividing avoids a product that could overflow: with 10 bytes left and items of 4, at most 10
    // / 4 = 2 fit.
    return count >= 0 && (itemSize == 0 || static_cast<std::uint64_t>(count) <= remaining() / itemSize);
}

void ByteReader::seek(std::size_t position)
{
    if (m_ok && position <= m_bytes.size())
        m_position = position;
    else
        fail();
}

std::string ByteReader::text(std::size_t width)
{
    const std::string_view field = asText(bytes(width));
    return std::string(field.substr(0, field.find('\0')));
}

ByteReader ByteReader::subReader(std::size_t count)
{
    ByteReader reader(bytes(count));
    // Copied after `bytes` has run, so that a shortage there fails the new reader as well.
    reader.m_ok = m_ok;
    return reader;
}

void ByteWriter::bytes(ByteSpan bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::zeros(std::size_t count)
{
    m_bytes.resize(size() + count);
}

void ByteWriter::text(std::string_view text, std::size_t width)
{
    // A width of 0 has no room for the NUL, and `width - 1` would wrap around.
    if (width == 0)
        return;
    text = text.substr(0, width - 1);
    bytes(asBytes(text));
    zeros(width - text.size());
}

} // namespace base
