/*
 * Works out what each advisor can say on a topic from the current state of the game. A function
 * that returns `Topic` gives nothing when its matter does not arise, which sends the caller's
 * round on to the next topic; those that return `Advice` have an answer in every case and so let a
 * round end. Most collect the fitting examples first and let `drawOne` pick among them. The
 * results name a section of the popup script and the values for its slots, and the game itself is
 * only read.
 */
#include "ai/advice/topics.h"

#include "ai/advice/examples.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"

namespace ai {
namespace {

using rules::City;
using rules::Leader;

constexpr rules::GoodTerms kSpareGoods{.fromSpareOnly = true};
/// Science rates, in tenths.
constexpr int kAverageFunding = 3;
// Rates below 3 count as weak, 3 to 6 as average, and 7 or more as strong.
constexpr int kStrongFunding = 7;

template <typename Predicate>
std::vector<const Leader*> otherNations(const Leader& player, Predicate qualifies)
{
    // The pointers refer to leaders that belong to the game state, so a list must not outlive it.
    // The player itself is left out, and so are nations no longer living.
    std::vector<const Leader*> found;
    for (const int slot : player.state.livingNations().without(player.id)) {
        if (const Leader& other = player.state.leader(slot); qualifies(other))
            found.push_back(&other);
    }
    return found;
}

std::vector<const Leader*> contactsOf(const Leader& player)
{
    return otherNations(player, [&](const Leader& other) { return player.hasContact(other.id); });
}

std::string growthHindrance(const City& city, const CityWords& words)
{
    const int needed = city.neededSizeImprovement();
    // Empty unless the city lacks a building for its next size and its food box is already full.
    // Until then the missing building does not hold growth back, and the slot in the text stays
    // blank.
    if (needed == core::kNone || city.foodBox < city.foodBoxCapacity())
        return {};
    const bool isFirstLimit = city.state.scenario.buildings[needed].has(core::ImprovementFlag::AllowsSizeLevel2);
    return isFirstLimit ? words.needsWater : words.needsSanitation;
}

/// An improvement is the likelier, the more cities can build it.
template <typename Predicate>
Topic buildAdvice(const Leader& player, base::Rand& rand, std::string_view key, Predicate qualifies)
{
    const auto& buildings = player.state.scenario.buildings;
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(buildings); ++index) {
        if (!qualifies(buildings[index]))
            continue;
        const int cities =
            player.cities().count([&](const City& city) { return city.canBuildImprovement(index, true); });
        // The index is entered once for each city that can build it, which gives the weights for
        // the draw. If three cities can build one improvement and one city another, the first is
        // chosen in 3 cases of 4; what no city can build is not entered at all.
        candidates.insert(candidates.end(), cities, index);
    }
    const auto chosen = drawOne(candidates, rand);
    return chosen ? Topic({key, {buildings[*chosen].name}}) : std::nullopt;
}

} // namespace

// Domestic

Advice citySizeAdvice(const City& city, const CityWords& words)
{
    const int surplus = city.foodSurplus;
    // Only a surplus of 2 or more counts as thriving. A surplus of 1 is slow growth and already
    // gets the plain ending and the sad mood, as do 0 and a shortage.
    const bool thrives = surplus > 1;
    const std::string& growth = thrives ? words.growingFast : surplus == 1 ? words.growingSlowly : words.notGrowing;
    return {"DOMESTICADVICECITYSIZE",
            {city.name, growth, city.owner().leaderTitle(), thrives ? words.cheerfulStop : words.plainStop,
             growthHindrance(city, words)},
            thrives ? AdviceMood::Happy : AdviceMood::Sad};
}

Advice happinessAdvice(const City& city, const CityWords& words)
{
    // Only the difference counts: three happy and three unhappy citizens give 0, the word for
    // content and a happy mood.
    const int balance =
        city.countCitizensWithMood(rules::Mood::Happy) - city.countCitizensWithMood(rules::Mood::Unhappy);
    const std::string& verdict = balance > 0 ? words.happy : balance < 0 ? words.unhappy : words.content;
    return {"DOMESTICADVICEHAPPINESS",
            {city.owner().leaderTitle(), city.name, verdict},
            balance < 0 ? AdviceMood::Sad : AdviceMood::Happy};
}

Topic anarchyAdvice(const Leader& player)
{
    if (player.anarchyTurns < 1)
        return std::nullopt;
    return Advice{"DOMESTICADVICEANARCHY", {player.anarchyTurns}};
}

// Trade

Topic moreGoodsAdvice(const Leader& player, base::Rand& rand)
{
    const auto& goods = player.state.scenario.goods;
    std::vector<int> scarce;
    for (int good = 0; good < std::ssize(goods); ++good) {
        // Scarce is a good that the player has but with a supply of 0.
        if (player.hasGood(good) && player.goodSupply[good] == 0)
            scarce.push_back(good);
    }
    const auto chosen = drawOne(scarce, rand);
    return chosen ? Topic({"TRADEADVICEMORE", {goods[*chosen].name}}) : std::nullopt;
}

Topic routeAdvice(const Leader& player, base::Rand& rand)
{
    const auto isCutOff = [&](const Leader& other) {
        // War alone is enough to count as cut off, as `true` makes `canTradeWith` refuse an enemy.
        return other.isHuman() && player.hasContact(other.id) && !player.canTradeWith(other.id, true);
    };
    const auto chosen = drawOne(otherNations(player, isCutOff), rand);
    return chosen ? Topic({"TRADEADVICEROUTE", {(*chosen)->nationNoun()}}) : std::nullopt;
}

Topic embargoAdvice(const Leader& player, base::Rand& rand)
{
    struct Embargo {
        const Leader* enemy;
        const Leader* partner;
    };
    // One list serves for both roles. The loops go through ordered pairs, so each nation is
    // considered as the enemy and as the partner, but not as both at once. With an enemy A and two
    // others, B and C, the pairs are A with B and A with C, if the embargo can be agreed; each is
    // as likely as the other.
    const auto humans = otherNations(player, [](const Leader& other) { return other.isHuman(); });
    std::vector<Embargo> possible;
    for (const Leader* enemy : humans) {
        for (const Leader* partner : humans) {
            if (partner != enemy && player.isAtWarWith(enemy->id) &&
                player.canAgreeEmbargo(partner->id, enemy->id, false))
                possible.push_back({enemy, partner});
        }
    }
    const auto chosen = drawOne(possible, rand);
    if (!chosen)
        return std::nullopt;
    return Advice{"TRADEADVICEEMBARGO", {chosen->partner->nationNoun(), chosen->enemy->nationName()}};
}

bool hasNoGoods(const Leader& player)
{
    for (int good = 0; good < std::ssize(player.state.scenario.goods); ++good) {
        if (player.hasGood(good))
            return false;
    }
    return true;
}

int tradeableCount(int good, const Leader& player, int other)
{
    // Gives 0 also when the good may not be handed over, so callers need only compare the number.
    // `player` is the giver here, which lets the foreign advisor ask in either direction.
    return player.hasGood(good) && player.canGiveGood(other, good, kSpareGoods) ? player.goodSupply[good] : 0;
}

// Military

Topic militaryRankAdvice(const Leader& player, int comparedPlayer)
{
    // Also covers -1 for no compared player, and has to come before the leader is looked up.
    if (!player.state.livingNations().has(comparedPlayer))
        return std::nullopt;
    const int ours = player.units().size();
    const int theirs = player.state.leader(comparedPlayer).units().size();
    // A side is clearly smaller when it has fewer than four fifths of the other's units, rounded
    // down. Against 10 of theirs the bound is 8, so 7 of ours are weak and 8 are average.
    if (ours < theirs * 4 / 5)
        return Advice{"MILITARYADVICERANK_WEAK"};
    return Advice{theirs < ours * 4 / 5 ? "MILITARYADVICERANK_STRONG" : "MILITARYADVICERANK_AVERAGE"};
}

Advice supportAdvice(const Leader& player)
{
    // Support is too costly when the income is at most one gold per city and the units cost
    // anything at all: with 10 cities, 10 gold per turn still counts and 11 does not.
    if (player.goldPerTurn() <= player.cityCount && player.unitSupportGold(player.governmentId) > 0)
        return {"MILITARYADVICESUPPORT_TOO_COSTLY"};
    const int best = player.bestLandUnitType();
    // Without a best land unit the section that names one cannot be filled, so the other is used.
    if (best == core::kNone)
        return {"MILITARYADVICESUPPORT_NOTENOUGHUNITS"};
    return {"MILITARYADVICESUPPORT_NOTENOUGHUNITS_BESTUNIT", {player.state.scenario.unitTypes[best].name}};
}

Topic barbarianAdvice(const Leader& player)
{
    constexpr int kAnyContinent = -1;
    const rules::CampThreat threat = rules::nearestCityToBarbarianCamp(player.state, kAnyContinent);
    // The tribe and the city are meaningful only if a threatened city was found.
    if (!threat.city)
        return std::nullopt;
    return Advice{"MILITARYADVICEBARBARIANS", {rules::tribeName(player.state, threat.tribe), threat.city->name}};
}

Topic moleAdvice(const Leader& player)
{
    const rules::MissionSet& spies = player.spies;
    if (!spies.isAvailable() ||
        !player.state.scenario.espionageMission(core::Mission::PlantMole).performedBy.has(spies.type))
        return std::nullopt;
    for (const Leader* other : contactsOf(player)) {
        // The first nation that has a capital and no mole of ours settles it. Nothing is drawn,
        // because the section names no nation.
        if (!player.mole[other->id] && other->capital())
            return Advice{"MILITARYADVICEMOLE"};
    }
    return std::nullopt;
}

// Culture

Topic improvementAdvice(const Leader& player, base::Rand& rand)
{
    return buildAdvice(player, rand, "CULTURALADVICEIMPROVEMENT", [](const core::Building& building) {
        // Wonders are kept out because they have a topic of their own in the same round.
        return building.culture > 0 && !building.isAnyWonder() && !building.has(core::ImprovementFlag::CentreOfEmpire);
    });
}

Topic opinionAdvice(const Leader& player, base::Rand& rand)
{
    const auto chosen = drawOne(contactsOf(player), rand);
    if (!chosen)
        return std::nullopt;
    const Leader& other = **chosen;
    // Here our culture is judged by the other nation, so ours is passed first.
    const auto opinion = rules::cultureOpinionText(player.state, player.culture.accumulated, other.culture.accumulated);
    return Advice{"CULTURALADVICEOPINION", {other.nationName(), opinion.text}, moodOf(opinion)};
}

Topic wonderAdvice(const Leader& player, base::Rand& rand)
{
    return buildAdvice(player, rand, "CULTURALADVICEWONDER",
                       [](const core::Building& building) { return building.isWonder(); });
}

// Science

Advice scienceRankAdvice(const Leader& player)
{
    int lead = 0;
    for (const Leader* other : contactsOf(player))
        lead += other->techsKnown > player.techsKnown ? -1 : 1;
    return {lead < 0 ? "SCIENCEADVICERANK_WEAK" : lead == 0 ? "SCIENCEADVICERANK_AVERAGE" : "SCIENCEADVICERANK_STRONG"};
}

Advice fundingAdvice(const Leader& player)
{
    if (player.scienceRate < kAverageFunding)
        return {"SCIENCEADVICERANK_WEAK_FUNDING"};
    return {player.scienceRate < kStrongFunding ? "SCIENCEADVICERANK_AVERAGE_FUNDING"
                                                : "SCIENCEADVICERANK_STRONG_FUNDING"};
}

Topic researchAdvice(const Leader& player)
{
    // A recommendation makes sense only while nothing is being researched.
    if (player.researching != core::kNone)
        return std::nullopt;
    const core::RuleSet& rules = player.state.scenario;
    const int tech = player.chooseResearch(/*randomise=*/false);
    // Neither value is the index of a technology, so both must be sorted out before `techs` is
    // read.
    if (tech == core::kNone || tech == rules.techCount())
        return std::nullopt;
    return Advice{"SCIENCEADVICETECHRECOMMEND", {rules.techs[tech].name}};
}

} // namespace ai
