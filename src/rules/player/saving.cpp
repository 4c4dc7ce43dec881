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
    // When writing, the whole treasury goes into the first number and the second stays 0. When
    // reading, the two are added as unsigned numbers, so a second number that stands for a
    // negative amount wraps round correctly: 300 and 4294967196 (-100) give 200. A negative sum,
    // such as 100 with -200, becomes 0.
    auto first = static_cast<std::uint32_t>(gold);
    std::uint32_t second = 0;
    archive(first, second);
    if (archive.reading())
        gold = std::max(0, static_cast<int>(first + second));
}

void serializeResearchFields(Archive& archive, LeaderRecord& player)
{
    archive(player.libraryNotice);
    archive.text(player.libraryNationA, kLibraryNationASize);
    archive.text(player.libraryNationB, kLibraryNationBSize);
    archive(player.libraryTech, player.era, player.researchPoints, player.researching, player.researchTurns,
            player.futureTechs);
}

void serializeRelationFields(Archive& archive, LeaderRecord& player)
{
    // All counters of one relation come before those of the next, in the order of
    // kRelationCounters, so reordering that list changes the file format.
    for (RelationRecord& record : player.relations) {
        for (const RelationCounter counter : kRelationCounters)
            archive(record.*counter);
    }
    archive(player.contactCooldown, player.warGoal, player.credit, player.warWearinessAgainst);
    archive(player.atWar, player.embassy, player.mole, player.moleCaught);
    archive(player.trespass, player.paymentPerTurn, player.relationFlags, player.pacts);
    archive(player.allies, player.embargoPartners);
}

void serializeCustomNames(Archive& archive, CustomNames& names)
{
    archive.text(names.leaderName, core::kNameSize);
    archive.text(names.leaderTitle, core::kShortNameSize);
    archive.text(names.nationName, core::kNationNameSize);
    archive.text(names.nationNoun, core::kNationNameSize);
    archive.text(names.nationAdjective, core::kNationNameSize);
    archive(names.gender, names.plural);
}

// The same calls write and read, so their order is the layout of the "lead" chunk. Two values
// steer what follows the chunk: ruleArrays tells whether the arrays sized by the rules are
// present, and continentSlots gives the length of the continent arrays.
void serializeBlock(Archive& archive, LeaderRecord& player)
{
    archive(player.id, player.raceId, player.powerRank, player.power, player.capitalId, player.level);
    archive(player.governmentWait, player.greatLeaderIndex, player.goldenAgeEnd, player.status);
    serializeGold(archive, player.gold);
    archive(player.averageScore, player.tribeNoticeShown);
    archive(player.anarchyTurns, player.governmentId, player.mobilized, player.tilesExplored);
    serializeResearchFields(archive, player);
    archive(player.unitsByStrategy, player.buildsByStrategy, player.armyCount);
    // Filler without a field of its own; without it, everything after it would be looked for in
    // the wrong place.
    archive.pad(2);
    archive(player.unitCount, player.militaryUnitCount, player.cityCount, player.colonyCount);
    archive(player.continentSlots, player.techsKnown);
    archive(player.luxuryRate, player.scienceRate, player.taxRate);
    serializeRelationFields(archive, player);
    archive(player.storedQueue, player.colour);
    serializeCustomNames(archive, player.customNames);
    archive(player.ruleArrays, player.destroyedBy);
    archive.pad(2);
    archive(player.averages);
}

void serializeItem(Archive& archive, DealItem& item)
{
    archive(item.type, item.value, item.extra);
}

void writeDeals(Archive& archive, std::vector<Deal>& deals)
{
    int entries = 0;
    // Headers count as entries too: two deals with one and three items make 2 + 4 = 6.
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

// Tells whether an item read from a file may stand in a running deal. The value of a good may be
// kNone or a good's index, and that of an alliance or embargo must be a player slot, since it
// names the third party; Leader decides on the other types.
bool canBeInForce(const DealItem& item, const core::RuleSet& rules)
{
    if (item.isGood())
        return item.value >= core::kNone && item.value < rules.goodCount();
    if (item.type == DealItemType::Alliance || item.type == DealItemType::Embargo)
        return base::inRange(item.value, core::kPlayerSlots);
    return Leader::isOngoingDealItem(item);
}

// Rebuilds the deals from the flat list. itemsDue is the number of items that the current deal
// still lacks; at 0 the next entry must be a header. Four entries, namely a header with value 2,
// two items and a header with value 0, give one deal of two items and one empty deal.
void readDeals(Archive& archive, std::vector<Deal>& deals, const core::RuleSet& rules)
{
    deals.clear();
    int entries = 0;
    archive(entries);
    int itemsDue = 0;
    // The count comes from the file, so the archive's state is checked before each entry and a
    // wrong count alone does not keep the loop going.
    for (int i = 0; i < entries && archive.ok(); ++i) {
        DealItem entry;
        serializeItem(archive, entry);
        // itemsDue is above 0 only after a header has added a deal, so deals.back() exists here.
        if (itemsDue > 0) {
            archive.require(canBeInForce(entry, rules), "a deal's item");
            deals.back().items.push_back(entry);
            --itemsDue;
        } else if (archive.require(entry.type == kDealHeader && entry.value >= 0, "a deal's header")) {
            deals.emplace_back().reviewTurn = entry.extra;
            itemsDue = entry.value;
        }
    }
    // A negative count skips the loop and is refused here, as is a list that ends within a deal: 3
    // entries whose header announces 4 items leave itemsDue at 2.
    archive.require(entries >= 0 && itemsDue == 0, "the length of a list of deals");
}

// The lengths come from the rule set and not from the file, so the rules must be those of the
// saved game before this runs. Leader::serialize calls it only while ruleArrays is set.
void serializeRuleArrays(Archive& archive, LeaderRecord& player, const core::RuleSet& rules)
{
    const int improvements = rules.buildingCount();
    archive.elements(player.citiesWithImprovement, improvements);
    archive.elements(player.citiesBuildingImprovement, improvements);
    archive.elements(player.improvementTrend, improvements);
    archive.elements(player.improvementCity, improvements);
    archive.elements(player.improvementNotice, improvements);

    const int unitTypes = rules.unitTypeCount();
    archive.elements(player.unitsOfType, unitTypes);
    archive.elements(player.citiesBuildingUnit, unitTypes);
    archive.elements(player.unitTrend, unitTypes);

    archive.elements(player.spaceshipParts, rules.rules.spaceshipPartKinds());
    archive.elements(player.goodAccess, rules.goodCount());
    archive.elements(player.goodSupply, rules.goodCount());
}

// Relies on continentSlots, which the "lead" chunk has already supplied when a game is read.
void serializeContinentArrays(Archive& archive, LeaderRecord& player)
{
    archive.elements(player.continentPlan, player.continentSlots);
    archive.elements(player.continentValue, player.continentSlots);
    archive.elements(player.continentTarget, player.continentSlots);
    archive.elements(player.continentCities, player.continentSlots);
}

/// One of the technologies, the future technology or none.
bool isResearchSubject(int tech, const core::RuleSet& rules)
{
    // The upper bound is inclusive because techCount() itself stands for the future technology:
    // with 80 technologies, 79 is the last real one, 80 is the future technology and 81 is
    // refused.
    return tech >= core::kNone && tech <= rules.techCount();
}

void serializeResearchQueue(Archive& archive, ResearchQueue& queue, const core::RuleSet& rules)
{
    // The queue shows its entries read-only, so the archive works on a copy. Writing ends after
    // the table and leaves the queue untouched.
    std::vector<int> techs(queue.entries().begin(), queue.entries().end());
    archive.table(techs);
    if (!archive.reading())
        return;
    // Checked on the copy, because append() silently drops what exceeds the capacity: 300 entries
    // would become 256 without a complaint.
    archive.require(techs.size() <= ResearchQueue::kCapacity, "the length of a research queue");
    queue.clear();
    for (const int tech : techs) {
        archive.require(isResearchSubject(tech, rules), "an entry of a research queue");
        queue.append(tech);
    }
}

// An improvement and a unit are indices into different tables, so the kind of the build decides
// which limit applies. An empty build passes.
bool namesARecord(const Build& build, const core::RuleSet& rules)
{
    return build.isNothing() || (build.isImprovement() && base::inRange(build.item, rules.buildingCount())) ||
           (build.isUnit() && base::inRange(build.item, rules.unitTypeCount()));
}

/// Refuses whatever would later serve as an index that is out of range.
void checkAgainstRules(Archive& archive, const Leader& player, const core::RuleSet& rules)
{
    // Rates are stored in steps from 0 to 10, which makes 11 valid values.
    constexpr int kRateSteps = 11;
    const auto isStorable = [&](const Build& build) { return namesARecord(build, rules); };

    archive.require(player.raceId >= core::kNone && player.raceId < rules.raceCount(), "a player's nation");
    archive.require(base::inRange(player.governmentId, rules.governmentCount()), "a player's government");
    archive.require(base::inRange(player.level, rules.difficultyLevelCount()), "a player's level");
    archive.require(base::inRange(player.era, core::kEraCount), "a player's era");
    archive.require(base::inRange(player.colour, core::kColourCount), "a player's colour");
    archive.require(player.destroyedBy >= -1 && player.destroyedBy < core::kPlayerSlots, "a player's destroyer");
    archive.require(player.greatLeaderIndex >= 0, "a player's next great leader");
    archive.require(isResearchSubject(player.researching, rules) && isResearchSubject(player.libraryTech, rules),
                    "a player's research");
    for (const int rate : {player.luxuryRate, player.scienceRate, player.taxRate})
        archive.require(base::inRange(rate, kRateSteps), "a player's rates");
    archive.require(std::all_of(player.storedQueue.begin(), player.storedQueue.end(), isStorable),
                    "a player's stored build queue");
}

// The player and its culture, diplomats and spies must all carry the number of the slot they were
// read into. For a player who is out of the game, the three parts may have -1, no owner, instead.
bool ownsItsParts(const Leader& player, int slot)
{
    const auto isOwner = [&](int owner) { return owner == slot || (owner == -1 && !player.isAlive()); };
    return player.id == slot && isOwner(player.culture.owner) && isOwner(player.diplomats.owner) &&
           isOwner(player.spies.owner);
}

} // namespace

void GoodAccess::serialize(Archive& archive)
{
    archive(active, receiving, supplied);
}

void Leader::serialize(Archive& archive)
{
    const core::RuleSet& rules = state.scenario;
    // Kept before anything is read, because the chunk overwrites id with the number in the file.
    const int slot = id;

    archive.chunk("lead", [&] { serializeBlock(archive, *this); });
    for (std::vector<Deal>& deals : agreements) {
        if (archive.reading())
            readDeals(archive, deals, rules);
        else
            writeDeals(archive, deals);
    }
    // When reading, the flag has just come from the chunk. If it is off, the file holds no such
    // arrays, and those left from before must go, so that their contents do not outlive the load.
    if (ruleArrays)
        serializeRuleArrays(archive, *this, rules);
    else if (archive.reading())
        freeRuleArrays();
    serializeContinentArrays(archive, *this);
    archive(culture, diplomats, spies);
    serializeResearchQueue(archive, research, rules);

    if (archive.reading()) {
        checkAgainstRules(archive, *this, rules);
        archive.require(ownsItsParts(*this, slot), "a player's number");
        // The slot's own number is put back whatever the file said, as id is what ties this object
        // to its place in the game.
        id = slot;
        // The count of disguised units is not in the file; it follows from unitsOfType, which must
        // have been read by now.
        recountDisguisedUnits();
    }
}

// The lists of a player's cities and units are not saved with it. They are derived from the owner
// recorded in each city and unit, so all of those must be in place before this is called.
void Leader::rebuildOwnedLists()
{
    m_cities.clear();
    for (City& city : state.cities) {
        if (city.ownerId == id)
            m_cities.add(city.id, city);
    }
    m_units.clear();
    for (Unit& unit : state.units) {
        if (unit.owner == id)
            m_units.add(unit.id, unit);
    }
}

// Checks what serialize() cannot judge from the player alone, so the world and the cities must be
// there. More continent slots than continents are accepted, but fewer would leave a continent
// without its entries. A capital of -1 means none; any other must exist and belong to this player.
bool Leader::referencesAreValid() const
{
    if (!isAlive())
        return true;
    const City* seat = capital();
    return ruleArrays && continentSlots >= state.world.continentCount() &&
           (capitalId == -1 || (seat && seat->ownerId == id));
}

} // namespace rules
