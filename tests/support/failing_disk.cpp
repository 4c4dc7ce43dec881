/*
 * Makes a test's saves fail in three ways: by a limit on file size, by a folder that refuses new
 * entries, and by killing a child process at a random moment. The two scoped classes change state
 * in the constructor and put it back in the destructor. The size limit and its signal handler
 * belong to the whole process, so nested scopes must end in reverse order.
 */
#include "tests/support/failing_disk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

/// Sets or clears the immutable attribute; false when the file system or the process's rights do not allow it.
bool setImmutable(const std::string& path, bool immutable)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // FS_IOC_SETFLAGS replaces the whole set, so the folder's other flags are read first and
        // carried over.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(folder);
    return done;
}

/// Whether a file can be created in the folder.
bool acceptsFiles(const std::string& folder)
{
    const std::string probe = folder + "/.probe";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    ::close(file);
    ::unlink(probe.c_str());
    return true;
}

} // namespace

ScopedFullDisk::ScopedFullDisk(long bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // An unlimited value becomes -1 in a `long` and turns back into the same `rlim_t` in the
    // destructor.
    m_formerLimit = static_cast<long>(limit.rlim_cur);
    m_formerMaximum = static_cast<long>(limit.rlim_max);
    // Past the limit a write fails with EFBIG, but only once this signal no longer ends the process.
    m_formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the hard one untouched, the destructor may raise it
    // again without special rights.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

ScopedFullDisk::~ScopedFullDisk()
{
    const rlimit limit{static_cast<rlim_t>(m_formerLimit), static_cast<rlim_t>(m_formerMaximum)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_formerHandler);
}

ScopedReadOnlyFolder::ScopedReadOnlyFolder(std::string path) : m_path(std::move(path))
{
    ::chmod(m_path.c_str(), 0555);
    // An ordinary user is already stopped by the permission bits, so the attribute is tried only
    // when a file could still be created.
    if (acceptsFiles(m_path))
        m_madeImmutable = setImmutable(m_path, true);
    m_works = !acceptsFiles(m_path);
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder()
{
    // The attribute has to go first, since the mode of an immutable folder cannot be changed.
    if (m_madeImmutable)
        setImmutable(m_path, false);
    ::chmod(m_path.c_str(), 0755);
}

void killWhileSaving(const std::function<void()>& save, const std::function<void(int kill)>& check, int times,
                     int longestDelayMicroseconds, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, longestDelayMicroseconds);
    for (int kill = 0; kill < times; ++kill) {
        const pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error("cannot fork");
        if (child == 0) {
            // The child has no way to return from this loop into the test's own code; the signal
            // ends it.
            for (;;)
                save();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and ensures that it is gone before `check` looks at what it
        // left.
        int status = 0;
        ::waitpid(child, &status, 0);
        check(kill);
    }
}

int microsecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
}

} // namespace test
