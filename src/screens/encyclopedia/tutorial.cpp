/*
 * Shows a beginner hints as popups whose texts come from a script file. checkSelectedUnit looks at
 * the selected unit and leads to at most one hint: an adviser tests its counter and the map, fills
 * the engine's substitution slots and calls showTopic. The counters and the on/off flag live in
 * the game's tutorial record, while the four loaded words and the counters carried between games
 * live in Tutorial. The introduction of the city screen shows a fixed series of popups instead,
 * and the popup asks Tutorial for the guided topic to draw a line onto the city screen.
 */
#include "screens/encyclopedia/tutorial.h"

#include "ai/player/city_site.h"
#include "core/scenario/rule_set.h"
#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "engine/widgets/desktop.h"
#include "interface/map/main_screen.h"
#include "interface/orders/orders.h"
#include "interface/popups/game_popup.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "screens/city/city_layout.h"

#include <numeric>

namespace screens {
namespace {

using engine::Point;

constexpr std::string_view kVariablesSection = "VARIABLES";
constexpr std::size_t kVariableBuffer = 260;
// The unit's own tile and the eight around it, as a number of tiles in the spiral.
constexpr int kNeighbourhood = 9;
constexpr int kSettlerType = 0;
constexpr int kWorkerType = 1;
constexpr int kOneCitySize = 4;
constexpr int kHills = 5;
constexpr int kMountains = 6;
// Must match the name that the city screen's widget carries, because findVisible looks it up by
// this string. Without a match there is simply no guide line.
constexpr std::string_view kCityScreenName = "city screen";

enum class Variable { River = 1, Lake, Hills, Mountains };

// Parallel to Topic: topicKey uses the enum's value as the index, so a topic that is added or
// moved there needs its key at the same place here. SiteFood is 2 and finds the third entry. The
// array's size is tied to the counters, but a difference in order would go unnoticed and show the
// wrong text.
constexpr std::array<std::string_view, rules::TutorialRecord::kTopics> kTopicKeys{
    "TUT_FIRST_MESSAGE",
    "TUT_GOOD_CITY_SITE_RESOURCES",
    "TUT_GOOD_CITY_SITE_RESOURCES_FOOD",
    "TUT_GOOD_CITY_SITE_RESOURCES_COMMERCE",
    "TUT_GOOD_CITY_SITE_FRESHWATER",
    "TUT_GOOD_CITY_SITE_COASTAL",
    "TUT_FIRST_MOVE",
    "TUT_IRRIGATE",
    "TUT_MINE",
    "TUT_ROAD",
    "TUT_STRATEGIC_RESOURCE",
    "TUT_STRATEGIC_LUXURY",
    "TUT_CONNECT_CITIES",
    "TUT_FIRST_MILITARY_UNIT",
    "TUT_ONE_CITY",
    "TUT_CIVIL_DISORDER",
    "TUT_SHIP",
    "TUT_AIR_UNIT",
    "TUT_FIRST_CITY_MANAGEMENT",
    "TUT_PRODUCTION_BUTTON",
    "TUT_SHIELDS",
    "TUT_CITIZENS",
};

constexpr auto kGuideRed = engine::Colour::raw(0x7C00);
constexpr int kGuideWidth = 4;

// Returns the first match in spiral order, not the best one. A good matches when it is tradeable,
// is of the wanted kind, and needs either no technology or one that the unit's owner has.
int goodNear(const rules::Unit& unit, bool luxury)
{
    const rules::GameState& state = unit.state();
    const core::RuleSet& rules = state.scenario;
    for (const core::TilePos pos : state.world.spiral(unit.pos, kNeighbourhood)) {
        const int good = state.world.tileAt(pos).resource();
        // Passes over tiles without a good, and numbers outside the rule set, before the number is
        // used as an index.
        if (good < 0 || good >= rules.goodCount())
            continue;
        const core::Good& record = rules.goods[good];
        if (record.isTradeable() && record.isLuxury() == luxury &&
            (record.requiredTech < 0 || unit.leader().hasTech(record.requiredTech)))
            return good;
    }
    return -1;
}

/// A line of the given width, on a canvas that belongs to another widget.
void drawThickLine(engine::Canvas& canvas, Point from, Point to)
{
    // The line is four copies side by side, at offsets -2 to 1. A steep line is shifted sideways
    // and a flat one up and down, because a shift along the line's own direction would not widen
    // it.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    for (int offset = -kGuideWidth / 2; offset < kGuideWidth / 2; ++offset) {
        const Point shift = steep ? Point{offset, 0} : Point{0, offset};
        canvas.drawLine(from + shift, to + shift, kGuideRed);
    }
}

} // namespace

std::string_view topicKey(Topic topic)
{
    return kTopicKeys.at(static_cast<std::size_t>(topic));
}

std::optional<Topic> classifyCitySite(const SiteSummary& site, const rules::TutorialRecord& record)
{
    const std::array values{site.food, site.shields, site.commerce, site.freshWater, site.coast};
    const int sum = std::accumulate(values.begin(), values.end(), 0);
    // The index follows the order of the array, which the switch below relies on: 0 food, 1
    // shields, 2 commerce, 3 fresh water, 4 coast. The first of equal values wins, so food 2 and
    // commerce 2 with the rest at 0 give a sum of 4 and SiteFood.
    int best = static_cast<int>(std::ranges::max_element(values) - values.begin());
    // Stands before the luxury rule takes effect, so a site with a sum of 2 gets no hint even with
    // five luxuries.
    if (sum < 3)
        return std::nullopt;
    constexpr int kResources = 5;
    // More than three luxuries outrank the five scores. Index 5 belongs to no score and reaches
    // the default of the switch.
    if (site.luxuries > 3)
        best = kResources;
    // Adds up the counters of all topics, not just those of city sites. Once the total is 2 or
    // more, the better tiles must at least equal the poor and barren ones: 3 against 4 gives no
    // hint, 4 against 4 passes.
    const int shown = std::accumulate(record.topicCount.begin(), record.topicCount.end(), 0);
    if (site.richTiles + site.foodAndCommerceTiles + site.balancedTiles < site.poorTiles + site.barrenTiles &&
        shown > 1)
        return std::nullopt;
    switch (best) {
    case 0: return Topic::SiteFood;
    // Shields have no topic of their own, so a site that is strongest in them gets a hint only if
    // it counts at least one luxury.
    case 1: return site.luxuries != 0 ? std::optional(Topic::SiteResources) : std::nullopt;
    case 2: return Topic::SiteCommerce;
    case 3: return Topic::SiteFreshWater;
    case 4: return Topic::SiteCoastal;
    default: return Topic::SiteResources;
    }
}

int findStrategicGoodNear(const rules::Unit& unit)
{
    return goodNear(unit, false);
}

int findLuxuryGoodNear(const rules::Unit& unit)
{
    return goodNear(unit, true);
}

/// The tutorial's own popup, which draws the guide line of the city screen's introduction.
class TutorialPopup final : public interface::GamePopup {
public:
    TutorialPopup(interface::Context& context, Tutorial& tutorial) : GamePopup(context), m_tutorial(tutorial) {}

    void draw() override
    {
        GamePopup::draw();
        drawGuideLine();
    }

private:
    // The guide line was painted into the city screen's canvas, so it would outlast the popup if
    // the city were not redrawn. Visibility is tested before the base class does its own reset,
    // and a popup that is not showing causes no redraw.
    void onReset() override
    {
        if (isVisible())
            context().screens().city->redrawCity();
        GamePopup::onReset();
    }

    void drawGuideLine()
    {
        // The topic is set only while introduceCityScreen shows one of its three guided popups, so
        // other popups draw no line.
        const std::optional<Topic> topic = m_tutorial.guidedTopic();
        engine::Widget* found = engine().desktop().findVisible(kCityScreenName);
        auto* cityScreen = found ? found->asImageWidget() : nullptr;
        if (!topic || !cityScreen || !context().game().history.tutorial.guideLinesEnabled)
            return;
        namespace layout = city_layout;
        const engine::Rect& window = windowRect();
        const Point corner = cityScreen->position();
        // The canvas counts from the city screen's corner, so that corner is subtracted from the
        // popup's rectangle. A popup at left 300 with width 400, over a city screen at x 100, has
        // its centre at 400.
        const int centre = window.left + window.width() / 2 - corner.x;
        const int bottom = window.bottom - corner.y;
        Point from{centre, bottom};
        Point to;
        switch (*topic) {
        case Topic::ProductionButton: to = layout::kProductionButton.centre(); break;
        case Topic::Shields:
            from.x += 15;
            to = layout::kShieldsPoint;
            break;
        case Topic::Citizens: {
            const engine::Rect row = layout::citizenRow(1);
            to = {row.left + row.width() / 2, row.top};
            break;
        }
        default: return;
        }
        drawThickLine(cityScreen->canvas(), from, to);
        // The line went into another widget's canvas, so that widget has to be marked for
        // repainting.
        cityScreen->invalidate();
    }

    Tutorial& m_tutorial;
};

Tutorial::Tutorial(interface::Context& context)
    : GameListener(context), m_context(context), m_popup(std::make_unique<TutorialPopup>(context, *this))
{}

// Defined here because the header only declares TutorialPopup, and unique_ptr needs the complete
// type to delete it.
Tutorial::~Tutorial() = default;

rules::TutorialRecord& Tutorial::record() const
{
    return m_context.game().history.tutorial;
}

// The reference points into the game's record, so ++count(topic) changes the game itself.
// Topic::Count has no counter, and at() throws for it.
int& Tutorial::count(Topic topic) const
{
    return record().topicCount.at(static_cast<std::size_t>(topic));
}

// Switching it on and off.

void Tutorial::setActive(bool on)
{
    if (on) {
        // A failed load is not reported from here; the flag just stays off.
        if (!record().active)
            loadTexts();
    } else {
        freeTexts();
    }
}

bool Tutorial::loadTexts()
{
    if (record().active)
        return true;
    engine::SectionTextFile file(m_context.engine());
    file.allocBuffers(kVariableBuffer);
    if (!file.openSection(kTutorialFile, kVariablesSection))
        return false;
    // A section that is short of lines leaves the rest empty: it ends at an empty line or at the next section.
    bool ended = false;
    // variable(number) relies on the file's order: the first line is number 1, the fourth number
    // 4. If the section has only two lines, numbers 3 and 4 become empty instead of keeping words
    // from an earlier load.
    for (std::string& variable : m_variables) {
        const auto line = ended ? std::nullopt : file.nextLine();
        ended = !line || line->empty() || line->starts_with('#');
        variable = ended ? std::string() : std::string(*line);
    }
    record().active = true;
    return true;
}

void Tutorial::freeTexts()
{
    if (!record().active)
        return;
    m_variables = {};
    record().active = false;
}

void Tutorial::onGameEntered(interface::GameOrigin origin)
{
    // Until a game has been left, the carried counters are all zero, so a first new game starts
    // with nothing shown.
    if (origin == interface::GameOrigin::New) {
        // What a beginner has been shown stays shown in their next game.
        record().topicCount = m_carriedCounts;
        return;
    }
    // A game saved with the tutorial on brings its texts back; without them it goes on without the tutorial.
    if (record().active) {
        // loadTexts returns at once while the flag is set, so it is cleared first; otherwise the
        // words would never be read. If the load fails, the flag remains off.
        record().active = false;
        loadTexts();
    }
}

void Tutorial::onGameLeft()
{
    m_carriedCounts = record().topicCount;
    closePopup();
}

// The hints.

void Tutorial::showTopic(Topic topic, bool modeless)
{
    // All popups of the tutorial pass through here, so this one test silences them. Callers fill
    // the substitution slots beforehand, because loading and running happen within this call.
    if (!record().active)
        return;
    m_popup->load(topicKey(topic), {.file = kTutorialFile});
    if (modeless)
        m_popup->addFlags(engine::PopupFlag::Modeless);
    m_popup->run();
}

void Tutorial::closePopup()
{
    if (m_popup->isVisible())
        m_popup->reset();
}

void Tutorial::checkSelectedUnit()
{
    if (!record().active)
        return;
    // Done before the selection is looked at, so an old hint also disappears when no unit is
    // selected.
    closePopup();
    const rules::Unit* unit = m_context.mainScreen().orders().selection.selectedUnit();
    if (!unit)
        return;

    if (unit->type == kSettlerType) {
        if (count(Topic::FirstMessage) == 0) {
            showTopic(Topic::FirstMessage, true);
            ++count(Topic::FirstMessage);
        } else {
            adviseCitySite(*unit);
        }
    } else if (unit->type == kWorkerType) {
        // After the first lesson, the chain stops at the first adviser that returns true. A Worker
        // therefore gets at most one hint per call, and the order of the calls is the order of
        // priority.
        if (count(Topic::FirstMove) == 0) {
            showTopic(Topic::FirstMove, true);
            ++count(Topic::FirstMove);
        } else if (!adviseIrrigation(*unit) && !adviseMine(*unit) && !adviseRoad(*unit) &&
                   !adviseStrategicGood(*unit) && !adviseLuxury(*unit)) {
            adviseConnectingCities(*unit);
        }
    } else if (unit->unitType().attack != 0 && count(Topic::FirstMilitaryUnit) == 0) {
        showTopic(Topic::FirstMilitaryUnit, true);
        ++count(Topic::FirstMilitaryUnit);
    } else {
        // Reached by units without an attack value and, once the military lesson is counted, by
        // those with one. Settlers and Workers do not come here.
        adviseOneCity(*unit);
    }
}

std::optional<std::string> Tutorial::nearestOwnCity(const rules::Unit& unit) const
{
    const rules::GameState& state = unit.state();
    const rules::City* city =
        rules::nearestCity(state, unit.pos, {.owner = unit.owner, .continent = unit.tile().continentId()}).city;
    return city ? std::optional(city->name) : std::nullopt;
}

void Tutorial::adviseCitySite(const rules::Unit& unit)
{
    const int shown = count(Topic::SiteResources) + count(Topic::SiteFood) + count(Topic::SiteCommerce) +
                      count(Topic::SiteFreshWater) + count(Topic::SiteCoastal);
    if (shown >= kSiteHintLimit)
        return;
    ai::CitySiteDetail detail;
    ai::citySiteValue(unit.state(), unit.pos, unit.owner, false, &detail);
    // Filled by position, so this list must keep the field order of SiteSummary.
    const SiteSummary site{detail.food,          detail.shields,   detail.commerce,   detail.freshWaterBonus,
                           detail.coastBonus,    detail.luxuries,  detail.richTiles,  detail.foodAndCommerceTiles,
                           detail.balancedTiles, detail.poorTiles, detail.barrenTiles};
    const std::optional<Topic> topic = classifyCitySite(site, record());
    if (!topic)
        return;
    if (*topic == Topic::SiteFreshWater) {
        // A lake within the nine tiles selects word 2; otherwise word 1, the river, is used
        // without a search for one.
        const bool lake = unit.state().world.lakeNear(unit.pos, kNeighbourhood);
        m_context.engine().substitutions().setSubstitutionText(0, variable(lake ? 2 : 1));
    }
    showTopic(*topic, true);
}

bool Tutorial::adviseIrrigation(const rules::Unit& unit)
{
    if (count(Topic::Irrigate) != 0 || !unit.leader().canTerraformTile(core::Job::Irrigation, unit.pos))
        return false;
    // Without a city to name there is no hint. The counter stays at 0, so a later call can try
    // again.
    const std::optional<std::string> city = nearestOwnCity(unit);
    if (!city)
        return false;
    engine::Substitutions& slots = m_context.engine().substitutions();
    slots.setSubstitutionText(0, *city);
    slots.setSubstitutionText(1, variable(unit.state().world.lakeNear(unit.pos, kNeighbourhood) ? 2 : 1));
    showTopic(Topic::Irrigate, true);
    ++count(Topic::Irrigate);
    return true;
}

bool Tutorial::adviseMine(const rules::Unit& unit)
{
    if (count(Topic::Mine) != 0 || !unit.leader().canTerraformTile(core::Job::Mine, unit.pos))
        return false;
    const int terrain = static_cast<int>(unit.tile().terrain());
    // Only these two terrains have a word for the text: 6 takes word 4, mountains, and 5 takes
    // word 3, hills.
    if (terrain != kHills && terrain != kMountains)
        return false;
    const std::optional<std::string> city = nearestOwnCity(unit);
    if (!city)
        return false;
    engine::Substitutions& slots = m_context.engine().substitutions();
    // The terrain is in slot 0 and the city in slot 1, the reverse of irrigation, which puts the
    // city first.
    slots.setSubstitutionText(0, variable(terrain == kMountains ? 4 : 3));
    slots.setSubstitutionText(1, *city);
    showTopic(Topic::Mine, true);
    ++count(Topic::Mine);
    return true;
}

bool Tutorial::adviseRoad(const rules::Unit& unit)
{
    if (unit.tile().hasCity() || count(Topic::Road) != 0 || !unit.leader().canTerraformTile(core::Job::Road, unit.pos))
        return false;
    const std::optional<std::string> city = nearestOwnCity(unit);
    if (!city)
        return false;
    m_context.engine().substitutions().setSubstitutionText(0, *city);
    showTopic(Topic::Road, true);
    ++count(Topic::Road);
    return true;
}

bool Tutorial::adviseStrategicGood(const rules::Unit& unit)
{
    if (count(Topic::StrategicResource) != 0)
        return false;
    const int good = findStrategicGoodNear(unit);
    if (good < 0)
        return false;
    const core::RuleSet& rules = unit.state().scenario;
    m_context.engine().substitutions().setSubstitutionText(0, rules.goods[good].name);
    // Names the first unit type in the rule set's order that needs the good. If none does, the
    // result is false and the luxury hint gets its turn.
    const auto needs = std::ranges::find_if(rules.unitTypes, [&](const core::UnitType& type) {
        return std::ranges::find(type.requiredGoods, good) != type.requiredGoods.end();
    });
    if (needs == rules.unitTypes.end())
        return false;
    m_context.engine().substitutions().setSubstitutionText(1, needs->name);
    showTopic(Topic::StrategicResource, true);
    ++count(Topic::StrategicResource);
    return true;
}

bool Tutorial::adviseLuxury(const rules::Unit& unit)
{
    if (count(Topic::LuxuryResource) != 0)
        return false;
    const int good = findLuxuryGoodNear(unit);
    if (good < 0)
        return false;
    engine::Substitutions& slots = m_context.engine().substitutions();
    slots.setSubstitutionText(0, unit.state().scenario.goods[good].name);
    const std::optional<std::string> city = nearestOwnCity(unit);
    if (!city)
        return false;
    slots.setSubstitutionText(1, *city);
    showTopic(Topic::LuxuryResource, true);
    ++count(Topic::LuxuryResource);
    return true;
}

bool Tutorial::adviseConnectingCities(const rules::Unit& unit)
{
    // Counts the owner's cities wherever they lie, so two on different continents are enough.
    if (count(Topic::ConnectCities) != 0 || unit.leader().cities().size() < 2)
        return false;
    showTopic(Topic::ConnectCities, true);
    ++count(Topic::ConnectCities);
    return true;
}

bool Tutorial::adviseOneCity(const rules::Unit& unit)
{
    if (count(Topic::OneCity) != 0 || unit.leader().cities().size() != 1)
        return false;
    const rules::GameState& state = unit.state();
    const rules::City* city =
        rules::nearestCity(state, unit.pos, {.owner = unit.owner, .continent = unit.tile().continentId()}).city;
    // The single city must lie on the unit's continent and have at least size 4; at size 3 the
    // lesson waits for a later call.
    if (!city || city->size < kOneCitySize)
        return false;
    m_context.engine().substitutions().setSubstitutionText(0, city->name);
    showTopic(Topic::OneCity, false);
    ++count(Topic::OneCity);
    return true;
}

void Tutorial::noteCivilDisorder(const rules::City& city)
{
    // The first city of any player to fall into disorder gives the lesson, whoever owns it.
    if (count(Topic::CivilDisorder) != 0)
        return;
    m_context.engine().substitutions().setSubstitutionText(0, city.name);
    showTopic(Topic::CivilDisorder, false);
    ++count(Topic::CivilDisorder);
}

void Tutorial::introduceCityScreen()
{
    if (count(Topic::FirstCityManagement) != 0)
        return;
    showTopic(Topic::FirstCityManagement, false);
    ++count(Topic::FirstCityManagement);
    // Must be on before the loop, since drawGuideLine draws nothing without it.
    record().guideLinesEnabled = true;
    for (const Topic topic : {Topic::ProductionButton, Topic::Shields, Topic::Citizens}) {
        // The popup reads this while it draws, so it is set just for the duration of showTopic. It
        // is cleared before the city is redrawn, which leaves a clean screen for the next topic's
        // line.
        m_guided = topic;
        showTopic(topic, false);
        m_guided.reset();
        ++count(topic);
        m_context.screens().city->redrawCity();
    }
}

} // namespace screens
