/*
 * Reads and replaces whole files through POSIX calls and takes path strings apart. `readFile` and
 * `writeAndFlush` open a `Descriptor`, which closes itself on each way out, and push their bytes
 * through `transferAll`. `replaceFile` builds on this: folder first, then a flushed temporary
 * file, then the rename that makes the new contents visible.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSlashes = "/\\";

/// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    // The mode counts just when O_CREAT makes a file, and the umask is taken off it.
    Descriptor(const std::string& path, int flags) : m_fd(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen())
            ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }

private:
    int m_fd;
};

/// Repeats a `read` or `write` until all the bytes have passed.
template <typename Byte, typename Transfer>
bool transferAll(const Descriptor& file, std::span<Byte> bytes, Transfer transfer)
{
    while (!bytes.empty()) {
        // A call may pass fewer bytes than asked, so the span shrinks by what was done, and a call
        // interrupted by a signal is tried again. A result of 0 means that a read met the end
        // early.
        const ssize_t done = transfer(file.get(), bytes.data(), bytes.size());
        if (done > 0)
            bytes = bytes.subspan(done);
        else if (done == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool writeAndFlush(const std::string& path, ByteSpan contents)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // The flush comes before the caller's rename, since otherwise the new name could reach the
    // disk ahead of the data.
    return file.isOpen() && transferAll(file, contents, ::write) && ::fsync(file.get()) == 0;
}

} // namespace

std::optional<Bytes> readFile(const std::string& path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    // Asking the open descriptor instead of the path makes sure that type and size belong to the
    // file being read.
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    Bytes contents(status.st_size);
    if (!transferAll(file, std::span(contents), ::read))
        return std::nullopt;
    return contents;
}

bool replaceFile(const std::string& path, ByteSpan contents)
{
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !createFolders(folder))
        return false;

    // In the same folder, since a rename cannot cross file systems; the thread's number keeps
    // writers on two threads apart.
    const std::string temporary = folder / (".orvelanda-" + std::to_string(::gettid()) + ".tmp");
    if (writeAndFlush(temporary, contents) && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    removeFile(temporary);
    return false;
}

bool removeFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool createFolders(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` also returns false for a folder that was there before, so the outcome
    // is looked up instead.
    return fs::is_directory(path, error);
}

std::string programFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string_view fileNameOf(std::string_view path)
{
    // Without a slash, npos + 1 wraps to 0, which gives the whole path.
    return path.substr(path.find_last_of(kSlashes) + 1);
}

std::string_view folderOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of(kSlashes);
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view extensionOf(std::string_view path)
{
    const std::string_view name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool isPlainName(std::string_view name)
{
    return toPlainName(name) == name;
}

std::string toPlainName(std::string_view name)
{
    if (name.empty() || name == ".")
        return "_";
    std::string plain(name);
    for (char& c : plain)
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            c = '_';
    // The replacement brings no new dots, so the search can go on from the same place: `a..b`
    // becomes `a__b` and `...` becomes `__.`.
    for (std::size_t dots = plain.find(".."); dots != std::string::npos; dots = plain.find("..", dots))
        plain.replace(dots, 2, "__");
    return plain;
}

} // namespace base
