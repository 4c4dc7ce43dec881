/*
 * Appends lines to a text file and remembers which files could not be read. The constructor sets
 * the first log file; an empty m_path makes append() do nothing.
 */
#include "engine/files/log.h"

#include "base/files.h"
#include "base/path_resolver.h"

#include <fmt/core.h>

#include <fstream>

namespace engine {

Log::Log(const base::PathResolver& paths) : m_paths(paths)
{
    setLogFile("logfile.txt");
}

Status Log::setLogFile(std::string_view name)
{
    m_path = m_paths.pathForWriting(name).value_or("");
    if (m_path.empty())
        return Status::FileNotFound;
    base::createFolders(std::string(base::folderOf(m_path)));
    return std::ofstream(m_path, std::ios::trunc) ? Status::Ok : Status::FileNotFound;
}

// The numbers are written even when left at 0: "Loaded", "map" and 3 give "Loaded map 3 0 0".
void Log::logLine(std::string_view text, std::string_view detail, int a, int b, int c) const
{
    append(fmt::format("{}{}{} {} {} {}", text, detail.empty() ? "" : " ", detail, a, b, c));
}

void Log::reportUnreadable(const std::string& what, Status status)
{
    // Set on repeats too, because startEngine() clears it before each step; the set limits just
    // the log line to once per name.
    m_lastUnreadable = what;
    if (m_reported.insert(what).second)
        append(fmt::format("Cannot read {} (status {})", what, static_cast<int>(status)));
}

void Log::append(const std::string& line) const
{
    if (m_enabled && !m_path.empty())
        std::ofstream(m_path, std::ios::app) << line << '\n';
}

} // namespace engine
