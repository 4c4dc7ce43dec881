/*
 * Plays 300 turns of random moves among units crowded round one beach and checks the whole state
 * after every turn. Each turn tries to drop in twelve reinforcements, lets the units near the
 * beach act once, clears out the removed ones and only then looks for broken invariants. The
 * fixture's own choices all come from one seed that starts at 1.
 */
#include "rules/game/saved_game.h"
#include "rules/world/map_queries.h"
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

using core::OrderFlag;

/// Four sides do whatever the rules allow, at random, on a crowded stretch of coast.
class Skirmish : public Battlefield {
protected:
    static constexpr int kFieldRadius = 3;

    Skirmish()
    {
        ports.answers = {{"DECLARE_WAR", 0}, {"DISEMBARK", 1}};
        typeOf(swords).abilities = {Ability::Amphibious, Ability::Blitz};
        typeOf(riders).zoneOfControl = true;
        typeOf(spears).upgradeTo = swords;
        typeOf(jet).capacity = 1;
        for (const int type : {spears, swords, riders, guns, folk, crew, hero, host, ferry, jet, rocket, warhead})
            typeOf(type).orders = base::Flags<OrderFlag>::fromBits(~0U);
    }

    int pick(int count) { return base::RandomGenerator::nextBelow(m_seed, count); }

    void reinforce()
    {
        const std::array types{spears, swords, riders, guns, folk, hero, host, host, jet, rocket, swords, warhead};
        // The neighbour is dereferenced unchecked, so every spiral index up to kFieldRadius must
        // exist around kBeach.
        const TilePos pos = *state.world.neighbour(kBeach, pick(core::spiralCount[kFieldRadius]));
        // A tile already held gets more units of its holder, so reinforcements never put two sides
        // on one tile.
        const int holder = occupantAt(state, pos, -1, false);
        const int owner = holder != -1 ? holder : pick(kThird + 1);
        // The warhead stands last and is within the draw only when pick(8) gives 0, so it comes up
        // on land about once in 8 * 12 = 96 draws.
        const int type = tile(pos).isWater() ? ferry : types[pick(types.size() - (pick(8) == 0 ? 0 : 1))];
        if (owner != core::kBarbarians || type == riders || type == ferry)
            addUnit(owner, type, pos);
    }

    void act(Unit& unit)
    {
        const int direction = 1 + pick(core::kDirectionCount);
        const TilePos target = state.world.neighbour(unit.pos, direction).value_or(unit.pos);
        const StepCheck step = unit.checkStep(direction);
        // One roll serves the whole chain below, and a branch whose condition fails passes it on:
        // a 0 that cannot load may still attack or step, while 10 to 15 can only step.
        const int whim = pick(16);

        if (whim < 3 && unit.canPerformAction(OrderFlag::Load))
            unit.loadInto(*unit.findTransport(unit.pos));
        else if (whim == 3 && unit.type == folk && unit.canPerformAction(OrderFlag::BuildCity))
            unit.foundCity();
        else if (whim == 4 && unit.isInCity())
            unit.upgrade(true);
        else if (whim == 5)
            unit.disbandInCity();
        else if (whim == 6 && unit.isAir())
            unit.airDrop(target);
        else if (whim < 10 && !unit.isCombatant() && unit.isMilitary())
            unit.attackTile(target);
        else if (!unit.isAir() && (step == StepCheck::Allowed || step == StepCheck::NeedsWarDeclaration))
            unit.moveToNeighbour(direction);
    }

private:
    std::uint32_t m_seed = 1;
};

TEST_F(Skirmish, KeepsTheRecordsSound)
{
    for (int turn = 0; turn < 300; ++turn) {
        for (int i = 0; i < 12; ++i)
            reinforce();
        for (Unit& unit : state.units) {
            unit.startTurn();
            if (!unit.isRemoved() && !unit.getArmy() && state.world.stepDistance(unit.pos, kBeach) <= kFieldRadius)
                act(unit);
        }
        state.flushRemovedObjects();
        ASSERT_THAT(findBrokenInvariants(state), testing::IsEmpty()) << "turn " << turn;
        if (turn % 10 == 0) {
            ASSERT_EQ(loadGame(*freshState(), savedGameBytes(state)), LoadResult::Loaded) << "turn " << turn;
        }
    }
    // Without these counts the run could pass although the random moves never led to a landing, a
    // capture, a promotion or a bombardment.
    for (const char* event : {"DISEMBARK", "THEIRUNITCAPTURED", "UNITPROMOTIONVET", "UNITBOMBARDSUCCEEDED"})
        EXPECT_GT(ports.count(event), 0) << event;
    EXPECT_GT(state.game.nuclearEvents, 0);
}

} // namespace
} // namespace rules
