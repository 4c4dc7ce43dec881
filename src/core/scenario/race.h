#pragma once

#include "base/flags.h"
#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class Archive;

enum class Trait : std::uint32_t {
    Militaristic = 0x1,
    Commercial = 0x2,
    Expansionist = 0x4,
    Scientific = 0x8,
    Religious = 0x10,
    Industrious = 0x20,
};
inline constexpr std::array kTraits{Trait::Militaristic, Trait::Commercial, Trait::Expansionist,
                                    Trait::Scientific,   Trait::Religious,  Trait::Industrious};

enum class GovernorFlag : std::uint32_t {
    ManageCitizens = 0x1,
    EmphasizeFood = 0x2,
    EmphasizeShields = 0x4,
    EmphasizeTrade = 0x8,
    ManageProduction = 0x10,
    NoWonders = 0x20,
    NoSmallWonders = 0x40,
};

/// What a governor or a computer player builds often or never.
enum class BuildPreference : std::uint32_t {
    OffensiveUnits = 0x1,
    DefensiveUnits = 0x2,
    Artillery = 0x4,
    Settlers = 0x8,
    Workers = 0x10,
    NavalUnits = 0x20,
    AirUnits = 0x40,
    Growth = 0x80,
    Production = 0x100,
    Happiness = 0x200,
    Science = 0x400,
    Wealth = 0x800,
    Trade = 0x1000,
    Explore = 0x2000,
    Culture = 0x4000,
};

enum class Gender : std::int32_t { Masculine, Feminine, Neuter };

/// A nation, as the rules store it. A running game sees it through GameRace.
struct Race {
    static constexpr int kFreeTechCount = 4;
    static constexpr int kMinAggression = -2;
    static constexpr int kMaxAggression = 2;

    std::vector<std::string> cityNames; ///< In order of use. The barbarians' are the names of their tribes.
    std::vector<std::string> greatLeaders;
    std::string leaderName;
    std::string leaderTitle;
    std::string lorecodexKey;
    std::string adjective;                                ///< "Roman"
    std::string name;                                     ///< "Rome"
    std::string noun;                                     ///< "Romans"
    std::array<std::string, kEraCount> forwardAnimations; ///< The leader's portrait file in each era.
    std::array<std::string, kEraCount> reverseAnimations;
    CultureGroup cultureGroup = CultureGroup::None;
    Gender leaderGender = Gender::Masculine;
    Gender gender = Gender::Masculine; ///< With `plural`, the grammar of `name` and `noun`.
    int aggression = 0;
    int id = 0; ///< Its own index.
    int shunnedGovernment = kNone;
    int favouriteGovernment = kNone;
    int defaultColour = 0;
    int uniqueColour = 0;
    std::array<int, kFreeTechCount> freeTechs{kNone, kNone, kNone, kNone};
    base::Flags<Trait> traitFlags;
    base::Flags<GovernorFlag> governorFlags{GovernorFlag::ManageCitizens, GovernorFlag::ManageProduction};
    base::Flags<BuildPreference> buildNever;
    base::Flags<BuildPreference> buildOften;
    bool plural = false;

    /// Whatever the game's options say; the rules ask GameRace.
    bool hasTrait(Trait trait) const { return traitFlags.has(trait); }

    void serialize(Archive& archive);
    bool operator==(const Race&) const = default;
};

/// A name with the grammar that a sentence around it needs.
struct InflectedText {
    std::string_view text;
    Gender gender = Gender::Masculine;
    bool plural = false;
};

/// A nation under the options and the difficulty of one game. A cheap view, made when needed.
class GameRace {
public:
    /// `abilitiesInForce`: the game's option that gives the nations their own units and abilities.
    GameRace(const Race& race, bool abilitiesInForce, int difficulty)
        : m_race(&race), m_abilitiesInForce(abilitiesInForce), m_difficulty(difficulty)
    {}

    const Race& record() const { return *m_race; }

    bool hasTrait(Trait trait) const { return m_abilitiesInForce && m_race->hasTrait(trait); }
    int freeTech(int i) const { return m_abilitiesInForce ? m_race->freeTechs[i] : kNone; }
    /// The nation's aggression, shifted by the difficulty level: -2 to 2.
    int effectiveAggression() const;

    InflectedText name() const { return {m_race->name, m_race->gender, m_race->plural}; }
    InflectedText noun() const { return {m_race->noun, m_race->gender, m_race->plural}; }
    InflectedText leaderName() const { return {m_race->leaderName, m_race->leaderGender, false}; }
    InflectedText leaderTitle() const { return {m_race->leaderTitle, m_race->leaderGender, false}; }

private:
    const Race* m_race;
    bool m_abilitiesInForce;
    int m_difficulty;
};

} // namespace core
