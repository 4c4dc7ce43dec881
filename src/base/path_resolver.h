#pragma once

#include "base/bytes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Turns the game's file names ("Art\\Terrain\\roads.pcx") into paths on this system.
///
/// Names are UTF-8, take either slash and ignore case. Reads look in the user folder, then in the data folder; writes
/// go to the user folder. A relative name cannot climb out of them. A name that begins with "/" is a path that the
/// player chose and is taken as it stands, so pass one that comes from a file through `confined` first.
class PathResolver {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };

    PathResolver(std::string userFolder, std::string dataFolder);

    /// `$XDG_DATA_HOME/orvelanda3`.
    static std::string defaultUserFolder();
    /// The data folder of the installation or the build tree that the running program belongs to.
    static std::string defaultDataFolder();
    /// The name without leading slashes, so that it can only mean something inside the two folders.
    static std::string_view confined(std::string_view name);

    const std::string& userFolder() const { return m_userFolder; }
    const std::string& dataFolder() const { return m_dataFolder; }

    /// The path of an existing file or folder.
    std::optional<std::string> find(std::string_view name) const;
    /// The path at which the file is to be written, in the spelling of whatever exists of it already.
    std::optional<std::string> pathForWriting(std::string_view name) const;
    /// What a folder holds in the user and the data folder together, sorted by name.
    std::vector<Entry> list(std::string_view folder) const;

    std::optional<Bytes> read(std::string_view name) const;
    /// Replaces the file atomically, creating its folders.
    [[nodiscard]] bool write(std::string_view name, ByteSpan contents) const;
    /// Removes a file; never one of the data folder.
    bool remove(std::string_view name) const;

private:
    /// A folder's entries by their lower-case names, as of the folder's time of change.
    struct Listing {
        std::int64_t changeTime = -1;
        std::map<std::string, Entry> entries;
    };

    struct Walk {
        std::string path;
        bool exists = true;
    };

    const Listing& listingOf(const std::string& folder) const;
    std::optional<Walk> walk(const std::string& root, std::string_view name) const;

    std::string m_userFolder;
    std::string m_dataFolder;
    mutable std::map<std::string, Listing> m_listings;
};

} // namespace base
