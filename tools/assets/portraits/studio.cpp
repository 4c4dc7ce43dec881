/*
 * Makes portraits of a leader in two stages. The constructor picks the person for the era, works
 * out how closely to frame them, and paints a softened backdrop of sky, scene and darkened edges.
 * Each call of `picture` then paints just the bust and the gilt edge and lays them over a copy of
 * that backdrop, so a change of expression leaves setting and framing as they were. Scenes are
 * drawn in units centred near the middle of the picture and scaled by its width, while the bust is
 * scaled by its height.
 */
#include "assets/kit/noise.h"
#include "assets/portraits/cast.h"

namespace portraits {
namespace {

constexpr Ink kGlow{0xffe6b8};

// More haze brings the colour nearer to the glow, so things painted with more of it look further
// away.
Ink distant(Ink setting, float haze)
{
    return shade(setting, 0.35F).toward(kGlow, haze);
}

void paintSky(const Brush& brush, Ink setting)
{
    brush.fill(ui::rectangle({-130, -110, 130, 120}),
               ui::downward({shade(setting, 0.3F), setting.toward(kGlow, 0.35F), setting.toward(kGlow, 0.8F), kGlow}));
    for (const Vec2 cloud : {Vec2{-52, -34}, Vec2{58, -14}, Vec2{-62, 6}, Vec2{40, -58}})
        brush.wash(oval(cloud, 26, 3.5F), kGlow.faded(0.35F), 2.5F);
    brush.fill(blob({{-130, 130}, {-120, 42}, {-62, 27}, {-20, 44}, {30, 40}, {66, 22}, {120, 44}, {130, 130}}),
               distant(setting, 0.5F));
}

/// A row of buildings, each drawn by `outline` from its foot and its height.
void paintSkyline(const Brush& brush, Ink setting, float tallest, const std::function<Line(float height)>& outline)
{
    // Seeded from the setting's colour, so that a leader's skyline comes out the same each time.
    kit::Random random(setting.rgb);
    // The hazier row goes first, and the nearer one covers its feet. Its height factor is 1.02
    // against 0.73, so that its roofs still show above.
    for (const float haze : {0.36F, 0.14F}) {
        for (float x = -110 + 20 * haze; x < 110; x += 15) {
            const float height = random.between(0.35F, 1) * tallest * (0.55F + 1.3F * haze);
            brush.fill(ui::polygon(shifted(outline(height), {x, 80})), distant(setting, haze));
        }
    }
}

void paintColonnade(const Brush& brush, Ink setting)
{
    paintSkyline(brush, setting, 50, [](float height) {
        return sampled({{-4, 0}, {-4, -0.6F * height}, {0, -height}, {4, -0.6F * height}, {4, 0}}, 13);
    });
    const Ink stone = setting.toward(0xd8c8a8, 0.55F);
    for (const float side : kSides) {
        const float x = side * 79;
        cloth(brush, ui::rectangle({x - 12, -90, x + 12, 130}), stone, 4, [&] {
            // The flutes run well past both ends of the pillar, so that their tapered tips fall
            // outside it and are cut off.
            for (const float flute : {-7.0F, -1.0F, 5.0F})
                fold(brush, {{x + flute, -160}, {x + flute, 200}}, stone, 2);
        });
        cloth(brush, ui::rounded({x - 16, -84, x + 16, -74}, 4), stone, 2);
    }
    // Comes last to hide the tops of the shafts, which end at -90.
    braidedBand(brush, {{-130, -92}, {130, -92}}, 16, shade(stone, 0.4F), shade(setting, 0.5F));
}

void paintArch(const Brush& brush, Ink setting)
{
    paintSkyline(brush, setting, 74, [](float height) {
        return Line{
            {-8, 0},      {-8, -0.45F * height}, {-4, -0.45F * height}, {-4, 12 - height},    {-6, 12 - height},
            {0, -height}, {6, 12 - height},      {4, 12 - height},      {4, -0.45F * height}, {8, -0.45F * height},
            {8, 0}};
    });
    const Line arch = spread({{0, -100}, {0, -100}, {40, -80}, {67, -44}, {72, 10}, {72, 130}});
    // The arch joins the wall's own path as an opening, through which the skyline shows. The wall
    // reaches one unit below the foot of the arch.
    const Path wall = ui::rectangle({-130, -110, 130, 131}).add(curve(arch).close());
    const Ink stone = shade(setting.toward(0x9a9088, 0.4F), 0.6F);
    brush.fill(wall, ui::rightward({lit(stone, 0.3F), shade(stone, 0.4F)}), [&] {
        for (int course = 0; course < 16; ++course) {
            for (int block = -5; block < 5; ++block)
                brush.stroke(ui::rectangle(Box::at(26 * (block + 0.5F * (course % 2)), 14.0F * course - 104, 26, 14)),
                             shade(stone).faded(0.3F), 0.7F);
        }
    });
    wire(brush, curve(arch), setting.toward(0xc8b898, 0.5F), 5);
}

void paintCurtains(const Brush& brush, Ink setting)
{
    paintSkyline(brush, setting, 84, [](float height) {
        return Line{
            {-8, 0},         {-8, -0.4F * height}, {-2, -0.5F * height}, {-2, -0.4F * height}, {2, -0.45F * height},
            {2.7F, -height}, {5.3F, -height},      {6, -0.4F * height},  {8, -0.4F * height},  {8, 0}};
    });
    const Ink velvet = shade(setting, 0.5F);
    for (const float side : kSides) {
        const Line edge = onSide(side, {{14, -110}, {44, -62}, {68, -16}, {80, 22}, {72, 70}, {70, 130}});
        cloth(brush, between(edge, onSide(side, {{130, -110}, {130, 130}})), velvet, 5, [&] {
            for (const float x : {34.0F, 52.0F, 70.0F, 88.0F})
                fold(brush,
                     onSide(side, {{x, -112}, {mix(x, 88.0F, 0.55F), -44}, {78 + x / 10, 22}, {66 + x / 5, 120}}),
                     velvet, 6);
        });
        wire(brush, curve(edge), kGilt, 1.6F);
        wire(brush, curve(onSide(side, {{78, 22}, {90, 22}, {110, 12}})), kGilt, 3.5F);
    }
}

void paintWindowWall(const Brush& brush, Ink setting)
{
    kit::Random random(setting.rgb);
    for (const float haze : {0.42F, 0.12F}) {
        for (float x = -115 + 25 * haze; x < 110; x += 19) {
            const Box tower{x, 80 - random.between(0.4F, 1) * (60 + 190 * haze), x + 16, 130};
            brush.fill(ui::rectangle(tower), distant(setting, haze));
            for (int window = 0; window < 90; ++window) {
                if (random.chance(0.5F))
                    brush.fill(
                        ui::rectangle(Box::at(x + 2.5F + 4 * (window % 3), tower.top + 4 + 5 * (window / 3), 2.5F, 2)),
                        kGlow.faded(0.55F));
            }
        }
    }
    const Ink frame = shade(setting.toward(kSteel, 0.4F), 1.1F);
    for (const float side : kSides)
        cloth(brush, ui::rectangle(Box::around({side * 74, 0}, 4, 300)), frame, 1);
    cloth(brush, ui::rectangle(Box::around({0, -76}, 300, 4)), frame, 1);
}

/// How far above the eyes the hair or the hat reaches.
float heightOf(const Person& person)
{
    constexpr int kRoom = 120;
    ui::Drawing drawing({2 * kRoom, kRoom});
    // Puts the eyes on the bottom edge, so that just what rises above them is measured, up to 120
    // units. If the topmost paint is at row 40, the height is 80. The resting expression keeps the
    // framing independent of mood.
    paintPerson(drawing, {Vec2{kRoom}, 1}, person, {});
    return kRoom - kit::visibleBounds(drawing.image()).top;
}

/// As close as the headdress allows.
Framing framingOf(const Person& person, base::Size size, Crop crop)
{
    constexpr float kHeadroom = 9;
    const bool isClose = crop == Crop::Face;
    // The limits keep heads of a like size: beyond the upper one a tall hat is cut off rather than
    // the face made smaller. In a face crop, hair 62 high gives 71 above the eyes and 153 in all,
    // so a picture 306 high has scale 2 and the eyes at 142.
    const float above = std::clamp(heightOf(person) + kHeadroom, isClose ? 68.0F : 80.0F, isClose ? 84.0F : 108.0F);
    const float scale = size.height / (above + (isClose ? 82 : 104));
    return {{size.width / 2.0F, above * scale}, scale};
}

} // namespace

void giltEdge(ui::Drawing& drawing, const Path& shape, float width)
{
    const Brush brush(drawing, std::identity(), 1);
    drawing.within(shape, [&] {
        brush.stroke(shape, Ink(0x17110a), 2 * width + 2);
        brush.stroke(shape, ui::downward({0xf6e3a1, kGilt, 0x8d6526}), 2 * width);
    });
}

LeaderStudio::LeaderStudio(const Role& leader, int era, base::Size size, Crop crop)
    : m_person(leader.inEra(era)), m_framing(framingOf(m_person, size, crop))
{
    constexpr std::array kScenes{paintColonnade, paintArch, paintCurtains, paintWindowWall};
    ui::Drawing drawing(size);
    // The scenes are 174 units wide, whoever stands before them.
    const float scale = size.width / 174.0F;
    const Brush brush(
        drawing, [&](Vec2 point) { return drawing.bounds().point(0.5F, 0.47F) + point * scale; }, scale);
    paintSky(brush, leader.setting);
    // Throws `std::out_of_range` unless the era is from 0 to 3.
    kScenes.at(era)(brush, leader.setting);
    drawing.fill(ui::rectangle(drawing.bounds()),
                 ui::outward({Ink(0x0c0814, 0), Ink(0x0c0814, 0.08F), Ink(0x0c0814, 0.5F)}, 0.75F));
    // The blur grows with the scale, so that the backdrop is equally soft at any size. The bust is
    // added later and stays sharp.
    m_backdrop = kit::blurred(drawing.image(), 0.5F * scale);
}

kit::Image LeaderStudio::picture(const Expression& expression) const
{
    ui::Drawing drawing(m_backdrop.size());
    paintPerson(drawing, m_framing, m_person, expression);
    // Follows the bust, so that the frame lies over shoulders and hats that reach the edge.
    giltEdge(drawing, ui::rectangle(drawing.bounds()), 2);
    kit::Image image = m_backdrop;
    kit::draw(image, drawing.image());
    return image;
}

} // namespace portraits
