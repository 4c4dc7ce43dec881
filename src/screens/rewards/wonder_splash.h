#pragma once

#include "engine/widgets/push_button.h"
#include "interface/style/interface_art.h"

namespace interface {
class Context;
}

namespace rules {
class City;
}

namespace screens {

/// Announces a wonder that a city of the local player has completed: its picture fades in over a second and a half,
/// and its name from white to black. A click on the picture opens its page, and the eye shows the city.
class WonderSplash final : public engine::ImageWidget {
public:
    explicit WonderSplash(interface::Context& context);

    /// Returns when the player has closed it.
    void show(int wonder, const rules::City& city);

    void draw() override;
    bool keepModal() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override { onPictureClick(at); }
    void onRightClick(engine::Point at) override { onPictureClick(at); }
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override;

private:
    enum Command { kEyeCommand, kCloseCommand };

    void onPictureClick(engine::Point at);
    int wonderPage() const;
    void close();

    interface::Context& m_context;
    int m_wonder = -1;
    int m_cityId = -1;
    std::int64_t m_lastStep = 0;
    bool m_faded = false;
    float m_fade = 0;
    engine::Sprite m_background;
    engine::Sprite m_picture;
    interface::ButtonStates m_eyePictures;
    std::string m_text;
    engine::PushButton m_eyeButton;
    engine::PushButton m_closeButton;
};

} // namespace screens
