/*
 * Gives a test its own folder under the system's temporary one, with short ways to write and read
 * files in it by relative name.
 */
#include "tests/support/temp_folder.h"

#include "base/files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "orvelanda-test-XXXXXX")
{
    // `mkdtemp` overwrites the six X's in place, so `m_path` holds the real name afterwards.
    if (!::mkdtemp(m_path.data()))
        throw std::runtime_error("cannot create " + m_path);
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal is ignored instead of throwing out of a destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::string TempFolder::write(std::string_view name, std::string_view contents) const
{
    const std::string path = *this / name;
    if (!base::replaceFile(path, base::asBytes(contents)))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::read(std::string_view name) const
{
    return std::string(base::asText(base::readFile(*this / name).value_or(base::Bytes())));
}

} // namespace test
