#include "interface/popups/popups.h"
#include "base/text.h"
#include "engine/popups/list_popup.h"
#include "interface/front_end/game_commands.h"
#include "interface/popups/event_popups.h"
#include "interface/popups/game_popup.h"
#include "interface/style/interface_style.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;

class Popups : public Tour {
protected:
    void visit(std::string_view name, std::string_view key, std::function<void()> open)
    {
        call(std::move(open));
        driver.waitFor(key);
        shoot(name);
    }
};

TEST_F(Popups, Research)
{
    startEarlyGame();
    visit("popup_research", "TECH_FIRST", [&] { player().nextResearch(/*justCompleted=*/false); });
    driver.press(Key::Enter);

    const int republic = core::indexOfName(game().scenario.governments, "Republic");
    visit("popup_government", "NEW_GOVERNMENT_AVAILABLE",
          [&] { game().prompter.announceGovernment(game().scenario.governments.at(republic).requiredTech); });
}

TEST_F(Popups, LateGame)
{
    startLateGame();
    rules::City& capital = *player().capital();
    const rules::Slots completed = rules::Slots{player().nationName(), capital.m_szName}.link(0, "Settlers", "");
    visit("popup_next_build", "IMPROVEMENT_COMPLETE",
          [&] { game().prompter.askNextBuild("IMPROVEMENT_COMPLETE", completed, capital, rules::Build::unit(0)); });
    driver.click(dynamic_cast<engine::ListPopup&>(*engine().substitutions().dropDownSlot(0).list).arrow());
    shoot("popup_next_build_list");
    driver.press(Key::Escape);
    dismissUntilPlayersTurn();

    visit("popup_advisor", "CONFIRMREVOLUTION", [&] { interface::askRevolution(context()); });
    answer("CONFIRMREVOLUTION", 1);
    visit("popup_list", "CHANGE_GOVERNMENT", [&] {
        game().prompter.choose("CHANGE_GOVERNMENT", {}, {{"Despotism", 1}, {"Monarchy", 2}, {"Republic", 3}});
    });
    driver.press(Key::Escape);
    visit("popup_summary", "SUMMARY_GOLDEN_AGE", [&] { game().notifier.summary("SUMMARY_GOLDEN_AGE"); });
    driver.press(Key::Enter);
    visit("popup_quit", "REALLYQUIT", [&] { interface::confirmQuit(context()); });
    driver.press(Key::Enter);
    visit("save_game", "FILE_CHOOSER", [&] { interface::saveGameCommand(context()); });
}

TEST_F(Popups, EverySectionFitsTheScreen)
{
    startEarlyGame();
    rules::Slots slots;
    for (int slot = 0; slot < engine::Substitutions::kSlotCount; ++slot)
        slots.text(slot, "Twenty-two letters long").number(slot, 10'000).link(slot, "Twenty-two letters long", "");

    const base::Bytes script = paths.read(interface::kPopupScriptFile).value();
    const base::Rect screen = base::Rect::at({}, engine().screenSize());
    for (const std::string_view line : base::split(base::asText(script), '\n')) {
        const std::string key(base::trim(line.substr(line.empty() ? 0 : 1)));
        if (!line.starts_with('#') || key != base::toUpper(key))
            continue;
        interface::GamePopup& popup = context().popups().load(key, slots, engine::PopupFlag::Modeless);
        popup.run();
        EXPECT_TRUE(screen.contains(popup.windowOnScreen())) << key;
        popup.reset();
    }
}

} // namespace
} // namespace tour
