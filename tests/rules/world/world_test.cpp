/*
 * These tests change the tiles, units and cities of a small game and then ask the world for what
 * it derives from them: memories, sight, lists, counts and continent ids. Much of that is kept up
 * to date as changes happen, so the expected values are worked out separately or as a difference
 * from a count taken beforehand. Painting a rectangle numbers the continents anew, while setting
 * the terrain of a single tile leaves the ids as they were; tests that build straits or lakes
 * depend on the difference. GoogleTest builds a new fixture for every test, so state carries over
 * only between the passes of a loop within one test. The last tests write the world to bytes and
 * read it into a fresh state.
 */
#include "rules/world/colony.h"
#include "tests/rules/world/world_fixture.h"

namespace rules {
namespace {

using core::TileFlag;
using enum core::TerrainType;
using WorldTest = WorldFixture;

// Asked with a slot, a tile answers from that player's memory; asked without one, it answers as it
// is. The mine is remembered, the irrigation and road come after sight is gone, and only the
// second look brings them into memory.
TEST_F(WorldTest, APlayerRemembersOverlaysAsLastSeen)
{
    tile(kCentre).setFlags(TileFlag::Mine);
    player(kHuman).markTileSeen(kCentre);
    player(kHuman).clearUnitSight(kCentre);
    tile(kCentre).setFlags({TileFlag::Irrigation, TileFlag::Road});

    EXPECT_EQ(tile(kCentre).overlays(kHuman), TileFlag::Mine);
    EXPECT_TRUE(tile(kCentre).hasRoad());
    player(kHuman).markTileSeen(kCentre);
    EXPECT_TRUE(tile(kCentre).hasIrrigation(kHuman));
}

TEST_F(WorldTest, ATileKnownAsItIsIsStaleAgainOnceItsOverlaysChange)
{
    const int centre = world.indexOf(kCentre);
    // The walk goes over all stale tiles of the slot, so the result is gathered with "or": a later
    // tile must not overwrite a hit on the centre.
    const auto visitsCentre = [&](int slot) {
        bool visited = false;
        world.forEachStaleTile(slot, [&](int index) { visited = visited || index == centre; });
        return visited;
    };
    EXPECT_TRUE(visitsCentre(kHuman)) << "not explored yet";
    player(kHuman).markTileSeen(kCentre);
    player(kRival).markTileSeen(kCentre);
    player(kRival).clearUnitSight(kCentre);
    // Besides checking, these two walks settle the centre as known to both players. The changes
    // below must therefore make it stale again by themselves.
    EXPECT_FALSE(visitsCentre(kHuman));
    EXPECT_FALSE(visitsCentre(kRival));

    // Whoever sees the tile, a player that remembers it otherwise is told of it.
    tile(kCentre).setFlags(TileFlag::Road);
    EXPECT_TRUE(visitsCentre(kHuman));
    tile(kCentre).clearFlags(TileFlag::Road);
    EXPECT_FALSE(visitsCentre(kHuman)) << "remembered as it is again";
    // The rival lost sight of the tile above, so this covers a player that is not looking. It
    // stays stale until the rival sees the tile again.
    tile(kCentre).setOverlay(core::Overlay::BarbarianCamp);
    EXPECT_TRUE(visitsCentre(kRival));
    player(kRival).markTileSeen(kCentre);
    EXPECT_FALSE(visitsCentre(kRival));
}

// Three tiles cover the three cases for the reader: the centre is remembered without its road, the
// east was never explored, and the west is already known as it is and must come through unchanged.
TEST_F(WorldTest, ASharedMapTellsTheReaderWhatItRemembersOtherwiseOrHasNotExplored)
{
    const TilePos east{22, 20};
    const TilePos west{18, 20};
    tile(kCentre).setFlags(TileFlag::Mine);
    for (const TilePos pos : {kCentre, west})
        player(kRival).markTileSeen(pos);
    player(kRival).clearUnitSight(kCentre);
    player(kRival).clearUnitSight(west);
    // Has to come after the rival's look and before the human's, so that the two remember the
    // centre differently.
    tile(kCentre).setFlags(TileFlag::Road);
    for (const TilePos pos : {kCentre, east, west})
        player(kHuman).markTileSeen(pos);
    // Settles which tiles the rival knows as they are, as the value of a map does.
    world.forEachStaleTile(kRival, [](int) {});

    player(kHuman).shareMap(kRival, false);
    EXPECT_EQ(tile(kCentre).overlays(kRival), tile(kCentre).overlays());
    EXPECT_TRUE(tile(east).isExploredBy(kRival));
    EXPECT_EQ(tile(west).overlays(kRival), tile(west).overlays());
    EXPECT_FALSE(tile(kCentre).isSeenBy(kRival)) << "a map shows, it does not give sight";
}

// The eastern camp is set first, yet the centre is expected first: the list follows tile indices,
// not the order of arrival. One camp is set as a flag and the other as an overlay, and both ways
// must reach the list.
TEST_F(WorldTest, TheListOfCampsFollowsCampsThatComeAndGo)
{
    const core::TilePos east{22, 20};
    const int centre = world.indexOf(kCentre);
    ASSERT_TRUE(world.campTiles().empty());

    tile(east).setFlags(TileFlag::BarbarianCamp);
    tile(kCentre).setOverlay(core::Overlay::BarbarianCamp);
    EXPECT_EQ(std::vector(world.campTiles().begin(), world.campTiles().end()),
              (std::vector{centre, world.indexOf(east)}));

    tile(east).clearFlags(TileFlag::BarbarianCamp);
    EXPECT_EQ(std::vector(world.campTiles().begin(), world.campTiles().end()), std::vector{centre});
}

TEST_F(WorldTest, ACityHasARailroadOnlyOnceItsOwnerCanBuildOne)
{
    addCity(kHuman, kCentre);
    EXPECT_FALSE(tile(kCentre).hasRailroad());
    // The technology is taken from the worker job in the scenario, so the test holds whatever the
    // rules require. No railroad is ever laid on the tile: its answer changes with what the city's
    // owner knows.
    teach(kHuman, state.scenario.workerJob(core::Job::Railroad).requiredTech);
    EXPECT_TRUE(tile(kCentre).hasRailroad());
}

TEST_F(WorldTest, PollutionDrivesTheWorkerOffItsTile)
{
    const City& city = addCity(kRival, kCentre);
    const TilePos field = kCentre + core::tileSpiral[1];
    ASSERT_EQ(tile(field).workedBy, city.id);
    tile(field).setOwner(kThird); // So that the passive governor does not send it straight back.
    tile(field).setFlags(TileFlag::Pollution);
    EXPECT_EQ(tile(field).workedBy, -1);
    // The citizen driven off must have been given something else to do, not merely taken off the
    // tile.
    EXPECT_EQ(city.countIdleCitizens(), 0);
}

TEST_F(WorldTest, AFloodPlainThatLosesItsRiverIsDesertAgainToTheCityThatWorksIt)
{
    // With the other yields at zero, each later difference has one source: the food is 2 on flood
    // plain and 0 on desert, and the single point of commerce can only be the river's. The values
    // are set before the city is founded, so its first totals already use them.
    terrain(FloodPlain).food = 2; // No more, so that no government takes one off
    terrain(FloodPlain).commerce = terrain(Desert).commerce = terrain(Desert).food = 0;
    const City& city = addCity(kRival, kCentre);
    const TilePos field = kCentre + core::tileSpiral[1];
    ASSERT_EQ(tile(field).workedBy, city.id);
    // Desert with a river reads as flood plain, so the river has to be there before the terrain is
    // set and checked.
    tile(field).data().riverFlags = 1;
    tile(field).setTerrainType(Desert);
    ASSERT_EQ(tile(field).terrain(), FloodPlain);
    const int food = city.tileFood;
    const int trade = city.tileTrade;

    tile(field).clearOverlay(core::Overlay::River);
    EXPECT_EQ(tile(field).terrain(), Desert);
    EXPECT_EQ(city.tileFood, food - 2);
    EXPECT_EQ(city.tileTrade, trade - 1); // the river's own commerce
}

// The nine rows agree with one rule: the far tile is seen if the higher of the two ends stands
// above the tile between. Take water as lowest, then plains, then forest, jungle and hills alike,
// then mountains. Hills over forest to plains is a tie and fails; plains over jungle to mountains
// passes, because the far end is the higher one.
TEST_F(WorldTest, HeightAndWaterOpenTheSecondRingToSight)
{
    constexpr int kFarEast = 22;
    const struct {
        core::TerrainType here, between, there;
        bool seen;
    } cases[] = {
        {Plains, Plains, Plains, false},   {Plains, Coast, Plains, true},    {Hills, Plains, Plains, true},
        {Hills, Forest, Plains, false},    {Mountains, Hills, Plains, true}, {Mountains, Mountains, Mountains, false},
        {Plains, Jungle, Mountains, true}, {Plains, Plains, Hills, true},    {Plains, Hills, Hills, false}};
    for (const auto& [here, between, there, seen] : cases) {
        tile(kCentre).setTerrainType(here);
        tile(kCentre + TilePos{2, 0}).setTerrainType(between);
        tile(kCentre + TilePos{4, 0}).setTerrainType(there);
        EXPECT_EQ(tile(kCentre).isInLineOfSight(kFarEast), seen)
            << base::toInt(here) << ' ' << base::toInt(between) << ' ' << base::toInt(there);
    }
}

TEST_F(WorldTest, TheUnitsAroundATileAreCountedAcrossTheSeamsThatWrap)
{
    using core::WrapFlag;
    const base::Flags<WrapFlag> wraps[] = {{WrapFlag::X, WrapFlag::Y}, WrapFlag::X, WrapFlag::Y, {}};
    const TilePos edges[] = {{0, 0}, {1, 39}, {39, 1}, {38, 38}, {0, 20}, {39, 21}, {20, 0}, {21, 39}};
    Unit& unit = addUnit(kThird, "Warrior", kCentre);
    for (const base::Flags<WrapFlag> wrap : wraps) {
        world.wrapFlags = wrap; // The units that stand still are out of reach of every seam.
        for (const TilePos edge : edges) {
            unit.moveTo(edge);
            // The expected counts are built from nothing for every position: each unit of the
            // player, moved or not, adds one to every tile its spiral reaches under the current
            // wrapping. The world's own counts must match although they were kept up move by move.
            std::vector<int> expected(world.tileCount());
            for (const Unit& each : player(kThird).units()) {
                for (const TilePos near : world.spiral(each.pos, World::kCrowdReach))
                    ++expected[world.indexOf(near)];
            }
            // The counts lie in one array, a full run of tiles for each player, so a player's part
            // begins at slot times tile count.
            const auto counted = world.unitsNear().subspan(kThird * world.tileCount(), world.tileCount());
            EXPECT_TRUE(std::ranges::equal(counted, expected))
                << wrap.bits() << " (" << edge.x << ", " << edge.y << ")";
            EXPECT_TRUE(world.ownersNear(edge).has(kThird));
            // The unit goes back before the wrapping changes. Its reach at the edge is then taken
            // off under the same wrapping that added it; otherwise the counts would be left wrong
            // along the seams.
            unit.moveTo(kCentre);
        }
    }
}

TEST_F(WorldTest, TheUnitsOnAContinentAreCountedAsTheyMoveAndAsTheContinentsAreNumberedAnew)
{
    paint({19, 0}, {21, 39}, Coast); // A strait from top to bottom parts the land in two.
    const TilePos west{16, 20};
    const TilePos east{24, 20};
    // Here the player slots of one continent lie side by side, so the index is continent times
    // slots plus player. The id must not be negative, as the cast would turn it into a huge index.
    const auto countOn = [&](TilePos pos) {
        const auto continent = static_cast<std::size_t>(tile(pos).continentId());
        return world.unitsOnContinents()[continent * core::kPlayerSlots + kThird];
    };
    ASSERT_NE(tile(west).continentId(), tile(east).continentId());
    // The player may already have units on either side, so the checks compare with these counts
    // rather than with zero.
    const int westward = countOn(west);
    const int eastward = countOn(east);
    Unit& unit = addUnit(kThird, "Warrior", west);
    EXPECT_EQ(countOn(west), westward + 1);
    EXPECT_EQ(countOn(east), eastward);
    EXPECT_TRUE(world.ownersOn(tile(west).continentId()).has(kThird));

    unit.moveTo(east);
    EXPECT_EQ(countOn(west), westward);
    EXPECT_EQ(countOn(east), eastward + 1);
    // The player stays listed on the side the unit left only if it had other units there.
    EXPECT_EQ(world.ownersOn(tile(west).continentId()).has(kThird), westward > 0);

    // Once the strait is filled, one continent holds both sides, whatever ids the two had.
    paint({19, 0}, {21, 39}, Plains);
    ASSERT_EQ(tile(west).continentId(), tile(east).continentId());
    EXPECT_EQ(countOn(west), westward + eastward + 1);
    // A move within one continent takes one off and adds one to the same count, so the total stays
    // put.
    unit.moveTo(west);
    EXPECT_EQ(countOn(east), westward + eastward + 1);
    EXPECT_TRUE(world.ownersOn(tile(east).continentId()).has(kThird));
    EXPECT_TRUE(world.ownersOn(-1).none());
}

TEST_F(WorldTest, TheCitiesOfAContinentAreListedByIdAsTheyAreFoundedAndDestroyedAndTheLandIsJoined)
{
    paint({19, 0}, {21, 39}, Coast);
    const TilePos west{16, 20};
    const TilePos east{24, 20};
    const auto idsOn = [&](TilePos pos) {
        std::vector<int> ids;
        for (const City* city : world.citiesOn(tile(pos).continentId()))
            ids.push_back(city->id);
        return ids;
    };
    const std::vector<int> westward = idsOn(west);
    const std::vector<int> eastward = idsOn(east);
    const int first = addCity(kRival, east).id;
    City& second = addCity(kHuman, west);
    // Copied out because the id is still needed once the city has been destroyed.
    const int secondId = second.id;
    std::vector<int> expected = eastward;
    expected.push_back(first);
    EXPECT_EQ(idsOn(east), expected);
    EXPECT_EQ(std::ranges::count(idsOn(west), secondId), 1);

    paint({19, 0}, {21, 39}, Plains);
    // Joining the land merges both lists, and the result must be in order of id, not one side
    // after the other; hence the sort.
    expected.insert(expected.end(), westward.begin(), westward.end());
    expected.push_back(secondId);
    std::ranges::sort(expected);
    EXPECT_EQ(idsOn(east), expected);

    second.destroy(0);
    std::erase(expected, secondId);
    EXPECT_EQ(idsOn(west), expected);
    EXPECT_TRUE(world.citiesOn(-1).empty());
}

// The set is asked for one body of water and holds tile indices. It includes coast tiles that lie
// beside other coast, as the centre does, and not only land.
TEST_F(WorldTest, ATileIsNearACoastWhileACoastTileOfTheWaterIsAmongItsNeighbours)
{
    paint({19, 0}, {21, 39}, Coast);
    const int body = tile(kCentre).continentId();
    const auto isNear = [&](TilePos pos) {
        return world.tilesNearCoast(body, core::kNeighbourhood).has(world.indexOf(pos));
    };
    const TilePos shore{18, 20};
    EXPECT_TRUE(isNear(shore));
    EXPECT_TRUE(isNear(kCentre));
    EXPECT_FALSE(isNear({16, 20}));
    EXPECT_FALSE(isNear({28, 20}));

    // Open sea is not coast, though it is the same water.
    for (const TilePos pos : {TilePos{19, 19}, TilePos{19, 21}, kCentre})
        tile(pos).setTerrainType(Sea);
    EXPECT_EQ(tile(kCentre).continentId(), body);
    EXPECT_FALSE(isNear(shore));
    EXPECT_TRUE(isNear({19, 19})) << "beside the coast beyond it";
    EXPECT_TRUE(world.areCoastBandsSound());
}

// Steps are differences between tile indices, to be added to the index of the centre in the order
// of the spiral. They are given only if every entry lies on the map without wrapping; at {0, 0}
// some entries have negative coordinates, so there are none and a caller must walk the spiral
// itself.
TEST_F(WorldTest, TheStepsOfASpiralLeadToItsTilesWhereverItStaysOnTheMapAndAwayFromTheSeams)
{
    for (const int count : {core::kNeighbourhood, World::kCrowdReach, core::kSpiralSize}) {
        for (const TilePos centre : world.positions()) {
            bool staysOnTheMap = true;
            for (int entry = 0; entry < count; ++entry)
                staysOnTheMap = staysOnTheMap && world.inBounds(centre + core::tileSpiral[entry]);
            const std::optional<std::span<const int>> steps = world.spiralSteps(centre, count);
            ASSERT_EQ(steps.has_value(), staysOnTheMap) << count << " (" << centre.x << ", " << centre.y << ")";
            if (!steps)
                continue;
            std::vector<int> stepped;
            for (const int step : *steps)
                stepped.push_back(world.indexOf(centre) + step);
            std::vector<int> tiles;
            for (const TilePos near : world.spiral(centre, count))
                tiles.push_back(world.indexOf(near));
            EXPECT_EQ(stepped, tiles) << count << " (" << centre.x << ", " << centre.y << ")";
        }
    }
}

TEST_F(WorldTest, AnIsthmusIsAChokepointAndTheNeckOfASmallCapeIsNot)
{
    paint({19, 0}, {21, 39}, Coast);
    // One land tile in the strait is now the only link between west and east.
    paint(kCentre, Plains);
    paint({4, 31}, {18, 33}, Coast);
    // This tile also links land to its north and south, but columns 0 to 3 stay dry beside the
    // inlet, so there is another way round.
    paint({10, 32}, Plains);
    world.markChokepoints();
    EXPECT_TRUE(tile(kCentre).isChokepoint());
    EXPECT_FALSE(tile({10, 32}).isChokepoint());
    EXPECT_FALSE(tile({12, 12}).isChokepoint());
}

TEST_F(WorldTest, TheChokepointsOfAContinentAreListedAsTheyComeAndGo)
{
    paint({19, 0}, {21, 39}, Coast);
    const TilePos west{10, 20};
    const TilePos east{30, 20};
    // Copies the tiles out, so that a result does not depend on a span into a list that changes
    // later.
    const auto listedWith = [&](TilePos pos) {
        const std::span<const int> tiles = world.chokepointTiles(tile(pos).continentId());
        return std::vector(tiles.begin(), tiles.end());
    };
    ASSERT_TRUE(listedWith(west).empty());

    tile(west).setFlags(TileFlag::Chokepoint);
    tile(east).setFlags(TileFlag::Chokepoint);
    EXPECT_EQ(listedWith(west), std::vector{world.indexOf(west)});
    EXPECT_EQ(listedWith(east), std::vector{world.indexOf(east)});

    const int westBefore = tile(west).continentId();
    // A lake makes the western landmass the smaller, and the continents are counted anew.
    paint({6, 6}, {14, 14}, Coast);
    ASSERT_NE(tile(west).continentId(), westBefore);
    EXPECT_EQ(listedWith(west), std::vector{world.indexOf(west)});
    tile(east).clearFlags(TileFlag::Chokepoint);
    EXPECT_TRUE(listedWith(east).empty());
}

TEST_F(WorldTest, AScenarioKeepsItsStartsAndGetsTheMissingOnes)
{
    core::Map map = world;
    // Strips the copied map to bare ground, so that the only starting locations are the two set
    // below.
    for (const TilePos pos : map.positions())
        map.tileAt(pos).reset(map.tileAt(pos).terrain());
    map.computeContinents();
    map.startCount = 3;
    map.tileAt({10, 10}).setFlags(TileFlag::StartingLocation);
    map.tileAt({30, 30}).setFlags(TileFlag::StartingLocation);

    const auto fresh = freshState();
    fresh->world.finishLoadedMap(map);
    const auto& starts = fresh->world.startTiles;
    // Starts are read from entry 1 on. The two given ones must be among the three, in any order,
    // and the third may be any real tile; an entry left at -1 would fail. Entry 4 is past the
    // start count and stays -1.
    EXPECT_THAT(std::vector(starts.begin() + 1, starts.begin() + 4),
                testing::UnorderedElementsAre(map.indexOf({10, 10}), map.indexOf({30, 30}), testing::Ge(0)));
    EXPECT_EQ(starts[4], -1);
}

TEST_F(WorldTest, RenumberedContinentsKeepTheirCitiesAndPlans)
{
    // Two landmasses of one size, the western one first.
    paint({19, 0}, {20, 39}, Coast);
    addCity(kRival, {10, 20});
    const City& target = addCity(kThird, {10, 28});
    ASSERT_EQ(target.continent(), 0);
    player(kRival).continentValue[0] = 7;
    player(kRival).continentTarget[0] = target.id;

    // Water as the fourth ground at a corner is filled in again, and the continents are counted anew: with its new
    // lake, the western landmass is the smaller.
    tile({8, 14}).setTerrainType(Coast);
    tile({13, 9}).setTerrainType(Desert);
    tile({15, 9}).setTerrainType(Plains);
    world.setTileTerrain(Coast, {14, 10});

    ASSERT_EQ(target.continent(), 1);
    EXPECT_EQ(std::ssize(state.game.citiesPerContinent), world.continentCount());
    EXPECT_EQ(state.game.citiesPerContinent[1], 2);
    EXPECT_EQ(player(kRival).continentSlots, world.continentCount());
    // What a player keeps per continent must move from slot 0 to slot 1 along with the land. The
    // target is a city id, so only its slot changes, not its value.
    EXPECT_EQ(player(kRival).continentCities[0], 0);
    EXPECT_EQ(player(kRival).continentCities[1], 1);
    EXPECT_EQ(player(kRival).continentValue[1], 7);
    EXPECT_EQ(player(kRival).continentTarget[1], target.id);
}

TEST_F(WorldTest, ADepletedStrategicGoodTurnsUpElsewhereAndALuxuryDoesNot)
{
    for (const auto& [name, sourcesLeft] : {std::pair("Iron", 1), std::pair("Wine", 0)}) {
        const int kind = good(name);
        // Gives the good ground on which it could turn up again, so that the wine stays away
        // because of its kind and not for lack of room.
        terrain(Grassland).setPermitted(kind, true);
        tile(kCentre).setResource(kind);
        world.setGoodTileCount(kind, 1);
        world.depleteResource(kCentre, true);

        EXPECT_FALSE(tile(kCentre).hasResource());
        EXPECT_EQ(world.goodTileCount(kind), sourcesLeft);
        // Holds in both passes: the iron moved in the first is still on the map in the second, and
        // the wine adds nothing to it.
        EXPECT_EQ(world.resourceTiles().size(), 1U) << "the iron";
    }
    EXPECT_EQ(ports.count("GOODDISAPPEARED"), 2);
}

TEST_F(WorldTest, AColonyNeedsAKnownGoodOutsideAllBordersAndLeavesWhatItsOwnerCouldBuild)
{
    const int iron = good("Iron");
    EXPECT_EQ(world.checkColonySite(kCentre, kRival), core::SiteCheck::NoResource);
    tile(kCentre).setResource(iron);
    // A good the player lacks the technology for is reported just like no good at all.
    EXPECT_EQ(world.checkColonySite(kCentre, kRival), core::SiteCheck::NoResource);
    teach(kRival, state.scenario.goods[iron].requiredTech);
    ASSERT_EQ(world.checkColonySite(kCentre, kRival), core::SiteCheck::Allowed);

    player(kRival).foundColony(kCentre);
    EXPECT_EQ(tile(kCentre).colonyOwner(), kRival);
    EXPECT_TRUE(tile({22, 20}).isSeenBy(kRival));

    world.setTileOwner(kCentre, kThird);
    // Counts cannot be negative, so a sum of zero means that the colony is gone from all three
    // places that count it.
    EXPECT_EQ(state.colonies.count() + state.game.colonyCount + player(kRival).colonyCount, 0);
    EXPECT_EQ(tile(kCentre).overlays(), TileFlag::Road);
    EXPECT_FALSE(tile({22, 20}).isSeenBy(kRival));
    EXPECT_EQ(world.checkColonySite(kCentre, kRival), core::SiteCheck::InTerritory);
}

class WorldFile : public WorldFixture {
protected:
    // This comes to 242 bytes before the first tile record. A record is 162 bytes and opens with
    // an 8-byte tag, so the second one begins at 404.
    static constexpr int kHeaderBytes = 3 * 8 + 2 + 164 + 52;
    static constexpr int kTileBytes = 162;

    base::Bytes saved()
    {
        base::Bytes bytes;
        world.writeData(bytes);
        return bytes;
    }
};

TEST_F(WorldFile, ReadsBackByteForByte)
{
    addCity(kRival, kCentre);
    world.wrapFlags = {core::WrapFlag::X, core::WrapFlag::Y};
    const base::Bytes bytes = saved();
    EXPECT_EQ(std::ssize(bytes), kHeaderBytes + kTileBytes * world.tileCount() + 16 * world.continentCount() +
                                     4 * state.scenario.goodCount());

    const auto loaded = freshState();
    // Reading returns the number of bytes used, and 0 when the data is refused.
    ASSERT_EQ(loaded->world.readData(bytes), std::ssize(bytes));
    base::Bytes again;
    loaded->world.writeData(again);
    EXPECT_TRUE(again == bytes);
    EXPECT_TRUE(loaded->world.wrapsY());
    EXPECT_FALSE(loaded->world.tileAt({6, 6}).hasUnits());
    EXPECT_TRUE(world.hasValidReferences());
    // Reading checks the world by itself; whether its tiles point at existing cities can only be
    // told once those are loaded too.
    EXPECT_FALSE(loaded->world.hasValidReferences()) << "its city has not been loaded";
}

TEST_F(WorldFile, RefusesWhatCouldNotBeIndexedWith)
{
    constexpr int kFirstTile = kHeaderBytes + 8;
    const std::pair<const char*, int> damage[] = {
        {"height", 10 + 8 + 5},         {"owner", kFirstTile + 1},         {"resource", kFirstTile + 7},
        {"continent", kFirstTile + 27}, {"network", kFirstTile + 36 + 23}, {"tag", kHeaderBytes + kTileBytes}};
    for (const auto& [field, offset] : damage) {
        base::Bytes bytes = saved();
        // 0x7F leaves the sign bit clear, so a number has to be refused for being too high, not
        // for being negative.
        bytes[offset] = 0x7F;
        // Every damaged copy goes into a state of its own, so that nothing a refused reading
        // leaves behind affects the next.
        EXPECT_EQ(freshState()->world.readData(bytes), 0) << field;
    }
    base::Bytes cut = saved();
    cut.pop_back();
    EXPECT_EQ(freshState()->world.readData(cut), 0);
}

} // namespace
} // namespace rules
