#pragma once

#include "base/path_resolver.h"
#include "tests/driver/driver.h"
#include "tests/support/temp_folder.h"

namespace test {

/// A started engine with a 16-bit screen, the game's data, an empty user folder, and a driver that pumps its messages.
/// A fixture derives from it and from `testing::Test`.
struct EngineRig {
    /// The steps that need none of the game's data.
    static constexpr engine::StartSteps kWithoutData{engine::StartStep::Window, engine::StartStep::Palettes,
                                                     engine::StartStep::Fonts, engine::StartStep::StringPool};

    /// Throws when the engine does not start.
    explicit EngineRig(engine::StartSteps steps = engine::StartStep::All, base::Size screen = {1024, 768});
    ~EngineRig() { driver.stop(); }

    /// Searched before the data folder, so a test can supply or replace any file.
    TempFolder userFolder;
    base::PathResolver paths{userFolder.path(), base::PathResolver::defaultDataFolder()};
    Driver driver;
    engine::Engine engine{paths};
};

} // namespace test
