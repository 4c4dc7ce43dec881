// A city in a saved game.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

using base::inRange;
using base::toInt;

/// Far above any city that can feed itself; it bounds what a damaged file can make the citizen table allocate.
constexpr int kCitizenIndexLimit = 4096;

bool fitsRules(Build build, const core::RuleSet& rules)
{
    switch (build.kind) {
    case BuildKind::None: return true;
    case BuildKind::Improvement: return inRange(build.item, rules.buildingCount());
    case BuildKind::Unit: return inRange(build.item, rules.unitTypeCount());
    }
    return false;
}

bool hasValidPlace(const City& city)
{
    return inRange(city.m_iId, kMaxCities) && city.state.world.isTile(city.pos()) &&
           city.state.isLiving(city.m_cOwner) && city.owner().m_bRuleArrays;
}

bool hasValidBuilds(const City& city)
{
    const auto fits = [&](Build build) { return fitsRules(build, city.state.scenario); };
    if (!fits(city.getProduction()) || !inRange(city.m_iQueueCount, kBuildQueueLength + 1))
        return false;
    const std::span<const Build> queue = city.buildQueue();
    return std::all_of(queue.begin(), queue.end(), fits);
}

bool hasValidCodes(const City& city)
{
    const auto isIcon = [](const StatusIcon& icon) {
        return icon.kind >= StatusIconKind::None && icon.kind <= StatusIconKind::Diplomacy;
    };
    const auto isVariant = [](int variant) { return inRange(variant, City::kViewVariants); };
    return city.m_iCultureLevel >= 1 && city.m_iCultureLevel <= City::kMaxCultureLevel &&
           inRange(toInt(city.m_iAnimationKind), toInt(CityAnimation::Celebration) + 1) &&
           inRange(toInt(city.m_iDiseaseCause), toInt(DiseaseCause::FloodPlains) + 1) &&
           std::all_of(city.m_aStatusIcons.begin(), city.m_aStatusIcons.end(), isIcon) &&
           std::all_of(city.m_aiViewVariants.begin(), city.m_aiViewVariants.end(), isVariant) &&
           std::all_of(city.m_aiViewVariantsFirst.begin(), city.m_aiViewVariantsFirst.end(), isVariant);
}

/// A worker's tile must be one that the map gives the city, and no other citizen's.
bool worksItsOwnTile(const Citizen& citizen, const City& city)
{
    const int workIndex = citizen.m_cWorkIndex;
    return workIndex == 0 || (city.isTileWorkedByCity(workIndex) && !city.citizenOnTile(workIndex));
}

bool canJoin(const Citizen& citizen, const City& city)
{
    const core::RuleSet& rules = city.state.scenario;
    return inRange(citizen.m_iListIndex, kCitizenIndexLimit) && !city.m_Citizens.objectAt(citizen.m_iListIndex) &&
           citizen.m_iCityId == city.m_iId && citizen.m_cWorkIndex < core::kWorkArea &&
           inRange(toInt(citizen.m_iMood), toInt(Mood::Specialist) + 1) && inRange(citizen.m_iGender, 2) &&
           inRange(citizen.m_iType, rules.citizenTypeCount()) && inRange(citizen.m_iNationality, rules.raceCount()) &&
           (citizen.m_iRuledByRace == -1 || inRange(citizen.m_iRuledByRace, rules.raceCount())) &&
           (citizen.m_cWorkIndex == 0 || citizen.isOrdinary()) && worksItsOwnTile(citizen, city);
}

/// A text field of `size` bytes. A reader refuses one without its terminating zero.
void terminatedText(core::Archive& archive, std::string& value, std::size_t size)
{
    if (!archive.reading()) {
        archive.text(value, size);
        return;
    }
    const base::ByteSpan stored = archive.take(size);
    const auto end = std::find(stored.begin(), stored.end(), 0);
    if (!stored.empty() && archive.require(end != stored.end(), "a text has no end"))
        value.assign(stored.begin(), end);
}

} // namespace

void Build::serialize(core::Archive& archive)
{
    archive(item, kind);
}

void StatusIcon::serialize(core::Archive& archive)
{
    archive(kind, x, y);
}

void BuildingRecord::serialize(core::Archive& archive)
{
    archive(m_iBuiltYear, m_iBuiltBy, m_iCultureTotal);
}

void Citizen::serialize(core::Archive& archive)
{
    archive.chunk("Ctzn", [&] {
        archive(m_bResisting, m_cWorkIndex);
        archive.pad(2);
        terminatedText(archive, m_szDescription, kMaxDescriptionLength + 1);
        archive(m_iMood, m_iGender, m_iJoinedYear, m_iCityId, m_iListIndex, m_iType, m_iNationality);
        archive(m_iRuledByRace, m_iRuledSinceYear);
    });
}

void City::serialize(core::Archive& archive)
{
    serializeFields(archive);
    serializeCitizens(archive);

    int records = static_cast<int>(m_BuildingInfo.size());
    archive.chunk("BInf", [&] { archive(records); });
    archive.elements(m_BuildingInfo, records);
    archive(m_Improvements);
    if (!archive.reading())
        return;

    const int improvements = state.scenario.buildingCount();
    archive.require(records == improvements && m_Improvements.size() == improvements,
                    "a city's improvements are not those of the rules");
    archive.require(hasValidPlace(*this), "a city has no valid id, tile or owner");
    archive.require(hasValidBuilds(*this), "a city builds what the rules do not have");
    archive.require(hasValidCodes(*this), "a city holds a value out of range");
    m_ImprovementsEver = m_Improvements;
}

void City::serializeFields(core::Archive& archive)
{
    archive.chunk("CITY", [&] {
        archive(m_iId, m_sX, m_sY, m_cOwner);
        archive.pad(3);
        archive(m_iUpkeep, m_uFlags, m_uGovernorFlags, buildNeverRoles, buildOftenRoles);
        archive(m_iFoodBox, m_iShieldsStored, m_iBuildingPollution, m_iBuildItem, m_iBuildKind);
        archive(m_iFoundedYear, m_iConversionGrace, m_iCultureLevel, m_iContentPoints, m_iHappyPoints);
        archive(m_iPlague, m_iDraftedThisTurn, m_iDraftUnhappiness, m_aiViewVariants, m_aiViewVariantsFirst);
        archive(m_uLocalGoods, m_iStatusIconsShown, m_iAnimationKind);
    });
    archive.chunk("CITY", [&] {
        archive(m_abMoodCauses);
        archive.pad(3);
        archive(m_iDiseaseCause);
    });
    archive.chunk("CITY", [&] { archive(m_aStatusIcons); });
    archive.chunk("CITY", [&] {
        archive(m_iCulturePerTurn, m_aiCultureByPlayer, m_iPropagandaTurns, m_iHurryUnhappiness);
        archive(m_iTileFood, m_iTileShields, m_iTileTrade, m_iQueueScroll);
    });
    archive.chunk("CITY", [&] {
        terminatedText(archive, m_szName, kMaxNameLength + 1);
        archive(m_iQueueCount, m_aQueue);
        archive(m_iFoodEaten, m_iShieldWaste, m_iCorruption, m_iFoodSurplus, m_iShieldsPerTurn);
        archive(m_iCommerce, m_iLuxury, m_iScience, m_iTax);
        archive(m_iSpecialistLuxury, m_iSpecialistScience, m_iSpecialistTax);
    });
}

void City::serializeCitizens(core::Archive& archive)
{
    archive.chunk("PopD", [&] { archive(m_iSpecialists, m_iSize); });
    if (!archive.reading()) {
        for (Citizen& citizen : m_Citizens)
            archive(citizen);
        return;
    }

    m_Citizens.reset(kInitialCitizenRoom);
    int specialists = 0;
    for (int i = 0; i < m_iSize; ++i) {
        auto citizen = std::make_unique<Citizen>(*this);
        archive(*citizen);
        if (!archive.require(canJoin(*citizen, *this), "a citizen holds a value out of range"))
            return;
        specialists += citizen->isSpecialist();
        const int index = citizen->m_iListIndex;
        m_Citizens.insertAt(index, std::move(citizen));
    }
    archive.require(m_iSize > 0 && specialists == m_iSpecialists, "a city's population does not add up");
    for (int workIndex = 1; workIndex < core::kWorkArea; ++workIndex)
        archive.require(!isTileWorkedByCity(workIndex) || citizenOnTile(workIndex), "a city works a tile with nobody");
}

} // namespace rules
