/*
 * Turns the names that the engine uses into paths, looking in the scenario's folder before the
 * general ones. setModFolder() prepares m_scenarioPaths, and findAssetFile() consults it first for
 * relative names; openAssetFile() reads whatever that finds.
 */
#include "engine/files/asset_path.h"

#include "base/files.h"
#include "base/text.h"

namespace engine {
namespace {

bool isAbsolute(std::string_view name)
{
    return name.starts_with('/');
}

/// Names come both from sources, in UTF-8, and from the game's text files, in Windows-1252.
std::string asFileName(std::string_view name)
{
    return isAbsolute(name) || base::fromUtf8Exactly(name) ? std::string(name) : base::toUtf8(name);
}

} // namespace

void AssetPath::setModFolder(std::string_view folder)
{
    m_scenarioFolder = folder;
    // Dropped before the new folder is examined, so an empty or unusable name leaves no earlier
    // scenario in the search.
    m_scenarioPaths.reset();
    if (folder.empty())
        return;
    const std::string name = asFileName(folder);
    if (isAbsolute(name)) {
        // One absolute folder serves as both places of the resolver.
        const std::string path = m_paths.find(name).value_or(name);
        m_scenarioPaths.emplace(path, path);
    } else if (const std::optional<std::string> ownCopy = m_paths.pathForWriting(name)) {
        // A relative scenario can exist twice: the user's copy is paired with the one in the data
        // folder, or with itself if none is installed there.
        const base::PathResolver installed(m_paths.dataFolder(), m_paths.dataFolder());
        m_scenarioPaths.emplace(*ownCopy, installed.find(name).value_or(*ownCopy));
    }
}

std::optional<std::string> AssetPath::findAssetFile(std::string_view name) const
{
    if (name.empty())
        return std::nullopt;
    const std::string fileName = asFileName(name);
    if (m_scenarioPaths && !isAbsolute(name))
        if (std::optional<std::string> path = m_scenarioPaths->find(fileName))
            return path;
    return m_paths.find(fileName);
}

std::optional<base::Bytes> AssetPath::openAssetFile(std::string_view name) const
{
    const std::optional<std::string> path = findAssetFile(name);
    return path ? base::readFile(*path) : std::nullopt;
}

std::string withDefaultExtension(std::string_view name, std::string_view extension)
{
    // The folders above the game's own are not ours to name, so their dots do not count.
    const std::string_view ours = isAbsolute(name) ? base::fileNameOf(name) : name;
    // With ".txt", "readme" becomes "readme.txt" and "a.dat" stays. The search starts at the
    // second character, so ".cfg" gains the extension too, as does "/v1.2/map", whose folder is
    // ignored.
    std::string complete(name);
    if (ours.find('.', 1) == std::string_view::npos)
        complete += extension;
    return complete;
}

} // namespace engine
