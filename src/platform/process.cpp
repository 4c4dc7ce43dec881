/*
 * Covers messages to standard error, the fatal exit, a lock that marks a running instance, and
 * libraries loaded by name. The lock and the library each hold one system handle from constructor
 * to destructor, and keep the outcome for the caller to ask about.
 */
#include "platform/process.h"

#include "base/files.h"
#include "base/path_resolver.h"
#include "base/text.h"
#include "platform/backend.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

void errorLine(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

/// The library beside the program, as in the build tree, or in the library folder of an installation; failing both
/// the bare file name, which the system looks for on its own path.
std::string libraryPath(const std::string& file)
{
    const std::string programs = base::programFolder();
    for (const std::string& path : {programs + '/' + file, programs + "/../lib/orvelanda3/" + file})
        if (::access(path.c_str(), F_OK) == 0)
            return path;
    return file;
}

} // namespace

void debugLine(std::string_view text)
{
    if (std::getenv("ORVELANDA_DEBUG"))
        errorLine(base::toUtf8(base::trim(text)));
}

void fatalError(std::string_view caption, std::string_view text, int exitCode)
{
    // Written before the message box, which may wait for the user.
    errorLine(base::toUtf8(caption) + ": " + base::toUtf8(text));
    if (hasBackend())
        backend().messageBox(caption, text);
    // `_Exit` runs no destructors or exit handlers, so buffered output is flushed by hand.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

InstanceLock::InstanceLock(const std::string& path)
{
    base::createFolders(std::string(base::folderOf(path)));
    m_file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    // `LOCK_NB` makes the attempt return at once. The lock belongs to this opening of the file, so
    // a second `InstanceLock` on the same path is refused even within one process.
    m_heldElsewhere = m_file >= 0 && ::flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock()
{
    if (m_file >= 0)
        ::close(m_file);
}

Installation installation()
{
    return {.installPath = base::PathResolver::defaultDataFolder()};
}

SharedLibrary::SharedLibrary(std::string_view name)
{
    // Folder and extension are both dropped, so "a/zdraw.dll" also loads "libzdraw.so".
    name = base::fileNameOf(name);
    name.remove_suffix(base::extensionOf(name).size());
    m_handle = ::dlopen(libraryPath("lib" + std::string(name) + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        m_error = ::dlerror();
}

SharedLibrary::~SharedLibrary()
{
    if (m_handle)
        ::dlclose(m_handle);
}

void* SharedLibrary::address(const char* symbol) const
{
    return m_handle ? ::dlsym(m_handle, symbol) : nullptr;
}

} // namespace platform
