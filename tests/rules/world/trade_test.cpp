/*
 * Exercises the trade network: which cities are joined by roads, harbours and airports for a given
 * player, and which goods reach them. Roads take effect as their flags are set or cleared, while
 * links over water and by air are read after rebuildAll. Water links rest on a sea chart kept for
 * each player, which rebuilds mend from reported changes. The tests hold that chart against fresh
 * ones, route searches and the check of the records. Two of them make random but repeatable
 * changes and compare every pair of cities with a plain search.
 */
#include "rules/game/invariants.h"
#include "rules/world/step_rules.h"
#include "tests/rules/world/world_fixture.h"

#include <random>

namespace rules {
namespace {

using core::TileFlag;
using enum core::TerrainType;

class Trade : public WorldFixture {
protected:
    bool connected(const City& a, const City& b, int slot = kHuman) { return network.areConnected(&a, &b, slot); }

    City& addCityWith(std::string_view building, int owner, TilePos pos)
    {
        City& city = addCity(owner, pos);
        city.setImprovement(improvement(building), true);
        return city;
    }
};

TEST_F(Trade, ARoadJoinsTwoNetworksAndItsLossPartsThem)
{
    const City& west = addCity(kHuman, {10, 20});
    const City& east = addCity(kHuman, {30, 20});
    // The two roads leave only the centre tile between them, so that single road joins or parts
    // the cities.
    layRoad({12, 20}, 18);
    layRoad({22, 20}, 28);
    EXPECT_TRUE(connected(west, west));
    EXPECT_FALSE(connected(west, east));
    EXPECT_TRUE(network.reachesTile(east, {22, 20})) << "laid before it met the city";

    tile(kCentre).setFlags(TileFlag::Road);
    EXPECT_TRUE(connected(west, east));
    EXPECT_TRUE(connected(east, west, -1));
    EXPECT_EQ(tile({12, 20}).tradeNetworkId(kHuman), tile({28, 20}).tradeNetworkId(kHuman));

    // The bypass runs {18, 20}, {19, 21}, {21, 21}, {22, 20}, each a neighbour of the one before.
    // It has to be laid before the centre's road goes, so that the network loses a tile without
    // being parted.
    tile({21, 21}).setFlags(TileFlag::Road);
    tile({19, 21}).setFlags(TileFlag::Road);
    tile(kCentre).clearFlags(TileFlag::Road);
    EXPECT_TRUE(connected(west, east)) << "by the bypass";
    EXPECT_FALSE(network.reachesTile(west, kCentre));
    tile({21, 21}).clearFlags(TileFlag::Road);
    EXPECT_FALSE(connected(west, east));
    EXPECT_FALSE(network.reachesTile(west, {22, 20}));
}

TEST_F(Trade, ANetworkOutlivesTheCityThatItWasNamedFor)
{
    addCity(kHuman, {10, 28});
    City& first = addCity(kHuman, {10, 20});
    layRoad({12, 20}, 30);
    const City& second = addCity(kHuman, kCentre);
    const City& third = addCity(kHuman, {30, 20});
    // The network bears the id of the first city on it. With that city gone the two others must
    // still share one network, and {12, 20}, now the loose end of the road, must still belong to
    // it.
    first.destroy(0);
    EXPECT_TRUE(connected(second, third));
    EXPECT_TRUE(network.reachesTile(third, {12, 20}));
}

TEST_F(Trade, RoadsTracedFromASurveyAreNamedAsWhenTracedTileByTile)
{
    const City& west = addCity(kHuman, {10, 20});
    const City& east = addCity(kHuman, {30, 20});
    layRoad({12, 20}, 28);
    // Gives the rival three tiles in the middle of the road, which the war then closes to the
    // human but not to the third nation.
    for (TilePos pos = {18, 20}; pos.x <= 22; pos.x += 2)
        world.setTileOwner(pos, kRival);
    setAtWar(kHuman, kRival);

    const TradeNetwork::RouteSurvey routes = network.surveyRoutes();
    for (const int slot : {kHuman, kRival, kThird}) {
        network.rebuildForPlayer(slot, true, false);
        const std::span<const std::int16_t> ids = world.tradeNetworkIds(slot);
        // Copied because the span looks at the world's own ids, which the second rebuild
        // overwrites. Without the copy the ids would be compared with themselves.
        const std::vector<std::int16_t> traced(ids.begin(), ids.end());
        network.rebuildForPlayer(slot, routes, true);
        EXPECT_TRUE(std::ranges::equal(traced, world.tradeNetworkIds(slot))) << "player " << slot;
    }
    EXPECT_EQ(tile({20, 20}).tradeNetworkId(kHuman), -1) << "the enemy's land";
    EXPECT_EQ(tile({28, 20}).tradeNetworkId(kHuman), east.id);
    EXPECT_FALSE(connected(west, east));
    EXPECT_EQ(tile({28, 20}).tradeNetworkId(kThird), west.id) << "named for the first city on it";
    EXPECT_TRUE(connected(west, east, kThird));
}

TEST_F(Trade, AirportsConnectUnlessTheirOwnersAreAtWar)
{
    const City& home = addCityWith("Airport", kHuman, {10, 20});
    const City& abroad = addCityWith("Airport", kRival, {30, 20});
    EXPECT_FALSE(connected(home, abroad)) << "not yet found";
    // An airport link needs no road or water, but the viewer must have found the other city and
    // the owners must not be at war.
    exploreAll(kHuman);
    network.rebuildAll(false);
    EXPECT_TRUE(connected(home, abroad));
    setAtWar(kHuman, kRival);
    network.rebuildAll(false);
    EXPECT_FALSE(connected(home, abroad));
}

TEST_F(Trade, HarboursConnectOverKnownWaterThatTradeCanCross)
{
    const City& north = addCityWith("Harbour", kHuman, {4, 10});
    const City& middle = addCityWith("Harbour", kHuman, {4, 18});
    const City& south = addCityWith("Harbour", kHuman, {4, 30});
    // Rebuilds, then asks in two ways whether the south is reached: through the network's
    // connections and by a route search. Both must agree, and the search's answer is returned.
    const auto southIsReached = [&] {
        network.rebuildAll(true);
        const bool hasRoute =
            static_cast<bool>(network.findPath(north.pos(), south.pos(), nullptr, kHuman, PathFlag::WaterRoute));
        EXPECT_EQ(connected(north, south), hasRoute);
        EXPECT_TRUE(network.isSeaChartSound(kHuman));
        return hasRoute;
    };
    EXPECT_FALSE(southIsReached());
    exploreAll(kHuman);
    EXPECT_TRUE(southIsReached()) << "although it lies beyond the nearer harbour";

    // The barrier needs two rows, since a step straight north or south passes over one. From row
    // 20 a route gets to 22 at most and from row 21 to 23, both still in the band.
    paint({0, 22}, {39, 23}, Sea);
    EXPECT_FALSE(southIsReached());
    EXPECT_TRUE(connected(north, middle));
    state.scenario.techs[0].flags.set(core::TechFlag::SeaTrade);
    player(kHuman).grantTech(0);
    EXPECT_TRUE(southIsReached());

    setAtWar(kHuman, kRival);
    // The sea stays known and open to the human's technology, so only the war with its owner
    // closes it. After the peace below, the rival still owns it.
    for (GameTile& each : world.tiles()) {
        if (each.terrain() == Sea)
            each.setOwner(kRival);
    }
    EXPECT_FALSE(southIsReached());
    player(kHuman).atWar[kRival] = player(kRival).atWar[kHuman] = false;
    EXPECT_TRUE(southIsReached()) << "the seas of a former enemy are read again";
}

TEST_F(Trade, ASeaChartIsMendedFromTheTilesThatAreExploredOrChangeHands)
{
    const City& north = addCityWith("Harbour", kHuman, {4, 10});
    const City& south = addCityWith("Harbour", kHuman, {4, 30});
    setAtWar(kHuman, kRival);
    // The coast rings the island, across the seam as well; a band of rows parts its northern half from the southern.
    std::vector<TilePos> band;
    // Rows 19 to 21 stay unknown to the human. A step covers two rows at most, so the northern and
    // southern coasts cannot meet across them.
    for (GameTile& each : world.tiles()) {
        if (each.isWater() && each.pos().y >= 19 && each.pos().y <= 21)
            band.push_back(each.pos());
        else
            each.explored.add(kHuman);
    }
    // The new owners know the band already, so that what they come to see tells the network nothing.
    for (GameTile& each : world.tiles()) {
        each.explored.add(kRival);
        each.explored.add(kThird);
        // Writing to the explored sets does not tell the network, so every tile is reported by
        // hand before the rebuild.
        network.tileChanged(each.pos());
    }
    network.rebuildAll(false);
    ASSERT_FALSE(connected(north, south));

    // Each change is read by the next rebuild from what the world has told the network, not from a fresh chart.
    for (const TilePos pos : band)
        player(kHuman).updateVisibility(pos);
    network.rebuildAll(false);
    EXPECT_TRUE(network.isSeaChartSound(kHuman));
    EXPECT_TRUE(connected(north, south)) << "explored";

    for (const TilePos pos : band)
        world.setTileOwner(pos, kRival);
    network.rebuildAll(false);
    EXPECT_TRUE(network.isSeaChartSound(kHuman));
    EXPECT_FALSE(connected(north, south)) << "in enemy hands";

    for (const TilePos pos : band)
        world.setTileOwner(pos, kThird);
    network.rebuildAll(false);
    EXPECT_TRUE(network.isSeaChartSound(kHuman));
    EXPECT_TRUE(connected(north, south)) << "in the hands of a neutral";
}

TEST_F(Trade, HarboursOfAnOwnerAtWarWithItselfAreJoinedOnlyThroughAnother)
{
    City& home = addCityWith("Harbour", kHuman, {4, 10});
    const City& west = addCityWith("Harbour", kRival, {4, 30});
    const City& east = addCityWith("Harbour", kRival, {34, 30});
    exploreAll(kHuman);
    network.rebuildAll(false);
    EXPECT_TRUE(connected(west, east));

    // The rival's two harbours now refuse each other directly. Both still deal with the human's,
    // and connections pass on from one harbour to the next, so west and east stay joined until
    // home loses its harbour.
    player(kRival).atWar[kRival] = true; // As a damaged saved game may have it.
    network.rebuildAll(false);
    EXPECT_TRUE(connected(home, west));
    EXPECT_TRUE(connected(west, east)) << "through the harbour of another";
    home.setImprovement(improvement("Harbour"), false);
    network.rebuildAll(false);
    EXPECT_FALSE(connected(west, east));
}

TEST_F(Trade, ARouteMayStayOnTheTilesWithinWhichItMayStep)
{
    paint({0, 0}, {39, 9}, Coast);
    paint({0, 10}, {39, 19}, Sea);
    paint({0, 20}, {39, 29}, Ocean);
    addCity(kHuman, {4, 10});
    addCity(kRival, {8, 20});
    // Takes the ground under this city from its owner, so that a city on unowned land is among the
    // cases.
    tile(addCity(kRival, {12, 32}).pos()).setOwner(0);
    setAtWar(kHuman, kRival);
    for (GameTile& each : world.tiles()) {
        // The two patterns repeat at different intervals, so known and unknown tiles occur both
        // with and without the rival as owner in each band of water.
        if ((each.pos().x + each.pos().y) % 3 != 0)
            each.explored.add(kHuman);
        if (each.pos().x % 5 == 0)
            each.setOwner(kRival);
    }
    const auto expectAgreement = [&](const char* stage) {
        // Staying on a tile must be allowed exactly when a step from the tile to itself is. The
        // rules are built anew at each stage, so the second one takes the new technology into
        // account.
        for (const PathFlags flags :
             {PathFlags{PathFlag::WaterRoute}, PathFlags{PathFlag::WaterRoute, PathFlag::AvoidEnemyCities}}) {
            const StepRules rules(state, nullptr, kHuman, flags);
            for (const GameTile& each : world.tiles())
                EXPECT_EQ(rules.mayStayOn(each), rules.mayEnter(each, each))
                    << stage << ", at " << each.pos().x << "," << each.pos().y;
        }
    };
    expectAgreement("by the coast");
    state.scenario.techs[0].flags.set(core::TechFlag::SeaTrade);
    player(kHuman).grantTech(0);
    expectAgreement("over the sea");
}

TEST_F(Trade, ASeaChartMendedOverManyChangesJoinsTheHarboursAsOneChartedAnew)
{
    const std::vector<TilePos> sites = {{10, 10}, {20, 14}, {30, 20}, {14, 26}, {24, 30}, {10, 20}, {28, 8}};
    std::vector<const City*> harbours;
    for (const TilePos site : sites)
        harbours.push_back(&addCityWith("Harbour", site.x < 20 ? kHuman : kRival, site));
    exploreAll(kHuman);
    std::vector<TilePos> lake;
    for (const GameTile& each : world.tiles()) {
        const TilePos pos = each.pos();
        if (pos.x >= 8 && pos.x <= 32 && pos.y >= 8 && pos.y <= 32 && std::ranges::find(sites, pos) == sites.end())
            lake.push_back(pos);
    }
    const auto joins = [&] {
        std::vector<bool> joined;
        for (const City* first : harbours) {
            for (const City* second : harbours)
                joined.push_back(connected(*first, *second));
        }
        return joined;
    };

    // Each round opens or closes a few tiles, so that the chart is mended rather than drawn again.
    std::mt19937 random(7);
    // The seed is fixed and the standard lays down the generator's sequence, so a failing round
    // fails again under the same number.
    for (int round = 0; round < 80; ++round) {
        for (int flip = 0; flip < 12; ++flip) {
            GameTile& each = tile(lake[random() % lake.size()]);
            // Coast turns to grassland, and other tiles to coast two times in three. The second
            // number is drawn only for a tile that is not coast, so swapping the two conditions
            // would change every later round.
            each.setTerrainType(each.terrain() == Coast || random() % 3 == 0 ? Grassland : Coast);
        }
        world.computeContinents();
        network.rebuildAll(false);
        ASSERT_TRUE(network.isSeaChartSound(kHuman)) << "round " << round;
        const std::vector<bool> mended = joins();
        // Sets the mended chart aside and empties the network's, which makes the next rebuild draw
        // a new one to compare with. The mended chart is put back afterwards, so that an error in
        // mending is carried on through the rounds instead of being wiped out by the comparison.
        const TradeNetwork::SeaChart chart = network.seaChart(kHuman);
        network.seaChart(kHuman) = {};
        network.rebuildAll(false);
        ASSERT_EQ(mended, joins()) << "round " << round;
        network.seaChart(kHuman) = chart;
    }
}

TEST_F(Trade, TheCheckOfTheRecordsFindsASeaChartOutOfStep)
{
    const TilePos lake = kCentre;
    // A lake of one tile with a harbour beside it gives the chart a second stretch of water, apart
    // from the coast.
    const TilePos lakeside = {lake.x, lake.y - 2};
    paint(lake, Coast);
    addCityWith("Harbour", kHuman, {4, 10});
    addCityWith("Harbour", kHuman, {4, 30});
    addCityWith("Harbour", kHuman, lakeside);
    exploreAll(kHuman);
    network.rebuildAll(false);
    ASSERT_THAT(findBrokenInvariants(state), testing::IsEmpty());

    TradeNetwork::SeaChart& chart = network.seaChart(kHuman);
    const int shore = world.indexOf({2, 12});
    const int inland = world.indexOf({20, 12});
    // The first label not yet in use. The loop below appends an entry that holds its own index,
    // which makes this a label joined to itself; without that entry the circle case would write
    // past the end.
    const int spare = static_cast<int>(chart.joinedTo.size());
    const std::vector<std::pair<const char*, std::function<void()>>> spoilings = {
        {"a stretch in two", [&] { chart.stretchOf[shore] = spare; }},
        {"a closed tile charted", [&] { chart.stretchOf[inland] = chart.stretchOf[shore]; }},
        {"two stretches as one",
         [&] {
             // The lake and the harbour beside it both take the shore's label, so these neighbours
             // still agree and only the merging of separate waters gives the chart away.
             chart.stretchOf[world.indexOf(lake)] = chart.stretchOf[shore];
             chart.stretchOf[world.indexOf(lakeside)] = chart.stretchOf[shore];
         }},
        {"a closed tile held open", [&] { chart.isOpen[inland] = 1; }},
        {"labels in a circle",
         [&] {
             // Each of the two labels now leads to the other, so the check must notice the circle
             // rather than follow it for ever.
             chart.joinedTo[chart.stretchOf[shore]] = spare;
             chart.joinedTo[spare] = chart.stretchOf[shore];
         }},
    };
    const TradeNetwork::SeaChart sound = chart;
    for (const auto& [spoiling, spoil] : spoilings) {
        // The lambdas write to the live chart through a reference, so each case starts from the
        // copy taken before the first.
        chart = sound;
        chart.joinedTo.push_back(spare);
        spoil();
        EXPECT_THAT(findBrokenInvariants(state), testing::Contains("the sea chart of player 1 is out of step"))
            << spoiling;
    }
}

TEST_F(Trade, ACheckedRebuildFindsTheWaysOutOfAHarbourThatTheSeaChartHoldsOtherwise)
{
    const City& harbour = addCityWith("Harbour", kHuman, {4, 10});
    addCityWith("Harbour", kHuman, {4, 30});
    exploreAll(kHuman);
    // From here on each rebuild compares its searches with the chart. The first must report
    // nothing, so that the later message can come only from the altered entry.
    network.checkSearches(true);
    network.rebuildAll(false);
    ASSERT_THAT(network.searchFaults(), testing::IsEmpty());

    TradeNetwork::SeaChart& chart = network.seaChart(kHuman);
    std::optional<int> land;
    for (const TilePos near : world.neighbours(harbour.pos())) {
        if (chart.isOpen[world.indexOf(near)] == 0)
            land = world.indexOf(near);
    }
    ASSERT_TRUE(land);
    // Nothing reports this edit, so the rebuild keeps the entry instead of reading the tile again.
    chart.isOpen[*land] = 1;
    network.rebuildAll(false);
    EXPECT_THAT(network.searchFaults(), testing::Contains(testing::HasSubstr("around the harbour")));
}

class Goods : public Trade {
protected:
    // The road brings the source into the network. The tests place their sources right beside a
    // city, so this one tile of road is enough to reach it.
    void addSource(int kind, TilePos pos)
    {
        tile(pos).setResource(kind);
        tile(pos).setFlags(TileFlag::Road);
        network.updateResources();
    }

    bool has(int slot, int kind, int from) { return player(slot).goodAccess[kind][from].arrives(); }

    const int wine = good("Wine");
    City& capital = addCity(kHuman, {10, 20});
};

TEST_F(Goods, ReachTheCitiesOnTheirRoadAndCountForTheNationAtTheCapital)
{
    const City& outpost = addCity(kHuman, {30, 20});
    addSource(wine, {30, 22});
    // Local goods are bits, one for each kind. The outpost has its wine, but without a road to the
    // capital the nation does not count it yet.
    EXPECT_EQ(outpost.localGoods, 1U << wine);
    EXPECT_EQ(capital.localGoods, 0U);
    EXPECT_FALSE(has(kHuman, wine, kHuman));

    layRoad({12, 20}, 28);
    addSource(wine, {10, 22});
    EXPECT_TRUE(has(kHuman, wine, kHuman));
    EXPECT_EQ(player(kHuman).goodSupply[wine], 1);
    EXPECT_EQ(ports.count("HAVE_LUXURY"), 1);
}

TEST_F(Goods, AStrategicGoodIsAnnouncedOnceItIsKnown)
{
    const int iron = good("Iron");
    addSource(iron, {10, 22});
    EXPECT_FALSE(has(kHuman, iron, kHuman));
    teach(kHuman, state.scenario.goods[iron].requiredTech);
    // Both technologies are taught before the next update. The update is then run twice to show
    // that the good is announced once, not each time.
    teach(kHuman, state.scenario.unitTypes[unitType("Swordsman")].requiredTech);
    network.updateResources();
    network.updateResources();
    EXPECT_TRUE(has(kHuman, iron, kHuman));
    EXPECT_EQ(ports.count("HAVE_RESOURCE"), 1);
}

TEST_F(Goods, ACustomerIsServedFirstAndTheDealEndsWithTheSource)
{
    addCity(kRival, {30, 20});
    layRoad({12, 20}, 28);
    addSource(wine, {10, 22});
    player(kHuman).makeContact(kRival);
    const IntList offer = {DealItem::luxuryGood(wine)};
    // Each side records the deal from its own end: the rival receives the wine and the human gives
    // it. There is a single source, so the customer is served and the seller goes without.
    player(kRival).registerDeal(kHuman, offer, {});
    player(kHuman).registerDeal(kRival, {}, offer);
    network.updateResources();
    EXPECT_TRUE(has(kRival, wine, kHuman));
    EXPECT_FALSE(has(kHuman, wine, kHuman));
    const int deals = player(kHuman).countDealsWith(kRival);

    // Taking up the source's road is enough: the goods are updated and the deal is struck off
    // without a call to updateResources.
    tile({10, 22}).clearFlags(TileFlag::Road);
    EXPECT_FALSE(has(kRival, wine, kHuman));
    EXPECT_EQ(player(kHuman).countDealsWith(kRival), deals - 1);
}

TEST_F(Trade, HarboursAreJoinedWhereverAWaterRouteLeadsFromOneToAnother)
{
    const std::vector<TilePos> sites = {{6, 12}, {14, 8}, {24, 12}, {34, 8}, {8, 24}, {18, 22}, {28, 28}, {36, 20}};
    const std::vector<int> owners = {kHuman, kRival, kThird, kHuman, kRival, kThird, kHuman, kRival};
    std::vector<const City*> harbours;
    for (std::size_t i = 0; i < sites.size(); ++i)
        harbours.push_back(&addCityWith("Harbour", owners[i], sites[i]));
    state.scenario.techs[0].flags.set(core::TechFlag::SeaTrade);
    state.scenario.techs[1].flags.set(core::TechFlag::OceanTrade);
    const auto isSite = [&](TilePos pos) { return std::ranges::find(sites, pos) != sites.end(); };

    std::mt19937 random(23);
    for (int round = 0; round < 40; ++round) {
        for (GameTile& each : world.tiles()) {
            if (isSite(each.pos()))
                continue;
            const unsigned pick = random() % 10;
            each.setTerrainType(pick < 5 ? Coast : pick < 7 ? Sea : pick < 8 ? Ocean : Grassland);
            // One tile in four draws an owner from 0 to 3, and 0 means nobody, so about three in
            // sixteen end up owned.
            world.setTileOwner(each.pos(), random() % 4 == 0 ? static_cast<int>(random() % 4) : 0);
            for (const int slot : {kHuman, kRival, kThird})
                each.explored.set(slot, random() % 8 != 0);
            network.tileChanged(each.pos());
        }
        world.computeContinents();
        for (const int slot : {kHuman, kRival, kThird}) {
            for (const int technology : {0, 1})
                state.game.techKnownBy[technology].set(slot, random() % 2 == 0);
            for (const int other : {kHuman, kRival, kThird})
                player(slot).atWar[other] = player(other).atWar[slot] = false;
        }
        if (random() % 2 == 0)
            setAtWar(kHuman, kRival);
        if (random() % 3 == 0)
            setAtWar(kRival, kThird);
        const bool blockade = random() % 2 == 0;
        network.rebuildAll(blockade);

        // The harbours that a route joins, pair by pair in id order, and those that they join in turn.
        const PathFlags flags =
            blockade ? PathFlags{PathFlag::WaterRoute, PathFlag::AvoidEnemyCities} : PathFlags{PathFlag::WaterRoute};
        for (const int slot : {kHuman, kRival, kThird}) {
            const std::size_t count = harbours.size();
            std::vector<std::vector<bool>> joined(count, std::vector<bool>(count, false));
            for (std::size_t a = 0; a < count; ++a) {
                joined[a][a] = true;
                for (std::size_t b = a + 1; b < count; ++b) {
                    // Owners at war get no direct link, but their harbours may still be joined
                    // through others in the step below.
                    if (harbours[a]->owner().isAtWarWith(harbours[b]->ownerId))
                        continue;
                    if (network.findPath(harbours[a]->pos(), harbours[b]->pos(), nullptr, slot, flags).cost != -1)
                        joined[a][b] = joined[b][a] = true;
                }
            }
            // Passes links on: with 0 joined to 1 and 1 to 2, via = 1 joins 0 to 2. via has to be
            // the outermost loop, or a single pass could miss longer chains.
            for (std::size_t via = 0; via < count; ++via) {
                for (std::size_t a = 0; a < count; ++a) {
                    for (std::size_t b = 0; b < count; ++b) {
                        if (joined[a][via] && joined[via][b])
                            joined[a][b] = true;
                    }
                }
            }
            for (std::size_t a = 0; a < count; ++a) {
                for (std::size_t b = 0; b < count; ++b) {
                    EXPECT_EQ(connected(*harbours[a], *harbours[b], slot), joined[a][b])
                        << "round " << round << ", player " << slot << ", harbours " << a << " and " << b;
                }
            }
        }
    }
}

TEST_F(Trade, RoadsLaidAndTakenUpOneByOneConnectTheCitiesThatTheyJoin)
{
    const std::vector<TilePos> sites = {{10, 10}, {16, 14}, {24, 10}, {30, 16}, {12, 24}, {20, 26}, {28, 30}, {8, 32}};
    const std::vector<int> owners = {kHuman, kRival, kThird, kHuman, kRival, kThird, kHuman, kRival};
    std::vector<const City*> cities;
    for (std::size_t i = 0; i < sites.size(); ++i)
        cities.push_back(&addCity(owners[i], sites[i]));
    std::vector<TilePos> field;
    for (const GameTile& each : world.tiles()) {
        const TilePos pos = each.pos();
        if (pos.x >= 6 && pos.x <= 34 && pos.y >= 6 && pos.y <= 34 && std::ranges::find(sites, pos) == sites.end())
            field.push_back(pos);
    }
    std::mt19937 random(5);
    for (const TilePos pos : field) {
        if (random() % 5 == 0)
            world.setTileOwner(pos, static_cast<int>(random() % 4));
    }
    setAtWar(kHuman, kRival);
    network.rebuildAll(false);

    // Which cities a walk over roads that the player may use leads to from a city.
    const auto walk = [&](int slot, TilePos from) {
        // Tiles are marked when they are put on the list, so none is listed twice and the walk
        // ends. The start is marked without a look at its own road, which is why the caller tests
        // that first.
        std::vector<char> met(world.tileCount());
        std::vector<TilePos> pending = {from};
        met[world.indexOf(from)] = 1;
        while (!pending.empty()) {
            const TilePos here = pending.back();
            pending.pop_back();
            for (const TilePos near : world.neighbours(here)) {
                if (met[world.indexOf(near)] == 0 && tile(near).hasUsableRoad(slot)) {
                    met[world.indexOf(near)] = 1;
                    pending.push_back(near);
                }
            }
        }
        return met;
    };
    for (int change = 0; change < 600; ++change) {
        // Toggles one road with no rebuild after it, so setting and clearing flags must by
        // themselves keep the network in step.
        GameTile& each = tile(field[random() % field.size()]);
        if (each.hasRoad())
            each.clearFlags(TileFlag::Road);
        else
            each.setFlags(TileFlag::Road);
        // Compares only after changes 19, 39 and so on up to 599, thirty times in all, since each
        // comparison walks the map for every player and city.
        if (change % 20 != 19)
            continue;
        for (const int slot : {kHuman, kRival, kThird}) {
            for (const City* a : cities) {
                // Where the player may not use the road on the city's own tile, nothing counts as
                // met and the city is joined to itself alone.
                const std::vector<char> met =
                    tile(a->pos()).hasUsableRoad(slot) ? walk(slot, a->pos()) : std::vector<char>(world.tileCount());
                for (const City* b : cities) {
                    const bool joined = a == b || met[world.indexOf(b->pos())] != 0;
                    EXPECT_EQ(connected(*a, *b, slot), joined)
                        << "change " << change << ", player " << slot << ", cities " << a->id << " and " << b->id;
                }
            }
        }
    }
}

} // namespace
} // namespace rules
