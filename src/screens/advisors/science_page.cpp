/*
 * Shows one era of the technology chart and lets the player either lay out a research path or,
 * during a theft, pick a technology to steal. `beginTheft` has to come before `prepare`, which
 * settles whose chart and which era are shown, then refreshes the counts, path marks and buttons
 * that drawing and hit tests read. Drawing and clicks place the boxes by the same technology
 * records. A click goes to `chooseTech` or `stealChosen`, and `mayClose` holds the player on the
 * page until the choice is made, then puts the path into effect.
 */
#include "screens/advisors/science_page.h"

#include "base/math.h"
#include "base/text.h"
#include "core/io/text_helpers.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gl_overlay.h"
#include "interface/map/main_screen.h"
#include "interface/panel/control_panel.h"
#include "interface/popups/advisor_portraits.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/style/citizen_sheets.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/interface_art.h"
#include "interface/style/sheet.h"
#include "platform/backend.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/research_path.h"
#include "screens/common/drawing.h"

#include <fmt/format.h>

namespace screens {
namespace {

using engine::Colour;
using engine::Point;
using engine::Rect;
using science::BoxStatus;
using science::TechBox;

// The text of a box, by its status.
constexpr std::array<Colour, science::kBoxStatuses> kStatusInks{
    Colour::raw(zdraw::pack555(46, 49, 146)), Colour::raw(zdraw::pack555(0, 115, 185)),
    Colour::raw(zdraw::pack555(130, 123, 0)), Colour::raw(zdraw::pack555(54, 47, 45))};
// The text of the box under the pointer, and its frame during a theft.
constexpr auto kHighlight = Colour::raw(0x5960);
constexpr auto kLine = Colour::raw(0x4210);
// For a line with both of its ends on the research path.
constexpr auto kPathLine = Colour::raw(0x1EC9);
constexpr auto kCrossOut = Colour::raw(0x7C00);
constexpr int kLineAlpha = 128;
constexpr int kLineWidth = 3;
/// What a box shows of the things that a technology enables.
constexpr int kMostSlots = 6;
/// What a box's text leaves free of its width, before any "...".
constexpr int kTextSpare = 10;
/// The background right of this is the chart's.
constexpr int kChartLeft = 62;

// The values 0 and 1 matter: they index the button arrays and pick the label pairs in
// `setUpEraButtons`.
enum EraButton { Previous, Next };

// Flattens the three choices into one index, the era running fastest. Box 2 with status 2 in era 1
// gives (2 * 4 + 2) * 4 + 1 = 41; the last of the 64 places is 63.
int boxIndex(TechBox box, BoxStatus status, int era)
{
    return (static_cast<int>(box) * science::kBoxStatuses + static_cast<int>(status)) * science::kEras + era;
}

bool shiftHeld()
{
    return platform::backend().modifiers().has(platform::Modifier::Shift);
}

} // namespace

// The order of the tests decides: a known technology shows as known even while it is still queued,
// and a queued one shows as on the path whether or not it can be researched yet.
BoxStatus techStatus(const rules::Leader& shown, int tech, bool onPath)
{
    if (shown.hasTech(tech))
        return BoxStatus::Known;
    if (onPath)
        return BoxStatus::OnPath;
    return shown.canResearch(tech) ? BoxStatus::Researchable : BoxStatus::Unreachable;
}

ScienceAdvisorScreen::ScienceAdvisorScreen(AdvisorScreen& screen)
    : AdvisorPage(screen, interface::Advisor::Science, "SCIENCE_ADVISOR"),
      m_buttonLabels(context().labels(), "TECH_BUTTON_LABELS")
{}

void ScienceAdvisorScreen::loadArt()
{
    AdvisorPage::loadArt();
    const interface::Sheet boxes(engine(), science::kBoxFile);
    for (int era = 0; era < science::kEras; ++era) {
        for (int variant = 0; variant < science::kBoxVariants; ++variant) {
            for (int status = 0; status < science::kBoxStatuses; ++status) {
                const auto box = static_cast<TechBox>(variant);
                const Rect cell = science::boxCell(box, static_cast<BoxStatus>(status), era);
                // The first era has no narrow box, so that place in the array keeps its empty
                // sprite.
                if (!cell.empty())
                    m_boxes[boxIndex(box, static_cast<BoxStatus>(status), era)] = boxes.cut(cell);
            }
        }
    }
    const interface::Sheet navigation(engine(), science::kEraButtonCells.file);
    navigation.cut(m_eraButtonStates, science::kEraButtonCells);
    navigation.cut(m_arrows, science::kArrowCells);
    m_optionalMark = interface::loadCell(engine(), science::kOptionalMarkCells);
    const interface::Sheet shadow(engine(), science::kOptionalShadowFile);
    m_optionalShadow = shadow.cut(Rect::at(1, 1, shadow.size().width - 1, shadow.size().height - 1));
    // The whole sheet is kept, since `drawCitizen` cuts single heads from it when they are first
    // needed.
    m_heads.emplace(engine(), interface::kCitizenHeadFile);

    for (const int button : {Previous, Next}) {
        m_eraButtons[button].setupWithIcons(button,
                                            button == Previous ? science::kPreviousButton : science::kNextButton, *this,
                                            engine::statePictures(m_eraButtonStates));
        // The callback outlives the loop, so it holds its own copy of the button number.
        m_eraButtons[button].clickCallback = [this, button](int) {
            context().playSound(rules::Sound::Button);
            stepEra(button == Previous ? -1 : 1);
            redraw();
        };
        // Hidden until `setUpEraButtons` knows which eras lie on either side.
        m_eraButtons[button].hide();
    }
}

// New rules may change the number of technologies, so both tables are resized at once and stay in
// step with it. The stale flag makes `prepare` count again even when the same player is shown as
// before.
void ScienceAdvisorScreen::onRulesLoaded()
{
    m_countsStale = true;
    m_hoveredTech = -1;
    m_enabledCounts.assign(game().scenario.techs.size(), 0);
    m_pathOrder.assign(game().scenario.techs.size(), 0);
}

bool ScienceAdvisorScreen::usesCustomRules() const
{
    return game().game.hasOption(rules::GameOption::CustomRules);
}

// The owner of the target city during a theft, otherwise the local player. It means nothing until
// `prepare` has run, which is why `mayClose` first tests for a negative id.
rules::Leader& ScienceAdvisorScreen::shownPlayer() const
{
    return game().leader(m_shownPlayer);
}

// Null outside a theft, so callers dereference it only behind a test of `isStealing`.
rules::Leader* ScienceAdvisorScreen::thief() const
{
    return isStealing() ? &game().leader(m_thief) : nullptr;
}

// The painted era charts carry the lines of the default rules. Custom rules get the plain picture,
// and `drawPrerequisiteLines` adds the lines.
const engine::Sprite& ScienceAdvisorScreen::background()
{
    if (usesCustomRules() || !base::inRange(m_shownEra, science::kEras))
        return context().art().picture(kPlainBackgroundFile);
    return context().art().picture(science::kEraBackgroundFiles[m_shownEra]);
}

// Keeps ids instead of references, so that `prepare` can look the city up again and notice when it
// is gone.
void ScienceAdvisorScreen::beginTheft(const rules::Leader& thief, const rules::City& target)
{
    m_thief = thief.id;
    m_targetCity = target.id;
}

void ScienceAdvisorScreen::endTheft()
{
    m_thief = -1;
    m_targetCity = -1;
}

void ScienceAdvisorScreen::prepare()
{
    m_choiceMade = false;
    m_hoveredTech = -1;
    const rules::City* target = game().cities.objectAt(m_targetCity);
    // Without its city the theft is called off, and the page opens as the local player's own. This
    // comes first because the choice of the shown player below relies on it.
    if (isStealing() && !target)
        endTheft();
    const int shown = isStealing() ? target->ownerId : player().id;
    // The exchange stores the new player before `countEnabled` reads it through `shownPlayer`. It
    // stands on the left of the "or", so it runs even when the counts are stale anyway.
    if (std::exchange(m_shownPlayer, shown) != shown || m_countsStale)
        countEnabled();
    // A thief looks at the victim's chart in the thief's own era.
    m_shownEra = std::clamp(isStealing() ? thief()->era : shownPlayer().era, 0, science::kEras - 1);
    m_buttonLabels = LabelSection<TechButtonLabel>(context().labels(), "TECH_BUTTON_LABELS");
    setUpEraButtons();
    refreshMarks();
    AdvisorPage::prepare();
}

// The counts depend on the race of the shown player, because units of its own may be among the
// things enabled. They settle the size of a box and the number of its icons, so they have to be
// ready before any drawing or hit test.
void ScienceAdvisorScreen::countEnabled()
{
    m_countsStale = false;
    const core::RuleSet& rules = game().scenario;
    const bool ownUnits = game().game.allows(rules::RuleOption::RaceAbilities);
    m_enabledCounts.resize(rules.techs.size());
    for (int tech = 0; tech < rules.techCount(); ++tech)
        m_enabledCounts[tech] = core::enabledCount(rules, tech, shownPlayer().raceId, ownUnits);
}

// Turns the queue into a place for each technology, counted from 1, with 0 for those not on it. A
// queue of 12, 5, 9 gives technology 5 the mark 2. If one stands in the queue twice, its first
// place counts.
void ScienceAdvisorScreen::refreshMarks()
{
    m_pathOrder.assign(game().scenario.techs.size(), 0);
    int order = 0;
    for (const int tech : shownPlayer().research.entries()) {
        ++order;
        if (base::inRange(tech, std::ssize(m_pathOrder)) && m_pathOrder[tech] == 0)
            m_pathOrder[tech] = order;
    }
}

void ScienceAdvisorScreen::setUpEraButtons()
{
    const core::RuleSet& rules = game().scenario;
    for (const int button : {Previous, Next}) {
        const int era = m_shownEra + (button == Previous ? -1 : 1);
        engine::PushButton& face = m_eraButtons[button];
        face.setFont(context().fonts().small());
        // The labels come in pairs, a caption and then a text: 0 and 1 for the previous era, 2 and
        // 3 for the next. The caption's label is used only when the rules have no era to name
        // there.
        face.setCaption(base::inRange(era, rules.eraCount())
                            ? context().label(rules::Label::TowardEra) + " " + rules.eras[era].name
                            : m_buttonLabels[static_cast<TechButtonLabel>(2 * button)]);
        face.setText(m_buttonLabels[static_cast<TechButtonLabel>(2 * button + 1)]);
        if (face.isShown())
            face.redraw();
    }
    setShown(m_eraButtons[Previous], m_shownEra > 0);
    setShown(m_eraButtons[Next], m_shownEra < science::kEras - 1);
}

void ScienceAdvisorScreen::stepEra(int step)
{
    const int era = m_shownEra + step;
    // The rules may hold fewer eras than there are charts, so the smaller number is the limit.
    if (era < 0 || era >= std::min(science::kEras, game().scenario.eraCount()))
        return;
    m_shownEra = era;
    // Other boxes now lie under the pointer, so the old one must not stay lit. The next move of
    // the pointer finds the new one.
    m_hoveredTech = -1;
    setUpEraButtons();
    refreshMarks();
    screen().redraw();
}

bool ScienceAdvisorScreen::isShown(int tech) const
{
    return game().scenario.techs[tech].era == m_shownEra;
}

TechBox ScienceAdvisorScreen::boxOf(int tech) const
{
    return core::techBoxFor(game().scenario, tech, m_enabledCounts[tech], !usesCustomRules());
}

engine::Size ScienceAdvisorScreen::customBoxSize(int tech) const
{
    return m_enabledCounts[tech] <= 3 ? science::kSmallCustomBox : science::kLargeCustomBox;
}

// The area that takes clicks, and what the prerequisite lines are measured from. `drawBox` puts
// the picture at the same corner.
Rect ScienceAdvisorScreen::boxRect(int tech) const
{
    const core::Tech& record = game().scenario.techs[tech];
    return Rect::at({record.x, record.y}, usesCustomRules() ? customBoxSize(tech) : core::clickSize(boxOf(tech)));
}

// Where areas overlap, the technology with the lowest number wins. Those of other eras are passed
// over, since they may have the same coordinates on their own charts.
int ScienceAdvisorScreen::techAt(Point at) const
{
    for (int tech = 0; tech < std::ssize(m_enabledCounts); ++tech) {
        if (isShown(tech) && pointInRect(boxRect(tech), at))
            return tech;
    }
    return -1;
}

// Drawing

void ScienceAdvisorScreen::draw()
{
    copyParentBackground(interface::kBlack);
    // Drawn before the boxes, which then cover the ends of the lines.
    if (usesCustomRules())
        drawPrerequisiteLines();
    for (int tech = 0; tech < std::ssize(m_enabledCounts); ++tech) {
        if (isShown(tech))
            drawBox(tech);
    }

    const std::string title = base::toUpper(context().popups().advisors().title(interface::Advisor::Science));
    useFont(24, interface::kBlack);
    canvas().drawText(core::spaceOutText(title, ' ', 2), science::kTitle);
    drawEraName();
    if (m_eraButtons[Previous].isShown())
        m_arrows[Previous].draw(canvas(), {science::kPreviousButton.x - m_arrows[Previous].width(), science::kArrowY});
    if (m_eraButtons[Next].isShown())
        m_arrows[Next].draw(canvas(), {science::kNextButton.x + m_eraButtonStates[0].width(), science::kArrowY});
    drawDialogBox();
}

void ScienceAdvisorScreen::drawPrerequisiteLines()
{
    engine::GlOverlay lines;
    lines.begin(canvas());
    lines.setAlpha(kLineAlpha);
    lines.setLineWidth(kLineWidth);
    const core::RuleSet& rules = game().scenario;
    for (int tech = 0; tech < rules.techCount(); ++tech) {
        if (!isShown(tech))
            continue;
        const Rect box = boxRect(tech);
        for (const int needed : rules.techs[tech].prerequisites) {
            if (!base::inRange(needed, rules.techCount()))
                continue;
            const Rect from = boxRect(needed);
            lines.setColour(pathOrder(tech) > 0 && pathOrder(needed) > 0 ? kPathLine : kLine);
            // Runs from one pixel outside the left edge of the box, at half its height, to the
            // middle of the prerequisite's box. A prerequisite at x = 100 that is 146 wide is met
            // at 173.
            lines.drawLine({box.left - 1, box.top + box.height() / 2},
                           {from.left + from.width() - from.width() / 2, from.top + from.height() / 2});
        }
    }
}

void ScienceAdvisorScreen::drawBox(int tech)
{
    const core::Tech& record = game().scenario.techs[tech];
    const rules::Leader& shown = shownPlayer();
    const TechBox box = boxOf(tech);
    const Point corner{record.x, record.y};
    const bool hovered = tech == m_hoveredTech;

    BoxStatus status = techStatus(shown, tech, pathOrder(tech) > 0);
    // In a theft the statuses take on another meaning: the picture of a known technology marks
    // what can be taken, and that of an unreachable one all the rest.
    if (isStealing())
        status = canSteal(*thief(), shown, tech) ? BoxStatus::Known : BoxStatus::Unreachable;
    const engine::Sprite& picture = m_boxes[boxIndex(box, status, m_shownEra)];
    picture.draw(canvas(), corner);
    if (isStealing() && hovered) {
        const Rect area = Rect::at(corner, picture.size());
        // The answer of the inner call is the area for the outer one, which makes a double frame.
        canvas().drawBevelRect(canvas().drawBevelRect(area, kHighlight, kHighlight), kHighlight, kHighlight);
    }
    drawIcons(tech, corner);

    const bool optional = record.has(core::TechFlag::NotRequiredForEra);
    engine::FontStyles style;
    if (tech == shown.researching)
        style.set(engine::FontStyle::Bold);
    if (optional) {
        style.set(engine::FontStyle::Italic);
        const Point mark = corner + science::optionalMarkOffset(box);
        // The shadow goes first, so that the mark lies on top of it.
        m_optionalShadow.drawDarknessMap(canvas(), mark, context().art().explosionColours);
        m_optionalMark.draw(canvas(), mark);
    }

    std::string text;
    if (pathOrder(tech) > 0)
        text = std::to_string(pathOrder(tech)) + ".";
    text += record.name;
    // Turns are given only for what can be researched now and is either first on the path or not
    // on it. The first entry reads "1. Name (turns)", the second just "2. Name".
    if (!isStealing() && shown.canResearch(tech) && pathOrder(tech) <= 1)
        text += " (" + shown.formatTurnsToResearch(tech, true) + ")";

    const engine::Font& font = context().fonts().getFont(10, style);
    canvas().setFonts(font);
    canvas().setTextColours(hovered ? kHighlight : kStatusInks[static_cast<int>(status)]);
    // A text limit of 88 leaves 78 pixels, and a longer name is cut to fit.
    canvas().drawText(cutText(font, text, science::textLimit(box) - kTextSpare), corner + science::kTextOffset);
}

// Fills the slots in a fixed order: units, improvements, worker jobs, citizens, and last the
// improvements made obsolete. `nextSlot` hands out the places, so the order of these blocks is the
// order on the screen.
void ScienceAdvisorScreen::drawIcons(int tech, Point corner)
{
    const core::RuleSet& rules = game().scenario;
    interface::InterfaceArt& art = context().art();
    art.techIcon(rules, tech, interface::IconSize::Small).draw(canvas(), corner + science::kTechIconOffset);

    const int enabled = m_enabledCounts[tech];
    // Exactly four things stand in one row; any other number is set in rows of three.
    const int columns = enabled == 4 ? 4 : 3;
    int slot = 0;
    const auto nextSlot = [&] {
        // Adding the slot number itself leaves a pixel between neighbours. With three columns,
        // slot 4 stands 32 + 4 = 36 to the right of the first slot and 32 below it.
        const Point at = corner + science::kFirstSlotOffset +
                         Point{(slot % columns) * science::kIconSize + slot, (slot / columns) * science::kIconSize};
        ++slot;
        return at;
    };
    const auto full = [&] { return slot >= enabled || slot >= kMostSlots; };

    if (enabled < 1)
        return;
    const bool ownUnits = game().game.allows(rules::RuleOption::RaceAbilities);
    for (int type = 0; type < rules.unitTypeCount(); ++type) {
        const core::UnitType& unit = rules.unitTypes[type];
        // When races have no units of their own, the units that start a golden age are left out,
        // whoever is shown.
        const bool available =
            ownUnits ? unit.isAvailableTo(shownPlayer().raceId) : !unit.has(core::Ability::StartsGoldenAge);
        if (unit.requiredTech == tech && available)
            art.unitIcon(rules, type, m_shownEra).draw(canvas(), nextSlot());
    }
    // Serves both the improvements that the technology allows and, crossed out, those that it
    // ends.
    const auto improvements = [&](auto isWanted, bool crossed) {
        if (full())
            return;
        for (int building = 0; building < rules.buildingCount(); ++building) {
            if (!isWanted(rules.buildings[building]))
                continue;
            // The slot is taken before the icon is looked up, so a building without an icon leaves
            // its place empty and the later ones do not move.
            const Point at = nextSlot();
            if (const engine::Sprite* icon = context().screens().city->improvementIcon(building, false))
                icon->draw(canvas(), at);
            if (crossed) {
                const Rect box = Rect::at(at, {science::kIconSize, science::kIconSize});
                // Right and bottom lie just outside the icon, so one is taken off to end the cross
                // on its last pixels.
                canvas().drawLine(box.topLeft(), {box.right - 1, box.bottom - 1}, kCrossOut);
                canvas().drawLine({box.right - 1, box.top}, {box.left, box.bottom - 1}, kCrossOut);
            }
        }
    };
    improvements([&](const core::Building& building) { return building.requiredTech == tech; }, false);
    if (!full()) {
        interface::ControlPanel& panel = context().mainScreen().panel();
        // Bounded by both the jobs the program knows and those the rules list, as either may be
        // the shorter.
        for (int job = 0; job < core::kJobCount && job < std::ssize(rules.workerJobs); ++job) {
            if (rules.workerJobs[job].requiredTech == tech)
                panel.workerJobIcon(static_cast<core::Job>(job)).draw(canvas(), nextSlot());
        }
    }
    if (!full()) {
        for (int type = 0; type < rules.citizenTypeCount(); ++type) {
            if (rules.citizenTypes[type].requiredTech == tech)
                drawCitizen(type, nextSlot());
        }
    }
    improvements([&](const core::Building& building) { return building.obsoleteBy == tech; }, true);
}

// The head follows the local player's culture and colour, even when a victim's chart is shown, but
// the era of the chart.
void ScienceAdvisorScreen::drawCitizen(int type, Point at)
{
    const core::RuleSet& rules = game().scenario;
    const rules::Leader& viewer = player();
    // A race outside the rules, or one with no culture group, falls back to group 0.
    const int group = base::inRange(viewer.raceId, rules.raceCount())
                          ? std::max(base::toInt(rules.races[viewer.raceId].cultureGroup), 0)
                          : 0;
    constexpr int kContent = 1;
    // The default citizen, and types beyond the specialists that have pictures, get an ordinary
    // head.
    const Rect cell = type == rules.defaultCitizen || type > interface::kSpecialistTypes
                          ? interface::citizenHeadCell(m_shownEra, kContent, group, 0)
                          : interface::specialistHeadCell(m_shownEra, type, 0);
    // Keyed by the corner of the cell, so each head is cut from the sheet once and found again at
    // later draws.
    auto [head, isNew] = m_cutHeads.try_emplace({cell.left, cell.top});
    if (isNew)
        head->second = m_heads->cut(cell);
    const engine::Palette colours = context().art().playerColours.dress(m_heads->canvas().palette(), viewer.colour);
    head->second.drawScaled(canvas(), at, {science::kIconSize, science::kIconSize, interface::kCitizenHeadSize.width},
                            colours);
}

void ScienceAdvisorScreen::drawEraName()
{
    const core::RuleSet& rules = game().scenario;
    if (!base::inRange(m_shownEra, rules.eraCount()))
        return;
    useFont(24, interface::kBlack);
    canvas().drawTextCentredInWidth(rules.eras[m_shownEra].name, {0, science::kEraNameY}, kScreenSize.width);
}

// Input

void ScienceAdvisorScreen::onMouseMove(Point at)
{
    const int tech = techAt(at);
    // Acts only when the pointer passes to another box or off the boxes, so the sound plays once
    // for each box entered and small moves cause no redraw.
    if (tech != m_hoveredTech) {
        hideHint();
        m_hoveredTech = tech;
        if (tech >= 0) {
            context().playSound(rules::Sound::Grid);
            if (shownPlayer().canResearch(tech)) {
                advice().setText(interface::Advisor::Science, fmt::format("SCIENCEADVICETECH{}", tech));
                showAdvice();
            }
        }
        redraw();
    }
    AdvisorPage::onMouseMove(at);
}

void ScienceAdvisorScreen::onLeftClick(Point at)
{
    onAdvisorClick(at);
    const int tech = techAt(at);
    if (tech < 0)
        return;
    hideHint();
    context().playSound(rules::Sound::SelectText);
    if (isStealing())
        stealChosen(tech);
    else
        chooseTech(tech);
}

void ScienceAdvisorScreen::chooseTech(int tech)
{
    rules::Leader& shown = shownPlayer();
    if (shown.hasTech(tech)) {
        context().popups().askWithPicture("TECH_ALREADY_LEARNED", {shown.rulerTitle()},
                                          context().art().techIcon(game().scenario, tech, interface::IconSize::Small));
        return;
    }
    // Eras ahead of the player's own can be looked at, but a click there sets no goal.
    if (m_shownEra > shown.era)
        return;
    // With Shift the goal is added to the path; without it the old path is replaced.
    setResearchGoal(shown, tech, shiftHeld());
    refreshMarks();
    screen().redraw();
}

// One of three things happens: the thief confirms and takes it, is told that it is known already,
// or is told that it cannot be had. Only the first leaves the page.
void ScienceAdvisorScreen::stealChosen(int tech)
{
    rules::Leader& thief = *this->thief();
    const rules::Leader& victim = shownPlayer();
    const core::Tech& record = game().scenario.techs[tech];
    const engine::Sprite& icon = context().art().techIcon(game().scenario, tech, interface::IconSize::Small);
    if (canSteal(thief, victim, tech)) {
        rules::Slots slots{thief.rulerTitle()};
        slots.link(0, record.name, record.lorecodexKey);
        interface::GamePopup& popup =
            context().popups().load("TECH_THEFT_CONFIRMATION", slots, engine::PopupFlag::Cancel);
        popup.showPicture(icon);
        // A negative answer is a cancel: nothing is taken, and the page stays open for another
        // choice.
        if (popup.run() < 0)
            return;
        // Set before the screen is hidden, because `mayClose` lets the thief go on the strength of
        // it. Without it, other technologies still left to steal would hold the page open.
        m_choiceMade = true;
        stealTech(thief, victim, tech);
        screen().hide();
    } else if (thief.hasTech(tech)) {
        context().popups().askWithPicture("TECH_ALREADY_LEARNED_STEALING", {thief.rulerTitle()}, icon);
    } else {
        context().popups().askWithPicture("TECH_HAS_NOT_LEARNED",
                                          {thief.rulerTitle(), victim.leaderTitle(), victim.leaderName()}, icon);
    }
}

// More than a question: when an ordinary visit may end, it also settles the research path, so a
// call that answers true can change what the player researches.
bool ScienceAdvisorScreen::mayClose()
{
    hideHint();
    // With no chart prepared or no local player there is nobody to ask, so nothing holds the page.
    if (m_shownPlayer < 0 || !context().hasLocalPlayer())
        return true;
    if (isStealing()) {
        // A thief with nothing to take is let go.
        if (m_choiceMade || !canStealAny(*thief(), shownPlayer()))
            return true;
        const rules::City* target = game().cities.objectAt(m_targetCity);
        context().popups().ask("TECH_MUST_SELECT_FOR_STEALING",
                               {thief()->rulerTitle(), target ? target->name : std::string()});
        return false;
    }
    rules::Leader& shown = shownPlayer();
    if (!mayLeaveResearch(shown)) {
        context().popups().ask("TECH_MUST_SELECT_FOR_RESEARCH", {shown.rulerTitle(), shown.researchersName()});
        return false;
    }
    settleResearchPath(shown);
    return true;
}

void ScienceAdvisorScreen::onRightClick(Point at)
{
    hideHint();
    if (const int tech = techAt(at); tech >= 0)
        openEncyclopedia(tech, interface::PageCategory::Technology);
}

bool ScienceAdvisorScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // A key code that differs from its bare key carries a modifier, and those are not for this
    // page.
    if (key != key.key)
        return false;
    // Tests the button as well, so the keys stop at the same eras as the buttons do.
    if ((key == engine::Key::Left || key == engine::Key::Numpad4) && m_eraButtons[Previous].isShown()) {
        stepEra(-1);
        return true;
    }
    if ((key == engine::Key::Right || key == engine::Key::Numpad6) && m_eraButtons[Next].isShown()) {
        stepEra(1);
        return true;
    }
    return false;
}

} // namespace screens
