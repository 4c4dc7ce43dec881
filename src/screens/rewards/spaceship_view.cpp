/*
 * Runs the spaceship screen as one blocking call: `open` loads the pictures, takes a snapshot of
 * the parts, loops over frames until the screen closes, then frees the art and does what was asked
 * for on the way out. Each frame also paints a hidden map of the screen, whose pixels hold a part
 * kind or the spot of a button, and the pointer handlers look up there what they are over. A click
 * on a part leads through popups to a change in the cities' plans, after which the snapshot is
 * taken anew.
 */
#include "screens/rewards/spaceship_view.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/map/main_screen.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/sheet.h"
#include "interface/style/widget_sheets.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"
#include "screens/common/paced_loop.h"

#include <fmt/core.h>

#include <array>
#include <numeric>
#include <ranges>

namespace screens {
namespace {

using engine::Colour;
using engine::Key;
using engine::Point;
using engine::Rect;

// Both the period of the loop and the length of a tick, so the fades advance by about one tick a
// frame.
constexpr int kFramePeriod = 32;
constexpr int kFontSize = 14;

constexpr Rect kLaunchButton = Rect::at(783, 469, 151, 67);
// The middle of the launch button: 783 + 75 across and 469 + 33 down.
constexpr Point kLaunchLabel{858, 502};
// Wider and taller than the 32 by 32 picture drawn at its corner, so that the label beside the
// picture takes clicks too.
constexpr Rect kStatusButton = Rect::at(793, 369, 151, 52);
constexpr Point kStatusLabel{833, 369};
constexpr Point kExitBox{952, 718};
constexpr Point kCloseCross{981, 733};
static_assert(kCloseCross.x + interface::kExitBoxCrossCells.size().width <= 1024 &&
                  kCloseCross.y + interface::kExitBoxCrossCells.size().height <= 768,
              "the cross must stay inside the screen's corner");
// Each heading stands one row step above the first row of its group: 511 + 25 is 536, where kind 0
// begins.
constexpr Point kFlightHeading{241, 511};
constexpr Point kQuartersHeading{736, 77};
constexpr Point kPowerHeading{736, 255};

// The table.
constexpr int kRowStep = 25;
constexpr int kNameGap = 13;
// One pixel larger than the bar on every side, which leaves a border around it.
constexpr Rect kBarGround = Rect::at(0, 2, 142, 8);
constexpr Point kBar{1, 3};
constexpr int kBarLength = 140;
constexpr int kBarHeight = 6;
constexpr int kRowText = 155;
// The gap between name and bar plus the offset of the status text, 13 + 155. Added to the widths
// of both texts it spans the whole row.
constexpr int kRowTextGap = 168;
// Half the width of the bar's ground, so the line about a missing technology is centred where the
// bar would be.
constexpr int kMissingTechCentre = 71;

// In 5-5-5.
constexpr Colour kCompleteText = Colour::raw(0x7b81);
constexpr Colour kOrdinaryText = Colour::raw(0x2239);
constexpr Colour kBuiltText = Colour::raw(0x0bc3);
constexpr Colour kBarWithProgress = Colour::raw(0x6566);
constexpr Colour kBarWithout = Colour::raw(0x3190);
constexpr Colour kBarCover = Colour::raw(0x18c8);

struct Rgb {
    float red, green, blue;
};
// The label colours of a part that is built or assigned to a city; the free pair is for a part
// that no city has taken up.
constexpr Rgb kTakenBase{232, 101, 34};
constexpr Rgb kTakenHighlight{255, 194, 98};
constexpr Rgb kFreeBase{68, 140, 203};
constexpr Rgb kFreeHighlight{0, 255, 255};

// Moves each channel in a straight line, from `from` at share 0 to `to` at share 1, and drops the
// fraction. Halfway between the two free colours red is 34, green 197 (from 197.5) and blue 229.
Colour mixed(Rgb from, Rgb to, float share)
{
    const auto channel = [&](float a, float b) { return static_cast<int>(a + (b - a) * share); };
    return Colour::rgb(channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue));
}

// Ticks of the fades.
constexpr int kFadeInTicks = 8;
constexpr int kFadeOutTicks = 16;

/// Where a kind's row begins: the left edge of its bar.
constexpr Point rowPlace(int kind)
{
    // The kind itself is multiplied, not its place within the group, so the offsets make up for
    // the kinds before it. Kinds 0 to 3 start at height 536, kind 4 at 180 + 100 = 280 and kind 6
    // at -48 + 150 = 102.
    if (kind < 4)
        return {170, 536 + kRowStep * kind};
    if (kind < 6)
        return {665, 180 + kRowStep * kind};
    return {665, -48 + kRowStep * kind};
}

/// The single kind that a picture shows, or -1 for several.
int singleKind(const ShipPicture& picture)
{
    // The index of the only bit that is set: a mask of 16 gives kind 4.
    return std::has_single_bit(picture.kinds) ? std::countr_zero(picture.kinds) : -1;
}

bool isClickable(int picture)
{
    // Picture 13 shows several kinds and has no single kind to be clicked for anyway; this test is
    // what keeps picture 12, of kind 9 alone, out of the hit map.
    return picture < kFirstUnclickedShipPicture || picture > kLastUnclickedShipPicture;
}

/// The keys that close the screen and then go on to the map: F1 to F9 and F11.
bool isPassedOn(engine::KeyCode key)
{
    // The range test relies on F1 to F9 having consecutive key values.
    return (key.key >= Key::F1 && key.key <= Key::F9) || key.key == Key::F11;
}

} // namespace

/// What one opening loads, and its closing frees.
struct SpaceshipView::Art {
    explicit Art(engine::Engine& engine) : hitMap(engine) {}

    engine::Sprite background;
    // Shares its indices with `kShipPictures`.
    std::array<engine::Sprite, kShipPictures.size()> pictures;
    engine::Sprite bar;
    std::array<engine::Sprite, kLaunchButtonCells.count> launch;
    std::array<engine::Sprite, kShipStatusCells.size()> status;
    /// For each pixel of the screen: a part kind, one of the spots, or `kNothing`.
    engine::Canvas hitMap;
};

SpaceshipView::SpaceshipView(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_labels(context.labels(), "SPACESHIP")
{
    setName("SPACESHIP");
}

SpaceshipView::~SpaceshipView() = default;

void SpaceshipView::open(bool launching)
{
    m_closingKey.reset();
    m_cityToOpen = -1;
    m_launching = launching;
    m_context.playSound(rules::Sound::PageTurn);
    if (!hasDrawnSpaceship(m_context.viewer()) || !loadArt()) {
        // Rules without the ten one-part kinds never make a complete ship.
        releaseArt();
        m_context.playSound(rules::Sound::PageTurn);
        return;
    }
    m_animations = {};
    refresh();
    // Without a launch a complete ship is not shown at all; the call ends here before the loop
    // starts.
    if (!launching && isComplete()) {
        releaseArt();
        return;
    }
    run();

    // A complete ship leaves with the launch sound that `onCommand` plays, so the page turns only
    // for an incomplete one.
    const bool complete = isComplete();
    releaseArt();
    if (!complete)
        m_context.playSound(rules::Sound::PageTurn);
    m_context.mainScreen().redraw();
    // Passed on only after the loop has ended and the main screen has been redrawn, so that the
    // key acts on the map and not on this screen.
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
    // Set by `switchProduction` when the player asks to see a city. The ship is opened again after
    // the city screen returns, with a new snapshot that takes in whatever was changed there. The
    // member is cleared first, so the second opening starts without a city.
    if (rules::City* city = m_context.game().cities.objectAt(std::exchange(m_cityToOpen, -1))) {
        m_context.screens().city->openCity(*city);
        open(/*launching=*/false);
    }
}

bool SpaceshipView::loadArt()
{
    const engine::Size screen = engine().screenSize();
    setupInRect(Rect::at({}, screen));
    // Centres the ship's picture: a screen of 1280 by 1024 gives a corner of (128, 128). The
    // constants for places are relative to this corner and must have it added before drawing or
    // hit testing.
    m_corner = {(screen.width - kSpaceshipSize.width) / 2, (screen.height - kSpaceshipSize.height) / 2};
    m_hovered = -1;
    m_art = std::make_unique<Art>(engine());
    Art& art = *m_art;
    art.background = interface::Sheet(engine(), kSpaceshipBackgroundFile).whole();
    for (std::size_t picture = 0; picture < kShipPictures.size(); ++picture)
        art.pictures[picture] = interface::Sheet(engine(), kShipPictures[picture].file).whole();
    art.bar = interface::Sheet(engine(), kSpaceshipBarFile).whole();
    interface::loadCells(engine(), art.launch, kLaunchButtonCells);
    const interface::Sheet status(engine(), kShipStatusFile);
    for (std::size_t cell = 0; cell < art.status.size(); ++cell)
        art.status[cell] = status.cut(kShipStatusCells[cell]);
    // The map is as large as the screen, not the picture, so a pointer position indexes it without
    // a shift. Eight bits a pixel hold the kinds and spots as plain indices.
    return art.hitMap.create(screen, 8) == engine::Status::Ok;
}

void SpaceshipView::releaseArt()
{
    // `draw` and `spotAt` test for the missing art, so a call to either after this does nothing or
    // finds no spot.
    m_art.reset();
    reset();
}

void SpaceshipView::run()
{
    show();
    // Cleared only after the window is shown, so a closing flag left from an earlier opening
    // cannot end this one.
    m_closing = false;
    PacedLoop(*this, kFramePeriod).run([this](engine::Milliseconds) {
        redraw();
        return !m_closing && isShown();
    });
    hide();
}

void SpaceshipView::refresh()
{
    // Frames draw from this snapshot and do not read the cities' plans again, so it must be
    // renewed after each change to them.
    m_parts = shipPartsOf(m_context.viewer());
}

bool SpaceshipView::isComplete() const
{
    return std::ranges::all_of(m_parts, &ShipPartState::built);
}

bool SpaceshipView::isAvailable(int kind) const
{
    const int improvement = m_parts[kind].improvement;
    // A kind that no improvement stands for can never be built; a negative technology below means
    // that none is required.
    if (improvement < 0)
        return false;
    const int tech = m_context.game().scenario.buildings[improvement].requiredTech;
    return tech < 0 || m_context.viewer().hasTech(tech);
}

int SpaceshipView::tick() const
{
    // The clock in units of the frame period. Fades store the tick at which they began and measure
    // from it, so a late frame skips ahead instead of slowing the fade.
    return PacedLoop::now() / kFramePeriod;
}

// Answers from the map as the last frame painted it, with -1 for a point outside it or on no spot.
int SpaceshipView::spotAt(Point at) const
{
    if (!m_art || !m_art->hitMap.bounds().contains(at))
        return -1;
    const auto spot = static_cast<std::uint8_t>(m_art->hitMap.getPixel(at));
    return spot == kNothing ? -1 : spot;
}

void SpaceshipView::rebuildHitMap()
{
    engine::Canvas& hitMap = m_art->hitMap;
    // The order of painting settles overlaps, since the last index written to a pixel wins. The
    // pictures go from back to front, so the foremost part takes the click, and the buttons go
    // over all of them. The rows are added later by `drawRow`.
    hitMap.clear(Colour::index(kNothing));
    for (int picture = 0; picture < std::ssize(kShipPictures); ++picture) {
        const int kind = singleKind(kShipPictures[picture]);
        // Built parts and parts whose technology is missing leave no silhouette, so a part behind
        // them can still be reached.
        if (kind >= 0 && isClickable(picture) && !m_parts[kind].built && isAvailable(kind))
            m_art->pictures[picture].drawSilhouette(hitMap, m_corner, Colour::index(kind));
    }
    hitMap.fillRect(kLaunchButton.moved(m_corner), Colour::index(kLaunchSpot));
    // A complete ship has no exit box, neither here nor in `draw`, which leaves the launch button
    // as its way out.
    if (!isComplete())
        m_context.art().exitBoxBackground.drawSilhouette(hitMap, m_corner + kExitBox, Colour::index(kCloseSpot));
    hitMap.fillRect(kStatusButton.moved(m_corner), Colour::index(kStatusSpot));
}

void SpaceshipView::draw()
{
    if (!m_art)
        return;
    // Must come before the rows are drawn, since it clears the map that they write themselves
    // into.
    rebuildHitMap();
    engine::Canvas& screen = canvas();
    // The rows write their links anew in every frame.
    screen.clearLinks();
    screen.clear(interface::kBlack);
    m_art->background.drawSolid(screen, m_corner);

    const bool complete = isComplete();
    const Colour text = complete ? kCompleteText : kOrdinaryText;
    if (!complete) {
        const interface::InterfaceArt& art = m_context.art();
        art.exitBoxBackground.draw(screen, m_corner + kExitBox);
        art.exitBoxCross[m_hovered == kCloseSpot ? 1 : 0].draw(screen, m_corner + kCloseCross);
    }
    // With an incomplete ship under the pointer this is cell 2 + 1 = 3, and with a complete one at
    // rest cell 0.
    m_art->launch[launchButtonCell(complete, m_hovered == kLaunchSpot)].draw(screen,
                                                                             m_corner + kLaunchButton.topLeft());
    const engine::Font& font = useFont(m_context, screen, kFontSize, text);
    screen.drawTextCentredAt(m_labels[Label::Launch], m_corner + kLaunchLabel - Point{0, font.lineHeight() / 2});
    m_art->status[m_hovered == kStatusSpot ? 1 : 0].draw(screen, m_corner + kStatusButton.topLeft());
    screen.drawText(m_labels[Label::RivalShips], m_corner + kStatusLabel + Point{0, (32 - font.lineHeight()) / 2});

    // Must run before the pictures and the rows, which read the strengths and label colours that
    // it sets.
    animate();
    drawPictures();
    useFont(m_context, screen, kFontSize, text);
    screen.drawTextCentredAt(m_labels[Label::FlightHeading], m_corner + kFlightHeading);
    screen.drawTextCentredAt(m_labels[Label::QuartersHeading], m_corner + kQuartersHeading);
    screen.drawTextCentredAt(m_labels[Label::PowerHeading], m_corner + kPowerHeading);
    for (int kind = 0; kind < kSpaceshipPartKinds; ++kind)
        drawRow(kind);
}

void SpaceshipView::animate()
{
    // Read once, so that all the parts fade against the same moment.
    const int now = tick();
    for (int kind = 0; kind < kSpaceshipPartKinds; ++kind) {
        const ShipPartState& part = m_parts[kind];
        Animation& animation = m_animations[kind];
        const bool taken = part.built || part.isAssigned();
        const Rgb base = taken ? kTakenBase : kFreeBase;
        const Rgb highlight = taken ? kTakenHighlight : kFreeHighlight;
        // Pointing at a part strengthens its picture by a half, but no further than full: progress
        // 0.2 rises to 0.7, and 0.8 to 1.
        const float rise = part.progress > 0.5F ? 1 - part.progress : 0.5F;
        const int elapsed = now - animation.fadeStart;
        animation.shown = part.progress;
        // Four ticks into a fade-in the share is 0.5, so a part with progress 0.2 is shown at 0.2
        // + 0.5 * 0.5 = 0.45. After the eighth tick the share is held at 1 and the fade ends; the
        // branch for a hovered part then keeps the same strength and colour.
        if (animation.fading > 0) {
            const float share = elapsed > kFadeInTicks ? 1 : static_cast<float>(elapsed) / kFadeInTicks;
            if (elapsed > kFadeInTicks)
                animation.fading = 0;
            animation.labelColour = mixed(base, highlight, share);
            animation.shown += rise * share;
        } else if (animation.fading < 0) {
            // Runs down from 1 to 0 at half the speed of the fade-in: after four ticks the share
            // is still 0.75.
            const float share = elapsed > kFadeOutTicks ? 0 : 1 - static_cast<float>(elapsed) / kFadeOutTicks;
            if (elapsed > kFadeOutTicks)
                animation.fading = 0;
            animation.labelColour = mixed(base, highlight, share);
            animation.shown += rise * share;
        } else if (m_hovered == kind) {
            animation.shown = part.progress + rise;
            animation.labelColour = mixed(base, highlight, 1);
        } else {
            animation.labelColour = mixed(base, highlight, 0);
        }
    }
}

void SpaceshipView::drawPictures()
{
    for (int picture = 0; picture < std::ssize(kShipPictures); ++picture) {
        const std::uint32_t kinds = kShipPictures[picture].kinds;
        // A kind that the picture does not show counts as met, so only the kinds in its mask must
        // be built.
        const bool allBuilt = std::ranges::all_of(std::views::iota(0, kSpaceshipPartKinds), [&](int kind) {
            return (kinds & shipKind(kind)) == 0 || m_parts[kind].built;
        });
        const engine::Sprite& sprite = m_art->pictures[picture];
        if (allBuilt) {
            // Only here can a picture of several kinds appear; it has no half-built state, while a
            // picture of one kind is drawn faintly below.
            sprite.draw(canvas(), m_corner);
        } else if (const int kind = singleKind(kShipPictures[picture]); kind >= 0) {
            const float shown = m_animations[kind].shown;
            // A part not yet begun has strength 0 and stays invisible until it is pointed at.
            // Stored shields can exceed the cost, hence the cap at 1.
            if (shown > 0)
                sprite.drawTranslucent(canvas(), m_corner, std::min(shown, 1.0F));
        }
    }
}

void SpaceshipView::drawRow(int kind)
{
    const ShipPartState& part = m_parts[kind];
    if (part.improvement < 0)
        return;
    engine::Canvas& screen = canvas();
    const Point at = m_corner + rowPlace(kind);
    const core::Building& building = m_context.game().scenario.buildings[part.improvement];
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    const bool complete = isComplete();

    // The improvement exists at this point, so an unavailable kind is one whose required
    // technology is missing, and the index of that technology is not negative. The row returns
    // before it reaches the hit map, so only its link can be clicked.
    if (!isAvailable(kind)) {
        const int page = encyclopedia.pageFor(building.requiredTech, interface::PageCategory::Technology);
        std::string title = encyclopedia.pageTitle(page);
        if (title.empty())
            title = m_context.game().scenario.techs[building.requiredTech].name;
        useFont(m_context, screen, kFontSize, complete ? kCompleteText : kOrdinaryText);
        screen.drawTextCentredAt(fmt::format("{} $LINK<{}={}>.", m_labels[Label::Requires], title, page),
                                 at + Point{kMissingTechCentre, 0});
        return;
    }

    std::string_view name = building.name;
    if (const std::string& prefix = m_labels[Label::PartPrefix]; !prefix.empty() && name.starts_with(prefix))
        name.remove_prefix(std::min<std::size_t>(3, name.size()));
    const engine::Font& font = useFont(m_context, screen, kFontSize, m_animations[kind].labelColour);
    const int nameWidth = screen.drawTextRightAt(name, at - Point{kNameGap, 0});

    // A part that is only queued has progress 0 but still counts as started, so that its row names
    // the city.
    const bool started = part.progress > 0 || part.isAssigned();
    screen.fillRect(kBarGround.moved(at), started ? kBarWithProgress : kBarWithout);
    std::string status;
    Colour statusColour = complete ? kCompleteText : kOrdinaryText;
    if (started) {
        m_art->bar.draw(screen, at + kBar);
        status = rowStatus(kind);
        if (part.built)
            statusColour = kBuiltText;
        if (!part.built) {
            // The bar is drawn at full length and its unfinished end is covered. At progress 0.25
            // the cover begins at 1 + 35 = 36 and runs to 141, the bar's right edge; a built part
            // gets no cover.
            const int done = kBar.x + static_cast<int>(kBarLength * std::min(part.progress, 1.0F));
            screen.fillRect(Rect{at.x + done, at.y + kBar.y, at.x + kBar.x + kBarLength, at.y + kBar.y + kBarHeight},
                            kBarCover);
        }
    } else {
        status = m_labels[Label::NotStarted];
        screen.fillRect(Rect::at(at + kBar, {kBarLength, kBarHeight}), kBarCover);
    }
    useFont(m_context, screen, kFontSize, statusColour);
    const int statusWidth = screen.drawText(status, at + Point{kRowText, 0});

    // The row takes the pointer from the left edge of its name to the right edge of its status.
    // Built parts are included, which have no silhouette and can be pointed at only here.
    const int left = at.x - kNameGap - nameWidth;
    m_art->hitMap.fillRect(Rect::at(left, at.y, nameWidth + statusWidth + kRowTextGap, font.lineHeight() + 4),
                           Colour::index(kind));
}

std::string SpaceshipView::rowStatus(int kind) const
{
    const ShipPartState& part = m_parts[kind];
    if (part.built)
        return m_labels[Label::Built];
    const rules::City* city = m_context.game().cities.objectAt(part.cityId);
    // The city can have gone since the snapshot was taken; the row then has no status text.
    if (!city)
        return {};
    // The current build counts as the first, so the first entry of the queue, place 1, is shown as
    // 2.
    if (part.queuePlace > 0)
        return fmt::format("{} ({} {})", city->name, m_labels[Label::Queued], part.queuePlace + 1);
    const int turns = city->turnsToComplete(rules::Build::improvement(part.improvement));
    return fmt::format("{} ({} {})", city->name, turns, m_context.label(rules::Label::Turns));
}

void SpaceshipView::onMouseMove(Point at)
{
    const int spot = spotAt(at);
    const bool overLink = canvas().linkSpots().hitTest(at) != nullptr;
    const bool overPart = spot >= 0 && spot < kSpaceshipPartKinds;
    if (spot == kStatusSpot)
        showLinkCursor(m_context, *this, true);
    else
        showLinkCursor(m_context, *this, overLink || overPart);

    // Stores the new spot and goes on only when it has changed, so moving about within one part
    // neither restarts its fade nor repeats the sound.
    const int left = std::exchange(m_hovered, spot);
    if (left == spot)
        return;
    if (left >= 0 && left < kSpaceshipPartKinds) {
        // A direction of -1 fades out and 1 fades in, counted from this tick. The strength and
        // colour are carried over until the next frame works them out.
        m_animations[left] = {m_animations[left].shown, -1, tick(), m_animations[left].labelColour};
        m_context.playSound(rules::Sound::SpaceFadeOut);
    }
    if (overPart) {
        m_animations[spot] = {m_animations[spot].shown, 1, tick(), m_animations[spot].labelColour};
        m_context.playSound(rules::Sound::SpaceFadeIn);
    }
    redraw();
}

void SpaceshipView::onLeftButtonDown(Point at)
{
    const int spot = spotAt(at);
    // The spots of the buttons serve as command ids as well, so a click and a command run the same
    // code.
    if (spot >= kStatusSpot && spot <= kLaunchSpot) {
        onCommand(spot);
        return;
    }
    // A row stays in the hit map after its part is built, so built parts must be turned away here.
    if (spot < 0 || spot >= kSpaceshipPartKinds || m_parts[spot].built || m_parts[spot].improvement < 0)
        return;
    m_context.playSound(rules::Sound::SpaceSelect);
    chooseCityFor(spot);
}

void SpaceshipView::chooseCityFor(int kind)
{
    const ShipPartState& part = m_parts[kind];
    const rules::Build build = rules::Build::improvement(part.improvement);
    std::vector<rules::Choice> choices;
    for (const rules::City& city : m_context.viewer().cities()) {
        // The city that already has the part is left out, because choosing it would move nothing.
        if (city.id == part.cityId || !city.canBuildImprovement(part.improvement, /*ask=*/false))
            continue;
        // Gives the turns with the shields in store counted first, and in brackets the turns
        // without them.
        choices.push_back(
            {fmt::format("{} ({}({}) {})", city.name, city.turnsToComplete(build),
                         city.turnsToComplete(build, /*subtractStored=*/false), m_context.label(rules::Label::Turns)),
             city.id});
    }
    const bool anyCity = !choices.empty();
    const int page = m_context.screens().encyclopedia->pageFor(part.improvement, interface::PageCategory::Improvement);
    if (!anyCity)
        choices.push_back({m_labels[Label::NoCityCanBuild], page});
    const int answer = m_context.popups().choose("SSVIEW_CHOOSE_CITY", {}, choices);
    if (answer < 0)
        return;
    if (!anyCity)
        m_context.screens().encyclopedia->openPage(page);
    else
        switchProduction(kind, answer);
}

void SpaceshipView::switchProduction(int kind, int cityId)
{
    // In the order of the popup's answers. From `kReplace` on it also matches `kPlaces`, which is
    // indexed by the answer less `kReplace`, so the two must be changed together.
    enum Answer { kSeeCity, kReplace, kFirstInQueue, kLastInQueue };
    rules::GameState& game = m_context.game();
    rules::City* city = game.cities.objectAt(cityId);
    if (!city)
        return;
    // A copy, since `refresh` replaces the snapshot.
    const ShipPartState part = m_parts[kind];
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    const rules::Build current = city->getProduction();
    const auto pageOf = [&](rules::Build build) {
        if (build.isUnit())
            return encyclopedia.pageFor(build.item, interface::PageCategory::UnitType);
        return build.isImprovement() ? encyclopedia.pageFor(build.item, interface::PageCategory::Improvement)
                                     : interface::Encyclopedia::kNoPage;
    };
    const int queueLength = static_cast<int>(city->buildQueue().size());
    const std::string partName(game.scenario.buildings[part.improvement].name);

    // The popup's text is filled from these slots, which belong to the engine and are shared, so
    // they are set right before the question is asked.
    engine::Substitutions& slots = engine().substitutions();
    slots.setSubstitutionText(0, city->name);
    slots.setSubstitutionLink(1, city->nameOf(current), pageOf(current));
    slots.setSubstitutionText(2, encyclopedia.pageTitle(pageOf(current)));
    slots.setSubstitutionNumber(0, queueLength);
    slots.setSubstitutionText(3, m_labels[queueLength == 1 ? Label::Item : Label::Items]);
    slots.setSubstitutionText(4, partName);
    slots.setSubstitutionLink(5, partName, pageOf(rules::Build::improvement(part.improvement)));
    const int answer = m_context.popups().ask("SSVIEW_SWITCH_PROD");

    if (answer == kSeeCity) {
        // Only noted here; `open` shows the city once the loop has ended and the art is freed.
        m_cityToOpen = cityId;
        close();
        return;
    }
    // Any other answer, such as a negative one, leaves all plans as they were.
    if (answer < kReplace || answer > kLastInQueue)
        return;
    constexpr std::array kPlaces{PartPlace::Now, PartPlace::FirstInQueue, PartPlace::LastInQueue};
    // The city that had the part is looked up by its id in the snapshot. After the move, whether
    // accepted or refused, the snapshot is stale and must be renewed before the next frame.
    movePart(game.cities.objectAt(part.cityId), *city, part.improvement, kPlaces[answer - kReplace]);
    refresh();
    redraw();
}

void SpaceshipView::onRightButtonDown(Point at)
{
    const int spot = spotAt(at);
    // Unlike a left click, this works for built parts too, through their rows.
    if (spot == kStatusSpot)
        m_context.screens().encyclopedia->openPageByKey("GCON_Spaceship");
    else if (spot >= 0 && spot < kSpaceshipPartKinds && m_parts[spot].improvement >= 0)
        openPage(m_parts[spot].improvement);
}

void SpaceshipView::openPage(int improvement)
{
    interface::Encyclopedia& encyclopedia = *m_context.screens().encyclopedia;
    encyclopedia.openPage(encyclopedia.pageFor(improvement, interface::PageCategory::Improvement));
}

bool SpaceshipView::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // During a launch every key is taken and dropped, so neither Escape nor a function key can
    // leave the screen.
    if (m_launching)
        return true;
    if (isPassedOn(key)) {
        m_closingKey = key;
        close();
        return true;
    }
    if (key == Key::Enter || key == Key::Escape) {
        close();
        return true;
    }
    return false;
}

void SpaceshipView::onCommand(int id)
{
    switch (id) {
    case kStatusSpot: showStatus(); break;
    case kCloseSpot: close(); break;
    case kLaunchSpot:
        if (isComplete()) {
            m_context.playSound(rules::Sound::SpaceLaunch);
            close();
        } else {
            // An incomplete ship only sounds the buzzer, and the screen stays open.
            m_context.playSound(rules::Sound::Buzzer);
        }
        break;
    default: m_context.playSound(rules::Sound::SpaceSelect); break;
    }
}

void SpaceshipView::showStatus()
{
    const rules::GameState& game = m_context.game();
    const rules::Leader& viewer = m_context.viewer();
    const std::vector<int>& needed = game.scenario.rules.spaceshipPartCounts;
    // With ten kinds of one part each this is 10, the number after the stroke in each line.
    const int neededTotal = std::accumulate(needed.begin(), needed.end(), 0);

    interface::GamePopup& popup = m_context.popups().load("SSVIEW_STATUS");
    popup.addTextLine(fmt::format("^{} -- {}({})/{}", m_labels[Label::Nation], m_labels[Label::PartsBuilt],
                                  m_labels[Label::UnderWay], m_labels[Label::Needed]));
    for (int slot = 1; slot < core::kPlayerSlots; ++slot) {
        // Lists the other living players only; slot 0 is never looked at.
        if (slot == viewer.id || !game.game.livingPlayers.has(slot))
            continue;
        const rules::Leader& other = game.leader(slot);
        if (!viewer.hasContact(slot)) {
            popup.addTextLine(fmt::format("{} {}.", m_labels[Label::NothingKnownOf], other.nationName().text));
            continue;
        }
        // The built parts are summed over all kinds, while the number in brackets counts the
        // cities whose current build is a part; queued parts are not counted. Three built and two
        // under way read as 3(2)/10.
        const int built = std::accumulate(other.spaceshipParts.begin(), other.spaceshipParts.end(), 0);
        const auto building = std::ranges::count_if(other.cities(), [](const rules::City& city) {
            const core::Building* improvement = city.improvementInProduction();
            return improvement && improvement->isSpaceshipPart();
        });
        popup.addTextLine(fmt::format("^{} -- {}({})/{}", other.nationName().text, built, building, neededTotal));
    }
    popup.run();
}

void SpaceshipView::close()
{
    // Only raises the flag, which the loop tests after its next redraw. Handlers can therefore
    // finish with the art still loaded, and `open` does the clearing up.
    m_closing = true;
}

} // namespace screens
