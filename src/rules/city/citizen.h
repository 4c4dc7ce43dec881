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
    void init(int listIndex, int nationality);
    void serialize(core::Archive& archive) override;

    bool isSpecialist() const;
    /// Neither a specialist nor a resister: only such a citizen works a tile and has a mood of its own.
    bool isOrdinary() const { return !m_bResisting && !isSpecialist(); }
    bool isIdle() const { return m_cWorkIndex == 0 && isOrdinary(); }
    /// Such as "Happy Roman Labourer". The text is also kept in `m_szDescription`.
    const std::string& describe(const CitizenWords& words);

    // Loyalty

    /// The city has passed to that player: foreign rule begins or ends.
    void noteRuler(int newOwner);
    /// Decides whether the citizen resists, just after a capture (`initial`) or still.
    bool drawResistance(bool initial);
    void setResisting(bool resisting);
    /// May give the citizen its ruler's nationality; true when it did.
    bool checkAssimilation();
    /// Takes the ruler's nationality at once.
    void assimilate();

    bool m_bResisting = false;
    std::uint8_t m_cWorkIndex = 0; ///< The spiral entry, 1..20, of the tile that it works; 0 for none.
    std::string m_szDescription;
    Mood m_iMood = Mood::Content;
    int m_iGender = 0;
    int m_iJoinedYear = 0; ///< Of its birth, or of its last change of nationality.
    int m_iCityId = -1;
    int m_iListIndex = -1;
    int m_iType = 0;        ///< A citizen type; any but the rules' default one makes a specialist.
    int m_iNationality = 0; ///< A race.
    int m_iRuledByRace = -1;
    int m_iRuledSinceYear = 0; ///< 0 while it is not under foreign rule.

private:
    bool isUnderForeignRule() const { return m_iRuledSinceYear != 0 && m_iRuledByRace >= 0; }
    void endForeignRule();

    City& m_city;
};

} // namespace rules
