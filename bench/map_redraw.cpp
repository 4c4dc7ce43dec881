// A full redraw of a busy view, against copying a frame.
#include "bench/frame_copy.h"
#include "interface/map/map_view.h"
#include "interface/map/terrain_art.h"
#include "tests/interface/support/busy_map.h"

namespace {

// The game and the zoom are set up once; each pass then draws the whole area of the view onto the
// same canvas, whether or not anything changed.
void redrawMap(benchmark::State& state, bool zoomedOut)
{
    test::InterfaceRig rig;
    test::startBusyGame(rig);
    interface::MainScreen& screen = *rig.screen;
    screen.view().setZoomedOut(zoomedOut);
    for (auto _ : state)
        screen.renderer().draw(screen.canvas(), screen.view().area());
}

const bench::AddRow kNear({"map_redraw", [](benchmark::State& state) { redrawMap(state, false); }, bench::copyFrame,
                           bench::withinTimes(60)});
// The far view is allowed twice the time of the near one, against the same copied frame.
const bench::AddRow kFar({"map_redraw_far", [](benchmark::State& state) { redrawMap(state, true); }, bench::copyFrame,
                          bench::withinTimes(120)});

} // namespace
