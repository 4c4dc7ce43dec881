#pragma once

#include "rules/history/palace_record.h"
#include "rules/history/replay_log.h"
#include "rules/history/score_history.h"
#include "rules/history/screen_records.h"

namespace rules {

/// What a game remembers for its screens, and saves with it.
struct History {
    std::array<PalaceRecord, core::kPlayerSlots> palaceRecords;
    ScoreHistory scores;
    ReplayLog replay;
    ViewRecord view;
    TutorialRecord tutorial;
    ForeignAdvisorRecord foreignAdvisor;

    /// When the last history book appeared. Not saved: a resumed game counts from its own date.
    int lastBookDate = 0;
};

} // namespace rules
