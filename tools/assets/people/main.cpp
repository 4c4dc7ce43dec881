/*
 * Passes the command line and a table of named jobs to kit::runFamily, whose result becomes the
 * exit code.
 */
#include "assets/people/jobs.h"

int main(int argc, char** argv)
{
    using namespace people;
    return kit::runFamily(argc, argv, "Makes the still portraits of advisors, citizens and leaders.",
                          {{"advisors", makeAdvisors},
                           {"citizens", makeCitizens},
                           {"sheets", makeLeaders},
                           {"listed", makeListedLeaders}});
}
