/*
 * Applies gamma to the free entries of a palette, at once or by a value chosen in a modal dialog
 * that covers the screen. `setup` keeps the palette and the starting gamma, builds the controls,
 * runs the loop and only then changes the palette. Meanwhile slider events go through
 * `previewGamma`, which rewrites `m_gamma` and redraws the grey ramp, and Cancel puts the starting
 * value back.
 */
#include "engine/popups/gamma_dialog.h"

#include "engine/engine.h"
#include "engine/popups/popup_defaults.h"

#include <fmt/core.h>

#include <cmath>

namespace engine {
namespace {

// One column for each channel level from 0 to 235.
constexpr Size kRampSize{236, 32};
/// These count from the ramp's corner.
constexpr Rect kValueBand{0, -35, 236, -3};
constexpr Rect kSlider{0, 39, 236, 63};
constexpr Rect kOkButton{0, 66, 116, 86};
constexpr Rect kCancelButton{119, 66, 235, 86};

constexpr Colour kInk = Colour::index(0);
constexpr Colour kLight = Colour::index(7);
constexpr Colour kBackground = Colour::index(248);

/// The slider counts hundredths.
constexpr int kLowestPosition = 1;
constexpr int kHighestPosition = 400;
constexpr int kSliderPage = 10;

// A channel above 235 is clamped to full scale and comes out as 235. The cast cuts the fraction
// off: 100 at gamma 2 gives 0.6523 * 235.99 = 153.9, so 153. At gamma 1 the levels 0 to 235 stay
// as they are.
std::uint8_t corrected(int channel, double gamma)
{
    constexpr double kFull = 235;
    constexpr double kJustBelowNextLevel = 235.99;
    return static_cast<std::uint8_t>(std::clamp(std::pow(channel / kFull, 1 / gamma), 0.0, 1.0) * kJustBelowNextLevel);
}

} // namespace

void correctGamma(base::RgbPalette& colours, double gamma)
{
    for (auto& [red, green, blue] : std::span(colours).subspan(kFreeEntries.first, kFreeEntries.count)) {
        red = corrected(red, gamma);
        green = corrected(green, gamma);
        blue = corrected(blue, gamma);
    }
}

GammaDialog::GammaDialog(Engine& engine)
    : ImageWidget(engine), m_slider(engine), m_okButton(engine), m_cancelButton(engine)
{}

void GammaDialog::reset()
{
    // Without a palette `applyGamma` does nothing.
    m_palette = nullptr;
    m_slider.reset();
    m_okButton.initState();
    m_cancelButton.initState();
    ImageWidget::reset();
}

double GammaDialog::setup(Palette* palette, float gamma, Mode mode)
{
    m_palette = palette;
    m_initialGamma = gamma;
    if (mode == Mode::ApplyOnly) {
        applyGamma(gamma);
        return gamma;
    }

    build();
    // Not drawn yet: `m_gamma` holds an earlier value until `previewGamma` reads the slider and
    // redraws.
    show(ShowFlag::NoDraw);
    previewGamma();
    if (runModal() == ModalResult::StackFull)
        m_gamma = gamma;
    hide();
    engine().messages().pumpPaintMessages();
    applyGamma(m_gamma);
    // Must follow `applyGamma`, since it forgets the palette. It leaves `m_gamma` alone, which is
    // still to be returned.
    reset();
    return m_gamma;
}

void GammaDialog::applyGamma(double gamma)
{
    if (!m_palette)
        return;
    if (!*m_palette)
        m_palette->create(engine());
    base::RgbPalette colours = m_palette->colours();
    correctGamma(colours, gamma);
    m_palette->setFromColourTable(engine(), std::span(colours).subspan(kFreeEntries.first, kFreeEntries.count),
                                  kFreeEntries.first);
}

void GammaDialog::build()
{
    const Size screen = engine().screenSize();
    // Only the ramp is centred; the other parts are placed from its corner. On a 640 by 480 screen
    // that is (202, 224), and the slider starts at y = 263.
    const Point corner{(screen.width - kRampSize.width) / 2, (screen.height - kRampSize.height) / 2};
    m_ramp = Rect::at(corner, kRampSize);
    m_font.create(engine(), "Arial", 14, FontStyle::Bold);
    setupInRect(Rect::at({}, screen));
    copyParentBackground(kBackground);

    const PopupDefaults& labels = engine().shared<PopupDefaults>();
    buildSlider(kSlider.moved(corner));
    buildButton(m_okButton, labels.okLabel, kCommandOk, kOkButton.moved(corner));
    buildButton(m_cancelButton, labels.cancelLabel, kCommandCancel, kCancelButton.moved(corner));
}

void GammaDialog::buildSlider(const Rect& area)
{
    m_slider.setup(area, *this, 0);
    m_slider.style().track = kBackground;
    m_slider.style().thumbPicture = nullptr;
    m_slider.setBorderColour(kInk);
    m_slider.setButtonFaceColour(kLight);
    m_slider.setBevelLines(2);
    m_slider.setBevelLightColour(kLight);
    m_slider.setBevelDarkColour(kInk);
    m_slider.setLeftArrowPictures({});
    m_slider.setRightArrowPictures({});
    m_slider.setPage(kSliderPage);
    m_slider.setRange(kLowestPosition, kHighestPosition);
    // Cut to whole hundredths: 1.257 starts at 125, so OK without a move answers 1.25, but Cancel
    // the given 1.257.
    m_slider.setPosition(static_cast<int>(std::clamp<double>(m_initialGamma * 100.0, 0, kHighestPosition)));
}

void GammaDialog::buildButton(DialogButton& button, std::string_view label, int id, const Rect& area)
{
    button.setup(label, id, area, *this);
    button.setFont(m_font);
    button.setTextColours(kInk);
    // Assigning a whole new appearance would reset the outline, so the present one is carried
    // over.
    button.appearance() = {
        .face = kBackground, .bevelLight = kLight, .bevelDark = kInk, .outline = button.appearance().outline};
    button.setPieces({}, {});
}

void GammaDialog::previewGamma()
{
    m_gamma = m_slider.value() * 0.01;
    redraw();
}

void GammaDialog::onCommand(int id)
{
    if (id == kCommandCancel)
        m_gamma = m_initialGamma;
    endModal();
}

void GammaDialog::draw()
{
    for (int step = 0; step < m_ramp.width(); ++step) {
        const int grey = corrected(step, m_gamma);
        canvas().drawVerticalLine(m_ramp.left + step, m_ramp.top, m_ramp.bottom, Colour::rgb(grey, grey, grey));
    }
    // The band is wiped first, or the new number would be drawn on top of the last one.
    const Rect band = kValueBand.moved(m_ramp.topLeft());
    copyParentBackgroundRect(band, kBackground);
    canvas().setFonts(m_font);
    canvas().setTextColours(kInk);
    canvas().drawTextInRect(fmt::format("{:f}", m_gamma), band);
}

} // namespace engine
