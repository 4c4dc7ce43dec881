#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

static_assert(std::endian::native == std::endian::little, "files are little-endian and numbers are copied as they are");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// A number or an enumeration: something stored as its little-endian bytes.
template <typename T>
concept Scalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

inline ByteSpan asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The 64-bit FNV-1a hash, by which tests and tools compare files.
std::uint64_t checksum(ByteSpan bytes);

/// Reads little-endian values from bytes that it does not own, and never beyond them.
/// A read past the end gives zeros and fails the reader for good, so a caller may check `ok` once, afterwards.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteSpan bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    /// Fails the reader, for a caller that has read a value that it cannot accept.
    void fail();

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return remaining() == 0; }
    /// Whether `count` items of at least `itemSize` bytes each could still follow. False for a negative count.
    bool canHold(std::int64_t count, std::size_t itemSize) const;

    void seek(std::size_t position);
    void skip(std::size_t count) { bytes(count); }

    template <Scalar T>
    T read()
    {
        T value{};
        if (const ByteSpan stored = bytes(sizeof(T)); !stored.empty())
            std::memcpy(&value, stored.data(), sizeof(T));
        return value;
    }

    /// The next `count` bytes; none when fewer are left.
    ByteSpan bytes(std::size_t count)
    {
        if (count > remaining()) {
            fail();
            return {};
        }
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    /// A text field of `width` bytes, up to its first NUL or its end.
    std::string text(std::size_t width);
    /// A reader confined to the next `count` bytes, which this one skips. Both fail when fewer are left.
    ByteReader subReader(std::size_t count);

private:
    ByteSpan m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};

/// Appends little-endian values to a buffer that grows as needed.
class ByteWriter {
public:
    template <Scalar T>
    void write(T value)
    {
        zeros(sizeof(T));
        std::memcpy(m_bytes.data() + size() - sizeof(T), &value, sizeof(T));
    }

    /// Overwrites a value written earlier, such as a length that was not known yet.
    template <Scalar T>
    void patch(std::size_t position, T value)
    {
        std::memcpy(&m_bytes.at(position + sizeof(T) - 1) - (sizeof(T) - 1), &value, sizeof(T));
    }

    void bytes(ByteSpan bytes);
    void zeros(std::size_t count);
    /// A text field of `width` bytes: the text, cut so that a NUL always follows, then zeros.
    void text(std::string_view text, std::size_t width);

    std::size_t size() const { return m_bytes.size(); }
    const Bytes& data() const { return m_bytes; }
    Bytes take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

} // namespace base
