/*
 * Sorts the units of the viewer and of one compared nation into city rows, type rows, boxes and a
 * list of leaders, and keeps out of the compared nation's rows what the viewer may not see.
 * `gatherLists` runs a `ListBuilder` once over the game state. The result holds ids, not pointers,
 * so whoever reads it later has to look each one up again and allow for its being gone. A compared
 * slot of 0 or below counts as no nation.
 */
#include "screens/advisors/military_lists.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace screens::military {
namespace {

bool isLeader(const rules::Unit& unit)
{
    return unit.unitType().has(core::Ability::Leader);
}

class ListBuilder {
public:
    ListBuilder(const rules::GameState& state, int viewer, int compared)
        : m_state(state), m_viewer(state.leader(viewer)), m_compared(compared)
    {}

    Lists build()
    {
        sideOf(Local, m_viewer);
        if (m_compared > 0) {
            sideOf(Compared, m_state.leader(m_compared));
        }
        gatherBoxes();
        for (const rules::Unit& unit : m_viewer.units()) {
            if (isLeader(unit))
                m_lists.leaders.push_back(unit.id);
        }
        // A member is not moved from by itself, so the explicit move saves a copy. It empties the
        // builder, which therefore serves for one `build` only.
        return std::move(m_lists);
    }

private:
    void sideOf(Side side, const rules::Leader& owner)
    {
        SideLists& lists = m_lists.sides[side];
        const bool seen = side == Local || revealsAll(m_state, m_viewer, owner.id);
        if (seen) {
            for (const rules::City& city : owner.cities())
                lists.cities.push_back(cityRow(side, city));
        }

        // A nation whose units are all of other peoples, or that has none, gets no type rows.
        const bool hasOwnPeople = std::ranges::any_of(
            owner.units(), [&](const rules::Unit& unit) { return !isOfForeignPeople(m_state, unit); });
        if (!hasOwnPeople)
            return;
        const core::RuleSet& rules = m_state.scenario;
        for (int type = 0; type < rules.unitTypeCount(); ++type) {
            if (side == Local && rules.unitTypes[type].has(core::Ability::Leader))
                continue;
            Row row{.name = rules.unitTypes[type].name, .unitType = type};
            bool any = false;
            for (const rules::Unit& unit : owner.units()) {
                if (unit.type != type || (side == Compared && !showsUnit(m_state, m_viewer, unit)))
                    continue;
                any = true;
                if (!isOfForeignPeople(m_state, unit)) {
                    row.units.push_back(unit.id);
                    ++row.count;
                }
            }
            // A unit of another people makes the row appear without being counted: three units of
            // a type, one of them foreign, give a count of 2 and two ids; the foreign one alone
            // gives an empty row with a count of 0.
            if (any)
                lists.types.push_back(std::move(row));
        }
    }

    Row cityRow(Side side, const rules::City& city) const
    {
        Row row{.name = city.name, .city = city.id};
        for (const rules::Unit& unit : rules::unitsAt(m_state, city.pos())) {
            if (unit.owner != city.ownerId)
                continue;
            // The viewer's leaders have a list of their own and are left out here; those of the
            // compared nation stay in when they show.
            if (side == Local ? !isLeader(unit) : showsUnit(m_state, m_viewer, unit))
                row.units.push_back(unit.id);
        }
        if (const rules::Build build = city.getProduction(); build.isUnit())
            row.build = build.item;
        return row;
    }

    // The four tests are independent, so one unit can land in two boxes: a unit of the viewer's
    // that is of the compared nation's people goes into both `OursAbroad` and `TheirPeopleAbroad`.
    void gatherBoxes()
    {
        const int ourRace = m_viewer.raceId;
        const int theirRace = m_compared > 0 ? m_state.leader(m_compared).raceId : -1;
        for (const int player : m_state.game.livingPlayers) {
            for (const rules::Unit& unit : m_state.leader(player).units()) {
                if (!isOfForeignPeople(m_state, unit))
                    continue;
                if (player == m_viewer.id)
                    m_lists.boxes[OursAbroad].push_back(unit.id);
                if (unit.nationality == ourRace && player != m_viewer.id)
                    m_lists.boxes[OurPeopleAbroad].push_back(unit.id);
                if (m_compared > 0 && player == m_compared)
                    m_lists.boxes[TheirsAbroad].push_back(unit.id);
                if (m_compared > 0 && unit.nationality == theirRace && player != m_compared)
                    m_lists.boxes[TheirPeopleAbroad].push_back(unit.id);
            }
        }
    }

    const rules::GameState& m_state;
    const rules::Leader& m_viewer;
    int m_compared;
    Lists m_lists;
};

} // namespace

// The range test must stand before the index into `relationFlags`, since `player` may be -1 when
// no nation is compared.
bool revealsAll(const rules::GameState& state, const rules::Leader& viewer, int player)
{
    return player == viewer.id || state.game.gameFlags.has(rules::GameFlag::RevealMap) ||
           (base::inRange(player, core::kPlayerSlots) &&
            viewer.relationFlags[player].has(rules::RelationFlag::SeesAllUnits));
}

bool showsUnit(const rules::GameState& state, const rules::Leader& viewer, const rules::Unit& unit)
{
    return revealsAll(state, viewer, unit.owner) || viewer.seesTile(unit.pos);
}

// Nationality is a race id, so it is held against the owner's `raceId` and not against a player
// slot.
bool isOfForeignPeople(const rules::GameState& state, const rules::Unit& unit)
{
    return unit.nationality != state.leader(unit.owner).raceId;
}

Lists gatherLists(const rules::GameState& state, int viewer, int compared)
{
    return ListBuilder(state, viewer, compared).build();
}

} // namespace screens::military
