#pragma once

#include "base/bytes.h"
#include "base/path_resolver.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The search path of every file that the engine reads by name: the active scenario's folder first, so that a scenario
/// can replace any asset, then the user and data folders. A name that begins with "/" is taken as it stands.
class AssetPath {
public:
    explicit AssetPath(const base::PathResolver& paths) : m_paths(paths) {}

    const base::PathResolver& paths() const { return m_paths; }

    /// The folder of the active scenario, absolute or inside the user or data folder. Empty for none.
    void setModFolder(std::string_view folder);
    const std::string& scenarioFolder() const { return m_scenarioFolder; }

    /// The path on this system of the first file of that name. Looking up a result gives it again.
    std::optional<std::string> findAssetFile(std::string_view name) const;
    /// The contents of the first file of that name.
    std::optional<base::Bytes> openAssetFile(std::string_view name) const;

private:
    const base::PathResolver& m_paths;
    std::string m_scenarioFolder;
    std::optional<base::PathResolver> m_scenarioPaths;
};

/// The name, with `extension` added unless there is a "." after its first character.
std::string withDefaultExtension(std::string_view name, std::string_view extension);

} // namespace engine
