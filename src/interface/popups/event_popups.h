#pragma once

namespace rules {
class City;
}

/// The popups by which the local player hears of an event or is asked about it, and what their answers lead to.
namespace interface {

class Context;

void askRevolution(Context& context);
/// Offers a revolution for each government that the technology makes possible.
void announceGovernment(Context& context, int tech);
/// `destroyer` is 0 for the barbarians or nobody.
void announcePlayerDestroyed(Context& context, int destroyed, int destroyer);
/// Does nothing unless the city is the local player's and in disorder.
void reportDisorder(Context& context, rules::City& city);
/// Word of a wonder that another nation has begun.
void reportTravelers(Context& context, int player, int improvement);

} // namespace interface
