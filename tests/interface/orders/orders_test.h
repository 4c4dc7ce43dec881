#pragma once

#include "engine/popups/popup.h"
#include "engine/widgets/menu.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/interface/support/interface_rig.h"

#include <gmock/gmock.h>

namespace interface {

/// A human turn under way on an explored meadow. The player has a capital at `kHome`, in the middle of the view, and
/// no units. The other players are passive, and so is every unit: an order stays as it was given.
class OrdersTest : public testing::Test, public test::InterfaceRig {
protected:
    using Key = engine::Key;
    using TilePos = core::TilePos;
    using Unit = rules::Unit;
    using UnitOrder = rules::UnitOrder;

    static constexpr TilePos kHome{20, 30};
    /// Open land beside the capital, and a tile three steps west of that.
    static constexpr TilePos kField{22, 30};
    static constexpr TilePos kFarField{16, 30};
    static constexpr auto kRight = platform::MouseButton::Right;

    explicit OrdersTest(base::Size screenSize = {1024, 768});

    void startTurn();
    bool isTurnOver() const { return driver.isFinished(); }

    Orders& orders() const { return ordersOf(context); }
    MapView& view() const { return screen->view(); }
    rules::Leader& player() const { return context.viewer(); }
    rules::GameTile& tile(TilePos pos) const { return game().world.tileAt(pos); }
    core::UnitType& typeNamed(std::string_view name) const;

    Unit& add(std::string_view type, TilePos pos, int owner = kHuman) const;
    /// Adds one of the player's and selects it.
    Unit& select(std::string_view type, TilePos pos);
    void build(rules::City& city, std::string_view improvement) const;
    /// Every technology, and no unit or job that needs goods.
    void learnEverything() const;

    base::Point at(TilePos pos) const { return view().tileCentre(pos); }
    /// Confirms the popup with that choice.
    void answer(std::string_view key, int choice);
    static std::vector<std::string> rowsOf(engine::Widget& menu);
    /// Clicks the row that begins so.
    void chooseRow(std::string_view menuName, std::string_view text);

    rules::City* home = nullptr;
    /// The screens that have been asked for, such as "advisor 3".
    std::vector<std::string> opened;
};

} // namespace interface
