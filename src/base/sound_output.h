#pragma once

namespace base {

/// False only when the machine plainly has nothing to play on: no sound card known to the kernel, no old-style
/// sound device and no sound server for this user. Opening a device there only fills the terminal with the sound
/// system's complaints. A user who names the sound drivers to use is always taken at their word.
bool soundOutputMayExist();

} // namespace base
