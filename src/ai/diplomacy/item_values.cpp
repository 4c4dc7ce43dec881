/*
 * Puts a worth in gold on treaties, goods, cities, units, maps and contacts, from the point of
 * view of the player passed in, human or computer. What lasts is first valued by the turn and then
 * multiplied by the length of a deal, which makes it comparable with things handed over once.
 * Offences on record scale up what a human is charged for pacts. The markup for attitude and
 * chance is a separate last step, applied by the callers to a price rather than inside the single
 * values.
 */
#include "ai/diplomacy/item_values.h"

#include "ai/diplomacy/war_decision.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/unit_counts.h"

#include <algorithm>
#include <span>

namespace ai {

using rules::City;
using rules::GameState;
using rules::Leader;
using rules::RelationRecord;

namespace {

constexpr int kPercent = 100;
constexpr int kValuePerCitizen = 100;

/// What lasts is valued by the turn, and then for the length of a deal.
int overDealTerm(std::int64_t perTurn)
{
    // The inner cut to int range keeps the product within 64 bits; the outer one makes it fit the
    // result.
    return base::saturate(std::int64_t{base::saturate(perTurn)} * rules::kDealTurns);
}

/// A human who has deserted allies must pay more for the next one.
std::int64_t factorForDesertions(const Leader& player, int other)
{
    // Computer players are not charged for desertions.
    if (!player.isHuman())
        return 1;
    return reputationFactor(player, other, player.pickMilitaryRetract(other), &RelationRecord::militaryRetract);
}

std::int64_t factorForViolations(const Leader& player, int other)
{
    if (!player.isHuman())
        return 1;
    return reputationFactor(player, other, player.pickPassageViolator(other), &RelationRecord::passageViolation);
}

int distanceBetweenCapitals(const Leader& one, const Leader& other)
{
    // At least 1 in all cases, because rightOfPassageValue divides by it.
    if (!one.capital() || !other.capital())
        return 1;
    return std::max(1, one.state.world.distance(one.capital()->pos(), other.capital()->pos()));
}

/// How hard an enemy presses on the cities that it has made its targets.
struct Danger {
    // Grows by up to 2 for each continent on which the enemy's target is one of the player's
    // cities.
    int points = 0;
    bool isThreatened = false; ///< Its troops stand next to one without defenders.
    bool isExposed = false;    ///< They stand two tiles from one.
};

/// The spiral entry of the enemy's first troops on the continent near the city, or 0.
int findBesiegers(const City& city, int enemy, int continent)
{
    const GameState& state = city.state;
    // Entries are scanned in spiral order, so the first hit is among the nearest tiles. A hit at
    // entry 0 could not be told from finding nothing.
    for (const auto [index, near] : state.world.around(city.pos(), core::kSightArea).indexed()) {
        if (state.world.tileAt(near).continentId() == continent &&
            combatUnitOwnerAt(state, near, city.ownerId, true) == enemy)
            return index;
    }
    return 0;
}

// Looks at one target per continent and skips those that are gone or belong to somebody else. The
// flags describe the worst case over all targets, while the points add up.
Danger dangerFrom(const Leader& enemy, const Leader& player)
{
    const GameState& state = player.state;
    Danger danger;
    for (int continent = 0; continent < state.world.continentCount(); ++continent) {
        const City* target = state.cities.objectAt(enemy.continentTarget[continent]);
        if (!target || target->ownerId != player.id)
            continue;
        const int entry = findBesiegers(*target, enemy.id, continent);
        if (entry == 0) {
            // No troops are near yet, but an enemy with a city on the same continent still counts
            // for 1.
            danger.points += enemy.hasCityOn(continent) ? 1 : 0;
            continue;
        }
        const bool isAdjacent = entry < core::kNeighbourhood;
        danger.points += isAdjacent ? 2 : 1;
        // Only a city without land defenders raises a flag. Adjacent troops give 2 points and
        // isThreatened, those further off 1 point and isExposed.
        if (countUnitsOnTile(state, target->pos(),
                             {.role = rules::UnitRole::Defender, .unitClass = core::UnitClass::Land}) == 0)
            (isAdjacent ? danger.isThreatened : danger.isExposed) = true;
    }
    return danger;
}

template <typename Record>
bool needs(const Record& record, int good)
{
    return std::ranges::find(record.requiredGoods, good) != record.requiredGoods.end();
}

template <typename Record>
bool isUpToDate(const Leader& player, const Record& record)
{
    const std::vector<core::Tech>& techs = player.state.scenario.techs;
    // A record whose required technology is outside the table, such as one that needs none, has no
    // era and so is not up to date.
    return base::inRange(record.requiredTech, std::ssize(techs)) && techs[record.requiredTech].era == player.era;
}

/// What the player could do with the good; things of its own era count for more.
int usesOf(const Leader& player, int good)
{
    const core::RuleSet& rules = player.state.scenario;
    // For a player in era 2, a usable building of that era adds 3 and a land unit 4, while things
    // of another era and worker jobs add 1.
    int uses = 0;
    // The jobs beyond the fixed nine are never done, and so are of no use.
    for (const core::WorkerJob& job : std::span(rules.workerJobs).first(core::kJobCount))
        uses += needs(job, good) && player.hasTech(job.requiredTech) ? 1 : 0;
    for (int improvement = 0; improvement < rules.buildingCount(); ++improvement) {
        const core::Building& building = rules.buildings[improvement];
        if (needs(building, good) && player.canBuildImprovement(improvement, true))
            uses += 1 + (isUpToDate(player, building) ? player.era : 0);
    }
    for (int index = 0; index < rules.unitTypeCount(); ++index) {
        const core::UnitType& type = rules.unitTypes[index];
        if (needs(type, good) && player.canBuildUnit(index))
            uses += 1 + (isUpToDate(player, type) ? player.era + (type.isLand() ? 1 : 0) : 0);
    }
    return uses;
}

/// A good that is wanted at all is worth more when the world has too few sources for every nation.
int withScarcity(const GameState& state, int good, int demand)
{
    // With eight nations, five sources and a demand of 4, the result is 4 + 2 * 3 = 10. A demand
    // of zero stays zero however rare the good is.
    const int shortfall = state.livingNations().count() - state.world.goodTileCount(good);
    return demand > 0 && shortfall > 0 ? demand + 2 * shortfall : demand;
}

/// The player's own people count twice.
int valueOfCitizens(const Leader& player, const City& city)
{
    // A city of size 6 with 4 citizens of the player's people gives 100 * (6 + 4) = 1000, or 1500
    // if the player wants more cities.
    const int value = kValuePerCitizen * (city.size + city.countCitizensOf(player.raceId));
    return wantsMoreCities(player) ? value * 3 / 2 : value;
}

/// A player, with the overlays that it remembers of each tile.
struct Witness {
    int player;
    // Indexed by tile index; a view, so the memories must outlive the witness.
    std::span<const std::uint8_t> memories;

    /// As `GameTile::overlays` has it, from the memories that a pass over many tiles reads in a row. Most of a
    /// known map is remembered as it is, which settles the tile without asking who sees it now.
    bool knowsOverlaysOf(const rules::GameTile& tile, int index) const
    {
        // The cheap comparison comes first. A player number of 0 or below counts as knowing each
        // tile as it is.
        return memories[index] == tile.overlays().bits() || player <= 0 || tile.isSeenBy(player);
    }
};

/// What the learner would learn of the tile from the teller's map, in sixteenths of a gold piece.
inline int valueOfTileNews(const rules::World& world, int index, const Witness& learner, const Witness& teller,
                           core::PlayerSet living)
{
    const rules::GameTile& tile = world.tileAtIndex(index);
    // The teller cannot pass on a tile that it has not explored itself.
    if (!tile.isExploredBy(teller.player))
        return 0;
    // Both know the tile, so the only news is what has changed on it, and only if the teller is up
    // to date.
    if (tile.isExploredBy(learner.player))
        return !learner.knowsOverlaysOf(tile, index) && teller.knowsOverlaysOf(tile, index) ? 2 : 0;
    if (tile.isWater())
        return 1;
    // The learner has not explored this tile, so with a living teller a count below 2 means that
    // no other living nation has. Such land is worth a full gold piece, four times the usual.
    return (tile.explored & living).count() < 2 ? 16 : 4;
}

} // namespace

// Reads the offences from the witness's record of the accused. Three offences give 7, or 56 if the
// listener suffered them itself; no witness gives 1, which leaves a price unchanged.
std::int64_t reputationFactor(const Leader& accused, int listener, int witness, rules::RelationCounter offences)
{
    constexpr int kFactorForOwnExperience = 8;
    // With this cap the largest factor is 16,000,008, which fits an int.
    constexpr int kMostOffences = 1'000'000;
    if (witness == -1)
        return 1;
    const int count = std::min(accused.state.leader(witness).relations[accused.id].*offences, kMostOffences);
    return (2 * count + 1) * (witness == listener ? kFactorForOwnExperience : 1);
}

int contactValue(const Leader& player, int stranger)
{
    const GameState& state = player.state;
    const Leader& them = state.leader(stranger);
    int mutualAcquaintances = 0;
    for (const int other : state.livingNations())
        mutualAcquaintances += player.hasContact(other) && state.leader(other).hasContact(stranger) ? 1 : 0;
    const int lead = std::max(0, them.techsKnown - player.techsKnown);
    // A nation with 5 cities and a lead of 3 technologies is worth 50 + 30 + 20 = 100; three
    // mutual acquaintances bring that down to 25. A nation that is behind in technologies costs
    // nothing extra, as the lead stops at zero.
    return (10 * them.cityCount + 10 * lead + 20) / (mutualAcquaintances + 1);
}

int protectionPactValue(const Leader& player, int other)
{
    const int pacts = player.countMutualProtectionPacts();
    const int enemies = player.countEnemies(false);
    // Existing pacts and enemies raise the price by their squares. A strength of 4 with one pact
    // and two enemies gives 4 * 2 * 5 = 40 by the turn.
    const int value = strengthOf(player.state.leader(other)) * (pacts * pacts + 1) * (enemies * enemies + 1);
    return overDealTerm(value * factorForDesertions(player, other));
}

int rightOfPassageValue(const Leader& player, int other)
{
    const bool areComrades =
        player.hasPact(other, rules::Pact::MutualProtection) || countCommonEnemies(player, other) > 0;
    // Comrades pass for free, except that a human with a violation on record still pays.
    if (areComrades && !(player.isHuman() && player.pickPassageViolator(other) != -1))
        return 0;
    const Leader& host = player.state.leader(other);
    // Multiplied before dividing to keep precision: 12 cities at a distance of 20 add 6, where 12
    // / 20 alone would give 0.
    const int value = strengthOf(host) + 10 * host.cityCount / distanceBetweenCapitals(player, host);
    return overDealTerm(value * factorForViolations(player, other));
}

int allianceValue(const Leader& player, int other, int enemy)
{
    int value = 2 * strengthOf(player.state.leader(other)) + appetiteForWar(player, enemy);
    if (player.isAtWarWith(enemy)) {
        value += perCity(player, std::max(0, warScoreDifference(player, enemy)));
    } else {
        // Joining a new war is worth less than help in a running one. From 24, an enemy that
        // supplies a good leaves 6, and one enemy in common with it leaves 3, before the risks are
        // discounted.
        value /= player.hasAnyGoodFrom(enemy) ? 4 : 2;
        value /= 1 << countCommonEnemies(player, enemy);
        value = discountForRisks(player, enemy, value);
    }
    return overDealTerm(value * factorForDesertions(player, other));
}

int embargoValue(const Leader& player, int other, int target)
{
    const GameState& state = player.state;
    const Leader& supplier = state.leader(other);
    // An embargo is worth something only to a player at war with the target, from a supplier that
    // is not.
    if (!player.isAtWarWith(target) || supplier.isAtWarWith(target))
        return 0;
    int denied = 0;
    for (int good = 0; good < state.scenario.goodCount(); ++good) {
        // Goods count even where war or a lacking route would stop the trade. They are valued
        // through the target's eyes, and those it already has count for nothing.
        if (state.scenario.goods[good].isTradeable() &&
            supplier.canGiveGood(target, good, {.fromSpareOnly = true, .refuseAtWar = false, .needRoute = false}))
            denied += goodValue(state.leader(target), good, true);
    }
    // goodValue already covers the length of a deal, so the sum is not multiplied by it again.
    return denied / 4;
}

int peaceValue(const Leader& player, int enemy)
{
    const int losses = perCity(player, player.cityCount / 2 + 2 * player.relations[enemy].aggression);
    const Danger danger = dangerFrom(player.state.leader(enemy), player);
    int value = player.countEnemies(false) + losses + placeInPower(player) +
                base::toInt(player.government().warWeariness) + danger.points;
    // Threatened takes precedence when both flags are set, so the two increases do not combine.
    if (danger.isThreatened)
        value *= 2;
    else if (danger.isExposed)
        value = value * 3 / 2;
    // Allies against this enemy make peace with it worth half.
    if (player.allies[enemy].any())
        value /= 2;
    return overDealTerm(value);
}

int strategicGoodValue(const Leader& player, int good, bool skipIfHave)
{
    if (skipIfHave && player.hasGood(good))
        return 0;
    // The number of cities counts in steps of four: up to 3 cities multiply the uses by 1, 4 to 7
    // by 2.
    return overDealTerm(withScarcity(player.state, good, usesOf(player, good) * (player.cityCount / 4 + 1)));
}

int luxuryGoodValue(const Leader& player, int good, bool skipIfHave)
{
    using rules::kLuxuryTradeBonus;
    if (skipIfHave && player.hasGood(good))
        return 0;
    // If the player lacks the good, it is counted as one more; otherwise it is already among the
    // luxuries. The index is kept within the bonus table.
    const int luxuries = std::min<int>(player.countLuxuries() + (skipIfHave ? 1 : 0), kLuxuryTradeBonus.size() - 1);
    // Keeps the lookup of luxuries - 1 below from going before the start of the table.
    if (luxuries == 0)
        return 0;

    const int markets = player.cities().count(
        [](const City& city) { return city.hasImprovementWith(core::ImprovementFlag::IncreasesLuxuryTrade); });
    // One face per city is counted in cityCount, so this is what a market adds beyond it. If the
    // table rises by 2 at this step, 10 cities with 4 markets give 14 faces, and without scarcity
    // 7 by the turn.
    const int extraInMarket = kLuxuryTradeBonus[luxuries] - kLuxuryTradeBonus[luxuries - 1] - 1;
    const int happyFaces = player.cityCount + markets * extraInMarket;
    return overDealTerm((withScarcity(player.state, good, happyFaces) + 1) / 2);
}

int goodValue(const Leader& player, int good, bool skipIfHave)
{
    return player.state.scenario.goods[good].isStrategic() ? strategicGoodValue(player, good, skipIfHave)
                                                           : luxuryGoodValue(player, good, skipIfHave);
}

int cityValue(const Leader& receiver, const Leader& giver, const City& city)
{
    return valueOfCitizens(receiver, city) + valueOfCitizens(giver, city);
}

// A unit that costs 60 is worth 90 if it is of another nationality, and 40 to a player for whom
// all three signs of hardship hold. The first test returns early, so a foreign unit is not marked
// down for hardship.
int unitValue(const Leader& player, const rules::Unit& unit)
{
    const int cost = player.unitCost(unit.type, /*asHuman=*/true);
    if (unit.nationality != player.raceId)
        return cost * 3 / 2;
    const bool isHardUp =
        player.goldPerTurn() < 0 && player.unitSupportGold(player.governmentId) == 0 && player.isResearchStarved();
    return isHardUp ? cost * 2 / 3 : cost;
}

int ComputerLeader::mapValueFrom(int other, bool territoryOnly) const
{
    rules::World& world = state.world;
    // Copies, which the passes below can keep at hand.
    const Witness learner{id, world.rememberedOverlays(id)};
    const Witness teller{other, world.rememberedOverlays(other)};
    const core::PlayerSet living = state.livingNations();
    int news = 0;
    if (territoryOnly) {
        for (const int index : world.territoryTiles(other))
            news += valueOfTileNews(world, index, learner, teller, living);
    } else {
        // A tile that the learner knows as it is tells it nothing.
        world.forEachStaleTile(id, [&](int index) { news += valueOfTileNews(world, index, learner, teller, living); });
    }
    // Converts sixteenths to gold. Any news is worth at least 1, so 5 sixteenths give 1 and 40
    // give 2; zero is left to mean that the map has nothing to tell.
    return news > 0 ? std::max(1, news / 16) : 0;
}

// Applies the random markup first and the one for relations to its result, dropping fractions at
// both steps. The search by halves in beforeMarkup relies on the price not falling as the value
// rises when nothing is drawn.
int applyDiplomaticFactor(const Leader& player, int other, int value, rules::DealPricing pricing)
{
    rules::Game& game = player.state.game;
    std::int64_t price = value;
    if (pricing.randomize)
        price = price * (kPercent + game.random(2 * game.difficulty, "Leader Diplo AI Diplo Factor Rand")) / kPercent;
    if (pricing.byRelation) {
        const int greed = game.difficulty * (aggressionOf(player) - core::Race::kMinAggression);
        const int hostility = player.relationValue(other, false);
        // Hostility counts double, goodwill once. With a greed of 12 and a limit of 100, a
        // hostility of 50 adds 12 for a total of 124 percent, and -50 takes off 6 for 106.
        // Goodwill at its limit just cancels the greed.
        const int forAttitude = (hostility > 0 ? 2 : 1) * greed * hostility / relationLimit(player.state);
        price = price * (kPercent + greed + forAttitude) / kPercent;
    }
    return base::saturate(price);
}

} // namespace ai
