/*
 * Keeps count of a player's palace additions from award to building. award() adds a pending one,
 * build() turns it into a built part, and the sum of both decides on the limit and on
 * announcements. A save holds the achievements and the built parts, from which loading works out
 * the pending count.
 */
#include "rules/history/palace_record.h"

#include "base/math.h"

#include <algorithm>
#include <bit>

namespace rules {

void PalaceRecord::award(Achievement achievement)
{
    if (achievements.has(achievement) || pendingCount + builtCount >= kParts)
        return;
    achievements.set(achievement);
    ++pendingCount;
}

bool PalaceRecord::needsAnnouncement(int largestPartCount) const
{
    constexpr int kFewestParts = 17;
    return pendingCount + builtCount > announcedCount && announcedCount < std::max(largestPartCount, kFewestParts);
}

void PalaceRecord::build(int part, int style)
{
    // Nothing is checked here: the caller must have a pending addition and an unbuilt part from 0
    // to 31.
    --pendingCount;
    ++builtCount;
    builtParts |= 1U << part;
    partStyle[part] = style;
}

int PalaceRecord::stage() const
{
    constexpr std::uint32_t kWholeBuilding = 0x1FFFE; // parts 1 to 16
    constexpr std::uint32_t kGrandParts = 1U << 3 | 1U << 4 | 1U << 7 | 1U << 8 | 1U << 11 | 1U << 14;
    if ((builtParts & kWholeBuilding) == kWholeBuilding)
        return 3;
    if ((builtParts & kGrandParts) != 0)
        return 2;
    return pendingCount + builtCount > 0 ? 1 : 0;
}

void PalaceRecord::serialize(core::Archive& archive)
{
    archive.chunk("PalV", [&] { archive(achievements, partStyle, announcedCount, builtCount, builtParts); });
    if (!archive.reading() || !archive.require(base::inRange(builtCount, kParts + 1), "number of palace parts"))
        return;
    for (int part = 0; part < kParts; ++part)
        archive.require(!isBuilt(part) || base::inRange(partStyle[part], kStyles), "style of a palace part");
    // Five achievements with three parts built leave two pending. The lower bound keeps a save
    // with more parts than achievements from giving a negative count.
    pendingCount = std::max(0, std::popcount(achievements.bits()) - builtCount);
}

} // namespace rules
