/*
 * Gives each popup look its starting colours, and lets the shared defaults take a script name and
 * get their button labels back. The constructor runs for every PopupLook, while
 * initPopupDefaults() touches only the captions, so a style, owner or script name set earlier
 * survives it.
 */
#include "engine/popups/popup_defaults.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::size_t kLongestScriptName = 79;
constexpr Point kShadowOffset{1, 1};

} // namespace

PopupLook::PopupLook()
{
    for (const TextStyle style : {TextStyle::Plain, TextStyle::Brace, TextStyle::Bracket, TextStyle::Link}) {
        const bool plain = style == TextStyle::Plain;
        bodyText.setStyleColours(style, {plain ? Colour::index(0) : Colour::none(), Colour::none(), kShadowOffset});
        buttonText.setStyleColours(style, {Colour::index(plain ? 0 : 255), Colour::none(), kShadowOffset});
    }
}

Status PopupDefaults::setPopupScriptFile(std::string_view name)
{
    // A refused name leaves the earlier one in place.
    if (name.size() > kLongestScriptName)
        return Status::BadArgument;
    scriptFile = name;
    return Status::Ok;
}

void initPopupDefaults(Engine& engine)
{
    const PopupDefaults initial;
    PopupDefaults& defaults = engine.shared<PopupDefaults>();
    defaults.okLabel = initial.okLabel;
    defaults.cancelLabel = initial.cancelLabel;
    defaults.okCaptionOverride.reset();
    defaults.cancelCaptionOverride.reset();
}

} // namespace engine
