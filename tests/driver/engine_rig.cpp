/*
 * Starts the engine, then an empty program after which the driver pumps messages; `watch` comes
 * before `run` because that pumping needs the engine.
 */
#include "tests/driver/engine_rig.h"

namespace test {

EngineRig::EngineRig(engine::StartSteps steps, base::Size screen) : driver(screen)
{
    constexpr int kDepth = 16;
    if (engine.startEngine(zdraw::kLibraryName, "Test", steps) != base::Status::Ok ||
        engine.graphics().setSize(screen, kDepth, true) != base::Status::Ok)
        throw std::runtime_error("the engine did not start");
    engine.graphics().showNormal();
    driver.watch(&engine);
    driver.run([] {});
}

} // namespace test
