/*
 * Builds city scenes from plain facts and checks the result as data: paint returns a list of
 * strokes, each with a picture set, an index, a position and a mode, which the tests search
 * without looking at pixels. Many tests go from town through paintOf to such a search; others ask
 * the scene about its grid, its house test or the street corners that plan lays out. The strokes
 * come in the order of painting, which matters where pictures overlap.
 */
#include "screens/city_view/city_scene.h"
#include "screens/city_view/view_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>

namespace screens::city_view {
namespace {

// Improvement slots. The harbour is painted a second time after slot 49, and slot 59 is painted
// twice.
constexpr int kAirport = 27;
constexpr int kHarbour = 25;
constexpr int kBeforeHarbour = 49;
constexpr int kRepainted = 59;

/// A town at (x, y) with the improvements given, in an era.
CityFacts town(std::initializer_list<int> improvements, int era = 0, int x = 12, int y = 20)
{
    CityFacts facts{.x = x, .y = y, .era = era};
    for (const int slot : improvements)
        facts.has.set(slot);
    // The wing is never given by a test itself: it is there exactly when the palace is.
    facts.has[kPalaceWing] = facts.has[kPalace];
    return facts;
}

CityScene sceneOf(const CityFacts& facts, int waterCode = kNoWater, bool river = false, bool coast = false)
{
    return CityScene(facts, waterCode, river, coast);
}

// The position is left out of the comparison. Improvements are drawn in several modes, so a Solid
// or Silhouette stroke must be asked for by name.
bool paints(const std::vector<Stroke>& strokes, PictureSet set, int index, DrawMode mode = DrawMode::Ordinary)
{
    return std::any_of(strokes.begin(), strokes.end(),
                       [&](const Stroke& s) { return s.set == set && s.index == index && s.mode == mode; });
}

int countOf(const std::vector<Stroke>& strokes, PictureSet set, int index, DrawMode mode)
{
    return static_cast<int>(std::count_if(strokes.begin(), strokes.end(), [&](const Stroke& s) {
        return s.set == set && s.index == index && s.mode == mode;
    }));
}

std::vector<Stroke> paintOf(const CityFacts& facts, int waterCode = kNoWater)
{
    CityScene scene = sceneOf(facts, waterCode);
    return scene.paint();
}

TEST(CityScene, TheGridGrowsUntilItHoldsEveryImprovementShown)
{
    struct Case {
        std::initializer_list<int> improvements;
        int sizeClass;
        GridSize expected;
    };
    // The size class gives the least grid, and improvements enlarge it further: slot 44 needs the
    // medium grid and slot 13 the large one, even in class 0.
    for (const Case& c :
         {Case{{kPalace}, 0, GridSize::Small}, Case{{kPalace, 44}, 0, GridSize::Medium}, Case{{13}, 0, GridSize::Large},
          Case{{kPalace}, 1, GridSize::Medium}, Case{{kPalace}, 2, GridSize::Large}}) {
        CityFacts facts = town(c.improvements);
        facts.sizeClass = c.sizeClass;
        EXPECT_EQ(sceneOf(facts).gridSize(), c.expected) << *c.improvements.begin() << " in size " << c.sizeClass;
    }
}

TEST(CityScene, WaterfrontImprovementsNeedWater)
{
    CityFacts facts = town({kPalace, 44});
    facts.needsWater.set(44);
    EXPECT_FALSE(sceneOf(facts).shows(44));
    // An improvement left out for want of water must not enlarge the grid either, though its bit
    // in has is set.
    EXPECT_EQ(sceneOf(facts).gridSize(), GridSize::Small);
    EXPECT_TRUE(sceneOf(facts, kShore).shows(44));
    EXPECT_EQ(sceneOf(facts, kShore).gridSize(), GridSize::Medium);
    // The wing goes with the palace whatever the water.
    facts.needsWater.set(kPalaceWing);
    EXPECT_TRUE(sceneOf(facts).shows(kPalaceWing));
}

TEST(CityScene, WaterCodesFollowTheSurroundings)
{
    struct Case {
        Surroundings around;
        bool trade;
        int expected;
    };
    // Water tiles choose the first of a pair of codes and trade adds one: 9 tiles give 6 + 1 = 7.
    // Trade and a river together still add only one, so 2 tiles give 3. With no water tile, a
    // river and distant water start from 8 instead. Flood plain by a river gives 9 without water
    // tiles and 10 with them.
    const Case cases[] = {
        {{.waterTiles = 0}, false, 0},
        {{.waterTiles = 0}, true, 1},
        {{.waterTiles = 0, .riverInWorkArea = true}, false, 1},
        {{.waterTiles = 0, .riverInWorkArea = true, .distantWater = true}, false, 8},
        {{.waterTiles = 0, .riverInWorkArea = true, .distantWater = true}, true, 9},
        {{.waterTiles = 2}, false, 2},
        {{.waterTiles = 2, .riverInWorkArea = true}, true, 3},
        {{.waterTiles = 3}, false, 4},
        {{.waterTiles = 4}, true, 5},
        {{.waterTiles = 5}, false, 6},
        {{.waterTiles = 9}, true, 7},
        {{.waterTiles = 0, .riverInWorkArea = true, .floodPlain = true}, false, 9},
        {{.waterTiles = 6, .riverInWorkArea = true, .floodPlain = true}, true, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waterCodeOf(c.around, c.trade), c.expected) << c.around.waterTiles << " water tiles";
    EXPECT_TRUE(isFloodPlainCoast({.waterTiles = 1, .riverInWorkArea = true, .floodPlain = true}));
    EXPECT_FALSE(isFloodPlainCoast({.waterTiles = 0, .riverInWorkArea = true, .floodPlain = true}));
}

TEST(CityScene, TerrainClassesFollowTheBaseTerrain)
{
    // Desert, plains, grassland, tundra; anything else is grassland.
    EXPECT_EQ(terrainClassOf(0), 1);
    EXPECT_EQ(terrainClassOf(1), 3);
    EXPECT_EQ(terrainClassOf(2), 0);
    EXPECT_EQ(terrainClassOf(3), 2);
    EXPECT_EQ(terrainClassOf(5), 0);
}

TEST(CityScene, HousesThinOutAwayFromTheCentre)
{
    const CityScene small = sceneOf(town({}));
    // The third argument has to exceed the plot's bound, which four plots off lies between 0.999
    // and 2.
    EXPECT_FALSE(small.fillTest(9, 11, 0.999F)); // four plots off
    EXPECT_TRUE(small.fillTest(9, 11, 2.0F));
    // Column 7 is the centre, with a bound between 0.85 and 0.95.
    EXPECT_TRUE(small.fillTest(9, 7, 0.95F));
    EXPECT_FALSE(small.fillTest(9, 7, 0.85F));
    // One plot off in the small grid: f = 0.67, so r must pass 0.603.
    EXPECT_TRUE(small.fillTest(9, 8, 0.61F));
    // 0.9 times 0.67 is 0.603, which falls between the two values tried.
    EXPECT_FALSE(small.fillTest(9, 8, 0.60F));
}

TEST(CityScene, StreetsDependOnlyOnThePlaceAndTheContents)
{
    CityScene one = sceneOf(town({kPalace, 3}, 0, 14, 31));
    // The same town with x and y exchanged. Equal streets and strokes mean that the place counts
    // only in a form that does not care for their order, as a sum or product does.
    CityScene other = sceneOf(town({kPalace, 3}, 0, 31, 14));
    one.plan();
    other.plan();
    EXPECT_EQ(one.corners(), other.corners());
    EXPECT_EQ(one.paint(), other.paint());
    CityScene corner = sceneOf(town({kPalace}, 0, 0, 17));
    EXPECT_FALSE(corner.paint().empty());
}

TEST(CityScene, EveryStreetLeadsToTheMainRoad)
{
    for (int x = 2; x < 60; x += 7) {
        for (const int era : {0, 3}) {
            CityFacts facts = town({kPalace, 2, 5, 9}, era, x, 2 * x + 1);
            // Class 2 gives the large grid, which is why the main road is looked up in kGrids[2]
            // below. The two must change together.
            facts.sizeClass = 2;
            CityScene scene = sceneOf(facts);
            scene.plan();
            const CityScene::Corners& corners = scene.corners();
            // Flood outward from the main road along streets; nothing may be left.
            std::array<std::array<bool, kCornerColumns>, kCornerRows> reached{};
            std::queue<std::pair<int, int>> open;
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const int code = kGrids[2][row][column];
                    if (code == kRoad || code == kRoadCross) {
                        // A road plot in column c touches the corners c and c + 1 of its row;
                        // those that are streets are the starting points.
                        for (const int side : {column, column + 1}) {
                            if (corners[row][side] == CityScene::kStreet)
                                open.emplace(row, side);
                        }
                    }
                }
            }
            int streets = 0;
            while (!open.empty()) {
                const auto [row, column] = open.front();
                open.pop();
                // Neighbours are pushed unchecked and sorted out here. The bounds must be tested
                // first, as the later terms index the arrays; the test of reached ends the walk,
                // since a corner can be pushed again from each side.
                if (row < 0 || row >= kCornerRows || column < 0 || column >= kCornerColumns || reached[row][column] ||
                    corners[row][column] != CityScene::kStreet)
                    continue;
                reached[row][column] = true;
                open.emplace(row + 1, column);
                open.emplace(row - 1, column);
                open.emplace(row, column + 1);
                open.emplace(row, column - 1);
            }
            for (int row = 0; row < kCornerRows; ++row) {
                for (int column = 0; column < kCornerColumns; ++column) {
                    streets += corners[row][column] == CityScene::kStreet ? 1 : 0;
                    EXPECT_TRUE(corners[row][column] != CityScene::kStreet || reached[row][column])
                        << "corner " << row << ", " << column << " of a city at x " << x;
                }
            }
            // A plan without streets would pass the check above, so a fair number of them is
            // required as well.
            EXPECT_GT(streets, 8);
        }
    }
}

TEST(CityScene, TowersStandOnTheirPlotsByEra)
{
    const auto towers = [](int era) {
        CityFacts facts = town({kPalace}, era);
        // The counts hold for the large grid: no towers in era 1, four of the Tall set in era 2,
        // six of it and four of the Sky set in era 3.
        facts.sizeClass = 2;
        const std::vector<Stroke> strokes = paintOf(facts);
        return std::pair{
            std::count_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.set == PictureSet::Tall; }),
            std::count_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.set == PictureSet::Sky; })};
    };
    EXPECT_EQ(towers(1), (std::pair<long, long>{0, 0}));
    EXPECT_EQ(towers(2), (std::pair<long, long>{4, 0}));
    EXPECT_EQ(towers(3), (std::pair<long, long>{6, 4}));
}

TEST(CityScene, IndustrialTownsCrowdAroundTheirTowers)
{
    // Every filler whose block of three by three holds a tower plot gets a house, whatever its distance.
    CityFacts facts = town({kPalace}, 2);
    facts.sizeClass = 2;
    const CityScene scene = sceneOf(facts);
    EXPECT_TRUE(scene.fillTest(6, 13, 2.0F));
    const std::vector<Stroke> strokes = paintOf(facts);
    const Point filler = plotPosition(7, 14); // -6, with -10 at (7, 15) and (8, 14)
    EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
        // Which house is drawn is left open; only its place is fixed, so any index from
        // kFirstHouse up to but not including kFirstHouse + kHouseCount will do.
        return s.set == PictureSet::Table && s.index >= kFirstHouse && s.index < kFirstHouse + kHouseCount &&
               s.at == filler;
    }));
}

TEST(CityScene, WallsShowTheFortOnlyWhereThereIsOne)
{
    CityFacts walled = town({kPalace, kWallSlot});
    walled.hasOldWalls = true;
    walled.sizeClass = 1;
    std::vector<Stroke> strokes = paintOf(walled);
    EXPECT_TRUE(paints(strokes, PictureSet::Table, kOpenFortWallPiece, DrawMode::Solid));
    EXPECT_TRUE(paints(strokes, PictureSet::Table, kOldFrontWall, DrawMode::Solid));
    EXPECT_FALSE(paints(strokes, PictureSet::Table, kFortWallPiece, DrawMode::Solid));

    // The same facts with the fort added: its wall piece replaces the open one and also gets a
    // silhouette.
    walled.has.set(kFortSlot);
    strokes = paintOf(walled);
    EXPECT_TRUE(paints(strokes, PictureSet::Table, kFortWallPiece, DrawMode::Solid));
    EXPECT_TRUE(paints(strokes, PictureSet::Table, kFortWallPiece, DrawMode::Silhouette));
    EXPECT_FALSE(paints(strokes, PictureSet::Table, kOpenFortWallPiece, DrawMode::Solid));

    // A defended town of the medium grid has no walls without improvement 7.
    CityFacts defended = town({kPalace, 44});
    defended.isDefended = true;
    strokes = paintOf(defended);
    EXPECT_FALSE(paints(strokes, PictureSet::Table, kTownFrontWall, DrawMode::Solid));
    EXPECT_FALSE(paints(strokes, PictureSet::Table, kOldFrontWall, DrawMode::Solid));
    // Without slot 44 the grid is small again, and there being defended is enough for a town wall.
    defended = town({kPalace});
    defended.isDefended = true;
    EXPECT_TRUE(paints(paintOf(defended), PictureSet::Table, kTownFrontWall, DrawMode::Solid));
}

TEST(CityScene, LostImprovementsLeaveRuins)
{
    CityFacts facts = town({kPalace});
    // Set in hadOnce but not in has, an improvement counts as lost: slot 27 leaves ruin 6 at a
    // fixed point and slot 5 leaves ruin 0 at plot (9, 4), while the airport itself is not
    // painted.
    facts.hadOnce.set(kAirport);
    facts.hadOnce.set(5);
    const std::vector<Stroke> strokes = paintOf(facts);
    EXPECT_TRUE(std::find(strokes.begin(), strokes.end(), Stroke{PictureSet::Ruin, 6, {0, 223}, DrawMode::Ordinary}) !=
                strokes.end());
    EXPECT_FALSE(paints(strokes, PictureSet::Table, kAirport, DrawMode::Solid));
    EXPECT_TRUE(std::find(strokes.begin(), strokes.end(),
                          Stroke{PictureSet::Ruin, 0, plotPosition(9, 4), DrawMode::Ordinary}) != strokes.end());
}

TEST(CityScene, SomeImprovementsArePaintedAgainOverTheirNeighbours)
{
    const std::vector<Stroke> strokes = paintOf(town({kPalace, kBeforeHarbour, kHarbour, kRepainted}), kShore + 1);
    EXPECT_EQ(countOf(strokes, PictureSet::Table, kHarbour, DrawMode::Solid), 2);
    // If slot 49 were not painted, the search would give end, the range after it would be empty
    // and the check below would fail, so the order cannot pass by accident.
    const auto harbourAfter = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) {
        return s.index == kBeforeHarbour && s.mode == DrawMode::Ordinary;
    });
    EXPECT_TRUE(std::any_of(harbourAfter, strokes.end(),
                            [](const Stroke& s) { return s.index == kHarbour && s.mode == DrawMode::Solid; }));
    EXPECT_EQ(countOf(strokes, PictureSet::Table, kRepainted, DrawMode::Ordinary), 2);
}

TEST(CityScene, OnlyTheFirstSixtyFourImprovementsAnswerThePointer)
{
    // 63 is the last slot with a silhouette and 64 the first without; both are painted.
    const std::vector<Stroke> strokes = paintOf(town({kPalace, 63, 64}));
    EXPECT_TRUE(paints(strokes, PictureSet::Table, 63, DrawMode::Silhouette));
    EXPECT_TRUE(paints(strokes, PictureSet::Table, 64, DrawMode::Ordinary));
    EXPECT_FALSE(paints(strokes, PictureSet::Table, 64, DrawMode::Silhouette));
    // Houses and streets leave no silhouettes.
    EXPECT_TRUE(std::all_of(strokes.begin(), strokes.end(), [](const Stroke& s) {
        return s.mode != DrawMode::Silhouette || s.index <= kLastHintedSlot || s.index == kFortWallPiece;
    }));
}

TEST(CityScene, WaterIsLaidInPiecesByItsCode)
{
    const auto pieces = [](int code, bool river, bool coast) {
        std::vector<int> laid;
        // Keeps the order of painting, so the lists below are compared in sequence and not as
        // sets.
        for (const Stroke& s : sceneOf(town({kPalace}), code, river, coast).paint()) {
            if (s.set == PictureSet::Water)
                laid.push_back(s.index);
        }
        return laid;
    };
    using enum WaterPiece;
    const auto of = [](std::initializer_list<WaterPiece> list) {
        std::vector<int> laid;
        for (const WaterPiece piece : list)
            laid.push_back(static_cast<int>(piece));
        return laid;
    };
    EXPECT_EQ(pieces(0, false, false), of({}));
    EXPECT_EQ(pieces(1, true, false), of({RiverFront, RiverBack}));
    EXPECT_EQ(pieces(8, true, false), of({RiverFront, RiverBack, IslandLeft}));
    EXPECT_EQ(pieces(2, false, false), of({RiverFront, CoastRight, Bank}));
    EXPECT_EQ(pieces(3, true, false), of({RiverFront, CoastRight, Harbour}));
    EXPECT_EQ(pieces(7, false, false), of({RiverFront, CoastRight, Bank, CoastBack, IslandLeft, Harbour}));
    // With river and coast both set, code 10 lays the pieces of code 1 and then those of code 3,
    // so RiverFront comes twice.
    EXPECT_EQ(pieces(10, true, true), of({RiverFront, RiverBack, RiverFront, CoastRight, Harbour}));
}

} // namespace
} // namespace screens::city_view
