#pragma once

#include <memory>
#include <string_view>

namespace interface {

class Context;

/// The one progress bar, shown with the wait cursor while rules load, maps are made and games are read.
class Progress {
public:
    enum class Placement { AtFoot, Centred };

    /// Shows a bar while it lives, unless one is showing already; that one then collects the steps.
    class Scope {
    public:
        Scope(Progress& progress, int steps);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Progress& m_progress;
        bool m_began;
    };

    explicit Progress(Context& context);
    ~Progress();

    /// False, and no change, when a bar is showing. Whoever began one ends it.
    bool beginProgress(int steps, Placement placement = Placement::Centred);
    /// Does nothing unless a bar is showing.
    void advanceProgress(int steps, std::string_view caption = {});
    void endProgress();

private:
    struct Display;

    Context& m_context;
    std::unique_ptr<Display> m_display;
};

} // namespace interface
