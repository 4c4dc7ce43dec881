/*
 * Gives the art programs a common command line and a Workshop through which their jobs read and
 * write files. runFamily parses the options, narrows the job list, and then either prints the
 * names or runs the jobs in parallel on one shared Workshop. Failures travel as exceptions: the
 * file helpers throw with the path, run adds the job's name, and runFamily prints the message and
 * returns 1.
 */
#include "assets/kit/family.h"

#include "assets/kit/contact_sheet.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "base/files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <stdexcept>

namespace kit {
namespace {

std::string pathIn(const std::string& folder, std::string_view name)
{
    std::string path = fmt::format("{}/{}", folder, name);
    // Only the name is converted, not the folder, which is used as the user typed it. "Art\a.pcx"
    // in "build/data" becomes "build/data/Art/a.pcx".
    std::replace(path.begin() + std::ssize(folder), path.end(), '\\', '/');
    return path;
}

base::Bytes readOrThrow(const std::string& path)
{
    std::optional<base::Bytes> bytes = base::readFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

void writeOrThrow(const std::string& path, base::ByteSpan bytes)
{
    // A file that already holds these bytes is left alone, so its modification time does not
    // change. A file that cannot be read counts as different and is written.
    const std::optional<base::Bytes> present = base::readFile(path);
    if (present && std::equal(present->begin(), present->end(), bytes.begin(), bytes.end()))
        return;
    if (!base::replaceFile(path, bytes))
        throw std::runtime_error("cannot write " + path);
}

std::vector<Job> chosenJobs(const std::vector<Job>& jobs, const std::vector<std::string>& words)
{
    std::vector<Job> chosen;
    // Goes through the jobs and not the words, so the order is kept and a job that matches two
    // words is chosen once. No words at all means every job.
    std::copy_if(jobs.begin(), jobs.end(), std::back_inserter(chosen), [&](const Job& job) {
        const auto isInName = [&](const std::string& word) { return job.name.find(word) != std::string::npos; };
        return words.empty() || std::any_of(words.begin(), words.end(), isInName);
    });
    if (chosen.empty())
        throw std::runtime_error("no job has such a name; --list shows them");
    return chosen;
}

void run(const Job& job, const Workshop& workshop)
{
    // Several jobs may run at once, so without the name an error could not be traced to its job.
    try {
        job.make(workshop);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", job.name, error.what()));
    }
}

} // namespace

base::Bytes Workshop::readSource(std::string_view name) const
{
    return readOrThrow(pathIn(sourceFolder, name));
}

base::Bytes Workshop::readData(std::string_view name) const
{
    return readOrThrow(pathIn(dataFolder, name));
}

base::IndexedImage Workshop::readPcx(std::string_view name) const
{
    std::optional<base::IndexedImage> picture = base::decodePcx(readData(name));
    if (!picture)
        throw std::runtime_error(fmt::format("{} is not a picture", name));
    return std::move(*picture);
}

void Workshop::write(std::string_view name, base::ByteSpan bytes) const
{
    writeOrThrow(pathIn(dataFolder, name), bytes);
}

void Workshop::writePcx(std::string_view name, const base::IndexedImage& picture) const
{
    write(name, base::encodePcx(picture, base::PcxPacking::Tight));
    // Checked here as well as in writeContactSheet, to avoid building a preview that would be
    // thrown away.
    if (wantsContactSheets()) {
        // The folder is dropped, so pictures with the same file name in different folders share
        // one PNG name.
        std::string_view stem = base::fileNameOf(name);
        stem.remove_suffix(base::extensionOf(stem).size());
        writeContactSheet(stem, contactSheet(std::array{shown(picture)}, 1));
    }
}

void Workshop::writeContactSheet(std::string_view name, const Image& image) const
{
    if (wantsContactSheets())
        writeOrThrow(pathIn(contactFolder, name) + ".png", encodePng(image));
}

int runFamily(int argc, char** argv, const std::string& description, const std::vector<Job>& jobs)
{
    Workshop workshop{".", "build/data", ""};
    std::vector<std::string> only;
    bool listOnly = false;

    CLI::App options(description);
    options.add_option("--source", workshop.sourceFolder, "The repository's root")->capture_default_str();
    options.add_option("--out", workshop.dataFolder, "The data folder to write into")->capture_default_str();
    options.add_option("--contact", workshop.contactFolder, "Also write PNG contact sheets into this folder");
    options.add_option("--only", only, "Run only the jobs whose names contain one of these words");
    options.add_flag("--list", listOnly, "Name the jobs and run none");
    // This macro returns from runFamily itself when parsing stops, for a bad option or for
    // `--help`, so no job has started by then.
    CLI11_PARSE(options, argc, argv);

    try {
        const std::vector<Job> chosen = chosenJobs(jobs, only);
        if (listOnly) {
            for (const Job& job : chosen)
                fmt::print("{}\n", job.name);
        } else {
            // Jobs have no order among themselves, so one must not read what another in the same
            // family writes.
            parallelFor(static_cast<int>(chosen.size()), [&](int index) { run(chosen[index], workshop); });
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", base::fileNameOf(argv[0]), error.what());
        return 1;
    }
    return 0;
}

} // namespace kit
