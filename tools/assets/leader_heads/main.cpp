#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/flic.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/portraits/cast.h"
#include "assets/portraits/expressions.h"
#include "interface/style/leader_sheets.h"

#include <fmt/core.h>

namespace {

using namespace portraits;
using interface::kLeaderHeadPoses;
using interface::kLeaderHeadSize;

constexpr int kMillisecondsPerPose = 100;

struct Keyframe {
    int pose;
    Expression expression;
};

/// From the most pleased to the most angry. Past the calm middle the face turns cross quickly: a hostile leader who
/// likes what is on the table rests not far beyond the middle, and must still look it. Each end shows its whole mood
/// and only grows beyond it, since at the portrait's size a half-blended smile or scowl reads as no mood at all.
const auto kKeyframes = std::to_array<Keyframe>({
    {0, blend({}, kDelighted, 1.15F)},
    {32, blend(kPleased, kDelighted, 0.5F)},
    {52, kCalm},
    {62, blend(kDispleased, kFurious, 0.35F)},
    {82, kFurious},
    {kLeaderHeadPoses - 1, blend({}, kFurious, 1.2F)},
});

/// The eyes are shut in these poses, which the head passes through but never rests on.
constexpr std::array kBlinks{12, 22, 80, 100};

Expression expressionAt(int pose)
{
    const auto next =
        std::find_if(kKeyframes.begin() + 1, kKeyframes.end(), [&](const Keyframe& key) { return key.pose >= pose; });
    const Keyframe& last = *(next - 1);
    Expression expression =
        blend(last.expression, next->expression, float(pose - last.pose) / (next->pose - last.pose));

    // At rest the head drifts over a dozen poses, and this sway keeps it alive there.
    expression.turn += 0.16F * std::sin(0.2F * pose);
    expression.gaze.x += 0.2F * std::sin(0.31F * pose);
    for (const int blink : kBlinks)
        expression.lids = mix(expression.lids, -1.0F, kit::clamp01(1 - 0.6F * std::abs(pose - blink)));
    return expression;
}

/// A pixel keeps its index until its colour is more than a step off. The dither then stays still while the head
/// moves under it, which is calmer to watch and much smaller on disk.
void steady(std::vector<kit::Indices>& poses, const base::RgbPalette& palette)
{
    constexpr int kTolerance = 9;
    const auto steadied = [&](std::uint8_t before, std::uint8_t now) {
        const base::Rgb a = palette[before];
        const base::Rgb b = palette[now];
        const int error = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
        return error <= kTolerance ? before : now;
    };
    // From the middle outward, so that the poses seen most are the least touched.
    const std::size_t middle = poses.size() / 2;
    for (std::size_t pose = middle + 1; pose < poses.size(); ++pose)
        poses[pose].merge(poses[pose - 1], {}, steadied);
    for (std::size_t pose = middle; pose > 0; --pose)
        poses[pose - 1].merge(poses[pose], {}, steadied);
}

kit::Image filmStrip(const std::vector<kit::Indices>& poses, const base::RgbPalette& palette)
{
    constexpr std::size_t kStep = 10;
    std::vector<kit::Image> pictures;
    for (std::size_t pose = 0; pose < poses.size() + kStep; pose += kStep)
        pictures.push_back(kit::shown(kit::withPalette(poses[std::min(pose, poses.size() - 1)], palette)));
    return kit::contactSheet(pictures, 6);
}

void makeHead(const kit::Workshop& workshop, const core::Race& race, int era)
{
    const LeaderStudio studio(leaderOf(race.name), era, kLeaderHeadSize);
    std::vector<kit::Image> samples;
    for (const Keyframe& key : kKeyframes)
        samples.push_back(studio.picture(key.expression));
    const kit::Palette palette(samples);

    std::vector<kit::Indices> poses = kit::parallelMap(kLeaderHeadPoses, [&](int pose) {
        return palette.remap(studio.picture(expressionAt(pose)), kit::Dither::Ordered);
    });
    steady(poses, palette.entries());
    if (workshop.wantsContactSheets())
        workshop.writeContactSheet(race.name + std::to_string(era), filmStrip(poses, palette.entries()));

    kit::Animation animation{{std::move(poses)}, palette.entries(), kLeaderHeadPoses * kMillisecondsPerPose};
    workshop.write(race.forwardAnimations[era], kit::encodeFlic(animation));
    std::reverse(animation.groups[0].begin(), animation.groups[0].end());
    workshop.write(race.reverseAnimations[era], kit::encodeFlic(animation));
}

/// Race 0, the barbarians, has no leader to show.
void makeHeads(const kit::Workshop& workshop, int race)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    kit::parallelFor(core::kEraCount, [&](int era) { makeHead(workshop, rules.races.at(race), era); });
}

/// Every leader in every era, to judge them side by side.
void makeGallery(const kit::Workshop& workshop)
{
    if (!workshop.wantsContactSheets())
        return;
    const core::RuleSet rules = kit::defaultRules(workshop);
    for (int era = 0; era < core::kEraCount; ++era) {
        const auto pictures = kit::parallelMap(rules.races.size() - 1, [&](int nation) {
            const LeaderStudio studio(leaderOf(rules.races[nation + 1].name), era, kLeaderHeadSize);
            const Expression& mood = kKeyframes[(nation + era) % kKeyframes.size()].expression;
            return kit::shown(kit::quantised(studio.picture(mood), kit::Dither::Ordered));
        });
        workshop.writeContactSheet("gallery" + std::to_string(era), kit::contactSheet(pictures, 4));
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<kit::Job> jobs{{"gallery", makeGallery}};
    for (int race = 1; race <= std::ssize(interface::kLeaderPortraitFiles); ++race)
        jobs.push_back(
            {fmt::format("race {:02}", race), [race](const kit::Workshop& workshop) { makeHeads(workshop, race); }});
    return kit::runFamily(argc, argv, "Makes the leaders' animated heads.", jobs);
}
