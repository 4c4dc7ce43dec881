/*
 * Runs one job for each movie, which composes the film from the workshop, encodes it and writes it
 * under the given file name.
 */
#include "assets/movies/film.h"

int main(int argc, char** argv)
{
    const auto job = [](std::string_view file, movies::Film (*film)(const kit::Workshop&)) {
        return kit::Job{std::string(file),
                        [=](const kit::Workshop& workshop) { workshop.write(file, encodeFilm(film(workshop))); }};
    };
    return kit::runFamily(
        argc, argv, "Makes the movies.",
        {job(interface::kIntroMovieFile, movies::intro), job(interface::kRaceMovieFile, movies::race)});
}
