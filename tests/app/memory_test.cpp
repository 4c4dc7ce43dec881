#include "engine/popups/popup.h"
#include "interface/orders/orders.h"
#include "rules/game/game_state.h"
#include "tests/app/support/program_rig.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

namespace app {
namespace {

using engine::Key;
using engine::withControl;

/// What the program holds of the heap, whether in its arenas or mapped on its own.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

class Memory : public testing::Test, public test::ProgramRig {};

TEST_F(Memory, TenGamesInOneProgramHoldNoMoreThanTheThird)
{
    // What the first games leave behind is the art, the texts and the screens, which later games use again.
    constexpr std::size_t kSlack = 1 << 20;
    startLateGame();
    std::vector<std::size_t> inUse;
    for (int round = 0; round < 10; ++round) {
        driver.press(withControl(Key::L));
        enterFileName("Late");
        answer("LOADGAME");
        dismissUntilPlayersTurn();
        const int turn = game().game.turn;
        call([&] { interface::ordersOf(context()).turn.endTurn(); });
        dismissUntilPlayersTurn();
        ASSERT_EQ(game().game.turn, turn + 1);
        inUse.push_back(heapInUse());
    }
    for (std::size_t round = 3; round < inUse.size(); ++round)
        EXPECT_LE(inUse[round], inUse[2] + kSlack) << "game " << round + 1 << " of ten";
}

} // namespace
} // namespace app
