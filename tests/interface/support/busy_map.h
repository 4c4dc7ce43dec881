#pragma once

#include "tests/interface/support/interface_rig.h"

namespace test {

/// The tile with the most land around it.
core::TilePos heartland(const rules::World& world);

/// Starts a game on a generated world whose middle is as crowded as late in a game: the cities of two nations, with
/// roads, railroads, fields and mines between them. All is explored, and the rival's half lies in the fog.
void startBusyGame(InterfaceRig& rig);

} // namespace test
