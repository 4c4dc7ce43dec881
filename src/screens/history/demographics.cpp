/*
 * Works out thirteen figures for each player slot from the cities, the map's tiles and the
 * leaders, and shows the viewer's own with their places beside the five cities of most culture.
 * computeDemographics() takes the raw values from rowValues(), ranks the viewer's slot against the
 * other living ones and fills the list of cities. show() stores that result and the labels before
 * the modal loop starts, and draw() and valueText() only read them, so both members must be filled
 * first. A row's number is its meaning throughout: the sums, the units, the captions and
 * lessIsBetter() must keep the same order.
 */
#include "screens/history/demographics.h"

#include "core/io/text_helpers.h"
#include "core/map/player_set.h"
#include "engine/engine.h"
#include "engine/graphics/gl_overlay.h"
#include "engine/text/substitutions.h"
#include "interface/context.h"
#include "interface/map/city_marks.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/drawing.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using PerSlot = std::array<float, core::kPlayerSlots>;

constexpr std::string_view kLabelSection = "DEMO_WIN";
// These two caps hold a displayed percentage below 100. Row 8, for one, reaches 100 exactly when
// the weighted share in it is 1.
constexpr float kLiteracyCap = 99;
constexpr float kGrowthCap = 99;
/// The city boxes are veiled as the line overlay blends, by an alpha out of 255.
constexpr int kNameVeilAlpha = 50;
constexpr int kBoxVeilAlpha = 25;
constexpr int kOpaqueAlpha = 255;
/// The great cities' rows: 122 apart, each city's name plate reaching 23 below its row's line, the pictures kept
/// left of the wonders' cases and below the panel's top.
constexpr int kRowPitch = 122;
constexpr int kPlateBottom = 23;
constexpr int kCityColumnRight = 222;
constexpr int kFirstRowTop = 70;
/// The small face's capitals rise a pixel above the point at which a line is written: this much lower, a city's
/// name stands inside its veiled band.
constexpr int kNameDrop = 2;
/// The light writing of a city's box keeps a dark edge, so that it reads over the city and the parchment alike.
constexpr Point kNameShadow{1, 1};

/// A translucent fill weighs instead the pixels that stay, in percent.
constexpr int keptPercent(int alpha)
{
    // Adding half of 255 before the division rounds to the nearest percent: alpha 50 gives (5000 +
    // 127) / 255 = 20, so 80 is kept, and alpha 25 gives 10, so 90 is kept.
    return 100 - (alpha * 100 + kOpaqueAlpha / 2) / kOpaqueAlpha;
}

/// Every city's owner and figures, gathered in one walk.
struct Gathered {
    // The divisors of the per-citizen and per-city rows; they are floats so that the shares keep
    // their fractions.
    PerSlot sizes{};
    PerSlot cityCount{};
};

// The divisor is at least 1, so a slot without cities or land gets 0 rather than a division by
// zero.
float share(float part, float whole)
{
    return part / std::max(1.0F, whole);
}

/// The value of each slot in each row.
std::array<PerSlot, Demographics::kRows> rowValues(const rules::GameState& game)
{
    // Indexed by row first and slot second. The whole table starts at zero, so a slot that owns
    // nothing still has a defined value in each row.
    std::array<PerSlot, Demographics::kRows> rows{};
    Gathered gathered;
    PerSlot mood{}, food{}, shields{}, literacy{}, growth{}, harvest{}, goodsWeight{}, output{};
    const core::RuleSet& rules = game.scenario;

    for (const rules::City& city : game.cities) {
        const int owner = city.ownerId;
        // The owner indexes the arrays below, so a city whose owner is outside the slots must be
        // left out before the first sum. Slot 0 is let through here, unlike in the walk over the
        // tiles.
        if (owner < 0 || owner >= core::kPlayerSlots)
            continue;
        const float size = static_cast<float>(city.size);
        const rules::Leader& player = city.owner();
        gathered.sizes[owner] += size;
        gathered.cityCount[owner] += 1;
        // Content citizens weigh 1, happy ones 2 and unhappy ones 0. A city of 10 with 4 happy and
        // 1 unhappy adds 13, which row 0 turns into 50 * 13 / 10 = 65 percent.
        mood[owner] +=
            size + city.countCitizensWithMood(rules::Mood::Happy) - city.countCitizensWithMood(rules::Mood::Unhappy);
        // The food box is scaled by 10000 before the integer division, which keeps most of its
        // precision; a box of 15 at a factor of 10 gives 15000. The lower bound of 1 guards the
        // divisor.
        const int stored = city.foodBox * 10000 / std::max(1, player.costFactor(false));
        // The triangular number of the size, times 10000, plus the scaled food box: size 4 gives 4
        // * 5 / 2 = 10, hence 100000 before the box is added.
        food[owner] += size * (size + 1) * 0.5F * 10000 + static_cast<float>(stored);
        shields[owner] += static_cast<float>(city.shieldsPerTurn);
        // Half the surplus, but at least 1 for a city, so a starving city counts like one that
        // stands still. Row 9 divides the sum by the number of cities.
        harvest[owner] += std::max(1.0F, city.foodSurplus * 0.5F);
        int goods = 0;
        for (int good = 0; good < rules.goodCount(); ++good)
            goods += (city.localGoods >> (good % 32)) & 1U;
        // Weighted by size, so that row 11 becomes an average per citizen. A city of 6 with 2
        // local goods adds 18, and alone it would give 18 / 6 = 3.
        goodsWeight[owner] += size * static_cast<float>(1 + goods);
        output[owner] +=
            static_cast<float>(city.foodSurplus + city.shieldsPerTurn + city.science + city.luxury + city.tax);
        for (int improvement = 0; improvement < std::ssize(rules.buildings); ++improvement) {
            const core::Building& building = rules.buildings[improvement];
            if (!city.hasImprovement(improvement, true))
                continue;
            // A scientific building teaches a part of its city: a wonder the whole, a small wonder
            // half, another building a third. For a city of 12 that is 12, 6 or 4. The parts add
            // up without a limit here, which is why row 5 is capped when it is shown.
            if (building.has(core::CharacterFlag::Scientific))
                literacy[owner] += building.isWonder() ? size : building.isSmallWonder() ? size * 0.5F : size / 3;
            // The flags are tested one by one, so a building with two of them adds two thirds of
            // the city's size.
            for (const core::ImprovementFlag flag :
                 {core::ImprovementFlag::DoublesGrowthRate, core::ImprovementFlag::AllowsSizeLevel2,
                  core::ImprovementFlag::AllowsSizeLevel3}) {
                if (building.has(flag))
                    growth[owner] += size / 3;
            }
            if (building.has(core::WonderFlag::DoubleGrowth))
                growth[owner] += size;
        }
    }

    PerSlot tiles{}, unhealthy{}, polluted{};
    for (const rules::GameTile& tile : game.world.tiles()) {
        const int owner = tile.owner();
        // Only slots from 1 upwards gather land, so slot 0 keeps zero in the rows made from tiles.
        if (owner <= 0 || owner >= core::kPlayerSlots)
            continue;
        tiles[owner] += 1;
        const core::TerrainType terrain = tile.terrain();
        if (terrain == core::TerrainType::FloodPlain || terrain == core::TerrainType::Jungle)
            unhealthy[owner] += 1;
        if (tile.hasPollution())
            polluted[owner] += 1;
    }

    for (int slot = 0; slot < core::kPlayerSlots; ++slot) {
        const rules::Leader& player = game.leader(slot);
        // Rows 2 and 10 read the leader directly and need this test to give a dead player 0. The
        // other rows rest on what was gathered above.
        const bool alive = game.game.livingPlayers.has(slot);
        const float sizes = gathered.sizes[slot];
        float scientific = literacy[slot];
        if (gathered.cityCount[slot] > 0) {
            const bool knowsScientificWonder = std::ranges::any_of(rules.buildings, [&](const core::Building& b) {
                return b.isWonder() && b.has(core::CharacterFlag::Scientific) && player.hasTech(b.requiredTech);
            });
            // Knowing the technology of at least one scientific wonder is worth three percentage
            // points of literacy, once, however many such wonders are known: 3 * 0.01 * sizes,
            // divided by sizes and times 100 in row 5, is 3.
            if (knowsScientificWonder)
                scientific += 3 * 0.01F * sizes;
        }
        rows[0][slot] = 50 * share(mood[slot], sizes);
        rows[1][slot] = food[slot];
        rows[2][slot] = alive ? static_cast<float>(player.totalCityTrade()) : 0;
        rows[3][slot] = shields[slot];
        rows[4][slot] = 100 * tiles[slot];
        rows[5][slot] = 100 * share(scientific, sizes);
        rows[6][slot] = 100 * share(unhealthy[slot], tiles[slot]);
        rows[7][slot] = polluted[slot];
        rows[8][slot] = 20 + 80 * share(growth[slot], sizes);
        // The base is 20, also for a slot without cities. If each city has one building with one
        // growth flag, the share is a third and the value 20 + 26.7 = 46.7.
        rows[9][slot] = share(harvest[slot], gathered.cityCount[slot]);
        rows[10][slot] = alive ? static_cast<float>(player.militaryUnitCount) * 10 / (sizes > 0 ? sizes : 1.0F) : 0;
        // Ten times the military units per citizen: 8 units with 20 citizens give 4. Without
        // citizens the divisor is 1, so 3 units give 30.
        rows[11][slot] = share(goodsWeight[slot], sizes);
        rows[12][slot] = output[slot];
    }
    return rows;
}

} // namespace

// The viewer's place is one more than the number of other living slots that are strictly better,
// so equals share a place: 40 against 50, 40 and 30 is second. The viewer indexes the table
// unchecked and must be a valid slot.
Demographics computeDemographics(const rules::GameState& game, int viewer)
{
    Demographics figures;
    const std::array<PerSlot, Demographics::kRows> values = rowValues(game);
    for (int row = 0; row < Demographics::kRows; ++row) {
        const float own = values[row][viewer];
        int place = 1;
        // Slot 0 is not a rival and is never compared.
        for (int slot = 1; slot < core::kPlayerSlots; ++slot) {
            if (slot == viewer || !game.game.livingPlayers.has(slot))
                continue;
            const float other = values[row][slot];
            place += lessIsBetter(row) ? other < own : other > own;
        }
        // The cap touches only the value that is shown. The place was counted from the uncapped
        // values, so two players above 99 are still told apart.
        const bool capped = row == 5 || row == 8;
        figures.rows[row] = {capped ? std::min(own, row == 5 ? kLiteracyCap : kGrowthCap) : own, place};
    }

    const auto keyOf = [](const rules::City& city) { return city.cultureByPlayer[city.ownerId]; };
    for (const rules::City& city : game.cities) {
        // Insertion into a short sorted list: the city passes each held one that has more culture,
        // or as much culture and a greater size, and takes the first slot after them. On a full
        // tie the newcomer goes in front, so the later city of the walk stands higher. A city that
        // passes all five slots is dropped.
        for (int slot = 0; slot < Demographics::kTopCities; ++slot) {
            const int held = figures.topCities[slot];
            if (held != -1) {
                const rules::City& other = *game.cities.objectAt(held);
                if (keyOf(other) > keyOf(city) || (keyOf(other) == keyOf(city) && other.size > city.size))
                    continue;
            }
            // Moves the rest down by one and lets the last id fall off the end. The loop must stop
            // after the insertion, or the same city would be entered again further down.
            std::shift_right(figures.topCities.begin() + slot, figures.topCities.end(), 1);
            figures.topCities[slot] = city.id;
            break;
        }
    }
    return figures;
}

DemographicsScreen::DemographicsScreen(interface::Context& context) : ImageWidget(context.engine()), m_context(context)
{
    setName("DEMOGRAPHICS");
}

void DemographicsScreen::show()
{
    // Clears the key of an earlier opening, since the early return below would otherwise leave it
    // behind.
    m_closingKey.reset();
    m_labels = m_context.labels().section(kLabelSection, static_cast<int>(Label::Count));
    m_context.playSound(rules::Sound::PageTurn);
    if (setupInRect(Rect::at({}, kScreenSize)) != engine::Status::Ok)
        return;
    centreOnScreen();
    // Computed once per opening, and before the widget is shown, because draw() reads the stored
    // figures.
    m_figures = computeDemographics(m_context.game(), m_context.viewerSlot());
    m_exitButton.place(m_context, *this, [this] { close({}); });
    ImageWidget::show();
    runModal();
    hide();
    reset();
    // The key goes on only after this screen has been taken down. The exchange empties the member
    // first, so it is already clear if the key leads to this screen again.
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

void DemographicsScreen::close(std::optional<engine::KeyCode> passedKey)
{
    // The key is stored before hiding, because show() reads it once its modal loop has ended.
    m_closingKey = passedKey;
    hide();
}

bool DemographicsScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Enter || key == Key::Escape) {
        m_context.playSound(rules::Sound::PageTurn);
        close({});
    } else if (key == key.key && key.key >= Key::F1 && key.key <= Key::F10) {
        // F1 to F10 close the screen and travel on through show(). The key has to equal its own
        // bare key part to get here; any other key is swallowed by the return value.
        close(key);
    }
    return true;
}

// Needs the labels that show() loads, since it indexes them without a check.
std::string DemographicsScreen::valueText(int row) const
{
    const auto label = [this](Label line) -> const std::string& { return m_labels[static_cast<int>(line)]; };
    // The fraction is cut off, not rounded: 65.9 is shown as 65.
    const long long shown = static_cast<long long>(m_figures.rows[row].value);
    const std::string value = std::to_string(shown);
    // A unit after the number may take its grammar ("1 bushel", "2 bushels") through number slot 0.
    const auto counted = [&](Label unit) {
        engine::Substitutions number;
        number.setSubstitutionNumber(0, static_cast<int>(shown));
        return value + " " + number.expandText(label(unit));
    };
    // The cases follow the row order of rowValues(). Rows 1 and 12 have no unit and fall to the
    // default, a bare number.
    switch (row) {
    case 0:
    case 5:
    case 6: return value + " " + label(Label::Percent);
    case 2: return label(Label::Money) + value + " " + label(Label::Millions);
    case 3: return counted(Label::Tons);
    case 4: return counted(Label::Area);
    case 7: return counted(Label::Pollution);
    case 8:
    case 10: return counted(Label::Years);
    case 9: return counted(Label::Harvest);
    case 11: return label(Label::Money) + " " + value + " " + label(Label::PerHead);
    default: return value;
    }
}

void DemographicsScreen::drawTopCity(int slot, int cityId)
{
    rules::GameState& game = m_context.game();
    // The list holds ids, not pointers, so the city is looked up again at each drawing and skipped
    // when there is none.
    rules::City* city = game.cities.objectAt(cityId);
    if (!city)
        return;
    interface::InterfaceArt& art = m_context.art();
    const rules::Leader& owner = city->owner();
    const int y0 = 188 + 122 * slot;
    {
        // A tall city keeps to its own row: its spires stop under the name plate of the city above.
        const int top = slot == 0 ? kFirstRowTop : y0 - kRowPitch + kPlateBottom + 1;
        // The clip lasts for this block only, so the plate and the wonders below are not cut. In
        // slot 1, y0 is 310 and the clip starts at 212, one below the first city's plate bottom at
        // 188 + 23 = 211.
        const engine::Canvas::ClipScope clip(canvas(), Rect{0, top, kCityColumnRight, y0 + kPlateBottom});
        interface::drawOnMap(art, canvas(), *city, {137, y0 - 35});
    }

    const engine::Font& nameFont = m_context.fonts().getFont(10);
    // Half the name's width spreads the plate evenly around x 137. With a name 60 wide, half is
    // 30: the size box spans 79 to 103, the name 103 to 171 and the icons, if any, 171 to 195.
    const int half = nameFont.textWidth(city->name) / 2;
    const bool withIcons = city->hasStatusIcons();
    const int right = withIcons ? 165 + half : 142 + half;
    engine::GlOverlay frame;
    // Without the line overlay only the black frame is missing; the fills and texts below do not
    // depend on it.
    if (frame.begin(canvas()) == engine::Status::Ok) {
        frame.setColour(interface::kBlack);
        frame.setAlpha(kOpaqueAlpha);
        frame.setLineWidth(1);
        const Point corners[] = {{109 - half, y0}, {right, y0}, {right, y0 + 21}, {109 - half, y0 + 21}};
        for (int side = 0; side < 4; ++side)
            frame.drawLine(corners[side], corners[(side + 1) % 4]);
    }
    const engine::Colour second = art.playerColours.secondaryColour(owner);
    canvas().fillRectTranslucent({133 - half, y0, 141 + half, y0 + 10}, interface::kBlack, keptPercent(kNameVeilAlpha));
    canvas().withFont(nameFont)->setTextColours(interface::kWhite, interface::kBlack, kNameShadow);
    canvas().withFont(nameFont)->drawText(city->name, {137 - half, y0 + kNameDrop});
    // A strip one pixel high in the owner's second colour, between the darker name band above and
    // the tinted band below; the three meet at y0 + 10 and y0 + 11.
    canvas().fillRectTranslucent({133 - half, y0 + 10, 141 + half, y0 + 11}, second, keptPercent(kBoxVeilAlpha));
    canvas().fillRectTranslucent({133 - half, y0 + 11, 141 + half, y0 + 21}, engine::Colour::raw(0x24a5),
                                 keptPercent(kBoxVeilAlpha));
    canvas().fillRectTranslucent({109 - half, y0, 133 - half, y0 + 21}, second, keptPercent(kBoxVeilAlpha));
    // The colour of the size tells the sign of the food surplus: growing, starving or standing
    // still.
    const engine::Colour sizeColour = city->foodSurplus > 0   ? interface::kWhite
                                      : city->foodSurplus < 0 ? engine::Colour::raw(0x7c00)
                                                              : engine::Colour::raw(0x7fe0);
    canvas().setTextColours(sizeColour, interface::kBlack, kNameShadow);
    canvas()
        .withFont(m_context.fonts().getFont(16))
        ->drawTextInRect(std::to_string(city->size), {109 - half, y0, 133 - half, y0 + 21});
    if (withIcons) {
        canvas().fillRectTranslucent({141 + half, y0, 165 + half, y0 + 21}, second, keptPercent(kBoxVeilAlpha));
        interface::drawStatusIcons(art, canvas(), *city, {143 + half, y0 + 2});
    }
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    // Counts the icons drawn, not the buildings passed, so the grid has no gaps. Seven stand in a
    // row, 33 apart: the first is at x 230 and y0 - 88, the eighth back at x 230 and y0 - 55.
    int shown = 0;
    for (int improvement = 0; improvement < std::ssize(game.scenario.buildings); ++improvement) {
        if (!game.scenario.buildings[improvement].isWonder() || !city->hasImprovement(improvement, true))
            continue;
        encyclopedia.drawSmallIcon(encyclopedia.pageFor(improvement, interface::PageCategory::Wonder),
                                   {230 + (shown % 7) * 33, y0 + (shown / 7) * 33 - 88}, canvas());
        ++shown;
    }
}

void DemographicsScreen::draw()
{
    const auto label = [this](Label line) -> const std::string& { return m_labels[static_cast<int>(line)]; };
    // The background comes first, as it would cover whatever was drawn before it.
    m_context.art().picture(kBackgroundFile).drawSolid(canvas(), {});
    canvas().setTextColours(interface::kBlack);
    for (const auto& [line, at] : {std::pair{Label::TopCities, Point{122, 35}}, {Label::Title, Point{576, 35}}})
        canvas().withFont(m_context.fonts().heading())->drawText(core::spaceOutText(label(line), ' ', 2), at);
    for (int slot = 0; slot < Demographics::kTopCities; ++slot) {
        if (m_figures.topCities[slot] != -1)
            drawTopCity(slot, m_figures.topCities[slot]);
    }
    // Holds for the rest of the method, so the place heading and the table share one font.
    const engine::Canvas::FontScope font(canvas(), m_context.fonts().getFont(10));
    canvas().setTextColours(engine::Colour::raw(0x7c00));
    canvas().drawTextCentredAt(label(Label::Place), {922, 110});
    for (int row = 0; row < Demographics::kRows; ++row) {
        const Demographics::Row& figures = m_figures.rows[row];
        const int y = 152 + 42 * row;
        // Only the caption changes colour for a first place; black is set again before the value
        // and the place are written.
        canvas().setTextColours(figures.place == 1 ? engine::Colour::raw(0x01d7) : interface::kBlack);
        canvas().drawTextCentredAt(m_labels[static_cast<int>(Label::FirstRow) + row], {620, y});
        canvas().setTextColours(interface::kBlack);
        // A row still at its default place of -1 shows its caption alone.
        if (figures.place != -1) {
            canvas().drawTextCentredAt(valueText(row), {798, y});
            canvas().drawTextCentredAt(std::to_string(figures.place), {922, y});
        }
    }
}

} // namespace screens
