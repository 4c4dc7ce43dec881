#pragma once

#include "engine/types.h"

#include <set>
#include <string>
#include <string_view>

namespace base {
class PathResolver;
}

namespace engine {

/// The engine's log file, kept in the user folder. A line that cannot be written is skipped silently.
class Log {
public:
    /// Starts an empty "logfile.txt".
    explicit Log(const base::PathResolver& paths);

    /// Creates the file empty and sends later lines to it.
    Status setLogFile(std::string_view name);
    void enableLog(bool enabled) { m_enabled = enabled; }

    /// Writes the texts and the numbers with blanks between them. An empty `detail` is left out.
    void logLine(std::string_view text, std::string_view detail = {}, int a = 0, int b = 0, int c = 0) const;

    /// Names a file or a text section that could not be read, the first time that happens to it.
    void reportUnreadable(const std::string& what, Status status);
    /// What was last reported, so that a start that fails can say why.
    const std::string& lastUnreadable() const { return m_lastUnreadable; }
    /// All that has been reported.
    const std::set<std::string>& unreadable() const { return m_reported; }
    void forgetLastUnreadable() { m_lastUnreadable.clear(); }

private:
    void append(const std::string& line) const;

    const base::PathResolver& m_paths;
    std::string m_path;
    bool m_enabled = true;
    std::string m_lastUnreadable;
    std::set<std::string> m_reported;
};

} // namespace engine
