#pragma once

#include "engine/popups/popup.h"
#include "interface/popups/advisor_portraits.h"

namespace interface {

class Context;

/// The engine's popup with the game's look and sounds, the portrait of a speaking advisor, links into the
/// encyclopedia, and the game's own script keywords.
class GamePopup : public engine::Popup {
public:
    explicit GamePopup(Context& context);

    /// An empty sprite is no picture.
    void showPicture(const engine::Sprite& picture) { setPicture(picture ? &picture : nullptr); }
    void closePortrait();

    void onButton(int value) override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;

protected:
    Context& context() const { return m_context; }

    void onReset() override;
    void onBegin() override;
    bool handleDirective(std::string_view text) override;
    bool mayRun() override;
    void afterLayout() override;
    void afterCreate() override;
    bool drawCustomBackground() override;
    void placeButtonRow(engine::Point& at) override;
    void onClosed() override;
    bool onLinkActivated(int link, int page) override;
    bool onDropLinkActivated(int link, std::string_view pageKey) override;

private:
    void setSpeaker(std::string_view words);
    void showPortrait();
    void centreMapOnNamedCity(std::string_view slotText);

    Context& m_context;
    engine::ImageWidget m_portraitPanel;
    std::optional<AdvisorVoice> m_speaker;
    bool m_centreOnScreen = false;
};

/// The popup of the turn's news. It steps off the screen while another game popup runs.
class SummaryPopup final : public GamePopup {
public:
    using GamePopup::GamePopup;

    /// Does nothing unless it is visible.
    void interrupt();
    /// Does nothing unless it was interrupted.
    void resume();

    void endModal() override;

private:
    void onReset() override;
    void afterLayout() override;

    bool m_interrupted = false;
};

} // namespace interface
