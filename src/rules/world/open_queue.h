#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rules {

/// The open tiles of a cheapest-first search: the cheapest is taken first, and of equally cheap ones the first to
/// come. A cost is never below that of the tile last taken. The tiles whose cost lies in the same block of 256 as that
/// one wait in a slot for each cost, and the rest in buckets by the highest bit in which their block differs from its
/// block; only the lowest bucket is ever sorted out, in the order of arrival, when the block's slots are empty. Most
/// steps of a search add little to the cost, so most tiles go straight to their slot and are never moved.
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
        for (int word = 0; word < kSlotWords; ++word) {
            for (std::uint64_t filled = m_filled[word]; filled != 0; filled &= filled - 1)
                m_slots[word * 64 + std::countr_zero(filled)].clear();
            m_filled[word] = 0;
        }
        for (std::uint64_t filled = m_bucketsFilled; filled != 0; filled &= filled - 1)
            m_buckets[std::countr_zero(filled)].clear();
        m_bucketsFilled = 0;
        m_taken = 0;
        m_size = 0;
        m_floor = 0;
        m_slot = 0;
    }
    /// `cost` must not be less than that of the entry last taken or looked at.
    void push(Cost cost, int tile)
    {
        ++m_size;
        if ((cost ^ m_floor) > kSlotMask) {
            placeInBucket({cost, tile});
            return;
        }
        const auto slot = static_cast<int>(cost & kSlotMask);
        m_slots[slot].push_back(tile);
        m_filled[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    /// The cost of the entry that `pop` would take. The queue must not be empty.
    Cost least()
    {
        if (m_taken == m_slots[m_slot].size())
            advance();
        return m_floor | static_cast<Cost>(m_slot);
    }
    Entry pop()
    {
        const Cost cost = least();
        --m_size;
        return {cost, m_slots[m_slot][m_taken++]};
    }

private:
    static constexpr int kSlotBits = 8;
    static constexpr int kSlotCount = 1 << kSlotBits;
    static constexpr Cost kSlotMask = kSlotCount - 1;
    static constexpr int kSlotWords = kSlotCount / 64;
    static constexpr int kBuckets = 64 - kSlotBits;

    /// Bucket i holds the entries whose block differs from the floor's highest in bit i. Entries of one cost always
    /// share a slot or a bucket, in the order in which they came.
    void place(const Entry& entry)
    {
        if ((entry.cost ^ m_floor) > kSlotMask) {
            placeInBucket(entry);
            return;
        }
        const auto slot = static_cast<int>(entry.cost & kSlotMask);
        m_slots[slot].push_back(entry.tile);
        m_filled[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    void placeInBucket(const Entry& entry)
    {
        const int bucket = std::bit_width((entry.cost ^ m_floor) >> kSlotBits) - 1;
        m_buckets[bucket].push_back(entry);
        m_bucketsFilled |= std::uint64_t{1} << bucket;
    }

    /// Moves on to the next slot that holds entries, and when the block has none left, to the block of the least
    /// cost of the lowest bucket, whose entries are spread over that block's slots and the buckets below.
    void advance()
    {
        m_slots[m_slot].clear();
        m_filled[m_slot / 64] &= ~(std::uint64_t{1} << (m_slot % 64));
        m_taken = 0;
        for (int word = m_slot / 64; word < kSlotWords; ++word) {
            if (m_filled[word] != 0) {
                m_slot = word * 64 + std::countr_zero(m_filled[word]);
                return;
            }
        }
        const int lowest = std::countr_zero(m_bucketsFilled);
        m_bucketsFilled &= m_bucketsFilled - 1;
        std::vector<Entry>& bucket = m_buckets[lowest];
        Cost least = bucket.front().cost;
        for (const Entry& entry : bucket)
            least = std::min(least, entry.cost);
        m_floor = least & ~kSlotMask;
        m_slot = static_cast<int>(least & kSlotMask);
        for (const Entry& entry : bucket)
            place(entry);
        bucket.clear();
    }

    std::array<std::vector<int>, kSlotCount> m_slots; ///< The tiles of each cost of the floor's block.
    std::array<std::uint64_t, kSlotWords> m_filled{}; ///< The slots that hold entries.
    std::array<std::vector<Entry>, kBuckets> m_buckets;
    std::uint64_t m_bucketsFilled = 0; ///< The buckets that hold entries.
    Cost m_floor = 0;                  ///< The block of the entry last taken or looked at.
    int m_slot = 0;                    ///< Its slot.
    std::size_t m_taken = 0;           ///< Entries of that slot already taken.
    int m_size = 0;
};

} // namespace rules
