/*
 * Sets up a small world in which the decisions of computer players can be predicted, and gives
 * tests shortcuts for changing it. The constructor empties the technologies and evens out the
 * nations; the helpers then put back single technologies, luxuries, roads or payments, mostly by
 * writing to the state directly. Two counters that only move forward make newTech() and
 * giveSpareLuxury() return something new on every call.
 */
#include "tests/ai/player/computer_player_game.h"

#include "ai/player/computer_strategist.h"

namespace ai {
namespace {

class PlayerStrategist : public ComputerStrategist {
public:
    // LoggingUnit::logOf() casts with dynamic_cast to a reference, which throws for any other kind
    // of unit, so units whose log is read must come from here.
    std::unique_ptr<rules::Unit> makeUnit(rules::GameState& state) override
    {
        return std::make_unique<LoggingUnit>(state);
    }
};

void forgetTechnologies(core::RuleSet& rules)
{
    // The entries are blanked and not removed, so ids and techCount() stay as they were.
    for (core::Tech& tech : rules.techs)
        tech = {};
    for (core::Good& good : rules.goods)
        good.requiredTech = core::kNone;
    for (core::WorkerJob& job : rules.workerJobs) {
        job.requiredTech = core::kNone;
        job.requiredGoods = {core::kNone, core::kNone};
    }
    // techCount() is one past the last valid id, so no nation can learn what a government other
    // than the default requires.
    for (core::Government& government : rules.governments)
        government.requiredTech = government.isDefault ? core::kNone : rules.techCount();
    for (core::WorldSize& size : rules.worldSizes)
        size.techRate = 5;
}

} // namespace

ComputerPlayerGame::ComputerPlayerGame() : CityGame(std::make_unique<PlayerStrategist>())
{
    forgetTechnologies(state.scenario);
    state.game.resetTechSets();
    regime().freeUnits = core::Government::kAllUnitsFree;
    for (const int slot : state.livingNations()) {
        core::Race& race = raceOf(slot);
        race.aggression = 0;
        race.cultureGroup = static_cast<core::CultureGroup>(slot);
        race.favouriteGovernment = race.shunnedGovernment = core::kNone;
        race.buildOften = {};

        rules::Leader& nation = player(slot);
        nation.powerRank = core::kPlayerSlots - slot;
        nation.techsKnown = 0;
        nation.researching = core::kNone;
        nation.research.clear();
        nation.agreements = {};
        nation.setGold(0);
        nation.rebuildGrantedImprovements();
        // Fills one direction only; the other one follows when the loop reaches the other nation.
        for (const int other : state.livingNations().without(slot))
            nation.relationFlags[other] = rules::RelationFlag::Contact;
    }
}

int ComputerPlayerGame::newTech(int knower, int value)
{
    // The counter is raised first, so id 0 is never handed out.
    core::Tech& tech = state.scenario.techs[++m_lastTech];
    tech.era = core::kAncientEra;
    tech.flags = core::TechFlag::NotRequiredForEra;
    // At this rate of research the cost comes to twice the value when one of the three nations knows it.
    tech.cost = 3 * value;
    // Only the set of knowers changes. `techsKnown` stays as it was, and a test that depends on
    // that count has to set it.
    if (knower != -1)
        state.game.techKnownBy[m_lastTech].add(knower);
    return m_lastTech;
}

void ComputerPlayerGame::allowTreaties(int a, int b)
{
    using core::TechFlag;
    // Only `a` learns the treaties, whereas embassies are opened on both sides.
    for (const TechFlag flag :
         {TechFlag::MutualProtection, TechFlag::RightOfPassage, TechFlag::MilitaryAlliances, TechFlag::TradeEmbargoes})
        teach(a, flag);
    player(a).embassy[b] = player(b).embassy[a] = true;
}

void ComputerPlayerGame::connectCapitals(int a, int b)
{
    addCity(a, kCentre);
    addCity(b, kNearby);
    // Neighbours in a row are 2 apart in x, hence the step. Both city tiles get a road too, and
    // the network is rebuilt only after the flags are in place.
    for (int x = kCentre.x; x <= kNearby.x; x += 2)
        tile({x, kCentre.y}).setFlags(core::TileFlag::Road);
    state.network.rebuildAll(false);
}

int ComputerPlayerGame::giveSpareLuxury(int slot)
{
    // Walks on to the next luxury and skips the other goods. The counter starts at -1, so good 0
    // is looked at as well.
    while (!state.scenario.goods.at(++m_lastGood).isLuxury()) {
    }
    state.world.setGoodTileCount(m_lastGood, 10);
    player(slot).goodAccess[m_lastGood][slot] = {.active = true, .receiving = true};
    player(slot).goodSupply[m_lastGood] = 1;
    return m_lastGood;
}

void ComputerPlayerGame::setIncome(int slot, int gold)
{
    // Measured against the present income, so a later change of rates or cities shifts the result.
    // From 2 to 5 the third nation pays 3 more; from 7 to 5 `missing` is -2 and the player pays 2
    // more.
    const int missing = gold - player(slot).goldPerTurn();
    if (missing > 0)
        player(kThird).paymentPerTurn[slot] += missing;
    else
        player(slot).paymentPerTurn[kThird] -= missing;
}

void ComputerPlayerGame::concludeDeal(int a, int b, const rules::IntList& fromA, const rules::IntList& fromB)
{
    // registerDeal() takes what the player receives before what it gives, so the lists change
    // places between the two calls.
    player(a).registerDeal(b, fromB, fromA);
    player(b).registerDeal(a, fromA, fromB);
}

} // namespace ai
