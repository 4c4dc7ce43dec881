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
    // Reached when a file holds a number that is no BuildKind.
    return false;
}

bool hasValidPlace(const City& city)
{
    // The order counts: the owner's id has to name a living player before owner() is used.
    return inRange(city.id, kMaxCities) && city.state.world.isTile(city.pos()) && city.state.isLiving(city.ownerId) &&
           city.owner().ruleArrays;
}

bool hasValidBuilds(const City& city)
{
    const auto fits = [&](Build build) { return fitsRules(build, city.state.scenario); };
    // From 0 to 9 orders can wait, hence the + 1. The count is checked before the queue is read,
    // so a bad one never reaches the loop.
    if (!fits(city.getProduction()) || !inRange(city.queueCount, kBuildQueueLength + 1))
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
    // The upper bound of inRange() is excluded, so the + 1 lets the last enumerator through.
    return city.cultureLevel >= 1 && city.cultureLevel <= City::kMaxCultureLevel &&
           inRange(toInt(city.animationKind), toInt(CityAnimation::Celebration) + 1) &&
           inRange(toInt(city.diseaseCause), toInt(DiseaseCause::FloodPlains) + 1) &&
           std::all_of(city.drawnStatusIcons.begin(), city.drawnStatusIcons.end(), isIcon) &&
           std::all_of(city.viewVariants.begin(), city.viewVariants.end(), isVariant) &&
           std::all_of(city.viewVariantsFirst.begin(), city.viewVariantsFirst.end(), isVariant);
}

/// A worker's tile must be one that the map gives the city, and no other citizen's.
bool worksItsOwnTile(const Citizen& citizen, const City& city)
{
    const int workIndex = citizen.workIndex;
    // Index 0 means that the citizen works no tile. citizenOnTile() knows only those already
    // inserted, so of two citizens claiming one tile the second is refused.
    return workIndex == 0 || (city.isTileWorkedByCity(workIndex) && !city.citizenOnTile(workIndex));
}

bool canJoin(const Citizen& citizen, const City& city)
{
    const core::RuleSet& rules = city.state.scenario;
    // The index is bounded before objectAt() uses it, and its slot must still be free, or two
    // citizens would share it. A ruling race of -1 stands for no foreign rule. Only an ordinary
    // citizen may hold a tile.
    return inRange(citizen.listIndex, kCitizenIndexLimit) && !city.citizens.objectAt(citizen.listIndex) &&
           citizen.cityId == city.id && citizen.workIndex < core::kWorkArea &&
           inRange(toInt(citizen.mood), toInt(Mood::Specialist) + 1) && inRange(citizen.gender, 2) &&
           inRange(citizen.type, rules.citizenTypeCount()) && inRange(citizen.nationality, rules.raceCount()) &&
           (citizen.ruledByRace == -1 || inRange(citizen.ruledByRace, rules.raceCount())) &&
           (citizen.workIndex == 0 || citizen.isOrdinary()) && worksItsOwnTile(citizen, city);
}

/// A text field of `size` bytes. A reader refuses one without its terminating zero.
void terminatedText(core::Archive& archive, std::string& value, std::size_t size)
{
    if (!archive.reading()) {
        archive.text(value, size);
        return;
    }
    // The whole field is taken however short its text, so that the next value is read from the
    // right place.
    const base::ByteSpan stored = archive.take(size);
    const auto end = std::find(stored.begin(), stored.end(), 0);
    // An empty span has no text to take over, so the value stays as it was.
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
    archive(builtYear, builtBy, cultureTotal);
}

void Citizen::serialize(core::Archive& archive)
{
    // The same calls read and write, so their order and padding are the file's layout and must not
    // change.
    archive.chunk("Ctzn", [&] {
        archive(resisting, workIndex);
        archive.pad(2);
        // One byte more than the longest description, for the terminating zero.
        terminatedText(archive, description, kMaxDescriptionLength + 1);
        archive(mood, gender, joinedYear, cityId, listIndex, type, nationality);
        archive(ruledByRace, ruledSinceYear);
    });
}

void City::serialize(core::Archive& archive)
{
    // The fields come first because the citizens are checked against the city's id and the tiles
    // it works.
    serializeFields(archive);
    serializeCitizens(archive);

    // When writing this is the table's size; when reading the chunk replaces it, and it then tells
    // how many records follow.
    int records = static_cast<int>(buildingInfo.size());
    archive.chunk("BInf", [&] { archive(records); });
    archive.elements(buildingInfo, records);
    archive(improvements);
    if (!archive.reading())
        return;

    const int buildingCount = state.scenario.buildingCount();
    // Both tables are indexed by building, so a save made with a different number of buildings
    // cannot be used.
    archive.require(records == buildingCount && improvements.size() == buildingCount,
                    "a city's improvements are not those of the rules");
    archive.require(hasValidPlace(*this), "a city has no valid id, tile or owner");
    archive.require(hasValidBuilds(*this), "a city builds what the rules do not have");
    archive.require(hasValidCodes(*this), "a city holds a value out of range");
    // The file does not hold this set, so it starts again from the present improvements; one that
    // was lost before saving is no longer in it.
    improvementsEver = improvements;
}

void City::serializeFields(core::Archive& archive)
{
    // Five chunks share this tag, so only their order tells them apart.
    archive.chunk("CITY", [&] {
        archive(id, x, y, ownerId);
        archive.pad(3);
        archive(upkeep, flags, governorFlags, buildNeverRoles, buildOftenRoles);
        archive(foodBox, shieldsStored, improvementPollution, buildItem, buildKind);
        archive(foundedYear, conversionGrace, cultureLevel, contentPoints, happyPoints);
        archive(plague, draftedThisTurn, draftUnhappiness, viewVariants, viewVariantsFirst);
        archive(localGoods, statusIconsShown, animationKind);
    });
    archive.chunk("CITY", [&] {
        archive(moodCauses);
        archive.pad(3);
        archive(diseaseCause);
    });
    archive.chunk("CITY", [&] { archive(drawnStatusIcons); });
    archive.chunk("CITY", [&] {
        archive(culturePerTurn, cultureByPlayer, propagandaTurns, hurryUnhappiness);
        archive(tileFood, tileShields, tileTrade, queueScroll);
    });
    archive.chunk("CITY", [&] {
        terminatedText(archive, name, kMaxNameLength + 1);
        archive(queueCount, queue);
        archive(foodEaten, shieldWaste, corruption, foodSurplus, shieldsPerTurn);
        archive(commerce, luxury, science, tax);
        archive(specialistLuxury, specialistScience, specialistTax);
    });
}

void City::serializeCitizens(core::Archive& archive)
{
    // The size is needed before the citizens, as it says how many chunks to read.
    archive.chunk("PopD", [&] { archive(specialists, size); });
    if (!archive.reading()) {
        for (Citizen& citizen : citizens)
            archive(citizen);
        return;
    }

    // Loading replaces any citizens the city already has.
    citizens.reset(kInitialCitizenRoom);
    int specialistCount = 0;
    for (int i = 0; i < size; ++i) {
        auto citizen = std::make_unique<Citizen>(*this);
        archive(*citizen);
        // Checked before insertion, while the citizen can still be compared with those already in
        // the table.
        if (!archive.require(canJoin(*citizen, *this), "a citizen holds a value out of range"))
            return;
        specialistCount += citizen->isSpecialist();
        // Copied first, because the pointer may already be empty when the arguments of insertAt()
        // are evaluated.
        const int index = citizen->listIndex;
        citizens.insertAt(index, std::move(citizen));
    }
    // The stored count must match the citizens read: with 2 specialists recorded, exactly 2 must
    // have been found.
    archive.require(size > 0 && specialistCount == specialists, "a city's population does not add up");
    // canJoin() made sure that each worker has a tile of the city; this is the reverse, that each
    // worked tile has its worker. Index 0 is skipped, as it stands for no tile.
    for (int workIndex = 1; workIndex < core::kWorkArea; ++workIndex)
        archive.require(!isTileWorkedByCity(workIndex) || citizenOnTile(workIndex), "a city works a tile with nobody");
}

} // namespace rules
