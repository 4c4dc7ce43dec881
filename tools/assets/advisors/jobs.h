/*
 * Declares the jobs that paint the advisors' pictures; each writes through the workshop it is
 * given, returns nothing and stands under a short name in the table that main passes on.
 */
#pragma once

#include "assets/kit/family.h"

namespace advisors {

void makeTabs(const kit::Workshop& workshop);
void makeDialogBox(const kit::Workshop& workshop);
void makePlainPage(const kit::Workshop& workshop);
void makeDomesticPage(const kit::Workshop& workshop);
void makeTradePage(const kit::Workshop& workshop);
void makeCulturePage(const kit::Workshop& workshop);
void makeWondersWindow(const kit::Workshop& workshop);
void makeSciencePages(const kit::Workshop& workshop);
void makeForeignPage(const kit::Workshop& workshop);
void makeMilitaryPage(const kit::Workshop& workshop);

} // namespace advisors
