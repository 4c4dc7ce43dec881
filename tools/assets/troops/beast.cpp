/*
 * Builds and poses four-legged mounts. horse() and elephant() fill a Beast with models and
 * measures, barded() dresses a copy of a horse, and calling the Beast with a Gait poses it: the
 * body is placed first, the legs are then fitted between body and ground, and the whole is finally
 * toppled if it is falling. The call also returns the saddle's Transform, so a rider can follow
 * the same motion.
 */
#include "assets/troops/beast.h"

namespace troops {
namespace {

struct Leg {
    float end;  ///< 1 in front.
    float side; ///< 1 on the left.
    float lag;  ///< In the gallop.
};

// Lags are fractions of a stride, so the hind feet land first, right before left, and the front
// pair follows.
constexpr Leg kLegs[] = {{-1, -1, 0}, {-1, 1, 0.14F}, {1, -1, 0.42F}, {1, 1, 0.56F}};
constexpr float kHoofHeight = 7;

void addLeg(Model& model, const Beast& beast, const Leg& leg, const Transform& trunk, const Gait& gait)
{
    const Vec2 place = beast.legs * Vec2{leg.end, leg.side};
    // Two bones are together 1.016 times the standing distance from hip to hoof top. For a horse
    // 108 high that is 92.5 against 91, so the leg can reach the ground with its knee slightly
    // bent.
    const float bone = (beast.height - 10 - kHoofHeight) * 0.508F;
    const Vec3 top = trunk({place, -10});
    // The foot is set in ground coordinates and not through `trunk`, so it stays planted while the
    // body rocks above it.
    Vec3 foot{place.x + 5 * leg.side * leg.end, place.y, kHoofHeight};
    if (gait.isRunning())
        foot += footfall(gait.time - leg.lag, gait.stride, 0.22F, 34);
    // Only front legs paw, and they are fully tucked once the rearing reaches 16 degrees. The
    // tucked foot hangs 1.5 bones below the trunk, less than the full two, so the knee must fold.
    const float pawing = leg.end > 0 ? progress(0, 16, gait.rear) : 0;
    const Vec3 tucked = trunk({place.x + 20 * leg.end + 10 * leg.side * wave(2 * gait.time), place.y, -1.5F * bone});
    foot = mix(foot, tucked, std::max(pawing, 0.7F * gait.fall));

    // The direction hint bends front knees forward and hind ones backward.
    const Vec3 knee = jointBetween(top, foot, bone, bone, {leg.end, 0, 0.1F});
    const float haunch = leg.end < 0 ? 1.3F : 1;
    model.add(limb(top, knee, beast.legRadii.x * haunch, beast.legRadii.y), beast.coat);
    model.add(limb(knee, foot, beast.legRadii.y, beast.legRadii.z), beast.shins);
    // The hoof continues the line of the shin for 7, the height at which the foot was set, so
    // under an upright shin it ends at z 0.
    model.add(rod(foot, foot + normalize(foot - knee) * kHoofHeight, beast.legRadii.z * 1.1F, beast.legRadii.z + 2.4F),
              beast.hooves);
}

/// A cloth over a back of that radius, which hangs down both sides.
Mesh blanket(float from, float to, float radius, float drop)
{
    return surface(1, 10, [=](float along, float over) {
        // With 10 steps, the first and last rows share the sideways position of their neighbours
        // but lie at -drop. That gives a vertical flap on each side, below a half circle over the
        // back.
        const Vec2 way = kit::heading(kit::kPi * progress(0.1F, 0.9F, over)) * radius;
        return Vec3{mix(from, to, along), way.x, over < 0.05F || over > 0.95F ? -drop : way.y};
    });
}

Mesh horseNeck(float thicker)
{
    return sweep({{{-8, 0, -8}, 23 + thicker}, {{16, 0, 26}, 16 + thicker}, {{34, 0, 52}, 11.5F + thicker}}, 10);
}

} // namespace

Transform toppled(float fall, float halfWidth, float height)
{
    // The beast rolls over the ground line at its left side, and the first shift slides it back so
    // that it does not end up far to one side. A horse's centre, 108 high, comes to rest at about
    // y 25 and z 34. At fall 0 the shifts cancel.
    return at(0, halfWidth - (height + halfWidth) * fall * 0.8F) * rolled(-86 * fall) * at(0, -halfWidth);
}

Carrying Beast::operator()(const Gait& gait) const
{
    const float rock = gait.isRunning() ? wave(gait.time + 0.1F) : 0;
    const float sink =
        gait.isRunning() ? 6 + 4 * wave(gait.time - 0.1F) : 0.3F * gait.rear + 22 * swell(0, 1, gait.fall);
    // The shifts by legs.x put the pivot over the hind legs, so rearing lifts the front while the
    // hindquarters stay in place.
    const Transform body = at(-legs.x, 0, height - sink) * pitched(-gait.rear - 5 * rock) * at(legs.x, 0);

    Model model;
    model.add(trunk, body);
    model.add(head, body * at(neck) * pitched(gait.nod + (gait.isRunning() ? 14 + 7 * rock : 0)));
    model.add(tail, body * at(dock) * pitched(gait.isRunning() ? 50 - 12 * rock : 0) * rolled(12 * wave(gait.time)));
    for (const Leg& leg : kLegs)
        addLeg(model, *this, leg, body, gait);

    // Toppling comes last and outermost: the legs were fitted against upright ground, and model
    // and saddle must get the same fall.
    const Transform lying = toppled(gait.fall, girth, height);
    return {Model().add(model, lying), lying * body * at(saddle)};
}

Beast horse(std::uint32_t coatColour, std::uint32_t hairColour)
{
    const Material coat = glossy(coatColour, 0.18F);
    const Material hair = matte(hairColour);

    Model trunk =
        piece(spindle({{-72, 0}, {-67, 17}, {-54, 28}, {-36, 29.5F}, {-8, 27}, {22, 29}, {44, 27}, {58, 17}, {62, 0}}),
              coat, scaled({1, 0.9F, 1.04F}));
    trunk.add(blanket(-34, 24, 31, 20), livery(), scaled({1, 0.92F, 1.02F}));
    trunk.add(ellipsoid({24, 15, 7}, 8), leather(), at(-4, 0, 30));

    Model head = piece(horseNeck(0), coat, scaled({1, 0.75F, 1}));
    head.add(limb({36, 0, 54}, {64, 0, 26}, 12.5F, 7.5F, 10), coat, scaled({1, 0.85F, 1}));
    head.add(sphere(6.6F, 8), matte(0x3c302c), at(66.5F, 0, 23.5F));
    head.add(sweep({{{-22, 0, 14}, 4}, {{2, 0, 40}, 8}, {{26, 0, 63}, 7}, {{42, 0, 65}, 3}}, 6), hair,
             scaled({1, 0.6F, 1}));
    head.add(rod({55, 0, 35}, {57.5F, 0, 32.5F}, 9.8F, 9.4F), leather(), scaled({1, 0.9F, 1}));
    head.add(paired(piece(rod({32, 6, 62}, {30, 8, 77}, 4, 0.8F, 5), coat)
                        .add(sphere(2, 6), blackened(), at(44, 9, 51))
                        .add(rod({57, 9, 30}, {-18, 15, 40}, 1.1F, 1.1F, 4), leather())));

    const Model tail =
        piece(sweep({{{2, 0, 0}, 4}, {{-14, 0, -10}, 8}, {{-19, 0, -42}, 8}, {{-18, 0, -68}, 2.5F}}), hair);
    // These values are matched by position, and several neighbours have the same type, so a
    // swapped pair would compile and only show in the pose.
    return {trunk,        head,          tail, {44, 0, 10},
            {-67, 0, 17}, {-4, 0, 40},   108,  27,
            {42, 14},     {13, 6, 4.4F}, coat, matte(mix(kit::rgb(coatColour), kit::rgb(hairColour), 0.7F)),
            blackened()};
}

Beast barded(Beast horse, const Material& cloth, const Material& hem, float drop)
{
    const auto skirt = [](float top, float bottom, float flare) {
        return surface(28, 2, [=](float round, float down) {
            const Vec2 way = kit::heading(round * kit::kTurn);
            // Seven whole waves make the folds meet where the skirt closes. The fold grows with
            // `down` from `flare`, so the hem, starting at flare 1, begins with the same folds as
            // the cloth's lower edge.
            const float fold = (flare + down) * (2 + 1.2F * wave(7 * round));
            // A power of 0.65 squares off the ellipse to suit a long body. Sign and abs are split
            // off because a fractional power of a negative number is undefined.
            const Vec2 rounded = sign(way) * pow(abs(way), Vec2{0.65F});
            return Vec3{rounded * (Vec2{69, 32} + fold) - Vec2{5, 0}, mix(top, bottom, down)};
        });
    };
    horse.trunk.add(limb({-45, 0, 2}, {36, 0, 2}, 31, 31, 12), cloth, scaled({1, 1.1F, 1}));
    // The hem starts 1 above the cloth's lower edge, so no gap shows between them.
    horse.trunk.add(skirt(4, 8 - drop, 0), cloth).add(skirt(9 - drop, -drop, 1), hem);
    horse.head.add(horseNeck(2), cloth, scaled({1, 0.8F, 1})).add(limb({40, 0, 57}, {60, 0, 36}, 9, 6), steel());
    return horse;
}

Beast elephant()
{
    const Material hide = matte(0x98928e).with(mottled(14, 0.14F));
    Model trunk = piece(ellipsoid({84, 50, 54}, 16), hide, at(-4, 0, 4));
    trunk.add(blanket(-44, 34, 56, 24), livery().with(striped({1, 0, 0}, 66, gold(), 0.12F)),
              at(0, 0, 5) * scaled({1, 0.94F, 1}));
    trunk.add(box({-36, -27, 52}, {24, 27, 88}), wood().with(striped({0, 0, 1}, 22, livery(), 0.45F)));
    trunk.add(paired(piece(sphere(5.5F, 6), gold(), at(24, 27, 91)).add(sphere(5.5F, 6), gold(), at(-36, 27, 91))));

    Model head = piece(ellipsoid({34, 29, 36}), hide, at(22, 0, 6));
    // The elephant's nose belongs to the head and follows its nod; `trunk` in a Beast is the
    // torso.
    head.add(sweep({{{40, 0, 2}, 19}, {{60, 0, -32}, 13}, {{62, 0, -74}, 9}, {{76, 0, -98}, 7}, {{92, 0, -88}, 5.5F}}),
             hide);
    head.add(ellipsoid({18, 17, 20}, 8), livery(), at(38, 0, 21));
    head.add(paired(piece(ellipsoid({5, 27, 35}), hide, at(2, 42, 4) * turned(32))
                        .add(sweep({{{40, 15, -18}, 5.5F}, {{62, 22, -40}, 5}, {{98, 20, -30}, 1.6F}}, 6), linen())
                        .add(sphere(2.6F, 6), blackened(), at(42, 23, 8))));

    const Model tail = piece(sweep({{{4, 0, 0}, 4}, {{-8, 0, -20}, 3}, {{-8, 0, -58}, 4}}, 6), hide);
    return {trunk, head,     tail,         {62, 0, 18}, {-85, 0, 18}, {-6, 0, 92}, 118,
            50,    {46, 26}, {22, 16, 15}, hide,        hide,         hide};
}

} // namespace troops
