#pragma once

#include "interface/style/interface_art.h"
#include "interface/style/sheet.h"
#include "screens/advisors/advisor_page.h"
#include "screens/advisors/science_layout.h"
#include "screens/common/label_section.h"

#include <map>

namespace screens {

/// The lines of the era buttons' labels: the caption and the text of the button back, then of the one forward.
enum class TechButtonLabel { Count = 6 };

/// Where a technology stands for the player whose chart is shown.
science::BoxStatus techStatus(const rules::Leader& shown, int tech, bool onPath);

/// The technology chart, one era at a time. A click lays the research path to a technology, with Shift it adds to it.
/// A thief who has reached another nation's library picks here what to carry home.
class ScienceAdvisorScreen final : public AdvisorPage {
public:
    explicit ScienceAdvisorScreen(AdvisorScreen& screen);

    /// Until `endTheft`, the chart is the victim's, and a click steals.
    void beginTheft(const rules::Leader& thief, const rules::City& target);
    void endTheft();
    int shownEra() const { return m_shownEra; }
    /// The technology whose box holds the point; -1 for none.
    int techAt(engine::Point at) const;
    engine::Rect boxRect(int tech) const;

    const engine::Sprite& background() override;
    bool mayClose() override;
    void loadArt() override;
    void onRulesLoaded() override;
    void prepare() override;

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    using TechBox = science::TechBox;

    bool isStealing() const { return m_thief >= 0; }
    bool usesCustomRules() const;
    rules::Leader& shownPlayer() const;
    rules::Leader* thief() const;
    bool isShown(int tech) const;
    TechBox boxOf(int tech) const;
    engine::Size customBoxSize(int tech) const;
    /// On the path: its place from 1; else 0.
    int pathOrder(int tech) const { return m_pathOrder[tech]; }

    void countEnabled();
    void refreshMarks();
    void setUpEraButtons();
    void stepEra(int step);
    void chooseTech(int tech);
    void stealChosen(int tech);

    void drawPrerequisiteLines();
    void drawBox(int tech);
    void drawIcons(int tech, engine::Point corner);
    void drawEraName();
    void drawCitizen(int type, engine::Point at);

    LabelSection<TechButtonLabel> m_buttonLabels;
    std::array<engine::Sprite, science::kBoxVariants * science::kBoxStatuses * science::kEras> m_boxes;
    interface::ButtonStates m_eraButtonStates;
    std::array<engine::Sprite, 2> m_arrows;
    engine::Sprite m_optionalMark;
    engine::Sprite m_optionalShadow;
    std::optional<interface::Sheet> m_heads;
    std::map<std::pair<int, int>, engine::Sprite> m_cutHeads;
    std::array<engine::PushButton, 2> m_eraButtons{engine::PushButton(engine()), engine::PushButton(engine())};

    int m_shownEra = 0;
    int m_shownPlayer = -1;
    int m_thief = -1;
    int m_targetCity = -1;
    bool m_choiceMade = false;
    bool m_countsStale = true;
    int m_hoveredTech = -1;
    std::vector<int> m_enabledCounts;
    std::vector<int> m_pathOrder;
};

} // namespace screens
