/*
 * Drives the military advisor through real input and compares it with the game behind it. The
 * tests prepare cities and units first and then open the page with F3, after which icons are
 * located by unit id and found again by hit testing. Changes made through the unit menu are
 * checked both in the game's unit table and on the page. The units are made for the purpose,
 * because their leadership, nationality and upgrade path decide where they appear or what can be
 * done with them.
 */
#include "screens/advisors/military_page.h"

#include "core/scenario/rule_set.h"
#include "engine/widgets/menu.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;
using platform::MouseButton;

class MilitaryPageTest : public testing::Test, public test::ProgramRig {
protected:
    MilitaryAdvisorScreen& open()
    {
        driver.press(Key::F3);
        return dynamic_cast<MilitaryAdvisorScreen&>(driver.waitFor("MILITARY_ADVISOR"));
    }

    // Takes the first land tile that has owner 0 and holds no units, so the units found there
    // later are those that the test put there. It throws when the map offers no such tile.
    rules::City& foundCity()
    {
        for (const rules::GameTile& tile : game().world.tiles()) {
            if (!tile.isWater() && tile.owner() == 0 && !tile.hasUnits())
                return *player().createCity(tile.pos());
        }
        throw std::runtime_error("no room for a city");
    }

    int type(std::string_view name) { return core::indexOfName(game().scenario.unitTypes, name); }

    /// Right-clicks the unit in the list and picks the menu's row of that id.
    void chooseFromUnitMenu(MilitaryAdvisorScreen& page, int unit, int item)
    {
        driver.click(page.iconRect({unit, -1}).centre(), MouseButton::Right);
        // Item ids are not row numbers: findItem turns an id into a row, negative when it is
        // absent. The row's rectangle is relative to the menu and must be converted before the
        // click.
        auto& menu = dynamic_cast<engine::Menu&>(driver.waitFor("military unit menu"));
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_GE(menu.findItem(item), 0) << "the menu has no such row";
        driver.click(menu.localToScreen(menu.rowRect(menu.findItem(item)).centre()));
    }
};

TEST_F(MilitaryPageTest, WhatThePointerFindsIsWhatIsDrawnThereEvenAmongLeadersAndForeignPeoples)
{
    startEarlyGame();
    rules::City& city = foundCity();
    rules::Unit& leader = *player().createUnit(type("Leader"), city.pos());
    rules::Unit& foreigner = *player().createUnit(type("Warrior"), city.pos());
    // The unit belongs to the player but has another nation's people, which is what puts it in the
    // box checked at the end.
    foreigner.nationality = game().leader(2).raceId;
    player().createUnit(type("Warrior"), city.pos());
    MilitaryAdvisorScreen& page = open();

    EXPECT_TRUE(page.iconRect({leader.id, -1}).empty()) << "leaders stand in their own box, not in the garrison";
    int checked = 0;
    for (const military::Row& row : page.lists().sides[military::Local].cities) {
        for (const int unit : row.units) {
            const engine::Rect icon = page.iconRect({unit, -1});
            // An empty rectangle means that no icon is drawn for the unit, so there is no point to
            // test.
            if (icon.empty())
                continue;
            EXPECT_EQ(page.hitTest(icon.centre()), (MilitaryTarget{unit, -1}));
            ++checked;
        }
    }
    // Guards against a loop that passes because it found no icon to check.
    EXPECT_GE(checked, 2);
    EXPECT_THAT(page.lists().boxes[military::OursAbroad], testing::ElementsAre(foreigner.id));
}

TEST_F(MilitaryPageTest, AUnitIsUpgradedAndThenDisbandedFromItsCitysRow)
{
    startEarlyGame();
    rules::City& city = foundCity();
    // A land unit whose successor needs no goods.
    const auto& types = game().scenario.unitTypes;
    int warrior = 0;
    // Passes over types with no successor, types that are not land units, and types whose
    // successor needs goods, since a new city may not have them.
    while (warrior < std::ssize(types) && (types[warrior].upgradeTo < 0 || !types[warrior].isLand() ||
                                           types[types[warrior].upgradeTo].requiredGoods != std::array{-1, -1, -1}))
        ++warrior;
    ASSERT_LT(warrior, std::ssize(types));
    const int better = types[warrior].upgradeTo;
    // Technology, gold and the training building are given in advance, so that none of them can
    // stand in the way of the upgrade.
    player().grantTech(game().scenario.unitTypes[better].requiredTech);
    player().setGold(1000);
    // Units are upgraded where they are trained.
    city.setImprovement(game().scenario.firstBuildingWith(core::ImprovementFlag::VeteranGroundUnits), true);
    const int old = player().createUnit(warrior, city.pos())->id;
    MilitaryAdvisorScreen& page = open();

    chooseFromUnitMenu(page, old, 3);
    // The old id no longer resolves after the upgrade, so the result is searched for on the city's
    // tile by its type, and its new id is used from there on.
    EXPECT_EQ(game().units.objectAt(old), nullptr);
    const rules::Unit* upgraded = nullptr;
    for (const rules::Unit& unit : rules::unitsAt(game(), city.pos()))
        upgraded = unit.type == better ? &unit : upgraded;
    ASSERT_NE(upgraded, nullptr);
    EXPECT_LT(player().gold, 1000);

    const int id = upgraded->id;
    chooseFromUnitMenu(page, id, 2);
    // The unit may not vanish at once after the click, hence the wait before the page is examined.
    EXPECT_TRUE(driver.waitUntil([&] { return game().units.objectAt(id) == nullptr; }));
    EXPECT_TRUE(page.iconRect({id, -1}).empty());
    EXPECT_TRUE(driver.find("MILITARY_ADVISOR"));
}

TEST_F(MilitaryPageTest, TheWheelScrollsOnlyTheBoxUnderThePointer)
{
    startEarlyGame();
    rules::City& city = foundCity();
    // Our people serving another nation fill the second box past its two places.
    rules::Leader& other = game().leader(2);
    const core::TilePos at = (*other.units().begin()).pos;
    std::vector<int> abroad;
    // Four units in a box with two places leave something to scroll to.
    for (int i = 0; i < 4; ++i) {
        rules::Unit& unit = *other.createUnit(type("Warrior"), at);
        unit.nationality = player().raceId;
        abroad.push_back(unit.id);
    }
    player().createUnit(type("Warrior"), city.pos());
    MilitaryAdvisorScreen& page = open();
    const engine::Point firstOfSecondBox{345, 690};
    const int first = page.hitTest(firstOfSecondBox).unit;
    ASSERT_NE(first, -1);

    // These points have the same height as the second box but lie to its left and right.
    for (const engine::Point elsewhere : {engine::Point{100, 690}, engine::Point{560, 690}}) {
        page.onMouseWheel(-1, elsewhere);
        EXPECT_EQ(page.hitTest(firstOfSecondBox).unit, first) << "at x " << elsewhere.x;
    }
    // The wheel turns at x 400 while the observed icon is at x 345: the pointer need not be on
    // that icon.
    page.onMouseWheel(-1, {400, 690});
    EXPECT_NE(page.hitTest(firstOfSecondBox).unit, first);
}

} // namespace
} // namespace screens
