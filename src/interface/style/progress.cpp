/*
 * Shows a single progress bar whose whole state is m_display: it exists exactly while a bar is
 * showing. beginProgress() creates it, advanceProgress() moves it and endProgress() destroys it,
 * while Scope pairs the first and the last.
 */
#include "interface/style/progress.h"

#include "engine/engine.h"
#include "engine/widgets/progress_bar.h"
#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"

namespace interface {

namespace {

constexpr int kBarHeight = 24;

base::Rect areaOf(Progress::Placement placement, base::Size screen)
{
    constexpr int kCentredWidth = 200;
    // At the foot it lies where the upper row of action buttons is.
    constexpr int kFootWidth = 440;
    constexpr int kFootRise = 79;
    // On a screen of 1024 by 768 the centred bar starts at 412, 360 and ends at mid-height, 384;
    // the one at the foot starts at 292, 689.
    if (placement == Progress::Placement::Centred)
        return base::Rect::at((screen.width - kCentredWidth) / 2, screen.height / 2 - kBarHeight, kCentredWidth,
                              kBarHeight);
    return base::Rect::at((screen.width - kFootWidth) / 2, screen.height - kFootRise, kFootWidth, kBarHeight);
}

} // namespace

// The bar holds the address of `frame`, so `frame` is declared before it and destroyed after it.
struct Progress::Display {
    explicit Display(Context& context) : frame(context.art().progressBarPieces.borderSet()), bar(context.engine()) {}

    platform::ScopedCursor waitCursor{platform::Cursor::Wait};
    engine::BorderSet frame;
    engine::ProgressBar bar;
};

Progress::Scope::Scope(Progress& progress, int steps) : m_progress(progress), m_began(progress.beginProgress(steps)) {}

// A nested scope began nothing and must leave the outer one's bar alone.
Progress::Scope::~Scope()
{
    if (m_began)
        m_progress.endProgress();
}

Progress::Progress(Context& context) : m_context(context) {}

// Defined here because unique_ptr needs the complete Display to delete it.
Progress::~Progress() = default;

bool Progress::beginProgress(int steps, Placement placement)
{
    if (m_display)
        return false;
    m_display = std::make_unique<Display>(m_context);

    engine::ProgressBar& bar = m_display->bar;
    bar.setup(areaOf(placement, m_context.engine().screenSize()), nullptr, steps,
              m_context.fonts().small(engine::FontStyle::Bold));
    bar.setName("PROGRESS");
    bar.textColour = kWhite;
    bar.barColour = kFieldSelection;
    bar.backgroundColour = kFieldPaper;
    bar.borderSet = &m_display->frame;
    bar.setFrameThickness(0);
    bar.setBottomFrameThickness(0);
    bar.setBevelCount(0);
    bar.show();
    bar.redraw();
    // Paints the bar at once, before the caller starts its long work.
    m_context.engine().messages().pumpPaintMessages();
    return true;
}

void Progress::advanceProgress(int steps, std::string_view caption)
{
    // An empty caption is passed as no caption at all.
    if (m_display)
        m_display->bar.advance(steps, caption.empty() ? std::nullopt : std::optional(caption));
}

void Progress::endProgress()
{
    m_display.reset();
}

} // namespace interface
