#include "engine/text/string_pool.h"

namespace engine {

void PoolBuffer::create(std::size_t size, Growth growth)
{
    m_blocks.clear();
    m_growth = growth;
    addBlock(size);
}

std::span<char> PoolBuffer::alloc(std::size_t count)
{
    constexpr std::size_t kGrowthStep = 1024;
    if (count > m_free.size()) {
        if (m_growth == Growth::Fixed)
            return {};
        addBlock((count + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
    }
    const std::span<char> taken = m_free.first(count);
    m_free = m_free.subspan(count);
    return taken;
}

void PoolBuffer::addBlock(std::size_t size)
{
    m_free = m_blocks.emplace_back(size);
}

std::string_view StringPool::append(std::string_view text)
{
    const std::span<char> room = m_buffer.alloc(text.size() + 1);
    return {room.data(), text.copy(room.data(), text.size())};
}

} // namespace engine
