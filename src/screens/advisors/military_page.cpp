/*
 * Runs the military page: it picks a nation to compare, gathers both nations' lists, draws them
 * and answers the pointer. `prepare` settles the compared nation and calls `gather`, which refills
 * `m_lists` and ends in `updateBars`, where scroll positions are limited and bars shown or hidden.
 * Drawing and `hitTest` both place the icons of a row through `layOutRow`, so they agree on where
 * each one stands. Handlers change the scroll positions, the chosen lists or the game itself, then
 * redraw; after a change to units or builds, `gather` has to run first, because the lists are a
 * snapshot.
 */
#include "screens/advisors/military_page.h"

#include "base/math.h"
#include "engine/graphics/font.h"
#include "engine/widgets/menu.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/production_menu.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_style.h"
#include "platform/backend.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/military_layout.h"
#include "screens/advisors/page_colours.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Colour;
using engine::Point;
using engine::Rect;
using military::Compared;
using military::Local;
using enum MilitaryLabel;
using namespace military::layout;

constexpr auto kCrossedToggle = Colour::raw(0x01D7);

// The inverse of the split in the mouse handlers: the compared side's types give 1 * 2 + 1 = 3,
// which is `ComparedTypes`, and 3 / 2 = 1 with a remainder of 1 leads back to the same side and
// list.
int toggleFor(military::Side side, bool cities)
{
    return side * 2 + (cities ? 0 : 1);
}

} // namespace

// The row bars are written out once for each side, in the order of `Side`, so another side would
// need another entry here.
MilitaryAdvisorScreen::MilitaryAdvisorScreen(AdvisorScreen& screen)
    : AdvisorPage(screen, interface::Advisor::Military, "MILITARY_ADVISOR"),
      m_labels(context().labels(), "MILITARY_ADVISOR"),
      m_listBars(engine::arrayOf<engine::ScrollBar, military::kSides>(engine())),
      m_rowBars{engine::arrayOf<engine::ScrollBar, kRows>(engine()),
                engine::arrayOf<engine::ScrollBar, kRows>(engine())},
      m_boxBars(engine::arrayOf<engine::ScrollBar, military::kBoxes>(engine()))
{}

// The bars are set up between the switch to the small art and the switch back to the large, so a
// new bar of this page belongs between those two calls. All of them start hidden; `updateBars`
// shows the ones that have something to scroll. The callbacks capture `side`, `row` and `box` by
// value because the loop variables are gone by the time a bar is moved.
void MilitaryAdvisorScreen::loadArt()
{
    AdvisorPage::loadArt();
    interface::useSmallScrollBarArt(context());
    for (const Side side : {Local, Compared}) {
        engine::ScrollBar& list = m_listBars[side];
        list.setup(kSideLayouts[side].listBar, *this, side);
        list.setPage(kRows);
        list.changeCallback = [this, side](int, int position) {
            firstRow(side) = position;
            // Row offsets belong to places on the page and not to particular cities or types. Once
            // other rows stand in those places the offsets mean nothing, so they go back to 0,
            // here for both sides and both kinds of list.
            for (auto& each : m_rowScroll)
                for (auto& mode : each)
                    mode.fill(0);
            redraw();
        };
        list.hide();
        for (int row = 0; row < kRows; ++row) {
            engine::ScrollBar& bar = m_rowBars[side][row];
            bar.setupHorizontal(kSideLayouts[side].rowBar + Point{0, kRowStep * row}, kSideLayouts[side].rowBarLength,
                                *this, row);
            bar.changeCallback = [this, side, row](int, int position) {
                rowScroll(side, row) = position;
                redraw();
            };
            bar.hide();
        }
    }
    for (int box = 0; box < military::kBoxes; ++box) {
        engine::ScrollBar& bar = m_boxBars[box];
        bar.setupHorizontal(kBoxes[box].bar, kBoxes[box].barLength, *this, box);
        bar.changeCallback = [this, box](int, int position) {
            m_boxScroll[box] = position;
            redraw();
        };
        bar.hide();
    }
    interface::useLargeScrollBarArt(context());
}

// Drops all that refers to a nation, unit or position of the old game. The choice between cities
// and types is kept, and `m_lists` stays as it is until `prepare` gathers again.
void MilitaryAdvisorScreen::forgetGame()
{
    m_hovered = m_crossHairFor = {};
    m_compared = -1;
    m_cityTop = m_typeTop = {};
    m_rowScroll = {};
    m_boxScroll = {};
    m_rowMax = {};
    m_boxMax = {};
}

void MilitaryAdvisorScreen::prepare()
{
    m_hovered = m_crossHairFor = {};
    screen().refreshTerritory();
    const rules::GameState& state = game();
    const rules::Leader& viewer = player();
    // A compared nation that has died out is dropped, and the first living one that the viewer has
    // contact with takes its place. If there is none, `m_compared` stays -1 and the compared side
    // stays empty. The range test comes before the lookup in the set of living nations.
    if (m_compared != -1 && !(base::inRange(m_compared, core::kPlayerSlots) && state.livingNations().has(m_compared)))
        m_compared = -1;
    if (m_compared == -1) {
        for (const int other : state.livingNations()) {
            if (other != viewer.id && viewer.hasContact(other)) {
                m_compared = other;
                break;
            }
        }
    }
    gather();
    AdvisorPage::prepare();
}

// Has to run after anything that can remove a unit or city or change a build. `updateBars` comes
// last, since it measures the fresh lists.
void MilitaryAdvisorScreen::gather()
{
    m_lists = military::gatherLists(game(), player().id, m_compared);
    // A city or unit that has gone is no longer pointed at.
    if (m_hovered.unit >= 0 && !game().units.objectAt(m_hovered.unit))
        m_hovered = {};
    if (m_hovered.city >= 0 && !game().cities.objectAt(m_hovered.city))
        m_hovered = {};
    updateBars();
}

// The reference points into `m_lists` and does not outlive the next `gather`.
const std::vector<military::Row>& MilitaryAdvisorScreen::rowsOf(Side side) const
{
    const military::SideLists& lists = m_lists.sides[side];
    return m_showCities[side] ? lists.cities : lists.types;
}

// Each kind of list keeps its own position, so switching from cities to types and back returns to
// the same place. The reference depends on `m_showCities` at the time of the call and must not be
// held across a switch.
int& MilitaryAdvisorScreen::firstRow(Side side)
{
    return m_showCities[side] ? m_cityTop[side] : m_typeTop[side];
}

int MilitaryAdvisorScreen::firstRow(Side side) const
{
    return m_showCities[side] ? m_cityTop[side] : m_typeTop[side];
}

// Index 0 holds the offsets of the city list, 1 those of the type list.
int& MilitaryAdvisorScreen::rowScroll(Side side, int row)
{
    return m_rowScroll[side][m_showCities[side] ? 0 : 1][row];
}

int MilitaryAdvisorScreen::rowScroll(Side side, int row) const
{
    return m_rowScroll[side][m_showCities[side] ? 0 : 1][row];
}

std::optional<int> MilitaryAdvisorScreen::spotAt(Point at) const
{
    for (int spot = 0; spot < std::ssize(kSpots); ++spot) {
        if (pointInRect(kSpots[spot], at))
            return spot;
    }
    return std::nullopt;
}

// Adds the icons that fit to `spots` and returns how many do not show, on the left and on the
// right together; that sum is the range of the row's scroll bar. The local icon cell runs from 183
// to 529, so ten icons of 32 fit. With 15 units and no build the result is 5, whether the row is
// scrolled by 0 (none skipped, five over) or by 5 (five skipped, none over), so the range holds
// still while the player scrolls.
int MilitaryAdvisorScreen::layOutRow(Side side, int row, std::vector<IconSpot>& spots) const
{
    const std::vector<military::Row>& rows = rowsOf(side);
    const int index = firstRow(side) + row;
    if (index < 0 || index >= std::ssize(rows))
        return 0;
    const military::Row& listed = rows[index];
    const Rect cell = iconCell(side, row);
    // Builds of the compared nation show only if the viewer may see all of its forces. For the
    // local side the test always holds.
    const bool showsBuild =
        listed.build && military::revealsAll(game(), player(), isCompared(side) ? m_compared : player().id);
    // A city's build takes the last place, when there is room for it.
    const int right = showsBuild && cell.width() >= kIcon ? cell.right - kIcon : cell.right;
    // Limited to the number of units, as the offset may date from a longer row.
    const int skipped = std::min(rowScroll(side, row), static_cast<int>(listed.units.size()));
    int leftOut = skipped;
    int x = cell.left;
    for (int each = skipped; each < std::ssize(listed.units); ++each) {
        // The loop goes on past the last icon that fits, because each further unit still has to be
        // counted.
        if (x + kIcon > right) {
            ++leftOut;
            continue;
        }
        spots.push_back({Rect::at(x, cell.top + (cell.height() - kIcon) / 2, kIcon, kIcon), {listed.units[each], -1}});
        x += kIcon;
    }
    if (showsBuild) {
        // `right` is smaller than the cell's edge only when a place was set aside above; otherwise
        // the build counts as one more thing that does not show. Its spot carries the city and no
        // unit, which is how drawing and clicks tell it from a unit's icon.
        if (right < cell.right)
            spots.push_back({Rect::at(right, cell.top + 5, kIcon, kIcon), {-1, listed.city}});
        else
            ++leftOut;
    }
    return leftOut;
}

void MilitaryAdvisorScreen::updateBars()
{
    for (const Side side : {Local, Compared}) {
        const int count = isCompared(side) && m_compared <= 0 ? 0 : static_cast<int>(rowsOf(side).size());
        const int last = std::max(0, count - kRows);
        // This has to be settled before the rows are measured below, since `layOutRow` starts from
        // it.
        firstRow(side) = std::min(firstRow(side), last);
        engine::ScrollBar& bar = m_listBars[side];
        if (last > 0) {
            bar.setRange(0, last);
            bar.setPosition(firstRow(side));
        }
        setShown(bar, last > 0);
        for (int row = 0; row < kRows; ++row) {
            std::vector<IconSpot> spots;
            const int leftOut = isCompared(side) && m_compared <= 0 ? 0 : layOutRow(side, row, spots);
            const int hidden = leftOut;
            // Kept for the mouse wheel, which limits its steps by it.
            m_rowMax[side][row] = hidden;
            engine::ScrollBar& rowBar = m_rowBars[side][row];
            if (hidden > 0) {
                rowBar.setRange(0, hidden);
                rowBar.setPosition(rowScroll(side, row));
            }
            setShown(rowBar, hidden > 0);
        }
    }
    for (int box = 0; box < military::kBoxes; ++box) {
        const int entries = static_cast<int>(m_lists.boxes[box].size());
        // Five entries in a box with three places give 2, so the offset runs from 0 to 2. A box
        // that has lost entries is pulled back to its new end on the next line.
        m_boxMax[box] = std::max(0, entries - kBoxes[box].page);
        m_boxScroll[box] = std::min(m_boxScroll[box], m_boxMax[box]);
        if (m_boxMax[box] > 0) {
            m_boxBars[box].setRange(0, m_boxMax[box]);
            m_boxBars[box].setPosition(m_boxScroll[box]);
        }
        setShown(m_boxBars[box], m_boxMax[box] > 0);
    }
}

// Clears the bars of the old list before `updateBars` shows those that the new one needs.
void MilitaryAdvisorScreen::hideRowBars()
{
    for (auto& side : m_rowBars)
        for (engine::ScrollBar& bar : side)
            setShown(bar, false);
}

// Finds what is under the pointer, asking the leader strip first, then the boxes, then the rows.
// The whole strip answers with the first leader, wherever in it the pointer is. An empty target
// has -1 for both unit and city.
MilitaryTarget MilitaryAdvisorScreen::hitTest(Point at) const
{
    if (pointInRect(kLeaderStrip, at))
        return {m_lists.leaders.empty() ? -1 : m_lists.leaders.front(), -1};
    for (int box = 0; box < military::kBoxes; ++box) {
        const BoxLayout& layout = kBoxes[box];
        // The last two boxes belong to the compared nation, which is why `Box` must list them
        // after the viewer's own.
        if (!pointInRect(layout.hitArea, at) || (box >= military::TheirsAbroad && m_compared <= 0))
            continue;
        for (int entry = 0; entry < layout.page; ++entry) {
            const int left = layout.hitArea.left + kBoxHitStep * entry;
            // Only a narrow band of each entry answers. In the first box, whose area starts at
            // 156, the bands are 156 to 173, 217 to 233 and 277 to 293; between them nothing is
            // hit. The first entry needs no left limit, as the area has been tested already.
            const bool inBand = entry == 0 ? at.x < left + kBoxHitWidth : at.x > left && at.x < left + kBoxHitWidth;
            const int index = entry + m_boxScroll[box];
            if (inBand && index < std::ssize(m_lists.boxes[box]))
                return {m_lists.boxes[box][index], -1};
        }
        return {};
    }
    for (const Side side : {Local, Compared}) {
        if (isCompared(side) && m_compared <= 0)
            continue;
        for (int row = 0; row < kRows; ++row) {
            const int index = firstRow(side) + row;
            // Rows are filled from the top, so after the first empty one there are no more.
            if (index >= std::ssize(rowsOf(side)))
                break;
            // The name of a city stands for the city; the name of a unit type stands for nothing
            // that can be shown on the map.
            if (pointInRect(nameCell(side, row), at))
                return m_showCities[side] ? MilitaryTarget{-1, rowsOf(side)[index].city} : MilitaryTarget{};
            std::vector<IconSpot> spots;
            layOutRow(side, row, spots);
            for (const IconSpot& spot : spots) {
                if (pointInRect(spot.area, at))
                    return spot.target;
            }
        }
    }
    return {};
}

// The reverse of `hitTest` for the rows: it gives the area of a target's icon, or an empty one if
// the icon is scrolled away or stands in a box or the strip. A city target matches its build icon
// only, as the spots of units carry no city. No test for a compared nation is needed, because its
// lists are empty without one.
Rect MilitaryAdvisorScreen::iconRect(const MilitaryTarget& target) const
{
    for (const Side side : {Local, Compared}) {
        for (int row = 0; row < kRows; ++row) {
            std::vector<IconSpot> spots;
            layOutRow(side, row, spots);
            for (const IconSpot& spot : spots) {
                if (spot.target == target)
                    return spot.area;
            }
        }
    }
    return {};
}

// Drawing

void MilitaryAdvisorScreen::draw()
{
    drawBackground(m_labels[Title]);
    drawTerritory();
    drawHeaders();
    drawStatistics();
    drawListHeaders();
    drawLeaders();
    drawBoxes();
    drawList(Local);
    // `drawRow` looks up the compared nation's leader by this slot, so it must not be reached
    // without one.
    if (m_compared > 0)
        drawList(Compared);
    drawDialogBox();
}

// Marks the hovered unit or city on the small map, but only if the viewer may know where it is;
// otherwise the advisor says that it cannot be seen. With nothing hovered the map is drawn without
// a mark and without that remark.
void MilitaryAdvisorScreen::drawTerritory()
{
    std::optional<core::TilePos> marked;
    const rules::GameState& state = game();
    if (const rules::Unit* unit = state.units.objectAt(m_hovered.unit)) {
        if (military::showsUnit(state, player(), *unit))
            marked = unit->pos;
    } else if (const rules::City* city = state.cities.objectAt(m_hovered.city)) {
        if (military::revealsAll(state, player(), city->ownerId))
            marked = city->pos();
    }
    const bool seen = marked.has_value() || (m_hovered.unit < 0 && m_hovered.city < 0);
    if (!seen) {
        // The remark is also reached when a hovered id finds no object, since `marked` stays empty
        // then too.
        advice().setTextFrom(interface::Advisor::Military, m_labels[CannotSee]);
    } else if (marked && std::exchange(m_crossHairFor, m_hovered) != m_hovered) {
        context().playSound(rules::Sound::Grid);
    }
    screen().drawTerritory(canvas(), kTerritory, marked);
}

void MilitaryAdvisorScreen::drawHeaders()
{
    const auto nationTitle = [&](const rules::Leader& nation) {
        return m_labels[Of] + " " + nation.nationAdjective().text + " " +
               game().scenario.governments[nation.governmentId].name;
    };
    useFont(16, ink::kBlack);
    canvas().drawTextInRect(nationTitle(player()), kLocalHeader);
    canvas().setTextColours(m_compareHovered ? interface::kHoveredText : ink::kBlack);
    canvas().drawTextInRect(m_compared > 0 ? nationTitle(game().leader(m_compared)) : m_labels[NoneCompared],
                            kSpots[CompareHeader]);
    if (m_compared > 0) {
        const bool war = player().isAtWarWith(m_compared);
        useFont(12, war ? ink::kRed : ink::kGreen);
        canvas().drawText(m_labels[war ? AtWar : AtPeace], kWarWord);
    }
}

void MilitaryAdvisorScreen::drawStatistics()
{
    const rules::Leader& nation = player();
    const int foreignPeople = static_cast<int>(std::ranges::count_if(
        nation.units(), [&](const rules::Unit& unit) { return military::isOfForeignPeople(game(), unit); }));
    const int government = nation.governmentId;
    useFont(14, ink::kBlue);
    canvas().drawText(m_labels[Units], {427, 96});
    // Units of other peoples are taken off the total: 20 units with 3 of them foreign show as 17.
    canvas().drawTextCentredInWidth(std::to_string(nation.unitCount - foreignPeople), {427, 115}, 68);
    canvas().setTextColours(ink::kGreen);
    canvas().drawText(m_labels[FreeSupport], {416, 146});
    canvas().drawTextCentredInWidth(std::to_string(rules::unitSupportAllowance(nation, government).freeUnits),
                                    {401, 166}, 120);
    canvas().setTextColours(ink::kRed);
    canvas().drawText(m_labels[SupportCost], {400, 196});
    canvas().drawTextCentredInWidth(std::to_string(nation.unitSupportGold(government)) + " " + m_labels[GoldPerTurn],
                                    {396, 215}, 130);
}

void MilitaryAdvisorScreen::drawListHeaders()
{
    for (const Side side : {Local, Compared}) {
        useFont(12, ink::kBlack);
        canvas().drawText(m_labels[List], kSideLayouts[side].listHeader);
        canvas().drawText(m_labels[Or], kSideLayouts[side].listHeader + Point{76, 0});
        for (const bool cities : {true, false}) {
            const int toggle = toggleFor(side, cities);
            // The list on show takes precedence over the pointer, so its own toggle never lights
            // up. An empty `m_hoveredToggle` equals no toggle.
            const Colour ink = m_showCities[side] == cities ? kCrossedToggle
                               : m_hoveredToggle == toggle  ? interface::kHoveredText
                                                            : ink::kBlack;
            canvas().setTextColours(ink);
            const Rect area = kSpots[toggle];
            canvas().drawTextCentredInWidth(m_labels[cities ? Cities : Types], {area.left, area.top + 2}, area.width());
        }
    }
}

void MilitaryAdvisorScreen::drawLeaders()
{
    useFont(14, ink::kBlack);
    canvas().drawText(m_labels[Leaders], kLeadersCaption);
    const auto& leaders = m_lists.leaders;
    const int step = iconStep(static_cast<int>(leaders.size()), kLeaderStripWidth, kIcon);
    const rules::Unit* named = nullptr;
    for (int index = 0; index < std::ssize(leaders); ++index) {
        const rules::Unit* leader = game().units.objectAt(leaders[index]);
        if (!leader)
            continue;
        context().art().drawUnitIcon(canvas(), *leader, kFirstLeader + Point{index * step, 0});
        // The first leader that still exists gives the caption, unless the pointer is on another
        // one of them.
        if (!named || leader->id == m_hovered.unit)
            named = leader;
    }
    if (named) {
        useFont(12, ink::kBlack);
        canvas().drawTextInRect(fitText(context().fonts().small(), named->name, kLeaderName.width()), kLeaderName);
    }
}

void MilitaryAdvisorScreen::drawBoxes()
{
    useFont(10, ink::kBlack);
    const auto caption = [&](int box, const std::string& text) {
        canvas().drawTextCentredInWidth(text, {kBoxes[box].captionLeft, kBoxCaptionY}, kBoxes[box].captionWidth);
    };
    // Two sets of names meet here: `military::OursAbroad` is the box, while the bare `OursAbroad`
    // is the label from `MilitaryLabel`. In the same way `military::kBoxes` is the number of boxes
    // and the bare `kBoxes` their layout table.
    caption(military::OursAbroad, m_labels[OursAbroad]);
    caption(military::OurPeopleAbroad, m_labels[OurPeopleAbroad]);
    if (m_compared > 0) {
        const std::string noun = game().leader(m_compared).nationNoun().text;
        caption(military::TheirsAbroad, m_labels[TheirsBefore] + " " + noun + " " + m_labels[TheirsAfter]);
        caption(military::TheirPeopleAbroad, m_labels[TheirsBefore] + " " + noun + " " + m_labels[TheirPeopleAfter]);
    }

    const rules::GameState& state = game();
    interface::InterfaceArt& art = context().art();
    const engine::Font& font = useFont(10, ink::kBlack);
    for (int box = 0; box < military::kBoxes; ++box) {
        const auto& entries = m_lists.boxes[box];
        const BoxLayout& layout = kBoxes[box];
        // The boxes of units serving the viewer or the compared nation name the people that each
        // unit comes from. The other two hold units of one known people, so they name the nation
        // that each unit serves.
        const bool byPeople = box == military::OursAbroad || box == military::TheirsAbroad;
        for (int entry = 0; entry < layout.page; ++entry) {
            const int index = entry + m_boxScroll[box];
            const rules::Unit* unit = index < std::ssize(entries) ? state.units.objectAt(entries[index]) : nullptr;
            if (!unit)
                continue;
            // Negative when no player leads that people any more. The icon is then drawn without a
            // nation's colours, and a box that names peoples leaves the name blank.
            const int people = rules::findPlayerByRace(state, unit->nationality);
            const int x = layout.entriesLeft + kBoxStep * entry;
            const rules::Leader* named =
                byPeople ? (people >= 0 ? &state.leader(people) : nullptr) : &state.leader(unit->owner);
            // The colours are those of the unit's people in all four boxes, even where the name
            // below is the owner's.
            const rules::Leader* dressed = byPeople ? named : (people >= 0 ? &state.leader(people) : nullptr);
            const engine::Sprite& icon = art.unitIcon(state.scenario, unit->type, unit->leader().era);
            if (dressed)
                icon.draw(canvas(), {x, kBoxIconY}, art.playerColours.dress(icon.palette(), dressed->colour));
            else
                icon.draw(canvas(), {x, kBoxIconY});
            // A people that leads no nation any more has no name to give.
            const std::string name =
                named ? (byPeople ? named->nationAdjective().text : named->nationNoun().text) : std::string();
            canvas().drawText(fitText(font, name, kBoxNameWidth), {x, kBoxNameY});
        }
    }
}

void MilitaryAdvisorScreen::drawList(Side side)
{
    // In this case the list of cities was left empty when it was gathered, and the remark explains
    // why.
    if (isCompared(side) && m_showCities[side] && !military::revealsAll(game(), player(), m_compared))
        advice().setTextFrom(interface::Advisor::Military, m_labels[CannotSee]);
    for (int row = 0; row < kRows; ++row)
        drawRow(side, row);
}

void MilitaryAdvisorScreen::drawRow(Side side, int row)
{
    const std::vector<military::Row>& rows = rowsOf(side);
    const int index = firstRow(side) + row;
    if (index >= std::ssize(rows))
        return;
    const military::Row& listed = rows[index];
    const rules::GameState& state = game();
    const rules::Leader& owner = isCompared(side) ? state.leader(m_compared) : player();
    const Rect name = nameCell(side, row);
    const engine::Font& font = useFont(12, ink::kBlack);
    canvas().drawText(fitText(font, listed.name, kNameWidth), {name.left + 10, name.top + kTextDrop});
    if (!m_showCities[side])
        canvas().drawText(m_labels[Open] + std::to_string(listed.count) + m_labels[Close],
                          {name.left - 15, name.top + kTextDrop});

    std::vector<IconSpot> spots;
    layOutRow(side, row, spots);
    interface::InterfaceArt& art = context().art();
    for (const IconSpot& spot : spots) {
        if (const rules::Unit* unit = state.units.objectAt(spot.target.unit)) {
            // A build's spot holds -1 for its unit, so the lookup fails and the branch for the
            // city takes over.
            art.drawUnitIcon(canvas(), *unit, spot.area.topLeft());
        } else if (const rules::City* city = state.cities.objectAt(spot.target.city); city && listed.build) {
            const engine::Sprite& icon = art.unitIcon(state.scenario, *listed.build, owner.era);
            icon.draw(canvas(), spot.area.topLeft(), art.playerColours.dress(icon.palette(), owner.colour));
            useFont(8, ink::kBlue);
            const int turns = city->turnsToComplete(rules::Build::unit(*listed.build));
            canvas().drawText(std::to_string(turns) + " " + m_labels[TurnsLeft], spot.area.topLeft() - Point{0, 5});
        }
    }
}

// Input

void MilitaryAdvisorScreen::onMouseMove(Point at)
{
    std::optional<int> toggle;
    const std::optional<int> spot = spotAt(at);
    if (spot && *spot <= ComparedTypes) {
        const auto side = static_cast<Side>(*spot / 2);
        const bool cities = *spot % 2 == 0;
        // The toggle of the list already on show does not count as hovered, since a click on it
        // would do nothing.
        if (m_showCities[side] != cities)
            toggle = *spot;
    }
    // Here and below, the exchange stores the new state and compares the old one with it, so the
    // page is redrawn only when something changes and not at every movement.
    if (std::exchange(m_hoveredToggle, toggle) != toggle)
        redraw();
    const bool overHeader = spot == CompareHeader;
    if (std::exchange(m_compareHovered, overHeader) != overHeader)
        redraw();
    showLinkCursor(context(), *this, spot == GovernmentArea || spot == LeadersBox);

    const MilitaryTarget target = hitTest(at);
    if (std::exchange(m_hovered, target) != target)
        redraw();
    screen().hoverTab(at);
}

// The screen may still be up after `hide`, so the map is moved only once it is really gone.
void MilitaryAdvisorScreen::closeAndCentre(core::TilePos pos)
{
    screen().hide();
    if (!screen().isShown())
        context().mainScreen().view().centreOn(pos);
}

// Both kinds of list are already in `m_lists`, so a switch only needs the bars measured again, not
// a new `gather`. The mode must change before `updateBars`, which reads the positions through it.
void MilitaryAdvisorScreen::setShowCities(Side side, bool cities)
{
    if (m_showCities[side] == cities)
        return;
    context().playSound(rules::Sound::Select);
    m_showCities[side] = cities;
    hideRowBars();
    updateBars();
    redraw();
}

void MilitaryAdvisorScreen::onLeftClick(Point at)
{
    onAdvisorClick(at);
    const std::optional<int> spot = spotAt(at);
    // The strip overlaps `LeadersBox`, so it has to be tested before the spots, and it ends the
    // click even when there is no leader.
    if (pointInRect(kLeaderStrip, at)) {
        // Every leader stands in the strip; the map goes to the last of them.
        if (const rules::Unit* leader = game().units.objectAt(m_lists.leaders.empty() ? -1 : m_lists.leaders.back()))
            closeAndCentre(leader->pos);
        return;
    }
    if (!spot) {
        const MilitaryTarget target = hitTest(at);
        rules::GameState& state = game();
        if (const rules::Unit* unit = state.units.objectAt(target.unit)) {
            if (military::showsUnit(state, player(), *unit))
                closeAndCentre(unit->pos);
        } else if (rules::City* city = state.cities.objectAt(target.city); city && city->ownerId == player().id) {
            screen().stepAside([city] { city->refreshScreen(); });
        }
        return;
    }
    if (*spot <= ComparedTypes) {
        setShowCities(static_cast<Side>(*spot / 2), *spot % 2 == 0);
    } else if (*spot == CompareHeader) {
        chooseComparedPlayer();
        // Positions from the former nation's lists are cleared before `gather`, whose `updateBars`
        // would otherwise measure the new rows with them. This happens even if the menu was closed
        // without a choice.
        m_cityTop[Compared] = m_typeTop[Compared] = 0;
        m_rowScroll[Compared] = {};
        hideRowBars();
        gather();
        giveAdvice();
        redraw();
    }
}

void MilitaryAdvisorScreen::chooseComparedPlayer()
{
    redraw();
    engine::Menu menu(engine());
    menu.reset();
    menu.setName("compared player menu");
    // The item's id is the player's slot, so the chosen id can be stored as it is. With no nation
    // to offer the menu is not opened, and closing it without a choice keeps the former nation.
    for (const int other : game().livingNations()) {
        if (other != player().id && player().hasContact(other))
            menu.addItem(other, game().leader(other).nationAdjective().text + " " + m_labels[Compare]);
    }
    if (menu.itemCount() == 0)
        return;
    menu.popUp(localToScreen(kCompareMenu));
    if (const std::optional<int> chosen = menu.chosenId())
        m_compared = *chosen;
}

void MilitaryAdvisorScreen::onRightClick(Point at)
{
    hideHint();
    const MilitaryTarget target = hitTest(at);
    const std::optional<int> spot = spotAt(at);
    rules::GameState& state = game();
    if (spot == GovernmentArea)
        return openEncyclopedia(player().governmentId, interface::PageCategory::Government);
    rules::Unit* unit = state.units.objectAt(target.unit);
    // Over the strip with a leader in it, the target is that leader and the unit menu opens
    // instead; elsewhere in the box there is no target and the article opens.
    if (spot == LeadersBox && !unit)
        return openEncyclopedia("GCON_Leaders");
    if (unit) {
        unitMenu(at, *unit);
    } else if (rules::City* city = state.cities.objectAt(target.city); city && city->ownerId == player().id) {
        interface::showProductionMenu(context(), *city, localToScreen(at));
        // The city may be building something else now, and the rows hold a copy of the build.
        gather();
        redraw();
    }
}

void MilitaryAdvisorScreen::unitMenu(Point at, rules::Unit& unit)
{
    // These names hide the labels of the same name inside this method, so the labels are written
    // with `MilitaryLabel::` in front.
    enum Item { Activate = 0, Fortify = 1, Disband = 2, Upgrade = 3, Encyclopedia = 8 };
    const core::RuleSet& rules = game().scenario;
    const core::UnitType& type = unit.unitType();
    engine::Menu menu(engine());
    menu.reset();
    menu.setName("military unit menu");
    // Units of other nations and units inside an army get no orders, only the encyclopedia entry
    // at the end.
    if (unit.owner == player().id && !unit.getArmy()) {
        const bool fortified = unit.order == rules::UnitOrder::Fortified;
        std::string line = context().label(fortified ? rules::Label::Wake : rules::Label::Activate) + " " + type.name +
                           "  " + std::to_string(unit.getAttackStrength());
        if (type.bombardStrength > 0)
            line += "(" + std::to_string(type.bombardStrength) + ")";
        // Moves are counted in parts of a full step, and this many parts make one. The limit of 1
        // prevents a division by zero. An attack of 4, bombardment of 8, defence of 2 and 3 of 3
        // parts left at a rate of 3 read "4(8).2.1/1"; with 2 parts left the division rounds down
        // to "0/1".
        const int scale = std::max(1, rules.rules.roadMovementRate);
        line += "." + std::to_string(unit.getDefenceStrength()) + "." + std::to_string(unit.movesLeft() / scale) + "/" +
                std::to_string(unit.getMaxMoves() / scale);
        menu.addItem(Activate, line);
        if (unit.canPerformAction(core::OrderFlag::Disband))
            menu.addItem(Disband, m_labels[MilitaryLabel::Disband]);
        if (!fortified && unit.canPerformAction(core::OrderFlag::Fortify))
            menu.addItem(Fortify, m_labels[MilitaryLabel::Fortify]);
        if (unit.canPerformAction(core::OrderFlag::Upgrade)) {
            menu.addItem(Upgrade, m_labels[UpgradeTo] + " " + rules.unitTypes[unit.getUpgradeType()].name + " " +
                                      m_labels[Open] + std::to_string(unit.getUpgradeCost()) + " " + m_labels[Gold] +
                                      m_labels[Close]);
        }
    }
    menu.addItem(Encyclopedia, m_labels[MilitaryLabel::Encyclopedia] + " " + type.name);
    menu.popUp(localToScreen(at));
    const std::optional<int> chosen = menu.chosenId();
    if (!chosen)
        return;
    switch (*chosen) {
    case Activate: {
        const core::TilePos pos = unit.pos;
        closeAndCentre(pos);
        // If the advisor is still up, the unit is left as it was.
        if (!screen().isShown())
            unit.activate();
        return;
    }
    case Fortify: unit.setOrder(rules::UnitOrder::Fortified); break;
    case Disband: unit.disbandInCity(); break;
    case Upgrade: unit.upgrade(false); break;
    case Encyclopedia:
        if (type.has(core::Ability::Leader))
            openEncyclopedia("GCON_Leaders");
        else
            openEncyclopedia(unit.type, interface::PageCategory::UnitType);
        return;
    default: return;
    }
    // The unit may be gone, or be another now: nothing of it is kept.
    gather();
    redraw();
}

// Moves one thing by one step: the list when its bar shows and Shift is up, otherwise the row or
// box under the pointer. A positive delta goes back towards the start. The upper limits come from
// the last `updateBars`, which is run again after the change.
void MilitaryAdvisorScreen::onMouseWheel(int delta, Point at)
{
    hideHint();
    const Side side = at.x > 511 ? Compared : Local;
    const bool shift = platform::backend().modifiers().has(platform::Modifier::Shift);
    if (isCompared(side) && m_compared <= 0)
        return;
    if (!shift && m_listBars[side].isShown()) {
        const int last = std::max(0, static_cast<int>(rowsOf(side).size()) - kRows);
        firstRow(side) = std::clamp(firstRow(side) + (delta < 1 ? 1 : -1), 0, last);
        // The rows have moved to other places, so the offsets are cleared just as when the list's
        // bar is dragged.
        m_rowScroll = {};
        updateBars();
        redraw();
        return;
    }
    for (int row = 0; row < kRows; ++row) {
        if (pointInRect(rowRect(side, row), at)) {
            int& offset = rowScroll(side, row);
            offset = std::clamp(offset + (delta > 0 ? -1 : 1), 0, m_rowMax[side][row]);
        }
    }
    // The ranges follow the captions in `kBoxes`: 134 + 184 = 318 and 318 + 168 = 486 on the left,
    // 588 + 184 = 772 and 772 + 168 = 940 on the right. On a shared edge such as 318 the first box
    // wins.
    if (at.y >= 650 && at.y <= 700) {
        std::optional<int> box;
        if (side == Local)
            box = at.x >= 134 && at.x <= 318   ? military::OursAbroad
                  : at.x >= 318 && at.x <= 486 ? std::optional<int>(military::OurPeopleAbroad)
                                               : std::nullopt;
        else
            box = at.x >= 588 && at.x <= 772   ? military::TheirsAbroad
                  : at.x >= 772 && at.x <= 940 ? std::optional<int>(military::TheirPeopleAbroad)
                                               : std::nullopt;
        if (box)
            m_boxScroll[*box] = std::clamp(m_boxScroll[*box] + (delta > 0 ? -1 : 1), 0, m_boxMax[*box]);
    }
    updateBars();
    redraw();
}

} // namespace screens
