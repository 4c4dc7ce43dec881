/*
 * Opens a modal panel beside a tile and prints what the viewer knows of it. showTile() stores the
 * position, sets up panel and button, and then stays in the modal loop until onCommand() ends it.
 * draw() takes its facts from the game state at each repaint, so m_pos must be set before the
 * first one. The button, Enter and Escape all leave through the same command.
 */
#include "interface/map/tile_info_popup.h"

#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/map/terrain_art.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/sheet.h"
#include "interface/style/widget_sheets.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"

namespace interface {
namespace {

using engine::Point;
using rules::Label;

constexpr int kCloseButton = 10;
constexpr int kTextSize = 12;

/// From the corner of the tile's box to that of the panel.
constexpr Point kNearOffset{-34, -23};
constexpr Point kFarOffset{-2, -7};

constexpr Point kCloseButtonTopRight{186, 10};
constexpr Point kPictureCentre{98, 55};
constexpr Point kTerrainAt{30, 124};
constexpr Point kResourceAt{30, 138};
constexpr Point kFoodAt{98, 110};
constexpr Point kShieldsAt{98, 124};
constexpr Point kCommerceAt{98, 138};
constexpr Point kUnexploredAt{30, 126};

} // namespace

TileInfoPopup::TileInfoPopup(Context& context)
    : ImageWidget(context.engine()), m_context(context), m_closeButton(context.engine())
{
    setName("TileInfo");
}

void TileInfoPopup::showTile(core::TilePos pos)
{
    m_pos = pos;
    m_background = Sheet(engine(), kTileInfoCells.file).cut(kTileInfoCells.first);
    setupInRect(placeOver(pos), engine::WidgetFlag::Child, &m_context.mainScreen());

    const ButtonStates& cross = m_context.art().popupButtonsB;
    // The constant names the button's right edge, so its width is taken off: a cross 20 wide
    // starts at x = 166.
    m_closeButton.setupWithIcons(kCloseButton, kCloseButtonTopRight - Point{cross.front().width(), 0}, *this,
                                 engine::statePictures(cross));
    runModal();
    hide();
}

void TileInfoPopup::draw()
{
    const bool explored = m_context.viewer().hasExplored(m_pos);
    canvas().clear(kBlack);
    // The panel's picture goes on after the tile. In the other order the ground around the tile
    // would lie over the panel. An unexplored tile is not drawn, so nothing shows through.
    if (explored)
        m_context.mainScreen().renderer().drawLoneTile(canvas(), m_pos, kPictureCentre);
    m_background.draw(canvas(), {});

    canvas().setFonts(m_context.fonts().getFont(kTextSize));
    canvas().setTextColours(kBlack);
    if (explored)
        drawFacts();
    else
        canvas().drawText(m_context.label(Label::UnexploredTile), kUnexploredAt);
    // Comes last, so that the button is painted after the background it sits on.
    m_closeButton.redraw();
}

void TileInfoPopup::onCommand(int id)
{
    if (id == kCloseButton)
        endModal();
}

bool TileInfoPopup::onCommandKey(char, engine::KeyCode key)
{
    if (key.key == engine::Key::Enter || key.key == engine::Key::Escape)
        onCommand(kCloseButton);
    // The answer is true for every key, not just for the two that close the panel.
    return true;
}

engine::Rect TileInfoPopup::placeOver(core::TilePos pos) const
{
    const MapView& view = m_context.mainScreen().view();
    // The offset depends on the zoom, and the result is then pushed back onto the screen: near the
    // left edge a tile at x = 10 asks for 10 - 34 = -24 and gets 0. The panel must not be larger
    // than the screen, since std::clamp needs its lower bound to be no greater than the upper.
    const Point wanted = view.tileToScreen(pos) + (view.isZoomedOut() ? kFarOffset : kNearOffset);
    const engine::Size panel = kTileInfoCells.size();
    const engine::Size screen = engine().screenSize();
    return engine::Rect::at(
        {std::clamp(wanted.x, 0, screen.width - panel.width), std::clamp(wanted.y, 0, screen.height - panel.height)},
        panel);
}

void TileInfoPopup::drawFacts()
{
    const rules::GameState& state = m_context.game();
    const rules::GameTile& tile = state.world.tileAt(m_pos);
    const int viewer = m_context.viewerSlot();
    const auto drawYield = [&](Label label, int amount, Point at) {
        canvas().drawText(m_context.label(label) + " " + std::to_string(amount), at);
    };
    // No city is passed, whereas drawTileYields() passes the one that works the tile, so the
    // figures here can differ from the icons on the map.
    drawYield(Label::TileFood, state.world.tileFood(m_pos, tile.terrain(), viewer, false, nullptr), kFoodAt);
    drawYield(Label::TileShields, state.world.tileShields(m_pos, tile.terrain(), viewer, false, nullptr), kShieldsAt);
    drawYield(Label::TileCommerce, state.world.tileCommerce(m_pos, tile.terrain(), viewer, false, nullptr),
              kCommerceAt);

    canvas().drawText(state.scenario.terrain(tile.terrain()).name, kTerrainAt);
    // Goes through the viewer's own knowledge, unless the local player sees everything, so that
    // the panel does not give away a good still hidden from them. -1 means that there is none to
    // name.
    const int good = rules::localSeesEverything(state) ? tile.resource() : tile.getVisibleResource(viewer);
    if (good != -1)
        canvas().drawText(state.scenario.goods[good].name, kResourceAt);
}

} // namespace interface
