/*
 * Drives the encyclopedia window by keys, clicks and direct calls, then reads the result back from
 * its page index, canvas, links and menu list. The fixture's tests start an early game and reach
 * the window through codex(), and open() must come before goTo(). Rules changed in a test are
 * announced before the pages built from them are checked, and replacement texts are written to the
 * user folder before the game starts. The last three tests need no program and call the text and
 * ordering functions directly.
 */
#include "screens/encyclopedia/lorecodex.h"

#include "core/scenario/rule_set.h"
#include "engine/engine.h"
#include "engine/files/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/push_button.h"
#include "interface/ports/screens.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/encyclopedia/encyclopedia.h"
#include "screens/encyclopedia/lorecodex_pages.h"
#include "screens/encyclopedia/lorecodex_text.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;

class LorecodexTest : public testing::Test, public test::ProgramRig {
protected:
    Lorecodex& codex() { return *lorecodexOf(*context().screens().encyclopedia); }
    const LorecodexIndex& index() { return codex().index(); }

    void open(std::string_view key)
    {
        // The key is copied into the closure, so the call does not depend on how long the caller's
        // text lives.
        call([this, key = std::string(key)] { codex().openPageByKey(key); });
        driver.waitFor("LORECODEX");
    }
    // Changes the page of a window that is already open. Unlike open(), it does not wait for the
    // window to appear.
    void goTo(int page)
    {
        call([this, page] { codex().openPage(page); });
    }
};

TEST_F(LorecodexTest, EveryPageOpensAndEveryLinkLeadsToAPage)
{
    startEarlyGame();
    open("MENU_Main");
    // Counted once the window is open, so that boxes shown earlier do not matter and the walk over
    // the pages must add none.
    const std::size_t warnings = driver.backend().messageBoxes().size();
    for (int page = 0; page < index().pageCount(); ++page) {
        goTo(page);
        ASSERT_EQ(codex().currentPage(), page);
        const LorecodexPage& shown = *index().page(page);
        SCOPED_TRACE(shown.key());
        EXPECT_NE(shown.category(), Category::Placeholder);
        if (shown.category() == Category::Concept) {
            EXPECT_FALSE(shown.overview().empty());
        }
        EXPECT_LE(codex().canvas().links().size(), Lorecodex::kMostLinks);
        // A link has one of two forms. With kTextTarget as its id it names its page by key in the
        // text; otherwise the id is itself a page index.
        for (const engine::Link& link : codex().canvas().links()) {
            if (link.id == engine::Link::kTextTarget)
                EXPECT_GE(index().pageIndexByKey(link.text), 0) << link.text;
            else
                EXPECT_TRUE(index().page(link.id)) << link.id;
        }
    }
    EXPECT_EQ(driver.backend().messageBoxes().size(), warnings) << "no page has more links than it can hold";
    EXPECT_THAT(engine().log().unreadable(), testing::IsEmpty()) << "every picture and text exists";
}

/// Where the panel of each kind of page ends, on which its texts are written.
int panelBottom(Category category)
{
    // The values are canvas rows, compared with textBottom(). Kinds without a case of their own,
    // concepts among them, may fill the page down to 712.
    switch (category) {
    case Category::Technology: return 234;
    case Category::UnitType: return 368;
    case Category::Improvement:
    case Category::Wonder:
    case Category::SmallWonder: return 390;
    case Category::BonusGood:
    case Category::LuxuryGood:
    case Category::StrategicGood: return 345;
    case Category::Government: return 486;
    case Category::WorkerAction: return 405;
    case Category::Terrain: return 232;
    default: return 712;
    }
}

TEST_F(LorecodexTest, EveryPageHasItsTextAndItFitsItsPanel)
{
    startEarlyGame();
    open("MENU_Main");
    for (int page = 0; page < index().pageCount(); ++page) {
        goTo(page);
        const LorecodexPage& shown = *index().page(page);
        SCOPED_TRACE(shown.key());
        if (isMenu(shown.category()))
            continue;
        EXPECT_FALSE(shown.overview().empty());
        EXPECT_LE(codex().textBottom(), panelBottom(shown.category()));
        if (!shown.description().empty()) {
            // The description is held to the concept limit of 712 whatever the page's category. A
            // technology's overview must end by 234, but its description may run on below that.
            call([&] {
                index().page(page)->showingDescription = true;
                codex().redraw();
            });
            EXPECT_LE(codex().textBottom(), panelBottom(Category::Concept)) << "the description";
        }
    }
}

TEST_F(LorecodexTest, EveryKeyThatTheOtherScreensOpenHasAPage)
{
    startEarlyGame();
    for (const std::string_view key : {"GCON_Agreements",
                                       "GCON_Commerce",
                                       "GCON_Corruption",
                                       "GCON_Culture",
                                       "GCON_Embassies",
                                       "GCON_Food",
                                       "GCON_Governments",
                                       "GCON_Happy_Faces",
                                       "GCON_Hurry_Production",
                                       "GCON_Leaders",
                                       "GCON_Maintenance",
                                       "GCON_Mobilization",
                                       "GCON_Moods",
                                       "GCON_Pollution",
                                       "GCON_Research",
                                       "GCON_ResourcesL",
                                       "GCON_ResourcesS",
                                       "GCON_Shields",
                                       "GCON_Spaceship",
                                       "GCON_Trade",
                                       "GCON_Treasury",
                                       "MENU_Main",
                                       "TFRM_Build_Colony",
                                       "TERR_River",
                                       "TERR_Grassland_with_Shield",
                                       "TERR_Fresh_Water_Lake"}) {
        const int page = index().pageIndexByKey(key);
        // Stops here on a missing key, because the next line would follow the page pointer of
        // index -1.
        ASSERT_GE(page, 0) << key;
        EXPECT_NE(index().page(page)->category(), Category::Placeholder) << key;
    }
    // The governments' keys are taken from the rules instead of a list, so a government added
    // there is covered too.
    for (const core::Government& government : game().scenario.governments)
        EXPECT_GE(index().pageIndexByKey(government.lorecodexKey), 0) << government.name;
}

TEST_F(LorecodexTest, HistoryArrowsLettersAndKeysFindTheirWay)
{
    startEarlyGame();
    open("TECH_Bronze_Working");
    const int bronze = codex().currentPage();
    const int iron = index().pageIndexByKey("TECH_Iron_Working");
    goTo(iron);
    goTo(iron);
    // The history holds bronze and then iron once. One step back therefore reaches bronze and
    // leaves nothing behind it; a second entry for iron would have kept the page on iron.
    driver.press(Key::Left);
    EXPECT_EQ(codex().currentPage(), bronze) << "opening a page twice adds one step to the history";
    EXPECT_FALSE(codex().canGoBack());
    driver.press(Key::Right);
    EXPECT_EQ(codex().currentPage(), iron);
    driver.press(Key::Left);
    // Iron lies ahead in the history at this moment, since Left has just gone back to bronze.
    // Opening the food page from here has to discard it.
    goTo(index().pageIndexByKey("GCON_Food"));
    EXPECT_FALSE(codex().canGoForward()) << "a new page drops those ahead";

    // Up climbs one level at a time: from the food concept to the menu of concepts, then from that
    // menu to the contents.
    driver.press(Key::Up);
    EXPECT_EQ(codex().currentPage(), index().pageFor(Menu::GameConcepts));
    driver.press(Key::Up);
    EXPECT_EQ(codex().currentPage(), index().pageFor(Menu::Main));
    const int main = codex().currentPage();
    call([&] { codex().nextInCategory(); });
    EXPECT_EQ(codex().currentPage(), main) << "the contents have no neighbours";

    // The letter M of the grid, on a technology's page, opens the technologies at M.
    goTo(iron);
    const engine::Point corner = codex().position();
    // The grid begins at 548, 384 and has four cells to a row, each 20 wide and 32 high. Column 0
    // of row 3 is letter 4 * 3 + 0 = 12, counted from A, which is M. The extra 10 across and 16
    // down put the click in the middle of the cell.
    driver.click(corner + engine::Point{558 + 20 * 0, 384 + 32 * 3 + 16});
    const int technologies = index().pageFor(Menu::Technologies);
    ASSERT_EQ(codex().currentPage(), technologies);
    const auto* menu = dynamic_cast<const MenuPage*>(index().page(technologies));
    // entryForLetter gives a place in the menu's entries, not a page index, so it is looked up
    // there first. A place outside the list makes at() throw.
    const int selected = menu->entries(index()).at(menu->entryForLetter(index()));
    EXPECT_EQ(initialOf(index().page(selected)->title()), 'M');
    // Column 2 of row 6 is 4 * 6 + 2 = 26, one more than the 25 of Z.
    EXPECT_EQ(Lorecodex::letterAt({548 + 20 * 2, 384 + 32 * 6}), 26) << "the cells after Z";

    // Next wraps round its category in title order.
    int last = -1;
    // Keeps the highest index among the technologies, so the step after it has to wrap to a lower
    // one within the same category.
    for (const auto& page : index().pages())
        if (page->category() == Category::Technology)
            last = page->index();
    goTo(last);
    call([&] { codex().nextInCategory(); });
    EXPECT_EQ(index().page(codex().currentPage())->category(), Category::Technology);
    EXPECT_LT(codex().currentPage(), last);

    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, ANewRuleSetIsIndexedAfresh)
{
    startEarlyGame();
    core::RuleSet& rules = game().scenario;
    // With two terrains left, the pages that follow them are numbered on from there: the river
    // becomes 2, the lake 4, and 5 has no page.
    rules.terrains.resize(2);
    rules.techs.front().name = "The Rites of Burial";
    rules.goods.front().food = -1;
    // The index is built from the rules, so the changes above have to be in place before they are
    // announced.
    call([&] { context().announceRules(); });

    EXPECT_EQ(index().pageFor(2, Category::Terrain), index().pageIndexByKey("TERR_River"));
    EXPECT_EQ(index().pageFor(4, Category::Terrain), index().pageIndexByKey("TERR_Fresh_Water_Lake"));
    EXPECT_EQ(index().pageFor(5, Category::Terrain), -1);
    const int renamed = index().pageFor(0, Category::Technology);
    EXPECT_EQ(index().pageIndexByTitle("The Rites of Burial", Category::Technology), renamed);
    EXPECT_GT(renamed, index().pageIndexByTitle("Pottery", Category::Technology)) << "it sorts under R";
    EXPECT_LT(renamed, index().pageIndexByTitle("The Wheel", Category::Technology));
    EXPECT_EQ(index().pageFor(0, Category::Race), -1) << "the barbarians have no page";

    open("TERR_Fresh_Water_Lake");
    EXPECT_EQ(index().page(codex().currentPage())->title(), "Fresh Water Lake");
    goTo(index().pageFor(0, static_cast<Category>(core::goodCategory(rules.goods.front()))));
    // Left returns from the good's page to the lake, and Up then leads to the lake's own menu, the
    // terrains. From the good itself, Up would not test this.
    driver.press(Key::Left);
    driver.press(Key::Up);
    EXPECT_EQ(codex().currentPage(), index().pageFor(Menu::Terrains));
}

TEST_F(LorecodexTest, AnEntryPastTheLastLinkIsDrawnWithoutOneAndSaidOnceAPage)
{
    startEarlyGame();
    // Every improvement requires the first government, whose page then shows them all.
    for (core::Building& building : game().scenario.buildings)
        building.requiredGovernment = 0;
    call([&] { context().announceRules(); });
    const std::size_t before = driver.backend().messageBoxes().size();

    open(std::string(game().scenario.governments[0].lorecodexKey));
    // Draws the crowded page a second time. The total must still be one box more than before, so
    // the message belongs to the page and not to each drawing.
    call([&] { codex().redraw(); });
    const auto& boxes = driver.backend().messageBoxes();
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().text, "Maximum hypertext links exceeded!");
    EXPECT_LE(codex().canvas().links().size(), Lorecodex::kMostLinks);
}

TEST_F(LorecodexTest, AnUpgradeChainThatComesBackToTheTypeNamesNoUpgrade)
{
    startEarlyGame();
    core::RuleSet& rules = game().scenario;
    // The type becomes another nation's, which becomes the first type again.
    rules.unitTypes[0].availableTo = ~0U;
    rules.unitTypes[0].upgradeTo = 1;
    // Sets one bit for a nation other than the player's. A player of race 1 gives 1 << 2 = 4, and
    // a player of any other race gives 1 << 1 = 2.
    rules.unitTypes[1].availableTo = 1U << (player().raceId == 1 ? 2 : 1);
    // Closes the ring 0, 1, 0. A walk along the chain must notice that it is back at its start, or
    // it would never end.
    rules.unitTypes[1].upgradeTo = 0;
    call([&] { context().announceRules(); });

    open(rules.unitTypes[0].lorecodexKey);
    std::vector<int> targets;
    for (const engine::Link& link : codex().canvas().links())
        targets.push_back(link.id);
    // Neither end of the ring may be linked: type 0 is the page being read, and type 1 is closed
    // to the viewer's nation.
    EXPECT_THAT(targets, testing::Not(testing::Contains(index().pageFor(0, Category::UnitType))));
    EXPECT_THAT(targets, testing::Not(testing::Contains(index().pageFor(1, Category::UnitType))));
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AUnitTypeLinksToTheFirstTypeOnItsUpgradeChainThatTheViewerCanHave)
{
    startEarlyGame();
    core::RuleSet& rules = game().scenario;
    // The type it becomes belongs to another nation, and upgrades on to a type for all.
    rules.unitTypes[0].upgradeTo = 1;
    rules.unitTypes[1].availableTo = 1U << (player().raceId == 1 ? 2 : 1);
    // The chain now runs 0, 1, 2. The walk has to pass over type 1 and go on to type 2, whose mask
    // admits every nation.
    rules.unitTypes[1].upgradeTo = 2;
    rules.unitTypes[2].availableTo = ~0U;
    call([&] { context().announceRules(); });

    open(rules.unitTypes[0].lorecodexKey);
    std::vector<int> targets;
    for (const engine::Link& link : codex().canvas().links())
        targets.push_back(link.id);
    EXPECT_THAT(targets, testing::Contains(index().pageFor(2, Category::UnitType)));
    EXPECT_THAT(targets, testing::Not(testing::Contains(index().pageFor(1, Category::UnitType))));
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AnEmptyTitleLineMakesAConceptAndAnUnwrittenOneKeepsItsDescriptionButton)
{
    // A section's first line is its title. The blank line under GCON_Untitled is therefore an
    // empty title and still makes a concept, while GCON_Unwritten has no section of its own, only
    // a description, and becomes a placeholder.
    userFolder.write("Text/Lorecodex.txt", "#GAME_CONCEPTS_KEYS\nGCON_Untitled\nGCON_Unwritten\n\n"
                                           "#GCON_Untitled\n\nNot read.\n\n#DESC_GCON_Unwritten\nTo come.\n");
    startEarlyGame();
    const LorecodexPage* untitled = index().page(index().pageIndexByKey("GCON_Untitled"));
    ASSERT_TRUE(untitled);
    EXPECT_EQ(untitled->category(), Category::Concept);
    EXPECT_EQ(untitled->title(), "");

    open("GCON_Unwritten");
    const LorecodexPage& unwritten = *index().page(codex().currentPage());
    ASSERT_EQ(unwritten.category(), Category::Placeholder);
    EXPECT_THAT(unwritten.description(), testing::ElementsAre("To come."));
    // Counts black pixels where the large picture would stand, 130 by 130 from 522, 48. A black
    // square there would make all 16900 of them black.
    int black = 0;
    for (int y = 48; y < 48 + 130; ++y) {
        for (int x = 522; x < 522 + 130; ++x)
            black += codex().canvas().getPixel({x, y}) == 0;
    }
    EXPECT_LT(black, 130 * 130) << "no large picture, not even the black square";
    // The button's corner is at 535, 222 in the window, and 51, 8 is a point on its face.
    driver.click(codex().position() + engine::Point{535 + 51, 222 + 8});
    EXPECT_TRUE(unwritten.showingDescription) << "the button is there, though the page draws alike";
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, TheDescriptionButtonWritesItsCaptionOnItsFace)
{
    startEarlyGame();
    open("GCON_Cities");
    ASSERT_FALSE(index().page(codex().currentPage())->description().empty());
    // Finds the button by its type, visibility and place, and gives null when none is shown there.
    // It is looked up anew on each use, so no pointer is kept across the click that changes the
    // page.
    const auto button = [&]() -> const engine::PushButton* {
        for (engine::Widget* child : codex().children()) {
            const auto* pushButton = dynamic_cast<const engine::PushButton*>(child);
            if (pushButton && pushButton->isShown() && pushButton->position() == engine::Point{535, 222})
                return pushButton;
        }
        return nullptr;
    };
    // Follows button() without a check, so an ASSERT_TRUE(button()) has to come before each count.
    const auto inkedPixels = [&] {
        const engine::Canvas& face = button()->canvas();
        int inked = 0;
        for (int y = 0; y < face.height(); ++y) {
            // The mask drops the top bit, which carries no colour in a 5-5-5 pixel, so that 0x8000
            // counts as black just as 0 does.
            for (int x = 0; x < face.width(); ++x)
                inked += (face.getPixel({x, y}) & 0x7FFF) == 0; // the caption is written in black
        }
        return inked;
    };
    ASSERT_TRUE(button());
    EXPECT_EQ(button()->caption(), codex().labels()[PediaLabel::More]);
    EXPECT_GT(inkedPixels(), 10) << "the caption is drawn, not only kept as a hint";

    driver.click(codex().position() + engine::Point{535 + 51, 222 + 8});
    ASSERT_TRUE(index().page(codex().currentPage())->showingDescription);
    ASSERT_TRUE(button());
    EXPECT_EQ(button()->caption(), codex().labels()[PediaLabel::Less]);
    EXPECT_GT(inkedPixels(), 10);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AnImprovementWithoutPicturesShowsItsSmallSheetIconLarge)
{
    // This file has to be in place before the game starts. It lists no picture for any
    // improvement, which leaves the sheet icon as the only source.
    userFolder.write("Text/PediaIcons.txt", "#ICON_NOTHING\n");
    startEarlyGame();
    const int improvement = 0;
    open(game().scenario.buildings[improvement].lorecodexKey);
    const engine::Sprite* small = context().screens().city->improvementIcon(improvement, false);
    ASSERT_TRUE(small && *small);

    // The sheet icon, fitted to 128 pixels, with its corner 7 pixels above and left of the picture's place.
    engine::Canvas expected(engine());
    // Made as large as the codex canvas, so that the same coordinates mean the same place on both.
    expected.create(codex().canvas().size());
    const engine::Point corner{522 - 7, 48 - 7};
    // The scale is 128 over the icon's longer side, which keeps its proportions: a longer side of
    // 32 pixels would be drawn four times as large.
    small->drawScaled(expected, corner, {128, 128, std::max(small->width(), small->height())});
    int compared = 0;
    int alike = 0;
    for (int y = corner.y; y < corner.y + 128; ++y) {
        for (int x = corner.x; x < corner.x + 128; ++x) {
            // A pixel still 0 here was either left clear by the icon or is black, and the two
            // cannot be told apart. Both are skipped, so the page's background is not compared.
            if (expected.getPixel({x, y}) == 0)
                continue;
            ++compared;
            alike += expected.getPixel({x, y}) == codex().canvas().getPixel({x, y});
        }
    }
    // Without this check an icon that drew nothing would pass, with 0 pixels alike out of 0.
    ASSERT_GT(compared, 0);
    EXPECT_EQ(alike, compared);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, ASmallPictureWithClearPixelsStandsOnAPlateInsideItsFrame)
{
    startEarlyGame();
    open("MENU_Main");
    constexpr std::uint32_t kUnitFrame = 0x001F;
    engine::Canvas square(engine());
    square.create({36, 36});
    // The icon is drawn on a canvas of its own at 0, 0, so nothing else on the page can add pixels
    // of the frame's colour.
    call([&] { index().page(index().pageFor(0, Category::UnitType))->drawSmallIcon(codex(), {0, 0}, square); });
    // The two-pixel rim keeps the unit pages' frame colour; inside it nothing shows that colour, though the unit's
    // picture leaves most of its square clear.
    int rim = 0;
    int inside = 0;
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
            const bool onRim = x < 2 || y < 2 || x >= 34 || y >= 34;
            const bool isFrame = square.getPixel({x, y}) == kUnitFrame;
            (onRim ? rim : inside) += isFrame;
        }
    }
    // The rim is the 36 by 36 square less the 32 by 32 inside it: 1296 - 1024 = 272 pixels, all of
    // which must have the frame colour.
    EXPECT_EQ(rim, 36 * 36 - 32 * 32);
    EXPECT_EQ(inside, 0);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AMenuHighlightsTheInitialOfItsOwnChoiceOnlyNotTheLastMenus)
{
    startEarlyGame();
    // The alphabet's letters in the initial's colour.
    const auto highlighted = [&] {
        int count = 0;
        // The area spans the whole letter grid: 224 rows make seven lines of 32, and 80 columns
        // make four cells of 20.
        for (int y = 384; y < 608; ++y) {
            for (int x = 548; x < 628; ++x)
                count += codex().canvas().getPixel({x, y}) == 0x01D7U; // blue, in the screen's 5-5-5 format
        }
        return count;
    };
    open("TECH_Iron_Working");
    driver.click(codex().position() + engine::Point{558, 384 + 32 * 3 + 16});
    ASSERT_EQ(codex().currentPage(), index().pageFor(Menu::Technologies));
    // Takes the pointer off the letter just clicked, so that the colour counted belongs to the
    // choice and not to the pointer.
    driver.moveTo(codex().position() + engine::Point{300, 40});
    EXPECT_GT(highlighted(), 0) << "the technology chosen at M";

    // The contents have chosen nothing yet, so no letter is theirs.
    driver.press(Key::Up);
    ASSERT_EQ(codex().currentPage(), index().pageFor(Menu::Main));
    EXPECT_EQ(highlighted(), 0);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AnInitialPastZIsAfterTheLetterAndKeepsIt)
{
    // The accented initial is the single byte 0xC9, or 201, where Z is 90. The escape ends at the
    // t, which is no hexadecimal digit.
    userFolder.write("Text/Lorecodex.txt", "#GAME_CONCEPTS_KEYS\nGCON_Alpha\nGCON_Etude\n\n"
                                           "#GCON_Alpha\nAlpha\n\n#GCON_Etude\n\xC9tude\n");
    startEarlyGame();
    open("MENU_Game_Concepts");
    // Z is 25, so column 25 % 4 = 1 and row 25 / 4 = 6, which puts the click at 578, 592 in the
    // window.
    const int i = 'Z' - 'A';
    driver.click(codex().position() + engine::Point{558 + 20 * (i % 4), 384 + 32 * (i / 4) + 16});
    const auto& concepts = dynamic_cast<const MenuPage&>(*index().page(index().pageFor(Menu::GameConcepts)));
    // Bytes compare unsigned: the accented initial lies after Z, so it is chosen and Z stays the letter.
    EXPECT_EQ(codex().menuList().selectedIndex(), 1);
    // An entry was found at or after Z, so the letter stays as clicked. It does not become the
    // initial of the entry selected.
    EXPECT_EQ(concepts.chosenLetter(), 'Z');
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AMenuWithoutALetterComesBackWhereItWasScrolled)
{
    startEarlyGame();
    open("MENU_Technologies");
    const int technologies = codex().currentPage();
    // The list must be longer than what is scrolled past below, or a top row of 5 might not be
    // reachable.
    ASSERT_GT(dynamic_cast<const MenuPage&>(*index().page(technologies)).entries(index()).size(), 20U);
    call([&] { codex().menuList().scrollTo(5); });
    goTo(index().pageFor(Menu::Units));
    EXPECT_EQ(codex().menuList().top(), 0) << "another menu starts at its own place";
    // Both menus share one list widget, so the place of each has to be kept apart from it and
    // restored on return.
    goTo(technologies);
    EXPECT_EQ(codex().menuList().top(), 5);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, AKeyWithoutAPageShowsTheEmptyPageWhichLeadsUpAndCloses)
{
    startEarlyGame();
    open("GCON_Nothing_Of_The_Kind");
    EXPECT_EQ(codex().currentPage(), -1);
    driver.press(Key::Up);
    EXPECT_EQ(codex().currentPage(), index().pageFor(Menu::Main)) << "up from no page is the contents";
    // Asks for no page directly, without a key that fails to match. The window must stay usable
    // and still close by Escape.
    call([&] { codex().openPage(-1); });
    EXPECT_EQ(codex().currentPage(), -1);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, TheHandShowsOverALinkWithoutTheArtCursorsAndHeldKeysMoveNothing)
{
    startEarlyGame();
    // With the art cursors off, the pointer's shape can be read from systemCursor().
    game().game.preferences.clear(rules::Preference::ArtCursor);
    open("MENU_Main");
    // The condition is tested before each step, so the contents page, already open, is tried
    // first. If no page has a link, the loop runs out and the check below stops the test.
    for (int page = 0; page < index().pageCount() && codex().canvas().linkSpots().spots().empty(); ++page)
        goTo(page);
    // This is a copy, so it outlasts the drawing of other pages.
    const auto links = codex().canvas().linkSpots().spots();
    ASSERT_FALSE(links.empty());
    const engine::Point corner = codex().position();
    driver.moveTo(corner + links.front().area.centre());
    EXPECT_EQ(codex().systemCursor(), platform::Cursor::Hand);
    driver.moveTo(corner + engine::Point{558, 384 + 16});
    EXPECT_EQ(codex().systemCursor(), platform::Cursor::Arrow) << "the letters are no link";

    goTo(index().pageIndexByKey("TECH_Bronze_Working"));
    const int bronze = codex().currentPage();
    goTo(index().pageIndexByKey("TECH_Iron_Working"));
    const int iron = codex().currentPage();
    // Left with Shift and Up with Control must not act as the plain arrows do. The plain Left
    // afterwards reaches bronze, which shows that they left the history alone as well.
    for (const engine::KeyCode held : {engine::withShift(Key::Left), engine::withControl(Key::Up)}) {
        driver.press(held);
        EXPECT_EQ(codex().currentPage(), iron);
    }
    driver.press(Key::Left);
    EXPECT_EQ(codex().currentPage(), bronze);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST_F(LorecodexTest, ALetterPastEveryEntrySelectsTheLastAndOnAnEmptyMenuNothing)
{
    startEarlyGame();
    // Without luxuries their menu lists nothing.
    for (core::Good& good : game().scenario.goods) {
        // The goods are moved to another type and not removed, so the rule set keeps its size and
        // only the luxury menu becomes empty.
        if (good.isLuxury())
            good.type = core::GoodType::Bonus;
    }
    call([&] { context().announceRules(); });
    const auto clickLetter = [&](char letter) {
        const int i = letter - 'A';
        driver.click(codex().position() + engine::Point{558 + 20 * (i % 4), 384 + 32 * (i / 4) + 16});
    };

    open("MENU_Main");
    clickLetter('Z');
    const int main = index().pageFor(Menu::Main);
    ASSERT_EQ(codex().currentPage(), main);
    const auto& contents = dynamic_cast<const MenuPage&>(*index().page(main));
    const std::vector<int> entries = contents.entries(index());
    ASSERT_EQ(entries.size(), 12U);
    // The reference serves for both menus below, as they show their entries in this same list.
    const OwnerDrawList& list = codex().menuList();
    EXPECT_EQ(list.selectedIndex(), 11);
    EXPECT_EQ(list.top(), 0) << "twelve entries need no scrolling";
    // No title begins with Z or a later letter, so the choice falls back to the last entry, number
    // 11 of 0 to 11. The letter then becomes that entry's initial instead of staying Z.
    EXPECT_EQ(contents.chosenLetter(), initialOf(index().page(entries.back())->title()));

    const int luxuries = index().pageFor(Menu::LuxuryGoods);
    goTo(luxuries);
    clickLetter('M');
    EXPECT_EQ(codex().currentPage(), luxuries);
    EXPECT_TRUE(dynamic_cast<const MenuPage&>(*index().page(luxuries)).entries(index()).empty());
    // With no entries there is no last one to fall back to, so nothing is selected and the page
    // stays open.
    EXPECT_EQ(list.selectedIndex(), -1);
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !codex().isShown(); }));
}

TEST(LorecodexTexts, LinesBeginningWithACaretStartParagraphs)
{
    const std::vector<std::string_view> lines{"A", "B", "^C", "D", "^^E"};
    // A and B are joined by a space until ^C opens a new paragraph. Only one caret is taken off,
    // so ^^E keeps its second as text.
    EXPECT_EQ(joinParagraphs(lines, false), (std::vector<std::string>{"A B", "C D", "^E"}));
    EXPECT_EQ(joinParagraphs({"Title"}, true), std::nullopt) << "a concept with only its title";
}

TEST(LorecodexTexts, OnlyABonusFromNoughtUpHasAPlus)
{
    EXPECT_EQ(signedFigure(0), "+0");
    EXPECT_EQ(signedFigure(2), "+2");
    EXPECT_EQ(signedFigure(-10), "-10");
}

TEST(LorecodexOrder, TitlesSortWithoutTheirArticleThenByKey)
{
    // The keys run against the titles here, B before A, so the order can only come from the
    // titles.
    const ConceptPage r(Category::Concept, -1, "The Republic", "B");
    const ConceptPage theory(Category::Concept, -1, "Theory", "A");
    const ConceptPage first(Category::Concept, -1, "Same", "a");
    // The titles differ only in case and count as equal, so the keys decide. They too are compared
    // without case: a comes before B, although the byte for B is the smaller.
    const ConceptPage second(Category::Concept, -1, "same", "B");
    EXPECT_TRUE(comparePages(r, theory));
    EXPECT_TRUE(comparePages(first, second));
    EXPECT_FALSE(comparePages(second, first));
}

} // namespace
} // namespace screens
