#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

/// A box of one colour in an even rim, which can be stretched by repeating its middle.
void paintEvenBox(Drawing& drawing, Ink face, Ink rim, bool isSunken)
{
    const Box box = drawing.bounds();
    const Path inside = rectangle(box.inset(2));
    drawing.fill(rounded(box, 2), kGold.dark.darker(0.45F));
    drawing.fill(rounded(box.inset(1), 1), rim);
    drawing.fill(inside, face);
    drawing.emboss(inside, 2, isSunken ? -0.5F : 0.5F);
}

void paintPushButton(Drawing& drawing, Look look)
{
    constexpr std::array<Ink, kButtonCellCount> kFaces{0xecd9a6, 0xfff0bc, 0xd4b977};
    paintEvenBox(drawing, kFaces[static_cast<int>(look)], tonesFor(look, kGold).middle(), look == Look::Pressed);
}

/// Paints one picture as wide as all of the cells together, and shares it out among them.
void paintAcross(Sheet& sheet, const std::vector<base::Rect>& cells, const std::function<void(Drawing&)>& painter)
{
    int width = 0;
    for (const base::Rect& cell : cells)
        width += cell.width();
    Drawing drawing({width, cells.front().height()});
    painter(drawing);
    const kit::Image whole = drawing.image();
    for (int left = 0; const base::Rect& cell : cells) {
        sheet.place(whole.cropped(base::Rect::at({left, 0}, cell.size())), cell.topLeft());
        left += cell.width();
    }
}

void makePushButtons(const kit::Workshop& workshop)
{
    Sheet sheet;
    for (int look = 0; look < kButtonCellCount; ++look)
        sheet.paintFrame(kButtonFrameCells[look],
                         [&](Drawing& drawing) { paintPushButton(drawing, static_cast<Look>(look)); });
    for (int row = 0; const Look look : {Look::Normal, Look::Pressed}) {
        paintAcross(sheet, {kButtonBarCells[0][row], kButtonBarCells[1][row], kButtonBarCells[2][row]},
                    [&](Drawing& drawing) { paintPushButton(drawing, look); });
        ++row;
    }
    sheet.write(workshop, kButtonFacesFile);
}

/// The hollow in which a switch shows its state: a gilt rim, as on every button of the game, round a sunken ivory
/// well. Hovering warms the rim.
Path paintSocket(Drawing& drawing, const Box& box, Look look, float radius)
{
    const float rim = box.shorterSide() < 14 ? 1.8F : 2.4F;
    const Path hollow = rounded(box.inset(rim), radius - rim);
    drawing.fill(rounded(box, radius), kOutline);
    drawing.fill(
        rounded(box.inset(1), radius - 1),
        sheen(look == Look::Hovered ? kBrightGold : tonesFor(look == Look::Pressed ? Look::Normal : look, kGold)));
    // A shade darker than the paper round it, and deeply shaded under its rim, so that an empty box still reads.
    drawing.fill(hollow,
                 tonesFor(look == Look::Disabled ? look : Look::Normal, kIvory).light.toward(kParchment.dark, 0.3F));
    drawing.innerShadow(hollow, kInk.faded(0.8F), 1.2F, {0.4F, 0.9F});
    return hollow;
}

/// Marked, the pale well shows a bold tick in the enamel of the game's buttons, so that a column of marked boxes
/// reads as ticks and not as a row of dark squares.
void paintCheckBox(Drawing& drawing, const Box& box, Look look)
{
    paintSocket(drawing, box, look, 3);
    if (look != Look::Pressed)
        return;
    const Path mark = tick(box.square(0.62F));
    const float width = std::max(2.0F, box.shorterSide() / 5.5F);
    drawing.stroke(mark.moved({0, 0.8F}), kIvory.light.faded(0.3F), width);
    drawing.stroke(mark, kBlue.dark.toward(kBlue.light, 0.35F), width);
}

/// Chosen, an enamel bead with a gilt glint sits in the well.
void paintRadioButton(Drawing& drawing, const Box& box, Look look)
{
    paintSocket(drawing, box, look, box.shorterSide() / 2);
    if (look != Look::Pressed)
        return;
    const Box bead = box.square(0.58F);
    drawing.fill(ellipse(bead.inset(-0.6F)), kOutline.faded(0.7F));
    drawing.fill(ellipse(bead), outward({0x8fb7cf, kBlue.light, kBlue.dark}, 0.9F, {0.35F, 0.3F}));
    drawing.fill(ellipse(Box::around(bead.point(0.36F, 0.32F), bead.width() * 0.22F)), kBrightGold.light.faded(0.2F));
}

void makeSwitches(const kit::Workshop& workshop)
{
    const auto inset = [](void (*paint)(Drawing&, const Box&, Look), float by) {
        return [=](Drawing& drawing, Look look) { paint(drawing, drawing.bounds().inset(by), look); };
    };
    // A list's box fills its cell, as large as the boxes on the set-up screen, so that the tick reads beside its
    // label at a glance; the list leaves the gap to the label itself.
    Sheet()
        .paintLooks(kListCheckBoxCells,
                    [](Drawing& drawing, Look look) { paintCheckBox(drawing, Box::at(0.5F, 0.5F, 15, 15), look); })
        .write(workshop, kListCheckBoxCells.file);
    // A radio button keeps to the pixels that both of its cuts share, and out of its neighbours' margins.
    Sheet()
        .paintLooks(kCheckBoxCells, inset(paintCheckBox, 1))
        .paintLooks(kSmallRadioCells, inset(paintRadioButton, 0))
        .paintLooks(kRadioCells,
                    [](Drawing& drawing, Look look) { paintRadioButton(drawing, Box::at(1, 2, 18, 18), look); })
        .include(kPopupRadioCells[kButtonCellCount - 1])
        .write(workshop, kOptionButtonsFile);
}

/// The face of a selector's field, also the matte of its arrow button's soft edges.
constexpr Ink kFieldFace = kIvory.light.toward(kParchment.light, 0.6F);

/// A sunken strip of ivory in a thin gilt rim. Its middle is the same all along, so that any width can repeat it;
/// the selector's arrow button sits on its right end.
void paintDropDownField(Drawing& drawing)
{
    const Box box = drawing.bounds();
    const Box face = box.inset(2);
    drawing.fill(rounded(box, 2.5F), kGold.dark.darker(0.45F));
    drawing.fill(rounded(box.inset(1), 1.5F), sheen(kGold));
    // Flat, so that no dither shows behind the text; the shadow alone makes it sunken.
    drawing.fill(rectangle(face), kFieldFace);
    drawing.innerShadow(rectangle(face), kInk.faded(0.45F), 1.4F, {0, 1});
}

/// The game's push button in small, raised on the field's end, with an ink arrowhead.
void paintDropDownArrow(Drawing& drawing, Look look)
{
    constexpr std::array<Ink, kButtonCellCount> kFaces{0xecd9a6, 0xfff0bc, 0xd4b977};
    const Box cell = drawing.bounds();
    const bool isPressed = look == Look::Pressed;
    paintEvenBox(drawing, kFaces[static_cast<int>(look)], tonesFor(look, kGold).middle(), isPressed);
    const Box sign = Box::around(cell.centre() + Vec2{0, isPressed ? 1.5F : 0.5F}, cell.shorterSide() * 0.46F);
    drawing.fill(arrowhead(sign.moved({0, 1}), Direction::Down), kIvory.light.faded(0.5F));
    drawing.fill(arrowhead(sign, Direction::Down), look == Look::Disabled ? kSepia : kInk);
}

void makeDropDowns(const kit::Workshop& workshop)
{
    Sheet field;
    paintAcross(field, {kComboFieldCells[0], kComboFieldCells[1], kComboFieldCells[2]}, paintDropDownField);
    field.write(workshop, kComboFieldCells.file);
    Sheet().paintLooks(kComboButtonCells, paintDropDownArrow).write(workshop, kComboButtonCells.file, kFieldFace);

    const auto menuArrow = [](Direction direction) {
        return [=](Drawing& drawing) { drawing.fill(arrowhead(drawing.bounds().inset(4), direction), kRed.paint()); };
    };
    Sheet()
        .paint(kMenuUpArrowCells[0], menuArrow(Direction::Up))
        .paint(kMenuDownArrowCells[0], menuArrow(Direction::Down))
        .write(workshop, kMenuUpArrowCells.file);
}

/// The part of a cell that a bar narrower than the art still shows: the game's slimmest large bars are 12 pixels,
/// cut from the middle of the thumb and from the top-left corner of the arrows.
constexpr float kSlimBar = 12;

/// A raised gilt plate with a moulded rim and a knurl of studs for the finger. The bar draws it centred on a thumb as
/// wide as the bar, so a slim bar shows its middle: the knurl stays inside that middle whichever way the bar runs.
void paintThumb(Drawing& drawing)
{
    const Box cell = drawing.bounds();
    const float side = cell.shorterSide();
    const Box plate = cell.inset(side < 14 ? 0.5F : 1);
    const Path outline = rounded(plate, side < 14 ? 1.5F : 2.5F);
    drawing.fill(outline, kOutline);
    drawing.fill(rounded(plate.inset(1), side < 14 ? 1 : 2), sheen(kGold));
    const Path face = rectangle(plate.inset(side < 14 ? 2 : 3));
    drawing.fill(face, outward({kBrightGold.light, kBrightGold.dark, kGold.dark}, 1.1F, {0.35F, 0.3F}));
    drawing.emboss(face, side < 14 ? 1 : 1.5F, 0.5F);

    const int studs = side < 14 ? 2 : 3;
    const float pitch = side < 14 ? 3 : std::min(3.5F, (kSlimBar - 4) / studs);
    const Vec2 first = cell.centre() - Vec2{pitch, pitch} * (static_cast<float>(studs - 1) / 2);
    for (int row = 0; row < studs; ++row)
        for (int column = 0; column < studs; ++column) {
            const Vec2 at = first + Vec2{pitch * static_cast<float>(column), pitch * static_cast<float>(row)};
            // A dimple: shaded where the light from the upper left falls short, caught on its lower lip.
            drawing.fill(circle(at + Vec2{0.6F, 0.6F}, 0.85F), kIvory.light.faded(0.2F));
            drawing.fill(circle(at, 0.85F), kGold.dark.darker(0.35F));
        }
}

/// A gilt plate with an ink arrowhead, of a piece with the thumb that rides between the two, so that caps, thumb and
/// groove read as one control. The plate fills its cell, so that the corner a slim bar keeps still reads as a button.
auto scrollArrowPainter(Direction direction)
{
    return [=](Drawing& drawing, Look look) {
        const Box cell = drawing.bounds();
        // The sign leans a little toward the corner that a slim bar keeps, and stays whole in it.
        const float side = std::min(cell.shorterSide(), kSlimBar);
        const float middle = std::min(cell.shorterSide() / 2, side / 2 + 3);
        const bool isPressed = look == Look::Pressed;
        const Tones face = look == Look::Hovered ? kBrightGold : tonesFor(look, kGold);
        const Box plate = cell.inset(cell.shorterSide() < 14 ? 1.5F : 2);
        drawing.fill(rectangle(cell), kOutline);
        drawing.fill(rectangle(cell.inset(1)), sheen(tonesFor(look, kGold)));
        drawing.fill(rectangle(plate), isPressed
                                           ? downward({face.dark, face.middle()})
                                           : outward({face.light, face.middle(), face.dark}, 1.2F, {0.3F, 0.25F}));
        if (isPressed)
            drawing.innerShadow(rectangle(plate), kBlack.faded(0.6F), 1, {0.4F, 1});
        else
            drawing.emboss(rectangle(plate), 1.5F, 0.5F);
        const Box sign = Box::around(Vec2{middle, middle} + Vec2{0, isPressed ? 1.0F : 0}, side * 0.56F);
        drawing.fill(arrowhead(sign.moved({0, 1}), direction), kIvory.light.faded(0.45F));
        drawing.fill(arrowhead(sign, direction), look == Look::Disabled ? kSepia : kInk);
    };
}

/// Repeated both ways, under level and upright bars alike, so it is the same either way round: a worn tan groove a
/// few shades under the parchment round it, with a faint weave so that it reads as a channel for the gilt thumb and
/// not as a hole in the page. The weave's period divides every cell, so the tiles meet without a seam.
void paintTrack(Drawing& drawing)
{
    constexpr int kPeriod = 4;
    const kit::Colour floor = kit::rgb(kParchment.dark.toward(kBronze.dark, 0.22F).rgb);
    drawing.draw(kit::paint(drawing.size(), 1, [&](Vec2 point) {
        const int x = static_cast<int>(point.x) % kPeriod;
        const int y = static_cast<int>(point.y) % kPeriod;
        const float shade = (x + y) % kPeriod == 0 ? 1.08F : (x - y + kPeriod) % kPeriod == 2 ? 0.94F : 1.0F;
        return kit::Pixel{floor * shade, 1};
    }));
}

void makeScrollBars(const kit::Workshop& workshop)
{
    Sheet sheet;
    for (const ScrollBarCells& cells : {kLargeScrollBarCells, kSmallScrollBarCells}) {
        sheet.paintLooks(cells.left, scrollArrowPainter(Direction::Left))
            .paintLooks(cells.right, scrollArrowPainter(Direction::Right))
            .paintLooks(cells.up, scrollArrowPainter(Direction::Up))
            .paintLooks(cells.down, scrollArrowPainter(Direction::Down))
            .paint(cells.thumb[0], paintThumb)
            .paint(cells.track[0], paintTrack);
    }
    sheet.write(workshop, kScrollBarFile, kOutline);
}

} // namespace

void makeControls(const kit::Workshop& workshop)
{
    makePushButtons(workshop);
    makeSwitches(workshop);
    makeDropDowns(workshop);
    makeScrollBars(workshop);
    Sheet()
        .paintFrame(kProgressBarCells,
                    [](Drawing& drawing) { paintEvenBox(drawing, kSlate.middle(), kGold.light, true); })
        .write(workshop, kProgressBarCells.file, kOutline);
}

} // namespace widgets
