/*
 * Loads the pictures of the city screen once, when the struct is built. Files with a single
 * picture are taken whole, and files with several are cut into arrays by the cell descriptions in
 * city_sheets. A fade needs two files, one for colour and one for alpha.
 */
#include "screens/city/city_art.h"

#include "interface/style/sheet.h"

namespace screens {

CityArt::CityArt(engine::Engine& engine)
{
    using namespace city_sheets;
    const auto whole = [&](std::string_view file) { return interface::Sheet(engine, file).whole(); };

    background = whole(kBackgroundFile);
    upperFade = {whole(kUpperFade.colour), whole(kUpperFade.alpha)};
    lowerFade = {whole(kLowerFade.colour), whole(kLowerFade.alpha)};
    listPanel = whole(kListPanelFile);
    listPanelBar = whole(kListPanelBarFile);
    citizenHighlight = whole(kCitizenHighlightFile);

    // The array takes its length from kLuxuryIcons.count, so a change to that description resizes
    // it too.
    loadCells(engine, luxuryIcons, kLuxuryIcons);
    loadCells(engine, productionPictures, kProductionButton);
    loadCells(engine, viewPictures, kViewButton);
    loadCells(engine, exitPictures, kExitButton);
    loadCells(engine, nextPictures, kNextButton);
    loadCells(engine, previousPictures, kPreviousButton);
    loadCells(engine, hurryPictures, kHurryButton);
    loadCells(engine, draftPictures, kDraftButton);
}

} // namespace screens
