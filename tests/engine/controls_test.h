#pragma once

#include "engine/popups/popup_defaults.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_widget.h"
#include "engine/widgets/menu.h"
#include "tests/engine/engine_test.h"

#include <fmt/core.h>

#include <cstdlib>

namespace engine {

using Events = std::vector<std::string>;

inline constexpr Colour kPaper = Colour::rgb(245, 236, 211);

/// A screen that writes down what its children report.
class Panel : public ImageWidget {
public:
    using ImageWidget::ImageWidget;

    /// What has been reported since the last call.
    Events take() { return std::exchange(m_events, {}); }

    void draw() override { canvas().clear(kPaper); }
    void onCommand(int id) override { note("command", id); }
    void onChildButtonFirstPress(int id) override { note("press", id); }
    void onChildButtonReleased(int id) override { note("release", id); }
    void onChildToggled(int /*id*/, bool on) override { note("toggled", on); }
    void onScroll(int /*barId*/, int position) override { note("scroll", position); }
    void onScrollTrack(int /*barId*/, int position) override { note("track", position); }
    void onChildListSelect(int value) override { note("select", value); }
    void onChildListChoose(int value) override { note("choose", value); }

    void onChildListSelectEx(int value, bool rightButton) override
    {
        if (rightButton)
            note("right select", value);
    }

    bool onChildButtonDown(int id) override
    {
        note("repeat", id);
        return false;
    }

private:
    void note(std::string_view what, int number) { m_events.push_back(fmt::format("{} {}", what, number)); }

    Events m_events;
};

/// A fully started engine whose controls have legible colours, and a panel that fills the screen and takes the keys.
class ControlsTest : public EngineTest {
protected:
    ControlsTest() : EngineTest(StartStep::All)
    {
        constexpr Colour kHighlight = Colour::rgb(255, 190, 111);
        font.create(engine, "Arial", 14);
        engine.shared<TextListStyle>().text.setFonts(font);
        engine.shared<ListWidgetStyle>().selectedText = kRed;
        engine.shared<MenuStyle>().font = &font;
        engine.shared<MenuStyle>().highlight = kHighlight;
        engine.shared<PopupDefaults>().style.look.bodyText.setFonts(font);
        engine.shared<PopupDefaults>().style.look.buttonText.setFonts(font);

        panel.setupInRect(Rect::at({}, engine.screenSize()));
        panel.show();
        engine.desktop().setDefaultKeyTarget(&panel);
    }

    /// Saves the frame, for a person to look at, in the folder that ORV_SCREENSHOTS names.
    void screenshot(std::string_view name)
    {
        driver.settle();
        if (const char* folder = std::getenv("ORV_SCREENSHOTS"))
            driver.saveFrame(fmt::format("{}/{}.png", folder, name));
    }

    void clickIn(const Widget& widget, const Rect& area) { driver.click(widget.localToScreen(area.centre())); }

    void clickHolding(Key modifier, const Widget& widget, const Rect& area)
    {
        driver.backend().keyDown(modifier);
        clickIn(widget, area);
        driver.backend().keyUp(modifier);
    }

    Font font;
    Panel panel{engine};
};

} // namespace engine
