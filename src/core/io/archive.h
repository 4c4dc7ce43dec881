#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "core/io/tag.h"
#include "core/map/player_set.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

/// True for the types that a file holds exactly as memory does: numbers, enumerations, flag words and arrays of them.
template <class T>
inline constexpr bool kIsPlainField = base::Scalar<T>;
template <class Enum>
inline constexpr bool kIsPlainField<base::Flags<Enum>> = true;
template <>
inline constexpr bool kIsPlainField<PlayerSet> = true;
template <class T, std::size_t N>
inline constexpr bool kIsPlainField<std::array<T, N>> = kIsPlainField<T>;

/// Reads, writes or measures a record by running its one list of fields:
///
///     archive.chunk("Clny", [&] {
///         archive(id, x, y);
///         archive.as<std::int16_t>(owner);
///         archive.pad(2);
///     });
///
/// Reading never leaves the given bytes. The first failure sticks, and every later read leaves its field alone, so a
/// field list needs no checks between its fields: ask ok() at the end, and before acting on what was read.
class Archive {
public:
    /// The title of the box that shows error() when isOutOfSync().
    static constexpr std::string_view kErrorTitle = "DataIO Error";

    /// The bytes must outlive the archive.
    static Archive reader(base::ByteSpan bytes);
    /// Appends to `bytes`, which must outlive the archive.
    static Archive writer(base::Bytes& bytes);
    /// Only counts what a writer would write.
    static Archive sizer();

    bool reading() const { return m_mode == Mode::Read; }
    /// The number of bytes read, written or counted so far.
    std::size_t position() const { return m_position; }
    /// The number of bytes that a reader has not reached yet.
    std::size_t remaining() const { return m_input.size() - m_position; }

    bool ok() const { return m_error.empty(); }
    /// What went wrong first; empty while ok().
    const std::string& error() const { return m_error; }
    /// Whether the failure was a chunk with another tag than the expected one.
    bool isOutOfSync() const { return m_outOfSync; }
    void fail(std::string_view reason);
    /// Fails a reader when a value that it has just read makes no sense. Returns ok().
    bool require(bool condition, std::string_view what);
    /// Whether a reader's input ended inside an item, or where noteCutShort() said that the format holds more. This is
    /// no failure of the archive: the caller decides what a file cut short is worth.
    bool isCutShort() const { return m_cutShort; }
    void noteCutShort() { m_cutShort = m_cutShort || reading(); }

    /// Each field takes the width of its type: a number, a bool (one byte), an enumeration, a flag word, an object
    /// with a `serialize(Archive&)` member, or a std::array of any of these.
    template <class... Fields>
    void operator()(Fields&... fields)
    {
        (field(fields), ...);
    }

    /// Fields, or arrays of them, that the file holds as `Stored` whatever their type in memory.
    template <class Stored, class... Fields>
    void as(Fields&... fields)
    {
        (convertedField<Stored>(fields), ...);
    }

    /// A text in a field of `size` bytes, zero-padded. At most `size - 1` characters are kept either way.
    void text(std::string& value, std::size_t size);
    /// Texts of `size` bytes each, read all together or not at all.
    void texts(std::span<std::string> values, std::size_t size);
    /// Unused bytes: written as zeros, ignored when read.
    void pad(std::size_t size);
    /// The next `size` bytes of a reader, without a copy; empty when they are not there.
    base::ByteSpan take(std::size_t size);

    /// `count` entries without a count of their own. A reader resizes the vector, and fails rather than allocate for a
    /// count that is negative or that the input cannot hold.
    template <class T>
    void elements(std::vector<T>& entries, int count)
    {
        T sample{};
        Archive measure = sizer();
        measure(sample);
        if (!beginTable(entries, count, measure.position()))
            return;
        for (T& entry : entries)
            field(entry);
    }

    /// An int32 count, then that many entries.
    template <class T>
    void table(std::vector<T>& entries)
    {
        int count = static_cast<int>(entries.size());
        field(count);
        elements(entries, count);
    }

    /// An int32 count, then that many texts of `size` bytes.
    void textTable(std::vector<std::string>& entries, std::size_t size);

    /// A chunk of a saved game: tag, length, fields. A reader fails on another tag; it leaves the fields beyond a short
    /// chunk as they are, and skips the tail of a long one.
    template <class Fields>
    void chunk(Tag tag, Fields&& fields)
    {
        const Block outer = beginChunk(tag);
        fields();
        endBlock(outer);
    }

    /// An item of a scenario file: length, fields. A reader passes over each field that the rest of the item cannot
    /// hold and tries the next; the end of the input is no failure here, but makes isCutShort() true.
    template <class Fields>
    void item(Fields&& fields)
    {
        const Block outer = beginItem();
        fields();
        endBlock(outer);
    }

    /// Fields that a reader takes, inside an item, only when all their `size` bytes are there.
    template <class Fields>
    void together(std::size_t size, Fields&& fields)
    {
        if (!reading() || holds(size))
            fields();
    }

private:
    enum class Mode { Read, Write, Size };
    enum class Framing { None, Chunk, Item };

    /// The chunk or item in progress. `edge` is where a reader's block ends, and where a writer's fields begin.
    struct Block {
        Framing framing = Framing::None;
        std::size_t edge = 0;
    };

    explicit Archive(Mode mode) : m_mode(mode) {}

    template <class T>
    void field(T& value)
    {
        if constexpr (kIsPlainField<T>)
            transfer(&value, sizeof value);
        else if constexpr (std::is_same_v<T, bool>)
            convertedField<std::uint8_t>(value);
        else if constexpr (requires { value.serialize(*this); })
            value.serialize(*this);
        else {
            static_assert(std::tuple_size_v<T> > 0, "not a field: see text(), table() and elements()");
            for (auto& element : value)
                field(element);
        }
    }

    template <class Stored, class T>
    void convertedField(T& value)
    {
        if constexpr (requires { std::tuple_size<T>::value; }) {
            for (auto& element : value)
                convertedField<Stored>(element);
        } else {
            auto stored = static_cast<Stored>(value);
            if (transfer(&stored, sizeof stored) && reading())
                value = static_cast<T>(stored);
        }
    }

    /// Sizes a reader's table, and answers whether its entries are to be transferred.
    template <class T>
    bool beginTable(std::vector<T>& entries, int count, std::size_t entrySize)
    {
        if (!reading())
            return hasCount(entries.size(), count);
        if (!admitsTable(count, entrySize))
            return false;
        entries.resize(static_cast<std::size_t>(count));
        return holds(entries.size() * entrySize);
    }

    bool hasCount(std::size_t size, int count);
    bool admitsTable(int count, std::size_t entrySize);
    /// Whether a reader can take `size` more bytes; when it cannot, does what the current framing asks.
    bool holds(std::size_t size);
    bool transfer(void* data, std::size_t size);
    Block beginChunk(Tag tag);
    Block beginItem();
    Block beginWrittenBlock(Framing framing);
    void endBlock(Block outer);

    Mode m_mode;
    base::ByteSpan m_input;
    base::Bytes* m_output = nullptr;
    std::size_t m_position = 0;
    Block m_block;
    std::size_t m_tableBytes = 0; ///< What the counts of all items so far have asked for.
    std::string m_error;
    bool m_outOfSync = false;
    bool m_cutShort = false;
};

} // namespace core
