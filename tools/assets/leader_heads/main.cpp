#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/flic.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/portraits/cast.h"
#include "assets/portraits/expressions.h"
#include "interface/style/leader_sheets.h"

namespace {

using namespace portraits;
using interface::kLeaderHeadPoses;
using interface::kLeaderHeadSize;

constexpr int kMillisecondsPerPose = 100;

struct Keyframe {
    int pose;
    Expression expression;
};

/// From the most pleased to the most angry.
constexpr auto kKeyframes = std::to_array<Keyframe>({
    {0, kDelighted},
    {26, kPleased},
    {54, kCalm},
    {80, kDispleased},
    {kLeaderHeadPoses - 1, kFurious},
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
    kit::Animation animation{{std::move(poses)}, palette.entries(), kLeaderHeadPoses * kMillisecondsPerPose};
    workshop.write(race.forwardAnimations[era], kit::encodeFlic(animation));
    std::reverse(animation.groups[0].begin(), animation.groups[0].end());
    workshop.write(race.reverseAnimations[era], kit::encodeFlic(animation));
}

void makeHeads(const kit::Workshop& workshop, int era)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    const std::span nations = std::span(rules.races).subspan(1);
    kit::parallelFor(nations.size(), [&](int nation) { makeHead(workshop, nations[nation], era); });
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
    for (int era = 0; era < core::kEraCount; ++era)
        jobs.push_back(
            {"era" + std::to_string(era), [era](const kit::Workshop& workshop) { makeHeads(workshop, era); }});
    return kit::runFamily(argc, argv, "Makes the leaders' animated heads.", jobs);
}
