#pragma once

#include "interface/style/interface_art.h"
#include "screens/city/city_sheets.h"

namespace screens {

/// The pictures that only the city screen shows. One whose file is missing draws nothing.
struct CityArt {
    struct Fade {
        engine::Sprite colour;
        engine::Sprite alpha;
    };

    explicit CityArt(engine::Engine& engine);

    engine::Sprite background;
    Fade upperFade;
    Fade lowerFade;
    engine::Sprite listPanel;
    engine::Sprite listPanelBar;
    engine::Sprite citizenHighlight;
    interface::Sprites<city_sheets::kLuxuryIcons.count> luxuryIcons;
    interface::ButtonStates productionPictures, viewPictures, exitPictures, nextPictures, previousPictures,
        hurryPictures, draftPictures;
};

} // namespace screens
