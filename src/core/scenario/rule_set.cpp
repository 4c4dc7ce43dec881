/*
 * Works out answers from the rules records: categories, border levels, permitted goods, rounded
 * ratios and the indexes that RuleSet keeps beside its records. findDefaults and
 * findCultureMinRatio store their results, which go stale when the records change, so they must
 * run again after such an edit.
 */
#include "core/scenario/rule_set.h"

#include <algorithm>
#include <bit>
#include <fmt/core.h>

namespace core {
namespace {

// Searches from the end, so the last of several flagged records wins; an empty list goes straight
// to the fallback.
template <class Record>
int lastFlagged(const std::vector<Record>& records, bool Record::*flag, int fallback)
{
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) {
        if (records[i].*flag)
            return i;
    }
    return fallback;
}

} // namespace

// Expects exactly one bit of Trait. Its position is the index, so the table must keep the order of
// the bits: Scientific, 0x8, has three zeros below it and takes entry 3.
CharacterFlag characterFlagOf(Trait trait)
{
    constexpr CharacterFlag kFlags[] = {CharacterFlag::Militaristic, CharacterFlag::Commercial,
                                        CharacterFlag::Expansionist, CharacterFlag::Scientific,
                                        CharacterFlag::Religious,    CharacterFlag::Industrious};
    return kFlags[std::countr_zero(static_cast<std::uint32_t>(trait))];
}

ImprovementCategory improvementCategory(const Building& building)
{
    if (building.isWonder())
        return ImprovementCategory::GreatWonder;
    return building.isSmallWonder() ? ImprovementCategory::SmallWonder : ImprovementCategory::Improvement;
}

GoodCategory goodCategory(const Good& good)
{
    if (good.isLuxury())
        return GoodCategory::Luxury;
    return good.isStrategic() ? GoodCategory::Strategic : GoodCategory::Bonus;
}

// With a factor of 10 and four levels, 35 points pass 10 and 20 and stop at 40, which is level 2;
// exactly 10 points stay at level 0.
int GeneralRules::borderLevelFor(int culturePoints) const
{
    // The threshold stops doubling once it has left the range of the points, so 64 bits always hold it.
    std::int64_t threshold = std::max(borderExpansionFactor, 0);
    int level = 0;
    for (; level + 1 < borderLevelCount() && threshold < culturePoints; ++level)
        threshold *= 2;
    return level;
}

int GameRace::effectiveAggression() const
{
    // The difficulty shifts by -1 at levels 0 and 1, up to +1 at levels 4 and 5, so an aggression
    // of 2 at level 5 makes 3, cut to 2.
    return std::clamp(m_race->aggression + m_difficulty / 2 - 1, Race::kMinAggression, Race::kMaxAggression);
}

void Terrain::setPermitted(int good, bool permitted)
{
    // Good 10 is bit 2 of byte 1. `good` must lie within the size given to setMaskSize.
    const int bit = 1 << good % 8;
    std::uint8_t& byte = permittedGoods[good / 8];
    byte = static_cast<std::uint8_t>(permitted ? byte | bit : byte & ~bit);
}

// Also clears every permission, so it has to come before setPermitted.
void Terrain::setMaskSize(int bits)
{
    permittedGoodsBits = bits;
    permittedGoods.assign((bits + 7) / 8, 0);
}

void CultureLevel::setRatio(int numerator, int denominator)
{
    ratioNumerator = numerator;
    ratioDenominator = denominator;
    // Rounds to the nearest percent in integers: 2 to 3 gives 403 / 6 = 67. The denominator must
    // not be zero.
    ratioPercent = (200 * numerator + denominator) / (2 * denominator);
}

void Era::clearResearcherNames()
{
    researcherNames = {};
    researcherNameCount = 0;
}

std::string VersionRecord::versionText() const
{
    return fmt::format("{}.{:02}", majorVersion, minorVersion);
}

int RuleSet::firstBuildingWith(ImprovementFlag flag) const
{
    for (int i = 0; i < buildingCount(); ++i) {
        if (buildings[i].has(flag))
            return i;
    }
    return kNone;
}

std::string_view RuleSet::randomEraName(int era, int draw) const
{
    const Era& record = eras[era];
    if (record.researcherNameCount == 0)
        return {};
    return record.researcherNames[draw % record.researcherNameCount];
}

void RuleSet::findDefaults()
{
    defaultCitizen = lastFlagged(citizenTypes, &CitizenType::isDefault, 0);
    defaultGovernment = lastFlagged(governments, &Government::isDefault, 0);
    transitionGovernment = lastFlagged(governments, &Government::isTransition, kNone);
}

void RuleSet::findCultureMinRatio()
{
    // The first of equal ratios wins; with no levels the results are 0 and kNone.
    const auto lowest = std::ranges::min_element(cultureLevels, {}, &CultureLevel::ratioPercent);
    const bool found = lowest != cultureLevels.end();
    cultureMinRatio = found ? lowest->ratioPercent : 0;
    cultureMinRatioLevel = found ? static_cast<int>(lowest - cultureLevels.begin()) : kNone;
}

} // namespace core
