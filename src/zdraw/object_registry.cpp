/*
 * Keeps the registry in step with object lifetimes: construction appends an entry, and destruction
 * erases it through the stored iterator.
 */
#include "zdraw/object_registry.h"

namespace zdraw {

void ObjectRegistry::destroyAll()
{
    // Each delete runs the base destructor, which erases the entry; without that the loop would
    // never end.
    while (!m_objects.empty())
        delete m_objects.back();
}

RegisteredObject::RegisteredObject(ObjectRegistry& registry)
    : m_registry(registry), m_entry(registry.m_objects.insert(registry.m_objects.end(), this))
{}

RegisteredObject::~RegisteredObject()
{
    m_registry.m_objects.erase(m_entry);
}

} // namespace zdraw
