#include "screens/encyclopedia/lorecodex.h"

#include "engine/engine.h"
#include "rules/game/game_state.h"
#include "screens/encyclopedia/encyclopedia.h"
#include "screens/encyclopedia/lorecodex_pages.h"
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
        call([this, key = std::string(key)] { codex().openPageByKey(key); });
        driver.waitFor("LORECODEX");
    }
    void goTo(int page)
    {
        call([this, page] { codex().openPage(page); });
    }
};

TEST_F(LorecodexTest, EveryPageOpensWithItsTextsAndEveryLinkLeadsToAPage)
{
    startEarlyGame();
    open("MENU_Main");
    for (int page = 0; page < index().pageCount(); ++page) {
        goTo(page);
        ASSERT_EQ(codex().currentPage(), page);
        const LorecodexPage& shown = *index().page(page);
        SCOPED_TRACE(shown.key());
        EXPECT_NE(shown.category(), Category::Placeholder);
        if (!isMenu(shown.category()))
            EXPECT_FALSE(shown.overview().empty());
        EXPECT_LE(codex().canvas().links().size(), Lorecodex::kMostLinks);
        for (const engine::Link& link : codex().canvas().links()) {
            if (link.id == engine::Link::kTextTarget)
                EXPECT_GE(index().pageIndexByKey(link.text), 0) << link.text;
            else
                EXPECT_TRUE(index().page(link.id)) << link.id;
        }
    }
}

} // namespace
} // namespace screens
