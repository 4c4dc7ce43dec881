/*
 * Runs a paced loop over a small widget on the driver's clock and records the time handed to each
 * frame. The callback ends the loop by returning false once Escape has closed the widget, and the
 * returned flag then shows that run gave control back.
 */
#include "screens/common/paced_loop.h"

#include "engine/widgets/image_widget.h"
#include "tests/driver/engine_rig.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using engine::Key;

/// A screen that takes keys while a loop draws it, and is closed by Escape.
class Ticker final : public engine::ImageWidget {
public:
    explicit Ticker(engine::Engine& engine) : ImageWidget(engine)
    {
        setupInRect({0, 0, 64, 64});
        show();
    }

    bool onCommandKey(char /*character*/, engine::KeyCode key) override
    {
        if (key == Key::Escape)
            closed = true;
        return true;
    }

    bool closed = false;
};

class PacedLoopTest : public testing::Test, public test::EngineRig {
protected:
    PacedLoopTest() : EngineRig(kWithoutData) {}

    Ticker ticker{engine};
    std::vector<engine::Milliseconds> frames;
    bool returned = false;

    void runUntilClosed(engine::Milliseconds period)
    {
        driver.run([this, period] {
            PacedLoop(ticker, period).run([this](engine::Milliseconds elapsed) {
                frames.push_back(elapsed);
                return !ticker.closed;
            });
            returned = true;
        });
    }
};

TEST_F(PacedLoopTest, DrawsOnceAPeriodAndSleepsBetweenFrames)
{
    runUntilClosed(50);
    driver.pass(500);
    // In 500 ms a 50 ms period fits ten times, and the first frame falls at 0, so a frame on the
    // closing edge makes eleven.
    ASSERT_GE(frames.size(), 10U);
    EXPECT_LE(frames.size(), 11U);
    EXPECT_EQ(frames.front(), 0);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i] - frames[i - 1], 50);
    EXPECT_FALSE(returned);
}

TEST_F(PacedLoopTest, InputIsHandledAtOnceAndMayEndTheLoop)
{
    runUntilClosed(1000);
    driver.pass(10);
    driver.press(Key::Escape);
    EXPECT_TRUE(ticker.closed);
    EXPECT_TRUE(returned);
    // One frame is drawn at the start and one after the key, long before the 1000 ms period is
    // over.
    EXPECT_EQ(frames.size(), 2U);
}

} // namespace
} // namespace screens
