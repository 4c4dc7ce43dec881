/*
 * Makes the pictures and button sheets of the screens on which a new game is set up. `main` gives
 * `kit::runFamily` four named jobs, and none relies on what another has made. For the choices of a
 * world, each picture is made once at the size of its large cell, then used again, shrunk, for
 * three looks of its button. The painted cells gather in a `Sheets` map by file and are written
 * only when all the choices of the job are in.
 */
#include "assets/kit/parallel.h"
#include "assets/setup/pictures.h"
#include "assets/ui/sheet.h"
#include "interface/style/setup_sheets.h"

#include <map>

namespace setup {
namespace {

using namespace ui;
using namespace interface;

constexpr base::Size kScreen{1024, 768};
/// The files of the choices, some of which several characteristics share.
using Sheets = std::map<std::string_view, Sheet>;

void paintLarge(Drawing& drawing, const kit::Image& picture)
{
    // The caption is filled after the picture and so covers its foot; the shadow and the gold line
    // stop at the caption's upper edge.
    const Box box = drawing.bounds();
    const Box caption{0, box.bottom - kCaptionHeight, box.right, box.bottom};
    drawing.draw(picture);
    drawing.innerShadow(rectangle({0, 0, box.right, caption.top}), kBlack.faded(0.45F), 2);
    drawing.fill(rectangle(caption), kIvory.paint());
    drawing.fill(rectangle({0, caption.top - 1, box.right, caption.top}), kGold.dark);
}

void paintButton(Drawing& drawing, const kit::Image& picture, Look look)
{
    const Box box = drawing.bounds();
    const Path face = rounded(box.inset(1), 4);
    // Whole-number division rounds down, so the shrunken picture is never too narrow: 300 over 70
    // gives 4, and a picture 75 wide. The picture must be at least as wide as the button, or the
    // factor becomes 0.
    const int factor = picture.width() / drawing.size().width;
    const kit::Image small = kit::shrunk(picture, factor);
    // Lining up the two centres spreads the overhang evenly, and the rounded face clips it.
    drawing.within(face,
                   [&] { drawing.draw(small, base::Rect::at({}, drawing.size()).centre() - small.bounds().centre()); });
    if (look == Look::Normal)
        drawing.fill(face, kParchment.dark.faded(0.22F));
    if (look == Look::Pressed)
        frame(drawing, box, {.width = 5, .radius = 5, .metal = {0xff7a54, 0x9c1c14}});
    else
        frame(drawing, box, {.width = 3, .radius = 5, .metal = look == Look::Hovered ? kBrightGold : kBronze});
}

void paintChoices(Sheets& sheets, const WorldChoiceCells& cells, const std::function<kit::Image(int, base::Size)>& make)
{
    // The picture reaches 4 pixels under the caption, so no gap can show between them.
    const base::Size size{cells.large.size().width, cells.large.size().height - kCaptionHeight + 4};
    // `make` may run for several indices at once, so it must not change anything shared. The
    // sheets are touched only after all the pictures are back.
    const auto pictures = kit::parallelMap(cells.large.count, [&](int index) { return make(index, size); });
    sheets[cells.large.file].paint(cells.large,
                                   [&](Drawing& drawing, int index) { paintLarge(drawing, pictures[index]); });
    // The first pair fixes the type that the two braced pairs after it take.
    for (const auto& [buttons, look] :
         {std::pair{cells.normal, Look::Normal}, {cells.hovered, Look::Hovered}, {cells.selected, Look::Pressed}}) {
        sheets[buttons.file].paint(
            buttons, [&, look = look](Drawing& drawing, int index) { paintButton(drawing, pictures[index], look); });
    }
}

void write(const kit::Workshop& workshop, const Sheets& sheets)
{
    for (const auto& [file, sheet] : sheets)
        sheet.write(workshop, file);
}

void makeWorldMaps(const kit::Workshop& workshop)
{
    Sheets sheets;
    paintChoices(sheets, kLandCells, worldMap);
    write(workshop, sheets);
}

void makeLandscapes(const kit::Workshop& workshop)
{
    // The three characteristics may share files, so they share one map and one write at the end. A
    // sheet written after the first call would lack the cells of the later ones.
    Sheets sheets;
    paintChoices(sheets, kClimateCells, std::bind_front(landscape, Characteristic::Climate));
    paintChoices(sheets, kTemperatureCells, std::bind_front(landscape, Characteristic::Temperature));
    paintChoices(sheets, kAgeCells, std::bind_front(landscape, Characteristic::Age));
    write(workshop, sheets);
}

void makeWorldSetup(const kit::Workshop& workshop)
{
    writePicture(workshop, kWorldSetupBackgroundFile, kScreen, paintWorldSetup);
}

void makePlayerSetup(const kit::Workshop& workshop)
{
    const auto plate = [](float radius) {
        // The radius is captured by value because the painter outlives the call that made it.
        return [radius](Drawing& drawing, Look look) { button(drawing, drawing.bounds(), look, {kIvory, radius}); };
    };
    writePicture(workshop, kPlayerSetupBackgroundFile, kScreen, paintPlayerSetup);
    writePicture(workshop, kUnknownLeaderCells.file, kUnknownLeaderCells.size(), paintUnknownLeader);
    Sheet().paintLooks(kCustomLeaderCells, plate(6)).write(workshop, kCustomLeaderCells.file);
    // The description button is only 17 pixels high: a tight corner keeps it a plate rather than a pill.
    Sheet().paintLooks(kDescriptionButtonCells, plate(3)).write(workshop, kDescriptionButtonCells.file);
}

} // namespace
} // namespace setup

int main(int argc, char** argv)
{
    using namespace setup;
    return kit::runFamily(argc, argv, "Makes the screens on which a new game is set up.",
                          {{"world maps", makeWorldMaps},
                           {"landscapes", makeLandscapes},
                           {"world screen", makeWorldSetup},
                           {"player screen", makePlayerSetup}});
}
