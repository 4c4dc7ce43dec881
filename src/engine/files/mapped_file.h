#pragma once

#include "base/bytes.h"

#include <string>
#include <string_view>

namespace engine {

class AssetPath;

/// A whole file as one block of memory, for reading or for writing. A view lasts until the file is closed.
class MappedFile {
public:
    explicit MappedFile(const AssetPath& assets) : m_assets(assets) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { close(); }

    /// The contents of a file found along the asset path; empty when it cannot be read.
    base::ByteSpan open(std::string_view name);

    /// A view of `size` zeros that becomes the file at `close`; until then an older file of that name is untouched.
    /// The scenario folder is not used. Empty for size 0 or a name that cannot be written to.
    std::span<std::uint8_t> create(std::string_view name, std::size_t size);

    /// False when a created file could not be written.
    bool close();

private:
    const AssetPath& m_assets;
    base::Bytes m_view;
    std::string m_pathToWrite;
};

} // namespace engine
