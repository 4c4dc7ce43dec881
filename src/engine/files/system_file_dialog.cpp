/*
 * Collects the filters, extension and name for a file dialog, then passes them to the platform
 * backend. Opening and saving share one request, so the last chosen path carries over from one to
 * the other.
 */
#include "engine/files/system_file_dialog.h"

#include "base/files.h"

namespace engine {
namespace {

constexpr std::size_t kLongestField = 259;
constexpr std::size_t kLongestExtension = 3;

} // namespace

Status SystemFileDialog::addFilter(std::string_view pattern, std::string_view description)
{
    // Each text counts one character extra for a terminator: "*.map" with "Maps" takes 6 + 5 = 11.
    // A refused filter leaves the total as it was.
    const std::size_t length = m_filterLength + (description.size() + 1) + (pattern.size() + 1);
    if (length > kLongestField)
        return Status::OutOfMemory;
    m_filterLength = length;
    m_request.filters.push_back({std::string(description), std::string(pattern)});
    return Status::Ok;
}

Status SystemFileDialog::setDefaultExtension(std::string_view extension)
{
    if (extension.size() > kLongestExtension)
        return Status::BadArgument;
    m_request.defaultExtension = extension;
    return Status::Ok;
}

Status SystemFileDialog::setFileName(std::string_view name)
{
    if (name.size() > kLongestField)
        return Status::BadArgument;
    m_fileName = name;
    return Status::Ok;
}

std::optional<std::string> SystemFileDialog::show(bool forSaving)
{
    m_request.forSaving = forSaving;
    // The name of the last choice stands for that file, in its folder.
    if (!m_fileName.empty() && m_fileName != base::fileNameOf(m_request.startPath))
        m_request.startPath = m_fileName;

    std::optional<std::string> path = platform::backend().chooseFile(m_request);
    // Cancelling changes neither the path nor the name, so the next dialog starts from the same
    // place.
    if (path) {
        m_request.startPath = *path;
        m_fileName = base::fileNameOf(*path);
    }
    return path;
}

} // namespace engine
