#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "interface/style/icon_table.h"
#include "interface/style/leader_portraits.h"
#include "interface/style/player_colours.h"

#include <array>
#include <map>
#include <vector>

namespace rules {
class Unit;
}

namespace interface {

enum class IconSize;

template <std::size_t Count>
using Sprites = std::array<engine::Sprite, Count>;

/// A button as it rests, under the pointer and pressed.
using ButtonStates = Sprites<3>;

/// The pictures of a framed box.
struct FrameArt {
    explicit FrameArt(engine::Engine& engine) : fill(engine) {}

    /// For `Canvas::drawBorderBox`.
    engine::BorderSet borderSet() const;

    engine::Sprite topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right;
    engine::Canvas fill;
    std::uint8_t fillKey = 0;
};

struct ScrollBarArt {
    ButtonStates left, right, up, down;
    engine::Sprite thumb;
    engine::Sprite track;
};

struct CursorArt {
    engine::Sprite picture;
    engine::Point hotSpot;
};

/// The pictures that many screens share. One whose sheet is missing stays empty, and draws nothing.
struct InterfaceArt {
    static constexpr int kCursorCount = 15;

    explicit InterfaceArt(engine::Engine& engine);

    /// The interface's palette, corrected for a gamma in hundredths, and the pictures of popups and controls.
    void loadInterfaceArt(int gammaPercent);
    void loadGameArt();
    /// Whatever depends on the rules.
    void loadRulesArt(const core::RuleSet& rules);

    // Arguments out of range give an empty picture.

    /// `sizeClass` is 0 for a town, 1 for a city, 2 for a metropolis and 3 for the walls.
    const engine::Sprite& cityMapPicture(int sizeClass, int era, int cultureGroup) const;
    const engine::Sprite& unitIcon(const core::RuleSet& rules, int unitType, int era) const;
    /// In its owner's dress and colours.
    void drawUnitIcon(engine::Canvas& canvas, const rules::Unit& unit, engine::Point at) const;
    /// For `eraArtLookup`. The improvement must exist.
    const IconEntry& iconEntry(const core::RuleSet& rules, int improvement);
    const engine::Sprite& techIcon(const core::RuleSet& rules, int tech, IconSize size);
    /// A picture file as a whole; read at its first use, and kept until the rules change.
    const engine::Sprite& picture(std::string_view file);

    engine::Engine& engine;
    engine::Palette palette;
    /// The levels of the shadow draws.
    std::vector<engine::Pixel16> explosionColours;
    PlayerColours playerColours{engine};

    // Popups and controls.
    engine::Canvas popupBackground{engine};
    engine::Canvas titlePicture{engine};
    ButtonStates popupButtonsA; ///< Confirm.
    ButtonStates popupButtonsB; ///< Cancel.
    /// Left cap, middle and right cap, of a dialog's button at rest and pressed.
    std::array<Sprites<3>, 2> buttonBars;
    Sprites<3> checkBoxPictures;
    std::array<FrameArt, 3> frameStyles = engine::arrayOf<FrameArt, 3>(engine);
    FrameArt popupBorders{engine}; ///< Filled with the popups' background.
    FrameArt popupInlay{engine};
    FrameArt progressBarPieces{engine};
    ButtonStates comboTopbar;
    ButtonStates comboButtons;
    ButtonStates smallButtons;
    ButtonStates closeButtonStates;
    Sprites<2> pulldownArrows; ///< Up and down.
    ScrollBarArt largeScrollBar;
    ScrollBarArt smallScrollBar;
    /// Each plain, under the pointer and selected.
    struct {
        Sprites<3> checkBox;
        Sprites<3> smallRadio;
        Sprites<3> radio;
    } optionButtons;
    engine::Sprite exitBoxBackground;
    ButtonStates exitBoxStates;
    ButtonStates exitBoxCross; ///< Drawn on the exit-box background; at rest, under the pointer, pressed.

    // The map.
    Sprites<80> cityMapPictures;
    Sprites<2> airportAndHarbour;
    std::array<CursorArt, kCursorCount> cursorPictures;
    Sprites<3> tileHighlights;
    Sprites<3> cityStatusIcons;
    Sprites<3> movementLights;

    // The advisors.
    engine::Sprite domesticHeaderIcon;
    Sprites<2> foreignTabs;
    LeaderPortraits leaderPortraits{engine};

    // By the rules.
    std::vector<engine::Sprite> unitIcons;
    Sprites<6> planePictures;
    Sprites<6> smallPlanePictures;

private:
    void loadPopupArt();
    void loadControlArt();
    void loadCityPictures();
    void loadCursors();
    void loadUnitIcons(int unitTypeCount);

    std::vector<IconEntry> m_iconTable;
    std::map<std::string, engine::Sprite, std::less<>> m_wholePictures;
};

/// Each component of the palette's free entries, under a gamma in hundredths; 0 or less counts as 100.
void applyGammaCorrection(base::RgbPalette& colours, int gammaPercent);

} // namespace interface
