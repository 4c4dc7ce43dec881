#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/parallel.h"
#include "assets/people/jobs.h"

#include "assets/portraits/cast.h"
#include "assets/portraits/expressions.h"
#include "assets/ui/sheet.h"
#include "interface/style/leader_sheets.h"

#include <fmt/core.h>

namespace people {
namespace {

using namespace portraits;

/// These pictures serve every age, so they show the dress by which a leader is best known.
constexpr int kEra = core::kAncientEra;
constexpr Ink kRouge{0xd42844};

constexpr Expression kBashful{
    .smile = 1, .innerBrows = 0.5F, .squint = 0.7F, .flush = 0.9F, .gaze = {0.6F, 0}, .turn = -0.5F, .tilt = -4};
constexpr Expression kAdoring{.smile = 0.85F,
                              .gape = 0.2F,
                              .innerBrows = 0.9F,
                              .lids = 0.15F,
                              .flush = 0.8F,
                              .gaze = {0, -0.9F},
                              .nod = -0.5F,
                              .tilt = 6};
// The rivals who vote a leader into the world's chair greet the winner warmly and with dignity: eyes open, a soft
// smile, a little colour, the head inclined as in a bow.
constexpr Expression kKissing{.smile = 0.6F,
                              .innerBrows = 0.5F,
                              .lids = 0.1F,
                              .flush = 0.4F,
                              .gaze = {0.3F, 0},
                              .turn = 0.3F,
                              .nod = -0.4F,
                              .tilt = 3};
constexpr Expression kGloating{.smile = 0.9F,
                               .innerBrows = -0.4F,
                               .quizzical = 1,
                               .lids = -0.35F,
                               .squint = 0.4F,
                               .turn = 0.55F,
                               .nod = -0.7F,
                               .tilt = -3};

Path heart(Vec2 centre, float radius)
{
    return symmetric({{0, -0.5}, {0, -0.5}, {0.45, -0.9}, {0.95, -0.55}, {0.8, 0.2}, {0, 1}, {0, 1}})
        .mapped([&](Vec2 point) { return centre + radius * point; });
}

/// Where the admirer's heart badge sits on a portrait, clear of the face.
constexpr Vec2 kHeartBadge{17, 22};
constexpr float kHeartBadgeRadius = 9;

kit::Image closingPortrait(Role leader, const Expression& expression, const Outfit& marks = {})
{
    Outfit& outfit = leader.outfits[kEra];
    outfit.insert(outfit.end(), marks.begin(), marks.end());
    return LeaderStudio(leader, kEra, interface::kClosingPortraitSize).picture(expression);
}

/// Goes over an admirer's portrait: a heart, and a locket with the leader who is admired.
kit::Image locket(const Role& leader)
{
    ui::Drawing drawing(interface::kClosingPortraitSize);
    const Brush brush(drawing, std::identity(), 1);
    // Large enough that the admired leader's face reads at the screen's own size.
    const Vec2 centre = drawing.bounds().point(0.76F, 0.8F);
    const Path shape = ui::circle(centre, 26);
    drawing.within(shape, [&] {
        drawing.fill(shape, ui::outward({lit(kRouge, 2), kRouge}));
        paintPerson(drawing, {centre - Vec2{0, 3}, 0.42F}, leader.inEra(kEra), kPleased);
    });
    giltEdge(drawing, shape, 2);
    // One heart badge is enough on a portrait this small.
    cloth(brush, heart(kHeartBadge, kHeartBadgeRadius), kRouge, 2);
    return drawing.image();
}

struct Picture {
    std::string_view name;
    kit::Image image;
};

std::vector<Picture> picturesOf(const Role& leader)
{
    constexpr int kOversampling = 2;
    constexpr base::Size kSmall = interface::kSmallNationIconSize;
    const LeaderStudio small(leader, kEra, {kOversampling * kSmall.width, kOversampling * kSmall.height}, Crop::Face);
    return {{"happy", closingPortrait(leader, kDelighted)},
            // Kissed by the admiring rivals: blushing and bashful, which reads at this size better than a mark.
            {"kissed", closingPortrait(leader, kBashful)},
            // The player's own face when the reign ends without a victory, retired as well as overthrown: sad.
            {"beaten", closingPortrait(leader, kSad)},
            // A leader who fell: sombre and grave, drawn with the same dignity as the rest.
            {"ruined", closingPortrait(leader, blend(kSad, kDispleased, 0.25F))},
            {"adoring", closingPortrait(leader, kAdoring)},
            // Their warmth is in their faces: no mark over them.
            {"kissing", closingPortrait(leader, kKissing)},
            {"gloating", closingPortrait(leader, kGloating)},
            {"angry", closingPortrait(leader, kFurious)},
            {"locket", locket(leader)},
            {"large", LeaderStudio(leader, kEra, interface::kLargeNationIconSize, Crop::Face).picture(kPleased)},
            {"small", kit::shrunk(small.picture(kPleased), kOversampling)}};
}

} // namespace

void makeListedLeaders(const kit::Workshop& workshop)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    kit::parallelFor(rules.races.size() - 1, [&](int index) {
        const std::string& nation = rules.races[index + 1].name;
        std::vector<kit::Image> images;
        for (const auto& [name, image] : picturesOf(leaderOf(nation))) {
            ui::Sheet().place(image, {}).write(workshop, fmt::format("Art\\Leaders\\{}\\{}.pcx", nation, name),
                                               ui::kOutline);
            images.push_back(image);
        }
        workshop.writeContactSheet(nation, kit::contactSheet(images, images.size()));
    });
}

} // namespace people
