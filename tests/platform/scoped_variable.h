/*
 * Changes one environment variable for the length of a scope and then puts back what was there,
 * including its absence.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

/// Sets or removes an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        // Copied before assign(), since setenv may invalidate what getenv returned.
        if (const char* before = std::getenv(name))
            m_before = before;
        assign(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { assign(m_before); }

private:
    void assign(const std::optional<std::string>& value) const
    {
        value ? ::setenv(m_name, value->c_str(), 1) : ::unsetenv(m_name);
    }

    // Not copied, so the text must outlive this object.
    const char* m_name;
    std::optional<std::string> m_before;
};

} // namespace test
