#pragma once

#include "core/map/tile_pos.h"
#include "engine/widgets/scroll_bar.h"
#include "interface/style/interface_art.h"
#include "screens/advisors/advisor_page.h"
#include "screens/advisors/military_lists.h"
#include "screens/common/label_section.h"

namespace screens {

/// The lines of the military advisor's labels that it shows.
enum class MilitaryLabel {
    Of = 1,
    Compare = 3,
    AtWar,
    AtPeace,
    List,
    Cities,
    Types,
    Or,
    NoneCompared,
    CannotSee = 12,
    TurnsLeft,
    GoldPerTurn = 15,
    Disband,
    Fortify,
    UpgradeTo,
    Open,
    Gold,
    Close,
    Units,
    FreeSupport,
    SupportCost,
    Title,
    Leaders,
    Encyclopedia = 32,
    OursAbroad,
    OurPeopleAbroad,
    TheirsBefore,
    TheirsAfter,
    TheirPeopleAfter,
    Count,
};

/// What the pointer is over: a unit or a city, by id; -1 for none.
struct MilitaryTarget {
    int unit = -1;
    int city = -1;

    bool operator==(const MilitaryTarget&) const = default;
};

/// The local player's forces beside those of another nation: the unit types or the cities of each, with their units,
/// the great leaders, and the units that serve a nation not their own.
class MilitaryAdvisorScreen final : public AdvisorPage {
public:
    static constexpr int kRows = 6;

    explicit MilitaryAdvisorScreen(AdvisorScreen& screen);

    /// -1 for none.
    int comparedPlayer() const { return m_compared; }
    const military::Lists& lists() const { return m_lists; }
    MilitaryTarget hitTest(engine::Point at) const;
    /// Where a unit or the city's build stands in the lists as last drawn; empty when it is not shown.
    engine::Rect iconRect(const MilitaryTarget& target) const;

    void loadArt() override;
    void forgetGame() override;
    void prepare() override;

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    void onMouseWheel(int delta, engine::Point at) override;

private:
    using Side = military::Side;
    struct Spot;
    struct IconSpot {
        engine::Rect area;
        MilitaryTarget target;
    };

    int adviceSubject() const override { return m_compared; }
    void gather();
    const std::vector<military::Row>& rowsOf(Side side) const;
    int& firstRow(Side side);
    int firstRow(Side side) const;
    int& rowScroll(Side side, int row);
    int rowScroll(Side side, int row) const;
    std::optional<int> spotAt(engine::Point at) const;
    bool isCompared(Side side) const { return side == military::Compared; }
    /// Lays out the icons of a row as drawn; answers how many are left out.
    int layOutRow(Side side, int row, std::vector<IconSpot>& spots) const;
    void updateBars();
    void hideRowBars();

    void drawHeaders();
    void drawStatistics();
    void drawListHeaders();
    void drawLeaders();
    void drawBoxes();
    void drawList(Side side);
    void drawRow(Side side, int row);
    void drawTerritory();

    void chooseComparedPlayer();
    void closeAndCentre(core::TilePos pos);
    void unitMenu(engine::Point at, rules::Unit& unit);
    void setShowCities(Side side, bool cities);

    LabelSection<MilitaryLabel> m_labels;
    military::Lists m_lists;
    int m_compared = -1;
    std::array<bool, military::kSides> m_showCities{true, false};
    std::array<int, military::kSides> m_cityTop{};
    std::array<int, military::kSides> m_typeTop{};
    /// By side: the offsets of the city rows, then of the type rows.
    std::array<std::array<std::array<int, kRows>, 2>, military::kSides> m_rowScroll{};
    std::array<int, military::kBoxes> m_boxScroll{};
    std::array<std::array<int, kRows>, military::kSides> m_rowMax{};
    std::array<engine::ScrollBar, military::kSides> m_listBars;
    std::array<std::array<engine::ScrollBar, kRows>, military::kSides> m_rowBars;
    std::array<engine::ScrollBar, military::kBoxes> m_boxBars;
    std::array<int, military::kBoxes> m_boxMax{};
    MilitaryTarget m_hovered;
    MilitaryTarget m_crossHairFor;
    std::optional<int> m_hoveredToggle;
    bool m_compareHovered = false;
};

} // namespace screens
