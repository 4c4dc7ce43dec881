/*
 * Sets up small scenes on a battlefield and checks what a unit's record holds, how tiles and
 * carriers link to it, and what its removal, its orders and its escort change elsewhere. The saved
 * form is checked from both sides: first word by word as written, then by loading a sound chunk
 * with one word spoilt at a time. Several tests go on using a reference after remove(), so they
 * count on a removed unit's object staying readable. The last test covers only the choice of an
 * art path from a name and an era.
 */
#include "rules/unit/unit_art.h"
#include "rules/unit/unit_loading.h"
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitRecord : public Battlefield {
protected:
    static base::Bytes saved(const Unit& unit)
    {
        base::Bytes bytes;
        unit.writeData(bytes);
        return bytes;
    }

    // Offsets count from the start of the chunk, so its tag is at 0 and its length at 4.
    static int wordAt(const base::Bytes& bytes, std::size_t offset)
    {
        base::ByteReader reader(bytes);
        reader.seek(offset);
        return reader.read<std::int32_t>();
    }
};

TEST_F(UnitRecord, ChunkHoldsEachFieldAtItsOffset)
{
    Unit& army = addUnit(kRival, host, kWestOfCentre);
    Unit& unit = addAboard(army, swords);
    // The army takes its member along, so the member's record shows both places: 20 at offset 12
    // and 18 at offset 20.
    army.moveTo(kCentre);
    unit.setTarget(army.id);
    unit.damage = 2;
    unit.movesUsed = 7;
    unit.flags = UnitFlag::ProducedLeader;
    unit.name = "Ada";
    unit.gotoPos = {10, 12};
    unit.settlePos = {14, 16};
    unit.aiTarget = 9;
    unit.pushPathStep(5);
    unit.automated = true;

    const base::Bytes bytes = saved(unit);
    // The length at offset 4 leaves out the tag and itself: 297 - 4 - 4 = 289.
    ASSERT_EQ(bytes.size(), 297U);
    EXPECT_EQ(base::asText(bytes).substr(0, 4), "UNIT");
    EXPECT_EQ(base::asText(bytes).substr(92, 3), "Ada");
    // Pairs of an offset and the word expected there. The path fills the 128 bytes from 140 to 267
    // and its length follows at 268, so the single step pushed above reads as 5 and 1.
    const std::pair<int, int> words[] = {
        {4, 289},  {8, unit.id},  {12, 20}, {20, 18},   {28, kRival},   {32, player(kRival).raceId},
        {36, -1},  {40, swords},  {44, 1},  {48, 0x20}, {52, 2},        {56, 7},
        {64, -1},  {72, army.id}, {76, 1},  {80, 1},    {84, -1},       {124, 10},
        {128, 12}, {132, 14},     {140, 5}, {268, 1},   {272, army.id}, {276, 9},
        {284, -1}, {292, -1}};
    for (const auto& [offset, value] : words)
        EXPECT_EQ(wordAt(bytes, offset), value) << "at " << offset;
    // The link is written on both sides: the member names its army at offset 72, and the army
    // names its member here.
    EXPECT_EQ(wordAt(saved(army), 284), unit.id);
    EXPECT_EQ(wordAt(saved(army), 288), 1);
    EXPECT_EQ(wordAt(saved(army), 292), unit.id);
}

TEST_F(UnitRecord, LoadingRefusesAUnitThatMakesNoSense)
{
    Unit& model = addUnit(kRival, ferry, kOffshore);
    const int id = model.id;
    const base::Bytes sound = saved(model);
    // Removing the model frees its id and its tile, so that the loads below can put the unit back
    // in the same place.
    model.remove();

    // Loads one unit from the given bytes and then takes it out again, so that each call starts
    // from the same state. The look at the tile comes whether or not the load succeeded: a unit
    // that is in the list must also stand on its tile.
    const auto loads = [&](base::Bytes bytes) {
        core::Archive archive = core::Archive::reader(bytes);
        const bool loaded = loadUnits(state, archive, 1);
        if (Unit* unit = state.units.objectAt(id)) {
            EXPECT_THAT(stackAt(kOffshore), ElementsAre(unit));
            // The unlinking reads the unit, so it has to come before the list gives the record up.
            TileUnits::unlink(*unit, unit->tile());
            state.units.remove(id);
        }
        return loaded;
    };
    EXPECT_TRUE(loads(sound));
    // One byte short of the full chunk.
    EXPECT_FALSE(loads({sound.begin(), sound.end() - 1}));

    // Each pair spoils a single word of a sound record. Some values are out of range by
    // themselves, such as a path of 129 steps at 268; others only contradict the rest, such as the
    // unit's own id as its container at 72, or a path of one step where none was pushed.
    const std::pair<int, int> faults[] = {
        {8, -1}, {8, kMaxUnits}, {8, 0},   {12, 3}, {16, 40}, {28, 32},  {28, 9},  {32, 99},   {36, 76},   {40, 255},
        {44, 4}, {48, 0x8},      {52, -1}, {64, 9}, {72, id}, {72, 999}, {76, 27}, {124, 500}, {268, 129}, {268, 1}};
    for (const auto& [offset, value] : faults) {
        base::Bytes bytes = sound;
        std::memcpy(&bytes[offset], &value, sizeof value);
        EXPECT_FALSE(loads(bytes)) << value << " at " << offset;
    }
}

TEST_F(UnitRecord, ChainRunsFromTheLastPlacedToTheFirst)
{
    Unit& first = addUnit(kHuman, spears, kCentre);
    Unit& second = addUnit(kHuman, spears, kCentre);
    Unit& third = addUnit(kHuman, spears, kCentre);
    second.moveTo(kEastOfCentre);
    EXPECT_THAT(stackAt(kCentre), ElementsAre(&third, &first));
    // Coming back counts as being placed anew: the chain runs second, third, first, and loses its
    // end when the first is removed.
    second.moveTo(kCentre);
    first.remove();
    EXPECT_THAT(stackAt(kCentre), ElementsAre(&second, &third));
    EXPECT_FALSE(tile(kEastOfCentre).hasUnits());
}

TEST_F(UnitRecord, CargoGoesDownWithAShipAtSeaButNotInPort)
{
    Unit& atSea = addUnit(kHuman, ferry, kOffshore);
    Unit& army = addAboard(atSea, host);
    // The spearman is two levels down, in an army aboard the ship, so the loss has to pass through
    // the army to reach it.
    Unit& member = addAboard(army, spears);
    atSea.remove();
    EXPECT_TRUE(member.isRemoved());
    EXPECT_EQ(army.hitPointsLeft(), 0);
    EXPECT_THAT(stackAt(kOffshore), IsEmpty());

    // With a city on the tile the passenger has ground to stand on. It stays, and its tie to the
    // ship and its order are cleared.
    addCity(kHuman, kBeach);
    Unit& inPort = addUnit(kHuman, ferry, kBeach);
    Unit& passenger = addAboard(inPort, spears);
    inPort.remove();
    EXPECT_THAT(stackAt(kBeach), ElementsAre(&passenger));
    EXPECT_EQ(passenger.container, -1);
    EXPECT_EQ(passenger.order, UnitOrder::None);
}

TEST_F(UnitRecord, RemovingTwiceSparesTheUnitThatTookItsId)
{
    Unit& old = addUnit(kHuman, spears, kCentre);
    old.remove();
    Unit& successor = addUnit(kHuman, spears, kCentre);
    // The freed id goes straight to the next unit, so a second remove() or a move that trusted the
    // id alone would hit the successor.
    ASSERT_EQ(successor.id, old.id);
    old.remove();
    old.moveTo(kCentre);
    EXPECT_THAT(stackAt(kCentre), ElementsAre(&successor));
}

TEST_F(UnitRecord, UsingUpAForeignerIsResentedByItsPeople)
{
    // The captive is lost twice, once without flags and once as the owner's own doing, and just
    // one of the two may be counted.
    for (const base::Flags<Removal> how : {base::Flags<Removal>(), base::Flags(Removal::OwnDoing)}) {
        Unit& captive = addUnit(kHuman, crew, kCentre);
        captive.nationality = player(kRival).raceId;
        captive.remove(0, how);
    }
    EXPECT_EQ(player(kRival).relations[kHuman].killedForeignCitizenSlave, 1);
}

TEST_F(UnitRecord, TheArmyCountNeverFallsBelowZero)
{
    Unit& army = addUnit(kHuman, host, kCentre);
    Unit& other = addUnit(kHuman, host, kEastOfCentre);
    ASSERT_EQ(player(kHuman).armyCount, 2);
    // A saved game may count fewer armies than stand on the map.
    player(kHuman).armyCount = 1;
    army.remove();
    EXPECT_EQ(player(kHuman).armyCount, 0);
    other.remove();
    EXPECT_EQ(player(kHuman).armyCount, 0);
}

TEST_F(UnitRecord, AUnitHasOneEscortAtMost)
{
    Unit& ward = addUnit(kHuman, folk, kCentre);
    Unit& first = addUnit(kHuman, spears, kCentre);
    Unit& second = addUnit(kHuman, spears, kEastOfCentre);
    first.setTarget(ward.id);
    EXPECT_TRUE(ward.isWithBoundUnit());
    EXPECT_FALSE(first.isWithBoundUnit());

    // A new escort pushes out the old one. The ward then counts as accompanied only when that
    // escort shares its tile, and the second still stands to the east.
    second.setTarget(ward.id);
    EXPECT_EQ(first.escortTarget, -1);
    EXPECT_EQ(ward.escort(), &second);
    EXPECT_FALSE(ward.isWithBoundUnit());

    ward.remove();
    EXPECT_EQ(second.escortTarget, -1);
}

TEST_F(UnitRecord, PathKeepsTheLastStepsPushed)
{
    Unit& unit = addUnit(kHuman, spears, kCentre);
    // The path holds 128 steps, so of 130 pushed the first two, 0 and 1, drop out. Steps come back
    // last first: step 129 gives 129 % 8 + 1 = 2, step 2 gives 3, and the 0 after that means the
    // path is empty.
    for (int step = 0; step < 130; ++step)
        unit.pushPathStep(step % 8 + 1);
    for (int step = 129; step >= 2; --step)
        ASSERT_EQ(unit.popPathStep(), step % 8 + 1);
    EXPECT_EQ(unit.popPathStep(), 0);
}

TEST_F(UnitRecord, WakingAWorkerAsksBeforeItsWorkIsLost)
{
    Unit& worker = addUnit(kHuman, crew, kCentre);
    worker.setOrder(UnitOrder::Road);
    worker.job = core::Job::Road;
    worker.jobProgress = 2;
    // Giving the same order again must not cost the progress made so far, which is still 2 further
    // down.
    worker.setOrder(UnitOrder::Road);
    worker.skipTurn();

    // Answer 1 keeps the worker at its job; answer 0, below, lets the work go and clears order,
    // job and progress together.
    ports.answers["CONFIRMCANCELTERRAFORM"] = 1;
    worker.activate();
    EXPECT_EQ(worker.jobProgress, 2);

    ports.answers["CONFIRMCANCELTERRAFORM"] = 0;
    worker.activate();
    EXPECT_EQ(worker.order, UnitOrder::None);
    EXPECT_EQ(worker.job, core::Job::None);
    EXPECT_EQ(worker.jobProgress, 0);
    EXPECT_EQ(ports.count("ALREADYMOVED"), 1);
}

// A name changes folder only in the eras that have art of their own: the worker keeps its plain
// folder in era 1, the leader does not, and the archer never changes here. An era beyond the last,
// such as 7, uses the modern folder.
TEST(UnitArt, FollowsTheEraAndStaysInItsFolder)
{
    EXPECT_EQ(unitArtPath("Worker", 1), R"(.\art\units\Worker\Worker.ini)");
    EXPECT_EQ(unitArtPath("Worker", 2), R"(.\art\units\Worker Modern\Worker Modern.ini)");
    EXPECT_EQ(unitArtPath("Leader", 1), R"(.\art\units\Leader Middle Ages\Leader Middle Ages.ini)");
    EXPECT_EQ(unitArtPath("Army", 7), R"(.\art\units\Army Modern\Army Modern.ini)");
    EXPECT_EQ(unitArtPath("Archer", 3), R"(.\art\units\Archer\Archer.ini)");
    // A name that is empty, climbs to a parent folder or holds a separator gives an empty path.
    for (const char* name : {"..", "a/b", "a\\b", ""})
        EXPECT_EQ(unitArtPath(name, 0), "") << name;
}

} // namespace
} // namespace rules
