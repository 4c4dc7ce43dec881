#include "assets/audio/performance.h"
#include "assets/kit/parallel.h"
#include "assets/movies/settlements.h"
#include "assets/troops/catalogue.h"
#include "assets/ui/drawing.h"
#include "assets/ui/theme.h"
#include "assets/ui/wordmark.h"

/// The opening: the camera drifts along the bay while six thousand years go by, and the game's name rises over it.
namespace movies {
namespace {

using kit::smoothStep;

struct Chapter {
    Age age;
    const char* year;
    /// The unit that sails by, if any.
    std::string_view ship;
};

constexpr std::array<Chapter, 5> kChapters{{
    {Age::Stone, "4000 BC", ""},
    {Age::Classical, "400 BC", "Galley"},
    {Age::Medieval, "AD 1400", "Carrack"},
    {Age::Industrial, "AD 1870", "Ironclad"},
    {Age::Modern, "AD 2000", ""},
}};
constexpr Vec3 kSeaLane{0.75F, 4.15F, 0};

struct Shot {
    BayView view;
    Cel year;
    std::optional<Cel> ship;
};

/// The date of a shot on a dark plate with a gilt rule above and below, set in the sky at the top left, clear of the
/// shore and of the town, so that it reads over dawn and dusk alike.
Cel yearCel(const char* year)
{
    ui::Drawing drawing({200, 56});
    const ui::Lettering text(year, {100, 36}, {.size = 24, .isBold = true, .tracking = 2});
    const ui::Box plate = text.bounds().inset(-22, -9);
    const ui::Path panel = ui::rounded(plate, 5);
    drawing.shadow(panel, ui::Ink(0x05070f, 0.6F), 4, {0, 2});
    drawing.fill(panel, ui::downward({ui::Ink(0x1a2232, 0.78F), ui::Ink(0x0c111c, 0.84F)}));
    for (const float y : {plate.top + 3, plate.bottom - 4})
        drawing.fill(ui::rectangle({plate.left + 8, y, plate.right - 8, y + 1}), ui::kGold.light.faded(0.8F));
    drawing.shadow(text, ui::Ink(0x080c20, 0.95F), 3, {1, 2});
    drawing.fill(text, ui::Ink(0xfff0c8));
    return Cel(drawing.image());
}

Cel nameCel()
{
    ui::Drawing drawing({800, 256});
    ui::wordmark(drawing, 400);
    return Cel(drawing.image());
}

Shot prepare(const Chapter& chapter)
{
    Shot shot{BayView(chapter.age), yearCel(chapter.year)};
    if (!chapter.ship.empty()) {
        const scene::Transform heading = scene::turned(-12) * scene::scaled(0.62F);
        shot.ship = BayView::prop(chapter.age, scene::Model().add(troops::modelOf(chapter.ship), heading), kSeaLane);
    }
    return shot;
}

/// Rises from the point and leans with the wind.
void addSmoke(Frame& frame, Vec3 source, const Framing& framing, float time, Vec3 colour, float size)
{
    constexpr int kPuffs = 26;
    for (int index = 0; index < kPuffs; ++index) {
        const float age = glm::fract(0.16F * time + static_cast<float>(index) / kPuffs);
        const float sway = 0.12F * age * (kit::fraction(kit::hash(index)) - 0.5F);
        const Vec3 place = source + size * Vec3{0.55F * age * age + sway, 0, 0.75F * age};
        puff(frame, BayView::project(place, framing), size * (3 + 24 * age), colour,
             0.42F * (1 - age) * smoothStep(0, 0.05F, age));
    }
}

Frame paint(const Chapter& chapter, const Shot& shot, const Framing& framing, float time)
{
    Frame frame = shot.view.frame(framing, time);
    if (chapter.age == Age::Stone)
        addSmoke(frame, {0.1F, 5.15F, 0.14F}, framing, time, {236, 220, 214}, 0.6F);
    if (chapter.age == Age::Industrial) {
        for (const Vec2 factory : kFactories)
            addSmoke(frame, {factory, 0.5F}, framing, time + factory.x, {84, 68, 72}, 1);
    }
    if (shot.ship)
        BayView::drawProp(frame, *shot.ship, kSeaLane + Vec3{0.085F * (time - 2.5F), 0, 0}, framing);
    return frame;
}

} // namespace

Film intro(const kit::Workshop& workshop)
{
    const audio::Score score = audio::readScore(workshop, "themes", "intro");
    audio::Band band;
    const audio::Stereo music = audio::perform(band, score).levelled(-21);
    const float length = music.left.seconds();
    const float shotLength = 2 * score.barLength();
    const int count = static_cast<int>(kChapters.size());

    const auto frameAt = [=, shots = kit::parallelMap(count, [](int index) { return prepare(kChapters[index]); }),
                          name = nameCel()](float time) {
        const float progress = time / length;
        // The camera starts low enough over the bay that the snow peaks stand against the sky, and sinks a little as
        // the ages pass.
        const Framing framing{0.7F * (progress - 0.5F), 1.1F - 0.1F * progress, 14 - 17 * progress * progress};
        return cutTogether(time, count, shotLength, length, [&](int index) {
            const float own = time - shotLength * static_cast<float>(index);
            Frame frame = paint(kChapters[index], shots[index], framing, own);
            shots[index].year.draw(frame, {106, 34}, 1,
                                   smoothStep(0.5F, 1.2F, own) * smoothStep(shotLength - 0.4F, shotLength - 1, own));
            name.draw(frame, {kFrameCentre.x, 112}, 0.62F + 0.006F * own,
                      index + 1 == count ? smoothStep(shotLength - 1.2F, shotLength, own) : 0);
            return frame;
        });
    };
    return {music, frameAt};
}

} // namespace movies
