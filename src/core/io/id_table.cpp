/*
 * Keeps objects in slots indexed by id and hands freed ids out again, the last freed first. An
 * object that leaves its slot goes to the pool and lives until flush(), unless the table is
 * cleared with Disposal::Delete. A null slot always has its id in m_freeIds exactly once; count()
 * and nextId() rely on that.
 */
#include "core/io/id_table.h"

#include <cassert>
#include <utility>

namespace core {

void ObjectPool::park(std::unique_ptr<IdObject> object)
{
    if (object)
        m_parked.push_back(std::move(object));
}

void ObjectPool::flush()
{
    // A destructor may park further objects, so each batch leaves the pool before it is deleted.
    while (!m_parked.empty())
        std::exchange(m_parked, {}).clear();
}

void IdTableBase::reset(int capacity)
{
    clear(Disposal::Park);
    m_objects.reserve(static_cast<std::size_t>(capacity));
}

void IdTableBase::clear(Disposal disposal)
{
    ++m_changes;
    m_freeIds.clear();
    // Detached first, so the table is already empty when the objects are parked or destroyed.
    auto objects = std::exchange(m_objects, {});
    if (disposal == Disposal::Park) {
        for (auto& object : objects)
            m_pool->park(std::move(object));
    }
}

void IdTableBase::remove(int id)
{
    if (!find(id))
        return;
    ++m_changes;
    m_pool->park(std::move(m_objects[id]));
    m_freeIds.push_back(id);
}

void IdTableBase::store(int id, std::unique_ptr<IdObject> object)
{
    assert(id >= 0 && object);
    ++m_changes;
    if (id > lastIndex()) {
        // With a last index of 2, storing id 5 frees 3 and then 4, so 4 is handed out next.
        for (int skipped = lastIndex() + 1; skipped < id; ++skipped)
            m_freeIds.push_back(skipped);
        m_objects.resize(static_cast<std::size_t>(id) + 1);
    } else if (m_objects[id]) {
        m_pool->park(std::move(m_objects[id]));
    } else if (m_freeIds.back() == id) {
        // The path that add() takes when it reuses an id; only insertAt() can need the search
        // below.
        m_freeIds.pop_back();
    } else {
        std::erase(m_freeIds, id);
    }
    m_objects[id] = std::move(object);
}

} // namespace core
