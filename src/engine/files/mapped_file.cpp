/*
 * Holds one file in memory at a time: open() fills the buffer from an asset, while create() offers
 * zeros that close() writes out.
 */
#include "engine/files/mapped_file.h"

#include "base/files.h"
#include "engine/files/asset_path.h"

namespace engine {

base::ByteSpan MappedFile::open(std::string_view name)
{
    close();
    m_view = m_assets.openAssetFile(name).value_or(base::Bytes{});
    return m_view;
}

std::span<std::uint8_t> MappedFile::create(std::string_view name, std::size_t size)
{
    close();
    const std::optional<std::string> path = m_assets.paths().pathForWriting(name);
    if (path && size > 0) {
        m_pathToWrite = *path;
        m_view.resize(size);
    }
    return m_view;
}

bool MappedFile::close()
{
    const bool written = m_pathToWrite.empty() || base::replaceFile(m_pathToWrite, m_view);
    // An empty path marks a view with nothing to write, so a further close(), such as the
    // destructor's, returns true without writing again.
    m_pathToWrite.clear();
    m_view = base::Bytes{};
    return written;
}

} // namespace engine
