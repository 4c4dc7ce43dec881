/*
 * Finds the real path behind a game file name by following it step by step and letting the
 * spelling on disk decide where case differs. `stepsOf` cleans the name, `walk` follows the steps
 * below a root, and `listingOf` supplies a folder's entries from a cache that is renewed when the
 * folder's time stamp changes. Reading tries the user folder and then the data folder, while
 * writing and removing start from the user folder. A name with a leading `/` starts at the file
 * system's root in both cases.
 */
#include "base/path_resolver.h"

#include "base/files.h"
#include "base/text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace base {
namespace {

namespace fs = std::filesystem;

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool isAbsolute(std::string_view name)
{
    // A leading backslash does not count, so such a name stays below the root folder it is walked
    // from.
    return name.starts_with('/');
}

/// The steps of a name with "." and ".." worked out; nothing when it climbs above its start.
std::optional<std::vector<std::string>> stepsOf(std::string_view name)
{
    // The system's calls stop at a NUL, so a longer name would reach a different file than the one
    // asked for.
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string slashed(name);
    std::ranges::replace(slashed, '\\', '/');

    std::vector<std::string> steps;
    for (const std::string_view step : split(slashed, '/')) {
        if (step == "..") {
            // `a/../b` gives b, while `a/../../b` has nothing left to take back and is refused.
            if (steps.empty())
                return std::nullopt;
            steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.emplace_back(step);
        }
    }
    return steps;
}

} // namespace

PathResolver::PathResolver(std::string userFolder, std::string dataFolder)
    : m_userFolder(std::move(userFolder)), m_dataFolder(std::move(dataFolder))
{}

std::string PathResolver::defaultUserFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && isAbsolute(dataHome))
        return fs::path(dataHome) / "orvelanda3";
    const char* home = std::getenv("HOME");
    std::error_code error;
    return fs::absolute(fs::path(home ? home : ".") / ".local/share/orvelanda3", error);
}

std::string PathResolver::defaultDataFolder()
{
    // For a program in /usr/bin the prefix is /usr; for one in /src/build/bin the fallback is
    // /src/data.
    const fs::path prefix = fs::path(programFolder()).parent_path();
    const std::string installed = prefix / "share/orvelanda3";
    return exists(installed) ? installed : (prefix.parent_path() / "data").string();
}

std::string_view PathResolver::confined(std::string_view name)
{
    // `min` turns the npos of an empty name or one made of slashes alone into its size, since
    // `substr` throws beyond that.
    return name.substr(std::min(name.find_first_not_of("/\\"), name.size()));
}

std::optional<std::string> PathResolver::find(std::string_view name) const
{
    for (const std::string* root : {&m_userFolder, &m_dataFolder})
        if (const std::optional<Walk> found = walk(*root, name); found && found->exists)
            return found->path;
    return std::nullopt;
}

std::optional<std::string> PathResolver::pathForWriting(std::string_view name) const
{
    // The file need not exist; nothing comes back just when the name itself is refused.
    const std::optional<Walk> found = walk(m_userFolder, name);
    return found ? std::optional(found->path) : std::nullopt;
}

std::vector<PathResolver::Entry> PathResolver::list(std::string_view folder) const
{
    std::map<std::string, Entry> merged;
    for (const std::string* root : {&m_userFolder, &m_dataFolder}) {
        if (const std::optional<Walk> found = walk(*root, folder); found && found->exists) {
            const Listing& listing = listingOf(found->path);
            // `insert` keeps a key that is there already, so the user folder's entry hides the
            // data folder's.
            merged.insert(listing.entries.begin(), listing.entries.end());
        }
    }
    std::vector<Entry> entries;
    for (auto& [key, entry] : merged)
        entries.push_back(std::move(entry));
    return entries;
}

std::optional<Bytes> PathResolver::read(std::string_view name) const
{
    const std::optional<std::string> path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

bool PathResolver::write(std::string_view name, ByteSpan contents) const
{
    const std::optional<std::string> path = pathForWriting(name);
    return path && replaceFile(*path, contents);
}

bool PathResolver::remove(std::string_view name) const
{
    // If the data folder has a file of that name too, `find` shows that one again afterwards.
    const std::optional<std::string> path = pathForWriting(name);
    return path && removeFile(*path);
}

const PathResolver::Listing& PathResolver::listingOf(const std::string& folder) const
{
    std::error_code error;
    // Taken before the entries are read, so a change during the reading gives the folder a newer
    // stamp than the cached one and leads to another reading.
    const fs::file_time_type changed = fs::last_write_time(folder, error);
    Listing& listing = m_listings[folder];
    if (!error && listing.changeTime == changed.time_since_epoch().count())
        return listing;

    listing = {};
    if (error)
        return listing;
    // Time stamps are coarse: a folder that has only just changed may change again and keep its stamp.
    if (fs::file_time_type::clock::now() - changed > std::chrono::seconds(2))
        listing.changeTime = changed.time_since_epoch().count();

    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code unreadable;
        const Entry entry{it->path().filename(), it->is_directory(unreadable)};
        // Of names that differ only in case the smallest wins, whatever order the system lists them in.
        Entry& kept = listing.entries.try_emplace(toLower(entry.name), entry).first->second;
        // `Roads.pcx` beats `roads.pcx`, as R is 82 and r is 114.
        if (entry.name < kept.name)
            kept = entry;
    }
    return listing;
}

std::optional<PathResolver::Walk> PathResolver::walk(const std::string& root, std::string_view name) const
{
    const std::optional<std::vector<std::string>> steps = stepsOf(name);
    if (!steps)
        return std::nullopt;

    Walk walk{isAbsolute(name) ? "/" : root};
    walk.exists = exists(walk.path);
    for (const std::string& step : *steps) {
        std::string next = fs::path(walk.path) / step;
        // The exact spelling is tried first and costs no listing. Once a step is missing, the rest
        // are added as given: with just `Art` there, `ART/New/a.pcx` ends as `Art/New/a.pcx` with
        // `exists` false.
        if (walk.exists && !exists(next)) {
            const auto& entries = listingOf(walk.path).entries;
            const auto match = entries.find(toLower(step));
            walk.exists = match != entries.end();
            if (walk.exists)
                next = fs::path(walk.path) / match->second.name;
        }
        walk.path = std::move(next);
    }
    return walk;
}

} // namespace base
