#include "assets/city_view/walls.h"

#include "screens/city_view/view_plan.h"

namespace city_view {
namespace {

using namespace scene;
namespace plan = screens::city_view;

// The ring of the walls, as plots (rows and columns). Each stretch lies within the picture that holds it, and clear of
// the houses painted after it: the back wall just outside the plots painted between the back and the front walls, the
// front wall's left side just inside them, clear of the plots painted in front of it.
// At the left the wall turns straight toward the viewer beside the arena's plot, so that no yard lies across it. At the
// right the two sides meet square at one round tower: a stretch there running straight away from the viewer would
// show only its end.
constexpr Vec2 kLeft{6.05F, 3.06F};
constexpr Vec2 kBackLeft{4.9F, 4.0F};
constexpr Vec2 kBackCorner{3.9F, 6.0F};
constexpr Vec2 kBack{3.9F, 10.04F};
constexpr Vec2 kBackRight{7.96F, 14.1F};
/// Where the back wall's picture hands over to the corner's, along the right side.
constexpr Vec2 kRight{11.04F, 14.1F};
constexpr Vec2 kCorner{13.2F, 14.1F};
/// Where the corner's picture hands over to the harbour side's, along the front.
constexpr Vec2 kFrontRight{13.2F, 11.94F};
constexpr Vec2 kHarbourEnd{13.2F, 8.9F};
constexpr Vec2 kFrontLeft{13.2F, 3.06F};
/// Where the main road leaves through the front.
constexpr float kGateColumn = 7.5F;
/// Where the harbour's basin passes under the walls.
constexpr float kWaterGateColumn = 10.0F;
/// The towers at the back stand low and flat, or their tops would rise out of the back wall's picture.
constexpr float kBackTowerScale = 0.85F;

Vec3 worldOf(Vec2 plot, float height = 0)
{
    return {plot.x * kPlot, plot.y * kPlot, height};
}

struct WallLook {
    float height;
    float thickness;
    Material wall;
    Material cap;
    bool crenellated;
};

WallLook wallLookOf(const WallChoice& choice, const Look& look)
{
    const Style& style = look.style();
    if (choice.old)
        return {0.07F, 0.03F, stoneOf(style.stone), matte(style.roofing), true};
    // A small town's wall is lower, of rougher stone under a timber breastwork, so that it joins the stone corner
    // pieces that both kinds of wall share.
    return {0.048F, 0.024F, stoneOf(style.stone).with(mottled(0.01F, 0.12F)), matte(style.roofing), false};
}

/// How far a stretch stops short of the middle of a tower that another picture holds, so that it meets the tower's
/// face instead of showing through it.
float towerFace(const WallLook& look, float scale = 1)
{
    return look.thickness * 0.9F * scale * 0.95F / kPlot;
}

/// A straight stretch of wall, `trimFrom` and `trimTo` plots short of its ends, standing on the ground or, as an arch
/// over water, from `base` up.
void addStretch(Model& model, Vec2 from, Vec2 to, const WallLook& look, float trimFrom = 0, float trimTo = 0,
                float base = 0)
{
    const Vec2 direction = glm::normalize(to - from);
    const Vec3 a = worldOf(from + direction * trimFrom);
    const Vec3 b = worldOf(to - direction * trimTo);
    const Vec3 along = b - a;
    const float length = glm::length(along);
    const float turn = std::atan2(along.y, along.x) * 180 / kit::kPi;
    const Transform stance = at((a + b) * 0.5F) * turned(turn);
    model.add(scene::block({length, look.thickness, look.height - base}), look.wall, stance * at(0, 0, base));
    if (look.crenellated) {
        const int merlons = static_cast<int>(length / 0.018F);
        for (int merlon = 0; merlon < merlons; ++merlon) {
            const float x = -length / 2 + (merlon + 0.5F) * length / static_cast<float>(merlons);
            model.add(scene::block({0.008F, look.thickness + 0.002F, 0.01F}), look.wall,
                      stance * at(x, 0, look.height));
        }
    } else {
        // A breastwork of planks on posts along the top.
        const Material timber = matte(0x7c5c3c).with(striped({0, 0, 1}, 0.004F, matte(0x6a4c30), 0.3F));
        model.add(scene::block({length, look.thickness * 0.35F, 0.011F}), timber,
                  stance * at(0, -look.thickness * 0.3F, look.height));
        const int posts = static_cast<int>(length / 0.03F);
        for (int post = 0; post <= posts; ++post) {
            const float x = -length / 2 + static_cast<float>(post) * length / static_cast<float>(std::max(posts, 1));
            model.add(scene::block({0.004F, 0.004F, 0.016F}), matte(0x5c4430),
                      stance * at(x, -look.thickness * 0.3F, look.height));
        }
    }
}

struct TowerForm {
    float scale = 1;
    bool flat = false; ///< A crenellated top whatever the culture.
};

void addTower(Model& model, Vec2 place, const WallLook& wallLook, const Look& look, TowerForm form = {})
{
    const float height = wallLook.height * 1.5F * form.scale;
    const float radius = wallLook.thickness * 0.9F * form.scale;
    if (wallLook.crenellated) {
        model.add(cylinder(radius, height, 12), wallLook.wall, at(worldOf(place)));
        const bool spired =
            look.culture == static_cast<int>(Culture::European) || look.culture == static_cast<int>(Culture::Asian);
        if (spired && !form.flat) {
            model.add(cone(radius * 1.15F, radius * 1.6F, 12), wallLook.cap, at(worldOf(place, height)));
        } else {
            model.add(cylinder(radius * 1.12F, 0.006F, 12), wallLook.wall, at(worldOf(place, height)));
            for (int merlon = 0; merlon < 8; ++merlon) {
                const float angle = kit::kPi * 2 * static_cast<float>(merlon) / 8;
                const Vec3 rim{radius * std::cos(angle), radius * std::sin(angle), height + 0.006F};
                model.add(scene::block({0.007F, 0.007F, 0.008F}), wallLook.wall, at(worldOf(place) + rim));
            }
        }
    } else {
        model.add(scene::block({radius * 1.6F, radius * 1.6F, height}), wallLook.wall, at(worldOf(place)));
        model.add(roof({radius * 2, radius * 2, radius}), wallLook.cap, at(worldOf(place, height)));
    }
}

/// The west corner's tower, broad enough to hide the short run behind it that the back wall takes from there.
constexpr TowerForm kWestCornerTower{1.35F};

/// The tower where the back wall meets the fort's corner, which both pictures hold; flat, so that the fort's copy
/// keeps its top within its picture.
constexpr TowerForm kFortSideTower{1, true};

void addGate(Model& model, Vec2 place, const WallLook& wallLook, const Look& look)
{
    addTower(model, place + Vec2{0, -0.35F}, wallLook, look, {1.2F});
    addTower(model, place + Vec2{0, 0.35F}, wallLook, look, {1.2F});
    model.add(scene::block({wallLook.thickness * 1.2F, 0.08F, 0.02F}), wallLook.wall,
              at(worldOf(place, wallLook.height)));
}

} // namespace

// Each part ends at a tower. Where a stretch meets a tower that another part holds, that tower stands behind the
// stretch as the view is painted, and the stretch stops at its face.
Model wallPart(WallPart part, const WallChoice& choice, const Look& look)
{
    const WallLook wallLook = wallLookOf(choice, look);
    const float face = towerFace(wallLook);
    Model model;
    switch (part) {
    case WallPart::Back: {
        const std::array<Vec2, 6> corners{kLeft, kBackLeft, kBackCorner, kBack, kBackRight, kRight};
        for (std::size_t index = 0; index < corners.size(); ++index) {
            if (index > 0)
                addStretch(model, corners[index - 1], corners[index], wallLook);
            const bool atBack = corners[index] == kBack || corners[index] == kBackRight;
            const bool atFort = corners[index] == kRight;
            // The corner's picture stands a round tower here, over the end of a low town wall.
            if (atFort && !choice.old)
                continue;
            if (corners[index] == kBackLeft) {
                // The short run from the west corner turns here out of sight behind the corner's tower; a tower of
                // its own would stand right over that one.
                model.add(cylinder(wallLook.thickness * 0.5F, wallLook.height, 10), wallLook.wall,
                          at(worldOf(kBackLeft)));
                continue;
            }
            addTower(model, corners[index], wallLook, look,
                     atBack                    ? TowerForm{kBackTowerScale, true}
                     : atFort                  ? kFortSideTower
                     : corners[index] == kLeft ? kWestCornerTower
                                               : TowerForm{});
        }
        break;
    }
    case WallPart::Front: {
        // The road's gate cuts the front in two.
        const Vec2 gateLeft{kFrontLeft.x, kGateColumn - 0.35F};
        const Vec2 gateRight{kFrontLeft.x, kGateColumn + 0.35F};
        addStretch(model, kLeft, kFrontLeft, wallLook, towerFace(wallLook, kWestCornerTower.scale));
        addTower(model, kFrontLeft, wallLook, look);
        addStretch(model, kFrontLeft, gateLeft, wallLook);
        addStretch(model, gateRight, kHarbourEnd, wallLook, 0, face);
        addGate(model, {kFrontLeft.x, kGateColumn}, wallLook, look);
        break;
    }
    case WallPart::FortCorner:
        // Its own tower where it meets the back wall, so that the low walls of a small town meet stone at a tower.
        addTower(model, kRight, wallLook, look, kFortSideTower);
        addStretch(model, kRight, kCorner, wallLook);
        addTower(model, kCorner, wallLook, look, {1.3F});
        addStretch(model, kCorner, kFrontRight, wallLook);
        addTower(model, kFrontRight, wallLook, look);
        if (choice.withFort) {
            // A bastion with guns, out from the corner.
            const Vec3 centre = worldOf(kCorner) + Vec3{0.05F, 0.05F, 0};
            std::vector<Vec2> outline{{-0.1F, -0.08F}, {0.1F, -0.1F}, {0.14F, 0.04F}, {0.0F, 0.14F}, {-0.12F, 0.05F}};
            for (Vec2& point : outline)
                point *= 0.8F;
            model.add(prism(outline, 0.05F), stoneOf(0xb0a890), at(centre));
            for (int gun = 0; gun < 3; ++gun)
                model.add(rod({0, 0, 0.056F}, {0.05F, 0.02F, 0.06F}, 0.005F, 0.004F), metal(0x3c4044),
                          at(centre + Vec3{-0.03F + 0.04F * gun, 0.03F, 0}));
            model.add(flagpole(0.09F, 0xc03828), at(centre + Vec3{0.04F, -0.02F, 0.05F}));
        }
        break;
    case WallPart::HarbourSide: {
        const float cornerFace = towerFace(wallLook);
        if (choice.withHarbour) {
            const Vec2 gate{kFrontRight.x, kWaterGateColumn};
            addStretch(model, kHarbourEnd, gate, wallLook);
            addTower(model, gate, wallLook, look);
            // An arch over the water, as far as the corner tower.
            addStretch(model, gate, kFrontRight, wallLook, 0, cornerFace, wallLook.height * 0.55F);
        } else {
            addStretch(model, kHarbourEnd, kFrontRight, wallLook, 0, cornerFace);
        }
        addTower(model, kHarbourEnd, wallLook, look);
        break;
    }
    }
    return model;
}

Rect wallArea(WallPart part)
{
    switch (part) {
    case WallPart::Back: return Rect::at(plan::kBackWall, {660, 210});
    case WallPart::Front: return Rect::at(plan::kFrontWall, {600, 175});
    case WallPart::FortCorner: return Rect::at(plan::kFortWall, {200, 160});
    case WallPart::HarbourSide: return Rect::at(plan::kHarbourWall, {240, 120});
    }
    return {};
}

Rect wallShadowArea(WallPart part)
{
    if (part == WallPart::Back)
        return Rect::at(plan::kBackWallShadow, {740, 200});
    return wallArea(part);
}

Model wallTree(int land)
{
    static constexpr std::array<models::Tree, 4> kKinds{models::Tree::Broadleaf, models::Tree::Palm,
                                                        models::Tree::SnowyPine, models::Tree::Poplar};
    Model model;
    kit::Random random(static_cast<kit::Seed>(500 + land));
    // Clear of the plots painted after it, so that no house hides its crown.
    const Vec3 place = worldOf({12.0F, -2.0F});
    models::plant(model, kKinds[static_cast<std::size_t>(land)], place, 0.9F, random);
    models::plant(model, kKinds[static_cast<std::size_t>(land)], place + Vec3{0.09F, -0.07F, 0}, 0.7F, random);
    return model;
}

Rect wallTreeArea()
{
    return Rect::at(plan::kWallTree, {200, 200});
}

} // namespace city_view
