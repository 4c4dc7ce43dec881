/*
 * Owns one instance of each record screen and passes the interface's requests on to it. The
 * histograph, demographics, history book and end of game need a local player and do nothing
 * without one, while the hall of fame and the credits open regardless. The closing sequence gets
 * the same screen objects as the single requests, so both share their state.
 */
#include "screens/history/record_screens.h"

#include "interface/context.h"
#include "interface/ports/screens.h"
#include "rules/game/game_state.h"
#include "screens/endgame/closing_sequence.h"
#include "screens/history/credits_screen.h"
#include "screens/history/demographics.h"
#include "screens/history/hall_of_fame.h"
#include "screens/history/histograph_screen.h"
#include "screens/history/history_books.h"
#include "screens/history/replay_window.h"

namespace screens {
namespace {

/// The screens keep what the player set on them (the hall's switches, the books already written) for the whole run.
class GameRecords final : public interface::RecordScreens, public interface::GameListener {
public:
    explicit GameRecords(interface::Context& context)
        : GameListener(context), m_context(context), m_histograph(context), m_demographics(context),
          m_hallOfFame(context), m_credits(context), m_books(context), m_replay(context, m_histograph)
    {}

    void showHistograph() override
    {
        if (m_context.hasLocalPlayer())
            m_histograph.show();
    }

    void showDemographics() override
    {
        if (m_context.hasLocalPlayer())
            m_demographics.show();
    }

    // The local player is tested first, so without one no historian or title is used up.
    bool showHistoryBook() override { return m_context.hasLocalPlayer() && m_books.publish(); }
    void showHallOfFame() override { m_hallOfFame.open(); }
    void showCredits() override { m_credits.run(); }

    void showEndOfGame(rules::GameResult result, int winner) override
    {
        if (m_context.hasLocalPlayer())
            runClosingSequence(m_context, {m_replay, m_demographics, m_histograph, m_hallOfFame}, result, winner);
    }

    // The result is dropped: after a failed read the books keep their former texts, or publish
    // returns false if there were none.
    void onGameEntered(interface::GameOrigin /*origin*/) override { m_books.loadTexts(); }

private:
    interface::Context& m_context;
    // Must stay declared before m_replay, whose constructor takes it: members are built in
    // declaration order and destroyed in reverse.
    HistographScreen m_histograph;
    DemographicsScreen m_demographics;
    HallOfFame m_hallOfFame;
    CreditsScreen m_credits;
    HistoryBooks m_books;
    ReplayWindow m_replay;
};

} // namespace

std::unique_ptr<interface::RecordScreens> makeRecordScreens(interface::Context& context)
{
    return std::make_unique<GameRecords>(context);
}

} // namespace screens
