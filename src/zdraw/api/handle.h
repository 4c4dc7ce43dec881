#pragma once

#include <utility>

namespace zdraw {

/// A surface, sprite, font or palette. It knows its owner's pointer to it, and clears that when it is destroyed.
class GraphicsObject {
public:
    GraphicsObject(const GraphicsObject&) = delete;
    GraphicsObject& operator=(const GraphicsObject&) = delete;

    virtual ~GraphicsObject()
    {
        if (m_ownerSlot)
            *m_ownerSlot = nullptr;
    }

protected:
    GraphicsObject() = default;

private:
    template <typename Interface>
    friend class Handle;

    GraphicsObject** m_ownerSlot = nullptr;
};

/// Owns a library object like a `std::unique_ptr`, but turns null when the library destroys the object first, as it
/// does with all that are left when it is released. So a handle may safely outlive the library.
template <typename Interface>
class Handle {
public:
    Handle() = default;
    explicit Handle(Interface* object) { adopt(object); }
    Handle(Handle&& other) noexcept { adopt(std::exchange(other.m_object, nullptr)); }
    ~Handle() { reset(); }

    Handle& operator=(Handle&& other) noexcept
    {
        GraphicsObject* taken = std::exchange(other.m_object, nullptr);
        reset();
        adopt(taken);
        return *this;
    }

    /// Destroys the object.
    void reset() { delete std::exchange(m_object, nullptr); }

    Interface* get() const { return static_cast<Interface*>(m_object); }
    Interface* operator->() const { return get(); }
    Interface& operator*() const { return *get(); }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void adopt(GraphicsObject* object)
    {
        m_object = object;
        if (object)
            object->m_ownerSlot = &m_object;
    }

    GraphicsObject* m_object = nullptr;
};

} // namespace zdraw
