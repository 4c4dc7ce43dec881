/*
 * Pairs each advisor job with a short name and hands that table, with the command line and a
 * description, to kit::runFamily, whose result becomes the exit code.
 */
#include "assets/advisors/jobs.h"

int main(int argc, char** argv)
{
    using namespace advisors;
    // A job declared in jobs.h is reached only through its entry here.
    return kit::runFamily(argc, argv, "Makes the advisors' pages and the window of the wonders.",
                          {
                              {"tabs", makeTabs},
                              {"dialog box", makeDialogBox},
                              {"domestic", makeDomesticPage},
                              {"trade", makeTradePage},
                              {"culture", makeCulturePage},
                              {"wonders", makeWondersWindow},
                              {"science", makeSciencePages},
                              {"foreign", makeForeignPage},
                              {"military", makeMilitaryPage},
                              {"plain", makePlainPage},
                          });
}
