/*
 * Checks which unit of a stack is drawn on the map, which units are hidden from the viewer, and
 * what the bar beside a unit shows. The stack tests add units one at a time and compare the
 * address of the chosen unit, so references from `addUnit` have to stay valid while more are
 * added. The bar test draws onto a blank canvas and turns one column of pixels into a string.
 */
#include "base/math.h"
#include "interface/map/hit_point_bar.h"
#include "interface/map/unit_stacks.h"
#include "interface/style/interface_art.h"
#include "tests/interface/map/map_test.h"

namespace interface {
namespace {

using rules::Unit;

class UnitDisplayTest : public MapTest {
protected:
    static constexpr TilePos kSea{20, 20};

    // Ships and submarines need water to stand on, so one tile becomes coast before each test.
    UnitDisplayTest() { game().world.setTileTerrain(core::TerrainType::Coast, kSea); }

    // Gives the prominence `how` to one unit and none to the others. With `prominent` left null no
    // unit matches, and the plain order of the stack decides.
    const Unit* topOf(TilePos pos, const Unit* prominent = nullptr, Prominence how = Prominence::IfVisible) const
    {
        return unitToShowAt(game(), pos, nullptr,
                            [&](const Unit& unit) { return &unit == prominent ? how : Prominence::None; });
    }

    /// A column of the bar from its foot upward, a letter to a pixel.
    std::string barOf(const Unit& unit, int x = 6, int from = 23, int length = 15)
    {
        engine::Canvas canvas(engine);
        canvas.create({100, 100});
        // The background is a raw 1, which differs from black, so that pixels left alone read as
        // blanks and black parts of the bar as dots.
        canvas.clear(engine::Colour::raw(1));
        drawHitPointBar(context.art(), canvas, unit, {50, 50}, StackMarks::Yes);
        // Colours have five bits each for red, green and blue: 0x03E0 is full green, 0x7C00 full
        // red, and 0x7FE0 both together. Another colour turns up as a question mark.
        const std::map<std::uint32_t, char> letters{{1, ' '},      {0, '.'},      {0x03E0, 'g'},
                                                    {0x7FE0, 'y'}, {0x7C00, 'r'}, {0x7FFF, 'w'}};
        std::string column;
        for (int y = from; y > from - length; --y) {
            const auto letter = letters.find(canvas.getPixel({50 + x, 50 + y}));
            column += letter == letters.end() ? '?' : letter->second;
        }
        return column;
    }
};

TEST_F(UnitDisplayTest, TheBestDefenderOfTheRightClassIsOnTop)
{
    EXPECT_EQ(topOf(kMiddle), nullptr);
    EXPECT_EQ(topOf({30, 70}), nullptr);
    addCity(kHuman, kMiddle);
    const Unit& fighter = addUnit(kHuman, "Fighter", kMiddle);
    EXPECT_EQ(topOf(kMiddle), &fighter);
    const Unit& ship = addUnit(kHuman, "Galley", kMiddle);
    EXPECT_EQ(topOf(kMiddle), &ship);
    const Unit& pikeman = addUnit(kHuman, "Pikeman", kMiddle);
    const Unit& worker = addUnit(kHuman, "Worker", kMiddle);
    EXPECT_EQ(topOf(kMiddle), &pikeman);
    EXPECT_EQ(topOf(kMiddle, &worker), &worker);
    // The third argument leaves a unit out. Without the pikeman the worker is next, ahead of the
    // galley and the fighter.
    EXPECT_EQ(unitToShowAt(game(), kMiddle, &pikeman, [](const Unit&) { return Prominence::None; }), &worker);
}

TEST_F(UnitDisplayTest, CargoShowsOnlyWhenProminentAndTheMembersOfAnArmyNever)
{
    const Unit& ship = addUnit(kHuman, "Galley", kSea);
    Unit& cargo = addUnit(kHuman, "Pikeman", kSea);
    cargo.container = ship.id;
    EXPECT_EQ(topOf(kSea), &ship);
    EXPECT_EQ(topOf(kSea, &cargo), &cargo);

    Unit& army = addUnit(kHuman, "Army", kMiddle);
    Unit& member = addUnit(kHuman, "Pikeman", kMiddle);
    member.loadInto(army);
    // Even the strongest prominence does not bring a member forward; the army stands for it.
    EXPECT_EQ(topOf(kMiddle, &member, Prominence::Always), &army);
}

TEST_F(UnitDisplayTest, AnUnseenSubmarineSurfacesOnlyToFightOrDie)
{
    const Unit& submarine = addUnit(kRival, "Submarine", kSea);
    EXPECT_EQ(topOf(kSea, &submarine, Prominence::IfVisible), nullptr);
    EXPECT_EQ(topOf(kSea, &submarine, Prominence::Always), &submarine);
    EXPECT_TRUE(isUnitHidden(submarine));
    EXPECT_FALSE(isShownTo(submarine, kHuman));

    // With the map revealed, the submarine needs no prominence to be drawn.
    game().game.gameFlags.set(rules::GameFlag::RevealMap);
    EXPECT_EQ(topOf(kSea), &submarine);
    EXPECT_TRUE(isShownTo(submarine, kHuman));
}

TEST_F(UnitDisplayTest, ForeignGarrisonsAndCargoAreHiddenButArmiesAreNot)
{
    addCity(kRival, {40, 40});
    EXPECT_TRUE(isUnitHidden(addUnit(kRival, "Pikeman", {40, 40})));

    const Unit& ship = addUnit(kRival, "Galley", kSea);
    Unit& cargo = addUnit(kRival, "Pikeman", kSea);
    cargo.container = ship.id;
    EXPECT_FALSE(isUnitHidden(ship));
    EXPECT_TRUE(isUnitHidden(cargo));

    Unit& army = addUnit(kRival, "Army", kMiddle);
    Unit& member = addUnit(kRival, "Pikeman", kMiddle);
    member.loadInto(army);
    EXPECT_FALSE(isUnitHidden(member));
}

TEST_F(UnitDisplayTest, TheBarTellsOfHealthPostureAndCompany)
{
    Unit& unit = addUnit(kRival, "Pikeman", kMiddle);
    // A reference into the scenario, so that changing it changes the unit's full strength while
    // its damage stays.
    int& hitPoints = game().scenario.experienceLevels[base::toInt(unit.experience)].baseHitPoints;
    hitPoints = 3;
    // Three points of four pixels and two black gaps make 14 pixels, so the fifteenth is blank.
    EXPECT_EQ(barOf(unit), "gggg.gggg.gggg ");
    unit.damage = 1;
    EXPECT_EQ(barOf(unit), "yyyy.yyyy..... ");
    unit.damage = 2;
    EXPECT_EQ(barOf(unit), "rrrr.......... ");
    // The damage is still 2, which leaves 8 of 10 points and a green bar. The cells shrink to
    // three pixels, and the column read here ends inside the bar.
    hitPoints = 10;
    EXPECT_EQ(barOf(unit), "ggg.ggg.ggg.ggg");

    // Reads y = 81 up to 72, around the bar's foot, where nothing is drawn for a lone unit without
    // orders.
    EXPECT_EQ(barOf(unit, 5, 31, 10), "          ");
    unit.setOrder(rules::UnitOrder::Fortified);
    const Unit& worker = addUnit(kRival, "Worker", kMiddle);
    EXPECT_EQ(barOf(unit, 5, 31, 10), "   w w www");
    // The worker has no bar at all, though it shares the tile.
    EXPECT_EQ(barOf(worker), std::string(15, ' '));
}

} // namespace
} // namespace interface
