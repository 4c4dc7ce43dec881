#pragma once

namespace rules {
class Leader;
}

// How a player divides the commerce of its cities. Rates are in tenths; what is left over is tax.
namespace screens {

inline constexpr int kWholeRate = 10;

enum class Rate { Science, Luxury };

int rateOf(const rules::Leader& player, Rate rate);

/// A rise stops at the government's cap. It is taken from the tax, and when that is used up from the other rate.
void changeRate(rules::Leader& player, Rate rate, int delta);

} // namespace screens
