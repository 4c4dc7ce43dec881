#pragma once

#include <list>

namespace zdraw {

class RegisteredObject;

/// Every live graphics object, so that releasing the library can destroy whatever the program left behind.
class ObjectRegistry {
public:
    int count() const { return static_cast<int>(m_objects.size()); }
    /// Newest first.
    void destroyAll();

private:
    friend class RegisteredObject;

    std::list<RegisteredObject*> m_objects;
};

/// Is in the registry for as long as it lives.
class RegisteredObject {
public:
    RegisteredObject(const RegisteredObject&) = delete;
    RegisteredObject& operator=(const RegisteredObject&) = delete;
    virtual ~RegisteredObject();

protected:
    explicit RegisteredObject(ObjectRegistry& registry);

private:
    ObjectRegistry& m_registry;
    std::list<RegisteredObject*>::iterator m_entry;
};

} // namespace zdraw
