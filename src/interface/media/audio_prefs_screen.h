#pragma once

#include "engine/widgets/check_list_view.h"
#include "engine/widgets/scroll_bar.h"
#include "interface/media/channels.h"
#include "rules/game/options.h"

namespace interface {

/// The window of the three volumes and their switches. Every change is heard at once.
class AudioPrefsScreen : public engine::ImageWidget, private GameListener {
public:
    explicit AudioPrefsScreen(Context& context);

    /// In a game it opens over the map and returns; elsewhere it is modal.
    void open();

    void draw() override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override;
    void onScrollTrack(int barId, int position) override;
    void onScroll(int barId, int position) override;

private:
    /// A row has a bar, whose id this is, and a box.
    enum Row { Effects, Music, Main, RowCount };

    void onGameLeft() override { hide(); }

    void build();
    void buildRow(Row row, int volume);
    bool isOn(rules::Preference preference) const;
    void showSwitches();
    void onBoxChanged(Row row, bool checked);
    void switchEffects(bool on);
    void switchMusic(bool on);
    void accept();
    void cancel();

    Context& m_context;
    engine::DigitalSoundDevice& m_device;
    std::array<engine::ScrollBar, RowCount> m_bars = engine::arrayOf<engine::ScrollBar, RowCount>(engine());
    std::array<engine::CheckListView, RowCount> m_boxes = engine::arrayOf<engine::CheckListView, RowCount>(engine());
    engine::PushButton m_ok{engine()};
    engine::PushButton m_cancel{engine()};
    std::vector<std::string> m_labels;

    bool m_inGame = false;
    Volumes m_volumes;
    Volumes m_savedVolumes;
    base::Flags<rules::Preference> m_savedPreferences;
};

} // namespace interface
