// The three treaties, as the item that each side gives.
#pragma once

#include "rules/diplomacy/deal.h"

namespace ai {

inline constexpr rules::DealItem kPeace = rules::DealItem::treaty(rules::Treaty::Peace);
inline constexpr rules::DealItem kProtection = rules::DealItem::treaty(rules::Treaty::MutualProtection);
inline constexpr rules::DealItem kPassage = rules::DealItem::treaty(rules::Treaty::RightOfPassage);

} // namespace ai
