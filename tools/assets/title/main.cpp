#include "assets/scene/render.h"
#include "assets/scenery/sky.h"
#include "assets/title/coast.h"
#include "assets/ui/sheet.h"
#include "assets/ui/wordmark.h"
#include "interface/style/widget_sheets.h"

namespace title {
namespace {

using namespace ui;

constexpr scenery::Sky kEvening{0x1c3c78, 0x7c98c4, 0xffcc94, 0xffecb0, 0xffd0a0, 0x74648c, 0.48F, 4};

kit::Image view()
{
    scene::Light light = scenery::lightUnder(kEvening, 75);
    light.sunDirection = normalize(kit::Vec3{-0.72F, -0.5F, 0.42F});
    light.sun = kit::Colour{1, 0.76F, 0.5F} * 1.55F;
    light.sky = kit::Colour{0.25F, 0.31F, 0.48F};
    light.bounce = kit::Colour{0.24F, 0.19F, 0.15F};
    light.sunRadius = 0.03F;
    return figureOf(render(coast(), camera(), {.light = light, .hasGround = false}));
}

Vec2 pixelOf(Vec2 place, float height)
{
    return camera().project({place, heightAt(place) + height});
}

void addGlow(Drawing& drawing, Vec2 centre, float radius, Ink ink)
{
    drawing.fill(circle(centre, radius), outward({ink, ink.faded(0.35F), ink.faded(0.1F), ink.faded(0)}, 0.5F));
}

/// A ship leaves for the stars on a column of smoke, which spreads with age. It climbs away from the menu's panel,
/// so that the smoke never runs behind it.
void addLaunch(Drawing& drawing)
{
    const Vec2 pad = pixelOf(site::kLaunchPad, 0);
    const Vec2 ship = pad + Vec2{-70, -270};
    const auto along = [&](float share) {
        return kit::bezier(pad, pad + Vec2{-6, -110}, ship + Vec2{17, 80}, ship, share);
    };
    kit::Random random(1);
    constexpr int kPuffs = 420;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float share = static_cast<float>(puff) / kPuffs;
        const float width = 2 + 7 * kit::square(1 - share) + 14 * std::exp(-40 * share);
        const Vec2 offset = random.inDisc(width * 0.6F) * Vec2{1, 0.4F};
        addGlow(drawing, along(0.97F * share) + offset, 1.5F * width, Ink(offset.x < 0 ? 0xfff0d8 : 0xe0b4a4, 0.5F));
    }
    addGlow(drawing, along(0.965F), 34, {0xffd890, 0.8F});
    drawing.stroke(line({along(0.92F), along(0.975F)}), kWhite, 2.4F);
    const Path hull = polygon({{0, -15}, {2.2F, -9}, {2.2F, 1}, {4.5F, 6}, {-4.5F, 6}, {-2.2F, 1}, {-2.2F, -9}});
    drawing.fill(hull.turned(-12, {}).moved(ship), rightward({kWhite, 0xa8b0c8}));
}

void addGulls(Drawing& drawing)
{
    for (const kit::Vec3 gull : {kit::Vec3{590, 560, 7}, {612, 544, 6}, {584, 532, 5}, {482, 482, 5}, {466, 502, 4}}) {
        const Vec2 body(gull);
        Path wings;
        for (const float side : {-gull.z, gull.z})
            wings.moveTo(body).curveTo(body + Vec2{0.3F * side, -0.6F * gull.z},
                                       body + Vec2{0.6F * side, -0.6F * gull.z}, body + Vec2{side, -0.2F * gull.z});
        drawing.stroke(wings, 0xfff4e0, 1.3F);
    }
}

/// The game writes its menu in black on the parchment, and its notices in light colours along the bottom.
void addPanels(Drawing& drawing)
{
    constexpr Box kMenu{820, 120, 1014, 556};
    parchmentPanel(drawing, kMenu, {.width = 5, .radius = 10});
    for (const float y : {kMenu.top + 19, kMenu.bottom - 19})
        divider(drawing, {kMenu.centre().x, y}, 130);

    const Ink night = kSlate.dark.darker(0.4F);
    drawing.fill(rectangle({0, 672, 1024, 768}),
                 downward({night.faded(0), night.faded(0.55F), night.faded(0.85F), night.faded(0.95F)}));
}

void makeTitle(const kit::Workshop& workshop)
{
    Drawing drawing(view());
    addGlow(drawing, pixelOf(site::kLighthouse, 0.59F), 46, {0xffdc88, 0.85F});
    addLaunch(drawing);
    addGulls(drawing);
    drawing.fill(rectangle(drawing.bounds()),
                 outward({kBlack.faded(0), kBlack.faded(0), kBlack.faded(0), Ink(0x080c20, 0.45F)}, 0.75F));
    // High and a little small, so that the windows opened from the menu, which stand in the screen's middle, leave
    // the whole name in view.
    wordmark(drawing, 400, {.top = 26, .scale = 0.8F});
    addPanels(drawing);
    workshop.writePcx(interface::kTitleFile, kit::quantised(drawing.image()));
}

} // namespace
} // namespace title

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the title picture.", {{"title", title::makeTitle}});
}
