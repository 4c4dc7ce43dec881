#pragma once

#include "engine/graphics/font.h"

namespace interface {

class Settings;

enum class FontFace { Main, Second };

/// The two faces of the interface, in the sizes 6 to 42 and in every style. The fonts last as long as this.
class Fonts {
public:
    void loadFonts(engine::Engine& engine, Settings& settings);

    /// An odd size gets the next smaller one.
    const engine::Font& getFont(int size, engine::FontStyles styles = {}, FontFace face = FontFace::Main) const;

    /// In the sizes that the player has set for popups and menus, and for longer passages.
    const engine::Font& main(engine::FontStyles styles = {}) const { return getFont(m_mainSize, styles); }
    const engine::Font& interlude(engine::FontStyles styles = {}) const { return getFont(m_interludeSize, styles); }

    const engine::Font& list(engine::FontStyles styles = {}) const { return getFont(16, styles); }
    const engine::Font& small(engine::FontStyles styles = {}) const { return getFont(12, styles); }
    const engine::Font& heading() const { return getFont(24); }
    const engine::Font& menu() const { return getFont(14); }

private:
    engine::FontSet m_mainSet;
    engine::FontSet m_secondSet;
    int m_mainSize = 0;
    int m_interludeSize = 0;
};

} // namespace interface
