/*
 * Shows the screen on which the player picks a race, opponents, rules and a difficulty. The
 * choices belong to the caller and are edited in place, so they are changed even when the player
 * cancels. Drawing and clicking go together: the draw methods hand each area and its action to
 * addChoice, and use the look it returns to paint the mark. The opponents' lists are widgets of
 * their own that do not follow the choices by themselves, so code that changes the race or the
 * opponents has to refresh them. run loads the pictures, makes the lists, starts the leader's head
 * and then loops until the screen closes.
 */
#include "interface/front_end/player_setup_screen.h"

#include "base/scoped_value.h"
#include "engine/popups/list_popup.h"
#include "interface/context.h"
#include "interface/front_end/custom_names.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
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
constexpr int kHeadingFont = 16;
constexpr int kTextFont = 14;
constexpr int kNoteFont = 12;
constexpr int kTextIndent = 25;

constexpr Point kTitleEnd{300, 32};
constexpr Point kRaceHeadingEnd{288, 82};
constexpr Rect kRaceArea = Rect::at(94, 124, 273, 264);

constexpr Rect kPortrait = Rect::at(414, 25, 200, 240);
constexpr int kContentMood = 92;
constexpr Rect kCustomButton = Rect::at(416, 283, 196, 90);
constexpr Rect kLeaderText = Rect::at(424, 286, 180, 90);
constexpr Point kDescriptionButtonTop{514, 385};
constexpr int kDescriptionCommand = 1;

constexpr Point kOpponentHeading{740, 82};
constexpr Rect kOpponentArea = Rect::at(661, 124, 273, 264);
constexpr int kMostSelectorRows = 8;

constexpr Point kRulesHeading{248, 426};
constexpr Rect kFirstRule = Rect::at(236, 470, 288, 36);
constexpr int kRuleCount = 6;
constexpr Rect kDefaultRulesBar = Rect::at(236, 578, 576, 36);

constexpr Point kDifficultyHeadingEnd{188, 608};
constexpr Rect kDifficultyArea = Rect::at(84, 654, 858, 52);

/// The opponents' selectors fill their area column by column.
struct SelectorGrid {
    // Both divisions round up. Eight opponents fit in one column; nine need (9 - 1) / 8 + 1 = 2
    // columns and (9 - 1) / 2 + 1 = 5 rows, with cells of 136 by 52. `columns` and `rows` must
    // stay declared before `cell`, as members are initialised in that order. The count must be at
    // least 1, since 0 gives no rows to divide by; the callers build no grid without opponents.
    explicit SelectorGrid(int count)
        : columns((count - 1) / kMostSelectorRows + 1),
          rows((count - 1) / columns + 1), cell{kOpponentArea.width() / columns, kOpponentArea.height() / rows}
    {}

    // Slots run down a column before the next one starts: with five rows, slot 6 stands in column
    // 1, row 1.
    Point cornerOf(int slot) const
    {
        return kOpponentArea.topLeft() + Point{cell.width * (slot / rows), cell.height * (slot % rows)};
    }
    // Whole cells only, so it can lie a little above the area's own end: five rows of 52 reach 260
    // of the 264 pixels.
    int bottom() const { return kOpponentArea.top + rows * cell.height; }

    int columns;
    int rows;
    engine::Size cell;
};

} // namespace

// The drop-down list for one opponent. It keeps no choice of its own: refresh reads the slot from
// m_choices, and onSelect writes it back there. Its items carry race numbers as nameOfRace
// understands them, with the values for nobody and for random among the possible ones.
class PlayerSetupScreen::OpponentSelector final : public engine::ListPopup {
public:
    OpponentSelector(PlayerSetupScreen& screen, int slot, const SelectorGrid& grid)
        : ListPopup(screen.engine()), m_screen(screen), m_slot(slot)
    {
        for (engine::TextLook* look : {&fieldText(), &listText()}) {
            look->setFonts(screen.context().fonts().getFont(kTextFont));
            look->setTextColours(kBlack);
        }
        create(grid.cornerOf(slot), grid.cell.width, kTallestList, screen);
    }

    /// Lists what the slot may be changed to, and shows what it is.
    void refresh()
    {
        removeAll();
        for (const int race : m_screen.m_choices.offersFor(m_slot))
            addItem(m_screen.nameOfRace(race), race);
        select(m_screen.m_choices.opponents[m_slot]);
        // Five entries need 5 * 22 = 110 pixels; from 16 entries on (352) the limit of 342
        // applies. The closed field's height is added on top.
        setListHeight(std::min(itemCount() * kRowHeight, kTallestList) + field().clientSize().height);
        show();
    }

    void open() override
    {
        // Closing the others first keeps two lists from lying open over each other.
        m_screen.closeSelectors();
        m_screen.context().playSound(Sound::DropDown);
        ListPopup::open();
    }

private:
    static constexpr int kRowHeight = 22;
    static constexpr int kTallestList = 342;

    void onSelect(int race) override
    {
        m_screen.m_choices.opponents[m_slot] = race;
        m_screen.context().playSound(Sound::SelectOption);
        // All the lists are rebuilt, not just this one, since what each slot offers is worked out
        // from the choices that have just changed. The redraw brings the mark for "all random" up
        // to date.
        m_screen.refreshSelectors();
        m_screen.redraw();
    }

    PlayerSetupScreen& m_screen;
    int m_slot;
};

PlayerSetupScreen::PlayerSetupScreen(Context& context, PlayerChoices& choices)
    : SetupScreen(context, "PLAYER_SETUP"), m_choices(choices), m_head(context.engine(), context.rand()),
      m_descriptionButton(context.engine())
{
    setAnimated(true);
}

// Defined here and not in the class, because destroying m_selectors needs OpponentSelector to be a
// complete type.
PlayerSetupScreen::~PlayerSetupScreen() = default;

bool PlayerSetupScreen::run()
{
    // A failure looks like a cancel to the caller, and the choices are still untouched.
    if (!prepare(kPlayerSetupBackgroundFile))
        return false;
    m_unknownLeader = loadCell(engine(), kUnknownLeaderCells);
    loadCells(engine(), m_customButton, kCustomLeaderCells);
    loadCells(engine(), m_descriptionArt, kDescriptionButtonCells);

    // The constant gives the middle of the button's top edge, so half the picture's width is taken
    // off to reach its corner.
    const Point buttonCorner = kDescriptionButtonTop - Point{kDescriptionButtonCells.size().width / 2, 0};
    m_descriptionButton.setupWithIcons(kDescriptionCommand, buttonCorner, *this,
                                       engine::statePictures(m_descriptionArt));
    m_descriptionButton.setCaption(label(Label::Description));
    m_descriptionButton.setFont(context().fonts().getFont(kTextFont));
    m_descriptionButton.redraw();

    createSelectors();
    startHead();
    const bool confirmed = runUntilClosed([this] { return onFrame(); });
    // Done after a cancel as well, because the caller reads the choices either way.
    m_choices.compactOpponents();
    return confirmed;
}

// Null stands for a random race, which callers must expect. Otherwise the pointer leads into the
// scenario's own table, so it must not be kept beyond the current rules.
const core::Race* PlayerSetupScreen::chosenRace() const
{
    return m_choices.isRaceRandom() ? nullptr : &context().game().scenario.races[m_choices.race];
}

const std::string& PlayerSetupScreen::nameOfRace(int race) const
{
    // Nobody and random are sorted out before the table is indexed, as neither of them is a race
    // in it.
    if (race == PlayerChoices::kNobody)
        return label(Label::NoOpponent);
    return race == m_choices.randomRace() ? label(Label::Random) : context().game().scenario.races[race].name;
}

void PlayerSetupScreen::createSelectors()
{
    const int count = static_cast<int>(m_choices.opponents.size());
    for (int slot = 0; slot < count; ++slot)
        m_selectors.push_back(std::make_unique<OpponentSelector>(*this, slot, SelectorGrid(count)));
    refreshSelectors();
}

void PlayerSetupScreen::refreshSelectors()
{
    for (const auto& selector : m_selectors)
        selector->refresh();
}

void PlayerSetupScreen::closeSelectors()
{
    for (const auto& selector : m_selectors)
        if (selector->isOpen())
            selector->close();
}

// The former head is closed in any case. A random race loads no new one, and the portrait of the
// unknown leader, which drawLeader paints underneath, stays in view.
void PlayerSetupScreen::startHead()
{
    m_head.close();
    if (const core::Race* race = chosenRace()) {
        m_head.load(*race, 0);
        m_head.motion().setMood(kContentMood);
    }
}

bool PlayerSetupScreen::onFrame()
{
    // When the head has moved, only the portrait is drawn and invalidated, which saves repainting
    // the whole sheet for each step of the animation.
    if (m_head.tick()) {
        m_head.draw(canvas(), kPortrait.topLeft());
        invalidateRect(kPortrait);
    }
    return true;
}

void PlayerSetupScreen::onLeftClick(Point at)
{
    // An open list is closed before the click is passed on, so it does not stay open over a sheet
    // that the click may change.
    closeSelectors();
    SetupScreen::onLeftClick(at);
}

void PlayerSetupScreen::onRightClick(Point at)
{
    closeSelectors();
    SetupScreen::onRightClick(at);
}

void PlayerSetupScreen::onCommand(int id)
{
    if (id != kDescriptionCommand)
        return SetupScreen::onCommand(id);
    context().playSound(Sound::Select);
    openPageOf(m_choices.race);
}

void PlayerSetupScreen::chooseRace(int race)
{
    // Choosing the same race again does nothing; otherwise the head would start afresh and the
    // sound would play without a change.
    if (race == m_choices.race)
        return;
    context().playSound(Sound::SelectOption);
    m_choices.chooseRace(race);
    startHead();
    // The offers for the opponents are worked out from the choices, which now hold another
    // player's race.
    refreshSelectors();
}

void PlayerSetupScreen::openPageOf(int race)
{
    constexpr int kMenuOfNations = 1;
    Encyclopedia& encyclopedia = *context().screens().encyclopedia;
    // The random entry has no page of its own, so it leads to the menu page instead.
    encyclopedia.openPage(race == m_choices.randomRace() ? encyclopedia.pageFor(kMenuOfNations, PageCategory::Menu)
                                                         : encyclopedia.pageFor(race, PageCategory::Race));
}

void PlayerSetupScreen::editCustomNames()
{
    // drawLeader shows the button as selected while this is true, so the redraw has to follow it.
    // The old value returns when the method ends, after the names have been asked for.
    const base::ScopedValue pressed(m_editingNames, true);
    redraw();
    context().playSound(Sound::Select);
    askCustomNames(context(), chosenRace(), m_choices.names);
    context().playSound(Sound::SelectOption);
}

// Each part sets its own font before it draws, because the one before it leaves its style on the
// canvas.
void PlayerSetupScreen::drawChoices()
{
    useHeadingStyle(kTitleFont);
    canvas().drawTextRightAt(label(Label::PlayerSetupTitle), kTitleEnd);
    drawRaces();
    drawLeader();
    drawOpponents();
    drawDifficulty();
    drawRules();
}

void PlayerSetupScreen::drawRaces()
{
    useHeadingStyle(kHeadingFont);
    canvas().drawTextRightAt(label(Label::NationHeading), kRaceHeadingEnd);

    useFont(kTextFont);
    const int columnWidth = kRaceArea.width() / 2;
    // The races share the height in two columns, so 16 of them get rows of 264 / 8 = 33 pixels.
    // There must be at least two races, or the divisor is 0.
    const int rowHeight = kRaceArea.height() / (m_choices.raceCount / 2);
    // Numbers start at 1 and end with the random entry. Odd ones stand on the left and even ones
    // on the right: race 5 is on the left in row (5 - 1) / 2 = 2, counted from 0.
    for (int race = 1; race <= m_choices.randomRace(); ++race) {
        const bool isLeft = race % 2 != 0;
        // With an odd number the random entry would stand alone on the left, so it takes the whole
        // width and is centred.
        const bool spansRow = isLeft && race == m_choices.randomRace();
        const int top = kRaceArea.top + rowHeight * ((race - 1) / 2);
        // The area begins above the mark by half of what the row has to spare, which puts the mark
        // in the middle of its clickable height.
        const Rect area = Rect::at(kRaceArea.left + (isLeft ? 0 : columnWidth), top - (rowHeight - kMarkSize) / 2,
                                   spansRow ? kRaceArea.width() : columnWidth, rowHeight);
        const Look look = addChoice({.area = area,
                                     .selected = race == m_choices.race,
                                     .onClick = [this, race] { chooseRace(race); },
                                     .onRightClick = [this, race] { openPageOf(race); }});

        const std::string& name = nameOfRace(race);
        const int middle = kRaceArea.centre().x;
        // The right edge of the radio mark; the name ends kTextIndent before it. In the full-width
        // row name and indent are centred together: a name 75 wide gives middle + 50, so the name
        // runs from middle - 50 to middle + 25.
        const int end = spansRow ? middle + (canvas().textWidth(name) + kTextIndent) / 2
                        : isLeft ? middle
                                 : kRaceArea.right;
        canvas().drawTextRightAt(name, {end - kTextIndent, textTopBeside(top)});
        drawRadio(look, {end - kMarkSize, top});
    }
}

void PlayerSetupScreen::drawLeader()
{
    m_unknownLeader.draw(canvas(), kPortrait.topLeft());
    m_head.draw(canvas(), kPortrait.topLeft());

    const Look look =
        addChoice({.area = kCustomButton, .selected = m_editingNames, .onClick = [this] { editCustomNames(); }});
    drawMark(m_customButton, look, kCustomButton.topLeft());

    useHeadingStyle(kHeadingFont);
    const std::string text = describeLeader(context(), chosenRace(), m_choices.names);
    // The smaller font is taken as soon as the text would leave less than half a line of the box
    // free.
    if (canvas().wrappedTextHeight(text, kLeaderText.width()) > kLeaderText.height() - canvas().lineHeight() / 2)
        useFont(kNoteFont);
    // Measured again, since the font may just have changed, and the text is centred by the height
    // it really has.
    const int spare = kLeaderText.height() - canvas().wrappedTextHeight(text, kLeaderText.width());
    canvas().drawWrappedTextCentredInWidth(text, kLeaderText.topLeft() + Point{0, spare / 2}, kLeaderText.width());
}

void PlayerSetupScreen::drawOpponents()
{
    useHeadingStyle(kHeadingFont);
    canvas().drawText(label(Label::OpponentsHeading), kOpponentHeading);
    if (m_selectors.empty())
        return;

    useFont(kTextFont);
    // Worked out from the same count as in createSelectors, so the bar sits right below the last
    // row of lists.
    const int top = SelectorGrid(static_cast<int>(m_selectors.size())).bottom();
    const Look look = addChoice({.area = Rect::at(kOpponentArea.left, top, kOpponentArea.width(), kMarkSize),
                                 .selected = m_choices.areAllOpponentsRandom(),
                                 .onClick = [this] {
                                     std::ranges::fill(m_choices.opponents, m_choices.randomRace());
                                     refreshSelectors();
                                 }});
    const int left = kOpponentArea.centre().x - (canvas().textWidth(label(Label::AllRandom)) + kTextIndent) / 2;
    drawRadio(look, {left - kMarkSize / 2, top});
    canvas().drawText(label(Label::AllRandom), {left + kTextIndent, textTopBeside(top)});
}

void PlayerSetupScreen::drawRules()
{
    useHeadingStyle(kHeadingFont);
    canvas().drawText(label(Label::RulesHeading), kRulesHeading);

    useFont(kTextFont);
    for (int bit = 0; bit < kRuleCount; ++bit) {
        // The bit number serves three purposes: it gives the option, the offset of its label from
        // Label::DominationVictory, and the place in the grid. Bit 3 is the option with value 8
        // and stands in column 1, row 1, moved by 288 and 36 pixels. The order of options and
        // labels therefore has to agree.
        const auto option = static_cast<rules::RuleOption>(1U << bit);
        const Rect area = kFirstRule.moved({bit % 2 * kFirstRule.width(), bit / 2 * kFirstRule.height()});
        const Look look = addChoice({area, m_choices.ruleBits.has(option), Sound::Check,
                                     [this, option] { m_choices.ruleBits.toggle(option); }});
        drawMark(context().art().optionButtons.checkBox, look, area.topLeft() + Point{0, 1});
        canvas().drawText(label(Label::Allow) + " " + label(Label::DominationVictory, bit),
                          {area.left + kTextIndent, textTopBeside(area.top)});
    }

    // The mark is compared anew at each drawing, not stored: changing one rule takes it away, and
    // changing that rule back brings it again.
    const Look look = addChoice({kDefaultRulesBar, m_choices.ruleBits == rules::kDefaultRuleOptions,
                                 Sound::SelectOption, [this] { m_choices.ruleBits = rules::kDefaultRuleOptions; }});
    const std::string& text = label(Label::DefaultRules);
    const int left = kDefaultRulesBar.centre().x - (canvas().textWidth(text) + kTextIndent) / 2;
    drawRadio(look, {left, kDefaultRulesBar.top + 1});
    canvas().drawText(text, {left + kTextIndent, textTopBeside(kDefaultRulesBar.top + 1)});
}

void PlayerSetupScreen::drawDifficulty()
{
    constexpr int kNoteDrop = 5;
    constexpr int kKnobDrop = 20;
    useHeadingStyle(kHeadingFont);
    canvas().drawTextRightAt(label(Label::DifficultyHeading), kDifficultyHeadingEnd);

    const core::RuleSet& rules = context().game().scenario;
    const int levels = rules.difficultyLevelCount();
    const int width = kDifficultyArea.width() / levels;
    for (int level = 0; level < levels; ++level) {
        // Set anew for each level, because the note below the first and the last one switches to
        // the smaller font, which would change the next name and the line height measured from it.
        useFont(kTextFont);
        const Rect area =
            Rect::at(kDifficultyArea.left + width * level, kDifficultyArea.top, width, kDifficultyArea.height());
        const Look look = addChoice({area, level == m_choices.difficulty, Sound::SelectOption,
                                     [this, level] { m_choices.difficulty = level; }});
        const Point belowName{area.centre().x, area.top + canvas().lineHeight()};
        canvas().drawTextCentredAt(rules.difficultyLevels[level].name, {belowName.x, area.top});
        drawRadio(look, belowName + Point{-kMarkSize / 2, kKnobDrop});
        // Only the two ends of the scale get a note. If there is a single level, it counts as the
        // easiest.
        if (level == 0 || level == levels - 1) {
            useFont(kNoteFont);
            canvas().drawTextCentredAt(label(level == 0 ? Label::Easiest : Label::Hardest),
                                       belowName + Point{0, kNoteDrop});
        }
    }
}

} // namespace interface
