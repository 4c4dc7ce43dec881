#pragma once

#include <span>
#include <vector>

namespace rules {

/// The technologies that a player means to research, the current one first.
class ResearchQueue {
public:
    static constexpr int kCapacity = 256;

    bool empty() const { return m_techs.empty(); }
    int size() const { return static_cast<int>(m_techs.size()); }
    std::span<const int> entries() const { return m_techs; }
    /// The first entry; -1 when the queue is empty.
    int head() const { return empty() ? -1 : m_techs.front(); }

    /// A full queue takes no more.
    void append(int tech)
    {
        if (size() < kCapacity)
            m_techs.push_back(tech);
    }

    void removeHead()
    {
        if (!empty())
            m_techs.erase(m_techs.begin());
    }

    void remove(int tech) { std::erase(m_techs, tech); }
    void clear() { m_techs.clear(); }
    void resetTo(int tech) { m_techs.assign(1, tech); }

private:
    std::vector<int> m_techs;
};

} // namespace rules
