#pragma once

#include "engine/widgets/push_button.h"
#include "screens/common/label_section.h"
#include "screens/rewards/palace_plan.h"

#include <memory>

namespace interface {
class Context;
}

namespace screens {

/// A player's palace over its grounds: every part built, each in the style it was built in. While additions are
/// pending the player chooses a style and clicks one of the parts that may be built now, which shows faintly under
/// the pointer.
class PalaceView final : public engine::ImageWidget {
public:
    explicit PalaceView(interface::Context& context);
    ~PalaceView() override;

    /// Returns when it has closed. Opens nothing when a file is missing or malformed.
    void open(int player);
    /// Of the last opening; 0 before the first.
    int largestPartCount() const { return m_largestPartCount; }

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override;
    /// The name of a style goes under its emblem.
    bool drawChildCaption(engine::ImageWidget& child, std::string_view text, int id) override;

private:
    struct Art;
    enum class Label { American, European, Mediterranean, MidEast, Asian, Count };
    static constexpr int kCloseCommand = 5;
    static constexpr std::uint8_t kNoPart = 255;

    bool loadArt();
    void releaseArt();
    rules::PalaceRecord& record() const;
    bool hasPending() const;
    bool offersStyles() const;
    bool isPlaceable(int part) const;
    /// Where a part's picture stands on the screen.
    engine::Point placeOf(int part) const;
    int partAt(engine::Point at) const;
    void rebuildHitMap();
    void placeStyleButtons();
    /// Once for each player, the first time the palace offers its styles.
    void explainOnce();
    void close();

    interface::Context& m_context;
    LabelSection<Label> m_labels;
    std::unique_ptr<Art> m_art;
    engine::PushButton m_closeButton;
    std::array<engine::PushButton, kPalaceStyleNames.size()> m_styleButtons;
    int m_player = -1;
    int m_largestPartCount = 0;
    int m_selectedStyle = -1;
    int m_hoveredPart = -1;
    std::optional<engine::KeyCode> m_closingKey;
};

} // namespace screens
