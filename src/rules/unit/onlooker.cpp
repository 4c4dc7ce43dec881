/*
 * Decides whether the local player gets to see an event on the map, and shows it if so. The local
 * tests combine the optional local player with sight of a tile, a revealed map or knowledge of the
 * unit, and give false when there is no local player. The sequences ask them first and then run
 * inside a helper that lends sight of the target area and takes it back afterwards. ActionScope
 * marks a unit as busy while the stage shows it.
 */
#include "rules/unit/onlooker.h"

#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace rules {

using core::TilePos;

namespace {

/// Lends the local player sight of the nine tiles at the target while `show` runs. The tiles stay explored.
template <typename Show>
void withSightOfTarget(const Unit& unit, TilePos target, Show show)
{
    GameState& state = unit.state();
    Leader* local = state.localLeader();
    // Without a local leader, show does not run at all.
    if (!local)
        return;

    std::vector<TilePos> lent;
    for (const TilePos pos : state.world.spiral(target, core::kNeighbourhood)) {
        // Tiles already in sight are not noted, so taking back the loan cannot cost the player
        // sight that its own units provide. The test must precede markTileSeen.
        if (!state.world.tileAt(pos).unitSight.has(local->id))
            lent.push_back(pos);
        local->markTileSeen(pos);
    }
    state.stage.redrawMiniMap();

    show();

    // Sight is taken back here only after a foreign unit's action. For the player's own unit it is
    // left to the call below.
    if (!state.isLocal(unit.owner)) {
        for (const TilePos pos : lent)
            local->clearUnitSight(pos);
    }
    unit.hideVisionAround(target);
}

} // namespace

bool localSeesEverything(const GameState& state)
{
    return state.localPlayer && state.game.gameFlags.has(GameFlag::RevealMap);
}

bool localSeesTile(const GameState& state, TilePos pos)
{
    return state.localPlayer && state.world.tileAt(pos).isSeenBy(*state.localPlayer);
}

bool localWatches(const Unit& unit, TilePos pos)
{
    const GameState& state = unit.state();
    // The tile is given apart from the unit's own position, so a caller can ask about another one.
    // The optional must be tested before it is dereferenced.
    return state.localPlayer &&
           (localSeesEverything(state) || localSeesTile(state, pos) || unit.revealedTo(*state.localPlayer));
}

void redrawIfExplored(GameState& state, TilePos pos)
{
    if (state.localPlayer && state.world.tileAt(pos).isExploredBy(*state.localPlayer))
        state.stage.redrawMap();
}

void redrawIfSeen(GameState& state, TilePos pos)
{
    if (localSeesTile(state, pos))
        state.stage.redrawMap();
}

void tellOwner(const Unit& unit, TilePos pos, std::string_view key, const Slots& slots)
{
    if (unit.state().isLocal(unit.owner))
        unit.state().notifier.mapMessage(pos, key, slots);
}

bool isMissionShown(const Unit& unit, TilePos target)
{
    return unit.state().isLocal(unit.owner) || localSeesTile(unit.state(), target);
}

void playSequence(Sequence sequence, Unit& unit, TilePos target)
{
    withSightOfTarget(unit, target, [&] { unit.state().stage.showSequence(sequence, unit, target); });
}

bool playSequenceIfShown(Sequence sequence, Unit& unit, TilePos target)
{
    const bool shown = isMissionShown(unit, target);
    if (shown)
        playSequence(sequence, unit, target);
    return shown;
}

void playAirCombatIfShown(Unit& aircraft, TilePos spot, Unit& interceptor, bool interceptorWins)
{
    if (!isMissionShown(aircraft, spot))
        return;
    withSightOfTarget(aircraft, spot,
                      [&] { aircraft.state().stage.showAirCombat(aircraft, spot, interceptor, interceptorWins); });
}

ActionScope::ActionScope(Unit& unit) : m_unit(unit)
{
    m_unit.inAction = true;
}

ActionScope::~ActionScope()
{
    // Clears the flag instead of restoring its former value, so two scopes on one unit must not
    // overlap: the inner one would end the action early.
    m_unit.inAction = false;
}

} // namespace rules
