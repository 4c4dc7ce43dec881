#pragma once

#include "screens/advisors/advisor_page.h"

namespace screens {

/// A column for each of the other leaders, eight at a time. It has no advisor and no tab.
class TovrinAdvisorScreen final : public AdvisorPage {
public:
    explicit TovrinAdvisorScreen(AdvisorScreen& screen) : AdvisorPage(screen, std::nullopt, "TOVRIN_ADVISOR") {}

    /// Which of the other living players has the first column.
    int first() const { return m_first; }

    void loadArt() override;
    void prepare() override;

    void draw() override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    void scrollTo(int first);

    engine::PushButton m_nextButton{engine()};
    engine::PushButton m_previousButton{engine()};
    int m_first = 0;
};

} // namespace screens
