// A player's part of a saved game: the "lead" chunk and what follows it.
#include "base/math.h"
#include "core/io/archive.h"
#include "core/scenario/text_sizes.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace rules {

namespace {

using core::Archive;

constexpr std::size_t kLibraryNationASize = 32;
constexpr std::size_t kLibraryNationBSize = 35;

/// In a file, a list of deals is a flat list of items in which each deal begins with an item of this type, whose
/// value is the number of the deal's items and whose extra is its review turn.
constexpr auto kDealHeader = static_cast<DealItemType>(-1);

/// The file holds the treasury as two numbers whose sum counts.
void serializeGold(Archive& archive, int& gold)
{
    auto first = static_cast<std::uint32_t>(gold);
    std::uint32_t second = 0;
    archive(first, second);
    if (archive.reading())
        gold = std::max(0, static_cast<int>(first + second));
}

void serializeResearchFields(Archive& archive, LeaderRecord& player)
{
    archive(player.m_bLibraryNotice);
    archive.text(player.m_szLibraryNationA, kLibraryNationASize);
    archive.text(player.m_szLibraryNationB, kLibraryNationBSize);
    archive(player.m_iLibraryTech, player.m_iEra, player.m_iResearchPoints, player.m_iResearch, player.m_iResearchTurns,
            player.m_iFutureTechs);
}

void serializeRelationFields(Archive& archive, LeaderRecord& player)
{
    for (RelationRecord& record : player.m_aRelations) {
        for (const RelationCounter counter : kRelationCounters)
            archive(record.*counter);
    }
    archive(player.m_aiContactCooldown, player.m_aiWarGoal, player.m_aiCredit, player.m_aiWarWeariness);
    archive(player.m_abAtWar, player.m_abEmbassy, player.m_abMole, player.m_abMoleCaught);
    archive(player.m_aiTrespass, player.m_aiPaymentPerTurn, player.m_auRelationFlags, player.m_auPacts);
    archive(player.m_auAllies, player.m_auEmbargoPartners);
}

void serializeCustomNames(Archive& archive, CustomNames& names)
{
    archive.text(names.m_szLeaderName, core::kNameSize);
    archive.text(names.m_szLeaderTitle, core::kShortNameSize);
    archive.text(names.m_szNationName, core::kNationNameSize);
    archive.text(names.m_szNationNoun, core::kNationNameSize);
    archive.text(names.m_szNationAdjective, core::kNationNameSize);
    archive(names.gender, names.plural);
}

void serializeBlock(Archive& archive, LeaderRecord& player)
{
    archive(player.m_iId, player.m_iRace, player.m_iPowerRank, player.m_iPower, player.m_iCapital, player.m_iLevel);
    archive(player.m_iGovernmentWait, player.m_iGreatLeaderIndex, player.m_iGoldenAgeEnd, player.m_uStatus);
    serializeGold(archive, player.m_iGold);
    archive(player.m_fAverageScore, player.m_abTribeNoticeShown);
    archive(player.m_iAnarchyTurns, player.m_iGovernment, player.m_iMobilized, player.m_iTilesExplored);
    serializeResearchFields(archive, player);
    archive(player.m_asUnitsByStrategy, player.m_asBuildsByStrategy, player.m_sArmies);
    archive.pad(2);
    archive(player.m_iUnits, player.m_iMilitaryUnits, player.m_iCities, player.m_iColonies);
    archive(player.m_iContinentSlots, player.m_iTechsKnown);
    archive(player.m_iLuxuryRate, player.m_iScienceRate, player.m_iTaxRate);
    serializeRelationFields(archive, player);
    archive(player.m_aStoredQueue, player.m_iColour);
    serializeCustomNames(archive, player.m_customNames);
    archive(player.m_bRuleArrays, player.m_cDestroyedBy);
    archive.pad(2);
    archive(player.m_afAverages);
}

void serializeItem(Archive& archive, DealItem& item)
{
    archive(item.type, item.value, item.extra);
}

void writeDeals(Archive& archive, std::vector<Deal>& deals)
{
    int entries = 0;
    for (const Deal& deal : deals)
        entries += 1 + static_cast<int>(deal.items.size());
    archive(entries);
    for (Deal& deal : deals) {
        DealItem header{kDealHeader, static_cast<int>(deal.items.size()), deal.reviewTurn};
        serializeItem(archive, header);
        for (DealItem& item : deal.items)
            serializeItem(archive, item);
    }
}

bool canBeInForce(const DealItem& item, const core::RuleSet& rules)
{
    if (item.isGood())
        return item.value >= core::kNone && item.value < rules.goodCount();
    if (item.type == DealItemType::Alliance || item.type == DealItemType::Embargo)
        return base::inRange(item.value, core::kPlayerSlots);
    return Leader::isOngoingDealItem(item);
}

void readDeals(Archive& archive, std::vector<Deal>& deals, const core::RuleSet& rules)
{
    deals.clear();
    int entries = 0;
    archive(entries);
    int itemsDue = 0;
    for (int i = 0; i < entries && archive.ok(); ++i) {
        DealItem entry;
        serializeItem(archive, entry);
        if (itemsDue > 0) {
            archive.require(canBeInForce(entry, rules), "a deal's item");
            deals.back().items.push_back(entry);
            --itemsDue;
        } else if (archive.require(entry.type == kDealHeader && entry.value >= 0, "a deal's header")) {
            deals.emplace_back().reviewTurn = entry.extra;
            itemsDue = entry.value;
        }
    }
    archive.require(entries >= 0 && itemsDue == 0, "the length of a list of deals");
}

void serializeRuleArrays(Archive& archive, LeaderRecord& player, const core::RuleSet& rules)
{
    const int improvements = rules.buildingCount();
    archive.elements(player.m_asCitiesWithImprovement, improvements);
    archive.elements(player.m_asCitiesBuildingImprovement, improvements);
    archive.elements(player.m_asImprovementTrend, improvements);
    archive.elements(player.m_aiImprovementCity, improvements);
    archive.elements(player.m_abImprovementNotice, improvements);

    const int unitTypes = rules.unitTypeCount();
    archive.elements(player.m_asUnitsOfType, unitTypes);
    archive.elements(player.m_asCitiesBuildingUnit, unitTypes);
    archive.elements(player.m_asUnitTrend, unitTypes);

    archive.elements(player.m_asSpaceshipParts, rules.rules.spaceshipPartKinds());
    archive.elements(player.m_aGoodAccess, rules.goodCount());
    archive.elements(player.m_abGoodSupply, rules.goodCount());
}

void serializeContinentArrays(Archive& archive, LeaderRecord& player)
{
    archive.elements(player.m_aiContinentPlan, player.m_iContinentSlots);
    archive.elements(player.m_aiContinentValue, player.m_iContinentSlots);
    archive.elements(player.m_aiContinentTarget, player.m_iContinentSlots);
    archive.elements(player.m_aiContinentCities, player.m_iContinentSlots);
}

/// One of the technologies, the future technology or none.
bool isResearchSubject(int tech, const core::RuleSet& rules)
{
    return tech >= core::kNone && tech <= rules.techCount();
}

void serializeResearchQueue(Archive& archive, ResearchQueue& queue, const core::RuleSet& rules)
{
    std::vector<int> techs(queue.entries().begin(), queue.entries().end());
    archive.table(techs);
    if (!archive.reading())
        return;
    archive.require(techs.size() <= ResearchQueue::kCapacity, "the length of a research queue");
    queue.clear();
    for (const int tech : techs) {
        archive.require(isResearchSubject(tech, rules), "an entry of a research queue");
        queue.append(tech);
    }
}

bool namesARecord(const Build& build, const core::RuleSet& rules)
{
    return build.isNothing() || (build.isImprovement() && base::inRange(build.item, rules.buildingCount())) ||
           (build.isUnit() && base::inRange(build.item, rules.unitTypeCount()));
}

/// Refuses whatever would later serve as an index that is out of range.
void checkAgainstRules(Archive& archive, const Leader& player, const core::RuleSet& rules)
{
    constexpr int kRateSteps = 11;
    const auto isStorable = [&](const Build& build) { return namesARecord(build, rules); };

    archive.require(player.m_iRace >= core::kNone && player.m_iRace < rules.raceCount(), "a player's nation");
    archive.require(base::inRange(player.m_iGovernment, rules.governmentCount()), "a player's government");
    archive.require(base::inRange(player.m_iLevel, rules.difficultyLevelCount()), "a player's level");
    archive.require(base::inRange(player.m_iEra, core::kEraCount), "a player's era");
    archive.require(base::inRange(player.m_iColour, core::kColourCount), "a player's colour");
    archive.require(player.m_cDestroyedBy >= -1 && player.m_cDestroyedBy < core::kPlayerSlots, "a player's destroyer");
    archive.require(player.m_iGreatLeaderIndex >= 0, "a player's next great leader");
    archive.require(isResearchSubject(player.m_iResearch, rules) && isResearchSubject(player.m_iLibraryTech, rules),
                    "a player's research");
    for (const int rate : {player.m_iLuxuryRate, player.m_iScienceRate, player.m_iTaxRate})
        archive.require(base::inRange(rate, kRateSteps), "a player's rates");
    archive.require(std::all_of(player.m_aStoredQueue.begin(), player.m_aStoredQueue.end(), isStorable),
                    "a player's stored build queue");
}

bool ownsItsParts(const Leader& player, int slot)
{
    const auto isOwner = [&](int owner) { return owner == slot || (owner == -1 && !player.isAlive()); };
    return player.m_iId == slot && isOwner(player.m_culture.owner) && isOwner(player.m_diplomats.owner) &&
           isOwner(player.m_spies.owner);
}

} // namespace

void GoodAccess::serialize(Archive& archive)
{
    archive(active, receiving, supplied);
}

void Leader::serialize(Archive& archive)
{
    const core::RuleSet& rules = state.scenario;
    const int slot = m_iId;

    archive.chunk("lead", [&] { serializeBlock(archive, *this); });
    for (std::vector<Deal>& deals : m_agreements) {
        if (archive.reading())
            readDeals(archive, deals, rules);
        else
            writeDeals(archive, deals);
    }
    if (m_bRuleArrays)
        serializeRuleArrays(archive, *this, rules);
    else if (archive.reading())
        freeRuleArrays();
    serializeContinentArrays(archive, *this);
    archive(m_culture, m_diplomats, m_spies);
    serializeResearchQueue(archive, m_research, rules);

    if (archive.reading()) {
        checkAgainstRules(archive, *this, rules);
        archive.require(ownsItsParts(*this, slot), "a player's number");
        m_iId = slot;
        recountDisguisedUnits();
    }
}

void Leader::rebuildOwnedLists()
{
    m_cities.clear();
    for (City& city : state.cities) {
        if (city.m_cOwner == m_iId)
            m_cities.add(city.m_iId, city);
    }
    m_units.clear();
    for (Unit& unit : state.units) {
        if (unit.owner == m_iId)
            m_units.add(unit.id, unit);
    }
}

bool Leader::referencesAreValid() const
{
    if (!isAlive())
        return true;
    const City* seat = capital();
    return m_bRuleArrays && m_iContinentSlots >= state.world.continentCount() &&
           (m_iCapital == -1 || (seat && seat->m_cOwner == m_iId));
}

} // namespace rules
