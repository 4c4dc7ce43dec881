/*
 * Gathers the wonders that stand or are being built and shows them as a modal, scrolled page of
 * boxes. The list is taken once, in the constructor; drawing, clicks and pointer moves all find
 * their entry through the same scroll position, so a click reaches the wonder that is drawn there.
 * Entries hold ids, and the city and its owner are looked up again whenever a box is drawn. A
 * function key that closes the window is kept until the modal loop has ended, and open() then
 * passes it on.
 */
#include "screens/advisors/wonders_screen.h"

#include "engine/graphics/gl_overlay.h"
#include "interface/context.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/drawing.h"

#include <array>
#include <utility>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;

// Within a box.
constexpr int kNameY = 24;
constexpr Point kFirstLine{176, 86};
constexpr Point kLineStep{0, 25};
constexpr int kLineWidth = 174;

/// Around the picture, in black.
constexpr std::array<std::pair<Point, Point>, 4> kPictureFrame{{
    {{26, 48}, {156, 48}},
    {{27, 48}, {27, 176}},
    {{26, 176}, {154, 176}},
    {{155, 48}, {155, 176}},
}};

constexpr int kColourShare = 50;
constexpr engine::DrawScale kHalfSize{1, 1, 2};

/// The first of the player's cities that is building the wonder.
const rules::City* cityBuilding(const rules::Leader& player, int wonder)
{
    // The search stops at the first match, so a nation that builds the same wonder in several
    // cities gets one entry, not one for each city.
    for (const rules::City& city : player.cities()) {
        if (city.getProduction() == rules::Build::improvement(wonder))
            return &city;
    }
    // knownWonders() uses the result without a test, so it asks isBuildingImprovement() first.
    return nullptr;
}

} // namespace

std::vector<WonderEntry> knownWonders(const rules::Leader& viewer)
{
    const rules::GameState& state = viewer.state;
    std::vector<WonderEntry> entries;
    // Wonders in the outer loop and players in the inner one give the promised order without a
    // sort.
    for (int wonder = 0; wonder < std::ssize(state.scenario.buildings); ++wonder) {
        if (!state.scenario.buildings[wonder].isWonder())
            continue;
        for (const int slot : state.game.livingPlayers) {
            const rules::Leader& player = state.leader(slot);
            // A held wonder names the city that built it: any other city of the holder's has no year of completion.
            if (player.ownsWonder(wonder))
                entries.push_back({wonder, state.game.wonderCity(wonder), true});
            // Tested only for wonders under construction: a finished one is listed above even if
            // its holder is unknown to the viewer. The viewer's own slot is let through without
            // asking for contact.
            const bool isKnown = slot == viewer.id || viewer.hasContact(slot);
            if (isKnown && player.isBuildingImprovement(wonder))
                entries.push_back({wonder, cityBuilding(player, wonder)->id, false});
        }
    }
    return entries;
}

WondersAdvisorScreen::WondersAdvisorScreen(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_labels(context.labels(), "WONDER_WIN"),
      m_entries(knownWonders(context.viewer()))
{
    setName("WONDERS");
    setupInRect(Rect::at({}, kScreenSize));
    centreOnScreen();
    m_exitButton.place(context, *this, [this] { hide(); });
    m_rows.setup(context, *this, Layout::kScrollBar);
}

void WondersAdvisorScreen::open()
{
    runModal();
    hide();
    // The exchange empties m_closingKey as it reads it. A key left there would make onCommandKey()
    // close the window at the next key of any kind. It is passed on after hide(), when this window
    // is out of the way.
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

const WonderEntry* WondersAdvisorScreen::entryIn(int box) const
{
    // The list scrolls by whole rows, so first() counts rows and not entries. With two columns and
    // first() at 1, box 3 shows entry 1 * 2 + 3 = 5.
    const int index = m_rows.first() * Layout::kColumns + box;
    return index < std::ssize(m_entries) ? &m_entries[index] : nullptr;
}

const WonderEntry* WondersAdvisorScreen::entryAt(Point at) const
{
    for (int box = 0; box < Layout::kBoxes.count; ++box) {
        if (pointInRect(Layout::kBoxes[box], at))
            return entryIn(box);
    }
    return nullptr;
}

void WondersAdvisorScreen::draw()
{
    // Rounded up, so that a last row that is only partly filled can still be reached: seven
    // entries in two columns make (7 + 1) / 2 = 4 rows, and no entries make none.
    m_rows.setRowCount((static_cast<int>(m_entries.size()) + Layout::kColumns - 1) / Layout::kColumns);
    m_context.art().picture(Layout::kBackgroundFile).drawSolid(canvas(), {});
    drawSpacedTitle(m_context, canvas(), m_labels[Label::Title]);
    for (int box = 0; box < Layout::kBoxes.count; ++box) {
        if (const WonderEntry* entry = entryIn(box))
            drawBox(*entry, Layout::kBoxes[box].topLeft());
    }
}

void WondersAdvisorScreen::drawBox(const WonderEntry& entry, Point corner)
{
    const rules::GameState& game = m_context.game();
    // The id is not checked here, so the city of an entry has to exist for as long as the window
    // shows it.
    const rules::Leader& owner = game.cities.objectAt(entry.cityId)->owner();
    interface::InterfaceArt& art = m_context.art();

    art.picture(Layout::kFrameFile).draw(canvas(), corner);
    // The order matters: the owner's colour goes over the frame, and the overlay after it, so that
    // the overlay is not tinted.
    canvas().fillRectTranslucent(Layout::kPlayerColour.moved(corner), art.playerColours.primaryColour(owner),
                                 kColourShare);
    art.picture(Layout::kOverlayFile).draw(canvas(), corner);
    art.leaderPortraits.portrait(owner.raceId, owner.era)
        .drawScaled(canvas(), corner + Layout::kLeader.topLeft(), kHalfSize);
    drawPicture(entry.wonder, owner, corner);

    canvas().setTextColours(interface::kBlack);
    {
        // Keeps a long name from running into the neighbouring box. The braces end the clipping
        // before the particulars are drawn.
        const engine::Canvas::ClipScope clip(canvas(), Rect::at(corner, Layout::kBoxes.size()));
        canvas()
            .withFont(m_context.fonts().getFont(16, engine::FontStyle::Bold))
            ->drawText(game.scenario.buildings[entry.wonder].name, corner + Point{0, kNameY});
    }
    drawParticulars(entry, corner);
}

void WondersAdvisorScreen::drawPicture(int wonder, const rules::Leader& owner, Point corner)
{
    const Rect area = Layout::kPicture.moved(corner);
    interface::InterfaceArt& art = m_context.art();
    // The picture follows the era and culture group of the present owner of the city, so one
    // wonder can look different from game to game.
    const std::string_view file = interface::eraArtLookup(art.iconEntry(m_context.game().scenario, wonder), owner.era,
                                                          static_cast<int>(owner.race().cultureGroup), /*large=*/true);
    // Without a picture the box keeps its tinted ground there, and the black frame is drawn all
    // the same.
    if (!file.empty()) {
        const engine::Canvas::ClipScope clip(canvas(), area);
        art.picture(file).draw(canvas(), area.topLeft());
    }

    // The frame's lines leave out their end points, as all overlay lines do.
    engine::GlOverlay lines;
    lines.begin(canvas());
    lines.setColour(interface::kBlack);
    for (const auto& [from, to] : kPictureFrame)
        lines.drawLine(corner + from, corner + to);
}

void WondersAdvisorScreen::drawParticulars(const WonderEntry& entry, Point corner)
{
    const rules::City& city = *m_context.game().cities.objectAt(entry.cityId);
    const auto write = [&](Label label, const std::string& value, Point at) {
        canvas().drawParagraph(m_labels[label] + " " + value, at, kLineWidth);
    };
    const Point first = corner + kFirstLine;
    useFont(m_context, canvas(), 12, interface::kBlack);
    if (entry.isFinished) {
        // Only a finished wonder has a year to show, so this stays within the branch for those.
        const int year = city.buildingInfo[entry.wonder].builtYear;
        write(Label::HeldBy, city.owner().nationNoun().text, first);
        write(Label::Completed, rules::yearText(m_context.host(), year), first + kLineStep);
    } else {
        write(Label::BuiltBy, city.owner().nationAdjective().text, first);
    }
    // On the third line in both cases, at 86 + 25 + 25 = 136 below the corner. An unfinished
    // wonder leaves the second line, at 111, blank.
    write(Label::City, city.name, first + kLineStep + kLineStep);
}

void WondersAdvisorScreen::onLeftClick(Point at)
{
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    // Every wonder's box opens its page, the first wonder of the rules' too, or its box could not be clicked.
    if (const WonderEntry* entry = entryAt(at))
        encyclopedia.openPage(encyclopedia.pageFor(entry->wonder, interface::PageCategory::Wonder));
}

void WondersAdvisorScreen::onMouseMove(Point at)
{
    // Uses the same lookup as onLeftClick(), so the link cursor shows just where a click opens a
    // page.
    showLinkCursor(m_context, *this, entryAt(at) != nullptr);
}

bool WondersAdvisorScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // Comparing the whole key code with its bare key leaves out codes that carry more than the key
    // itself. F7 neither closes the window nor is kept.
    if (key == key.key && key.key >= Key::F1 && key.key <= Key::F12 && key != Key::F7)
        m_closingKey = key;
    // Escape and Enter close the window with no key kept, so open() then has nothing to pass on.
    if (m_closingKey || key == Key::Escape || key == Key::Enter)
        hide();
    return true;
}

} // namespace screens
