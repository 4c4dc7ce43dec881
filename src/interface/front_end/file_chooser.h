#pragma once

#include "engine/popups/file_window.h"

namespace interface {

class Context;

/// The game's own window for choosing a saved game or a scenario. Paths are UTF-8.
class FileChooser final : public engine::ImageWidget {
public:
    /// `path` names the folder to start in and the file to propose; `extension` has its dot.
    FileChooser(Context& context, std::string_view title, std::string_view path, std::string_view extension);

    /// Nothing when the player cancels.
    std::optional<std::string> openForSave() { return m_window.openForSave(); }
    std::optional<std::string> openForLoad() { return m_window.openForLoad(); }

    void draw() override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override { m_window.onButton(id); }
    void onScroll(int barId, int position) override { m_window.list().onScroll(barId, position); }
    void onScrollTrack(int barId, int position) override { m_window.list().onScrollTrack(barId, position); }
    void onChildListSelect(int value) override;
    void onChildListChoose(int /*value*/) override { m_window.onItemChosen(); }
    engine::AttachedScrollBar* providedChildScrollBar() override;

private:
    void layout();
    void styleList();
    void styleNameField();

    Context& m_context;
    std::string m_title;
    engine::ScrollBar m_scrollBar;
    engine::FileWindow m_window;
};

} // namespace interface
