// A city's culture: how it widens the borders, and how a neighbour's can win the city over.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/map_queries.h"

#include <algorithm>

namespace rules {

namespace {

/// The spiral entries within which a new or conquered city renews its foreign neighbours' grace.
constexpr int kGraceArea = 76;
/// Up to this level the borders lie within the work area, so a change gives or takes tiles to work.
constexpr int kWorkAreaLevel = 2;

// The pull of a foreign culture is its chance in a range that depends on the distances to the two capitals.
constexpr int kConversionRange = 1000;
constexpr int kMinConversionRange = 250;
constexpr int kMaxConversionRange = 4000;
constexpr int kMaxCultureAdvantage = 4;

/// Each level takes ten times the culture of the one before.
int cultureLevelFor(int culture)
{
    int level = 1;
    for (; culture >= 10 && level < City::kMaxCultureLevel; culture /= 10)
        ++level;
    return level;
}

void reportBorderChange(const City& city, bool grew)
{
    Notifier& notifier = city.state.notifier;
    Leader& owner = city.owner();
    if (!grew) {
        city.report("CULTUREBORDEROVER");
    } else if (owner.status.has(PlayerStatus::BorderGrowthExplained)) {
        city.report("CULTUREBORDER");
    } else {
        notifier.popup("CULTUREBORDERVERBOSE", {owner.nationName(), city.name});
        owner.status.set(PlayerStatus::BorderGrowthExplained);
    }
}

/// What the rival's people in the city and its land around it amount to; 0 when it has no claim at all.
int footholdOf(const City& city, const Leader& rival)
{
    const World& world = city.state.world;
    const int people = 2 * (city.countCitizensOf(rival.raceId) + city.countResisters(rival.raceId));
    int tiles = 0;
    for (const core::TilePos near : world.around(city.pos(), core::kWorkArea))
        tiles += world.tileAt(near).owner() == rival.id;
    return people == 0 && tiles <= 2 ? 0 : (people + tiles) / 2;
}

std::int64_t pullOf(const City& city, const Leader& rival, int foothold)
{
    const std::int64_t theirs = std::int64_t{rival.culture.accumulated} + 1;
    const std::int64_t ours = std::int64_t{city.owner().culture.accumulated} + 1;
    std::int64_t pull = std::max(1, foothold - city.countGarrison());
    pull = theirs > kMaxCultureAdvantage * ours ? kMaxCultureAdvantage * pull : pull * theirs / ours;
    if (!city.has(CityFlag::Celebrating))
        pull *= 2;
    if (city.has(CityFlag::Disorder))
        pull *= 2;
    if (city.cultureByPlayer[rival.id] > city.cultureByPlayer[city.ownerId])
        pull *= 2;
    return pull;
}

int conversionRange(const City& city, const Leader& rival)
{
    const City* ours = city.owner().capital();
    const City* theirs = rival.capital();
    if (!ours || !theirs)
        return kConversionRange;
    const World& world = city.state.world;
    const int range =
        kConversionRange * world.distance(city.pos(), theirs->pos()) / world.distance(city.pos(), ours->pos());
    return std::clamp(range, kMinConversionRange, kMaxConversionRange);
}

} // namespace

void City::recomputeCulturePerTurn()
{
    culturePerTurn = 0;
    for (const int i : improvementsInForce())
        culturePerTurn = std::max(0, culturePerTurn + owner().culture.buildingCulture(i, *this));
}

void City::accumulateCulture()
{
    recomputeCulturePerTurn();
    if (owner().government().corruption == core::Corruption::Catastrophic)
        return;
    for (const int i : improvementsInForce())
        buildingInfo[i].cultureTotal += owner().culture.buildingCulture(i, *this);
    int& culture = cultureByPlayer[ownerId];
    culture = std::max(0, base::saturate(std::int64_t{culture} + culturePerTurn));
    updateCultureLevel(false);
}

void City::updateCultureLevel(bool silent)
{
    const int former = cultureLevel;
    const int level = cultureLevelFor(cultureByPlayer[ownerId]);
    if (level == former && !silent)
        return;

    cultureLevel = level;
    state.world.recomputeTerritory();
    state.stage.recolourMiniMap(pos(), level);
    const int reach = std::max(former, level);
    if (reach <= kWorkAreaLevel)
        arrangeWorkers(true);
    if (!silent && isLocal())
        reportBorderChange(*this, level > former);
    state.stage.redrawIfShown(pos(), reach);
}

void City::setConversionGrace(int turns)
{
    conversionGrace = turns;
    for (const core::TilePos near : state.world.spiral(pos(), kGraceArea)) {
        if (City* other = cityAt(state, near); other && other->ownerId != ownerId)
            other->conversionGrace = std::max(other->conversionGrace, turns);
    }
}

bool City::checkConversion()
{
    if (conversionGrace > 0) {
        --conversionGrace;
        return false;
    }
    if (isCapital())
        return false;

    for (const int slot : state.game.randomNationOrder("City Conversion Who Offset Rand")) {
        if (!state.isLiving(slot) || slot == ownerId)
            continue;
        Leader& rival = state.leader(slot);
        const int foothold = footholdOf(*this, rival);
        if (foothold == 0)
            continue;
        if (state.game.random(conversionRange(*this, rival), "City Conversion Rand") >= pullOf(*this, rival, foothold))
            continue;
        rival.cityChangesHands(*this, nullptr, Takeover::Conversion);
        if (ownerId == slot)
            return true;
    }
    return false;
}

} // namespace rules
