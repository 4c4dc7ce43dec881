#pragma once

#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/ports/screens.h"
#include "interface/settings/settings.h"
#include "rules/game/game_state.h"
#include "tests/driver/engine_rig.h"

#include <string>
#include <vector>

namespace test {

/// Gives one answer to every question of the rules, and lets a test stand in for the city screen.
struct RigPrompter final : rules::Prompter {
    int ask(std::string_view, const rules::Slots&) override { return answer; }
    int choose(std::string_view key, const rules::Slots&, const std::vector<rules::Choice>&) override
    {
        lists.emplace_back(key);
        return answer;
    }
    void openCityScreen(rules::City& city) override { onCityScreen(city); }

    int answer = kDismissed;
    /// The keys of the lists offered, in order.
    std::vector<std::string> lists;
    std::function<void(rules::City&)> onCityScreen = [](rules::City&) {};
};

/// The main screen with its art, but without the program around it: no title, no turns, and passive players.
struct InterfaceRig : EngineRig {
    static constexpr int kHuman = 1;
    static constexpr int kRival = 2;

    explicit InterfaceRig(base::Size screenSize = {1024, 768});
    ~InterfaceRig() { driver.stop(); }

    /// Nothing but grassland.
    core::Map meadow(base::Size size, base::Flags<core::WrapFlag> wrap = core::kDefaultWrap) const;
    core::Map generatedWorld(base::Size size, std::uint32_t seed) const;
    /// Enters a new game of two nations, who start in the top corners of the map.
    void startGame(const core::Map& map);

    rules::GameState& game() const { return context.game(); }

    interface::Settings settings {
        paths
    };
    interface::Screens screens;
    rules::SilentPorts ports;
    RigPrompter prompter;
    interface::Context context;
    std::unique_ptr<interface::MainScreen> screen;

private:
    std::unique_ptr<rules::GameState> makeGame(core::Scenario rules, rules::Stage& stage);

    core::Scenario m_rules{paths};
};

} // namespace test
