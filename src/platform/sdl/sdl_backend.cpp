#include "platform/sdl/sdl_backend.h"

#include "base/sound_output.h"
#include "base/text.h"
#include "platform/sdl/file_chooser.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int kBeepRate = 22050;
constexpr int kBeepSamples = kBeepRate / 12;
constexpr double kBeepPitch = 660;
constexpr double kBeepVolume = 0.15;

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
std::string videoDriversForEnvironment()
{
    const bool hasX11 = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    return hasX11 && hasWayland ? "x11,wayland" : hasX11 ? "x11" : hasWayland ? "wayland" : "";
}

std::vector<float> beepSamples()
{
    std::vector<float> samples;
    for (int i = 0; i < kBeepSamples; ++i) {
        const double envelope = std::sin(std::numbers::pi * i / kBeepSamples);
        samples.push_back(float(kBeepVolume * envelope * std::sin(2 * std::numbers::pi * kBeepPitch * i / kBeepRate)));
    }
    return samples;
}

} // namespace

std::unique_ptr<Backend> openDesktop(std::string& whyNot)
{
    if (!isSet("SDL_VIDEODRIVER")) {
        const std::string drivers = videoDriversForEnvironment();
        if (drivers.empty()) {
            whyNot = "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The game does not answer the desktop while it loads or makes a map, and should not be called hung for that.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("the display cannot be opened (") + SDL_GetError() + ')';
        SDL_Quit();
        return nullptr;
    }
    // X11 takes changed rectangles straight from shared memory; going through OpenGL would redraw everything.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SdlBackend>();
}

SdlBackend::SdlBackend()
    : m_start(std::chrono::steady_clock::now()), m_frame(desktopMode().size), m_scaler(m_frame.size(), m_frame.size())
{}

SdlBackend::~SdlBackend()
{
    m_cursors.clear();
    m_window.reset();
    SDL_Quit();
}

Microseconds SdlBackend::now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_start).count();
}

void SdlBackend::sleepUntil(Microseconds deadline)
{
    std::this_thread::sleep_until(m_start + std::chrono::microseconds(deadline));
}

void SdlBackend::messageBox(std::string_view caption, std::string_view text)
{
    const std::string title = base::toUtf8(caption);
    const std::string message = base::toUtf8(text);
    SDL_Window* owner = hasWindowFlag(SDL_WINDOW_SHOWN) ? m_window.get() : nullptr;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), owner) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
}

void SdlBackend::beep()
{
    // One try: a machine that cannot beep is not asked again at every refused key.
    if (!std::exchange(m_triedBeeper, true) && base::soundOutputMayExist() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec format{.freq = kBeepRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
        m_beeper = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }
    if (m_beeper == 0 || SDL_GetQueuedAudioSize(m_beeper) > 0)
        return;
    const std::vector<float> samples = beepSamples();
    SDL_QueueAudio(m_beeper, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
    SDL_PauseAudioDevice(m_beeper, SDL_FALSE);
}

bool SdlBackend::hasFileDialog() const
{
    return hasFileChooser();
}

std::optional<std::string> SdlBackend::chooseFile(const FileRequest& request)
{
    // The dialog is modal: the window keeps its picture meanwhile, but takes no input.
    return runFileChooser(request, [this] {
        collectEvents();
        std::erase_if(m_events, [](const Event& event) {
            return event.type != Event::Type::Activate && event.type != Event::Type::Deactivate;
        });
    });
}

} // namespace platform
