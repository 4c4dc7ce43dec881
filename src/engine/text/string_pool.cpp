/*
 * Hands out pieces of large blocks from front to back, adding a block when a growing pool runs
 * short, and stores texts in them.
 */
#include "engine/text/string_pool.h"

#include "platform/process.h"

#include <limits>
#include <new>
#include <string>

namespace engine {
namespace {

constexpr int kHeapShortageExitCode = 3;
/// Sizes are kept in 32 bits; a pool never holds more.
constexpr std::size_t kLargestPool = std::numeric_limits<std::int32_t>::max();

} // namespace

void PoolBuffer::create(std::size_t size, Growth growth)
{
    m_blocks.clear();
    m_size = 0;
    m_growth = growth;
    addBlock(size);
}

std::span<char> PoolBuffer::alloc(std::size_t count)
{
    constexpr std::size_t kGrowthStep = 1024;
    // Whatever is left of the current block is given up when a new one is added.
    if (count > m_free.size()) {
        if (m_growth == Growth::Fixed)
            return {};
        if (count > kLargestPool - m_size)
            endForHeapShortage(count);
        try {
            // Rounds up to whole steps: 1500 becomes 2 * 1024 = 2048.
            addBlock((count + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
        } catch (const std::bad_alloc&) {
            endForHeapShortage(count);
        }
    }
    const std::span<char> taken = m_free.first(count);
    m_free = m_free.subspan(count);
    return taken;
}

void PoolBuffer::addBlock(std::size_t size)
{
    // If the allocation throws, the free span and the total are still unchanged for the message.
    // Moving the inner vectors leaves their bytes in place.
    m_free = m_blocks.emplace_back(size);
    m_size += size;
}

void PoolBuffer::endForHeapShortage(std::size_t requested) const
{
    platform::fatalError("Heap Notice!!",
                         "Aborting due to a heap shortage!\nBase size: " + std::to_string(m_size) + "\nFree size: " +
                             std::to_string(m_free.size()) + "\nRequested size: " + std::to_string(requested),
                         kHeapShortageExitCode);
}

std::string_view StringPool::append(std::string_view text)
{
    // The extra byte is the NUL: blocks start zero-filled and no byte is handed out twice.
    const std::span<char> room = m_buffer.alloc(text.size() + 1);
    return {room.data(), text.copy(room.data(), text.size())};
}

} // namespace engine
