/*
 * Hands the program's arguments and a table of seven named jobs to the family runner, whose result
 * becomes the exit code; a job missing from the table is not offered.
 */
#include "assets/city_screen/jobs.h"

int main(int argc, char** argv)
{
    using namespace city_screen;
    return kit::runFamily(argc, argv, "Makes the city screen's panels, buttons and symbols.",
                          {{"background", makeBackground},
                           {"fades", makeFades},
                           {"list panel", makeListPanel},
                           {"governor seal", makeGovernorSeal},
                           {"buttons", makeButtons},
                           {"symbols", makeSymbols},
                           {"luxuries", makeLuxuryIcons}});
}
