/*
 * Paints a space voyage in four shots and sets it to music with a roar of engines mixed in. The
 * costly pictures (bay, rocket, planets, stars and two views of the ship) are made once, when the
 * voyage is built, and every frame then only places them and adds puffs for fire, smoke and light.
 * A frame depends on nothing but its time: the painting methods are const and seed their own
 * random numbers, so frames can be made in any order and on many threads.
 */
#include "assets/audio/performance.h"
#include "assets/movies/bay.h"
#include "assets/movies/spacecraft.h"

/// The voyage: the launch from the bay, the ship in orbit, the long dark, and a new world under two suns.
namespace movies {
namespace {

using kit::Colour;
using kit::rgb;
using kit::smoothStep;

constexpr float kIgnition = 1.2F;
constexpr Vec3 kWhite{255};
constexpr base::Size kSpaceSize{800, 480};

struct Planet {
    Vec2 centre;
    float radius;
    Vec3 toSun; ///< With y down the picture, and z toward the eye.
    std::uint32_t sea, lowland, highland, air;
    kit::Seed seed;
};

// Centre and radius are in pixels of the space picture. This disc's middle lies below the 480
// rows, so only its cap shows, from row 690 - 470 = 220 down.
constexpr Planet kHome{{250, 690}, 470, {0.45F, -0.62F, 0.64F}, 0x0c3c78, 0x3c7030, 0xb8a068, 0x70b0ff, 3};
constexpr Planet kNewWorld{{540, 270}, 170, {-0.75F, -0.35F, 0.56F}, 0x0c6470, 0x70903c, 0xb86c48, 0x80e8e0, 8};

Colour starsAt(Vec2 pixel)
{
    const kit::Cell cell = kit::cellAt(pixel / 13.0F, 1);
    // The ninth power leaves few bright stars: a fraction of 0.9 gives 0.39, but 0.5 gives only
    // 0.002.
    const float star = std::pow(kit::fraction(cell.id), 9.0F) * std::exp(-260 * dot(cell.offset, cell.offset));
    const float dust = kit::square(0.5F + 0.6F * kit::layeredNoise(pixel / 190.0F, 2, 5, 0.6F));
    // The band is brightest along y + 0.45 x = 360, a line from the left edge at row 360 up to the
    // top right corner.
    const float band = std::exp(-kit::square((pixel.y + 0.45F * pixel.x - 360) / 130));
    return Colour{1.6F * star} + dust * mix(rgb(0x0c1430), rgb(0x483868), band);
}

// Noise is sampled at the point on the sphere itself, so the ground has no seam and shrinks toward
// the rim as a globe's does. Land, swirl and cloud take three seeds in a row, so planets need
// seeds at least three apart to share no pattern.
Colour groundAt(const Planet& planet, Vec3 normal)
{
    const float land = kit::layeredNoise(normal * 2.6F, planet.seed, 7, 0.55F);
    const Colour soil = mix(rgb(planet.lowland), rgb(planet.highland), smoothStep(0.08F, 0.3F, land));
    const Colour ground =
        mix(rgb(planet.sea) * (1 + 1.5F * smoothStep(-0.08F, 0.03F, land)), soil, smoothStep(0.02F, 0.035F, land));
    const float swirl = kit::layeredNoise(normal * 3.0F, planet.seed + 1, 2);
    const float cloud = kit::layeredNoise(normal * Vec3{4, 8, 4} + swirl, planet.seed + 2, 6, 0.6F);
    return mix(ground, Colour{0.95F}, smoothStep(0.05F, 0.4F, cloud));
}

// A null planet gives the stars alone.
Cel spaceCel(const Planet* planet)
{
    return Cel(kit::paint(kSpaceSize, 2, [=](Vec2 pixel) -> kit::Pixel {
        if (!planet)
            return {starsAt(pixel), 1};
        const Vec2 offset = (pixel - planet->centre) / planet->radius;
        const float out = length(offset);
        // Rebuilds the depth of the unit sphere under the pixel. Beyond the disc the root would be
        // of a negative number; held at 0, it leaves a normal pointing straight out from the rim,
        // so the glow of the air is lit from the same side as the ground.
        const Vec3 normal = normalize(Vec3{offset, std::sqrt(std::max(1 - out * out, 0.0F))});
        const float day = smoothStep(-0.12F, 0.8F, dot(normal, planet->toSun));
        // The glow fades by a factor of e for every 5 pixels beyond the rim, whatever the planet's
        // radius.
        if (out > 1)
            return {starsAt(pixel) + rgb(planet->air) * day * std::exp((1 - out) * planet->radius / 5), 1};
        // The air thickens toward the rim, where the normal turns away from the eye. The small
        // addition keeps the night side just short of black.
        return {mix(groundAt(*planet, normal), rgb(planet->air), std::pow(1 - normal.z, 3.0F)) * (day + 0.008F), 1};
    }));
}

/// The starship from one side, and where its engines are from the middle of that picture.
class ShipView {
public:
    ShipView(Vec3 eye, Vec3 toSun)
    {
        const auto camera = scene::Camera::perspective({520, 400}, eye, {0, 0, 0}, 27);
        const scene::Light light{.sunDirection = normalize(toSun),
                                 .sun = Colour{1.35F},
                                 .sky = {0.1F, 0.13F, 0.22F},
                                 .bounce = {0.08F, 0.16F, 0.3F}};
        m_cel = Cel(figureOf(render(starship(), camera, {.light = light, .hasGround = false})));
        // Measured from the middle of the picture, since that is the point drawing places at its
        // centre. The picture must already be set, as its size is used here.
        m_engines = camera.project({-1, 0, 0}) - m_cel.size() / 2.0F;
        m_exhaustEnd = camera.project({-1.9F, 0, 0}) - m_cel.size() / 2.0F;
    }

    void draw(Frame& frame, Vec2 centre, float scale, float thrust, float time) const
    {
        constexpr int kPuffs = 24;
        m_cel.draw(frame, centre, scale);
        // Runs from the tip to the engines, so that the wide white puffs cover the narrow blue
        // ones. At scale 1, before flicker, the radius grows from 4.4 at the tip to about 47.
        // Without thrust the opacity is 0 and no flame shows.
        for (int index = kPuffs; index > 0; --index) {
            const float share = static_cast<float>(index) / kPuffs;
            const float flicker = 1 + 0.12F * std::sin(40 * time - 14 * share);
            puff(frame, centre + scale * mix(m_engines, m_exhaustEnd, share * thrust),
                 scale * 44 * (1.1F - share) * flicker, mix(kWhite, Vec3{60, 130, 255}, std::sqrt(share)),
                 0.45F * thrust * (1.05F - share));
        }
    }

private:
    Cel m_cel;
    Vec2 m_engines;
    Vec2 m_exhaustEnd;
};

class Voyage {
public:
    // Because of the dissolves, the time can be a little below 0 or beyond the shot's length, so
    // each shot has to cope with both. An index past the fourth shot throws.
    Frame paint(int shot, float time) const
    {
        constexpr std::array kShots{&Voyage::launch, &Voyage::orbit, &Voyage::crossing, &Voyage::landfall};
        return (this->*kShots.at(shot))(time);
    }

private:
    static Vec3 rocketAt(float time)
    {
        // The rocket stands until half a second after ignition, 1.7 in all, and has risen 0.05 a
        // second later. The maximum matters: a negative base with a fractional power would give
        // NaN.
        return kLaunchPad + Vec3{0, 0, 0.05F * std::pow(std::max(time - kIgnition - 0.5F, 0.0F), 2.3F)};
    }

    /// Each puff leaves the engines at its moment, and then spreads: along the ground while the rocket is low.
    static void addExhaust(Frame& frame, const Framing& framing, float time)
    {
        // The same seed in every frame replays the same draws, so a puff keeps its drift and shade
        // as it ages. Each puff must take the same number of draws in the same order, or the later
        // ones would jump from frame to frame.
        kit::Random random(1);
        for (float born = kIgnition; born < time; born += 0.012F) {
            const float age = time - born;
            const float low = smoothStep(0.45F, 0.13F, rocketAt(born).z);
            const Vec2 drift{random.spread(0.05F + 0.6F * low), random.between(0, 0.16F * low) - 0.12F * (1 - low)};
            // The drift eases out: 70% of it is done after one second, and it never exceeds the
            // full distance.
            const Vec3 place = rocketAt(born) + (1 - std::exp(-1.2F * age)) * Vec3{drift.x, 0, drift.y};
            const Vec3 smoke = mix(Vec3{176, 164, 176}, Vec3{255, 240, 224}, random.between(0, 1));
            puff(frame, BayView::project(place, framing), 7 + 17 * std::sqrt(age),
                 mix(Vec3{255, 180, 80}, smoke, smoothStep(0, 0.45F, age)), 0.55F);
        }
        const float burning = smoothStep(kIgnition, kIgnition + 0.3F, time);
        for (int index = 0; index < 8; ++index) {
            const Vec2 place = BayView::project(rocketAt(time) - Vec3{0, 0, 0.012F * index * burning}, framing);
            puff(frame, place, 18 - index + 2 * std::sin(50 * time + index), {255, 248, 208}, 0.8F * burning);
        }
    }

    Frame launch(float time) const
    {
        const float shaking = smoothStep(kIgnition, kIgnition + 0.5F, time) * std::sin(47 * time);
        const Framing framing{0.03F * time - 0.1F, 1.35F - 0.03F * time,
                              25 - 105 * smoothStep(2, 6.5F, time) + 0.8F * shaking};
        Frame frame = m_spaceport.frame(framing, time);
        BayView::drawProp(frame, m_rocket, rocketAt(time), framing);
        // Comes after the rocket, so that the smoke and flame cover it.
        addExhaust(frame, framing, time);
        return frame;
    }

    Frame orbit(float time) const
    {
        Frame frame(kFrameSize);
        m_home.draw(frame, kFrameCentre + Vec2{30 - 11 * time, 3 * time - 20});
        // The engines light from 2.2 on, just before the ship pulls away at 2.5. The extra
        // distance grows with the square of the time: at 4.5 it is 14 * 4 = 56 pixels.
        const float leaving = kit::square(std::max(time - 2.5F, 0.0F));
        m_passing.draw(frame, {250 + 12 * time + 14 * leaving, 150 - 2 * time}, 0.72F + 0.02F * time,
                       smoothStep(2.2F, 3, time), time);
        return frame;
    }

    Frame crossing(float time) const
    {
        Frame frame(kFrameSize);
        m_stars.draw(frame, kFrameCentre, 0.9F + 0.015F * time);
        const Vec2 ahead{440, 140};
        kit::Random random(2);
        for (int star = 0; star < 260; ++star) {
            const Vec2 side = random.inDisc(210);
            // Each star comes nearer and starts again from afar every 3.3 seconds. It returns
            // unseen, since its opacity is 0 at depth 1. The fraction stays within 0 to 1 for
            // negative values too.
            const float depth = glm::fract(random.between(0, 1) - 0.3F * time);
            for (int trail = 0; trail < 14; ++trail) {
                // Later puffs of a trail lie deeper, hence closer to the point ahead, and fade,
                // which draws a streak behind the star.
                puff(frame, ahead + side / (0.12F + depth + 0.003F * trail), 1.4F + 1.2F * (1 - depth), {210, 225, 255},
                     kit::square(1 - depth) * (1 - trail / 14.0F));
            }
        }
        m_receding.draw(frame, {250 + 9 * time, 205 - 3 * time}, 0.8F - 0.03F * time, 0.7F, time);
        return frame;
    }

    Frame landfall(float time) const
    {
        Frame frame(kFrameSize);
        m_newWorld.draw(frame, kFrameCentre + Vec2{-4 * time, 0}, 0.88F + 0.03F * time);
        // The third number is the sun's size, by which all its radii are scaled. The halo goes
        // first and the white core last, on top.
        for (const Vec3 sun : {Vec3{86 - 4 * time, 72, 1}, Vec3{160 - 4 * time, 44, 0.45F}}) {
            puff(frame, Vec2(sun), 190 * sun.z, {255, 190, 110}, 0.4F);
            puff(frame, Vec2(sun), 44 * sun.z, {255, 236, 190}, 1);
            puff(frame, Vec2(sun), 26 * sun.z, kWhite, 1);
        }
        // Nears 1 but never reaches it, so the ship shrinks toward 0.06 of its picture and does
        // not vanish or turn negative.
        const float away = 1 - std::exp(-0.22F * time);
        m_receding.draw(frame, mix(Vec2{130, 270}, Vec2{400, 200}, away), 0.75F * (1.08F - away),
                        0.7F * smoothStep(6, 2, time), time);
        return frame;
    }

    BayView m_spaceport{Age::Space};
    Cel m_rocket = BayView::prop(Age::Space, rocket(), kLaunchPad);
    Cel m_home = spaceCel(&kHome);
    Cel m_stars = spaceCel(nullptr);
    Cel m_newWorld = spaceCel(&kNewWorld);
    ShipView m_passing{{1.7F, -3.6F, 0.7F}, {0.6F, -0.5F, 0.7F}};
    ShipView m_receding{{-3.1F, -2.6F, 0.9F}, {-0.4F, -0.1F, 0.8F}};
};

} // namespace

Film race(const kit::Workshop& workshop)
{
    const audio::Score score = audio::readScore(workshop, "themes", "race");
    const float shotLength = 2 * score.barLength();
    audio::Band band;
    audio::Stereo sound = audio::perform(band, score).levelled(-21);
    // Left and right get different seeds, so that the two roars are not the same noise.
    for (kit::Seed seed = 1; audio::Wave * side : {&sound.left, &sound.right}) {
        const audio::Wave roar = audio::noise(shotLength, seed++).below({150, 700, 600, 400, 150});
        // Starts at the ignition the first shot shows; that shot begins at 0, so film time and
        // shot time agree.
        side->add(roar.shaped({0, 1, 1, 0.8F, 0.5F, 0}), kIgnition, 0.35F);
    }

    const float length = sound.left.seconds();
    const int shots = static_cast<int>(score.form.size());
    // Levelled again, as the roar has changed the loudness since the first time. The form's
    // entries set the number of shots, so there may be no more than the voyage can paint.
    return {sound.levelled(-21), [=, voyage = Voyage()](float time) {
                return cutTogether(time, shots, shotLength, length, [&](int shot) {
                    return voyage.paint(shot, time - shotLength * static_cast<float>(shot));
                });
            }};
}

} // namespace movies
