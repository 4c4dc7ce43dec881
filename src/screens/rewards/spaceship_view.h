#pragma once

#include <string>

#include "engine/widgets/image_widget.h"
#include "interface/style/interface_art.h"
#include "screens/common/label_section.h"
#include "screens/rewards/spaceship_parts.h"

#include <memory>

namespace interface {
class Context;
}

namespace screens {

/// The local player's spaceship: built parts whole, those under way as faint as they are far from done, and a table
/// of who builds what. A click on a part or its row puts it into a city's production; once every part stands, the
/// launch button closes the screen.
class SpaceshipView final : public engine::ImageWidget {
public:
    explicit SpaceshipView(interface::Context& context);
    ~SpaceshipView() override;

    /// In launch mode only the launch button closes it. Without launch mode a complete ship is not shown.
    void open(bool launching);

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftButtonDown(engine::Point at) override;
    void onRightButtonDown(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onCommand(int id) override;

    /// What a started part's row says after its bar: built, its place in a queue, or the turns it still needs.
    std::string rowStatus(int kind) const;

private:
    struct Art;
    struct Animation {
        float shown = 0; ///< The opacity of the picture in this frame.
        int fading = 0;  ///< 1 in, -1 out, 0 still.
        int fadeStart = 0;
        engine::Colour labelColour;
    };
    enum class Label {
        FlightHeading,
        PowerHeading,
        QuartersHeading,
        Requires,
        Launch,
        Built,
        NotStarted,
        NoCityCanBuild,
        Items,
        Item,
        Queued,
        PartPrefix,
        NothingKnownOf,
        Needed,
        Nation,
        PartsBuilt,
        UnderWay,
        RivalShips,
        Count
    };

    // The values of the hit map besides the part kinds.
    static constexpr std::uint8_t kStatusSpot = 252;
    static constexpr std::uint8_t kCloseSpot = 253;
    static constexpr std::uint8_t kLaunchSpot = 254;
    static constexpr std::uint8_t kNothing = 255;

    bool loadArt();
    void releaseArt();
    /// Returns when the player has closed it.
    void run();
    void refresh();
    void rebuildHitMap();
    bool isComplete() const;
    bool isAvailable(int kind) const;
    int spotAt(engine::Point at) const;
    int tick() const;

    void animate();
    void drawPictures();
    void drawRow(int kind);
    void chooseCityFor(int kind);
    void switchProduction(int kind, int cityId);
    void showStatus();
    void openPage(int improvement);
    void close();

    interface::Context& m_context;
    LabelSection<Label> m_labels;
    std::unique_ptr<Art> m_art;
    ShipParts m_parts;
    std::array<Animation, kSpaceshipPartKinds> m_animations;
    engine::Point m_corner;
    int m_hovered = -1;
    bool m_launching = false;
    bool m_closing = false;
    /// A city that the player asked to see, once the screen is closed.
    int m_cityToOpen = -1;
    std::optional<engine::KeyCode> m_closingKey;
};

} // namespace screens
