// Popup scripts: every section that the file names is loaded and laid out, as the game does before showing it.
#include "engine/popups/popup.h"
#include "engine/popups/popup_defaults.h"
#include "tests/driver/engine_rig.h"

#include <set>

namespace {

constexpr std::string_view kFileName = "fuzzed.txt";
constexpr std::size_t kMostSections = 8;
constexpr std::size_t kLongestName = 32;

/// The names of the first few sections: a "#" line's first word, if the popup reader does not take it for a directive.
std::set<std::string> sectionNames(std::string_view text)
{
    std::set<std::string> names;
    while (!text.empty() && names.size() < kMostSections) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.size() < 2 || line[0] != '#')
            continue;
        const std::string_view name = line.substr(1, std::min(line.find_first_of(" \t\r", 1), kLongestName + 1) - 1);
        if (!name.empty() && name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos)
            names.emplace(name);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static test::EngineRig rig(test::EngineRig::kWithoutData, {640, 480});
    static const bool ready = [] {
        rig.engine.shared<engine::PopupDefaults>().setPopupScriptFile(std::string(kFileName));
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rig.userFolder.write(kFileName, text);
    for (const std::string& name : sectionNames(text)) {
        engine::Popup popup(rig.engine);
        if (popup.load(name, {.flags = engine::PopupFlag::Cancel}) == engine::Status::Ok)
            popup.layout();
    }
    return 0;
}
