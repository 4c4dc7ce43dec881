// A player's culture, and what other peoples think of it.
#pragma once

#include <string_view>

namespace core {
class Archive;
}

namespace rules {

class City;
class GameState;

/// A city's culture per turn, by where it comes from.
struct CultureParts {
    int wonders = 0;
    int improvements = 0;
    int rest = 0;
};

/// The culture record of one player.
class CultureData {
public:
    explicit CultureData(GameState& state) : m_state(state) {}

    /// Makes this the empty record of that player.
    void reset(int player);
    /// Culture per turn that the improvement gives this player in the city, or would give if it were built there.
    /// One that another player built gives none.
    int buildingCulture(int improvement, const City& city) const;
    CultureParts cityCultureParts(const City& city) const;
    /// Adds the turn's culture of the player's cities.
    void turnUpkeep();

    void serialize(core::Archive& archive);

    int level = 0;
    int accumulated = 0;
    int perTurn = 0;
    int owner = -1;

private:
    GameState& m_state;
};

struct CultureRules {
    /// The culture level record that describes how a people of culture `theirs` regards one of culture `ours`.
    static int opinionIndex(const GameState& state, int ours, int theirs);
};

/// How the culture advisor takes a comparison of two cultures.
enum class CultureMood { Unchanged, Pleased, Even };

struct CultureOpinion {
    std::string_view text;
    CultureMood mood = CultureMood::Unchanged;
};

CultureOpinion cultureOpinionText(const GameState& state, int ours, int theirs);

} // namespace rules
