/*
 * Plays a nation through the driver: it reads the rules' state to decide, and gives each order as
 * a key, a click or a drag. playTurn() alternates between awaitTurn(), which answers open windows
 * until the turn listens, and command(), which picks one order for the selected unit. A unit that
 * an order left unchanged is told to skip, and limits on answers and commands turn an endless loop
 * into an exception. The random numbers start from a fixed seed, so the same game leads to the
 * same choices.
 */
#include "tests/app/scripted_player.h"

#include "engine/popups/popup.h"
#include "engine/widgets/menu.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

namespace test {
namespace {

using core::Strategy;
using core::TilePos;
using engine::Key;
using rules::Unit;

constexpr int kMostAnswersInARow = 200;
constexpr int kMostCommandsInATurn = 2000;
constexpr engine::Milliseconds kPatience = 100 * Driver::kPatience;
constexpr int kCitySpacing = 3;
constexpr int kCitiesWanted = 5;
constexpr int kRowsInSight = 5;
constexpr int kGarrison = 2;
// Until then soldiers attack only barbarians, and from this turn on other nations too.
constexpr int kFirstTurnOfWar = 150;

/// By direction.
constexpr Key kKeypad[] = {Key::Space,   Key::Numpad9, Key::Numpad6, Key::Numpad3, Key::Numpad2,
                           Key::Numpad1, Key::Numpad4, Key::Numpad7, Key::Numpad8};

// A site must be allowed by the rules, lie on the nation's own land or on land marked as the
// barbarians', share the settler's continent so that it can walk there, and be at least three
// steps from the nearest city.
bool isGoodSite(const Unit& settler, TilePos pos)
{
    const rules::GameState& state = settler.state();
    const core::Tile& tile = state.world.tileAt(pos);
    return state.world.checkCitySite(pos, settler.owner) == core::SiteCheck::Allowed &&
           (tile.owner() == settler.owner || tile.owner() == core::kBarbarians) &&
           tile.continentId() == settler.tile().continentId() &&
           rules::nearestCity(state, pos).stepDistance >= kCitySpacing;
}

/// In the city's production menu, while the nation wants more cities.
std::optional<int> settlerRow(const rules::City& city)
{
    if (city.owner().cities().size() >= kCitiesWanted)
        return std::nullopt;
    for (int row = 0; const rules::Build build : city.productionChoices()) {
        if (build.isUnit() && city.state.scenario.unitTypes[build.item].has(Strategy::Settle))
            return row;
        // Choices that do not fit are counted too, since the result is used as a row of the menu.
        ++row;
    }
    return std::nullopt;
}

} // namespace

bool ScriptedPlayer::awaitTurn()
{
    const interface::HumanTurn& turn = interface::ordersOf(m_rig.context()).turn;
    // Asked anew each time, because every answer may close one window and open another.
    const auto modal = [this] { return m_rig.engine().desktop().modalWidget(); };
    for (int round = 0; round < kMostAnswersInARow; ++round) {
        if (!m_driver.waitUntil([&] { return turn.isListening() || modal(); }, kPatience))
            break;
        // A listening turn counts even if a window is open, unlike in the rig's
        // dismissUntilPlayersTurn().
        if (turn.isListening())
            return true;
        // Checked before answering, or the title menu would be treated as one more window and a
        // new game might begin.
        if (m_driver.find("TITLE_MENU"))
            return false;
        answer(*modal());
    }
    throw std::runtime_error("the turn does not come" + (modal() ? "; open: " + modal()->name() : ""));
}

void ScriptedPlayer::answer(engine::Widget& modal)
{
    // The count for each name varies the answers, so that no window gets the same one forever.
    // Screens take turns between Escape and Enter. Popups get their preselected choice, but every
    // third time the one below. CONFIRMWAR means war the first and second time and peace the
    // third; of the first six DECLARE_WAR popups, numbers 2, 3, 4 and 6 move down.
    const int times = ++m_answered[modal.name()];
    const auto* popup = dynamic_cast<engine::Popup*>(&modal);
    if (!popup) {
        // Most screens close on Escape, and some only on Enter.
        m_driver.press(times % 2 == 1 ? Key::Escape : Key::Enter);
        return;
    }
    if (modal.name() == "CONFIRMWAR") {
        // Peace is preselected there: war is the first choice, one row up.
        if (times % 3 != 0)
            m_driver.press(Key::Up);
    } else if (times % 3 == 0 || (modal.name() == "DECLARE_WAR" && times % 2 == 0)) {
        m_driver.press(Key::Down);
    }
    m_driver.press(Key::Enter);
}

void ScriptedPlayer::playTurn()
{
    const int turn = m_rig.game().game.turn;
    const auto goesOn = [&] { return awaitTurn() && m_rig.game().game.turn == turn; };
    // Runs before the first wait below, so the turn has to be listening when playTurn() is called.
    reviewCity();
    for (int count = 0; goesOn(); ++count) {
        if (count > kMostCommandsInATurn)
            throw std::runtime_error("turn " + std::to_string(turn) + " does not end");
        const Unit* unit = interface::selectedUnit(m_rig.context());
        if (!unit) {
            // With no unit left to command, Enter ends the turn.
            m_driver.press(Key::Enter);
            continue;
        }
        // Plain values are kept instead of the pointer, because the order may use the unit up, as
        // founding a city does.
        const auto before = std::tuple(unit->id, unit->pos, unit->movesUsed);
        command(*unit);
        // Waiting first clears the windows that the order raised, and avoids asking for a unit
        // when the game is over or the next turn has begun.
        unit = goesOn() ? interface::selectedUnit(m_rig.context()) : nullptr;
        if (unit && std::tuple(unit->id, unit->pos, unit->movesUsed) == before)
            m_driver.press(Key::Space);
    }
}

void ScriptedPlayer::command(const Unit& unit)
{
    // The first match wins, so an upgrade goes before a unit's usual work. Whatever fits no case,
    // ships included, goes on patrol.
    if (unit.canUpgrade())
        m_driver.type("u");
    else if (unit.hasStrategy(Strategy::Settle))
        settle(unit);
    else if (unit.hasStrategy(Strategy::Terraform))
        m_driver.type(m_rand() % 2 == 0 ? "a" : "r");
    else if (unit.isAir())
        m_driver.type("s");
    else if (!unit.isCombatant() && unit.unitType().bombardStrength > 0)
        fire(unit);
    else
        patrol(unit);
}

/// Drags it to the nearest site in view. Without one it joins its city, or wanders.
void ScriptedPlayer::settle(const Unit& settler)
{
    if (isGoodSite(settler, settler.pos))
        return m_driver.type("b");
    // The tiles come from the inside out. The target must be in view, since a drag can only end on
    // a tile that the pointer can reach.
    for (const TilePos pos : m_rig.game().world.around(settler.pos, core::spiralCount[4])) {
        if (isGoodSite(settler, pos) && m_rig.context().mainScreen().view().isTileInView(pos, {3, 6}))
            return m_driver.drag(pointAt(settler.pos), pointAt(pos));
    }
    // The key that founds a city on open land joins the settler to the city it stands in.
    if (settler.isInCity())
        m_driver.type("b");
    else
        step(1 + m_rand() % core::kDirectionCount);
}

void ScriptedPlayer::patrol(const Unit& soldier)
{
    const rules::GameState& state = m_rig.game();
    // The count is of the whole garrison: with two soldiers both stay, and with three the one
    // selected may leave.
    if (soldier.isLand() && soldier.isInCity() && soldier.city()->countGarrison() <= kGarrison)
        return m_driver.type("f");
    for (const auto [direction, pos] : state.world.neighbours(soldier.pos).indexed()) {
        const int occupant = rules::occupantAt(state, pos, soldier.owner, /*visibleOnly=*/true);
        // Only visible occupants count. The first neighbour worth attacking is taken, and stepping
        // towards it is the attack.
        if (occupant == core::kBarbarians ||
            (occupant > 0 && occupant != soldier.owner && state.game.turn >= kFirstTurnOfWar))
            return step(direction);
    }
    switch (m_rand() % 6) {
    case 0: return m_driver.type("e");
    case 1: return m_driver.type("f");
    case 2: return m_driver.type("p");
    // Half of the six draws end here. Directions start at 1, as entry 0 of the keypad table is the
    // key that skips.
    default: return step(1 + m_rand() % core::kDirectionCount);
    }
}

void ScriptedPlayer::fire(const Unit& artillery)
{
    for (const TilePos pos : m_rig.game().world.neighbours(artillery.pos)) {
        if (interface::checkTarget(artillery, interface::PointerMode::Bombard, 1, pos)) {
            // The key switches to aiming, and the click then names the target.
            m_driver.type("b");
            return m_driver.click(pointAt(pos));
        }
    }
    m_driver.type("f");
}

void ScriptedPlayer::step(int direction)
{
    m_driver.press(kKeypad[direction]);
}

/// Now and then picks something else for the capital to build, from the menu of a right click with Shift.
void ScriptedPlayer::reviewCity()
{
    const rules::City* capital = m_rig.player().capital();
    if (!capital || m_rig.game().game.turn % 10 != 0)
        return;
    m_driver.type("h");
    m_driver.backend().keyDown(Key::Shift);
    // The point is worked out after "h" has been typed, so it fits the map as it then stands.
    m_driver.click(pointAt(capital->pos()), Driver::MouseButton::Right);
    m_driver.backend().keyUp(Key::Shift);
    if (auto* menu = dynamic_cast<engine::Menu*>(m_driver.find("production menu"))) {
        ++m_answered[menu->name()];
        // The random number is drawn even when a settler row is found, so the later draws do not
        // depend on that.
        const int row = settlerRow(*capital).value_or(m_rand() % std::min(menu->itemCount(), kRowsInSight));
        m_driver.click(menu->localToScreen(menu->rowRect(row).centre()));
    }
}

// Holds only until the map scrolls, so ask for it right before each click or drag.
base::Point ScriptedPlayer::pointAt(TilePos pos) const
{
    return m_rig.context().mainScreen().view().tileCentre(pos);
}

} // namespace test
