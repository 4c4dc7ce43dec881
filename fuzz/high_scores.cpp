// The high-score file, read as the hall of fame reads it.
#include "rules/history/high_scores.h"
#include "base/path_resolver.h"
#include "tests/support/temp_folder.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempFolder userFolder;
    // The same folder serves as both roots, so the reader finds the file just written and no real
    // data.
    static const base::PathResolver files(userFolder.path(), userFolder.path());

    if (!files.write(rules::kHighScoreFile, base::ByteSpan(data, size)))
        return 0;
    for (const rules::HighScore& entry : rules::readHighScores(files)) {
        const std::string line = rules::highScoreLine(entry);
        // The last character of the line is cut off before parsing. Entries come from the reader
        // itself, so whatever it accepts from odd input must survive this round trip.
        if (rules::parseHighScoreLine(std::string_view(line).substr(0, line.size() - 1)) != entry)
            throw std::logic_error("a high score does not read back as it was written");
    }
    return 0;
}
