#pragma once

#include "base/random.h"
#include "core/map/characteristics.h"
#include "rules/game/new_game.h"
#include "rules/game/options.h"

#include <vector>

namespace core {
struct RuleSet;
}

/// What the player decides about a new game, apart from the screens on which they decide it.
namespace interface {

/// The choices of the world set-up screen. Three groups of them are either all random or all chosen.
struct WorldChoices {
    static constexpr int kRandomSize = 5;
    /// The land pictures: three forms for each ocean coverage.
    static constexpr int kLandCellCount = 9;

    void chooseLand(core::LandForm form, core::OceanCoverage ocean);
    void chooseRandomLand() { chooseLand(core::LandForm::Random, core::OceanCoverage::Random); }
    void chooseClimate(core::Climate climate);
    void chooseTemperature(core::Temperature temperature);
    void chooseAge(core::WorldAge age);
    void chooseRandomLandscape();

    /// The chosen land picture; `kLandCellCount` for none.
    int landCell() const;
    bool isLandscapeRandom() const;
    /// The other random choices are left to the map generator.
    void resolveSize(base::Rand& rand);

    core::WorldCharacteristics world;
};

/// The choices of the player set-up screen. Races are indexes of the rules, in which 0 is the barbarians.
struct PlayerChoices {
    /// An opponent's slot that stays empty.
    static constexpr int kNobody = 0;

    /// For a world of so many players. A stored race or difficulty that these rules lack is made random or clamped.
    PlayerChoices(const core::RuleSet& rules, bool customRules, int worldPlayers, int faction, int difficultyChoice);

    /// Stands for "any", as the player's race and as an opponent's.
    int randomRace() const { return raceCount; }
    bool isRaceRandom() const { return race == randomRace(); }
    /// As the settings keep it.
    int faction() const { return isRaceRandom() ? 0 : race; }

    /// Forgets the custom names. An opponent of that race becomes random.
    void chooseRace(int chosen);
    /// What a slot's list offers: its own value, nobody, random, and the races that are not taken.
    std::vector<int> offersFor(int slot) const;
    bool areAllOpponentsRandom() const;
    /// Puts the chosen races first, then the random ones, then the empty slots.
    void compactOpponents();

    /// The opponents up to the first empty slot. A random race of the player's is drawn from those that they leave.
    rules::Seating seating(base::Rand& rand) const;

    int raceCount;
    int race;
    int difficulty;
    base::Flags<rules::RuleOption> ruleBits;
    std::vector<int> opponents;
    rules::CustomNames names;
};

/// Eight players, or with custom rules as many as the world is made for; all the opponents are random.
rules::Seating quickSeating(const PlayerChoices& choices, bool customRules, int worldPlayers, base::Rand& rand);

} // namespace interface
