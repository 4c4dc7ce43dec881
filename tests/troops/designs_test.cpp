/*
 * Checks the catalogue's troop designs against the default rules: that the needed actions can be
 * shown, that the geometry stays finite, and that deaths, blows and running look right in numbers.
 * Designs are looked up by the art path that the rules give a unit type, so a missing name fails
 * the test as well. The measurements come from the transformed mesh points of a clip's frames, not
 * from rendered pictures.
 */
#include "assets/kit/default_rules.h"
#include "assets/troops/catalogue.h"
#include "assets/troops/person.h"
#include "base/files.h"
#include "base/path_resolver.h"
#include "rules/unit/unit_art.h"

#include <gtest/gtest.h>

namespace troops {
namespace {

using core::Ability;
using core::OrderFlag;

const core::RuleSet& defaultRules()
{
    // Built on the first call and then shared by the tests.
    static const core::RuleSet kRules = kit::defaultRules({.dataFolder = base::PathResolver::defaultDataFolder()});
    return kRules;
}

/// The design in the folder that the game looks in.
Design designFor(const core::UnitType& type, int era = 0)
{
    const std::string path = rules::unitArtPath(type.name, era);
    for (const Entry& entry : catalogue()) {
        // Entries are matched by file name alone; the folder part of the path plays no role.
        if (entry.name + ".ini" == base::fileNameOf(path))
            return entry.design();
    }
    throw std::runtime_error("nothing makes " + path);
}

std::vector<Action> actionsAskedOf(const core::UnitType& type)
{
    // An action may stand here more than once, each time with another reason. A type that meets
    // both reasons for Victory gets it twice, which merely repeats a check.
    const std::pair<bool, Action> needs[] = {
        {true, Action::Default},
        {true, Action::Run},
        {true, Action::Death},
        {true, Action::Fortify},
        {type.isMilitary() || type.has(Ability::Army), Action::Attack1},
        {type.attack > 0 && !type.isAir(), Action::Victory},
        {type.airMissions.has(core::AirMission::Bombing) || type.has(Ability::NuclearWeapon), Action::Victory},
        {type.populationCost > 0, Action::Capture},
        {type.has(OrderFlag::BuildCity) || type.has(OrderFlag::Airdrop), Action::Build},
        {type.has(OrderFlag::BuildFort), Action::Fortress},
        {type.has(OrderFlag::BuildRoad), Action::Road},
        {type.has(OrderFlag::BuildMine), Action::Mine},
        {type.has(OrderFlag::Irrigate), Action::Irrigate},
        {type.has(OrderFlag::ClearJungle), Action::Jungle},
        {type.has(OrderFlag::ClearForest), Action::Forest},
        {type.has(OrderFlag::PlantForest), Action::Plant},
    };
    std::vector<Action> actions;
    for (const auto& [isNeeded, action] : needs) {
        if (isNeeded)
            actions.push_back(action);
    }
    return actions;
}

/// Of the corners that are above ground; all zeros if none is.
Bounds boundsOf(const Model& model)
{
    // The box grows from its initial zeros, so it includes the origin as well: points from x = 5
    // to x = 10 give a low x of 0.
    Bounds bounds;
    for (const Model::Piece& piece : model.pieces()) {
        for (const Vec3& local : piece.mesh->points) {
            if (const Vec3 point = piece.transform(local); point.z >= 0)
                bounds = {min(bounds.low, point), max(bounds.high, point)};
        }
    }
    return bounds;
}

bool isFinite(const Frame& frame)
{
    // One infinity or NaN among the terms leaves the sum infinite or NaN, so a single test at the
    // end covers every point and puff.
    float sum = 0;
    for (const Model::Piece& piece : frame.model.pieces()) {
        for (const Vec3& local : piece.mesh->points)
            sum += length(piece.transform(local));
    }
    for (const Puff& puff : frame.puffs)
        sum += length(puff.centre) + puff.radius + puff.density;
    return std::isfinite(sum);
}

TEST(Designs, EveryTypeInEveryEraCanShowAllThatItDoes)
{
    for (const core::UnitType& type : defaultRules().unitTypes) {
        for (int era = 0; era < core::kEraCount; ++era) {
            const Design design = designFor(type, era);
            EXPECT_EQ(design.isArmy, type.has(Ability::Army)) << type.name;
            for (const Action action : actionsAskedOf(type)) {
                EXPECT_TRUE(design.clips.contains(action) || design.standIns.contains(action))
                    << type.name << " lacks " << interface::kActionNames[static_cast<int>(action)];
            }
        }
    }
}

TEST(Designs, NoJointOrPuffIsLostToBadArithmetic)
{
    for (const Entry& entry : catalogue()) {
        for (const auto& [action, clip] : entry.design().clips) {
            for (int step = 0; step < clip.steps; ++step) {
                ASSERT_TRUE(isFinite(clip.frameAt(clip.timeOf(step))))
                    << entry.name << ' ' << interface::kActionNames[static_cast<int>(action)] << ' ' << step;
            }
        }
    }
}

TEST(Designs, TheFallenStayDownAndShipsSink)
{
    for (const core::UnitType& type : defaultRules().unitTypes) {
        const Design design = designFor(type);
        const float standing = boundsOf(design.clips.at(Action::Default).frameAt(0).model).high.z;
        const Clip& death = design.clips.at(Action::Death);
        // The last step is measured. A ship must have no point above the ground, which leaves its
        // height at 0; another type may keep 70% of its standing height, so 35 for one that stood
        // 50 high.
        EXPECT_LE(boundsOf(death.frameAt(death.timeOf(death.steps - 1)).model).high.z,
                  type.isSea() ? 0 : 0.7F * standing)
            << type.name;
    }
}

TEST(Designs, BlowsReachAnEnemyHalfATileAway)
{
    constexpr float kEnemyRadius = 20;
    for (const core::UnitType& type : defaultRules().unitTypes) {
        if (!type.isLand() || type.attack == 0 || type.has(Ability::RangedAttackAnimation))
            continue;
        for (const auto& [action, clip] : designFor(type).clips) {
            if (action != Action::Attack1 && action != Action::Attack2)
                continue;
            // The reach is the farthest x at the strike or just after it, whichever is greater, so
            // a blow that lands slightly late still counts.
            const float reach = std::max(boundsOf(clip.frameAt(kStrike).model).high.x,
                                         boundsOf(clip.frameAt(kStrike + 0.1F).model).high.x);
            // Half a tile leads to the enemy's centre; its near side is closer by its radius.
            EXPECT_GE(reach, kTileSide / 2 - kEnemyRadius) << type.name;
        }
    }
}

TEST(Designs, ARunnersFootKeepsItsPlaceOnTheMap)
{
    const Person runner({}, sword(80));
    const auto footAt = [&](float time) {
        // A tile's side is 64 pixels across and 32 down, and the game counts those down twice.
        const float tiles = kRunSpeed * time * kRunMilliseconds / 1000 / std::hypot(64.0F, 64.0F);
        // The stance is relative to the runner, so the way covered so far is added to get a place
        // on the map. One tile is hypot(64, 64), about 90.5 pixels, of running.
        return runner.running(time).stance.rightFoot + Vec3{tiles * kTileSide, 0, 0};
    };
    EXPECT_EQ(footAt(0).z, kAnkleHeight);
    // Between these two moments the foot is on the ground and must not slide.
    EXPECT_LT(distance(footAt(0), footAt(0.25F)), 0.1F);
    // Later in the stride the foot has to rise, so a leg that merely drags along would not pass.
    EXPECT_GT(footAt(0.6F).z, kAnkleHeight + 10);
}

} // namespace
} // namespace troops
