// A frame of the map with a unit on every land tile in view, against copying a frame.
#include "bench/frame_copy.h"
#include "interface/animation/animator.h"
#include "interface/map/map_view.h"
#include "rules/player/leader.h"
#include "tests/interface/support/busy_map.h"

namespace {

// Fills the view with units, then times one animation step and its drawing in each pass. The zoom
// is set first because it affects which tiles are in view.
void drawFrames(benchmark::State& state, bool zoomedOut)
{
    test::InterfaceRig rig;
    test::startBusyGame(rig);
    interface::MapView& view = rig.screen->view();
    view.setZoomedOut(zoomedOut);
    for (rules::GameTile& tile : rig.game().world.tiles()) {
        // The running count picks the type, so the units cycle through all of them: with 5 types,
        // a count of 7 gives type 2.
        if (tile.isLand() && tile.owner() != rig.kRival && view.isTileInView(tile.pos()))
            rig.context.viewer().createUnit(rig.game().units.count() % rig.game().scenario.unitTypeCount(), tile.pos());
    }
    // The first frame is drawn off the clock, so work done only once is not measured.
    rig.screen->animator().renderFrame();
    for (auto _ : state) {
        // The clock is moved by hand, one frame interval a pass, so that each frame finds time has
        // gone by.
        rig.driver.backend().advanceClock(interface::Animator::kFrameInterval * platform::kMillisecond);
        rig.screen->animator().renderFrame();
    }
}

const bench::AddRow kNear({"map_frame", [](benchmark::State& state) { drawFrames(state, false); }, bench::copyFrame,
                           bench::withinTimes(60)});
const bench::AddRow kFar({"map_frame_far", [](benchmark::State& state) { drawFrames(state, true); }, bench::copyFrame,
                          bench::withinTimes(120)});

} // namespace
