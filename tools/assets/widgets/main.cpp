/*
 * Passes the command line to kit::runFamily with a table of labelled jobs and returns its result
 * as the exit status; a new job declared in jobs.h also needs a row here.
 */
#include "assets/widgets/jobs.h"

int main(int argc, char** argv)
{
    using namespace widgets;
    return kit::runFamily(argc, argv, "Makes the popups, controls, cursors and the control panel.",
                          {{"palettes", makePalettes},
                           {"popups", makePopups},
                           {"controls", makeControls},
                           {"cursors", makeCursors},
                           {"marks", makeMarks},
                           {"screen parts", makeScreenParts},
                           {"panel boxes", makePanelBoxes},
                           {"panel buttons", makePanelButtons}});
}
