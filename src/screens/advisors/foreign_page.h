#pragma once

#include "core/map/player_set.h"
#include "engine/widgets/check_list_view.h"
#include "interface/style/interface_art.h"
#include "rules/ports/slots.h"
#include "screens/advisors/advisor_page.h"
#include "screens/advisors/foreign_relations.h"
#include "screens/common/label_section.h"

namespace rules {
struct ForeignAdvisorRecord;
}

namespace screens {

/// The lines of the foreign advisor's labels that it shows.
enum class ForeignLabel {
    AllianceNoteLeft = 8,
    Alliance = 12,
    AgreementsTab = 14,
    TradeTab,
    Title,
    Goods,
    PossibleTrade,
    Embargo,
    AllianceNoteRight,
    War,
    Contact,
    Pact,
    Passage,
    Gracious = 27, ///< To Furious, by the relation's band.
    LeaderOf = 32,
    All,
    None,
    Count = 40,
};

/// The leaders whom the local player has met, on a ring, and the lines of their treaties or their trade. A double
/// click on a leader asks for a meeting.
class ForeignAdvisorScreen final : public AdvisorPage {
public:
    explicit ForeignAdvisorScreen(AdvisorScreen& screen);

    /// Of the leader in a slot 1 to 7, on topic 0 to 2; with slot -1, of one met and a topic drawn at random. False
    /// when there is nobody to speak of.
    bool prepareAdvice(int slot, int topic);
    /// The portrait whose advice has been given since the pointer came onto it; 0 for none.
    int selectedSlot() const;
    foreign::Page page() const;
    /// The leader in a slot; -1 for none.
    int playerIn(int slot) const;

    void loadArt() override;
    void forgetGame() override;
    void prepare() override;
    bool mayClose() override;

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onLeftDoubleClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;

private:
    using Page = foreign::Page;

    void chooseAdvice() override;
    rules::ForeignAdvisorRecord& record() const;
    bool hasMet(int player) const;
    /// The slot under the pointer of a leader whom the player has met; -1 for none.
    int metSlotAt(engine::Point at) const;
    std::span<engine::CheckListView> boxesOf(Page page);
    void showPage(Page page);
    void onFilterChanged();
    void gatherLegend();
    std::string adviceAbout(int player, int topic, rules::Slots& slots);

    void drawCaptions();
    void drawLines();
    void drawPairLine(int slotA, int slotB, engine::Colour colour);
    void drawTriple(const foreign::RelationLine& line, engine::Colour colour);
    void drawPortraits();
    void drawLegend();
    void drawLegendRow(int row, std::string_view caption, engine::Colour colour, bool partlyDotted);
    void drawSelectCaptions();

    LabelSection<ForeignLabel> m_labels;
    engine::Sprite m_mystery;
    engine::Sprite m_selection;
    engine::Sprite m_hover;
    std::array<engine::CheckListView, static_cast<int>(foreign::Agreement::Count)> m_agreementBoxes;
    std::array<engine::CheckListView, static_cast<int>(foreign::TradeLine::Count)> m_tradeBoxes;

    std::array<std::array<int, foreign::kSlots>, foreign::kSlots> m_lineCount{};
    std::array<bool, foreign::kSlots> m_adviceGiven{};
    /// The strongest type that the player has seen of each nation's units; -1 for none.
    std::array<int, core::kPlayerSlots> m_bestUnitType{};
    /// Which of the legend's rows apply at all in this game, by page.
    std::array<bool, static_cast<int>(foreign::Agreement::Count)> m_agreementRows{};
    std::array<bool, static_cast<int>(foreign::TradeLine::Count)> m_tradeRows{};
    int m_adviceTopic = 0;
    int m_hoveredSlot = -1;
    std::optional<Page> m_hoveredTab;
    bool m_allHovered = false;
    bool m_noneHovered = false;
};

} // namespace screens
