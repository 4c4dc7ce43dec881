/*
 * Follows a city from its founding through the growth of its borders, conversion to a rival and
 * destruction, and on to its saved form. Cities are founded with the fixture's helpers, a rule or
 * field is set, and the effects on the city, the map and the other players are compared. A
 * player's first city becomes the capital, so the order of founding matters in several tests. The
 * last part writes a city as a chain of tagged chunks, reads it back into a PassiveCity and
 * expects readData to return 0 for data that does not fit the game.
 */
#include "rules/game/invariants.h"
#include "rules/world/unit_counts.h"
#include "tests/rules/support/city_game.h"

#include <functional>
#include <set>

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CityLife = CityGame;

TEST_F(CityLife, TheFirstCityIsTheCapital)
{
    City& first = *player(kHuman).createCity(kCentre, -1, -1, "A name of thirty characters...");
    City& second = addCity(kHuman, kNearby);
    // 23 characters are kept, which with the terminating zero fill the 24 bytes of the name in the
    // saved city.
    EXPECT_EQ(first.name, "A name of thirty charac");
    EXPECT_TRUE(first.isCapital() && first.hasImprovement(kPalace, false));
    EXPECT_FALSE(second.hasImprovement(kPalace, true));
    EXPECT_TRUE(tile(kCentre).overlays().hasAll({core::TileFlag::Road, core::TileFlag::Railroad}));
    // The set drops duplicates, so a size of 6 shows that at least six variants differ from each
    // other.
    EXPECT_EQ(std::set(first.viewVariants.begin(), first.viewVariants.end()).size(), 6U);
    EXPECT_THAT(findBrokenInvariants(state), IsEmpty());
}

TEST_F(CityLife, AtTheHardestLevelAComputersFirstCityComesWithUnits)
{
    // Units are given at the founding, so the level must be set first. The human's first city and
    // the rival's second one get none.
    state.game.difficulty = 5;
    addCity(kHuman, {10, 20});
    addCity(kRival, kCentre);
    addCity(kRival, kNearby);
    EXPECT_EQ(countUnitsOnTile(state, kCentre), 2) << "the start units; this city can build no soldiers";
    EXPECT_EQ(countUnitsOnTile(state, kNearby), 0);
    EXPECT_EQ(countUnitsOnTile(state, {10, 20}), 0);
}

TEST_F(CityLife, AHumansNewCityMayCopyTheCapitalsGovernor)
{
    // The human's first city is the one copied from. The second city comes before the preference
    // is set and so starts with no roles; the third takes them over.
    addCity(kHuman, kCentre).buildOftenRoles = core::BuildPreference::Culture;
    EXPECT_TRUE(addCity(kHuman, kNearby).buildOftenRoles.none());
    state.game.preferences.set(Preference::CopyCapitalGovernor);
    EXPECT_TRUE(addCity(kHuman, {12, 20}).buildOftenRoles.has(core::BuildPreference::Culture));
}

TEST_F(CityLife, ADestroyedCityLeavesNothingBehindButItsSoldiers)
{
    City& city = addCity(kRival, kCentre, 3);
    addCity(kRival, kNearby);
    const int wonder = newWonder();
    city.setImprovement(wonder, true);
    const int aircraft = newUnitType(1, 1);
    typeOf(aircraft).unitClass = core::UnitClass::Air;
    city.setProduction(Build::unit(aircraft), false);
    const Unit& plane = addUnit(kRival, aircraft, kCentre);
    Unit& soldier = addUnit(kRival, newUnitType(1, 1), kCentre);
    // The city's id is planted in two places, a unit of the owner and a third player's plan, to
    // see that destruction clears both to -1.
    soldier.aiTarget = player(kThird).continentTarget[city.continent()] = city.id;

    city.destroy(kHuman);
    // The aircraft goes down with the city, while the ground unit stays on the tile.
    EXPECT_TRUE(plane.isRemoved());
    EXPECT_FALSE(soldier.isRemoved());
    EXPECT_EQ(soldier.aiTarget, -1);
    EXPECT_EQ(player(kThird).continentTarget[city.continent()], -1);
    // The wonder no longer stands in a city but still counts as built.
    EXPECT_EQ(state.game.wonderCity(wonder), -1);
    EXPECT_TRUE(state.game.wonderBuilt(wonder));
    EXPECT_EQ(tile(kCentre).owner(), 0);
    // A tile keeps its mark while another city reaches it, so clearing the marks round a lost city
    // has to look at its neighbours.
    EXPECT_FALSE(tile(kCentre).has(core::TileFlag::InWorkArea));
    EXPECT_TRUE(tile({23, 21}).has(core::TileFlag::InWorkArea)) << "the other city reaches it too";
    EXPECT_EQ(state.history.replay.turns().back().events.back().kind, ReplayEventKind::CityDestroyed);
    EXPECT_THAT(findBrokenInvariants(state), IsEmpty());
}

TEST_F(CityLife, BordersWidenAtEachPowerOfTen)
{
    City& city = addCity(kHuman, kCentre);
    const int temple = newImprovement();
    building(temple).culture = 5;
    city.setImprovement(temple, true);
    // The first turn brings 5 culture, short of the 10 needed; the second reaches 10 and the
    // border takes in tile 9.
    city.accumulateCulture();
    EXPECT_EQ(workTile(city, 9).owner(), 0);
    city.accumulateCulture();
    EXPECT_EQ(workTile(city, 9).owner(), kHuman);
    EXPECT_EQ(city.buildingInfo[temple].cultureTotal, 10);

    // 99 leaves the level at 2, as the next step is at 100, and 9999 and 10000 fall on either side
    // of a step. The jump from 2 to 4 gives one message, not two, so the three rises here count 3.
    for (const auto& [culture, level] : {std::pair{99, 2}, {9999, 4}, {10000, 5}, {5000000, 6}}) {
        city.cultureByPlayer[kHuman] = culture;
        city.updateCultureLevel(false);
        EXPECT_EQ(city.cultureLevel, level);
    }
    EXPECT_EQ(ports.count("CULTUREBORDERVERBOSE"), 1);
    EXPECT_EQ(ports.count("CULTUREBORDER"), 3);

    regime().corruption = core::Corruption::Catastrophic;
    // The temple's 5 points are not added under this government.
    city.accumulateCulture();
    EXPECT_EQ(city.cultureByPlayer[kHuman], 5000000);
}

// The rival is set against two cities of a third player, one of them the capital, which cannot
// change hands.
class CityConversion : public CityGame {
protected:
    /// Whether the city changes hands when the draw against the rival's pull, of `range`, gives `value`.
    bool convertsAt(int value, int range = 1000)
    {
        // A draw out of 1 can only give 0; it comes before the one that decides and has to be
        // arranged with it.
        arrangeDraws({{1, 0}, {range, value}});
        return city.checkConversion();
    }

    // Members are set up in the order they are declared, and the first city founded becomes the
    // capital. Swapping these two would swap their roles.
    City& capital = addCity(kThird, {12, 20});
    City& city = addCity(kThird, kCentre, 2);
};

TEST_F(CityConversion, GraceAndCapitalsAreSafe)
{
    // Both cities get three of the rival's people, so the refusals below do not come from a lack
    // of them. The capital's grace is 0 for the same reason: its rank alone must protect it.
    capital.addCitizens(3, player(kRival).raceId);
    city.addCitizens(3, player(kRival).raceId);
    capital.conversionGrace = 0;
    city.conversionGrace = 1;
    // The unchanged seed proves that both refusals come before any draw. The grace still runs
    // down, from 1 to 0.
    const std::uint32_t seed = state.game.seed;
    EXPECT_FALSE(capital.checkConversion());
    EXPECT_FALSE(city.checkConversion());
    EXPECT_EQ(drawsSince(seed), 0);
    EXPECT_EQ(city.conversionGrace, 0);

    // A rival city founded near by gives this one 16 turns of grace, but not the capital.
    addCity(kRival, kNearby);
    EXPECT_EQ(city.conversionGrace, 16);
    EXPECT_EQ(capital.conversionGrace, 0);
}

TEST_F(CityConversion, ARivalNeedsPeopleInTheCityOrThreeOfItsTiles)
{
    city.conversionGrace = 0;
    // Two tiles are not enough even for a draw of 0. The third opens a chance of 2 in 1000, so a
    // draw of 2 fails and 1 succeeds.
    workTile(city, 9).setOwner(kRival);
    workTile(city, 10).setOwner(kRival);
    EXPECT_FALSE(convertsAt(0));
    workTile(city, 11).setOwner(kRival);
    EXPECT_FALSE(convertsAt(2));
    // The successful draw has to come last, since it hands the city over.
    EXPECT_TRUE(convertsAt(1));
    EXPECT_EQ(city.ownerId, kRival);
}

TEST_F(CityConversion, CultureDisorderAndDistanceRaiseTheChance)
{
    // The rival's city lies far off to bring distance into the range of the draw.
    addCity(kRival, {20, 8});
    city.addCitizens(4, player(kRival).raceId);
    addUnit(kThird, newUnitType(1, 1), kCentre);
    city.conversionGrace = 0;
    city.flags = CityFlag::Disorder;
    city.cultureByPlayer[kRival] = 1;
    player(kRival).culture.accumulated = 1000;

    // (4 citizens - 1 guard) x 4 x 2 x 2 x 2, in a range of 1000 x 9 / 6.
    EXPECT_FALSE(convertsAt(96, 1500));
    // The product is 96, so a draw of 96 just fails and 95 just succeeds.
    EXPECT_TRUE(convertsAt(95, 1500));
}

TEST_F(CityLife, WallsServeOnlyATownAndTheStrongestFallFirst)
{
    // The wonder stands in another city of the same player and still doubles the defences here.
    addCity(kHuman, {12, 20}).setImprovement(newWonder(core::WonderFlag::DoublesCityDefences), true);
    City& city = addCity(kHuman, kCentre, 6);
    const int palisade = newImprovement();
    const int walls = newImprovement();
    const int fort = newImprovement();
    building(palisade).defenceBonus = 75;
    building(walls).defenceBonus = 50;
    building(walls).bombardDefence = 8;
    building(fort).navalBombardDefence = building(fort).navalPower = building(walls).navalPower = 4;
    for (const int each : {palisade, walls, fort})
        city.setImprovement(each, true);
    const auto figures = [&] {
        return std::array{city.bombardDefence(), city.defenceBonus(), city.navalBombardDefence(), city.navalPower()};
    };
    // The bombard defence is 8 x 2 = 16. Of the two land bonuses the better counts and is doubled,
    // 75 x 2 = 150; they are not added. The naval bombard defence of 4 is not doubled.
    EXPECT_THAT(figures(), ElementsAre(16, 150, 4, 8));
    EXPECT_EQ(city.look(), CityLook::WalledTown);
    // The seventh citizen makes the town a city, and the walls stop counting though they still
    // stand. The coastal figures stay.
    city.addCitizens(1);
    EXPECT_THAT(figures(), ElementsAre(0, 0, 4, 8));

    // The walls go before the palisade in spite of their smaller bonus; they are the ones given a
    // bombard defence. The fort is not found by this search and falls to the one for coastal
    // defences.
    EXPECT_EQ(city.destroyDefensiveImprovement(), walls);
    EXPECT_EQ(city.destroyDefensiveImprovement(), palisade);
    EXPECT_EQ(city.destroyDefensiveImprovement(), -1);
    EXPECT_EQ(city.destroyCoastalDefence(), fort);
}

TEST_F(CityLife, AForeignCapitalShowsTheEmbassyInPeaceAndTheMole)
{
    using enum StatusIconKind;
    City& capital = addCity(kRival, kCentre);
    EXPECT_EQ(capital.look(), CityLook::City);
    EXPECT_FALSE(capital.hasIntelligenceIcon());
    // The icons depend on what the human knows of the rival: the embassy shows until war breaks
    // out, and the mole shows in war too.
    player(kHuman).embassy[kRival] = player(kHuman).mole[kRival] = true;
    EXPECT_THAT(capital.statusIcons(), ElementsAre(Capital, Diplomacy, Espionage));
    startWar(kHuman, kRival);
    EXPECT_THAT(capital.statusIcons(), ElementsAre(Capital, Espionage));
    EXPECT_FALSE(addCity(kRival, kNearby).hasStatusIcons());
}

class CityChunks : public CityGame {
protected:
    // The member city is already founded when this body runs. Citizens take places 0, 1 and 2 and
    // the middle one is removed, so the saved list has a hole. One of the two left becomes a
    // scientist, the other keeps a tile.
    CityChunks()
    {
        city.addCitizens(1, player(kRival).raceId);
        city.addCitizens(1);
        city.removeCitizens(1, player(kRival).raceId, false);
        city.makeSpecialists(1, false, kScientist);
        city.setProduction(Build::unit(5), false);
        city.insertIntoBuildQueue(Build::improvement(7), -1, false);
    }

    static base::Bytes saved(const City& written)
    {
        base::Bytes bytes;
        written.writeData(bytes);
        return bytes;
    }

    City& city = addCity(kHuman, kCentre);
};

TEST_F(CityChunks, HaveTheirFixedLayout)
{
    const base::Bytes bytes = saved(city);
    base::ByteReader in(bytes);
    // A chunk is a tag of 4 bytes, a length of 4 bytes and the data. Each call steps past one
    // chunk, so the calls have to follow the written order.
    const auto next = [&](const char* tag, int length) {
        EXPECT_EQ(base::asText(in.bytes(4)), tag);
        EXPECT_EQ(in.read<int>(), length) << tag;
        return in.subReader(length);
    };
    // The reader is taken by value, so seeking in the copy does not move the caller's.
    const auto intAt = [](base::ByteReader chunk, int offset) {
        chunk.seek(offset);
        return chunk.read<int>();
    };

    // The 5 is the unit id given to setProduction in the constructor; the 7 in the fifth chunk is
    // the queued improvement.
    const base::ByteReader first = next("CITY", 136);
    EXPECT_THAT((std::array{intAt(first, 8), intAt(first, 44), intAt(first, 48), intAt(first, 56)}),
                ElementsAre(kHuman, 5, 2, 16));
    next("CITY", 16);
    next("CITY", 36);
    EXPECT_EQ(intAt(next("CITY", 156), 140), 4);
    const base::ByteReader fifth = next("CITY", 148);
    EXPECT_THAT((std::array{intAt(fifth, 24), intAt(fifth, 28), intAt(fifth, 32), intAt(fifth, 140)}),
                ElementsAre(1, 7, 1, 1));
    EXPECT_EQ(intAt(next("POPD", 8), 4), 2);
    // The two citizens carry their places in the list, 0 and 2, which is how the hole survives
    // saving.
    EXPECT_EQ(intAt(next("CTZN", 300), 280), 0);
    EXPECT_EQ(intAt(next("CTZN", 300), 280), 2);
    // The building records follow the count without a header of their own, 12 bytes each, so they
    // are skipped by hand.
    in.skip(12 * intAt(next("BINF", 4), 0));
    EXPECT_EQ(intAt(next("BITM", 40), 0), 1 << kPalace);
    EXPECT_TRUE(in.ok() && in.atEnd());
}

TEST_F(CityChunks, ReadBackWithTheHolesAmongTheCitizens)
{
    const base::Bytes bytes = saved(city);
    PassiveCity copy(state);
    // On success readData returns the number of bytes it used, here all of them.
    ASSERT_EQ(copy.readData(bytes), std::ssize(bytes));
    EXPECT_EQ(saved(copy), bytes);
    // The next citizen would get place 1, the hole, so the reading has rebuilt the free places
    // too.
    EXPECT_EQ(copy.citizens.nextId(), 1);
    EXPECT_TRUE(copy.improvementsEver.test(kPalace));

    // A city cut short at any of these lengths, the empty one included, is refused as a whole.
    for (std::size_t size = 0; size < bytes.size(); size += 7)
        EXPECT_EQ(PassiveCity(state).readData(std::span(bytes).first(size)), 0) << size;
}

TEST_F(CityChunks, AreRefusedWhenTheyDoNotFitTheGame)
{
    const auto first = [](City& c) -> Citizen& { return *c.citizens.objectAt(0); };
    // Finds the first citizen with a tile; workIndex 0 means none. The fixture leaves one such
    // citizen, without whom the result would be a null pointer.
    const auto worker = [](City& c) -> Citizen& {
        Citizen* found = nullptr;
        for (Citizen& citizen : c.citizens)
            found = found || citizen.workIndex == 0 ? found : &citizen;
        return *found;
    };
    // Counts up from 1 to the first tile that this city does not work.
    const auto tileNotWorkedBy = [](const City& c) {
        int index = 1;
        while (c.isTileWorkedByCity(index))
            ++index;
        return index;
    };
    // Each entry spoils one thing: an id or count out of range, a total that disagrees with the
    // list, two citizens in one place, or a tile that does not match the map. For example,
    // specialists = 0 contradicts the one scientist.
    const std::function<void(City&)> faults[] = {
        [](City& c) { c.id = kMaxCities; },
        [](City& c) { ++c.x; },
        [](City& c) { c.ownerId = 200; },
        [](City& c) { c.ownerId = 9; },
        [](City& c) { c.buildItem = 1000; },
        [](City& c) { c.queue[0].item = -1; },
        [](City& c) { c.queueCount = 10; },
        [](City& c) { c.cultureLevel = 7; },
        [](City& c) { c.size = 2'000'000'000; },
        [](City& c) { c.specialists = 0; },
        [](City& c) { c.buildingInfo.pop_back(); },
        [&](City& c) { first(c).listIndex = 2; },
        [&](City& c) { first(c).listIndex = 2'000'000'000; },
        [&](City& c) { first(c).workIndex = 21; },
        [&](City& c) { worker(c).workIndex = static_cast<std::uint8_t>(tileNotWorkedBy(c)); },
        [&](City& c) { worker(c).workIndex = 0; },
        [&](City& c) {
            const std::uint8_t shared = worker(c).workIndex;
            // The scientist is released first, so that the total of specialists still agrees and
            // two workers on one tile are the fault that remains.
            c.releaseSpecialists(c.specialists);
            for (Citizen& citizen : c.citizens)
                citizen.workIndex = shared;
        },
        [&](City& c) { first(c).nationality = -1; },
        [&](City& c) { first(c).type = 4; },
    };
    for (const auto& fault : faults) {
        PassiveCity damaged(state);
        // The damage is done to a fresh copy, so the faults do not pile up and the fixture's city
        // stays whole.
        damaged.readData(saved(city));
        fault(damaged);
        // The difference of the pointers is the position in the list and names the entry that
        // failed.
        EXPECT_EQ(PassiveCity(state).readData(saved(damaged)), 0) << &fault - faults;
    }

    // Texts without their terminating zero: the name, and the first citizen's description.
    constexpr int kHeader = 8;
    // The name opens the fifth chunk: 5 x 8 + 136 + 16 + 36 + 156 = 384. The description comes
    // after the rest of that chunk, the POPD chunk, and a header and 4 bytes of the first CTZN
    // chunk: 384 + 148 + 8 + 8 + 8 + 4 = 560. A change to a chunk's length must be made here too.
    constexpr int kNameAt = 5 * kHeader + 136 + 16 + 36 + 156;
    constexpr int kDescriptionAt = kNameAt + 148 + kHeader + 8 + kHeader + 4;
    const base::Bytes bytes = saved(city);
    for (const auto& [offset, size] : {std::pair{kNameAt, 24}, std::pair{kDescriptionAt, 260}}) {
        base::Bytes damaged = bytes;
        // The field is filled to its last byte, so no zero is left inside it to end the text.
        std::fill_n(damaged.begin() + offset, size, 'x');
        EXPECT_EQ(PassiveCity(state).readData(damaged), 0) << offset;
    }
}

} // namespace
} // namespace rules
