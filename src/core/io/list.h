#pragma once

#include <list>
#include <memory_resource>

namespace core {

/// A ring of elements with a cursor. Each element keeps the number that it was appended with, and its address for as
/// long as it is in the list. The nodes can live in a pool, which then keeps their memory until it is released itself.
template <class Element>
class List {
public:
    /// The pool must outlive the list.
    explicit List(std::pmr::memory_resource* pool = std::pmr::new_delete_resource()) : m_nodes(pool) {}
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    int count() const { return static_cast<int>(m_nodes.size()); }
    int cursorIndex() const { return m_cursorIndex; }
    /// Null in an empty list.
    Element* current() { return m_nodes.empty() ? nullptr : &m_cursor->element; }
    /// 0 in an empty list.
    int currentValue() const { return m_nodes.empty() ? 0 : m_cursor->value; }

    /// Adds a new last element and puts the cursor on it.
    Element& append(int value)
    {
        m_cursor = m_nodes.emplace(m_nodes.end());
        m_cursor->value = value;
        m_cursorIndex = count() - 1;
        return m_cursor->element;
    }

    /// Moves the cursor on, from the last element to the first, and returns current().
    Element* next()
    {
        if (!m_nodes.empty())
            placeCursor(std::next(m_cursor), m_cursorIndex + 1);
        return current();
    }

    /// A negative index counts from the end. False, leaving the cursor where it is, when there is no such element.
    bool seek(int index)
    {
        if (index >= count() || index < -count())
            return false;
        m_cursorIndex = index < 0 ? count() + index : index;
        m_cursor = std::next(index < 0 ? m_nodes.end() : m_nodes.begin(), index);
        return true;
    }

    /// The cursor moves on as by next().
    void removeCurrent()
    {
        if (!m_nodes.empty())
            placeCursor(m_nodes.erase(m_cursor), m_cursorIndex);
    }

    void clear()
    {
        m_nodes.clear();
        m_cursorIndex = 0;
    }

private:
    struct Node {
        int value = 0;
        Element element{};
    };
    using Position = typename std::pmr::list<Node>::iterator;

    void placeCursor(Position position, int index)
    {
        const bool wraps = position == m_nodes.end();
        m_cursor = wraps ? m_nodes.begin() : position;
        m_cursorIndex = wraps ? 0 : index;
    }

    std::pmr::list<Node> m_nodes;
    Position m_cursor;
    int m_cursorIndex = 0;
};

} // namespace core
