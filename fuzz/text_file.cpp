// Sectioned text files, read by lines and by fields from each of the first few sections.
#include "engine/engine.h"
#include "engine/text/text_files.h"
#include "tests/driver/engine_rig.h"

namespace {

constexpr std::string_view kFileName = "fuzzed.txt";
constexpr int kMostSections = 8;
// Together with the section limit, this bounds the work that one input can cause.
constexpr int kMostLines = 4000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static test::EngineRig rig(test::EngineRig::kWithoutData, {640, 480});

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rig.userFolder.write(kFileName, text);
    engine::TextFiles& files = rig.engine.texts();
    int sections = 0;
    // Any "#" counts as a possible section, even in the middle of a line. One that does not open
    // still uses up one of the eight places, since `continue` runs the increment too.
    for (std::size_t at = text.find('#'); at != std::string_view::npos && sections < kMostSections;
         at = text.find('#', at + 1), ++sections) {
        // For "#ABC" and a line break at the start of the text, the break is at 4 and the length
        // is 4 - 0 - 1 = 3. Without a break the length is huge, and `substr` cuts it at the end of
        // the text.
        const std::string_view name = text.substr(at + 1, text.find_first_of("\r\n", at) - at - 1);
        if (!files.openTextSection(kFileName, name))
            continue;
        for (int line = 0; line < kMostLines && files.nextTextLine(); ++line) {
            (void)files.nextTextNumber();
            (void)files.nextTextBinary();
            (void)files.nextTextField();
        }
        files.closeTextSection();
    }
    return 0;
}
