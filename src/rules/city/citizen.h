#pragma once

#include "core/io/data_io.h"
#include "core/io/id_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace rules {

class City;

enum class Mood : std::int32_t { Happy, Content, Unhappy, Resisting, Specialist };

/// The words from which a citizen's description is put together; the interface reads them from its labels.
struct CitizenWords {
    std::array<std::string, 4> moods; ///< Happy, content, unhappy, resisting.
    std::string articleBeforeConsonant;
    std::string articleBeforeVowel;
};

/// One of a city's people. It works a tile, idles, is a specialist, or resists a foreign owner.
class Citizen final : public core::DataIO, public core::IdObject {
public:
    static constexpr std::size_t kMaxDescriptionLength = 259;

    explicit Citizen(City& city) : m_city(city) {}

    /// Makes this a newborn, content citizen. Draws its gender.
    void init(int index, int race);
    void serialize(core::Archive& archive) override;

    bool isSpecialist() const;
    /// Neither a specialist nor a resister: only such a citizen works a tile and has a mood of its own.
    bool isOrdinary() const { return !resisting && !isSpecialist(); }
    bool isIdle() const { return workIndex == 0 && isOrdinary(); }
    /// Such as "Happy Roman Labourer". The text is also kept in `description`.
    const std::string& describe(const CitizenWords& words);

    // Loyalty

    /// The city has passed to that player: foreign rule begins or ends.
    void noteRuler(int newOwner);
    /// Decides whether the citizen resists, just after a capture (`initial`) or still.
    bool drawResistance(bool initial);
    void setResisting(bool on);
    /// May give the citizen its ruler's nationality; true when it did.
    bool checkAssimilation();
    /// Takes the ruler's nationality at once.
    void assimilate();

    bool resisting = false;
    std::uint8_t workIndex = 0; ///< The spiral entry, 1..20, of the tile that it works; 0 for none.
    std::string description;
    Mood mood = Mood::Content;
    int gender = 0;
    int joinedYear = 0; ///< Of its birth, or of its last change of nationality.
    int cityId = -1;
    int listIndex = -1;
    int type = 0;        ///< A citizen type; any but the rules' default one makes a specialist.
    int nationality = 0; ///< A race.
    int ruledByRace = -1;
    int ruledSinceYear = 0; ///< 0 while it is not under foreign rule.

private:
    bool isUnderForeignRule() const { return ruledSinceYear != 0 && ruledByRace >= 0; }
    void endForeignRule();

    City& m_city;
};

} // namespace rules
