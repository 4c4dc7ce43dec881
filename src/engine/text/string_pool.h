#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Hands out bytes that are given back only all at once. It grows by chaining blocks, so nothing handed out moves.
class PoolBuffer {
public:
    enum class Growth { Growing, Fixed };

    /// Frees everything and starts again with one block.
    void create(std::size_t size, Growth growth = Growth::Growing);
    void release() { create(0); }

    /// Empty when a fixed pool has too little left. When a growing one cannot grow, the program ends with a message.
    std::span<char> alloc(std::size_t count);

private:
    void addBlock(std::size_t size);
    [[noreturn]] void endForHeapShortage(std::size_t requested) const;

    std::vector<std::vector<char>> m_blocks;
    std::span<char> m_free;
    /// Of all blocks together.
    std::size_t m_size = 0;
    Growth m_growth = Growth::Growing;
};

/// Keeps texts that are read once and used for the rest of the run, such as the interface's labels.
class StringPool {
public:
    /// Forgets every text and makes room for `size` characters.
    void create(std::size_t size) { m_buffer.create(size); }
    void release() { m_buffer.release(); }

    /// A copy, followed by a NUL, that lasts until the pool is created again or released.
    std::string_view append(std::string_view text);

    /// The text to show for a pooled one: "-Nil-" for a view that was never given a text.
    static std::string_view text(std::string_view pooled) { return pooled.data() ? pooled : "-Nil-"; }

private:
    PoolBuffer m_buffer;
};

} // namespace engine
