/*
 * Runs a modal window with two pages of orders, one for duties and one for builds. The screen
 * edits its own copy of the orders: each selector holds a reference to one number in it, and the
 * city is untouched until `finish` applies the copy. Changing the page destroys the selectors and
 * makes new ones from the same copy. Layout, drawing and hit tests share the constants and the tab
 * rectangles below, so a change to these moves the picture and its clickable area together.
 */
#include "screens/city/governor_screen.h"

#include "engine/popups/list_popup.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/settings/settings.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "screens/city/city_sheets.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using interface::kBlack;

constexpr Rect kWindow = Rect::at(172, 83, 677, 620);
constexpr Rect kTitle{0, 5, 677, 21};
constexpr Point kFirstTab{5, 44};
constexpr int kTabGap = 20;
constexpr int kTabHeight = 14;
constexpr int kTabFont = 16;
constexpr int kRowStep = 30;
constexpr Point kFirstLabel{5, 94};
constexpr int kLabelWidth = 180;
constexpr Point kFirstValue{185, 91};
constexpr Point kFirstJoiningWord{405, 94};
constexpr Point kFirstScope{445, 91};
constexpr int kSelectorWidth = 200;
constexpr int kSelectorListHeight = 110;
constexpr Rect kCheckBox = Rect::at(30, 570, 16, 16);
constexpr Point kCheckBoxCaption{48, 573};
constexpr Rect kOk{621, 590, 641, 610};
constexpr Rect kCancel{651, 590, 667, 610};
/// The citizens page has few rows; the seal keeps the paper below them from looking unfinished.
constexpr Point kSealAt{(kWindow.width() - city_sheets::kGovernorSealSize.width) / 2, 326};
constexpr float kSealOpacity = 0.13F;
/// An engraved rule parts the title and the tabs from the rows.
constexpr int kRuleY = 66;
constexpr int kRuleLeft = 5;
constexpr int kRuleRight = kWindow.width() - 6;
constexpr auto kRuleShade = engine::Colour::rgb(0x8a, 0x6a, 0x35);
constexpr auto kRuleLight = engine::Colour::rgb(0xff, 0xfa, 0xea);
/// Each tab's words stand on a tab of paper that rises from the rule; the open one is lighter and joins the page.
constexpr int kTabPadding = 4;
constexpr int kTabTop = 39;
constexpr int kTabLeftmost = 2;
constexpr int kOpenTabClarity = 35;
constexpr int kClosedTabClarity = 82;
constexpr int kClosedTabDrop = 3;
constexpr auto kTabGiltLight = engine::Colour::rgb(0xf4, 0xd6, 0x80);
constexpr auto kTabGilt = engine::Colour::rgb(0xb8, 0x86, 0x34);
/// Every other row lies on a faint band, so that the eye keeps to the row from its label across to its scope.
constexpr int kBandLeft = 4;
constexpr int kBandRight = kWindow.width() - 4;
// This is 91 - 5 = 86, so the band of row 0 runs from 86 to 116 and that of row 2 from 146 to 176.
constexpr int kBandTop = kFirstValue.y - 5;
constexpr int kBandClarity = 88;
/// The popup's gilt inlay rings the field whose list is open, its inner line just outside the field.
constexpr int kOpenFieldMargin = 7;

/// Where the runs of its section of the labels begin.
enum Line {
    kTitleLine = 0,
    kTabLines = 1,
    kDutyLines = 3,
    kBuildLines = 10,
    kFrequencyLines = 25,
    kScopeLines = 28,
    kJoiningWordLine = 34,
    kSwitchLines = 35,
    kLineCount = 37,
};

// Row 2 of the values, for instance, lies at 91 + 2 * 30 = 151. Labels, selectors and joining
// words all use this step and so stay level.
Point inRow(Point first, int row)
{
    return first + Point{0, row * kRowStep};
}

} // namespace

/// Edits one value of the orders. At most one is open at a time.
class GovernorScreen::GovernorSelector final : public engine::ListPopup {
public:
    // `setting` is kept by reference and must outlive the selector; it is a member of the screen's
    // `m_orders`.
    GovernorSelector(GovernorScreen& screen, int& setting)
        : ListPopup(screen.engine()), m_screen(screen), m_setting(setting)
    {}

    // The others are closed before this one opens, as the reverse order would close it again. The
    // redraw comes last, when `isOpen` tells `draw` where to put the ring.
    void open() override
    {
        m_screen.closeOpenSelector();
        ListPopup::open();
        m_screen.redraw();
    }

private:
    void onSelect(int value) override
    {
        // This changes the screen's copy alone, so leaving through Cancel needs no undoing.
        m_setting = value;
        m_screen.redraw();
    }

    GovernorScreen& m_screen;
    int& m_setting;
};

// The labels and orders are filled in the initializer list because `showPage`, called in the body,
// reads both to build the first page's selectors.
GovernorScreen::GovernorScreen(interface::Context& context, rules::City& city)
    : ImageWidget(context.engine()), m_context(context), m_city(city),
      m_labels(context.labels().section("GOVERNOR_WIN", kLineCount)), m_orders(GovernorOrders::of(city)),
      m_defaultCheckBox(context.engine())
{
    setName("governor");
    setupInRect(kWindow, engine::WidgetFlag::Shaped);
    showPage(Target::CitizensTab);

    m_defaultCheckBox.setName("governor default");
    m_defaultCheckBox.setupInRect(kCheckBox);
    // The box is as tall as its picture: the gap that parts the rows of a longer list would push the picture's lower
    // edge out of it.
    m_defaultCheckBox.style().spacing = 0;
    // The single row has no text of its own; `drawRowLabels` writes the caption beside it, and
    // `finish` asks for this row by index 0.
    m_defaultCheckBox.addItem("", 0);
    m_defaultCheckBox.create(*this, kCheckBox.topLeft(), engine::WidgetFlag::Transparent);
    m_defaultCheckBox.show();
}

// Defined here, where `GovernorSelector` is complete, because destroying the vector of unique
// pointers needs the full type.
GovernorScreen::~GovernorScreen() = default;

// Returns after `finish` has ended the modal loop, by which time any orders have been applied.
void GovernorScreen::run()
{
    runModal();
    hide();
    m_context.mainScreen().view().requestRedraw();
}

// The span looks into `m_orders`, whose arrays do not move while the screen lives, so references
// taken from it stay good after the span is gone.
std::span<GovernorOrders::Order> GovernorScreen::shownOrders()
{
    if (m_page == Target::CitizensTab)
        return m_orders.duties;
    return m_orders.builds;
}

void GovernorScreen::showPage(Target tab)
{
    m_page = tab;
    // Only the widgets go; the values chosen on the old page remain in `m_orders` and are shown
    // again when the player comes back to it.
    m_selectors.clear();
    // The selectors show what is drawn beneath them.
    redraw();

    const bool isDuty = tab == Target::CitizensTab;
    for (int row = 0; GovernorOrders::Order & order : shownOrders()) {
        const std::string& name = m_labels[(isDuty ? kDutyLines : kBuildLines) + row];
        addSelector(inRow(kFirstValue, row), order.value, isDuty ? kSwitchLines : kFrequencyLines, isDuty ? 2 : 3,
                    name);
        addSelector(inRow(kFirstScope, row), order.scope, kScopeLines, 3, name + " scope");
        ++row;
    }
}

void GovernorScreen::addSelector(Point at, int& setting, int firstLabel, int choiceCount, std::string_view name)
{
    GovernorSelector& selector = *m_selectors.emplace_back(std::make_unique<GovernorSelector>(*this, setting));
    for (int value = 0; value < choiceCount; ++value)
        selector.addItem(m_labels[firstLabel + value], value);
    selector.fieldText().setFonts(m_context.fonts().getFont(14));
    selector.fieldText().setTextColours(kBlack);
    selector.listText().setFonts(m_context.fonts().getFont(12));
    selector.listText().setTextColours(kBlack);
    selector.create(at, kSelectorWidth, kSelectorListHeight, *this);
    selector.field().setName(name);
    selector.select(setting);
    selector.show();
}

void GovernorScreen::closeOpenSelector()
{
    bool closed = false;
    for (const auto& selector : m_selectors) {
        // Whether a list was open has to be asked before it is closed. The redraw is needed only
        // then, to take away the ring around its field.
        closed = closed || selector->isOpen();
        selector->close();
    }
    if (closed)
        redraw();
}

// Orders are written only for a local city, but the window closes in any case.
void GovernorScreen::finish(bool applies)
{
    if (applies && m_city.isLocal()) {
        m_orders.applyFrom(m_city);
        if (m_defaultCheckBox.isCheckedAt(0)) {
            // The settings are read from the city after `applyFrom`, so the saved default holds
            // the orders just given and not the earlier ones.
            m_context.settings().record.governor = m_city.governorSettings();
            m_context.settings().savePreferences(m_context.game().game.preferences);
        }
    }
    endModal();
}

// Input.

const std::string& GovernorScreen::tabTitle(Target tab) const
{
    return m_labels[kTabLines + (tab == Target::ProductionTab ? 1 : 0)];
}

// The second tab starts where the first one's words end, so its place depends on the font. With
// words 60 wide it starts at 5 + 60 + 20 = 85. The call to itself goes one level deep, since the
// citizens tab has a fixed left edge.
Rect GovernorScreen::tabRect(Target tab) const
{
    const int left = tab == Target::CitizensTab ? kFirstTab.x : tabRect(Target::CitizensTab).right + kTabGap;
    return Rect::at(left, kFirstTab.y, m_context.fonts().getFont(kTabFont).textWidth(tabTitle(tab)), kTabHeight);
}

// A tab answers to the rectangle of its words, which is smaller than the plate drawn behind them.
GovernorScreen::Target GovernorScreen::targetAt(Point at) const
{
    for (const Target tab : {Target::CitizensTab, Target::ProductionTab}) {
        if (pointInRect(tabRect(tab), at))
            return tab;
    }
    return pointInRect(kOk, at) ? Target::Ok : pointInRect(kCancel, at) ? Target::Cancel : Target::None;
}

void GovernorScreen::onMouseMove(Point at)
{
    const Target target = targetAt(at);
    // Redraws only when the target changes, not at each movement within the same one.
    if (std::exchange(m_hovered, target) != target)
        redraw();
}

void GovernorScreen::onLeftClick(Point at)
{
    // Comes before the target is looked at, so a click on bare paper also closes an open list.
    closeOpenSelector();
    const Target target = targetAt(at);
    if (target == Target::Ok || target == Target::Cancel)
        finish(target == Target::Ok);
    else if (target != Target::None)
        showPage(target);
}

bool GovernorScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // Escape applies the orders just as Enter does; Cancel is the way to leave without applying
    // them.
    if (key.key == Key::Escape || key.key == Key::Enter)
        finish(/*applies=*/true);
    return true;
}

// Drawing.

void GovernorScreen::draw()
{
    const interface::InterfaceArt& art = m_context.art();
    canvas().clear(canvas().colourKey());
    canvas().drawBorderBox(clientBounds(), art.popupBorders.borderSet());
    if (m_page == Target::CitizensTab)
        m_context.art().picture(city_sheets::kGovernorSealFile).drawTranslucent(canvas(), kSealAt, kSealOpacity);
    drawHeader();
    // Rows 0, 2, 4 and so on get a band, which makes 4 bands for the 7 duties and 8 for the 15
    // builds. They are laid before the labels so that the words stand on top.
    for (int row = 0; row < std::ssize(shownOrders()); row += 2)
        canvas().fillRectTranslucent(
            {kBandLeft, kBandTop + row * kRowStep, kBandRight, kBandTop + (row + 1) * kRowStep}, kRuleShade,
            kBandClarity);
    const Rect open = tabPlate(m_page);
    // The rule is drawn as two pieces that leave a gap under the open tab, which so joins the
    // page.
    for (const auto& [from, to] : {std::pair{kRuleLeft, open.left}, {open.right - 1, kRuleRight}}) {
        // With the citizens tab open, the left piece would run from 5 to the plate's edge at 2, so
        // there is nothing to draw.
        if (from >= to)
            continue;
        canvas().drawHorizontalLine(from, to, kRuleY, kRuleShade);
        canvas().drawHorizontalLine(from, to, kRuleY + 1, kRuleLight);
    }
    drawRowLabels();
    for (const auto& selector : m_selectors) {
        if (selector->isOpen())
            canvas().drawBorderBox(selector->field().windowRect().inflated(kOpenFieldMargin, kOpenFieldMargin),
                                   art.popupInlay.borderSet());
    }
    art.popupButtonsA[m_hovered == Target::Ok ? 1 : 0].draw(canvas(), kOk.topLeft());
    art.popupButtonsB[m_hovered == Target::Cancel ? 1 : 0].draw(canvas(), kCancel.topLeft());
}

// Both plates are drawn before either tab's words, in two loops, so that no plate covers text.
void GovernorScreen::drawHeader()
{
    useFont(m_context, canvas(), 24, kBlack);
    canvas().drawTextInRect(m_labels[kTitleLine], kTitle);
    for (const Target tab : {Target::CitizensTab, Target::ProductionTab}) {
        const bool isOpen = tab == m_page;
        Rect plate = tabPlate(tab);
        // A closed tab sits lower, behind the page; the open one stands up to the full height under a gilt edge.
        if (!isOpen)
            plate.top += kClosedTabDrop;
        canvas().fillRectTranslucent(plate, isOpen ? kRuleLight : kRuleShade,
                                     isOpen ? kOpenTabClarity : kClosedTabClarity);
        canvas().drawHorizontalLine(plate.left, plate.right - 1, plate.top, kRuleShade);
        canvas().drawVerticalLine(plate.left, plate.top, plate.bottom - 1, kRuleShade);
        canvas().drawVerticalLine(plate.right - 1, plate.top, plate.bottom - 1, kRuleShade);
        if (isOpen) {
            canvas().drawHorizontalLine(plate.left + 1, plate.right - 2, plate.top + 1, kTabGiltLight);
            canvas().drawHorizontalLine(plate.left + 1, plate.right - 2, plate.top + 2, kTabGilt);
            canvas().drawVerticalLine(plate.left + 1, plate.top + 1, plate.bottom - 1, kTabGilt);
            canvas().drawVerticalLine(plate.right - 2, plate.top + 1, plate.bottom - 1, kTabGilt);
            canvas().drawHorizontalLine(plate.left + 2, plate.right - 3, plate.top + 3, kRuleLight);
        } else {
            canvas().drawHorizontalLine(plate.left + 1, plate.right - 2, plate.top + 1, kRuleLight);
        }
    }
    for (const Target tab : {Target::CitizensTab, Target::ProductionTab}) {
        // The hover colour counts only for the closed tab; the open one keeps the selected colour
        // even under the pointer.
        const engine::Colour unselected = tab == m_hovered ? interface::kHoveredText : kBlack;
        useFont(m_context, canvas(), kTabFont, tab == m_page ? interface::kSelectedText : unselected);
        canvas().drawText(tabTitle(tab), tabRect(tab).topLeft());
    }
}

Rect GovernorScreen::tabPlate(Target tab) const
{
    const Rect words = tabRect(tab);
    // The citizens words start at 5, and 5 - 4 = 1 is held to 2. The bottom edge is exclusive, so
    // the plate reaches down over the rule's dark line at 66.
    return {std::max(words.left - kTabPadding, kTabLeftmost), kTabTop, words.right + kTabPadding, kRuleY + 1};
}

void GovernorScreen::drawRowLabels()
{
    useFont(m_context, canvas(), 14, kBlack);
    const int firstLine = m_page == Target::CitizensTab ? kDutyLines : kBuildLines;
    for (int row = 0; row < std::ssize(shownOrders()); ++row) {
        canvas().drawParagraph(m_labels[firstLine + row], inRow(kFirstLabel, row), kLabelWidth);
        canvas().drawText(m_labels[kJoiningWordLine], inRow(kFirstJoiningWord, row));
    }
    canvas().drawText(m_context.label(rules::Label::GovernorDefault), kCheckBoxCaption);
}

} // namespace screens
