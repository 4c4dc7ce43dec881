/*
 * Animates a person together with whatever carries them, and gathers the clips into a Design. For
 * a moment in a clip, a Team works out a Gait for the mount and a Pose for the person, and
 * withRider joins the two into one frame. Most clips get there through posed, which also seats the
 * pose; attacking seats its own and calls withRider directly.
 */
#include "assets/troops/mounted.h"

#include "assets/troops/smoke.h"

namespace troops {
namespace {

// The design's speed and the stride in running both come from this, so that the legs keep pace
// with the ground.
constexpr int kGallopSpeed = 210;
constexpr int kGallopMilliseconds = 440;

/// A person on a mount.
struct Team {
    Mount mount;
    SharedPerson person;

    /// Only the trunk and the arms of a pose are the rider's own.
    Pose aboard(Pose pose) const
    {
        const Vec3 foot = mount.posture == Mount::Astride ? Vec3{14, 37, 24} : Vec3{0, 12, kAnkleHeight};
        pose.stance.hips = {0, 0, kHipHeight};
        pose.stance.lean *= 0.7F;
        pose.stance.leftFoot = foot;
        pose.stance.rightFoot = foot * Vec3{1, -1, 1};
        return pose;
    }

    Frame withRider(const Gait& gait, const Frame& rider) const
    {
        const Carrying carrying = mount.carrying(gait);
        // Read from the right: the hips, which aboard has put at kHipHeight, drop to the origin,
        // are scaled about it and then move to the seat. So they stay on the seat at any
        // riderSize.
        const Transform seat = carrying.seat * scaled(mount.riderSize) * at(0, 0, -kHipHeight);
        return Frame().add(Frame{carrying.model}.add(rider, seat), scaled(mount.size));
    }

    Frame posed(const Gait& gait, Pose pose) const
    {
        // Added before aboard takes 0.7 of the lean, so a rear of 30 leans the rider by 21 more.
        pose.stance.lean += gait.rear;
        return withRider(gait, person->posed(aboard(pose), gait.time, gait.isRunning() ? 1 : 0.35F));
    }

    Frame standing(float time) const
    {
        return posed({.time = time, .nod = 3 * swell(0, 1, time)}, person->breathing(time));
    }

    Frame running(float time) const
    {
        const Pose pose{{.lean = 16 + 6 * wave(time)}, person->drill().carry};
        // withRider scales the legs by mount.size afterwards, so the stride is divided by it
        // first: at 0.92 it grows about 1.09 times.
        return posed({.time = time, .stride = groundCovered(kGallopSpeed, kGallopMilliseconds) / mount.size}, pose)
            .add(plume(Tint::Smoke, {-70, 0, 10}, 26, time, 0.35F), at(-50, 0, 8));
    }

    Frame attacking(float time) const
    {
        const bool isCharge = person->weapon().discharge == Discharge::None;
        const Gait gait{.time = time,
                        .rear = isCharge ? 20 * swell(0, kStrike + 0.05F, time) : 0,
                        .nod = 20 * swell(0.2F, 0.9F, time)};
        // Seated here because this path skips posed, so the rear is not added to the lean. The
        // drill must have at least one attack.
        const Pose pose = aboard(poseAt(person->drill().attacks.front(), time));
        // A charge begins 26 back and gets 10 ahead at the full swell; a shot stays in place.
        const float lunge = isCharge ? 36 * swell(0.15F, 0.85F, time) - 26 : 0;
        return Frame().add(withRider(gait, person->attacking(pose, time)), at(lunge, 0));
    }

    Frame dying(float time) const
    {
        // Squaring makes the fall gather speed: halfway, at 0.51, it is only a quarter done. The
        // swell then lifts it by up to 0.06, as a small bounce.
        const float fall = kit::square(progress(0.3F, 0.72F, time)) - 0.06F * swell(0.72F, 0.9F, time);
        const Gait gait{
            .time = std::min(time, 0.7F), .rear = 30 * swell(0, 0.6F, time), .nod = 30 * fall, .fall = fall};
        const Pose limp{{.lean = -30, .nod = 20}, {{{26, 4, 62}, 50}, {{30, 22, 40}, 0, -90}}};
        return posed(gait, blend(person->atRest(), limp, smoothStep(0.05F, 0.7F, time)))
            .add(dust(95, ageAt(time, 0.66F, 1)));
    }

    Frame diggingIn(float time) const
    {
        const float share = smoothStep(0, 1, time);
        return posed({.nod = 22 * share}, blend(person->atRest(), person->drill().guard, share));
    }

    Frame fidgeting(float time) const
    {
        return posed({.time = 2 * time, .nod = 62 * std::min(1.5F * swell(0, 1, time), 1.0F)},
                     person->lookingAbout(time));
    }

    Frame cheering(float time) const
    {
        const float height = std::min(1.3F * swell(0, 1, time), 1.0F);
        return posed({.time = time, .rear = 36 * height, .nod = 10 * height}, person->cheering(time));
    }
};

} // namespace

Design mountedOn(const Mount& mount, const SharedPerson& person)
{
    const Team team{mount, person};
    return {kGallopSpeed,
            {{Action::Default, {Clip::Loop, 8, 1400, "", doing(team, &Team::standing)}},
             {Action::Run, {Clip::Loop, 8, kGallopMilliseconds, mount.runSound, doing(team, &Team::running)}},
             {Action::Death, {Clip::Once, 14, 1120, mount.deathSound, doing(team, &Team::dying)}},
             {Action::Fortify, {Clip::Once, 4, 320, "Ready", doing(team, &Team::diggingIn)}},
             {Action::Fidget, {Clip::Loop, 12, 1920, "", doing(team, &Team::fidgeting)}},
             {Action::Victory, {Clip::Loop, 12, 1140, "Cheer", doing(team, &Team::cheering)}}},
            {},
            mount.closeUp};
}

Design cavalry(const Mount& mount, Outfit outfit, Weapon weapon)
{
    const Team team{mount, std::make_shared<const Person>(std::move(outfit), std::move(weapon))};
    Design design = mountedOn(mount, team.person);
    // The outfit and the weapon have been moved from by now, so the sound has to come from the
    // person.
    design.clips[Action::Attack1] = {Clip::Loop, kAttackSteps, kAttackMilliseconds, team.person->weapon().sound,
                                     doing(team, &Team::attacking)};
    return design;
}

} // namespace troops
