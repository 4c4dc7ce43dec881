#pragma once

#include "assets/kit/image.h"

#include <functional>
#include <string>
#include <string_view>

namespace kit {

/// Where a family reads and writes. Names are relative and take either slash; every failure throws.
struct Workshop {
    std::string sourceFolder;  ///< The repository's root.
    std::string dataFolder;    ///< What the game reads.
    std::string contactFolder; ///< Empty unless contact sheets were asked for.

    base::Bytes readSource(std::string_view name) const;
    /// Something that this family or an earlier one has written.
    base::Bytes readData(std::string_view name) const;
    base::IndexedImage readPcx(std::string_view name) const;

    /// Leaves a file alone that holds these bytes already.
    void write(std::string_view name, base::ByteSpan bytes) const;
    /// Among the contact sheets the picture also appears as the game shows it.
    void writePcx(std::string_view name, const base::IndexedImage& picture) const;

    bool wantsContactSheets() const { return !contactFolder.empty(); }
    /// Writes "<name>.png" among the contact sheets, if they are wanted.
    void writeContactSheet(std::string_view name, const Image& image) const;
};

/// A piece of a family that can be made on its own.
struct Job {
    std::string name;
    std::function<void(const Workshop&)> make;
};

/// The whole of a family's `main`: reads the options, runs the jobs side by side, and returns the exit code.
int runFamily(int argc, char** argv, const std::string& description, const std::vector<Job>& jobs);

} // namespace kit
