// The player's settings file, read at start and written back with each change.
#include "interface/settings/settings.h"
#include "base/path_resolver.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempFolder userFolder;
    static const base::PathResolver files(userFolder.path(), userFolder.path());

    if (!files.write(interface::kSettingsFile, base::ByteSpan(data, size)))
        return 0;
    interface::Settings settings(files);
    base::Flags<rules::Preference> preferences = rules::kDefaultPreferences;
    settings.readPreferences(preferences);
    (void)settings.iniGetIntAndShow("KeepRes");
    (void)settings.iniGetPrefValue("Rules", 0);
    settings.iniSetString(interface::kLatestSaveKey, "Saves/Fuzzed");
    settings.savePreferences(preferences);
    if (interface::Settings(files).iniGetPrefString(interface::kLatestSaveKey) != "Saves/Fuzzed")
        std::abort(); // a change written to the file must read back
    return 0;
}
