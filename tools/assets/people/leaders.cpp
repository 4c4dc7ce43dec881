/*
 * Paints one sheet for each leader portrait file, with a cell for every pairing of era and
 * expression, and works on the files in parallel.
 */
#include "assets/kit/default_rules.h"
#include "assets/kit/parallel.h"
#include "assets/people/jobs.h"
#include "assets/portraits/cast.h"
#include "assets/portraits/expressions.h"
#include "assets/ui/sheet.h"
#include "interface/style/leader_sheets.h"

namespace people {

using namespace portraits;

void makeLeaders(const kit::Workshop& workshop)
{

    constexpr std::array<Expression, interface::kLeaderExpressions> kExpressions{kDelighted, kCalm, kFurious};
    const core::RuleSet rules = kit::defaultRules(workshop);

    kit::parallelFor(interface::kLeaderPortraitFiles.size(), [&](int index) {
        // Entry 0 of the races has no portrait file, so file 0 belongs to race 1. at() throws if
        // there are fewer races than files require.
        const Role leader = leaderOf(rules.races.at(index + 1).name);
        ui::Sheet sheet;
        for (int era = 0; era < core::kEraCount; ++era) {
            const LeaderStudio studio(leader, era, interface::leaderPortraitCell(era, 0).size(), Crop::Face);
            for (int row = 0; row < interface::kLeaderExpressions; ++row)
                sheet.place(studio.picture(kExpressions[row]), interface::leaderPortraitCell(era, row).topLeft());
        }
        sheet.write(workshop, interface::kLeaderPortraitFiles[index]);
    });
}

} // namespace people
