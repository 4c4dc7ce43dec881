// What things cost a player, and whether it may build them at all.
#include "base/math.h"
#include "core/map/job_effects.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

using core::Building;
using core::SmallWonderFlag;
using core::Trait;

// Prices improvements and units for a player and answers whether it may build an improvement,
// raise a unit or do a worker job on a tile. Each permission method works down a list of refusals
// and hands the special cases to the small functions of the unnamed namespace. The answers rest on
// the player's own counts, such as cities, armies and spaceship parts, and on the shared game
// state, so both must be up to date before a call. Nothing here changes those counts, but
// canTerraformTile may put questions to the local player.
constexpr int kHumanCostFactor = 10;
// Indexed by difficulty: at 0 the computer pays 20 where a human pays 10, at 5 it pays 6.
constexpr std::array<int, core::kDifficultyCount> kComputerCostFactors = {20, 12, 10, 9, 8, 6};
/// A nation with one of these traits pays half for the ordinary improvements of that kind.
constexpr std::array kDiscountingTraits = {Trait::Militaristic, Trait::Religious, Trait::Scientific};
constexpr int kArmiesForLargerArmies = 3;

/// The cities that a government adds to the threshold, for a world whose optimal number is `optimal`.
int governmentCityBonus(core::Corruption corruption, int optimal)
{
    // Division rounds down: an optimal number of 20 adds 20 / 8 = 2 or 20 / 16 = 1, and one below
    // 8 adds nothing.
    switch (corruption) {
    case core::Corruption::Minimal:
    case core::Corruption::Communal: return optimal / 8;
    case core::Corruption::Nuisance:
    case core::Corruption::Problematic: return optimal / 16;
    default: return 0;
    }
}

/// The current builds and queue entries, over all the player's cities, that are such an improvement.
template <typename Predicate>
int countPlanned(const Leader& player, Predicate matches)
{
    // The kind is tested first because units and improvements are numbered in separate lists: unit
    // 5 must not pass for improvement 5.
    const auto isMatch = [&](Build build) { return build.isImprovement() && matches(build.item); };
    int count = 0;
    for (const City& city : player.cities()) {
        count += isMatch(city.getProduction()) ? 1 : 0;
        count += static_cast<int>(std::count_if(city.buildQueue().begin(), city.buildQueue().end(), isMatch));
    }
    return count;
}

bool meetsPrerequisites(const Leader& player, const Building& building)
{
    // A negative tech number means no requirement, and hasTech answers true to it. The required
    // improvements are counted over the player's cities, so they need not stand in the city that
    // builds.
    return player.hasTech(building.requiredTech) &&
           (building.requiredBuilding == core::kNone ||
            player.citiesWithImprovement[building.requiredBuilding] >= building.requiredBuildingCount) &&
           (building.requiredGovernment == core::kNone || building.requiredGovernment == player.governmentId);
}

bool allowsSpaceshipPart(const Leader& player, int part, bool checkQueues)
{
    const GameState& state = player.state;
    // The range test must come before the two lookups by part below.
    if (!state.game.allows(RuleOption::SpaceRaceVictory) || !base::inRange(part, std::ssize(player.spaceshipParts)))
        return false;
    const int missing = state.scenario.rules.spaceshipPartCounts[part] - player.spaceshipParts[part];
    if (missing == 0 || player.countImprovementsWithEffect(SmallWonderFlag::BuildsSpaceshipParts) == 0)
        return false;
    // Compares the part and not the improvement, so different improvements that supply the same
    // part count together.
    const auto isSamePart = [&](int other) { return state.scenario.buildings[other].spaceshipPart == part; };
    return !checkQueues || countPlanned(player, isSamePart) != missing;
}

bool allowsWonder(const Leader& player, const Building& wonder, int improvement)
{
    const Game& game = player.state.game;
    // A wonder is lost to everybody once it is built anywhere, while obsolescence is judged for
    // this player alone.
    return !game.wonderBuilt(improvement) && !player.isObsolete(wonder) &&
           (!wonder.has(core::WonderFlag::AllowsDiplomaticVictory) || game.allows(RuleOption::DiplomaticVictory));
}

bool allowsSmallWonder(const Leader& player, const Building& wonder, int improvement)
{
    // -1 means that none of the player's cities holds it; a small wonder stands once per player.
    if (player.improvementCity[improvement] != -1)
        return false;
    if (wonder.smallWonderFlags.hasAny(
            {SmallWonderFlag::IncreasesLeaderChance, SmallWonderFlag::ArmiesWithoutLeader}) &&
        !player.status.has(PlayerStatus::VictoriousArmy))
        return false;
    if (wonder.has(SmallWonderFlag::LargerArmies) && player.armyCount < kArmiesForLargerArmies)
        return false;
    // Half the optimal number rounds down: with 17 the player needs 8 cities.
    return !wonder.has(SmallWonderFlag::ReducesCorruption) ||
           player.cityCount >= player.state.worldSize().optimalCityCount / 2;
}

bool suitsWarEconomy(const Building& building)
{
    return building.has(core::CharacterFlag::Militaristic) || building.has(core::ImprovementFlag::Capitalization) ||
           building.has(core::WonderFlag::AllowsDiplomaticVictory) || building.isSpaceshipPart();
}

bool nuclearWeaponsExist(const GameState& state)
{
    // One such wonder in the hands of any living nation opens nuclear weapons to all players, not
    // just to its owner.
    for (const int nation : state.livingNations()) {
        if (state.leader(nation).countWondersWithEffect(core::WonderFlag::AllowsNuclearDevices) > 0)
            return true;
    }
    return false;
}

bool groundSuitsJob(const Leader& player, core::Job job, const GameTile& tile)
{
    const GameState& state = player.state;
    const core::Terrain& terrain = state.scenario.terrain(tile.terrain());
    switch (job) {
    case core::Job::Mine: return terrain.miningBonus > 0;
    case core::Job::Irrigation:
        // Without a water source next to hand, a tech with the right flag will do, but terrain
        // without an irrigation bonus is refused either way.
        return terrain.irrigationBonus > 0 && (state.world.hasIrrigationSource(tile.pos(), true) ||
                                               player.knowsTechWithFlags(core::TechFlag::IrrigationWithoutWater));
    case core::Job::ClearPollution: return tile.hasPollution();
    // A job that leaves the terrain type alone suits any ground. One that changes it must be the
    // very job that the terrain's own record names.
    default: return core::jobEffect(job).resultTerrain == core::TerrainType::None || terrain.workerJob == job;
    }
}

bool confirmLossOf(GameState& state, core::TileFlags lost)
{
    // Asks once for each job whose works would go, and the first answer of 0 calls the whole thing
    // off.
    for (int job = 0; job < core::kJobCount; ++job) {
        if (core::jobEffects[job].addsOverlays.hasAny(lost) &&
            state.prompter.ask("MIMIMI", {state.scenario.workerJobs[job].name}) == 0)
            return false;
    }
    return true;
}

} // namespace

int Leader::costFactor(bool asHuman) const
{
    // With asHuman set, a computer player gets the human price, which allows comparison on equal
    // terms.
    if (asHuman || isHuman())
        return kHumanCostFactor;
    // The clamp keeps an out-of-range difficulty from reading outside the table.
    return kComputerCostFactors[std::clamp(state.game.difficulty, 0, core::kDifficultyCount - 1)];
}

int Leader::improvementCost(int improvement, bool asHuman) const
{
    const Building& building = state.scenario.buildings[improvement];
    const auto isShared = [&](Trait trait) { return building.hasTrait(trait) && hasTrait(trait); };
    int cost = building.cost * costFactor(asHuman);
    // Sharing two of the traits still halves the price once: a cost of 8 at factor 10 gives 80,
    // then 40. Wonders of both kinds stay at full price.
    if (!building.isAnyWonder() && std::any_of(kDiscountingTraits.begin(), kDiscountingTraits.end(), isShared))
        cost /= 2;
    // Even an improvement with cost 0 comes to 1, so callers can divide by the result.
    return std::max(1, cost);
}

int Leader::unitCost(int unitType, bool asHuman) const
{
    return std::max(1, state.scenario.unitTypes[unitType].cost * costFactor(asHuman));
}

int Leader::cityCountThreshold() const
{
    const int optimal = state.worldSize().optimalCityCount;
    // With an optimal number of 16 and one such small wonder this is 16 + 16 / 4 = 20. A
    // commercial nation adds 2 and minimal corruption another 2, making 24; level 2 then leaves 24
    // * 6 / 8 = 18.
    int cities = optimal + optimal * countImprovementsWithEffect(SmallWonderFlag::ReducesCorruption) / 4;
    if (hasTrait(Trait::Commercial))
        cities += optimal / 8;
    cities += governmentCityBonus(government().corruption, optimal);
    // Each level of difficulty takes an eighth away.
    return std::max(1, cities * (8 - level) / 8);
}

// The number is used as an index unchecked, so callers must pass a valid improvement. The tests
// are cumulative: an improvement that falls into several classes has to pass the rules of each.
bool Leader::canBuildImprovement(int improvement, bool checkQueues) const
{
    const Building& building = state.scenario.buildings[improvement];
    if (!meetsPrerequisites(*this, building) || hasEmpireImprovement(improvement))
        return false;
    if (isMobilized() && !suitsWarEconomy(building))
        return false;
    if (building.isSpaceshipPart() && !allowsSpaceshipPart(*this, building.spaceshipPart, checkQueues))
        return false;
    if (building.isWonder() && !allowsWonder(*this, building, improvement))
        return false;
    if (building.isSmallWonder() && !allowsSmallWonder(*this, building, improvement))
        return false;
    // Ordinary improvements may be planned in many cities at once, a wonder in one. A city that is
    // already at work on it counts too, so with checkQueues the answer is no even there.
    return !checkQueues || !building.isAnyWonder() ||
           countPlanned(*this, [improvement](int planned) { return planned == improvement; }) == 0;
}

bool Leader::canBuildUnit(int unitType) const
{
    if (!base::inRange(unitType, state.scenario.unitTypeCount()))
        return false;
    const core::GeneralRules& rules = state.scenario.rules;
    const core::UnitType& type = state.scenario.unitTypes[unitType];
    // With race abilities switched off, each race may build the types reserved to others, except
    // those that start a golden age.
    const bool available = state.game.allows(RuleOption::RaceAbilities) ? type.isAvailableTo(raceId)
                                                                        : !type.has(core::Ability::StartsGoldenAge);
    // The unit that battles create cannot be ordered from a city, even when its tech is known.
    if (!available || !hasTech(type.requiredTech) || unitType == rules.battleCreatedUnit)
        return false;
    // Cities must cover the next army as well: at 4 cities per army, a player with one army needs
    // 4 * 2 = 8.
    if (type.has(core::Ability::Army) && cityCount < rules.citiesPerArmy * (armyCount + 1))
        return false;
    return !type.has(core::Ability::NuclearWeapon) || nuclearWeaponsExist(state);
}

bool Leader::isBuildingImprovement(int improvement) const
{
    // Looks at current production only; an entry further down a build queue does not count.
    return m_cities.any([=](const City& city) { return city.getProduction() == Build::improvement(improvement); });
}

bool Leader::hasTerraformResources(core::Job job, core::TilePos pos) const
{
    // A city's roads reach the tile when it is connected to the city that the player's network through the tile was
    // traced from, so there is none to ask where no network passes.
    const City* network = state.cities.objectAt(state.world.tileAt(pos).tradeNetworkId(id));
    // A slot without a good is satisfied even where no network passes. A real good then fails at
    // once, before the null network could be used.
    const auto isAtHand = [&](int good) {
        return good == core::kNone || (network && m_cities.any([&](const City& city) {
                   return state.network.areConnected(&city, network, id) && city.hasResource(good);
               }));
    };
    const std::array<int, 2>& goods = state.scenario.workerJob(job).requiredGoods;
    // Both goods are needed, though different cities may supply them. Roads are exempt, so a tile
    // outside any network can still get its first one.
    return job == core::Job::Road || std::all_of(goods.begin(), goods.end(), isAtHand);
}

bool Leader::canTerraformTile(core::Job job, core::TilePos pos, bool ask) const
{
    const GameTile& tile = state.world.tileAt(pos);
    const core::TerrainJobEffect& effect = core::jobEffect(job);
    const core::TileFlags overlays = tile.overlays();
    // The tile's own flags first, which settle most questions: late in the game most of the land has its works.
    if (tile.isWater() || tile.hasCity() || overlays.hasAny(effect.addsOverlays) ||
        !overlays.hasAll(effect.requiresOverlays))
        return false;
    if (!hasTech(state.scenario.workerJob(job).requiredTech))
        return false;
    if (!groundSuitsJob(*this, job, tile) || !hasTerraformResources(job, pos))
        return false;
    // Asked last, so that the player is troubled only about a job that can really be done, and
    // only about works that lie on this tile.
    return !ask || !isLocal() || confirmLossOf(state, overlays & effect.removesOverlays);
}

} // namespace rules
