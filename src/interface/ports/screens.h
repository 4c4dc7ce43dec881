#pragma once

#include "base/rect.h"
#include "rules/game/game_result.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Canvas;
class Sprite;
} // namespace engine

namespace rules {
class City;
class Leader;
struct Meeting;
} // namespace rules

/// How the interface opens the screens that lie above it, and how they open each other. Each class is the silent form
/// of one group of screens. A call that opens a screen returns when it has been closed. A group that keeps anything
/// of the rules or of the game is also a `GameListener`.
namespace interface {

class CityScreens {
public:
    virtual ~CityScreens() = default;

    virtual void openCity(rules::City& /*city*/) {}
    virtual bool isCityOpen() const { return false; }
    /// Does nothing unless the city screen is open.
    virtual void redrawCity() {}
    virtual void openGovernor(rules::City& /*city*/) {}
    /// Null when there is none.
    virtual const engine::Sprite* improvementIcon(int /*improvement*/, bool /*large*/) { return nullptr; }
};

/// The panorama of a city.
class CityViews {
public:
    virtual ~CityViews() = default;

    virtual void open(rules::City& /*city*/) {}
    /// Does nothing unless it shows this city.
    virtual void redraw(const rules::City& /*city*/) {}
};

enum class Advisor { Domestic, Trade, Military, Foreign, Culture, Science };

class AdvisorScreens {
public:
    virtual ~AdvisorScreens() = default;

    virtual void open(Advisor /*page*/) {}
    /// At the page that was shown last.
    virtual void openCurrent() {}
    virtual void openWonders() {}
    /// Makes way for the city screen, if it is open and its page allows that.
    virtual void closeCurrent() {}
    /// The science advisor, for the player to choose another research queue.
    virtual void chooseResearch() {}
    /// Lets the local player pick one of the victim's technologies, and grants it.
    virtual void stealTechnology(rules::Leader& /*thief*/, rules::City& /*target*/) {}
};

class Negotiations {
public:
    virtual ~Negotiations() = default;

    /// The local player asks for a meeting with that player; for -1 they first choose with whom.
    virtual void openDiplomacy(int /*other*/, bool /*confirmed*/) {}
    /// A computer player has asked for it.
    virtual void receive(const rules::Meeting& /*meeting*/) {}
    virtual bool isOpen() const { return false; }
};

enum class PageCategory {
    Concept,
    BonusGood,
    LuxuryGood,
    StrategicGood,
    Government,
    Improvement,
    Technology,
    WorkerAction,
    Terrain,
    UnitType,
    Wonder,
    SmallWonder,
    Race,
    Menu,
};

class Encyclopedia {
public:
    static constexpr int kNoPage = -1;

    virtual ~Encyclopedia() = default;

    /// The page of a rules record.
    virtual int pageFor(int /*index*/, PageCategory /*category*/) const { return kNoPage; }
    virtual int pageIndexByKey(std::string_view /*key*/) const { return kNoPage; }
    virtual std::string pageTitle(int /*page*/) const { return {}; }
    virtual void openPage(int /*page*/) {}
    /// The page's small framed icon, as its entry in the index shows it.
    virtual void drawSmallIcon(int /*page*/, base::Point /*at*/, engine::Canvas& /*canvas*/) {}
    void openPageByKey(std::string_view key) { openPage(pageIndexByKey(key)); }
};

/// Whether it is on is kept with the game, in `history.tutorial`.
class Lessons {
public:
    virtual ~Lessons() = default;

    virtual void setActive(bool /*on*/) {}
    /// After each selection of a unit in the human turn.
    virtual void checkSelectedUnit() {}
    virtual void closePopup() {}
    virtual void introduceCityScreen() {}
    virtual void noteCivilDisorder(const rules::City& /*city*/) {}
};

class RecordScreens {
public:
    virtual ~RecordScreens() = default;

    virtual void showHistograph() {}
    virtual void showDemographics() {}
    /// True when a book was shown.
    virtual bool showHistoryBook() { return false; }
    virtual void showHallOfFame() {}
    virtual void showCredits() {}
    /// The closing screens, the high score and the hall of fame.
    virtual void showEndOfGame(rules::GameResult /*result*/, int /*winner*/) {}
};

class RewardScreens {
public:
    virtual ~RewardScreens() = default;

    virtual void openPalace(int /*player*/) {}
    /// The most parts that the palace has in any style.
    virtual int largestPalacePartCount() const { return 0; }
    virtual void openSpaceship(bool /*launching*/) {}
    virtual void showWonderSplash(int /*wonder*/, const rules::City& /*city*/) {}
    virtual void showEraSplash(int /*era*/) {}
};

/// The movies, and the window of the volumes.
class MediaScreens {
public:
    virtual ~MediaScreens() = default;

    virtual void playIntroMovie() {}
    virtual void playRaceMovie() {}
    virtual void showAudioPreferences() {}
};

/// All the groups. None is ever null.
struct Screens {
    std::unique_ptr<Encyclopedia> encyclopedia = std::make_unique<Encyclopedia>();
    std::unique_ptr<CityScreens> city = std::make_unique<CityScreens>();
    std::unique_ptr<CityViews> cityView = std::make_unique<CityViews>();
    std::unique_ptr<AdvisorScreens> advisors = std::make_unique<AdvisorScreens>();
    std::unique_ptr<Negotiations> negotiation = std::make_unique<Negotiations>();
    std::unique_ptr<Lessons> tutorial = std::make_unique<Lessons>();
    std::unique_ptr<RecordScreens> records = std::make_unique<RecordScreens>();
    std::unique_ptr<RewardScreens> rewards = std::make_unique<RewardScreens>();
    std::unique_ptr<MediaScreens> media = std::make_unique<MediaScreens>();
};

} // namespace interface
