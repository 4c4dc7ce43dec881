#pragma once

#include "base/bytes.h"

#include <optional>
#include <string>
#include <string_view>

/// Whole files, by their path on this system (UTF-8). Names from the game's data go through `PathResolver` first.
namespace base {

/// The contents of a regular file; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);

/// Writes a temporary file beside `path`, flushes it to the disk and renames it, so that whatever happens the path
/// holds either the old contents or the new ones. Creates missing folders. False when nothing was replaced.
[[nodiscard]] bool replaceFile(const std::string& path, ByteSpan contents);

/// True when the file was there and is gone.
bool removeFile(const std::string& path);
/// Creates the folder and its parents. True when it exists afterwards.
bool createFolders(const std::string& path);

/// The folder that holds the running program.
std::string programFolder();

/// What follows the last slash of either kind.
std::string_view fileNameOf(std::string_view path);
/// What precedes the last slash of either kind; empty when there is none.
std::string_view folderOf(std::string_view path);
/// The file name's extension with its dot; empty when it has none. A dot in a folder's name does not count.
std::string_view extensionOf(std::string_view path);

/// Whether a name from a file can be one step of a path: not empty or ".", and without slashes, colons or "..".
bool isPlainName(std::string_view name);
/// The name with whatever `isPlainName` objects to replaced by "_".
std::string toPlainName(std::string_view name);

} // namespace base
