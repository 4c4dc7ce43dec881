#include "screens/encyclopedia/encyclopedia.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "screens/encyclopedia/lorecodex.h"
#include "tour/tour.h"

namespace tour {
namespace {

class EncyclopediaTour : public Tour {
protected:
    screens::Lorecodex& codex() { return *screens::lorecodexOf(*context().screens().encyclopedia); }

    void shootPage(std::string_view key, std::string_view picture)
    {
        call([&] { codex().openPageByKey(key); });
        driver.waitFor("LORECODEX");
        shoot("encyclopedia_" + std::string(picture));
    }
};

TEST_F(EncyclopediaTour, OnePageOfEachClass)
{
    startLateGame();
    call([&] { codex().openPageByKey("MENU_Main"); });
    driver.waitFor("LORECODEX");
    shoot("encyclopedia_contents");
    for (const auto& [key, picture] : {std::pair{"GCON_Food", "concept"},
                                       {"MENU_Technologies", "menu"},
                                       {"MENU_Units", "unit_menu"},
                                       {"TECH_Bronze_Working", "technology"},
                                       {"TECH_Gunpowder", "technology_tree"},
                                       {"BLDG_Granary", "improvement"},
                                       {"BLDG_Great_Wall", "wonder"},
                                       {"GOOD_Iron", "good"},
                                       {"GOVT_Monarchy", "government"},
                                       {"PRTO_Archer", "unit"},
                                       {"TFRM_Irrigation", "worker_action"},
                                       {"TERR_Grassland", "terrain"},
                                       {"RACE_Rome", "nation"}}) {
        call([&, key = std::string(key)] { codex().openPageByKey(key); });
        shoot("encyclopedia_" + std::string(picture));
    }

    // A concept's longer text, behind the page's button.
    call([&] {
        codex().openPageByKey("GCON_Cities");
        codex().index().page(codex().currentPage())->showingDescription = true;
        codex().redraw();
    });
    shoot("encyclopedia_description");
    // A letter of the alphabet picks the first entry of a menu that begins with it.
    call([&] { codex().onLeftClick({558, 384 + 32 * 3}); });
    shoot("encyclopedia_letter");
}

TEST_F(EncyclopediaTour, TheTutorial)
{
    startAtTitle();
    chooseFromTitle(interface::TitleChoice::Tutorial);
    dismissUntilPlayersTurn();
    const rules::Unit* settler = interface::selectedUnit(context());
    ASSERT_TRUE(settler);
    // The lesson speaks of grassland by the water: the settler stands on such a tile, by the coast, not in the woods.
    call([&] {
        game().world.setTileTerrain(core::TerrainType::Grassland, settler->pos);
        game().world.finishTerrain();
        context().mainScreen().view().requestRedraw();
        context().mainScreen().refreshMap();
        context().mainScreen().redrawControlPanel();
    });
    shoot("tutorial_first_message");

    rules::City* city = player().createCity(settler->pos);
    ASSERT_TRUE(city);
    // The lesson on shields speaks of the box filling: a few are in it.
    city->shieldsStored = 4;
    // The first city's screen has more to show than a bare start: a luxury, found without a technology, under the
    // city itself, and a few more citizens at work.
    call([&] {
        const core::RuleSet& ruleSet = game().scenario;
        for (int good = 0; good < ruleSet.goodCount(); ++good) {
            if (ruleSet.goods[good].requiredTech == core::kNone && ruleSet.goods[good].isLuxury()) {
                game().world.tileAt(city->pos()).setResource(good);
                break;
            }
        }
        city->addCitizens(2);
        // The trade advisor's news of a first luxury would stand over the lesson.
        player().status.set(rules::PlayerStatus::LuxuryNoticeGiven);
        game().network.rebuildAll(/*blockade=*/false);
        game().network.updateResources();
    });
    call([&] { context().screens().city->openCity(*city); });
    answer("TUT_FIRST_CITY_MANAGEMENT");
    waitForPopup("TUT_PRODUCTION_BUTTON");
    shoot("tutorial_production_button");
    answer("TUT_PRODUCTION_BUTTON");
    waitForPopup("TUT_SHIELDS");
    shoot("tutorial_shields");
}

} // namespace
} // namespace tour
