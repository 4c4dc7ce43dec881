#include "assets/city_view/walls.h"

#include "screens/city_view/view_plan.h"

namespace city_view {
namespace {

using namespace scene;
namespace plan = screens::city_view;

// The ring of the walls, as plots (rows and columns), around the plots of the small grid.
constexpr Vec2 kLeft{5.2F, 3.6F};
constexpr Vec2 kBackLeft{3.5F, 5.6F};
constexpr Vec2 kBack{3.8F, 10.2F};
constexpr Vec2 kBackRight{6.6F, 13.4F};
constexpr Vec2 kRight{10.2F, 14.3F};
constexpr Vec2 kFrontRight{13.3F, 13.8F};
constexpr Vec2 kHarbourEnd{13.3F, 9.3F};
constexpr Vec2 kFrontLeft{13.3F, 3.4F};
/// Where the main road leaves through the front.
constexpr float kGateColumn = 7.5F;
/// Where the harbour's basin passes under the walls.
constexpr float kWaterGateColumn = 11.0F;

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
        return {0.075F, 0.03F, stoneOf(style.stone), matte(style.roofing), true};
    return {0.045F, 0.022F, matte(0xa07c50).with(striped({0, 1, 0}, 0.01F, matte(0x7c5c3c), 0.3F)), matte(0x7c5c3c),
            false};
}

/// A straight stretch of wall, with a gap where a gate stands.
void addStretch(Model& model, Vec2 from, Vec2 to, const WallLook& look)
{
    const Vec3 a = worldOf(from);
    const Vec3 b = worldOf(to);
    const Vec3 along = b - a;
    const float length = glm::length(along);
    const float turn = std::atan2(along.y, along.x) * 180 / kit::kPi;
    const Transform stance = at((a + b) * 0.5F) * turned(turn);
    model.add(scene::block({length, look.thickness, look.height}), look.wall, stance);
    if (look.crenellated) {
        const int merlons = static_cast<int>(length / 0.018F);
        for (int merlon = 0; merlon < merlons; ++merlon) {
            const float x = -length / 2 + (merlon + 0.5F) * length / static_cast<float>(merlons);
            model.add(scene::block({0.008F, look.thickness + 0.002F, 0.01F}), look.wall,
                      stance * at(x, 0, look.height));
        }
    } else {
        // Pointed stakes along the top.
        const int stakes = static_cast<int>(length / 0.01F);
        for (int stake = 0; stake < stakes; ++stake) {
            const float x = -length / 2 + (stake + 0.5F) * length / static_cast<float>(stakes);
            model.add(cone(0.005F, 0.012F, 4), look.cap, stance * at(x, 0, look.height));
        }
    }
}

void addTower(Model& model, Vec2 place, const WallLook& wallLook, const Look& look, float scale = 1)
{
    const float height = wallLook.height * 1.5F * scale;
    const float radius = wallLook.thickness * 0.9F * scale;
    if (wallLook.crenellated) {
        model.add(cylinder(radius, height, 12), wallLook.wall, at(worldOf(place)));
        if (look.culture == static_cast<int>(Culture::European) || look.culture == static_cast<int>(Culture::Asian))
            model.add(cone(radius * 1.15F, radius * 1.6F, 12), wallLook.cap, at(worldOf(place, height)));
        else
            model.add(cylinder(radius * 1.12F, 0.01F, 12), wallLook.wall, at(worldOf(place, height)));
    } else {
        model.add(scene::block({radius * 1.6F, radius * 1.6F, height}), wallLook.wall, at(worldOf(place)));
        model.add(roof({radius * 2, radius * 2, radius}), wallLook.cap, at(worldOf(place, height)));
    }
}

/// Stretches along a path of corners, towers at each corner, and gaps `width` wide at the gates.
void addRun(Model& model, std::initializer_list<Vec2> corners, const WallLook& wallLook, const Look& look)
{
    const Vec2* previous = nullptr;
    for (const Vec2& corner : corners) {
        if (previous)
            addStretch(model, *previous, corner, wallLook);
        addTower(model, corner, wallLook, look);
        previous = &corner;
    }
}

void addGate(Model& model, Vec2 place, const WallLook& wallLook, const Look& look)
{
    addTower(model, place + Vec2{0, -0.35F}, wallLook, look, 1.2F);
    addTower(model, place + Vec2{0, 0.35F}, wallLook, look, 1.2F);
    model.add(scene::block({wallLook.thickness * 1.2F, 0.08F, 0.02F}), wallLook.wall,
              at(worldOf(place, wallLook.height)));
}

} // namespace

Model wallPart(WallPart part, const WallChoice& choice, const Look& look)
{
    const WallLook wallLook = wallLookOf(choice, look);
    Model model;
    switch (part) {
    case WallPart::Back: addRun(model, {kLeft, kBackLeft, kBack, kBackRight, kRight}, wallLook, look); break;
    case WallPart::Front: {
        // The road's gate cuts the front in two.
        const Vec2 gateLeft{kFrontLeft.x, kGateColumn - 0.35F};
        const Vec2 gateRight{kFrontLeft.x, kGateColumn + 0.35F};
        addRun(model, {kLeft, kFrontLeft, gateLeft}, wallLook, look);
        addStretch(model, gateRight, kHarbourEnd, wallLook);
        addGate(model, {kFrontLeft.x, kGateColumn}, wallLook, look);
        break;
    }
    case WallPart::FortCorner:
        addStretch(model, kRight, kFrontRight, wallLook);
        if (choice.withFort) {
            // A bastion with guns toward the water.
            const std::vector<Vec2> outline{
                {-0.1F, -0.08F}, {0.1F, -0.1F}, {0.14F, 0.04F}, {0.0F, 0.14F}, {-0.12F, 0.05F}};
            model.add(prism(outline, 0.06F), stoneOf(0xb0a890), at(worldOf(kFrontRight)));
            for (int gun = 0; gun < 3; ++gun)
                model.add(rod({0, 0, 0.066F}, {0.05F, 0.02F, 0.07F}, 0.005F, 0.004F), metal(0x3c4044),
                          at(worldOf(kFrontRight) + Vec3{-0.04F + 0.05F * gun, 0.03F, 0}));
            model.add(flagpole(0.09F, 0xc03828), at(worldOf(kFrontRight, 0.06F)));
        } else {
            addTower(model, kFrontRight, wallLook, look, 1.3F);
        }
        addTower(model, kRight, wallLook, look);
        break;
    case WallPart::HarbourSide:
        if (choice.withHarbour) {
            const Vec2 gateLeft{kFrontRight.x, kWaterGateColumn - 0.9F};
            const Vec2 gateRight{kFrontRight.x, kWaterGateColumn + 0.9F};
            addStretch(model, kHarbourEnd, gateLeft, wallLook);
            addStretch(model, gateRight, kFrontRight, wallLook);
            addTower(model, gateLeft, wallLook, look, 1.2F);
            addTower(model, gateRight, wallLook, look, 1.2F);
            // An arch over the water.
            model.add(scene::block({wallLook.thickness, 1.8F * kPlot, 0.018F}), wallLook.wall,
                      at(worldOf({kFrontRight.x, kWaterGateColumn}, wallLook.height)));
        } else {
            addStretch(model, kHarbourEnd, kFrontRight, wallLook);
        }
        addTower(model, kHarbourEnd, wallLook, look);
        break;
    }
    return model;
}

Rect wallArea(WallPart part)
{
    switch (part) {
    case WallPart::Back: return Rect::at(plan::kBackWall, {660, 190});
    case WallPart::Front: return Rect::at(plan::kFrontWall, {600, 175});
    case WallPart::FortCorner: return Rect::at(plan::kFortWall, {200, 160});
    case WallPart::HarbourSide: return Rect::at(plan::kHarbourWall, {240, 120});
    }
    return {};
}

Rect wallShadowArea(WallPart part)
{
    if (part == WallPart::Back)
        return Rect::at(plan::kBackWallShadow, {720, 190});
    return wallArea(part);
}

Model wallTree(int land)
{
    static constexpr std::array<models::Tree, 4> kKinds{models::Tree::Broadleaf, models::Tree::Palm,
                                                        models::Tree::SnowyPine, models::Tree::Poplar};
    Model model;
    kit::Random random(static_cast<kit::Seed>(500 + land));
    const Vec3 place = worldOf({10.3F, -0.3F});
    models::plant(model, kKinds[static_cast<std::size_t>(land)], place, 0.9F, random);
    models::plant(model, kKinds[static_cast<std::size_t>(land)], place + Vec3{0.09F, -0.07F, 0}, 0.7F, random);
    return model;
}

Rect wallTreeArea()
{
    return Rect::at(plan::kWallTree, {140, 150});
}

} // namespace city_view
