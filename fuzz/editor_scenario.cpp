// Scenarios as the editor opens them; whatever opens must save and open again.
#include "base/files.h"
#include "base/path_resolver.h"
#include "editor/document/document.h"
#include "fuzz/in_place_mutator.h"
#include "tests/support/temp_folder.h"

#include <stdexcept>

namespace {

// Answers in place of a user, so that no question holds up a run: unsaved changes are dropped and
// no save path is chosen.
class SilentHost : public editor::DocumentHost {
public:
    void showMessage(const std::string&, Icon) override {}
    SaveAnswer askSaveChanges(const std::string&) override { return SaveAnswer::No; }
    std::string chooseSavePath() override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempFolder folder;
    static const std::string dataFolder = base::PathResolver::defaultDataFolder();
    static const base::PathResolver files(dataFolder, dataFolder);
    static SilentHost host;

    const std::string path = folder / "fuzzed.bic";
    if (!base::replaceFile(path, base::ByteSpan(data, size)))
        return 0;
    editor::COrv3EditDoc document(files, host);
    // A refusal here is an ordinary outcome for arbitrary bytes. Once the document has opened, the
    // later failures throw, and the uncaught exception makes libFuzzer keep the input as a crash.
    if (!document.OnOpenDocument(path))
        return 0;
    const std::string copy = folder / "copy.bic";
    if (!document.SaveBic(copy))
        throw std::runtime_error("an open scenario cannot be saved");
    // A second document, so that the check rests on what was written to the copy and not on what
    // the first one holds in memory.
    editor::COrv3EditDoc reopened(files, host);
    if (!reopened.OnOpenDocument(copy))
        throw std::runtime_error("a saved scenario does not open again");
    return 0;
}
