#include "screens/advisors/wonders_screen.h"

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

constexpr int kColourShare = 50;
constexpr engine::DrawScale kHalfSize{1, 1, 2};

/// The first of the player's cities that is building the wonder.
const rules::City* cityBuilding(const rules::Leader& player, int wonder)
{
    for (const rules::City& city : player.cities()) {
        if (city.getProduction() == rules::Build::improvement(wonder))
            return &city;
    }
    return nullptr;
}

} // namespace

std::vector<WonderEntry> knownWonders(const rules::Leader& viewer)
{
    const rules::GameState& state = viewer.state;
    std::vector<WonderEntry> entries;
    for (int wonder = 0; wonder < std::ssize(state.scenario.buildings); ++wonder) {
        if (!state.scenario.buildings[wonder].isWonder())
            continue;
        for (const int slot : state.game.livingPlayers) {
            const rules::Leader& player = state.leader(slot);
            if (player.ownsWonder(wonder))
                entries.push_back({wonder, state.game.wonderCity(wonder), true});
            const bool isKnown = slot == viewer.m_iId || viewer.hasContact(slot);
            if (isKnown && player.isBuildingImprovement(wonder))
                entries.push_back({wonder, cityBuilding(player, wonder)->m_iId, false});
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
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

const WonderEntry* WondersAdvisorScreen::entryIn(int box) const
{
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
    const rules::Leader& owner = game.cities.objectAt(entry.cityId)->owner();
    interface::InterfaceArt& art = m_context.art();

    art.picture(Layout::kFrameFile).draw(canvas(), corner);
    canvas().fillRectTranslucent(Layout::kPlayerColour.moved(corner), art.playerColours.primaryColour(owner),
                                 kColourShare);
    art.picture(Layout::kOverlayFile).draw(canvas(), corner);
    art.leaderPortraits.portrait(owner.m_iRace, owner.m_iEra)
        .drawScaled(canvas(), corner + Layout::kLeader.topLeft(), kHalfSize);
    drawPicture(entry.wonder, owner, Layout::kPicture.moved(corner));

    const engine::Font& font = m_context.fonts().getFont(16, engine::FontStyle::Bold);
    const int width = Layout::kBoxes.size().width;
    const int roomBesideLeader = 2 * Layout::kLeader.left - width;
    canvas().setTextColours(interface::kBlack);
    canvas().withFont(font)->drawTextCentredInWidth(
        fitText(font, game.scenario.buildings[entry.wonder].name, roomBesideLeader), corner + Point{0, kNameY}, width);
    drawParticulars(entry, corner);
}

void WondersAdvisorScreen::drawPicture(int wonder, const rules::Leader& owner, const Rect& area)
{
    interface::InterfaceArt& art = m_context.art();
    const std::string_view file =
        interface::eraArtLookup(art.iconEntry(m_context.game().scenario, wonder), owner.m_iEra,
                                static_cast<int>(owner.race().cultureGroup), /*large=*/true);
    if (!file.empty()) {
        const engine::Canvas::ClipScope clip(canvas(), area);
        art.picture(file).draw(canvas(), area.topLeft());
    } else if (const engine::Sprite* icon = m_context.screens().city->improvementIcon(wonder, /*large=*/true)) {
        // Without a picture of its own the wonder shows its icon of the city screen, fitted to the frame.
        const int side = area.width();
        const int longest = std::max(icon->width(), icon->height());
        if (longest > 0) {
            const Point inset{(side - icon->width() * side / longest) / 2,
                              (side - icon->height() * side / longest) / 2};
            icon->drawScaled(canvas(), area.topLeft() + inset, {side, side, longest});
        }
    }
    canvas().drawBevel(area.topLeft(), {area.right, area.bottom}, interface::kBlack, interface::kBlack);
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
        const int year = city.m_BuildingInfo[entry.wonder].m_iBuiltYear;
        write(Label::HeldBy, city.owner().nationNoun().text, first);
        write(Label::Completed, rules::yearText(m_context.host(), year), first + kLineStep);
    } else {
        write(Label::BuiltBy, city.owner().nationAdjective().text, first);
    }
    write(Label::City, city.m_szName, first + kLineStep + kLineStep);
}

void WondersAdvisorScreen::onLeftClick(Point at)
{
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    if (const WonderEntry* entry = entryAt(at))
        encyclopedia.openPage(encyclopedia.pageFor(entry->wonder, interface::PageCategory::Wonder));
}

void WondersAdvisorScreen::onMouseMove(Point at)
{
    showLinkCursor(m_context, *this, entryAt(at) != nullptr);
}

bool WondersAdvisorScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == key.key && key.key >= Key::F1 && key.key <= Key::F12 && key != Key::F7)
        m_closingKey = key;
    if (m_closingKey || key == Key::Escape || key == Key::Enter)
        hide();
    return true;
}

} // namespace screens
