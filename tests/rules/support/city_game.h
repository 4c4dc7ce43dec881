#pragma once

#include "tests/rules/support/tiny_game.h"

namespace rules {

/// A tiny game under round, plain rules, in which nothing can be built but what the test defines.
///
/// Grassland yields 2 food, 1 shield and 1 trade, and a citizen eats 2. A town has up to 6 citizens and a city up to
/// 12, all born content. Everybody's costs are ten times the rules'. The government has minimal corruption and no
/// other effect.
class CityGame : public TinyGame {
protected:
    // The citizen types. Each specialist yields 1 of its kind.
    static constexpr int kLabourer = 0;
    static constexpr int kEntertainer = 1;
    static constexpr int kTaxCollector = 2;
    static constexpr int kScientist = 3;

    static constexpr int kPalace = 0;
    /// Outside the work area of a city at `kCentre`, and 4 tiles away from it.
    static constexpr core::TilePos kNearby{26, 20};

    explicit CityGame(std::unique_ptr<Strategist> strategist = std::make_unique<PassiveStrategist>());

    // New records, which cost 40 shields and need no technology. Later ones have higher indexes.
    int newImprovement(base::Flags<core::ImprovementFlag> flags = {});
    int newWonder(base::Flags<core::WonderFlag> effects = {});
    int newSmallWonder(base::Flags<core::SmallWonderFlag> effects = {});
    int newUnitType(int attack, int defence, base::Flags<core::Strategy> strategies = {});

    core::Building& building(int improvement) { return state.scenario.buildings[improvement]; }
    core::UnitType& typeOf(int unitType) { return state.scenario.unitTypes[unitType]; }
    core::GeneralRules& general() { return state.scenario.rules; }
    /// The government that all the players have.
    core::Government& regime() { return state.scenario.governments[state.scenario.defaultGovernment]; }

    void setBornContent(int citizens);
    /// Gives the player a technology with that flag.
    void teach(int slot, core::TechFlag flag);
    void startWar(int a, int b);
    /// Extends the city's borders over its whole work area.
    static void widenBorders(City& city);
    GameTile& workTile(const City& city, int workIndex) { return tile(city.pos() + core::tileSpiral[workIndex]); }
    /// The number of draws by which the game's generator has advanced from `seed`.
    int drawsSince(std::uint32_t seed) const;

private:
    void simplifyEconomy();
    void withdrawAllBuilds();

    int m_lastImprovement = kPalace;
    int m_lastUnitType = 0;
};

} // namespace rules
