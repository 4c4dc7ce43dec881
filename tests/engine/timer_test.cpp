/*
 * Runs timers and message pumps against a clock that the tests move by hand. driver.pass lets time
 * go by while the program handles its messages, whereas stayBusy moves the clock alone, so ticks
 * fall due with nobody there to take them. Most cases count callbacks in ticks and compare the
 * count with the time that went by.
 */
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

class TimerTest : public EngineTest {
protected:
    // Nothing is dispatched here; what fell due waits for the next pump, settle or pass.
    void stayBusy(Milliseconds duration) { driver.backend().advanceClock(duration * platform::kMillisecond); }
    EngineTimer::Callback count()
    {
        return [this] { ++ticks; };
    }

    EngineTimer timer{engine};
    int ticks = 0;
};

TEST_F(TimerTest, ARepeatingTimerKeepsItsPaceAndLosesWhatFallsWhileBusy)
{
    // No interval or callback has been given yet, so there is nothing to start.
    EXPECT_EQ(timer.start(), Status::NotInitialised);
    timer.startRepeating(10, count());
    driver.pass(105);
    EXPECT_EQ(ticks, 10);

    stayBusy(1000);
    driver.settle();
    // 1000 ms hold a hundred intervals of 10 ms, but they end in a single tick.
    EXPECT_EQ(ticks, 11);

    timer.stop();
    driver.pass(100);
    EXPECT_EQ(ticks, 11);
}

TEST_F(TimerTest, ADrainingPumpDropsTheTickAndOnlyALongOneShotTriesAgain)
{
    // The pump drops the due tick in both rounds. A 49 ms one-shot is then lost, while one of 50
    // ms fires later.
    for (const auto& [delay, expected] : {std::pair{49, 0}, {50, 1}}) {
        timer.startOnce(delay, count());
        stayBusy(delay);
        engine.messages().pumpNonInputMessages();
        EXPECT_EQ(ticks, 0);
        driver.pass(500);
        EXPECT_EQ(ticks, expected);
        EXPECT_FALSE(timer.isRunning());
    }
}

TEST_F(TimerTest, ACallbackMayDestroyItsOwnTimerAndOneWhoseTickIsPending)
{
    auto first = std::make_unique<EngineTimer>(engine);
    auto second = std::make_unique<EngineTimer>(engine);
    first->startOnce(100, [&, message = std::string(100, 'x')] {
        first.reset();
        second.reset();
        // Reading the captured string after the reset shows that the callback outlives the timer
        // it was given to.
        EXPECT_EQ(message.size(), 100U);
    });
    second->startOnce(100, count());
    // Both timers are due by now, so the second one's tick is pending when the first destroys it.
    stayBusy(200);
    driver.pass(500);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, ACallbackThatOutlastsItsIntervalDoesNotShutOutInput)
{
    Probe widget(engine);
    widget.open({0, 0, 10, 10});
    engine.desktop().setDefaultKeyTarget(&widget);
    widget.callbacks().keyUp = [&](KeyCode) {
        timer.stop();
        return true;
    };
    timer.startRepeating(10, [&] {
        // Each callback takes twice the interval, so another tick is always due when it returns.
        // The key must still get through and stop the timer long before the limit of 100.
        stayBusy(20);
        if (++ticks == 100)
            timer.stop();
    });
    stayBusy(10);
    driver.press(Key::A);
    EXPECT_LT(ticks, 5);
}

TEST_F(TimerTest, TimersRunInADialogOpenedFromADrainingPump)
{
    Probe screen(engine);
    Probe dialog(engine);
    screen.open({0, 0, 100, 100});
    dialog.setupInRect({0, 0, 10, 10});
    screen.callbacks().mouse[MouseEvent::LeftClick] = [&](Point) { dialog.runModal(); };
    timer.startRepeating(100, count());

    driver.backend().click({50, 50});
    // The dialog's loop runs inside this pump call, and must not inherit its dropping of ticks.
    driver.run([&] { engine.messages().pumpAllMessages(); });
    driver.pass(350);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, PumpsTakeOnlyTheirKindOfMessageAndRunTheHooks)
{
    Probe widget(engine);
    widget.open({0, 0, 10, 10});
    engine.desktop().setDefaultKeyTarget(&widget);
    int inputs = 0;
    MessagePump& pump = engine.messages();
    pump.hooks().afterInputHook = [&] { ++inputs; };
    pump.hooks().closeRequest = count();
    driver.backend().click({1, 1});
    driver.backend().press(Key::F1);
    driver.backend().requestClose();

    // The close request is taken although it was queued last; the click and the key stay queued.
    pump.pumpNonInputMessages();
    EXPECT_THAT(widget.take(), testing::IsEmpty());
    EXPECT_EQ(ticks, 1);
    pump.pumpKeyMessages();
    EXPECT_THAT(widget.take(), testing::ElementsAre("key 0 112"));
    // The hook ran twice for the one F1 press.
    EXPECT_EQ(inputs, 2);
    // The click is still waiting here, so the empty result below comes from the flush.
    pump.flushInput();
    pump.pumpMouseMessages();
    EXPECT_THAT(widget.take(), testing::IsEmpty());
}

} // namespace
} // namespace engine
