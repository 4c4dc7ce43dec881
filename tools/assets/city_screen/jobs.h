/*
 * Declares the jobs that paint the city screen's pictures, each taking the workshop alone, so that
 * main can list them together.
 */
#pragma once

#include "assets/kit/family.h"

namespace city_screen {

void makeBackground(const kit::Workshop& workshop);
void makeFades(const kit::Workshop& workshop);
void makeListPanel(const kit::Workshop& workshop);
void makeGovernorSeal(const kit::Workshop& workshop);
void makeButtons(const kit::Workshop& workshop);
void makeSymbols(const kit::Workshop& workshop);
void makeLuxuryIcons(const kit::Workshop& workshop);

} // namespace city_screen
