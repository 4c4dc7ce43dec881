/*
 * Draws the world setup screen and lets the player change a WorldCharacteristics through it. run
 * loads the pictures, copies the caller's world into m_choices, hands over to the base class's
 * loop and copies the result back. drawChoices and its helpers draw and register in one pass: a
 * choice goes to addChoice with its area, its selected state and a callback, and the Look that
 * comes back decides which mark or button picture is drawn. The callbacks change m_choices alone,
 * and the next drawing reads the selection from there.
 */
#include "interface/front_end/world_setup_screen.h"

#include "base/math.h"
#include "interface/context.h"
#include "interface/style/setup_sheets.h"
#include "interface/style/sheet.h"
#include "rules/game/game_state.h"

namespace interface {

namespace {

using engine::Point;
using engine::Rect;
using rules::Label;
using rules::Sound;

constexpr int kTitleFont = 24;
constexpr int kTextFont = 14;
constexpr int kCaptionFont = 12;

constexpr Point kTitleEnd{414, 24};
constexpr int kChoicesInGroup = 3;
constexpr engine::Size kButtonSize{75, 50};
// Nine land buttons at this pitch span from x = 150 to 150 + 8 * 81 + 75 = 873, about the width of
// the random bar below them.
constexpr int kButtonPitch = 81;
constexpr int kCaptionDrop = 60;
constexpr int kPictureWidth = 300;
constexpr int kHeadingDrop = 183;

// Also the height of a row, so the clickable rows follow each other without a gap: 126, 153, 180
// and so on.
constexpr int kRowPitch = 27;
constexpr Point kSizeHeadingEnd{235, 107};
constexpr Rect kFirstSizeRow = Rect::at(112, 126, 166, kRowPitch);
constexpr int kSizeTextEnd = 216;
constexpr int kSizeRadio = 221;
constexpr Point kBarbarianHeading{778, 107};
constexpr Rect kFirstBarbarianRow = Rect::at(741, 126, 166, kRowPitch);
constexpr int kBarbarianRadio = 753;

constexpr Point kLandPicture{361, 84};
constexpr Point kFirstLandButton{150, 290};
constexpr Rect kRandomLandBar = Rect::at(149, 365, 725, 20);
/// Where the foot of a mark-high line of its text comes.
constexpr int kRandomLandTextFoot = 386;

constexpr int kClimateLeft = 55;
constexpr int kTemperatureLeft = 361;
constexpr int kAgeLeft = 667;
constexpr int kLandscapeTop = 390;
constexpr Point kLandscapeButtonOffset{30, 206};
constexpr Rect kRandomLandscapeBar = Rect::at(83, 673, 852, 20);
constexpr int kRandomLandscapeTextMiddle = 682;
constexpr int kRandomRadio = 470;
constexpr int kRandomText = 495;

/// Land forms and temperatures are shown from their last value to their first.
constexpr int reversed(int value)
{
    // Swaps 0 and 2 and keeps 1. It is its own inverse, so the same call turns a stored value into
    // a button and a button into a value. A value of 3 gives -1, which matches no button.
    return kChoicesInGroup - 1 - value;
}

/// A heading starts over its picture and is cut off at the picture's right edge.
void drawPictureHeading(engine::Canvas& canvas, const std::string& heading, Point at)
{
    const engine::Canvas::ClipScope clip(canvas, Rect{at.x, 0, at.x + kPictureWidth, canvas.height()});
    canvas.drawText(heading, at);
}

} // namespace

void WorldSetupScreen::ChoiceArt::load(engine::Engine& engine, const WorldChoiceCells& cells)
{
    const auto loadAll = [&](std::vector<engine::Sprite>& sprites, const SheetCells& from) {
        sprites.resize(from.count);
        loadCells(engine, sprites, from);
    };
    loadAll(large, cells.large);
    // drawButton casts a Look to find its list, so this order must be that of Look's values.
    loadAll(buttonsByLook[0], cells.normal);
    loadAll(buttonsByLook[1], cells.hovered);
    loadAll(buttonsByLook[2], cells.selected);
}

WorldSetupScreen::WorldSetupScreen(Context& context) : SetupScreen(context, "WORLD_SETUP") {}

bool WorldSetupScreen::run(core::WorldCharacteristics& world)
{
    // On failure the caller's world stays untouched.
    if (!prepare(kWorldSetupBackgroundFile))
        return false;
    m_land.load(engine(), kLandCells);
    m_climate.load(engine(), kClimateCells);
    m_temperature.load(engine(), kTemperatureCells);
    m_age.load(engine(), kAgeCells);

    m_choices.world = world;
    const bool confirmed = runUntilClosed();
    // This works on the copy, so it has to come before the write back; both also happen when the
    // player has not confirmed.
    m_choices.resolveSize(context().rand());
    world = m_choices.world;
    return confirmed;
}

void WorldSetupScreen::drawChoices()
{
    useHeadingStyle(kTitleFont);
    canvas().drawTextRightAt(label(Label::WorldSetupTitle), kTitleEnd);
    drawLand();
    drawBarbarians();
    drawWorldSizes();

    const core::WorldCharacteristics& world = m_choices.world;
    drawLandscape(m_climate, kClimateLeft, Label::ClimateHeading, static_cast<int>(world.climate.selected),
                  [this](int button) { m_choices.chooseClimate(core::Climate{button}); });
    // The buttons run from the last temperature to the first, so the selection is reversed on its
    // way in and the clicked button on its way back.
    drawLandscape(m_temperature, kTemperatureLeft, Label::TemperatureHeading,
                  reversed(static_cast<int>(world.temperature.selected)),
                  [this](int button) { m_choices.chooseTemperature(core::Temperature{reversed(button)}); });
    drawLandscape(m_age, kAgeLeft, Label::AgeHeading, static_cast<int>(world.age.selected),
                  [this](int button) { m_choices.chooseAge(core::WorldAge{button}); });
    // drawLandscape leaves the caption font set, and both the text and capHeight() below depend on
    // the current font.
    useFont(kTextFont);
    drawRandomBar(
        kRandomLandscapeBar, m_choices.isLandscapeRandom(), [this] { m_choices.chooseRandomLandscape(); },
        kRandomLandscapeTextMiddle - canvas().capHeight() / 2);
}

void WorldSetupScreen::drawWorldSizes()
{
    useHeadingStyle(kTextFont);
    canvas().drawTextRightAt(label(Label::WorldSizeHeading), kSizeHeadingEnd);
    const auto& sizes = context().game().scenario.worldSizes;
    // The row after the last size stands for random. It has no name in sizes, so its label is
    // chosen before sizes.at is reached.
    for (int size = 0; size <= WorldChoices::kRandomSize; ++size) {
        const Rect row = kFirstSizeRow.moved({0, size * kRowPitch});
        const Look look = addChoice({row, m_choices.world.worldSize == size, Sound::SelectOption,
                                     [this, size] { m_choices.world.worldSize = size; }});
        drawRadio(look, {kSizeRadio, row.top});
        canvas().drawTextRightAt(size == WorldChoices::kRandomSize ? label(Label::Random) : sizes.at(size).name,
                                 {kSizeTextEnd, textTopBeside(row.top)});
    }
}

void WorldSetupScreen::drawBarbarians()
{
    using core::BarbarianActivity;
    useHeadingStyle(kTextFont);
    canvas().drawText(label(Label::BarbariansHeading), kBarbarianHeading);
    // A reference into m_choices, so the callbacks that capture it write to the member and not to
    // a local copy.
    BarbarianActivity& chosen = m_choices.world.barbarianActivity.selected;
    // Counts on Random being the last value, and on the labels from VillagesOnly onwards following
    // the levels in order.
    for (int level = 0; BarbarianActivity{level} <= BarbarianActivity::Random; ++level) {
        const BarbarianActivity activity{level};
        const Rect row = kFirstBarbarianRow.moved({0, level * kRowPitch});
        const Look look =
            addChoice({row, chosen == activity, Sound::SelectOption, [&chosen, activity] { chosen = activity; }});
        drawRadio(look, {kBarbarianRadio, row.top});
        canvas().drawText(activity == BarbarianActivity::Random ? label(Label::Random)
                                                                : label(Label::VillagesOnly, level),
                          {kBarbarianHeading.x, textTopBeside(row.top)});
    }
}

void WorldSetupScreen::drawLand()
{
    const int chosen = m_choices.landCell();
    const bool isRandom = chosen == WorldChoices::kLandCellCount;
    // Random has a cell number past the last picture, so the first picture is shown for it.
    m_land.large[isRandom ? 0 : chosen].draw(canvas(), kLandPicture);
    useHeadingStyle(kTextFont);
    drawPictureHeading(canvas(), label(Label::LandHeading), kLandPicture + Point{0, kHeadingDrop});

    for (int button = 0; button < WorldChoices::kLandCellCount; ++button) {
        const int group = button / kChoicesInGroup;
        const int ocean = button % kChoicesInGroup;
        // The buttons run through the three ocean coverages of one land form before the next,
        // while the cells run through the land forms first. Button 5 is group 1 and ocean 2, so it
        // shows cell 1 + 3 * 2 = 7.
        const int cell = group + kChoicesInGroup * ocean;
        const Point at = kFirstLandButton + Point{button * kButtonPitch, 0};
        drawButton(m_land, cell, at, cell == chosen, [this, group, ocean] {
            m_choices.chooseLand(core::LandForm{reversed(group)}, core::OceanCoverage{ocean});
        });
        // The caption belongs to the whole group, so it is drawn once, under the middle button.
        if (ocean == 1) {
            useHeadingStyle(kCaptionFont);
            canvas().drawTextCentredAt(label(Label::Pangaea, group), at + Point{kButtonSize.width / 2, kCaptionDrop});
        }
    }
    // The captions have changed the font, which must be set again before capHeight() is measured.
    useFont(kTextFont);
    drawRandomBar(
        kRandomLandBar, isRandom, [this] { m_choices.chooseRandomLand(); },
        kRandomLandTextFoot - (canvas().capHeight() + kMarkSize) / 2);
}

void WorldSetupScreen::drawLandscape(const ChoiceArt& art, int left, Label heading, int chosen,
                                     const std::function<void(int)>& choose)
{
    const Point corner{left, kLandscapeTop};
    // A choice outside 0 to 2 shows the first picture and matches no button below.
    art.large[base::inRange(chosen, kChoicesInGroup) ? chosen : 0].draw(canvas(), corner);
    useHeadingStyle(kTextFont);
    drawPictureHeading(canvas(), label(heading), corner + Point{0, kHeadingDrop});

    useFont(kCaptionFont);
    for (int button = 0; button < kChoicesInGroup; ++button) {
        const Point at = corner + kLandscapeButtonOffset + Point{button * kButtonPitch, 0};
        // choose is copied into the callback because it refers to a temporary of drawChoices,
        // which is gone once that call is over.
        drawButton(art, button, at, button == chosen, [choose, button] { choose(button); });
        canvas().drawTextCentredAt(label(heading, 1 + button), at + Point{kButtonSize.width / 2, kCaptionDrop});
    }
}

void WorldSetupScreen::drawButton(const ChoiceArt& art, int cell, Point at, bool selected, std::function<void()> choose)
{
    const Look look = addChoice({Rect::at(at, kButtonSize), selected, Sound::SelectCulture, std::move(choose)});
    art.buttonsByLook[static_cast<std::size_t>(look)][cell].draw(canvas(), at);
}

void WorldSetupScreen::drawRandomBar(const Rect& area, bool selected, std::function<void()> choose, int textTop)
{
    drawRadio(addChoice({area, selected, Sound::SelectCulture, std::move(choose)}), {kRandomRadio, area.top});
    canvas().drawText(label(Label::Random), {kRandomText, textTop});
}

} // namespace interface
