// The splashes of a finished wonder and of a new era: a picture of every wonder, one of every era, and the frame of
// the wonder's splash with its eye button.
#include "assets/kit/default_rules.h"
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/models/houses.h"
#include "assets/models/landmarks.h"
#include "assets/splashes/wonders.h"
#include "assets/ui/sheet.h"
#include "base/text.h"
#include "screens/rewards/reward_sheets.h"

#include <fmt/core.h>

namespace splashes {
namespace {

using namespace scene;

/// Where a file that the game names goes on the disk: its folders are spelled as the others', beginning with "Art".
std::string onDisk(std::string_view name)
{
    std::string file(name);
    std::ranges::replace(file, '\\', '/');
    if (file.starts_with("art/"))
        file.replace(0, 3, "Art");
    return file;
}

/// The picture files of a section of the icon list.
std::vector<std::string> picturesOf(const kit::Workshop& workshop, std::string_view section)
{
    const std::string text(base::asText(workshop.readSource("data/text/PediaIcons/splashes.txt")));
    std::vector<std::string> files;
    bool inSection = false;
    for (const std::string_view line : base::split(text, '\n')) {
        if (line.starts_with('#')) {
            inSection = line.substr(1) == section;
            continue;
        }
        if (inSection && !line.empty())
            files.push_back(onDisk(line));
    }
    if (files.empty())
        throw std::runtime_error("the icon list has no pictures for " + std::string(section));
    return files;
}

std::vector<kit::Job> wonderJobs(const kit::Workshop& workshop)
{
    std::vector<kit::Job> jobs;
    const core::RuleSet rules = kit::defaultRules(workshop);
    for (int index = 0; index < std::ssize(rules.buildings); ++index) {
        const core::Building& building = rules.buildings[index];
        if (!building.isAnyWonder())
            continue;
        const std::string name = building.name;
        jobs.push_back({name, [index, name](const kit::Workshop& workshop) {
                            const std::string file =
                                picturesOf(workshop, fmt::format("{}{}", screens::kWonderPictureSection, index)).at(0);
                            const WonderScene scene = wonderScene(name);
                            const kit::Image picture =
                                paintScene(scene.subject, scene.setting, screens::kWonderPictureSize);
                            workshop.writePcx(file, kit::quantised(picture));
                        }});
    }
    return jobs;
}

// The eras.

Model town(int era)
{
    Model model;
    kit::Random random(era + 11);
    using models::Roof;
    const std::array<models::HouseStyle, 4> houses{{{0xe0cca0, 0xc8a060, Roof::Thatch, models::Facade::Plain},
                                                    {0xf0e4c8, 0x9c4430, Roof::Steep, models::Facade::Timbered},
                                                    {0xc86848, 0x5c6674, Roof::Gabled},
                                                    {0xe8e4dc, 0x566274, Roof::Flat}}};
    const float factor = 3;
    for (int house = 0; house < 30; ++house) {
        const Vec2 place{random.between(-1.6F, 1.6F), random.between(-0.6F, 0.8F)};
        if (std::abs(place.x) < 0.5F && place.y < 0.4F)
            continue;
        const float storeys = era == 3 ? random.between(3, 9) : era == 2 ? random.between(2, 4) : random.between(1, 2);
        model.add(models::house({0.12F, 0.1F, 0.012F + storeys * models::kStoreyHeight}, houses[era]),
                  at(place.x, place.y, 0) * scaled(factor / 2) * turned(random.chance(0.5F) ? 90 : 0));
    }
    switch (era) {
    case 0:
        model.add(Model().add(models::columnedTemple(), scaled(factor)), at(0, 0.2F, 0));
        model.add(Model().add(models::stepPyramid(0xd8c8a0, 0xb05838), scaled(factor * 0.8F)), at(1.3F, 1.2F, 0));
        break;
    case 1:
        model.add(Model().add(models::cathedral(), scaled(factor)), at(0, 0.3F, 0));
        model.add(Model().add(models::castleKeep(), scaled(factor)), at(-1.2F, 1.0F, 0));
        break;
    case 2:
        model.add(Model().add(models::clockTower(), scaled(factor)), at(0, 0.2F, 0));
        for (const float x : {-1.1F, 1.0F})
            model.add(Model().add(models::factory(0x9c5440), scaled(factor)), at(x, 1.0F, 0));
        break;
    default:
        model.add(Model().add(models::steppedSkyscraper({0xe0d0b0, 0x485468, {0.5F, 1}}), scaled(factor)),
                  at(0, 0.4F, 0));
        model.add(Model().add(models::needleSkyscraper({0xe8ecec, 0x38a8b8, {1, 0.7F}}), scaled(factor)),
                  at(-0.8F, 0.9F, 0));
        model.add(Model().add(models::roundSkyscraper({0xf6f2e8, 0x4c7c9c, {1, 0.45F}}), scaled(factor)),
                  at(0.9F, 0.8F, 0));
        model.add(Model().add(models::broadcastTower(1, 0xd0d8e0), scaled(factor)), at(1.6F, 1.6F, 0));
        break;
    }
    return model;
}

/// By era: the land around the town.
Setting eraSetting(int era)
{
    switch (era) {
    case 0: return arid();
    case 1: return temperate();
    case 2: return grey();
    default: return evening();
    }
}

std::vector<kit::Job> eraJobs()
{
    std::vector<kit::Job> jobs;
    for (int era = 0; era < 4; ++era) {
        jobs.push_back({fmt::format("era {}", era), [era](const kit::Workshop& workshop) {
                            // The last section names every era's picture, the one left second to last.
                            const int section = std::min(era, 2);
                            const std::string file =
                                picturesOf(workshop, fmt::format("{}{}", screens::kEraPictureSection, section))
                                    .at(era == 3 ? 1 : era - section);
                            const kit::Image picture =
                                paintScene(town(era), eraSetting(era), screens::kEraPictureSize, 2.2F, 3.9F, 1.0F);
                            workshop.writePcx(file, kit::quantised(picture));
                        }});
    }
    return jobs;
}

// The frame.

constexpr ui::Box kPanel = ui::Box::at(286, 72, 452, 600);
constexpr ui::Box kPictureFrame = ui::Box::at(343, 101, 336, 336);

void makeFrame(const kit::Workshop& workshop)
{
    ui::writePicture(
        workshop, onDisk(screens::kWonderBackgroundFile), screens::kWonderSplashSize,
        [](ui::Drawing& drawing) {
            drawing.shadow(ui::rectangle(kPanel), ui::kInk, 10, {0, 6});
            ui::parchmentPanel(drawing, kPanel, {.width = 6, .radius = 10, .metal = ui::kBrightGold});
            ui::well(drawing, kPictureFrame, 3);
            ui::divider(drawing, {512, 482}, 320);
            ui::cornerScrolls(drawing, kPanel.inset(14), 26);
        },
        ui::kSlate.dark);

    ui::Sheet eye;
    eye.paint(screens::kWonderEyeCells, [](ui::Drawing& drawing, int index) {
        ui::emblemButton(drawing, drawing.bounds(),
                         std::array{ui::Look::Normal, ui::Look::Hovered, ui::Look::Pressed}[index], "binoculars",
                         {.face = ui::kIvory, .radius = 8});
    });
    eye.write(workshop, onDisk(screens::kWonderEyeCells.file));
}

} // namespace
} // namespace splashes

int main(int argc, char** argv)
{
    std::vector<kit::Job> jobs{{"frame", splashes::makeFrame}};
    for (kit::Job& job : splashes::eraJobs())
        jobs.push_back(std::move(job));
    // Which improvements are wonders is known only once the rules can be read.
    jobs.push_back({"wonders", [](const kit::Workshop& workshop) {
                        const std::vector<kit::Job> wonders = splashes::wonderJobs(workshop);
                        kit::parallelFor(static_cast<int>(wonders.size()),
                                         [&](int index) { wonders[index].make(workshop); });
                    }});
    return kit::runFamily(argc, argv, "Makes the pictures of the wonders and the eras.", jobs);
}
