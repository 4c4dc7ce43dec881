/*
 * Saves and loads the state of three screens, each record as one tagged chunk. The same code
 * serves both directions, so the order of the fields and the padding between them are the file
 * format, and a change to either makes older saves unreadable.
 */
#include "rules/history/screen_records.h"

#include "base/math.h"
#include "core/map/player_set.h"

namespace rules {

void ViewRecord::serialize(core::Archive& archive)
{
    // A held mouse button and its timer have their place in the chunk, but mean nothing in another run.
    constexpr std::size_t kHoldStateSize = 52;

    const auto extent = [&](Extent& e) { archive(e.minX, e.maxX, e.minY, e.maxY); };
    archive.chunk("CNSL", [&] {
        archive(localPlayer, outlineUnit, outlinePos.x, outlinePos.y, outlineEdges, unitTypeMarks, anyUnitTypeMarked);
        archive.pad(kHoldStateSize);
        archive(viewCentre.x, viewCentre.y);
        extent(scrollBounds);
        archive(cursorState);
        extent(visibleTiles);
        archive(goToActive);
        archive.pad(3);
        archive(goToOrigin.x, goToOrigin.y, goToTarget.x, goToTarget.y, oneShot);
        archive.pad(15);
    });
    archive.require(base::inRange(localPlayer, core::kPlayerSlots), "local player");
}

void TutorialRecord::serialize(core::Archive& archive)
{
    archive.chunk("TUTR", [&] {
        archive(active, guideLinesEnabled);
        archive.pad(2);
        archive(topicCount);
    });
}

void ForeignAdvisorRecord::resetPortraits()
{
    // Not the same as a fresh record, which starts with the first portrait selected and zeros in
    // reserved: afterwards no portrait is selected and reserved holds -1.
    portraitPlayer.fill(-1);
    portraitSelected.fill(0);
    reserved.fill(-1);
}

void ForeignAdvisorRecord::serialize(core::Archive& archive)
{
    archive.chunk("FAXX", [&] { archive(page, portraitPlayer, portraitSelected, showAgreement, showTrade, reserved); });
}

} // namespace rules
