#include "screens/encyclopedia/encyclopedia.h"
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
    startEarlyGame();
    call([&] { codex().openPageByKey("MENU_Main"); });
    driver.waitFor("LORECODEX");
    shoot("encyclopedia_contents");
    for (const auto& [key, picture] : {std::pair{"GCON_Food", "concept"},
                                       {"MENU_Technologies", "menu"},
                                       {"TECH_Bronze_Working", "technology"},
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
}

} // namespace
} // namespace tour
