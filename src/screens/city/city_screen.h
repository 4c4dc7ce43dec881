#pragma once

#include "engine/messages/engine_timer.h"
#include "engine/widgets/scroll_bar.h"
#include "screens/city/city_art.h"
#include "screens/city/city_facts.h"
#include "screens/city/city_texts.h"
#include "screens/city/improvement_list.h"
#include "screens/city/list_panel.h"
#include "screens/city/production_button.h"

#include <variant>
#include <vector>

namespace rules {
class Citizen;
class Unit;
enum class Label;
enum class Sound;
} // namespace rules

namespace screens {

/// The screen on which one city is managed. The map shows through its middle, centred on the city. Of another
/// player's city only the view and the exit respond.
class CityScreen final : public engine::ImageWidget {
public:
    explicit CityScreen(interface::Context& context);

    /// Returns when the player has closed it. If it is open already it is only drawn again.
    void open(rules::City& city);
    /// Null while it is closed. No turn passes while it is open, so the city stays.
    rules::City* city() const { return m_city; }

    void draw() override;

    void onCommand(int id) override;
    bool dispatchKey(engine::KeyCode key, bool down) override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onLeftClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    void onMouseMove(engine::Point at) override;
    void onMouseLeave(engine::Point /*at*/) override { setHighlight({}); }
    void onMouseWheel(int delta, engine::Point at) override;
    void onScroll(int barId, int position) override { onScrollTrack(barId, position); }
    void onScrollTrack(int barId, int position) override;

private:
    enum Command { kProduction = 542, kView = 543, kExit = 545, kNext, kPrevious, kHurry, kDraft };

    /// Whose hint is up: nobody's, a region's, a citizen's or a unit's.
    using HintSubject = std::variant<std::monostate, rules::Label, const rules::Citizen*, const rules::Unit*>;

    /// What the pointer makes stand out.
    struct Highlight {
        std::optional<int> workIndex{};
        /// Whether the citizen who works that tile is framed too.
        bool framesWorker = false;

        bool operator==(const Highlight&) const = default;
    };

    // city_screen.cpp
    void createControls();
    void showCity(rules::City& city);
    void releaseCity();
    void centreMap();
    void stepToCity(CityStep step);
    void refresh();
    void copySurround();
    std::vector<engine::Rect> mapMessageBoxes() const;
    void clearMapMessages();
    void drawCitizenRow();
    void drawGarrisonRow();
    void redrawControls();
    engine::Rect placed(const engine::Rect& area) const { return area.moved(m_origin); }
    engine::Rect citizenRowRect() const;

    // city_screen_input.cpp
    bool takesOrders() const;
    void close(rules::Sound sound);
    void toggleListPanel();
    void onOwnersKey(engine::KeyCode key);
    void clickCitizen(rules::Citizen& citizen, engine::Point at);
    rules::Unit* garrisonUnitAt(engine::Point at) const;
    void hoverMap(engine::Point at);
    void showCitizenHint(rules::Citizen& citizen, engine::Point at);
    void showHintFor(HintSubject subject, std::string_view text, const engine::Rect& area);
    void removeHint();
    void setHighlight(const Highlight& highlight);

    interface::Context& m_context;
    const CityArt m_art;
    const CityTexts m_texts;
    engine::Point m_origin;

    rules::City* m_city = nullptr;
    /// A function key that has closed the screen, and is meant for the map.
    std::optional<engine::KeyCode> m_closingKey;
    int m_garrisonFirst = 0;
    /// The units that the row did not show.
    int m_garrisonCount = 0;
    HintSubject m_hintSubject;
    Highlight m_highlight;
    /// Where the map's messages showed through at the last drawing.
    std::vector<engine::Rect> m_clearedMessages;
    engine::EngineTimer m_messageWatch{engine()};

    ProductionButton m_productionButton;
    engine::PushButton m_viewButton{engine()};
    engine::PushButton m_exitButton{engine()};
    engine::PushButton m_nextButton{engine()};
    engine::PushButton m_previousButton{engine()};
    engine::PushButton m_hurryButton{engine()};
    engine::PushButton m_draftButton{engine()};
    engine::ScrollBar m_garrisonScrollBar{engine()};
    ImprovementList m_improvementList;
    ListPanel m_listPanel;
};

} // namespace screens
