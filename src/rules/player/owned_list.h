/*
 * Keeps pointers to one player's objects in a vector sorted by id, so that adding, removing and
 * resuming a walk can find their place by binary search. Iterators read the vector live through a
 * pointer to the list, which must therefore outlive them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace rules {

/// One player's cities or units, in id order. It does not own them.
///
/// A range-for behaves like a walk over the whole id table: its body may add and remove objects, and it goes on
/// with the next higher id that the player holds by then.
template <typename T>
class OwnedList {
    struct Entry {
        int id;
        T* object;
    };

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const OwnedList& list) : m_list(&list) { settle(); }

        T& operator*() const { return *m_current.object; }
        bool operator==(std::default_sentinel_t) const { return m_current.object == nullptr; }
        void operator++(int) { ++*this; }
        Iterator& operator++()
        {
            const std::vector<Entry>& entries = m_list->m_entries;
            // If the body changed the list, the index may point at another entry. With ids 3, 5, 8
            // and the walk at 5, removing 3 leaves 8 at index 1, so the search for 6 finds index 1
            // and 8 comes next.
            const bool undisturbed = m_index < entries.size() && entries[m_index].id == m_current.id;
            m_index = undisturbed ? m_index + 1 : m_list->lowerBound(m_current.id + 1);
            settle();
            return *this;
        }

    private:
        // Past the last entry the object becomes null, which is what the comparison with the end
        // tests.
        void settle() { m_current = m_index < m_list->m_entries.size() ? m_list->m_entries[m_index] : Entry{}; }

        const OwnedList* m_list;
        std::size_t m_index = 0;
        // A copy, since the id must outlast the entry's removal and any reallocation of the
        // vector.
        Entry m_current{};
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }

    template <typename Predicate>
    int count(Predicate matches) const
    {
        // Unlike the range-for, this walks the vector directly, so the predicate must not add or
        // remove entries.
        return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                              [&](const Entry& entry) { return matches(*entry.object); }));
    }

    template <typename Predicate>
    bool any(Predicate matches) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [&](const Entry& entry) { return matches(*entry.object); });
    }

    void add(int id, T& object) { m_entries.insert(m_entries.begin() + lowerBound(id), {id, &object}); }
    void clear() { m_entries.clear(); }
    void remove(int id)
    {
        // For an absent id the search yields the next higher one, which must stay.
        if (const std::size_t index = lowerBound(id); index < m_entries.size() && m_entries[index].id == id)
            m_entries.erase(m_entries.begin() + index);
    }

private:
    std::size_t lowerBound(int id) const
    {
        const auto isBelow = [id](const Entry& entry) { return entry.id < id; };
        return std::partition_point(m_entries.begin(), m_entries.end(), isBelow) - m_entries.begin();
    }

    std::vector<Entry> m_entries;
};

} // namespace rules
