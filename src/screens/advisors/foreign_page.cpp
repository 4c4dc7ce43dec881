/*
 * Shows the nations as portraits joined by lines for their agreements or their trade, beside a
 * legend whose check boxes filter the lines. The portraits' places and selection, the page and the
 * filters live in the game's ForeignAdvisorRecord, which the methods reach through record(). Slot
 * 0 is the viewing player, and the others hold a nation or -1. prepare() fills the slots and
 * builds the boxes, so it has to come before draw(), which copies the boxes into the record and
 * then draws from it. Mouse handlers change that state and ask for a redraw, and pointing at a
 * leader who has been met also brings advice.
 */
#include "screens/advisors/foreign_page.h"

#include "base/math.h"
#include "base/pcx.h"
#include "core/io/text_helpers.h"
#include "core/mapdraw/player_palettes.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gl_overlay.h"
#include "engine/widgets/menu.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/sheet.h"
#include "interface/style/widget_sheets.h"
#include "platform/backend.h"
#include "rules/diplomacy/culture.h"
#include "rules/game/game_state.h"
#include "rules/history/screen_records.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/common/drawing.h"

#include <cmath>

namespace screens {
namespace {

using engine::Colour;
using engine::Point;
using engine::Rect;
using foreign::Agreement;
using foreign::TradeLine;
using enum ForeignLabel;

// Indexed by the kind of a line and by the row of the legend alike. Inks, captions, check boxes
// and the flags from gatherLegend() must therefore keep one order, that of Agreement here and of
// TradeLine for trade.
constexpr std::array kAgreementInks{Colour::raw(0x7C00), Colour::raw(0x001F), Colour::raw(0x0210), Colour::raw(0x0200),
                                    Colour::raw(0x7984)};
constexpr std::array kTradeInks{Colour::raw(0x001F), Colour::raw(0x4200), Colour::raw(0x7984)};
constexpr std::array kAgreementCaptions{War, Contact, Pact, Passage, Alliance};
constexpr std::array kTradeCaptions{Goods, PossibleTrade, Embargo};

constexpr int kLineAlpha = 128;
constexpr int kLineWidth = 3;
constexpr int kLineSpacing = 12;

constexpr Rect kAgreementsTab{735, 290, 807, 310};
constexpr Rect kTradeTab{825, 290, 897, 310};
constexpr Point kLegend{735, 290};
constexpr Point kAgreementsCaption{743, 296};
constexpr Point kTradeCaption{833, 296};
constexpr Rect kAllArea{745, 504, 819, 520};
constexpr Rect kNoneArea{876, 504, 950, 520};
constexpr int kBoxLeft = 745;
constexpr int kFirstBoxTop = 329;
// Boxes and captions go down by the same step: the fifth row has its box at 329 + 4 * 33 = 461 and
// its caption at 466.
constexpr int kRowStep = 33;
constexpr engine::Size kBoxSize{28, 35};
constexpr int kLegendLeft = 770;
constexpr int kLegendWidth = 180;
constexpr int kFirstRowY = 334;
constexpr int kSampleInset = 155;

constexpr interface::SheetCells kMysteryCells {
    "Art\\Advisors\\foreignMYSTERY.pcx", Rect::at(0, 0, 114, 114)
};
// Two cells side by side, 127 pixels apart, so the second starts at x 128. The first is the
// highlight for hovering, the second the one for a selected portrait.
constexpr interface::SheetCells kHighlightCells {
    "Art\\Advisors\\leader_highlight.pcx", Rect::at(1, 1, 126, 126), 2, { 127, 0 }
};
// The highlight is 126 pixels wide against 114 for the mystery picture, so it shows 5 pixels
// beyond that picture at the left and top and 7 at the right and bottom.
constexpr Point kHighlightOffset{-5, -5};
constexpr Point kKnowledgeMarkOffset{-10, -10};
constexpr int kCaptionDrop = 129;
constexpr int kCaptionHeight = 80;
/// The bottom portrait has its caption above it.
constexpr int kBottomCaptionRise = 45;
constexpr int kKnowledgeMark = 2;
// Topic 0 is a nation's attitude on both pages. On the agreements page 1 is its best unit and 2
// its culture; on the trade page 1 is what it could give us and 2 what we could give it.
constexpr int kTopics = 3;
/// A met leader's name stands on a plate of one make for every leader: opaque, shaded from top to foot, edged in
/// two rings of gilt and hemmed along its foot in the leader's colour. Its ground is slate under a light colour and
/// ivory under a dark one, so that the name, written in that colour, always stands out.
constexpr base::Rgb kSlateTop{0x2c, 0x40, 0x53};
constexpr base::Rgb kSlateFoot{0x12, 0x1b, 0x25};
constexpr base::Rgb kIvoryTop{0xff, 0xfa, 0xea};
constexpr base::Rgb kIvoryFoot{0xec, 0xdd, 0xb6};
constexpr auto kPlateRim = Colour::rgb(0x7d, 0x5a, 0x22);
constexpr auto kGiltLight = Colour::rgb(0xf6, 0xe3, 0xa1);
constexpr auto kGiltDark = Colour::rgb(0xb0, 0x8a, 0x42);
constexpr int kPlateHem = 2;
/// The plate reaches past the name's rectangle, more at the sides so that no name runs up against its rims, and
/// holds two lines at least, more for a long name.
constexpr int kCaptionPlateSide = 7;
constexpr int kCaptionPlateTop = 3;
/// What the two rings and the hem take inside the plate, kept clear of the writing.
constexpr int kPlateRings = 2;
constexpr int kCaptionPlateLines = 2;
/// Of the light that the parchment gives back, about a quarter.
constexpr double kPaleLuminance = 0.22;

// Turns an sRGB channel into linear light from 0 to 1. The weights in isPale() hold for linear
// light, not for the stored values.
double linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Green counts most and blue least. Full green gives 0.7152 and is pale, while full red gives
// 0.2126, just under the limit, and so gets the ivory plate.
bool isPale(base::Rgb colour)
{
    const double luminance = 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    return luminance > kPaleLuminance;
}

// Paints from the ground up: the shading first, then the outer ring, the gilt ring within it, and
// the hem along the foot of what is left. Each bevel returns the rectangle inside itself, which is
// why the results are chained.
void drawPlate(engine::Canvas& canvas, const Rect& plate, base::Rgb top, base::Rgb foot, Colour hem)
{
    // One less than the height, so that the last row has exactly the foot colour. The lower limit
    // of 1 prevents a division by zero on a plate one row high.
    const int rows = std::max(1, plate.height() - 1);
    for (int row = 0; row < plate.height(); ++row) {
        // The arithmetic is in int, so a foot darker than the top works too. On a plate 31 rows
        // high, slate's red goes from 44 to 18 and is 44 - 26 * 15 / 30 = 31 in row 15.
        const auto mix = [&](std::uint8_t from, std::uint8_t to) { return from + (to - from) * row / rows; };
        canvas.drawHorizontalLine(
            plate.left, plate.right - 1, plate.top + row,
            Colour::rgb(mix(top.red, foot.red), mix(top.green, foot.green), mix(top.blue, foot.blue)));
    }
    const Rect inside = canvas.drawBevelRect(plate, kPlateRim, kPlateRim);
    const Rect hemmed = canvas.drawBevelRect(inside, kGiltLight, kGiltDark);
    canvas.fillRect(Rect{hemmed.left, hemmed.bottom - kPlateHem, hemmed.right, hemmed.bottom}, hem);
}

bool shiftHeld()
{
    return platform::backend().modifiers().has(platform::Modifier::Shift);
}

// Gives the column of the portrait: 0 for the two friendly bands, 1 for neutral, and 2 for
// whatever is left.
int expressionFor(rules::RelationBand band)
{
    switch (band) {
    case rules::RelationBand::Gracious:
    case rules::RelationBand::Polite: return 0;
    case rules::RelationBand::Neutral: return 1;
    default: return 2;
    }
}

} // namespace

ForeignAdvisorScreen::ForeignAdvisorScreen(AdvisorScreen& screen)
    : AdvisorPage(screen, interface::Advisor::Foreign, "FOREIGN_ADVISOR"),
      m_labels(context().labels(), "FOREIGN_ADVISOR"),
      m_agreementBoxes(engine::arrayOf<engine::CheckListView, static_cast<int>(Agreement::Count)>(engine())),
      m_tradeBoxes(engine::arrayOf<engine::CheckListView, static_cast<int>(TradeLine::Count)>(engine()))
{
    // Unit types count from 0, so "none seen yet" has to be -1.
    m_bestUnitType.fill(-1);
}

// Part of the game's history and not of the screen, so it changes with the game. forgetGame()
// clears just what the screen itself remembers.
rules::ForeignAdvisorRecord& ForeignAdvisorScreen::record() const
{
    return game().history.foreignAdvisor;
}

// Zero is the agreements page and any other value is trade.
foreign::Page ForeignAdvisorScreen::page() const
{
    return record().page == 0 ? Page::Agreements : Page::Trade;
}

// Gives -1 both for an empty slot and for a slot out of range. hasMet() accepts that value, so the
// two can be chained without a check between them.
int ForeignAdvisorScreen::playerIn(int slot) const
{
    return base::inRange(slot, foreign::kSlots) ? record().portraitPlayer[slot] : -1;
}

// False for -1 and for a nation that is gone, and true for the viewer, who needs no contact with
// himself. Loops that want other nations must leave out slot 0 themselves.
bool ForeignAdvisorScreen::hasMet(int other) const
{
    return base::inRange(other, core::kPlayerSlots) && game().livingNations().has(other) &&
           (other == player().id || player().hasContact(other));
}

// An empty slot or an unmet nation gives -1, the same as a point beside the portraits.
// onRightClick() looks for the portrait itself, because it has to reach such slots as well.
int ForeignAdvisorScreen::metSlotAt(Point at) const
{
    for (int slot = 0; slot < foreign::kSlots; ++slot) {
        if (pointInRect(foreign::portraitRect(slot), at))
            return hasMet(playerIn(slot)) ? slot : -1;
    }
    return -1;
}

std::span<engine::CheckListView> ForeignAdvisorScreen::boxesOf(Page shown)
{
    if (shown == Page::Agreements)
        return m_agreementBoxes;
    return m_tradeBoxes;
}

void ForeignAdvisorScreen::loadArt()
{
    AdvisorPage::loadArt();
    m_mystery = interface::loadCell(engine(), kMysteryCells);
    const interface::Sheet highlights(engine(), kHighlightCells.file);
    m_hover = highlights.cut(kHighlightCells[0]);
    m_selection = highlights.cut(kHighlightCells[1]);
}

void ForeignAdvisorScreen::forgetGame()
{
    // What was seen of units belongs to the old game, where the same player number may have been
    // another nation.
    m_bestUnitType.fill(-1);
    m_adviceGiven.fill(false);
    m_hoveredSlot = -1;
}

// Slots are put in order in three steps: nations that are gone leave theirs, the viewer takes slot
// 0, and living nations without a slot fill the gaps. Freeing comes first so that the new ones
// find room, and nations that keep their slot do not move.
void ForeignAdvisorScreen::prepare()
{
    rules::ForeignAdvisorRecord& saved = record();
    const int viewer = player().id;
    for (int slot = 0; slot < foreign::kSlots; ++slot) {
        int& held = saved.portraitPlayer[slot];
        if (held != -1 && !(base::inRange(held, core::kPlayerSlots) && game().livingNations().has(held))) {
            held = -1;
            saved.portraitSelected[slot] = 0;
            m_adviceGiven[slot] = false;
        }
    }
    // Set before the search for empty slots, so that none of the other nations can land in slot 0.
    saved.portraitPlayer[0] = viewer;
    // Nations not yet met get a slot as well and are drawn as the mystery picture.
    for (const int other : game().livingNations()) {
        if (other == viewer || foreign::slotOf(saved, viewer, other) >= 0)
            continue;
        const auto empty = std::ranges::find(saved.portraitPlayer, -1);
        // With more nations than slots the rest wait outside. A right click with Shift on a
        // portrait can bring in one that has been met.
        if (empty == saved.portraitPlayer.end())
            break;
        *empty = other;
    }

    const auto build = [&](std::span<engine::CheckListView> boxes, std::span<const std::uint8_t> filters) {
        for (int row = 0; row < std::ssize(boxes); ++row) {
            engine::CheckListView& box = boxes[row];
            const Point at{kBoxLeft, kFirstBoxTop + kRowStep * row};
            box.reset();
            box.setupInRect(Rect::at(at, kBoxSize));
            // Each box is a list of a single item without text, so its mask is 1 when checked and
            // 0 when not. The caption is written by drawLegendRow().
            box.addItem("", 0, true);
            box.create(*this, at,
                       {engine::WidgetFlag::Shaped, engine::WidgetFlag::HitAnywhere, engine::WidgetFlag::Child});
            box.leaveFocusRing();
            box.setCheckedMask(filters[row] != 0 ? 1 : 0);
            box.onCheckChanged = [this](engine::CheckListView::Mask) { onFilterChanged(); };
            // Boxes start hidden, and drawLegend() shows those that the current page needs.
            box.hide();
        }
    };
    build(m_agreementBoxes, saved.showAgreement);
    build(m_tradeBoxes, saved.showTrade);
    m_hoveredSlot = -1;
    AdvisorPage::prepare();
}

// Finds which kinds of agreement exist or could be signed between any living nations, so that the
// legend offers no row without a use. War, contact and both kinds of goods line have their rows in
// any case.
void ForeignAdvisorScreen::gatherLegend()
{
    const rules::GameState& state = game();
    const core::PlayerSet living = state.game.livingPlayers;
    bool pacts = false;
    bool passages = false;
    bool alliances = false;
    bool embargoes = false;
    for (const int one : living) {
        const rules::Leader& first = state.leader(one);
        for (const int other : living) {
            if (other == one)
                continue;
            pacts = pacts || first.canSignMutualProtection(other, false) ||
                    first.hasPact(other, rules::Pact::MutualProtection);
            passages =
                passages || first.canAgreeRightOfPassage(other) || first.hasPact(other, rules::Pact::RightOfPassage);
            // Alliances and embargoes are aimed at a third nation, so each ordered pair is tried
            // against the others. Once both have been found the inner loop has nothing left to
            // ask, which spares most of the work.
            for (const int third : living) {
                if (third == one || third == other || (alliances && embargoes))
                    continue;
                alliances =
                    alliances || first.allies[third].has(other) || first.canFormAllianceAgainst(other, third, false);
                embargoes =
                    embargoes || first.embargoPartners[third].has(other) || first.canAgreeEmbargo(other, third, false);
            }
        }
    }
    m_agreementRows = {true, true, pacts, passages, alliances};
    m_tradeRows = {true, true, embargoes};
}

// Closing is not refused; the call is used to take the hint down with the page.
bool ForeignAdvisorScreen::mayClose()
{
    hideHint();
    return true;
}

// The new state need not be stored here, because draw() reads it from the boxes.
void ForeignAdvisorScreen::onFilterChanged()
{
    context().playSound(rules::Sound::Check);
    redraw();
}

// Leaves the redraw to onLeftClick(), which does one at its end for whatever the click has
// changed.
void ForeignAdvisorScreen::showPage(Page shown)
{
    context().playSound(rules::Sound::PageTurn);
    record().page = shown == Page::Agreements ? 0 : 1;
}

// Advice

int ForeignAdvisorScreen::selectedSlot() const
{
    const auto given = std::ranges::find(m_adviceGiven, true);
    return given == m_adviceGiven.end() ? 0 : static_cast<int>(given - m_adviceGiven.begin());
}

// Over a leader the next topic comes up, in the order 0, 1, 2, 0. Otherwise a leader and a topic
// are drawn at random, and if nobody has been met the general advice of the base page is used.
void ForeignAdvisorScreen::chooseAdvice()
{
    if (const int slot = selectedSlot(); slot != 0) {
        m_adviceTopic = (m_adviceTopic + 1) % kTopics;
        prepareAdvice(slot, m_adviceTopic);
    } else if (!prepareAdvice(-1, 0)) {
        AdvisorPage::chooseAdvice();
    }
}

// Slot -1 asks for a random met leader and replaces the topic passed in. False means that there is
// no such leader to speak of; true is returned even if adviceAbout() had no text, and the old
// advice then stays.
bool ForeignAdvisorScreen::prepareAdvice(int slot, int topic)
{
    if (slot == -1) {
        std::vector<int> met;
        // Starts at 1 because hasMet() is true for the viewer in slot 0.
        for (int each = 1; each < foreign::kSlots; ++each) {
            if (hasMet(playerIn(each)))
                met.push_back(each);
        }
        if (met.empty())
            return false;
        slot = met[context().rand()() % met.size()];
        topic = context().rand()() % kTopics;
    }
    const int other = playerIn(slot);
    if (!hasMet(other))
        return false;
    canvas().clearLinks();
    rules::Slots slots;
    const std::string key = adviceAbout(other, topic, slots);
    if (!key.empty()) {
        advice().setText(interface::Advisor::Foreign, key, slots);
        showAdvice();
    }
    return true;
}

// Picks the advice and returns its key, filling the slots with the words to go into it. An empty
// key means that the topic has nothing on this page. Topic 0 also sets the advisor's mood.
std::string ForeignAdvisorScreen::adviceAbout(int other, int topic, rules::Slots& slots)
{
    const rules::Leader& them = game().leader(other);
    const rules::Leader& us = player();
    if (topic == 0) {
        const rules::RelationBand band = them.relationBand(us.id, false);
        // The band is used as an offset from the label Gracious, so those five labels must follow
        // one another in the order of the bands. The clamp keeps a band outside that range from
        // reaching an unrelated label.
        const int step = std::clamp(static_cast<int>(band), 0, 4);
        slots.text(0, them.nationNoun())
            .text(1, m_labels[static_cast<ForeignLabel>(static_cast<int>(Gracious) + step)]);
        const bool displeased = band == rules::RelationBand::Annoyed || band == rules::RelationBand::Furious;
        advice().setMood(displeased ? ai::AdviceMood::Sad : ai::AdviceMood::Happy);
        return displeased ? "FA_HAPPINESS_2" : "FA_HAPPINESS_1";
    }
    if (page() == Page::Agreements) {
        if (topic == 1) {
            const core::RuleSet& rules = game().scenario;
            // A reference into the member, so the best type is remembered between calls. A unit
            // that was once in sight still counts after it has moved away or been lost.
            int& best = m_bestUnitType[other];
            for (const rules::Unit& unit : them.units()) {
                // With knowledge of the nation all its units count; without it, just those on
                // tiles that we see now.
                if (!us.knowsAbout(other) && !us.seesTile(unit.pos))
                    continue;
                // The test for -1 comes first, as it must not be used as an index. On equal attack
                // the type found earlier stays.
                if (best == -1 || rules.unitTypes[unit.type].attack > rules.unitTypes[best].attack)
                    best = unit.type;
            }
            if (best == -1) {
                slots.text(0, them.nationAdjective());
                return "FA_NO_KNOWLEDGE";
            }
            slots.text(0, them.nationNoun()).text(1, rules.unitTypes[best].name);
            return "FA_BEST_UNIT";
        }
        if (topic == 2) {
            const rules::CultureOpinion opinion =
                rules::cultureOpinionText(game(), us.culture.accumulated, them.culture.accumulated);
            slots.text(0, them.nationAdjective()).text(1, opinion.text);
            return "FA_CULTURAL";
        }
        return {};
    }
    if (topic != 1 && topic != 2)
        return {};
    if (!us.canTradeWith(other, true)) {
        slots.text(0, them.nationAdjective());
        return "FA_NO_CAN_TRADE";
    }
    // The two topics ask one question with the sides exchanged: for topic 1 they give and we
    // receive, for topic 2 the other way round.
    const rules::Leader& giver = topic == 1 ? them : us;
    const int receiver = topic == 1 ? us.id : other;
    slots.text(0, them.nationNoun());
    // The first good in the scenario's order that can be given is named, and the search ends
    // there.
    for (int good = 0; good < game().scenario.goodCount(); ++good) {
        if (giver.canGiveGood(receiver, good, {})) {
            slots.text(1, game().scenario.goods[good].name);
            return topic == 1 ? "FA_IMPORT_GOOD" : "FA_EXPORT_GOOD";
        }
    }
    return topic == 1 ? "FA_NO_SURPLUS" : "FA_WE_NO_SURPLUS";
}

// Drawing

void ForeignAdvisorScreen::draw()
{
    // The boxes are the source for the filters, and the record must have them before drawLines()
    // passes it on.
    for (int row = 0; row < std::ssize(m_agreementBoxes); ++row)
        record().showAgreement[row] = m_agreementBoxes[row].isCheckedAt(0) ? 1 : 0;
    for (int row = 0; row < std::ssize(m_tradeBoxes); ++row)
        record().showTrade[row] = m_tradeBoxes[row].isCheckedAt(0) ? 1 : 0;

    drawBackground(m_labels[Title]);
    // Lines, portraits, clicks and advice all take slot 0 for the viewer, so it is brought up to
    // date before they are drawn.
    record().portraitPlayer[0] = player().id;
    drawCaptions();
    drawLines();
    drawPortraits();
    drawLegend();
    drawSelectCaptions();
    drawDialogBox();
}

// Names each leader who has been met, the viewer included, on a plate that fits the text. Unmet
// nations get no caption, so their names stay hidden.
void ForeignAdvisorScreen::drawCaptions()
{
    const engine::Font& font = context().fonts().small(engine::FontStyle::Bold);
    canvas().setFonts(font);
    for (int slot = 0; slot < foreign::kSlots; ++slot) {
        const int other = playerIn(slot);
        if (!hasMet(other))
            continue;
        const rules::Leader& them = game().leader(other);
        const std::string text = them.leaderTitle().text + " " + them.leaderName().text + " " + m_labels[LeaderOf] +
                                 " " + them.nationName().text;
        const Point corner = foreign::kPortraitCorners[slot];
        const int top = slot == foreign::kSlots - 1 ? corner.y - kBottomCaptionRise : corner.y + kCaptionDrop;
        const Rect area = Rect::at(corner.x, top, foreign::kPortraitSide, kCaptionHeight);
        const engine::Palette& shades = context().art().playerColours.palette(them.colour);
        // Without a palette the colour counts as dark and the plate is ivory.
        const bool pale = shades && isPale(shades.colours()[core::kLineColourEntry]);
        // At least two lines high, so short names have plates of one size, and at most
        // kCaptionHeight, which is also the height of the writing area.
        const int height = std::min(kCaptionHeight, std::max(kCaptionPlateLines * font.lineHeight(),
                                                             canvas().wrappedTextHeight(text, area.width())));
        // Grows the area by 5 pixels above and 7 below, the extra two being for the hem. Writing
        // 30 pixels high thus gets a plate of 42, with 3 pixels clear between it and the rings.
        const Rect plate{area.left - kCaptionPlateSide, area.top - kCaptionPlateTop - kPlateRings,
                         area.right + kCaptionPlateSide,
                         area.top + height + kCaptionPlateTop + kPlateRings + kPlateHem};
        const Colour ink = context().art().playerColours.lineColour(them);
        drawPlate(canvas(), plate, pale ? kSlateTop : kIvoryTop, pale ? kSlateFoot : kIvoryFoot, ink);
        canvas().setTextColours(ink);
        canvas().drawWrappedText(text, area);
    }
}

void ForeignAdvisorScreen::drawLines()
{
    // The counts hold for a single drawing. Left over from the last one, they would push the lines
    // further aside at each redraw.
    for (auto& row : m_lineCount)
        row.fill(0);
    const Page shown = page();
    const auto lines = foreign::relationLines(game(), record(), player().id, shown);
    for (const foreign::RelationLine& line : lines) {
        const Colour colour = shown == Page::Agreements ? kAgreementInks[line.kind] : kTradeInks[line.kind];
        // A target marks a line aimed at a third nation; a negative one means a plain line between
        // two portraits.
        if (line.target >= 0)
            drawTriple(line, colour);
        else
            drawPairLine(line.slotA, line.slotB, colour);
    }
}

// Several lines may join the same two portraits, so each later one is shifted by 12 pixels for
// every line counted there: the third, with two before it, moves by 24.
void ForeignAdvisorScreen::drawPairLine(int slotA, int slotB, Colour colour)
{
    Point from = foreign::portraitCentre(slotA);
    Point to = foreign::portraitCentre(slotB);
    // With the left end first, comparing the heights tells whether the line rises or falls,
    // whichever slot was named first.
    if (from.x >= to.x)
        std::swap(from, to);
    if (const int drawn = m_lineCount[slotA][slotB]; drawn > 0) {
        const int shift = kLineSpacing * drawn;
        // An upright line moves to the right, a level or rising one down, and a falling one up.
        // Both ends get the same offset, so the lines stay parallel.
        Point offset;
        if (from.x == to.x)
            offset = {shift, 0};
        else if (from.y == to.y || to.y < from.y)
            offset = {0, shift};
        else
            offset = {0, -shift};
        from = from + offset;
        to = to + offset;
    }
    engine::GlOverlay lines;
    lines.begin(canvas());
    lines.setAlpha(kLineAlpha);
    lines.setLineWidth(kLineWidth);
    lines.setColour(colour);
    lines.drawLine(from, to);
    // Counted in both directions, so that a later line finds the number whichever slot it names
    // first.
    ++m_lineCount[slotA][slotB];
    ++m_lineCount[slotB][slotA];
}

// Dotted arms run from the two partners to a meeting point, and a solid one goes from there to the
// nation they are aimed at. The dots thus tell the partners from the target.
void ForeignAdvisorScreen::drawTriple(const foreign::RelationLine& line, Colour colour)
{
    const Point meeting = foreign::junction(line.slotA, line.slotB, line.target);
    // The pairs that this figure crosses are counted as if a line ran between them, so that pair
    // lines drawn later move aside for it.
    for (const auto& [one, other] : foreign::crossedPairs(line.slotA, line.slotB, line.target)) {
        ++m_lineCount[one][other];
        ++m_lineCount[other][one];
    }
    Point first = foreign::portraitCentre(line.slotA);
    Point second = foreign::portraitCentre(line.slotB);
    if (second.x < first.x)
        std::swap(first, second);

    engine::GlOverlay lines;
    lines.begin(canvas());
    lines.setAlpha(kLineAlpha);
    lines.setLineWidth(kLineWidth);
    lines.setColour(colour);
    lines.beginDottedLines();
    lines.drawLine(first, meeting);
    lines.drawLine(second, meeting);
    lines.endDottedLines();
    lines.drawLine(foreign::portraitCentre(line.target), meeting);
}

// Highlights go down first, as they are larger than the portraits and should show just as a rim
// around them.
void ForeignAdvisorScreen::drawPortraits()
{
    const interface::InterfaceArt& art = context().art();
    const rules::ForeignAdvisorRecord& saved = record();
    // A selected portrait has its own highlight, so hovering over it adds none.
    if (m_hoveredSlot >= 0 && saved.portraitSelected[m_hoveredSlot] == 0)
        m_hover.draw(canvas(), foreign::kPortraitCorners[m_hoveredSlot] + kHighlightOffset);
    for (int slot = 0; slot < foreign::kSlots; ++slot) {
        const int held = playerIn(slot);
        if (saved.portraitSelected[slot] != 0 && base::inRange(held, core::kPlayerSlots)) {
            // The selection's palette is dressed in the nation's colour, so each rim matches its
            // leader.
            const engine::Palette colours = art.playerColours.dress(m_selection.palette(), game().leader(held).colour);
            m_selection.draw(canvas(), foreign::kPortraitCorners[slot] + kHighlightOffset, colours);
        }
    }
    for (int slot = 0; slot < foreign::kSlots; ++slot) {
        const int held = playerIn(slot);
        if (!base::inRange(held, core::kPlayerSlots) || !game().livingNations().has(held))
            continue;
        const Point corner = foreign::kPortraitCorners[slot];
        if (!hasMet(held)) {
            m_mystery.draw(canvas(), corner);
            continue;
        }
        const rules::Leader& them = game().leader(held);
        // The viewer has no relation to himself and gets the first expression.
        const int expression = slot == 0 ? 0 : expressionFor(them.relationBand(player().id, false));
        art.leaderPortraits.portrait(them.raceId, them.era, expression).draw(canvas(), corner);
        if (slot != 0 && player().knowsAbout(held))
            art.cityStatusIcons[kKnowledgeMark].draw(canvas(), corner + kKnowledgeMarkOffset);
    }
}

// Decides at each draw which check boxes are visible, so a change of page or a new kind of pact
// needs no other step.
void ForeignAdvisorScreen::drawLegend()
{
    // A meeting held from this page may have signed the first pact of its kind.
    gatherLegend();
    const Page shown = page();
    const auto& tabs = context().art().foreignTabs;
    tabs[shown == Page::Agreements ? 0 : 1].draw(canvas(), kLegend);

    const auto tabInk = [&](Page tab) {
        if (tab == shown)
            return interface::kSelectedText;
        return m_hoveredTab == tab ? interface::kHoveredText : interface::kBlack;
    };
    useFont(12, tabInk(Page::Agreements));
    canvas().drawText(m_labels[AgreementsTab], kAgreementsCaption);
    canvas().setTextColours(tabInk(Page::Trade));
    canvas().drawText(m_labels[TradeTab], kTradeCaption);

    const bool agreements = shown == Page::Agreements;
    // Both sets of boxes share the same places, so the set of the other page must be hidden before
    // this one is shown.
    for (const Page each : {Page::Agreements, Page::Trade}) {
        for (engine::CheckListView& box : boxesOf(each)) {
            if (each != shown)
                setShown(box, false);
        }
    }
    const std::span<const bool> rows = agreements ? std::span<const bool>(m_agreementRows) : m_tradeRows;
    for (int row = 0; row < std::ssize(rows); ++row) {
        engine::CheckListView& box = boxesOf(shown)[row];
        setShown(box, rows[row]);
        // A row without a use leaves its place empty; the rows below it do not move up.
        if (!rows[row])
            continue;
        const ForeignLabel caption = agreements ? kAgreementCaptions[row] : kTradeCaptions[row];
        const bool triple =
            agreements ? row == static_cast<int>(Agreement::Alliance) : row == static_cast<int>(TradeLine::Embargo);
        drawLegendRow(row, m_labels[caption], agreements ? kAgreementInks[row] : kTradeInks[row], triple);
        // The box is redrawn after the legend around it has been painted.
        box.redraw();
    }
}

void ForeignAdvisorScreen::drawLegendRow(int row, std::string_view caption, Colour colour, bool partlyDotted)
{
    const int y = kFirstRowY + kRowStep * row;
    const engine::Font& font = useFont(14, interface::kBlack);
    canvas().drawTextCentredInWidth(caption, {kLegendLeft, y}, kLegendWidth);

    const int right = kLegendLeft + kLegendWidth;
    // The length of the sample at each side of the caption. A caption 75 pixels wide gives (155 -
    // 75) / 2 = 40, so the lines run from 770 to 810 and from 910 to 950 with the text between
    // them.
    const int inset = (kSampleInset - font.textWidth(caption)) / 2;
    const int lineY = y + 5;
    engine::GlOverlay lines;
    lines.begin(canvas());
    lines.setAlpha(kLineAlpha);
    lines.setColour(colour);
    lines.setLineWidth(kLineWidth);
    // A triple's sample is dotted on the left and solid on the right, like the arms in
    // drawTriple(), and the two notes below name the sides.
    if (partlyDotted) {
        lines.beginDottedLines();
    }
    lines.drawLine({kLegendLeft, lineY}, {kLegendLeft + inset, lineY});
    lines.endDottedLines();
    lines.drawLine({right - inset, lineY}, {right, lineY});
    // Thin upright strokes close the inner ends of the two samples.
    lines.setLineWidth(1);
    lines.drawLine({kLegendLeft + inset, y}, {kLegendLeft + inset, y + 10});
    lines.drawLine({right - inset, y}, {right - inset, y + 10});

    if (partlyDotted) {
        useFont(10, interface::kBlack);
        canvas().drawText(m_labels[AllianceNoteLeft], {kLegendLeft, y + 10});
        canvas().drawTextRightInWidth(m_labels[AllianceNoteRight], {kLegendLeft, y + 10}, kLegendWidth);
    }
}

void ForeignAdvisorScreen::drawSelectCaptions()
{
    useFont(12, m_allHovered ? interface::kHoveredText : interface::kBlack);
    canvas().drawTextLeftInRect(m_labels[All], kAllArea);
    canvas().setTextColours(m_noneHovered ? interface::kHoveredText : interface::kBlack);
    canvas().drawTextRightInRect(m_labels[None], kNoneArea);
}

// Input

void ForeignAdvisorScreen::onMouseMove(Point at)
{
    const bool overTab = pointInRect(kAgreementsTab, at) || pointInRect(kTradeTab, at);
    const int slot = metSlotAt(at);
    if (slot >= 0) {
        // One piece of advice for each stay on a portrait. Without the flag each move of the mouse
        // would bring up the next topic.
        if (slot != 0 && !m_adviceGiven[slot]) {
            m_adviceGiven[slot] = true;
            m_adviceTopic = (m_adviceTopic + 1) % kTopics;
            prepareAdvice(slot, m_adviceTopic);
        }
        if (std::exchange(m_hoveredSlot, slot) != slot)
            redraw();
    } else {
        // Off the portraits all flags are cleared, so coming back to a leader gives advice again,
        // on the next topic.
        m_adviceGiven.fill(false);
        if (std::exchange(m_hoveredSlot, -1) != -1)
            redraw();
    }
    showLinkCursor(context(), *this, overTab || slot >= 0);

    const bool all = pointInRect(kAllArea, at);
    const bool none = pointInRect(kNoneArea, at);
    std::optional<Page> tab;
    if (pointInRect(kTradeTab, at))
        tab = Page::Trade;
    else if (pointInRect(kAgreementsTab, at))
        tab = Page::Agreements;
    if (std::exchange(m_allHovered, all) != all || std::exchange(m_noneHovered, none) != none ||
        std::exchange(m_hoveredTab, tab) != tab)
        redraw();

    if (!screen().hoverTab(at) && slot < 0)
        hideHint();
}

// Tabs, portraits and the All and None captions are tested one after the other. The page is
// switched first, so that boxesOf(page()) below means the page now shown.
void ForeignAdvisorScreen::onLeftClick(Point at)
{
    hideHint();
    if (pointInRect(kTradeTab, at))
        showPage(Page::Trade);
    if (pointInRect(kAgreementsTab, at))
        showPage(Page::Agreements);

    rules::ForeignAdvisorRecord& saved = record();
    if (const int slot = metSlotAt(at); slot >= 0) {
        context().playSound(rules::Sound::Ring);
        auto& selected = saved.portraitSelected;
        // A plain click selects this portrait alone, while Shift adds it or takes it away.
        if (!shiftHeld()) {
            selected.fill(0);
            selected[slot] = 1;
        } else if (selected[slot] == 0 ||
                   std::ranges::count_if(selected, [](std::uint8_t on) { return on != 0; }) > 1) {
            // The last portrait that is selected stays so.
            selected[slot] = selected[slot] == 0 ? 1 : 0;
        }
    }
    const bool all = pointInRect(kAllArea, at);
    if (all || pointInRect(kNoneArea, at)) {
        context().playSound(rules::Sound::Check);
        for (engine::CheckListView& box : boxesOf(page())) {
            // Rows that the legend does not show keep their setting, and draw() stores the changed
            // ones.
            if (box.isShown())
                box.setCheckedMask(all ? 1 : 0);
        }
    }
    onAdvisorClick(at);
    redraw();
}

void ForeignAdvisorScreen::onLeftDoubleClick(Point at)
{
    const int slot = metSlotAt(at);
    // Leaves out both -1, for no met leader, and 0, the viewer, who cannot negotiate with himself.
    if (slot <= 0)
        return;
    interface::Negotiations& negotiation = *context().screens().negotiation;
    if (negotiation.isOpen()) {
        screen().hide();
        return;
    }
    const int other = playerIn(slot);
    // The player's number is copied, while the negotiation is held by reference and must still
    // exist when stepAside() runs the function.
    screen().stepAside([&negotiation, other] { negotiation.openDiplomacy(other, true); });
}

void ForeignAdvisorScreen::onRightClick(Point at)
{
    hideHint();
    if (pointInRect(kAgreementsTab, at))
        return openEncyclopedia("GCON_Agreements");
    if (pointInRect(kTradeTab, at))
        return openEncyclopedia("GCON_Trade");

    // Looks at the plain rectangles and not at metSlotAt(), so that an empty slot or the mystery
    // picture can be given another nation through the menu.
    int slot = -1;
    for (int each = 0; each < foreign::kSlots && slot < 0; ++each) {
        if (pointInRect(foreign::portraitRect(each), at))
            slot = each;
    }
    if (slot < 0)
        return;
    if (shiftHeld() && slot != 0) {
        engine::Menu menu(engine());
        menu.reset();
        menu.setName("portrait menu");
        // Offers the nations that have been met and have no slot yet, so that none appears twice.
        // The item's id is the player's number, which is what the slot stores.
        for (const int other : game().livingNations()) {
            if (other != player().id && hasMet(other) && foreign::slotOf(record(), player().id, other) < 0)
                menu.addItem(other, game().leader(other).nationName().text);
        }
        if (menu.itemCount() == 0)
            return;
        menu.popUp(localToScreen(at));
        // Closing the menu without a choice leaves the slot as it was.
        if (const std::optional<int> chosen = menu.chosenId()) {
            record().portraitPlayer[slot] = *chosen;
            redraw();
        }
        return;
    }
    if (const int held = playerIn(slot); hasMet(held))
        openEncyclopedia(game().leader(held).raceId, interface::PageCategory::Race);
}

} // namespace screens
