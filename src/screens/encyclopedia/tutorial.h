#pragma once

#include "interface/context.h"
#include "interface/ports/screens.h"
#include "rules/history/screen_records.h"

#include <array>
#include <memory>
#include <string>

namespace rules {
class Unit;
}

namespace screens {

inline constexpr std::string_view kTutorialFile = "Text\\Tutorial.txt";

/// The topics, in the order of their counters.
enum class Topic {
    FirstMessage,
    SiteResources,
    SiteFood,
    SiteCommerce,
    SiteFreshWater,
    SiteCoastal,
    FirstMove,
    Irrigate,
    Mine,
    Road,
    StrategicResource,
    LuxuryResource,
    ConnectCities,
    FirstMilitaryUnit,
    OneCity,
    CivilDisorder,
    Ship,
    AirUnit,
    FirstCityManagement,
    ProductionButton,
    Shields,
    Citizens,
    Count
};
static_assert(static_cast<int>(Topic::Count) == rules::TutorialRecord::kTopics);

/// The popup script's key of a topic.
std::string_view topicKey(Topic topic);

/// What a city site offers, as the computer players weigh it.
struct SiteSummary {
    int food = 0;
    int shields = 0;
    int commerce = 0;
    int freshWater = 0;
    int coast = 0;
    int luxuries = 0;
    int richTiles = 0;
    int foodAndCommerceTiles = 0;
    int balancedTiles = 0;
    int poorTiles = 0;
    int barrenTiles = 0;
};

/// The site hint that fits, if any: one of the five site topics.
std::optional<Topic> classifyCitySite(const SiteSummary& site, const rules::TutorialRecord& record);

class TutorialPopup;

/// The guide through a beginner's first turns: hints at fixed moments, each shown once, from the tutorial's text file.
/// Its progress is the game's `history.tutorial`; the counters also carry over into the next new game.
class Tutorial final : public interface::Lessons, private interface::GameListener {
public:
    explicit Tutorial(interface::Context& context);
    ~Tutorial() override;

    void setActive(bool on) override;
    void checkSelectedUnit() override;
    void closePopup() override;
    void introduceCityScreen() override;
    void noteCivilDisorder(const rules::City& city) override;

    /// False when the file or its variables cannot be read; the tutorial then stays off.
    bool loadTexts();
    void freeTexts();
    /// 1 names a river, 2 a lake, 3 hills and 4 mountains.
    const std::string& variable(int number) const { return m_variables.at(number - 1); }
    TutorialPopup& popup() { return *m_popup; }
    /// The topic whose guide line is drawn now, if any.
    std::optional<Topic> guidedTopic() const { return m_guided; }

    /// Where the hints of a Settler stop: the counters of the site topics add up to this.
    static constexpr int kSiteHintLimit = 2;

private:
    void onGameEntered(interface::GameOrigin origin) override;
    void onGameLeft() override;

    rules::TutorialRecord& record() const;
    int& count(Topic topic) const;
    void showTopic(Topic topic, bool modeless);
    void adviseCitySite(const rules::Unit& unit);
    bool adviseIrrigation(const rules::Unit& unit);
    bool adviseMine(const rules::Unit& unit);
    bool adviseRoad(const rules::Unit& unit);
    bool adviseStrategicGood(const rules::Unit& unit);
    bool adviseLuxury(const rules::Unit& unit);
    bool adviseConnectingCities(const rules::Unit& unit);
    bool adviseOneCity(const rules::Unit& unit);
    /// The name of the unit's nearest own city on its continent; nothing when it has none.
    std::optional<std::string> nearestOwnCity(const rules::Unit& unit) const;

    interface::Context& m_context;
    std::unique_ptr<TutorialPopup> m_popup;
    std::array<std::string, 4> m_variables;
    std::array<int, rules::TutorialRecord::kTopics> m_carriedCounts{};
    std::optional<Topic> m_guided;
};

/// Whether a known good of that kind lies on or next to the unit: the first such, in spiral order, or -1.
int findStrategicGoodNear(const rules::Unit& unit);
int findLuxuryGoodNear(const rules::Unit& unit);

} // namespace screens
