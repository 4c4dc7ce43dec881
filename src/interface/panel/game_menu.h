#pragma once

namespace interface {

class Context;

/// The menu of the commands that concern the whole game. Both carry out the choice.
void runMainMenu(Context& context);
/// The menu of the ways to look at the map.
void runMapMenu(Context& context);

} // namespace interface
