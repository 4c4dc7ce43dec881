/*
 * Shows a player's palace full screen and lets pending parts be placed in a chosen style. `open()`
 * loads the art, runs the modal loop and frees the art again on success and failure alike. Mouse
 * handling goes through a hidden canvas that holds part numbers as pixels: a lookup there gives
 * the part under the pointer, which is previewed and, on a click, built. The map depends on the
 * record and the selected style, so it is rebuilt after a click and after a change of style.
 */
#include "screens/rewards/palace_view.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/popups/popups.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "interface/style/sheet.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;

constexpr Point kCloseButton{972, 15};
// Measured from the background's corner, like the part positions; the buttons follow to the right
// at 470, 578, 686 and so on.
constexpr Point kFirstStyleButton{470, 687};
constexpr int kStyleButtonStep = 108;
constexpr float kPreviewOpacity = 0.75F;
constexpr int kStyleNameSize = 13;
/// From the foot of a style's button to the top of its name.
constexpr int kStyleNameBottom = 21;

/// The keys that close the palace and then go on to the map: F1 to F8, F10 and F11.
bool isPassedOn(engine::KeyCode key)
{
    return (key.key >= Key::F1 && key.key <= Key::F8) || key.key == Key::F10 || key.key == Key::F11;
}

} // namespace

/// What one opening loads, and its closing frees.
struct PalaceView::Art {
    // Just the canvas needs the engine at construction; the other members are filled by
    // `loadArt()`.
    explicit Art(engine::Engine& engine) : hitMap(engine) {}

    PalacePlan plan;
    engine::Sprite background;
    /// By style, then by part.
    std::array<std::vector<engine::Sprite>, kPalaceStyleNames.size()> parts;
    // The style buttons keep pointers to these sprites, so they must be reset before this object
    // is destroyed.
    std::array<interface::ButtonStates, kPalaceStyleNames.size()> icons;
    /// For each pixel of the screen, the part that may be built there now, or `kNoPart`.
    engine::Canvas hitMap;
    // Top left of the background, centred on the screen. Parts and buttons are placed relative to
    // it.
    Point corner;
};

PalaceView::PalaceView(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_labels(context.labels(), "PALACE_VIEW"),
      m_closeButton(context.engine()),
      m_styleButtons(engine::arrayOf<engine::PushButton, kPalaceStyleNames.size()>(context.engine()))
{
    setName("PALACE");
}

PalaceView::~PalaceView() = default;

// Blocks until the palace is closed. A player without a palace record is ignored.
void PalaceView::open(int player)
{
    if (player < 0 || player >= std::ssize(m_context.game().history.palaceRecords))
        return;
    m_player = player;
    m_closingKey.reset();
    // A negative value means that no style was chosen yet; the viewer's culture group then
    // decides, with 0 as the floor. A later choice is kept from one opening to the next.
    if (m_selectedStyle < 0)
        m_selectedStyle = std::max(0, static_cast<int>(m_context.viewer().race().cultureGroup));

    if (loadArt()) {
        rebuildHitMap();
        show();
        redraw();
        explainOnce();
        // The explanation runs a popup of its own, and the view may be hidden by the time it
        // returns.
        if (isShown())
            runModal();
    }
    releaseArt();
    // Passed on after the art is gone, and cleared first, so that whatever the key opens finds no
    // key waiting here.
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

// Loads everything or returns false at the first failure. What was loaded by then stays in `m_art`
// for `releaseArt()` to free.
bool PalaceView::loadArt()
{
    const engine::Size screen = engine().screenSize();
    setupInRect(engine::Rect::at({}, screen));
    m_art = std::make_unique<Art>(engine());
    Art& art = *m_art;

    std::optional<PalacePlan> plan = readPalacePlan(engine());
    if (!plan)
        return false;
    art.plan = std::move(*plan);
    // Kept outside `Art` because `offersStyles()` needs it without touching the art.
    m_largestPartCount = art.plan.largestPartCount();

    const auto load = [&](std::string_view name, engine::Sprite& sprite) {
        const interface::Sheet sheet(engine(), std::string(kPalaceArtFolder) + std::string(name));
        sprite = sheet.whole();
        return static_cast<bool>(sheet);
    };
    if (!load(kPalaceBackgroundName, art.background))
        return false;
    // A background 1024 wide on a screen 1280 wide starts at x = 128.
    art.corner = {(screen.width - art.background.width()) / 2, (screen.height - art.background.height()) / 2};

    for (std::size_t style = 0; style < art.parts.size(); ++style) {
        const PalaceStyle& plan = art.plan.styles[style];
        art.parts[style].resize(plan.partFiles.size());
        for (std::size_t part = 0; part < plan.partFiles.size(); ++part) {
            if (!load(plan.partFiles[part], art.parts[style][part]))
                return false;
        }
        for (std::size_t icon = 0; icon < plan.iconFiles.size(); ++icon) {
            if (!load(plan.iconFiles[icon], art.icons[style][icon]))
                return false;
        }
    }
    // Eight bits to a pixel, so a part number has to fit in a byte and differ from `kNoPart`.
    if (art.hitMap.create(screen, 8) != engine::Status::Ok)
        return false;

    const interface::InterfaceArt& shared = m_context.art();
    m_closeButton.setupWithIcons(kCloseCommand, art.corner + kCloseButton, *this,
                                 engine::statePictures(shared.closeButtonStates));
    m_closeButton.setSilent(true);
    m_closeButton.clickCallback = [this](int id) { onCommand(id); };
    return true;
}

// Undoes `loadArt()`, however far it came. The buttons go first, as they point to icons inside
// `m_art`; they are created again at the next opening.
void PalaceView::releaseArt()
{
    m_closeButton.initState();
    for (engine::PushButton& button : m_styleButtons)
        button.initState();
    m_art.reset();
    // Otherwise the next opening would preview a part before the mouse has moved.
    m_hoveredPart = -1;
    reset();
}

rules::PalaceRecord& PalaceView::record() const
{
    // `at()` throws for a bad index, but `open()` has checked the player before anything here asks
    // for the record.
    return m_context.game().history.palaceRecords.at(static_cast<std::size_t>(m_player));
}

bool PalaceView::hasPending() const
{
    return record().pendingCount > 0;
}

bool PalaceView::offersStyles() const
{
    // Once the largest number of parts is built there is nothing left to choose, even with
    // something pending.
    return hasPending() && record().builtCount < m_largestPartCount;
}

bool PalaceView::isPlaceable(int part) const
{
    // Needs loaded art; -1 for no hovered part is allowed and gives false.
    return screens::isPlaceable(record(), m_art->plan.styles[m_selectedStyle], part);
}

Point PalaceView::placeOf(int part) const
{
    return m_art->corner + m_art->plan.positions[part];
}

int PalaceView::partAt(Point at) const
{
    // Without art or outside the canvas there is no part; reading the pixel depends on both
    // checks.
    if (!m_art || !m_art->hitMap.bounds().contains(at))
        return -1;
    const auto part = static_cast<std::uint8_t>(m_art->hitMap.getPixel(at));
    return part == kNoPart ? -1 : part;
}

// With nothing pending the map is left as it was, so callers must test `hasPending()` before
// acting on a part they find in it.
void PalaceView::rebuildHitMap()
{
    if (!hasPending())
        return;
    engine::Canvas& hitMap = m_art->hitMap;
    hitMap.clear(engine::Colour::index(kNoPart));
    const std::vector<engine::Sprite>& parts = m_art->parts[m_selectedStyle];
    for (int part = 0; part < std::ssize(parts); ++part) {
        // Silhouettes are drawn in part order, so where two overlap the higher number wins the
        // pixel.
        if (isPlaceable(part))
            parts[part].drawSilhouette(hitMap, placeOf(part), engine::Colour::index(part));
    }
}

void PalaceView::draw()
{
    if (!m_art) {
        hide();
        return;
    }
    const rules::PalaceRecord& palace = record();
    // Painted from back to front: background, built parts by number, then the translucent preview.
    m_art->background.drawSolid(canvas(), m_art->corner);
    for (int part = 0; part < m_largestPartCount; ++part) {
        if (!palace.isBuilt(part))
            continue;
        // Each built part remembers its own style, so a palace may mix several.
        const int style = palace.partStyle[part];
        // A part that its style has no picture for stands in a plan of another file.
        if (style < 0 || style >= std::ssize(m_art->parts) || part >= std::ssize(m_art->parts[style]))
            continue;
        m_art->parts[style][part].draw(canvas(), placeOf(part));
    }
    if (hasPending() && isPlaceable(m_hoveredPart))
        m_art->parts[m_selectedStyle][m_hoveredPart].drawTranslucent(canvas(), placeOf(m_hoveredPart), kPreviewOpacity);
    // Done on each repaint, since both the offer and the icons can have changed with the last
    // click.
    placeStyleButtons();
}

// Creates the style buttons on first need, then keeps their icons and visibility in step with the
// selection.
void PalaceView::placeStyleButtons()
{
    const bool offered = offersStyles();
    for (int style = 0; style < std::ssize(m_styleButtons); ++style) {
        engine::PushButton& button = m_styleButtons[style];
        if (!offered) {
            setShown(button, false);
            continue;
        }
        const interface::ButtonStates& icons = m_art->icons[style];
        // The selected style shows its chosen icon in all states; the others change when the
        // pointer is over them.
        const engine::Sprite& rest = style == m_selectedStyle ? icons[2] : icons[0];
        const engine::Sprite& lit = style == m_selectedStyle ? icons[2] : icons[1];
        if (!button.isCreated()) {
            const Point at = m_art->corner + kFirstStyleButton + Point{kStyleButtonStep * style, 0};
            // The style's index doubles as the command id, which `onCommand()` takes back as the
            // style.
            button.setup(m_labels[static_cast<Label>(style)], style, engine::Rect::at(at, icons[0].size()), *this);
            button.setIcons({&rest, &lit, &lit});
            button.setSilent(true);
            button.clickCallback = [this](int id) { onCommand(id); };
        } else if (button.icons().normal != &rest) {
            button.setIcons({&rest, &lit, &lit});
        }
        setShown(button, true);
    }
}

bool PalaceView::drawChildCaption(engine::ImageWidget& child, std::string_view text, int /*id*/)
{
    useFont(m_context, child.canvas(), kStyleNameSize, interface::kBlack);
    // Measured from the foot of the button: at a height of 90 the name starts at y = 69.
    child.canvas().drawTextCentredInWidth(text, {0, child.canvas().height() - kStyleNameBottom},
                                          child.canvas().width());
    return true;
}

void PalaceView::explainOnce()
{
    rules::Leader& viewer = m_context.viewer();
    // Nothing is explained, and the flag stays unset, until there is a part to place.
    if (!offersStyles() || viewer.status.has(rules::PlayerStatus::PalaceExplained))
        return;
    // Set before the popup runs, so that a repaint beneath it cannot ask again.
    viewer.status.set(rules::PlayerStatus::PalaceExplained);
    m_context.popups().ask("PALACE_INSTRUCTIONS");
}

void PalaceView::onMouseMove(Point at)
{
    const int part = partAt(at);
    // Stores the new part and compares the old one in a single step; moves within the same part
    // cause neither sound nor repaint.
    if (std::exchange(m_hoveredPart, part) == part)
        return;
    if (hasPending() && isPlaceable(part))
        m_context.playSound(rules::Sound::MorphBuilding);
    redraw();
}

void PalaceView::onLeftClick(Point at)
{
    const int part = partAt(at);
    // A click counts just for the part already hovered, the one that the preview shows.
    if (part < 0 || part != m_hoveredPart)
        return;
    if (hasPending() && isPlaceable(part)) {
        m_context.playSound(rules::Sound::SelectImprovement);
        record().build(part, m_selectedStyle);
    }
    // Building removes the part from the choice and may open others that rest on it, so the part
    // under the unmoved pointer is looked up anew.
    rebuildHitMap();
    m_hoveredPart = partAt(at);
    redraw();
    explainOnce();
}

bool PalaceView::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (isPassedOn(key)) {
        // Remembered here and passed on by `open()` after the art has been released.
        m_closingKey = key;
        close();
    } else if (key == Key::Enter || key == Key::Escape) {
        close();
    }
    return true;
}

void PalaceView::onCommand(int id)
{
    if (id == kCloseCommand) {
        m_context.playSound(rules::Sound::Cancel);
        close();
        return;
    }
    // Other ids are styles, so the range check protects the index used from here on.
    if (id < 0 || id >= std::ssize(m_styleButtons))
        return;
    m_context.playSound(rules::Sound::SelectCulture);
    m_selectedStyle = id;
    if (hasPending()) {
        // Prerequisites and shapes differ by style, so the old map no longer fits. No mouse move
        // follows a click by itself, hence the explicit lookup at the pointer.
        rebuildHitMap();
        m_hoveredPart = partAt(mousePosition());
        redraw();
    }
}

void PalaceView::close()
{
    // Hides and no more: the art has to last until the modal loop has returned to `open()`, as
    // this can run inside a callback of one of the buttons.
    hide();
}

} // namespace screens
