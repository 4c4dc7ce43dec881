#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace core {

/// The base of every object that an IdTable keeps.
class IdObject {
public:
    virtual ~IdObject() = default;
};

/// Keeps removed objects alive until a safe point, so that an operation may go on reading what it has just removed.
class ObjectPool {
public:
    /// Does nothing for a null object.
    void park(std::unique_ptr<IdObject> object);
    /// Deletes every parked object.
    void flush();
    int count() const { return static_cast<int>(m_parked.size()); }

private:
    std::vector<std::unique_ptr<IdObject>> m_parked;
};

/// What becomes of the objects of a table that is cleared.
enum class Disposal { Park, Delete };

/// The part of IdTable that does not depend on the kind of object.
class IdTableBase {
public:
    static constexpr int kInitialCapacity = 100;

    /// The pool receives whatever leaves the table.
    explicit IdTableBase(ObjectPool& pool) : m_pool(&pool) {}

    /// Parks every object and starts afresh with room for `capacity`.
    void reset(int capacity = kInitialCapacity);
    void clear(Disposal disposal);
    /// Parks the object and frees its id. Does nothing for an id that holds no object.
    void remove(int id);

    /// The id that the next add() will give: the one freed last, else a new one.
    int nextId() const { return m_freeIds.empty() ? lastIndex() + 1 : m_freeIds.back(); }
    /// The highest id taken since the table was last emptied; -1 when none was.
    int lastIndex() const { return static_cast<int>(m_objects.size()) - 1; }
    int count() const { return static_cast<int>(m_objects.size() - m_freeIds.size()); }
    bool empty() const { return count() == 0; }
    /// Grows whenever an object is stored, removed or cleared away, so that what is gathered from the objects can tell
    /// whether they are still the same.
    std::uint64_t changes() const { return m_changes; }

protected:
    IdObject* find(int id) const
    {
        const auto index = static_cast<std::size_t>(id);
        return index < m_objects.size() ? m_objects[index].get() : nullptr;
    }
    void store(int id, std::unique_ptr<IdObject> object);

private:
    ObjectPool* m_pool;
    std::vector<std::unique_ptr<IdObject>> m_objects;
    std::vector<int> m_freeIds; ///< The last is handed out first.
    std::uint64_t m_changes = 1;
};

/// Owns the objects of one kind by id. `T` derives from IdObject and may be incomplete where the table is declared.
///
/// A range-for visits the objects in ascending id order; its body may add and remove objects.
template <class T>
class IdTable : public IdTableBase {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const IdTable& table) : m_table(&table) { ++*this; }

        T& operator*() const { return *m_table->objectAt(m_id); }
        Iterator& operator++()
        {
            do
                ++m_id;
            while (m_id <= m_table->lastIndex() && !m_table->find(m_id));
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_id > m_table->lastIndex(); }

    private:
        const IdTable* m_table;
        int m_id = -1;
    };

    using IdTableBase::IdTableBase;

    /// Null for any id that holds no object, -1 included.
    T* objectAt(int id) const { return static_cast<T*>(find(id)); }

    /// Returns the object's id.
    int add(std::unique_ptr<T> object)
    {
        const int id = nextId();
        store(id, std::move(object));
        return id;
    }

    /// Stores the object under a known id, parking the one that held it. Ids skipped over become free, the highest
    /// to be handed out first. The table grows up to the id, so check one that comes from a file.
    T& insertAt(int id, std::unique_ptr<T> object)
    {
        T& stored = *object;
        store(id, std::move(object));
        return stored;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
};

} // namespace core
