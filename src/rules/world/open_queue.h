#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rules {

/// The open tiles of a cheapest-first search: the cheapest is taken first, and of equally cheap ones the first to
/// come. A cost is never below that of the tile last taken, so the tiles wait in buckets by the highest bit in which
/// their cost differs from it, and only the lowest bucket is ever sorted out, in the order of arrival.
class OpenQueue {
public:
    using Cost = std::uint64_t;

    struct Entry {
        Cost cost = 0;
        int tile = 0;
    };

    bool empty() const { return m_size == 0; }
    void clear()
    {
        for (std::vector<Entry>& bucket : m_buckets)
            bucket.clear();
        m_taken = 0;
        m_size = 0;
        m_floor = 0;
    }
    /// `cost` must not be less than that of the entry last taken or looked at.
    void push(Cost cost, int tile)
    {
        m_buckets[bucketOf(cost)].push_back({cost, tile});
        ++m_size;
    }
    /// The queue must not be empty.
    const Entry& top()
    {
        if (m_taken == m_buckets[0].size())
            settle();
        return m_buckets[0][m_taken];
    }
    Entry pop()
    {
        const Entry entry = top();
        ++m_taken;
        --m_size;
        return entry;
    }

private:
    static constexpr int kBuckets = 65;

    /// Bucket 0 holds the entries that cost as much as the floor; bucket i those whose cost differs from it highest in
    /// bit i - 1. Entries of one cost always share a bucket, in the order in which they came.
    int bucketOf(Cost cost) const { return static_cast<int>(std::bit_width(cost ^ m_floor)); }

    /// Raises the floor to the least cost of the lowest bucket and spreads that bucket over the ones below.
    void settle()
    {
        m_buckets[0].clear();
        m_taken = 0;
        int lowest = 1;
        while (m_buckets[lowest].empty())
            ++lowest;
        std::vector<Entry>& bucket = m_buckets[lowest];
        m_floor = std::ranges::min_element(bucket, {}, &Entry::cost)->cost;
        for (const Entry& entry : bucket)
            m_buckets[bucketOf(entry.cost)].push_back(entry);
        bucket.clear();
    }

    std::array<std::vector<Entry>, kBuckets> m_buckets;
    std::size_t m_taken = 0; ///< Entries of bucket 0 already taken.
    int m_size = 0;
    Cost m_floor = 0;
};

} // namespace rules
