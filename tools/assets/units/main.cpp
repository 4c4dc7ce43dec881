/*
 * Turns each catalogue entry into a job that publishes its design.
 */
#include "assets/troops/catalogue.h"
#include "assets/troops/film.h"

int main(int argc, char** argv)
{
    std::vector<kit::Job> jobs;
    for (const troops::Entry& entry : troops::catalogue()) {
        const std::string path = "Art\\Units\\" + entry.name + "\\" + entry.name + ".ini";
        // The job copies path, a local of the loop, but refers to entry, which must outlive the
        // run.
        jobs.push_back({entry.name, [&entry, path](const kit::Workshop& workshop) {
                            troops::publish(workshop, entry.design(), path);
                        }});
    }
    return kit::runFamily(argc, argv, "Makes the units' animations.", jobs);
}
