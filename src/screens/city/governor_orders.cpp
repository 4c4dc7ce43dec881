/*
 * Turns a city's governor flags into orders that can be edited, and writes such orders back to the
 * owner's cities. In both directions an order's index is its bit number, so index 3 stands for the
 * flag 1 << 3 = 8.
 */
#include "screens/city/governor_orders.h"

#include "rules/city/city.h"
#include "rules/player/leader.h"

namespace screens {
namespace {

using rules::City;

core::GovernorFlag dutyFlag(int index)
{
    return core::GovernorFlag{1U << index};
}

core::BuildPreference buildFlag(int index)
{
    return core::BuildPreference{1U << index};
}

// The city that gives the orders is in scope whatever the value, which is why `kThisCity` has no
// test of its own.
bool isInScope(int scope, const City& from, const City& city)
{
    return &city == &from || scope == GovernorOrders::kAllCities ||
           (scope == GovernorOrders::kThisContinent && city.continent() == from.continent());
}

} // namespace

GovernorOrders GovernorOrders::of(const City& city)
{
    GovernorOrders orders;
    for (int index = 0; Order & duty : orders.duties)
        duty.value = city.has(dutyFlag(index++)) ? kOn : kOff;
    for (int index = 0; Order & build : orders.builds) {
        const core::BuildPreference kind = buildFlag(index++);
        // Never is tested first, so a kind found in both sets reads as never.
        build.value = city.buildNeverRoles.has(kind) ? kNever : city.buildOftenRoles.has(kind) ? kOften : kNormal;
    }
    return orders;
}

void GovernorOrders::applyFrom(City& city) const
{
    for (City& target : city.owner().cities()) {
        for (int index = 0; index < std::ssize(duties); ++index) {
            if (isInScope(duties[index].scope, city, target))
                target.governorFlags.set(dutyFlag(index), duties[index].value == kOn);
        }
        for (int index = 0; index < std::ssize(builds); ++index) {
            if (isInScope(builds[index].scope, city, target)) {
                // Both sets are written each time, so the new choice replaces the old one:
                // `kNormal` clears both bits.
                target.buildNeverRoles.set(buildFlag(index), builds[index].value == kNever);
                target.buildOftenRoles.set(buildFlag(index), builds[index].value == kOften);
            }
        }
    }
}

} // namespace screens
