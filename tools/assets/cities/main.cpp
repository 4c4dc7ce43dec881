/*
 * Lists two jobs for each culture group, one sheet for the three looks without walls and one for
 * the walled town, and hands them to `kit::runFamily`. When a job runs, it paints a city for each
 * era and look, pastes it into its cell and writes the sheet.
 */
#include "assets/cities/city.h"
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "base/files.h"

namespace cities {
namespace {

using core::CityLook;

/// A file with a column for each of the looks.
kit::Job sheetJob(int group, const std::vector<CityLook>& looks)
{
    // The first look names the file for the whole sheet, so `looks` must not be empty.
    const std::string_view file = core::kCitySheets[group].fileOf(looks[0]);
    // Copies `looks`, because the job outlives the list passed in.
    const auto make = [=](const kit::Workshop& workshop) {
        kit::Image sheet({kCellSize.width * static_cast<int>(looks.size()), kCellSize.height * core::kEraCount});
        // Eras can be painted side by side, since each pastes only into its own cells.
        kit::parallelFor(core::kEraCount, [&](int era) {
            const Style style = styleOf(static_cast<core::CultureGroup>(group), era);
            for (const CityLook look : looks) {
                sheet.paste(paintCity(style, look, era, core::citySpriteIndex(look, era, group)),
                            core::cityCellRect(look, era, sheet.size()).topLeft());
            }
        });
        workshop.writePcx(file, kit::quantised(sheet, kit::Dither::None));
    };
    return {std::string(base::fileNameOf(file)), make};
}

std::vector<kit::Job> jobs()
{
    std::vector<kit::Job> jobs;
    for (int group = 0; group < core::kCultureGroupCount; ++group) {
        jobs.push_back(sheetJob(group, {CityLook::Town, CityLook::City, CityLook::Metropolis}));
        jobs.push_back(sheetJob(group, {CityLook::WalledTown}));
    }
    return jobs;
}

} // namespace
} // namespace cities

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the cities of the map.", cities::jobs());
}
