/*
 * Builds five sailing ships, each by a function that turns a Working, the state of one moment,
 * into a Frame of solid parts and puffs. Each starts from its Hull's shell and adds masts, sails
 * and castles; the galley then gets oars, the others a broadside(). The sails share bellyOf(), so
 * they fill and slacken together, and `ready` furls them. No state is kept here between calls.
 * sailingShips() pairs each function with the traits of the same Hull and leaves the building for
 * later.
 */
#include "assets/troops/hull.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"

namespace troops {
namespace {

// A Hull feeds the shell, the traits, the bowsprit and the guns, which follow a change here.
// Castles, masts and flags stand at literal positions and must be moved by hand.
constexpr Hull kGalley{250, 62, 22, 14, 24};
constexpr Hull kCarrack{196, 84, 34, 26, 26, 0.5F, 3};
constexpr Hull kGalleon{236, 86, 36, 14, 34, 0.55F, 2.8F};
constexpr Hull kCorsair{236, 60, 22, 12, 18, 0.45F, 1.8F};
constexpr Hull kFrigate{262, 72, 34, 6, 8, 0.6F, 2.8F};

/// The yards are swung round so far, or a ship that shows its side would show no canvas.
constexpr float kBrace = -20;

Material planks()
{
    return matte(0xd0a468).with(striped({0, 1, 0}, 11, matte(0xb08450), 0.3F));
}

Material strakes(std::uint32_t colour)
{
    return matte(colour).with(striped({0, 0, 1}, 10, matte(kit::rgb(colour) * 0.55F), 0.3F));
}

/// Lets some light through, so that its shaded side is not dark.
Material canvas(Material cloth)
{
    cloth.finish.glow = 0.3F;
    return cloth;
}

Material sailcloth()
{
    return canvas(linen());
}

// Full speed adds 0.3 to the resting 0.8, and `ready` at 1 leaves a fifth of the whole, so that a
// furled sail still has a little body.
float bellyOf(const Working& working)
{
    return (0.8F + 0.3F * working.speed + 0.08F * wave(working.time)) * (1 - 0.8F * working.ready);
}

struct Course {
    float top;
    float height;
    float width;
    Material cloth;
};

/// With square sails, which are furled at anchor. A pattern finds each sail's middle at its origin.
Model mast(float x, float height, const std::vector<Course>& courses, const Working& working)
{
    Model model = piece(rod({0, 0, 10}, {0, 0, height}, 4, 2.2F, 6), darkWood());
    for (const Course& course : courses) {
        // Only the foot of the sail rises: the centre is put half a drop below course.top, so the
        // head stays on its yard. A course 88 high shrinks to about 19 when `ready` is 1.
        const float drop = course.height * (1 - 0.78F * working.ready);
        const Transform place = turned(kBrace + 14 * working.scan) * at(5, 0, course.top - drop / 2);
        const Mesh sail = surface(6, 5, [&](float across, float down) {
            const float belly = 0.42F * course.height * bellyOf(working) * swell(0, 1.25F, down) *
                                (0.55F + 0.45F * swell(0, 1, across));
            // The head is 88% as wide as the foot. The yard spans the full width, so for a course
            // of 124 it sticks out about 7 beyond the cloth at either end.
            return Vec3{belly, (across - 0.5F) * course.width * mix(0.88F, 1.0F, down), drop * (0.5F - down)};
        });
        const Vec3 yardArm{0, 0.5F * course.width, drop / 2};
        model.add(sail, course.cloth, place)
            .add(rod(yardArm * Vec3{1, -1, 1}, yardArm, 2.2F, 2.2F, 5), darkWood(), place);
    }
    const Vec3 top{0, 0, height};
    model.add(flag(top, top - Vec3{0, 0, 13}, {36, 16, 0}, 2 * working.time, 0.2F), livery());
    return Model().add(model, at(x, 0));
}

/// Between three corners; at anchor it is gathered to the edge from `tack` to `peak`.
Mesh foreAndAftSail(Vec3 tack, Vec3 peak, Vec3 clew, const Working& working)
{
    return surface(5, 4, [&](float along, float out) {
        // With `ready` at 0, `out` = 1 lands on the clew for every `along`, which closes the
        // triangle. With `ready` at 1 the cloth goes only a fifth of the way there.
        const Vec3 point = mix(mix(tack, peak, along), clew, out * (1 - 0.8F * working.ready));
        return point +
               Vec3{0, 0.14F * distance(tack, peak) * bellyOf(working) * swell(0, 1, along) * swell(0, 1, out), 0};
    });
}

Model lateen(float x, float foot, float size, const Material& cloth, const Working& working)
{
    const Vec3 tack = Vec3{0.48F, 0, 0.12F} * size;
    const Vec3 peak = Vec3{-0.42F, 0, 1.15F} * size;
    const Model rig = piece(rod({0, 0, -20}, {0, 0, 0.8F * size}, 3.6F, 2.4F, 6), darkWood())
                          .add(rod(tack, peak, 2.4F, 1.8F, 5), darkWood())
                          .add(foreAndAftSail(tack, peak, Vec3{-0.5F, 0, 0.1F} * size, working), cloth);
    // The rig is turned about its own mast before it is moved to `x`; the other order would swing
    // it round the middle of the ship.
    return Model().add(rig, at(x, 0, foot) * turned(20 + 12 * working.scan));
}

/// Guns on both sides, of which those to starboard fire.
Frame broadside(const Hull& hull, int count, const Working& working)
{
    Frame frame;
    for (int gun = 0; gun < count; ++gun) {
        // Spreads the guns evenly over the middle 52% of the hull. Four guns on a length of 236
        // run from about -61 to 61. `count` must be at least 2, since it is divided by count - 1.
        const float x = 0.52F * hull.length * (static_cast<float>(gun) / (count - 1) - 0.5F);
        const Vec3 port{x, -hull.halfBeamAt(x), hull.freeboard - 15};
        frame.model.add(paired(piece(block({10, 10, 9}), blackened(), at(port + Vec3{0, 1, -4}))));
        // From five guns up only every other one fires: of seven, numbers 0, 2, 4 and 6. The
        // offset differs by 0.03 from gun to gun, so that the shots ripple along the side. The
        // roll lays the flame, which gunfire() builds along z, out over the water.
        if (gun % 2 == 0 || count < 5)
            frame.add(gunfire(62, working.shotAge(0.03F * gun - 0.05F)), at(port) * rolled(86));
    }
    return frame;
}

Model castle(Vec3 size, Vec3 place, const Material& walls)
{
    return piece(frustum(size, Vec2(size) * 0.94F, size.z),
                 walls.with(windows({14, size.z}, {0.45F, 0.3F}, blackened())), at(place))
        .add(block({size.x, size.y, 7}), livery(), at(place + Vec3{0, 0, size.z - 3}))
        .add(block({size.x - 10, size.y - 10, 1}), planks(), at(place + Vec3{0, 0, size.z + 4}));
}

Model bowsprit(const Hull& hull, float length)
{
    // The spar starts 20 inside the bow and 4 below the deck, which hides its butt, and ends 0.45
    // of its length above deck: 19.8 for a length of 44.
    const float bow = hull.length / 2;
    return piece(
        rod({bow - 20, 0, hull.deckAt(bow) - 4}, {bow + length, 0, hull.deckAt(bow) + 0.45F * length}, 3.4F, 2, 5),
        darkWood());
}

Frame galley(const Working& working)
{
    Model model = kGalley.built(strakes(0x80502c), planks());
    model.add(sweep({{{-116, 0, 36}, 8}, {{-134, 0, 62}, 6}, {{-124, 0, 86}, 5}, {{-106, 0, 82}, 3}}, 6), gold());
    model.add(sweep({{{118, 0, 28}, 6}, {{128, 0, 46}, 4.5F}, {{124, 0, 62}, 4}}, 6), gold());
    model.add(rod({104, 0, 6}, {146, 0, 4}, 9, 3), bronze()).add(roof({40, 36, 14}), livery(), at(-84, 0, 46));
    model.add(mast(8, 168, {{150, 88, 124, sailcloth().with(striped({0, 1, 0}, 36, canvas(livery())))}}, working));

    const float effort = working.isAttacking() ? 1 : mix(0.15F, 1.0F, working.speed);
    // The dip lags the swing by a quarter, so the blades go round in a loop rather than to and fro
    // on one line. `ready` at 1 turns the mean roll from -22 to 28 degrees, which lifts them
    // clear.
    const Transform stroke = turned(24 * effort * wave(working.time)) *
                             rolled(-22 + 8 * effort * wave(working.time - 0.25F) + 50 * working.ready);
    Model oars;
    // Gives seven oars a side, from -66 to 66. Each is built about its thole, with 8 inboard and
    // 52 outboard, so that `stroke` pivots it there.
    for (float x = -66; x < 75; x += 22) {
        const Transform thole = at(x, kGalley.halfBeamAt(x), 20) * stroke;
        oars.add(rod({0, -8, 0}, {0, 52, 0}, 1.8F, 2.4F, 4), matte(0xe8cc94), thole)
            .add(sphere(6, 6), brownSkin(), at(x, 13, 28));
    }
    const float ramming = working.isAttacking() ? 34 * swell(0.15F, 0.75F, working.attack) - 30 : 0;
    // The spray is added before the shift by `ramming`, so it stays by the tip of the ram, at 146,
    // as the ship lunges.
    return Frame().add(Frame{model.add(paired(oars))}.add(dust(44, working.shotAge()), at(140, 0)), at(ramming, 0));
}

Frame carrack(const Working& working)
{
    const Material walls = strakes(0x946034);
    // Paints a cross with arms 26 wide, centred because mast() keeps the sail's middle at its
    // origin. Assigning through the Finish base changes the look and leaves the surface's position
    // alone.
    const Material crossed = sailcloth().with([](Surface& surface) {
        if (std::min(std::abs(surface.local.y), std::abs(surface.local.z)) < 13)
            static_cast<Finish&>(surface) = canvas(livery()).finish;
    });
    Model model = kCarrack.built(walls, planks()).add(bowsprit(kCarrack, 30));
    model.add(castle({56, 58, 34}, {-68, 0, 40}, walls)).add(castle({40, 42, 24}, {72, 0, 46}, walls));
    model.add(mast(0, 204, {{162, 92, 116, crossed}}, working))
        .add(lathe({{4, 0}, {13, 6}, {14, 16}}, 8), wood(), at(0, 0, 166));
    model.add(mast(70, 150, {{134, 46, 60, canvas(livery())}}, working)).add(lateen(-72, 80, 66, sailcloth(), working));
    return Frame{model}.add(broadside(kCarrack, 2, working));
}

Frame galleon(const Working& working)
{
    const Material walls = strakes(0x6c4024);
    const Material dyed = canvas(livery());
    Model model = kGalleon.built(walls, planks()).add(bowsprit(kGalleon, 44));
    // The upper castle stands on the lower, whose walls end at 42 + 26 = 68 and whose deck lies at
    // 72. Its foot at 70 is just under that deck, so no gap shows.
    model.add(castle({74, 66, 26}, {-78, 0, 42}, walls)).add(castle({42, 54, 24}, {-96, 0, 70}, matte(0xe0b048)));
    model.add(castle({40, 50, 18}, {74, 0, 38}, walls)).add(sphere(6, 6), gold(), at(-120, 0, 104));
    model.add(mast(2, 226, {{134, 70, 112, dyed}, {200, 58, 84, sailcloth()}}, working));
    model.add(mast(70, 192, {{122, 56, 88, dyed}, {172, 44, 66, sailcloth()}}, working));
    model.add(lateen(-72, 88, 82, sailcloth(), working));
    return Frame{model}.add(broadside(kGalleon, 4, working));
}

Frame corsair(const Working& working)
{
    // The variable hides the function of the same name, even in its own initialiser, hence the
    // `scene::`.
    const Material striped = canvas(matte(0x38343a)).with(scene::striped({1, 0, 0}, 40, canvas(livery()), 0.42F));
    Model model = kCorsair.built(strakes(0x3c3430), planks()).add(bowsprit(kCorsair, 40));
    model.add(castle({46, 40, 14}, {-92, 0, 30}, darkWood()));
    model.add(lateen(-22, 36, 138, striped, working)).add(lateen(66, 36, 104, striped, working));
    model.add(rod({-112, 0, 44}, {-120, 0, 112}, 2, 1.6F, 4), darkWood());
    model.add(flag({-120, 0, 112}, {-117, 0, 86}, {-38, -16, -2}, 2 * working.time), blackened());
    return Frame{model}.add(broadside(kCorsair, 3, working));
}

Frame frigate(const Working& working)
{
    // Leaves a pale band from 13 to 25 up the side, behind the guns. broadside() sets those 15
    // below the freeboard, so the two heights must be kept in step.
    const Material chequer = matte(0x2c2a2c).with([](Surface& surface) {
        if (std::abs(surface.local.z - 19) < 6)
            surface.colour = kit::rgb(0xf0d088);
    });
    Model model = kFrigate.built(chequer, planks()).add(bowsprit(kFrigate, 54)).add(ensign({-128, 0, 40}, 52, working));
    // `size` scales the mast with the heights and widths of its sails, but not `x`: at 0.9 the
    // mast is about 209 high.
    const auto fullRig = [&](float x, float size) {
        return mast(x, 232 * size,
                    {{112 * size, 52 * size, 98 * size, sailcloth()},
                     {168 * size, 50 * size, 80 * size, canvas(livery())},
                     {210 * size, 36 * size, 58 * size, sailcloth()}},
                    working);
    };
    model.add(fullRig(-4, 1)).add(fullRig(68, 0.9F)).add(fullRig(-78, 0.8F));
    // Runs from near the bowsprit's tip, at 131 + 54 = 185, up to just before the foremast at 68.
    // Moving either means moving these corners.
    model.add(foreAndAftSail({180, 0, 64}, {76, 0, 176}, {110, 0, 62}, working), sailcloth());
    return Frame{model}.add(broadside(kFrigate, 7, working));
}

} // namespace

Roster sailingShips()
{
    const auto entry = [](const char* name, Machine machine, ShipTraits traits) {
        // The lambda runs after entry() has returned, so it must hold copies of the machine and
        // traits, not references.
        return Entry{name, [=] { return ship(machine, traits); }};
    };
    return {entry("Galley", galley, kGalley.traits("Oars", "Blow")),
            entry("Carrack", carrack, kCarrack.traits("Sail", "Cannon")),
            entry("Galleon", galleon, kGalleon.traits("Sail", "Cannon")),
            entry("Corsair", corsair, kCorsair.traits("Sail", "Cannon")),
            entry("Frigate", frigate, kFrigate.traits("Sail", "Cannon"))};
}

} // namespace troops
