/*
 * Leads the player through the screens that follow a finished game, asking before each one whether
 * the program is ending, so that a quit skips whatever is left.
 */
#include "screens/endgame/closing_sequence.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "rules/game/game_state.h"
#include "rules/history/high_scores.h"
#include "screens/endgame/leader_screen.h"
#include "screens/endgame/rank_view.h"
#include "screens/history/demographics.h"
#include "screens/history/hall_of_fame.h"
#include "screens/history/histograph_screen.h"
#include "screens/history/replay_window.h"

namespace screens {

void runClosingSequence(interface::Context& context, const ClosingScreens& screens, rules::GameResult result,
                        int winner)
{
    const auto goOn = [&context] { return !context.isProgramEnding(); };
    if (goOn())
        EndGameLeaderScreen(context).run(result, winner);
    if (goOn())
        screens.replay.show();
    if (goOn())
        screens.demographics.show();
    if (goOn())
        screens.histograph.show();
    if (goOn())
        RankView(context).run();

    // The score is written even when the program is ending, as this step has no such test. It
    // comes before the hall of fame opens, so the new line is already stored by then.
    rules::GameState& game = context.game();
    rules::writeHighScore(game, context.engine().paths(), game.isLocal(winner));
    if (goOn() && !game.game.hasOption(rules::GameOption::CustomRules))
        screens.hallOfFame.open();
}

} // namespace screens
