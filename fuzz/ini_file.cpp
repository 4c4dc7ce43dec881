// INI files: each of the keys that the game asks for, under each section that it uses, in the order of the file.
#include "engine/text/ini_file.h"
#include "tests/driver/engine_rig.h"

namespace {

constexpr std::string_view kFileName = "fuzzed.ini";
constexpr std::string_view kSections[] = {"Orvelanda III", "Engine", "Display", "Sound", "Game", ""};
constexpr std::string_view kKeys[] = {"Volume", "Width", "Gamma", "LatestSave", "Music", "x", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static test::EngineRig rig(test::EngineRig::kWithoutData, {640, 480});

    rig.userFolder.write(kFileName, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::IniFile ini(rig.engine, kFileName);
    for (const std::string_view section : kSections) {
        ini.setSection(section);
        for (const std::string_view key : kKeys) {
            (void)ini.getInt(key);
            (void)ini.getFloat(key);
            (void)ini.getString(key);
        }
    }
    return 0;
}
