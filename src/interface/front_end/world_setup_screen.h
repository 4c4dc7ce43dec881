#pragma once

#include "interface/front_end/setup_choices.h"
#include "interface/front_end/setup_screen.h"

namespace interface {

struct WorldChoiceCells;

/// The first screen of a new game: the size of the world, its barbarians, and what the map generator is to make.
class WorldSetupScreen final : public SetupScreen {
public:
    explicit WorldSetupScreen(Context& context);

    /// True when the player has confirmed. The choices are written back either way.
    bool run(core::WorldCharacteristics& world);

private:
    /// The pictures of one characteristic's choices.
    struct ChoiceArt {
        void load(engine::Engine& engine, const WorldChoiceCells& cells);

        std::vector<engine::Sprite> large;
        std::array<std::vector<engine::Sprite>, 3> buttonsByLook;
    };

    void drawChoices() override;
    void drawWorldSizes();
    void drawBarbarians();
    void drawLand();
    /// Climate, temperature or age. `chosen` counts the buttons; any other number is none of them.
    void drawLandscape(const ChoiceArt& art, int left, rules::Label heading, int chosen,
                       const std::function<void(int)>& choose);
    void drawButton(const ChoiceArt& art, int cell, engine::Point at, bool selected, std::function<void()> choose);
    /// In the current font; the text's top is given, as the two bars place it differently.
    void drawRandomBar(const engine::Rect& area, bool selected, std::function<void()> choose, int textTop);

    WorldChoices m_choices;
    ChoiceArt m_land;
    ChoiceArt m_climate;
    ChoiceArt m_temperature;
    ChoiceArt m_age;
};

} // namespace interface
