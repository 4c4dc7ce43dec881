/*
 * Opens popups one after another in a running game and saves a picture of each. Two tests raise
 * them through the game's own calls; a third writes a script of its own, fills the slots its
 * placeholders draw on and checks the answers that key presses give. The last saves no pictures:
 * it loads the sections of the game's popup script in turn and checks that their windows fit the
 * screen. Popups opened through visit stay open, so a test closes each one before it opens the
 * next.
 */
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

#include <filesystem>

namespace tour {
namespace {

using engine::Key;

/// Every directive that a popup knows and every kind of placeholder, one section for each kind of list.
constexpr std::string_view kScript = R"(#TOUR_CHOICES
#caption Tidings from $CITY0
#sprite Art\tech chooser\Icons\15-Currency-large
#comment The sounds are numbered: the game plays its own for each.
#wave 3
#vol 90
#pitch 0
#fade 20
#pan 64
#wave 2 4
#vol 2 80
#extra 1
#x -24
#y 48
#xs 300
^The people of {$CITY0} hail $<0:him:her:it> as the jewel of the coast.
^$NUM1 $<#1:caravan has:caravans have> paid the $$5 toll at the gate and brought $NUMBER2 gold for the treasury and $HEX3 bales of silk for the weavers.
^$LINK0 is the talk of the markets.
^^Vivat $CITY0!
#active 4
#itemlist
#itemindex 4
Welcome them.
Turn them away.
#text
^What shall we do?
#button Advice
#button History
#TOUR_CHECKS
#caption A festival in $CITY0
#checkbox 3
#col 2
#xs 240
Our $<F:3> asks which games the $<F2:boy:girl:boys:girls> of $CITY0 shall play.

Wrestling
Archery
Chariot races
Boat races
Foot races
#TOUR_LIST
#caption Harbours
#listbox 4
#active 3
#ys 40
[Which harbour] shall the fleet sail for?

Antium
Ostia
Brundisium
Tarentum
Misenum
Ravenna
#TOUR_FIELDS
#caption A new city
#editbox
#active 16
The settlers of $CITY0 ask what to call their town, and what to carve over its gate.

Name
Motto
#TOUR_END
)";

class Popups : public Tour {
protected:
    // The wait for `key` makes sure the popup is up before the picture is taken. It is still open
    // on return, so that the caller can go on to press keys in it.
    void visit(std::string_view name, std::string_view key, std::function<void()> open)
    {
        call(std::move(open));
        driver.waitFor(key);
        shoot(name);
    }
};

TEST_F(Popups, Research)
{
    startLateGame();
    lowerTheSelectedUnit();
    visit("popup_research", "TECH_FIRST", [&] { player().nextResearch(/*justCompleted=*/false); });
    driver.press(Key::Enter);

    const int republic = core::indexOfName(game().scenario.governments, "Republic");
    // The announcement is keyed by the technology that the government requires, not by the
    // government itself.
    visit("popup_government", "NEW_GOVERNMENT_AVAILABLE",
          [&] { game().prompter.announceGovernment(game().scenario.governments.at(republic).requiredTech); });
}

TEST_F(Popups, LateGame)
{
    startLateGame();
    rules::City& capital = *player().capital();
    // The message names what was just built by its rules name, as the list below it does.
    const core::UnitType& built = game().scenario.unitTypes.at(0);
    const rules::Slots completed =
        rules::Slots{player().nationName(), capital.name}.link(0, built.name, built.lorecodexKey);
    visit("popup_next_build", "IMPROVEMENT_COMPLETE",
          [&] { game().prompter.askNextBuild("IMPROVEMENT_COMPLETE", completed, capital, rules::Build::unit(0)); });
    // The list hangs from the open popup's first drop-down slot, so this has to come before the
    // popup is dismissed. A list of another type makes the cast throw, which fails the test.
    driver.click(dynamic_cast<engine::ListPopup&>(*engine().substitutions().dropDownSlot(0).list).arrow());
    shoot("popup_next_build_list");
    driver.press(Key::Escape);
    dismissUntilPlayersTurn();

    visit("popup_advisor", "CONFIRMREVOLUTION", [&] { interface::askRevolution(context()); });
    answer("CONFIRMREVOLUTION", 1);
    // The rows are given here as pairs of label and value, so the picture does not depend on which
    // governments the loaded game would offer.
    visit("popup_list", "CHANGE_GOVERNMENT", [&] {
        game().prompter.choose("CHANGE_GOVERNMENT", {}, {{"Despotism", 1}, {"Monarchy", 2}, {"Republic", 3}});
    });
    driver.press(Key::Escape);
    visit("popup_summary", "SUMMARY_GOLDEN_AGE", [&] { game().notifier.summary("SUMMARY_GOLDEN_AGE"); });
    driver.press(Key::Enter);
    visit("popup_quit", "REALLYQUIT", [&] { interface::confirmQuit(context()); });
    // The save chooser is still to come, so this key has to leave the game running.
    driver.press(Key::Enter);
    // The reign's earlier saves, named as the game names them, more than the list shows at once; the file from
    // which the tour loaded its game is not one a player would keep.
    std::filesystem::remove(userFolder / "Saves/Late.SAV");
    for (const std::string_view year : {"1000 AD", "1100 AD", "1250 AD", "1400 AD", "1520 AD", "1650 AD", "1776 AD",
                                        "1850 AD", "1914 AD", "1945 AD", "1968 AD", "1980 AD"})
        userFolder.write("Saves/Wu Zetian of the Chinese, " + std::string(year) + ".SAV", "?");
    visit("save_game", "FILE_CHOOSER", [&] { interface::saveGameCommand(context()); });
}

TEST_F(Popups, EveryKindFromAScript)
{
    startLateGame();
    lowerTheSelectedUnit();
    // This has to be written before a section is opened; the loader below names the same file
    // without its extension.
    userFolder.write("Text/Tour.txt", kScript);
    const core::Government& republic =
        game().scenario.governments.at(core::indexOfName(game().scenario.governments, "Republic"));
    // The festival's ruler is addressed by the first title of the government the player lives under.
    const core::Government& ownGovernment = game().scenario.governments.at(player().governmentId);
    // Both forms of the title go into one slot, parted by a colon. The festival's section draws on
    // it with $<F:3>, hence text slot 3 below.
    const std::string ruler = ownGovernment.rulerTitle(0, false) + ":" + ownGovernment.rulerTitle(0, true);
    context().popups().fill(rules::Slots()
                                .text(0, rules::Phrase{"Ravenna", /*gender=*/1})
                                .text(1, "By sea, by land")
                                .text(3, ruler)
                                .number(1, 3)
                                .number(2, 120)
                                .number(3, 40)
                                .link(0, republic.name, republic.lorecodexKey));

    int answer = 0;
    const auto open = [&](std::string_view key, engine::PopupFlags flags = {}) {
        // The key and flags are copied because they are parameters of `open` and end when it
        // returns, before the callable runs. `answer` belongs to the test and outlives the popup,
        // so a reference to it is enough.
        return [&, key, flags] {
            interface::GamePopup& popup = context().popups().sharedPopup();
            popup.load(key, {.file = "Text\\Tour", .flags = flags});
            answer = popup.run();
        };
    };
    visit("popup_script_choices", "TOUR_CHOICES", open("TOUR_CHOICES", engine::PopupFlag::Cancel));
    driver.press(Key::Enter);
    // Enter is pressed without moving first, and the section sets both #active and #itemindex to
    // 4.
    EXPECT_EQ(answer, 4);

    visit("popup_script_checks", "TOUR_CHECKS", open("TOUR_CHECKS"));
    // Space marks the first box, two steps down reach the third, and Space marks that one. The
    // answer has one bit for each box, so bits 0 and 2 give 0b101.
    for (const Key key : {Key::Space, Key::Down, Key::Down, Key::Space})
        driver.press(key);
    shoot("popup_script_checks_marked");
    driver.press(Key::Enter);
    EXPECT_EQ(answer, 0b101);

    visit("popup_script_list", "TOUR_LIST", open("TOUR_LIST"));
    driver.press(Key::Down);
    driver.press(Key::Enter);
    // The section starts with row 3 active, and one step down makes it 4.
    EXPECT_EQ(answer, 4);

    visit("popup_script_fields", "TOUR_FIELDS", open("TOUR_FIELDS"));
    driver.type("Portus Novus");
    shoot("popup_script_fields_typed");
    driver.press(Key::Enter);
    // Slot 0 held "Ravenna" when the popup opened, so finding the typed name there shows that the
    // first field was written back.
    EXPECT_EQ(engine().substitutions().textSlot(0).text, "Portus Novus");
}

TEST_F(Popups, EverySectionFitsTheScreen)
{
    startEarlyGame();
    rules::Slots slots;
    // Every slot gets a long text, a five-digit number and a long link, so that whichever slot a
    // section draws on, its window is measured with wide content.
    for (int slot = 0; slot < engine::Substitutions::kSlotCount; ++slot)
        slots.text(slot, "Twenty-two letters long").number(slot, 10'000).link(slot, "Twenty-two letters long", "");

    const base::Bytes script = paths.read(interface::kPopupScriptFile).value();
    const base::Rect screen = base::Rect::at({}, engine().screenSize());
    for (const std::string_view line : base::split(base::asText(script), '\n')) {
        // Drops the leading '#'. The check for an empty line is needed because substr(1) on an
        // empty view throws.
        const std::string key(base::trim(line.substr(line.empty() ? 0 : 1)));
        // Section names are told from directives by their capitals: "#TOUR_LIST" would pass, while
        // "#caption Harbours" differs from its upper-case form and is skipped.
        if (!line.starts_with('#') || key != base::toUpper(key))
            continue;
        // Modeless, so that run() returns with the window still up to be measured; reset() then
        // clears it before the next section is loaded.
        interface::GamePopup& popup = context().popups().load(key, slots, engine::PopupFlag::Modeless);
        popup.run();
        EXPECT_TRUE(screen.contains(popup.windowOnScreen())) << key;
        popup.reset();
    }
}

} // namespace
} // namespace tour
