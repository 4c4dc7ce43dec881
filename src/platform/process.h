#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What concerns the process as a whole, with or without a window.
namespace platform {

/// Writes a line for developers to standard error, if the environment variable ORVELANDA_DEBUG is set.
void debugLine(std::string_view text);

/// Shows a message box and ends the process at once.
[[noreturn]] void fatalError(std::string_view caption, std::string_view text, int exitCode);

/// Keeps a second copy of a program from starting. The lock ends with this object or the process, however that dies.
class InstanceLock {
public:
    /// `path` is the lock's file, which is created with its folder.
    explicit InstanceLock(const std::string& path);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// True only when another holds the lock; a file that cannot be made or locked stops nobody.
    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    int m_file = -1;
    bool m_heldElsewhere = false;
};

/// How the game was installed.
struct Installation {
    std::string installPath;
    /// Whether music and movies stayed on a disc.
    bool isMinimal = false;
    std::optional<std::string> discPath;
};

/// On this system always a full installation in the data folder.
Installation installation();

/// A shared library, loaded by name from beside the program, from an installation's library folder or from the
/// system's library path.
class SharedLibrary {
public:
    /// `name` is bare: "zdraw" loads "libzdraw.so". Any extension is dropped first.
    explicit SharedLibrary(std::string_view name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    bool isLoaded() const { return m_handle != nullptr; }
    /// Why it is not loaded.
    const std::string& error() const { return m_error; }

    /// An exported function; null when it is missing.
    template <typename Function>
    Function* find(const char* symbol) const
    {
        return reinterpret_cast<Function*>(address(symbol));
    }

private:
    void* address(const char* symbol) const;

    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace platform
