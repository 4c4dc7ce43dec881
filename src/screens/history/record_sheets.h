#pragma once

#include "base/rect.h"

#include <array>
#include <string_view>

/// The pictures of the record and closing screens, which the asset builder paints and the screens read.
namespace screens::record_sheets {

inline constexpr std::string_view kHistograph = "Art\\histograph-top5_final.pcx";
inline constexpr std::string_view kHallOfFame = "Art\\Advisors\\hall_o_fame_background.pcx";
/// The frame under the pointer at (1, 1), and the one of a chosen nation, in its colours, at (128, 1).
inline constexpr std::string_view kLeaderHighlight = "Art\\Advisors\\leader_highlight.pcx";
inline constexpr base::Size kHighlightSize{126, 126};
inline constexpr std::string_view kDemographics = "Art\\Advisors\\demographics.pcx";

inline constexpr std::string_view kCreditsBackground = "Art\\Credits\\credits_BACKGROUND.pcx";
inline constexpr std::string_view kCreditsFirstEmblem = "Art\\Credits\\bink64.pcx";
inline constexpr std::string_view kCreditsSecondEmblem = "Art\\Credits\\mss64.pcx";
inline constexpr std::string_view kCreditsClosing = "Art\\Credits\\OrloBrandt.pcx";

inline constexpr std::string_view kReplayBackground = "Art\\Replay\\replay_background.pcx";
/// Three rows of the five buttons: at rest, under the pointer, and the play button's lit look.
inline constexpr std::string_view kReplayButtons = "Art\\Replay\\replay_nav.pcx";
inline constexpr std::string_view kReplayProgress = "Art\\Replay\\replay_progressbar.pcx";

inline constexpr std::string_view kRankBackground = "Art\\RankView\\Ranking_background.pcx";
inline constexpr std::string_view kRankBanner = "Art\\RankView\\banner.pcx";
inline constexpr std::array<std::string_view, 4> kWarriorFiles{
    "Art\\RankView\\warrior_smash.flc", "Art\\RankView\\warrior_scratch.flc", "Art\\RankView\\warrior_victory.flc",
    "Art\\RankView\\warrior_death.flc"};

inline constexpr std::array<std::string_view, 7> kVictoryBackgrounds{"Art\\VictoryScreen\\conquer_victory.pcx",
                                                                     "Art\\VictoryScreen\\culture_victory.pcx",
                                                                     "Art\\VictoryScreen\\diplomatic_victory.pcx",
                                                                     "Art\\VictoryScreen\\space_victory.pcx",
                                                                     "Art\\VictoryScreen\\domination_victory.pcx",
                                                                     "Art\\VictoryScreen\\histograph_victory.pcx",
                                                                     "Art\\VictoryScreen\\defeat.pcx"};
inline constexpr std::string_view kSpeechBubble = "Art\\VictoryScreen\\popup_textbubble.pcx";

/// The book of the history books' popup lies at (51, 1), 50 by 38.
inline constexpr std::string_view kBookIcon = "Art\\interface\\menuPedia.pcx";

} // namespace screens::record_sheets
