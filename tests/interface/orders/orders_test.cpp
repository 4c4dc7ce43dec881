/*
 * Builds the human turn that the order and panel tests play in, and the helpers they share. The
 * real screens are replaced by recorders that write a line to `opened` instead of opening, so a
 * test can compare the list of requests. The constructor prepares the world first and starts the
 * turn last, and the turn then runs under the driver while the test sends input.
 */
#include "tests/interface/orders/orders_test.h"

#include "base/math.h"

namespace interface {
namespace {

// Adds a log to a group of screens. The log is a reference to the fixture's `opened`, so the
// recorders write to one shared list in the order of the calls.
template <typename Group>
struct Recorded : Group {
    explicit Recorded(std::vector<std::string>& openedScreens) : log(openedScreens) {}
    void note(const std::string& what, int which) { log.push_back(what + " " + std::to_string(which)); }

    std::vector<std::string>& log;
};

struct RecordedAdvisors : Recorded<AdvisorScreens> {
    using Recorded::Recorded;
    void open(Advisor page) override { note("advisor", base::toInt(page)); }
    // Recorded without a number, which tells it apart from `open` with a given page.
    void openCurrent() override { log.emplace_back("advisors"); }
    void openWonders() override { log.emplace_back("wonders"); }
};

struct RecordedNegotiations : Recorded<Negotiations> {
    using Recorded::Recorded;
    void openDiplomacy(int other, bool) override { note("diplomacy", other); }
};

struct RecordedRecords : Recorded<RecordScreens> {
    using Recorded::Recorded;
    void showHistograph() override { log.emplace_back("histograph"); }
    void showDemographics() override { log.emplace_back("demographics"); }
};

struct RecordedRewards : Recorded<RewardScreens> {
    using Recorded::Recorded;
    void openPalace(int player) override { note("palace", player); }
    void openSpaceship(bool) override { log.emplace_back("spaceship"); }
};

struct RecordedEncyclopedia : Recorded<Encyclopedia> {
    using Recorded::Recorded;
    // Makes a page number that can be read back: category 13 with index 0 gives 13000. Indices
    // stay distinct as long as they are below 1000.
    int pageFor(int index, PageCategory category) const override { return 1000 * base::toInt(category) + index; }
    void openPage(int page) override { note("page", page); }
};

} // namespace

OrdersTest::OrdersTest(base::Size screenSize) : InterfaceRig(screenSize)
{
    // The recorders are in place before the game starts.
    screens.advisors = std::make_unique<RecordedAdvisors>(opened);
    screens.negotiation = std::make_unique<RecordedNegotiations>(opened);
    screens.records = std::make_unique<RecordedRecords>(opened);
    screens.rewards = std::make_unique<RecordedRewards>(opened);
    screens.encyclopedia = std::make_unique<RecordedEncyclopedia>(opened);
    prompter.onCityScreen = [this](rules::City& city) { opened.push_back("city " + city.name); };

    startGame(meadow({60, 60}));
    // Keeps the turn open when no unit is waiting for orders, as is the case right after the
    // set-up.
    game().game.preferences.set(rules::Preference::WaitAtEndOfTurn);
    home = player().createCity(kHome, -1, -1, "Home");
    // Removes whatever units the start gave the player, so that a test has only those it adds.
    for (Unit& unit : player().units())
        unit.remove();
    for (const TilePos pos : game().world.positions())
        player().updateVisibility(pos);
    view().centreOn(kHome);
    // `at` asks the view for the place on the screen, so the view has to be centred first.
    driver.moveTo(at(kHome));
    startTurn();
}

void OrdersTest::startTurn()
{
    // `humanTurn` lasts until the turn ends, and so runs under the driver. Waiting until it
    // listens makes sure that the first key of a test is not lost.
    driver.run([this] { screen->humanTurn(); });
    driver.waitUntil([this] { return orders().turn.isListening(); });
}

core::UnitType& OrdersTest::typeNamed(std::string_view name) const
{
    auto& types = game().scenario.unitTypes;
    // `at` throws for an index out of range. The result can be changed and belongs to the
    // scenario, so a change affects every unit of the type.
    return types.at(core::indexOfName(types, name));
}

rules::Unit& OrdersTest::add(std::string_view type, TilePos pos, int owner) const
{
    return *game().leader(owner).createUnit(core::indexOfName(game().scenario.unitTypes, type), pos);
}

rules::Unit& OrdersTest::select(std::string_view type, TilePos pos)
{
    Unit& unit = add(type, pos);
    orders().selection.selectUnit(&unit);
    // Lets two ticks pass so that the orders code has taken up the new selection before keys
    // arrive.
    driver.pass(2 * Orders::kTickInterval);
    return unit;
}

void OrdersTest::build(rules::City& city, std::string_view improvement) const
{
    city.setImprovement(core::indexOfName(game().scenario.buildings, improvement), true);
}

void OrdersTest::learnEverything() const
{
    // Writes the knowledge directly, so the improvements that come with technologies have to be
    // rebuilt afterwards.
    for (core::PlayerSet& knowers : game().game.techKnownBy)
        knowers.add(kHuman);
    player().rebuildGrantedImprovements();
    for (core::WorkerJob& job : game().scenario.workerJobs)
        job.requiredGoods.fill(core::kNone);
    for (core::UnitType& type : game().scenario.unitTypes)
        type.requiredGoods.fill(core::kNone);
}

void OrdersTest::answer(std::string_view key, int choice)
{
    // `choice` is the id of a line, not its row. The cast throws if the widget of that name is not
    // a popup.
    dynamic_cast<engine::Popup&>(driver.waitFor(key)).list().model().selectById(choice);
    driver.press(Key::Enter);
}

std::vector<std::string> OrdersTest::rowsOf(engine::Widget& menu)
{
    const auto& rows = dynamic_cast<engine::Menu&>(menu);
    std::vector<std::string> texts;
    for (int index = 0; index < rows.itemCount(); ++index)
        texts.emplace_back(rows.itemText(index));
    return texts;
}

void OrdersTest::chooseRow(std::string_view menuName, std::string_view text)
{
    auto& menu = dynamic_cast<engine::Menu&>(driver.waitFor(menuName));
    const std::vector<std::string> rows = rowsOf(menu);
    const auto row = std::ranges::find_if(rows, [&](const std::string& own) { return own.starts_with(text); });
    // A failed assertion only leaves this helper; the calling test goes on.
    ASSERT_NE(row, rows.end()) << text;
    driver.click(menu.localToScreen(menu.rowRect(static_cast<int>(row - rows.begin())).centre()));
}

} // namespace interface
