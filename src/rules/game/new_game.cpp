/*
 * Turns a state whose world already has start tiles into a game ready for its first turn. The
 * slots are cleared, then the barbarians, the human if there is one, and the computer players are
 * seated. The order matters: RaceChooser weighs a seat against the nations already living, and
 * ColourDealer needs all of them seated. The barbarian camps and the first history record follow.
 */
#include "rules/game/new_game.h"

#include "core/io/calendar.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>
#include <bitset>

namespace rules {
namespace {

constexpr int kColours = 32;
constexpr int kBarbarianRace = 0;

/// Draws the nation of one computer player, preferring the culture of its neighbours, then a colour of its own.
class RaceChooser {
public:
    RaceChooser(GameState& state, int seat) : m_state(state), m_seat(seat) {}

    int choose()
    {
        int race = core::kNone;
        if (m_seat > 1)
            race = scan([&](int candidate) { return hasKinOnContinent(candidate) && hasFreeColour(candidate); });
        if (race == core::kNone)
            race = scan([&](int candidate) { return hasFreeColour(candidate); });
        // The number of seats is kept below the number of races, so an unused race is still left
        // for this last scan, which ignores colours.
        return race != core::kNone ? race : scan([](int) { return true; });
    }

private:
    /// The first suitable race that is not in play, going round from a drawn start.
    template <typename Predicate>
    int scan(Predicate suits)
    {
        const int nations = m_state.scenario.raceCount() - 1;
        // Drawn from state.rand, so choosing nations leaves Game::seed alone.
        const int start = m_state.rand() % nations;
        for (int step = 1; step <= nations; ++step) {
            // Race 0 is the barbarians', so the result stays in 1..nations. With 24 nations and a
            // start of 22, the steps give 24, 1, 2 and so on up to 23, each race once.
            const int race = (start + step) % nations + 1;
            if (!m_state.game.racesInPlay.has(race) && suits(race))
                return race;
        }
        return core::kNone;
    }

    // The nations that are living so far are those of the earlier seats.
    core::PlayerSet earlierSeats() const { return m_state.livingNations().without(m_seat); }

    int startContinent(int seat) const
    {
        // A seat without a start tile never enters the game, so the index is not -1 here.
        return m_state.world.tileAtIndex(m_state.world.startTiles[seat]).continentId();
    }

    bool hasKinOnContinent(int race) const
    {
        for (const int seat : earlierSeats()) {
            if (m_state.leader(seat).race().cultureGroup == m_state.scenario.races[race].cultureGroup &&
                startContinent(seat) == startContinent(m_seat))
                return true;
        }
        return false;
    }

    bool hasFreeColour(int race) const
    {
        for (const int seat : earlierSeats()) {
            if (raceColourIndex(m_state, m_state.leader(seat).raceId) == raceColourIndex(m_state, race))
                return false;
        }
        return true;
    }

    GameState& m_state;
    int m_seat;
};

/// Gives every living player a colour of its own, its nation's as far as possible.
class ColourDealer {
public:
    explicit ColourDealer(GameState& state) : m_state(state) {}

    // If seats 2 and 5 share default colour 4, seat 2 gets it and seat 5 tries its unique one. If
    // that is taken, seat 2 moves to its own unique colour and seat 5 gets 4.
    void deal()
    {
        for (const int seat : m_state.game.livingPlayers)
            m_conflicts.set(seat, !claim(seat, m_state.leader(seat).race().defaultColour));

        core::PlayerSet unresolved;
        for (const int seat : m_conflicts)
            unresolved.set(seat, !claim(seat, m_state.leader(seat).race().uniqueColour) && !displaceRival(seat));

        // Comes last, so that an arbitrary pick does not take a colour that another seat could
        // still claim as its own. At most 32 players live, so one of the 32 colours is free.
        for (const int seat : unresolved) {
            for (int colour = 0; colour < kColours && !claim(seat, colour);)
                ++colour;
        }
    }

private:
    bool claim(int seat, int colour)
    {
        if (m_used[colour])
            return false;
        m_used[colour] = true;
        m_state.leader(seat).colour = colour;
        return true;
    }

    /// Moves the earlier seat that has this seat's default colour to its own unique one, and takes the colour over.
    bool displaceRival(int seat)
    {
        const int wanted = m_state.leader(seat).race().defaultColour;
        for (const int rival : m_state.game.livingPlayers) {
            // A seat in m_conflicts has already tried its unique colour, so trying to move it
            // there would gain nothing.
            if (rival >= seat || m_conflicts.has(rival) || m_state.leader(rival).colour != wanted)
                continue;
            if (!claim(rival, m_state.leader(rival).race().uniqueColour))
                return false;
            // Set without claim, which would refuse: the colour is still marked as used from the
            // rival's turn.
            m_state.leader(seat).colour = wanted;
            return true;
        }
        return false;
    }

    GameState& m_state;
    std::bitset<kColours> m_used;
    core::PlayerSet m_conflicts;
};

/// The race of each seat as far as it has been chosen, else none.
PerPlayer<int> presetRaces(const GameState& state, const Seating& seating, int seats)
{
    PerPlayer<int> races;
    races.fill(core::kNone);
    int seat = 1;
    if (seating.human)
        races[seat++] = seating.human->race;
    // A race equal to raceCount ends the list early. With a human of race 5 and chosen races 3 and
    // 8, seats 1 to 3 get 5, 3 and 8.
    for (const int race : seating.chosenRaces) {
        if (seat > seats || race == state.scenario.raceCount())
            break;
        races[seat++] = race;
    }
    return races;
}

void enterGame(GameState& state, int seat, int race)
{
    state.game.livingPlayers.add(seat);
    state.game.racesInPlay.add(race);
    state.leader(seat).setUpForNewGame(race);
}

} // namespace

void newGameSetup(GameState& state, const Seating& seating)
{
    const BusyScope busy(state.host);
    Game& game = state.game;
    game.date = core::yearOfTurn(0, state.startYear);
    game.resetWonders();
    game.resetTechSets();
    game.rebuildRoleBits();

    for (int slot = 0; slot < core::kPlayerSlots; ++slot)
        state.leader(slot).setUpForNewGame(core::kNone);
    enterGame(state, core::kBarbarians, kBarbarianRace);

    if (seating.human) {
        state.localPlayer = kHumanSeat;
        game.humanPlayers.add(kHumanSeat);
        state.leader(kHumanSeat).customNames = seating.human->names;
    }

    // One race and one slot are kept for the barbarians: with 17 races, a request for 20 players
    // gives 16 seats.
    const int seats = std::min({seating.playerCount, state.scenario.raceCount() - 1, core::kPlayerSlots - 1});
    const PerPlayer<int> races = presetRaces(state, seating, seats);
    for (int seat = 1; seat <= seats; ++seat) {
        // A seat without a start tile stays empty, which is why playersAtStart counts the living
        // and not the seats.
        if (state.world.startTiles[seat] != -1)
            enterGame(state, seat, races[seat] != core::kNone ? races[seat] : RaceChooser(state, seat).choose());
    }
    game.playersAtStart = state.livingNations().count();

    ColourDealer(state).deal();
    state.world.populateBarbarianCamps();

    state.history.foreignAdvisor.resetPortraits();
    state.history.scores.recordTurn(state);
    state.history.lastBookDate = game.date;
}

int raceColourIndex(const GameState& state, int race)
{
    const core::Race& record = state.scenario.races[race];
    return state.game.hasOption(GameOption::ManyPlayers) ? record.uniqueColour : record.defaultColour;
}

} // namespace rules
