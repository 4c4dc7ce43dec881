#pragma once

#include "base/flags.h"
#include "base/random.h"
#include "base/rotation.h"
#include "core/io/data_io.h"
#include "core/map/player_set.h"
#include "rules/game/game_result.h"
#include "rules/game/options.h"

#include <array>
#include <vector>

namespace core {
class Tile;
}

namespace rules {

class GameState;

inline constexpr int kMaxUnits = 4096;
inline constexpr int kMaxCities = 512;
inline constexpr int kMaxWarmingLevel = 3;
/// A saved game whose calendar goes beyond this year, on either side, is damaged.
inline constexpr int kFarthestYear = 1'000'000;
/// The barbarians' tribe names: 15 for each of the five culture groups. One more, the generic name, follows them.
inline constexpr int kTribeNames = 75;

/// What a player's score is made of.
struct Score {
    int total = 0;
    int happyCitizens = 0;
    int contentCitizens = 0;
    int tiles = 0;
    int futureTechs = 0;
};

/// The record of what belongs to the whole game: the turn, the options, who plays, the wonders and the generator.
class Game : public core::DataIO {
public:
    explicit Game(GameState& state) : m_state(state) {}

    /// Every random decision of play: 0..range-1, the range taken as 16 bits. The label only names the decision.
    int random(int range, const char* /*label*/) { return base::RandomGenerator::nextBelow(seed, range); }
    /// One draw: the numbers 0..count-1, beginning with the drawn one.
    base::Rotation randomRotation(int count, const char* label) { return base::rotation(count, random(count, label)); }
    /// One draw: the slots 1..31, living or not, in turn from a random one.
    base::Rotation randomNationOrder(const char* label)
    {
        constexpr int kNations = core::kPlayerSlots - 1;
        return base::rotation(kNations, random(kNations, label) + 1, 1);
    }

    bool prefers(Preference preference) const { return preferences.has(preference); }
    bool allows(RuleOption option) const { return ruleOptions.has(option); }
    /// Whether any of the asked conditions holds.
    bool hasOption(base::Flags<GameOption> asked) const;

    // Scores.

    Score scoreOf(int player) const;
    /// The scores of all the slots, for the price of one.
    std::array<Score, core::kPlayerSlots> scores() const;
    /// Folds this turn's scores into the players' running averages.
    void updateAverages();

    // Wonders, by improvement.

    bool wonderBuilt(int improvement) const { return m_wonderBuilt[improvement] != 0; }
    void setWonderBuilt(int improvement, bool built) { m_wonderBuilt[improvement] = built; }
    /// The id of the city that holds the wonder, or -1.
    int wonderCity(int improvement) const { return m_wonderCity[improvement]; }
    void setWonderCity(int improvement, int cityId) { m_wonderCity[improvement] = cityId; }

    // The arrays that the rules and the world size.

    void resetWonders();
    void resetTechSets();
    /// Sizes `citiesPerContinent`, all zero.
    void resizeContinents(int count);
    /// Has the computer players classify every improvement, unit type and technology.
    void rebuildRoleBits();

    /// The rules of the same saved game must be loaded already.
    void serialize(core::Archive& archive) override;

    int saveStamp = 0; ///< Drawn anew for every save; nothing reads it.
    base::Flags<Preference> preferences;
    base::Flags<RuleOption> ruleOptions = kDefaultRuleOptions;
    base::Flags<GameFlag> gameFlags;
    int difficulty = 0;
    int unitCount = 0;
    int cityCount = 0;
    int colonyCount = 0;
    int nuclearEvents = 0; ///< Nuclear attacks and meltdowns so far.
    int warmingLevel = 0;  ///< 0..3.
    GameResult result = GameResult::Undecided;
    int winner = -1;
    int voteCountdown = 0; ///< Turns before the diplomatic vote may be called again.
    int turn = 0;
    int date = 0; ///< The calendar year.
    std::uint32_t seed = 0;
    core::PlayerSet humanPlayers;
    core::PlayerSet livingPlayers; ///< The barbarians are always among them.
    core::PlayerSet racesInPlay;   ///< By race, not by slot.
    std::array<std::uint8_t, kTribeNames> tribeNamesInUse{};
    std::array<int, core::kPlayerSlots> standings{}; ///< The slot at each place of strength; 0 where nobody is.
    int playersAtStart = 0;                          ///< Without the barbarians.

    std::vector<int> citiesPerContinent;
    std::vector<core::PlayerSet> techKnownBy;

    // The computer players' classification of the rules. Improvements and unit types have two variants.
    std::array<std::vector<std::uint32_t>, 2> improvementRoles;
    std::array<std::vector<std::uint32_t>, 2> unitTypeRoles;
    std::vector<std::uint32_t> techRoles;

private:
    void requireSoundValues(core::Archive& archive) const;

    GameState& m_state;
    std::vector<int> m_wonderCity;
    std::vector<std::uint8_t> m_wonderBuilt;
};

/// Land and coast count toward scores and victories; sea and ocean do not.
bool countsAsTerritory(const core::Tile& tile);

} // namespace rules
