#pragma once

#include "engine/files/asset_path.h"
#include "engine/files/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"
#include "engine/messages/message_pump.h"
#include "engine/text/substitutions.h"
#include "engine/text/text_files.h"
#include "engine/widgets/desktop.h"
#include "zdraw/api/graphics_interface.h"

#include <type_traits>
#include <typeindex>

namespace platform {
class SharedLibrary;
}

namespace engine {

class EventSink;

enum class StartStep : std::uint32_t {
    ModalStack = 0x1,
    Palettes = 0x2,
    CheckListPictures = 0x8,
    OptionListPictures = 0x20,
    Fonts = 0x80,
    PopupDefaults = 0x100,
    FileWindowTexts = 0x200,
    CursorPicture = 0x400,
    StringPool = 0x2000,
    Window = 0x8000,
    All = 0xFFFFFFFF,
};
using StartSteps = base::Flags<StartStep>;

/// The engine's own picture sheet.
inline constexpr std::string_view kEnginePicture = "zindle.pcx";

/// Everything that the engine's objects share. It runs on `platform::backend()` and must outlive every widget, canvas
/// and timer made with it; sprites, palettes and fonts may outlive it, and are empty once it has stopped.
class Engine {
public:
    explicit Engine(const base::PathResolver& paths);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Loads the graphics library and runs the chosen steps. The first that fails ends the start with its status, and
    /// says on standard error what was missing.
    Status startEngine(std::string_view graphicsLibrary, std::string_view caption, StartSteps steps = StartStep::All);
    /// Undoes as much as was started.
    void stopEngine();
    bool isStarted() const { return m_graphics != nullptr; }

    const base::PathResolver& paths() const { return m_assets.paths(); }
    AssetPath& assets() { return m_assets; }
    Log& log() { return m_log; }
    TextFiles& texts() { return m_texts; }
    Substitutions& substitutions() { return m_substitutions; }
    MessagePump& messages() { return m_messages; }
    Desktop& desktop() { return m_desktop; }

    /// Only while the engine is started.
    zdraw::GraphicsInterface& graphics() const { return *m_graphics; }
    /// The window's back buffer, into which the widgets are composed.
    Canvas& screen() { return m_screen; }
    Size screenSize() const { return m_screen.size(); }

    /// Turns the indices of 8-bit art into colours wherever no other palette is given.
    Palette& defaultPalette() { return m_defaultPalette.palette; }
    /// For dotted lines, animations without a palette, and text. The default palette until the game names its own.
    const Palette& currentPalette() const { return *m_currentPalette; }
    void setCurrentPalette(const Palette& palette) { m_currentPalette = &palette; }
    /// When set, it gives every text its colours, and the shadow colour 255 means no shadow.
    const Palette* textPalette() const { return m_textPalette; }
    void setTextPalette(const Palette* palette) { m_textPalette = palette; }

    /// The font of whatever is given no other.
    Font& defaultFont() { return m_defaultFont; }

    /// The engine's one `T`, made at its first use, from the engine if it can be. Families of controls keep their
    /// default looks here, and services their state.
    template <typename T>
    T& shared()
    {
        if (void* existing = findShared(typeid(T)))
            return *static_cast<T*>(existing);
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        m_shared.emplace_back(typeid(T), made);
        return *made;
    }

private:
    struct HeldPalette final : zdraw::PaletteHolder {
        explicit HeldPalette(Engine& owner) : engine(owner) {}
        void create() override { palette.create(engine); }
        zdraw::PaletteInterface* libraryPalette() const override { return palette.libraryPalette(); }

        Engine& engine;
        Palette palette;
    };

    bool loadGraphicsLibrary(std::string_view name);
    void unloadGraphicsLibrary();
    Status runStartStep(StartStep step);
    Status createSystemPalette();
    Status startFontSystem();
    Status loadCursorPicture();
    void* findShared(std::type_index type) const;

    std::unique_ptr<platform::SharedLibrary> m_library;
    zdraw::GraphicsInterface* m_graphics = nullptr;

    AssetPath m_assets;
    Log m_log;
    TextFiles m_texts{*this};
    Substitutions m_substitutions;
    MessagePump m_messages{*this};
    std::unique_ptr<EventSink> m_eventSink;

    HeldPalette m_defaultPalette{*this};
    HeldPalette m_screenPalette{*this};
    const Palette* m_currentPalette = &m_defaultPalette.palette;
    const Palette* m_textPalette = nullptr;
    Font m_defaultFont;
    Sprite m_cursorPicture;
    Desktop m_desktop{*this};
    Canvas m_screen{*this};

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_shared;
};

} // namespace engine
