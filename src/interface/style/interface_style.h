#pragma once

#include <string_view>

/// The look that the engine's controls take when they are made.
namespace interface {

class Context;

inline constexpr std::string_view kPopupScriptFile = "Text\\SCRIPT.txt";

/// Hands the engine the interface's pictures and fonts, once both are loaded.
void installWidgetDefaults(Context& context);
/// Sets the default fonts and colours of every family of controls.
void applyInterfaceStyle(Context& context);

/// For every scroll bar that is made from now on.
void useLargeScrollBarArt(Context& context);
void useSmallScrollBarArt(Context& context);

} // namespace interface
