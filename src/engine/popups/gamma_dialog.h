#pragma once

#include "engine/graphics/font.h"
#include "engine/widgets/dialog_button.h"
#include "engine/widgets/scroll_bar.h"

namespace engine {

/// Corrects entries 10 to 245 of a colour table, those that the engine shows on the screen, by `gamma`: each channel
/// becomes (channel / 235) to the power 1 / gamma, held to 0..1, times 235.99, so none comes out above 235.
void correctGamma(base::RgbPalette& colours, double gamma);

/// Corrects the brightness of a palette, at once or by a value that the player picks against a grey ramp.
class GammaDialog : public ImageWidget {
public:
    enum class Mode { Ask, ApplyOnly };

    explicit GammaDialog(Engine& engine);

    /// Corrects the palette, if there is one, and answers the gamma that it used: after Cancel the one given.
    double setup(Palette* palette, float gamma, Mode mode);
    /// Corrects entries 10 to 245 of the palette last given. No channel comes out above 235.
    void applyGamma(double gamma);
    void reset();

    ScrollBar& slider() { return m_slider; }

    void draw() override;
    void onCommand(int id) override;
    bool onCommandKey(char, KeyCode) override { return true; }
    void onScroll(int, int) override { previewGamma(); }
    void onScrollTrack(int, int) override { previewGamma(); }

private:
    void build();
    void buildSlider(const Rect& area);
    void buildButton(DialogButton& button, std::string_view label, int id, const Rect& area);
    void previewGamma();

    Palette* m_palette = nullptr;
    float m_initialGamma = 1;
    double m_gamma = 1;
    Rect m_ramp;
    Font m_font;
    ScrollBar m_slider;
    DialogButton m_okButton;
    DialogButton m_cancelButton;
};

} // namespace engine
