#pragma once

#include <functional>
#include <string>

namespace test {

/// While it lives, no file of this process may grow beyond `bytes`: a write past that fails as on a full disk.
/// The limit holds for root too.
class ScopedFullDisk {
public:
    explicit ScopedFullDisk(long bytes);
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;
    ~ScopedFullDisk();

private:
    long m_formerLimit = 0;
    long m_formerMaximum = 0;
    void (*m_formerHandler)(int) = nullptr;
};

/// While it lives, nothing can be created, removed or renamed in the folder. Root ignores the permission bits, so the
/// folder is also made immutable where the file system allows. `works()` is false when neither took effect.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(std::string path);
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;
    ~ScopedReadOnlyFolder();

    bool works() const { return m_works; }

private:
    std::string m_path;
    bool m_madeImmutable = false;
    bool m_works = false;
};

/// Runs `save` over and over in a child process and kills that with SIGKILL after a random delay of up to
/// `longestDelayMicroseconds`, `times` times, calling `check` after each kill. The delays come from `seed`.
void killWhileSaving(const std::function<void()>& save, const std::function<void(int kill)>& check, int times,
                     int longestDelayMicroseconds, unsigned seed);

/// How long one call takes, in microseconds.
int microsecondsOf(const std::function<void()>& work);

} // namespace test
