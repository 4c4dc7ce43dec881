/*
 * Checks the back end that needs no screen: its clock moves by jumps, its input comes from calls
 * such as press() and type(), and its frame can be read back. Whatever would wait calls the driver
 * first, which may supply input; otherwise time goes straight to the deadline.
 */
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

TEST(Headless, TheNewestLivingBackendIsTheCurrentOne)
{
    EXPECT_FALSE(hasBackend());
    HeadlessBackend outer;
    {
        HeadlessBackend inner;
        EXPECT_EQ(&backend(), &inner);
    }
    EXPECT_EQ(&backend(), &outer);
}

TEST(Headless, TheClockJumpsToADeadlineUnlessTheDriverSuppliesInput)
{
    HeadlessBackend headless;
    std::vector<bool> waitsForInput;
    headless.setDriver([&](const HeadlessBackend::Wait& wait) {
        waitsForInput.push_back(wait.forInput);
        if (waitsForInput.size() == 3)
            headless.press(Key::Enter);
    });
    headless.sleepUntil(kSecond);
    headless.waitForEvent(2 * kSecond);
    headless.waitForEvent(9 * kSecond);
    // Enter is still in the queue, so this returns at once: the driver gets no fourth call and the
    // clock stays at 2 seconds.
    headless.waitForEvent(9 * kSecond);
    EXPECT_EQ(headless.milliseconds(), 2000);
    EXPECT_EQ(waitsForInput, (std::vector{false, true, true}));
}

TEST(Headless, NothingHangs)
{
    HeadlessBackend headless;
    // With no deadline and no driver nothing could end this wait, so it throws.
    EXPECT_THROW(headless.waitForEvent(std::nullopt), EndlessWait);
    const Microseconds before = headless.now();
    // Each reading is later than the last, so a loop that just watches the clock comes to an end.
    EXPECT_GT(headless.now(), before);
}

TEST(Headless, EveryCharacterCanBeTypedAndLeavesNoModifierHeld)
{
    std::string all;
    // Starts at 1 because a character of 0 marks an event without one.
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    HeadlessBackend headless;
    headless.type(all);

    std::string typed;
    while (const std::optional<Event> event = headless.pollEvent()) {
        if (event->character == 0)
            continue;
        typed += event->character;
        // Key::Text events are left out of the comparison with characterOf; their character is
        // still collected.
        if (event->key != Key::Text) {
            EXPECT_EQ(characterOf({event->key, event->modifiers}), event->character);
        }
    }
    EXPECT_EQ(typed, all);
    EXPECT_TRUE(headless.modifiers().none());
    EXPECT_EQ(characterOf({Key::C, Modifier::Control}), 3);
    EXPECT_EQ(characterOf({Key::C, Modifier::Alt}), 0);
}

TEST(Headless, PresentingAndThePointerAreCutToTheFrame)
{
    HeadlessBackend headless({2, 2});
    const std::array<std::uint16_t, 8> pixels{1, 2, 3, 0, 4, 5, 6, 0};
    // The stride is 4, so the rows are 1 2 3 and 4 5 6. The first falls above the frame and the 4
    // to its left, which leaves 5 6 in the top row.
    headless.present({pixels.data(), 4}, base::Rect::at(-1, -1, 3, 2));
    EXPECT_EQ(std::vector(headless.frame().begin(), headless.frame().end()), (std::vector<std::uint16_t>{5, 6, 0, 0}));

    headless.movePointer({9, -9});
    EXPECT_EQ(headless.pointer(), (base::Point{1, 0}));
    // Right and bottom are exclusive, so this leaves the single pixel (0, 1).
    headless.confinePointer(base::Rect{0, 1, 1, 2});
    headless.movePointer({9, -9});
    EXPECT_EQ(headless.pointer(), (base::Point{0, 1}));
}

} // namespace
} // namespace platform
