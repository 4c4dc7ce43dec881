#pragma once

#include "engine/widgets/button.h"

namespace engine {

struct PopupSound {
    std::string file;
    int number = 0;
    int volume = 0;
    int fade = 0;
    int pitch = 0;
    int pan = 0;
};

/// The part of a popup's style that it holds on to along with its picture. Fonts and pictures belong to the caller.
struct PopupLook {
    PopupLook();

    DrawScale pictureScale;
    Colour backgroundColour = Colour::index(255);
    /// Tiled in place of the colour.
    const Canvas* backgroundImage = nullptr;
    TextLook bodyText;
    /// Its colours count as palette indices.
    TextLook buttonText;
    ButtonAppearance buttonAppearance;
};

/// What a popup takes from the defaults at every reset, and may then change for itself.
struct PopupStyle {
    PopupLook look;
    WidgetFlags windowFlags;
    /// These two grow by half on a screen of 1024 pixels or more.
    int sideMargin = 10;
    int buttonGap = 4;
    /// Room for a frame inside the window, as the thickness of each side.
    Rect insets;

    PerState<Colour> buttonTextColours;
    StatePictures okPictures;
    StatePictures cancelPictures;

    PopupSound openingSound;
    PopupSound closingSound;
    std::function<void(const PopupSound&, bool opening)> soundPlayer;
};

/// A widget that a popup fills a rectangle of, and whose modal loop it uses.
struct PopupOwner {
    WidgetRef<> widget;
    Rect frame{0, 0, 100, 100};
};

/// The settings of all popups: `engine.shared<PopupDefaults>()`.
struct PopupDefaults {
    /// `BadArgument` from 80 characters up.
    Status setPopupScriptFile(std::string_view name);
    void setPopupOwner(Widget* widget, const Rect& frame) { owner = {widget, frame}; }

    PopupStyle style;
    /// Read by a popup that is loaded without a file.
    std::string scriptFile;
    std::string okLabel = "OK";
    std::string cancelLabel = "Cancel";
    /// When set, these replace the labels whatever a popup's flags say. A button with pictures shows them as its hint.
    std::optional<std::string> okCaptionOverride;
    std::optional<std::string> cancelCaptionOverride;
    PopupOwner owner;
    /// The parent of a popup without an owner; null for the main widget.
    WidgetRef<> parent;
};

/// Restores the two labels and drops their overrides, as the engine does at its start.
void initPopupDefaults(Engine& engine);

/// Whether what follows the "#" of a script's line is a word that popups know, rather than the key of a section.
bool isPopupDirective(std::string_view text);

} // namespace engine
