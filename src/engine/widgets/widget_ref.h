#pragma once

#include <memory>

namespace engine {

class Widget;

/// A pointer to a widget that turns null when the widget is destroyed. Keep one across anything that may run a handler.
template <typename T = Widget>
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(T* widget) : m_widget(widget), m_life(widget ? widget->lifeToken() : std::weak_ptr<void>()) {}

    T* get() const { return m_life.expired() ? nullptr : m_widget; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_widget = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace engine
