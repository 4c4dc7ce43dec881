/*
 * Starts and stops the engine around a graphics library that is loaded at run time. startEngine()
 * loads the library, opens the window and then runs the chosen steps in the order of kStartOrder;
 * stopEngine() lets go of what they made and unloads the library last. m_graphics is null while no
 * library is in use, and isStarted() rests on that.
 */
#include "engine/engine.h"

#include "engine/engine_sheet.h"
#include "engine/messages/event_sink.h"
#include "engine/popups/file_window.h"
#include "engine/popups/popup_defaults.h"
#include "engine/widgets/check_list_view.h"
#include "engine/widgets/list_view.h"
#include "platform/process.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// The steps that follow the opening of the window.
constexpr StartStep kStartOrder[] = {
    StartStep::ModalStack,         StartStep::Palettes,      StartStep::CheckListPictures,
    StartStep::OptionListPictures, StartStep::Fonts,         StartStep::PopupDefaults,
    StartStep::FileWindowTexts,    StartStep::CursorPicture, StartStep::StringPool,
};

constexpr std::string_view kDefaultFace = "Times New Roman";
constexpr int kDefaultFontSize = 12;
constexpr std::size_t kStringPoolSize = 32768;

// Hands the status back, so that a failing step can report and return in one statement.
Status reportFailedStart(Status status, std::string_view why)
{
    fmt::print(stderr, "Cannot start: {} (status {})\n", why, static_cast<int>(status));
    return status;
}

} // namespace

Engine::Engine(const base::PathResolver& paths)
    : m_assets(paths), m_log(paths), m_eventSink(std::make_unique<EventSink>(*this))
{
    m_desktop.defaults().makeScrollBar = makeOwnScrollBar;
}

Engine::~Engine()
{
    // The newest object goes first, while the graphics library is still loaded. The test is
    // repeated each time round, so an object that a destructor creates is destroyed as well.
    while (!m_shared.empty()) {
        // Taken off the list first, since its destructor may still ask for another.
        const std::shared_ptr<void> last = std::move(m_shared.back().second);
        m_shared.pop_back();
    }
    stopEngine();
}

Status Engine::startEngine(std::string_view graphicsLibrary, std::string_view caption, StartSteps steps)
{
    // A second start begins from the stopped state; on a first start this finds no graphics to
    // shut down.
    stopEngine();
    if (!loadGraphicsLibrary(graphicsLibrary))
        return reportFailedStart(Status::LibraryMissing, fmt::format("the library {} is missing", graphicsLibrary));

    if (steps.has(StartStep::Window)) {
        // A window that fails to open unloads the library again, so isStarted() is false
        // afterwards.
        if (const Status status = m_graphics->createWindow(*m_eventSink, caption, m_screen); status != Status::Ok) {
            stopEngine();
            return reportFailedStart(status, "the window cannot be opened");
        }
    }
    for (const StartStep step : kStartOrder) {
        // Cleared before each step, so that a file named in the message was reported during the
        // step that failed.
        m_log.forgetLastUnreadable();
        if (const Status status = steps.has(step) ? runStartStep(step) : Status::Ok; status != Status::Ok) {
            const std::string& file = m_log.lastUnreadable();
            return reportFailedStart(status, file.empty() ? "the engine failed" : file + " cannot be read");
        }
    }
    return Status::Ok;
}

Status Engine::runStartStep(StartStep step)
{
    switch (step) {
    case StartStep::ModalStack: m_desktop.clearModalStack(); return Status::Ok;
    case StartStep::Palettes: return createSystemPalette();
    case StartStep::CheckListPictures: return CheckListView::loadDefaultPictures(*this);
    case StartStep::OptionListPictures: return ListView::loadDefaultPictures(*this);
    case StartStep::Fonts: return startFontSystem();
    case StartStep::PopupDefaults: initPopupDefaults(*this); return Status::Ok;
    case StartStep::FileWindowTexts: return loadFileWindowTexts(*this);
    case StartStep::CursorPicture: return loadCursorPicture();
    case StartStep::StringPool: m_texts.pool().create(kStringPoolSize); return Status::Ok;
    // StartStep::Window is not in kStartOrder, since startEngine() has dealt with it by then.
    default: return Status::Ok;
    }
}

// May be called when nothing was started or more than once, since the graphics calls are guarded.
void Engine::stopEngine()
{
    if (m_graphics) {
        m_graphics->shutdown();
        m_graphics->deleteHpalette();
    }
    m_cursorPicture.release();
    // Both pointers refer to palettes that the engine may not own, so a later start must not
    // inherit them.
    m_currentPalette = &defaultPalette();
    m_textPalette = nullptr;
    m_texts.pool().release();
    unloadGraphicsLibrary();
}

// A library that does not load, lacks the entry point or returns null from it counts as missing,
// and is unloaded before false is returned.
bool Engine::loadGraphicsLibrary(std::string_view name)
{
    m_library = std::make_unique<platform::SharedLibrary>(name);
    if (!m_library->isLoaded())
        platform::debugLine(m_library->error());
    else if (auto* const entryPoint = m_library->find<zdraw::EntryPoint>(zdraw::kEntryPointName))
        m_graphics = entryPoint();
    if (!m_graphics)
        unloadGraphicsLibrary();
    return m_graphics != nullptr;
}

void Engine::unloadGraphicsLibrary()
{
    // The member is cleared before release() runs, and release() must finish before the library
    // goes, because its code lives there.
    if (m_graphics)
        std::exchange(m_graphics, nullptr)->release();
    m_library.reset();
}

Status Engine::createSystemPalette()
{
    // The library receives holders rather than finished palettes, and can have each one filled
    // through create().
    m_graphics->createHpalette(m_defaultPalette, m_screenPalette);
    setCurrentPalette(defaultPalette());
    return Status::Ok;
}

Status Engine::startFontSystem()
{
    return m_defaultFont ? Status::Ok : m_defaultFont.create(*this, kDefaultFace, kDefaultFontSize);
}

// An unreadable sheet does not stop the start: the cursor then gets a sprite of the same 16 by 16
// size. Failure to cut the picture from a loaded sheet does end it.
Status Engine::loadCursorPicture()
{
    Canvas picture(*this);
    if (picture.loadPcx(kEnginePicture, nullptr, kFreeEntries) == Status::Ok)
        return m_cursorPicture.cutFromCanvas(picture, sheet::kCursor, Trim::Yes);
    m_cursorPicture.createSized(sheet::kCursor.size());
    return Status::Ok;
}

// Null tells shared() to make the object. Its cast back to T holds because entries are stored
// under typeid(T).
void* Engine::findShared(std::type_index type) const
{
    for (const auto& [key, object] : m_shared)
        if (key == type)
            return object.get();
    return nullptr;
}

} // namespace engine
