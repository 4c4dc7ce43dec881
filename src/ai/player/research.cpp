// What a technology is worth to a player, as a goal of research or as an item of trade.
#include "ai/best.h"
#include "ai/player/computer_leader.h"
#include "base/math.h"
#include "rules/game/game_state.h"

#include <algorithm>

namespace ai {

using core::Strategy;
using core::TechFlag;
using rules::Leader;

namespace {

/// Points that differ with the purpose of the valuation.
struct Weight {
    int research;
    // Defaults to the research points, so a weight written with one number counts the same for
    // both purposes.
    int trade = research;
};

constexpr Weight kDiplomacy{8, 2};
constexpr Weight kTroopsWithoutGoods{128, 4};
constexpr Weight kFirstDefender{64, 4};
constexpr Weight kFirstTransport{32, 4};
constexpr Weight kLargerCities{16, 4};

// A flag without a row here adds nothing to the value of its technology.
constexpr std::pair<TechFlag, Weight> kFlagWeights[] = {
    {TechFlag::Diplomats, kDiplomacy},
    {TechFlag::IrrigationWithoutWater, {4}},
    {TechFlag::Bridges, {2}},
    {TechFlag::EndsFloodPlainDisease, {4}},
    {TechFlag::Conscription, {2}},
    {TechFlag::Mobilization, {2}},
    {TechFlag::Recycling, {1}},
    {TechFlag::PrecisionBombing, {1}},
    {TechFlag::MutualProtection, kDiplomacy},
    {TechFlag::RightOfPassage, kDiplomacy},
    {TechFlag::MilitaryAlliances, kDiplomacy},
    {TechFlag::TradeEmbargoes, kDiplomacy},
    {TechFlag::DoublesWealth, {2}},
    {TechFlag::SeaTrade, {4}},
    {TechFlag::OceanTrade, {8}},
    {TechFlag::MapTrading, {2}},
    {TechFlag::CommunicationTrading, {2}},
    {TechFlag::DoublesWorkRate, {8}},
};

constexpr int kPointsForEra = 8;
constexpr int kPointsPerGood = 8;
constexpr int kPointsPerGovernment = 8;
constexpr int kPointsPerCitizenType = 2;
constexpr int kPointsPerUnitType = 2;
constexpr int kPointsForTroops = 2;
constexpr int kPointsPerImprovement = 2;
constexpr int kPointsForWonder = 4;

/// Divided by the turns that the research would take.
constexpr int kPointsForSpeed = 256;
constexpr int kWhimRange = 32;

/// Adds up what one technology would bring the player.
class Benefits {
public:
    Benefits(const Leader& player, int tech, bool forResearch)
        : m_player(player), m_rules(player.state.scenario), m_tech(tech), m_forResearch(forResearch)
    {}

    // A worker job is worth a single point, as it is the only count without a factor.
    int total() const
    {
        return ofFlags() + ofSuccessors() + ofUnitTypes() + ofImprovements() + countEnabled(m_rules.workerJobs) +
               kPointsPerGood * countEnabled(m_rules.goods) + kPointsPerGovernment * countEnabled(m_rules.governments) +
               kPointsPerCitizenType * countEnabled(m_rules.citizenTypes);
    }

    // Kept apart from the total because it multiplies the whole value in withBenefits instead of
    // adding points.
    bool includeSpaceshipPart() const
    {
        return std::any_of(m_rules.buildings.begin(), m_rules.buildings.end(), [this](const core::Building& building) {
            return building.requiredTech == m_tech && building.isSpaceshipPart();
        });
    }

private:
    int pointsOf(Weight weight) const { return m_forResearch ? weight.research : weight.trade; }

    // Works for any kind of record that has a `requiredTech`, and counts those that name this
    // technology.
    template <typename Record>
    int countEnabled(const std::vector<Record>& records) const
    {
        return static_cast<int>(std::ranges::count(records, m_tech, &Record::requiredTech));
    }

    int ofFlags() const
    {
        const core::Tech& tech = m_rules.techs[m_tech];
        int points = tech.has(TechFlag::NotRequiredForEra) ? 0 : kPointsForEra;
        for (const auto& [flag, weight] : kFlagWeights)
            points += tech.has(flag) ? pointsOf(weight) : 0;
        return points;
    }

    // One point for each time another technology lists this one as a prerequisite, so one that
    // opens three others gets 3. Only direct successors count.
    int ofSuccessors() const
    {
        int points = 0;
        for (const core::Tech& successor : m_rules.techs)
            points += static_cast<int>(std::ranges::count(successor.prerequisites, m_tech));
        return points;
    }

    int ofUnitTypes() const
    {
        // With race abilities in play, only the types open to the player's race count. Without
        // them race does not matter, but the types that start a golden age are left out.
        const bool hasOwnUnits = m_player.state.game.allows(rules::RuleOption::RaceAbilities);
        int points = 0;
        for (const core::UnitType& type : m_rules.unitTypes) {
            if (type.requiredTech == m_tech &&
                (hasOwnUnits ? type.isAvailableTo(m_player.raceId) : !type.has(core::Ability::StartsGoldenAge)))
                points += ofUnitType(type);
        }
        return points;
    }

    // For a player without defenders, a defensive type that needs no goods is worth 2 + 2 + 128 +
    // 64 = 196 as a goal of research, but 2 + 2 + 4 + 4 = 12 in trade.
    int ofUnitType(const core::UnitType& type) const
    {
        int points = kPointsPerUnitType;
        if (type.aiStrategies.hasAny({Strategy::Offence, Strategy::Defence})) {
            points += kPointsForTroops;
            // A type qualifies when all its slots for goods are empty. This is asked of troops
            // only, so a ship or a worker gets nothing for it.
            if (std::ranges::all_of(type.requiredGoods, [](int good) { return good == core::kNone; }))
                points += pointsOf(kTroopsWithoutGoods);
        }
        // Defenders still being built count as well, so the bonus ends once a first one is on
        // order. The transport bonus below looks at finished units only.
        if (type.has(Strategy::Defence) &&
            m_player.unitsWithStrategy(Strategy::Defence) + m_player.buildsWithStrategy(Strategy::Defence) == 0)
            points += pointsOf(kFirstDefender);
        if (type.has(Strategy::NavalTransport) && m_player.unitsWithStrategy(Strategy::NavalTransport) == 0)
            points += pointsOf(kFirstTransport);
        return points;
    }

    int ofImprovements() const
    {
        int points = 0;
        for (const core::Building& building : m_rules.buildings) {
            if (building.requiredTech != m_tech)
                continue;
            // An ordinary improvement gives 2 points and a wonder 6.
            points += kPointsPerImprovement + (building.isWonder() ? kPointsForWonder : 0);
            if (building.hasFlags({core::ImprovementFlag::AllowsSizeLevel2, core::ImprovementFlag::AllowsSizeLevel3}))
                points += pointsOf(kLargerCities);
        }
        return points;
    }

    const Leader& m_player;
    const core::RuleSet& m_rules;
    int m_tech;
    bool m_forResearch;
};

// The doubling covers the base value too: a base of 40 with benefits of 20 becomes 120 for a
// spaceship part. It applies only if the game allows the space race victory.
std::int64_t withBenefits(const Leader& player, int tech, bool forResearch, std::int64_t baseValue)
{
    const Benefits benefits(player, tech, forResearch);
    const std::int64_t value = baseValue + benefits.total();
    const bool leadsToVictory =
        player.state.game.allows(rules::RuleOption::SpaceRaceVictory) && benefits.includeSpaceshipPart();
    return leadsToVictory ? 2 * value : value;
}

// The value of a goal rests on speed, chance and benefits, and not on the cost as in a trade.
std::int64_t valueAsGoal(const Leader& player, int tech, bool randomise)
{
    rules::Game& game = player.state.game;
    // Quick research is favoured: 4 turns give 64 points and 20 turns give 12. The number of turns
    // must not be 0, as it is the divisor.
    int appeal = kPointsForSpeed / player.turnsToResearch(tech, true);
    // Adding two draws makes middling sums likelier than extreme ones. With `randomise` off
    // nothing is drawn.
    for (int draw = 0; randomise && draw < 2; ++draw)
        appeal += game.random(kWhimRange, "Leader AI Tech Value Rand");

    const std::int64_t value = withBenefits(player, tech, true, appeal);
    // Both masks hold build preferences, and one shared bit is enough for the extra half. A human
    // player gets no such bonus.
    const bool suitsTheNation = !player.isHuman() && (player.race().buildOften.bits() & game.techRoles[tech]) != 0;
    return suitsTheNation ? value * 3 / 2 : value;
}

// At a cost of 200 and benefits of 40, a technology that the player has half researched is worth
// 240 * 100 / 200 = 120, and half of that is 60. One that it is not researching keeps the full 240
// and gives 120.
std::int64_t valueInTrade(const Leader& player, int tech)
{
    const int cost = player.researchCost(tech, /*asHuman=*/true);
    std::int64_t value = withBenefits(player, tech, false, cost);
    // Only the share still to be researched counts. The floor of 0 covers points that already
    // exceed the cost.
    if (tech == player.researching)
        value = value * std::max(0, cost - player.researchPoints) / cost;
    return value / 2;
}

} // namespace

// Never below 1, so that a technology open to research outbids the 0 from which chooseResearch
// starts.
int ComputerLeader::techValue(int tech, bool forResearch, bool randomise) const
{
    return std::max(1, base::saturate(forResearch ? valueAsGoal(*this, tech, randomise) : valueInTrade(*this, tech)));
}

// Returns the number of technologies, which is no valid index, when none can be researched. Budget
// reads the same number as no research under way.
int ComputerLeader::chooseResearch(bool randomise) const
{
    const int techCount = state.scenario.techCount();
    Highest<int> best{techCount, 0};
    for (int tech = 0; tech < techCount; ++tech) {
        if (canResearch(tech))
            best.offer(tech, techValue(tech, true, randomise));
    }
    return best.item;
}

} // namespace ai
