/*
 * Turns the treaties and trade between living nations into lines between portrait slots, and works
 * out where a line joining three slots meets. relationLines builds a LineFinder for one call; it
 * maps players to slots first, then collects three-way lines followed by pair lines, filtered by
 * the record's switches and selected portraits and by what the viewer knows. Slot 0 stands for the
 * viewer, and -1 for a player without a portrait. crossedPairs and junction depend only on slot
 * numbers and the portrait layout, not on the game state.
 */
#include "screens/advisors/foreign_relations.h"

#include "rules/game/game_state.h"
#include "rules/history/screen_records.h"
#include "rules/player/leader.h"
#include "screens/common/controls.h"

#include <algorithm>

namespace screens::foreign {
namespace {

/// An alliance whose meeting point falls inside a portrait moves half-way toward here.
constexpr base::Point kRingMiddle{363, 350};

// The three slots must be in ascending order, because crossedPairs sorts its arguments before
// comparing them with this key.
struct CrossedPairs {
    std::array<int, 3> slots;
    std::vector<std::pair<int, int>> pairs;
};

const std::vector<CrossedPairs>& crossings()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<CrossedPairs> table{
        {{0, 1, 6}, {{0, 7}, {1, 4}}}, {{0, 2, 7}, {{0, 6}, {2, 5}}}, {{0, 3, 6}, {{1, 6}}},
        {{0, 4, 5}, {{2, 5}}},         {{0, 5, 6}, {{0, 7}}},         {{0, 5, 7}, {{1, 7}, {2, 5}}},
        {{1, 2, 7}, {{0, 7}}},         {{1, 3, 4}, {{1, 6}, {2, 3}}}, {{1, 4, 5}, {{3, 4}}},
        {{1, 4, 7}, {{1, 6}}},         {{1, 6, 7}, {{0, 7}, {3, 6}}}, {{2, 3, 5}, {{0, 5}, {3, 4}}},
        {{2, 3, 6}, {{3, 4}}},         {{2, 3, 7}, {{2, 5}}},         {{2, 4, 5}, {{2, 5}, {3, 4}}},
        {{3, 4, 6}, {{1, 6}, {4, 5}}},
    };
    return table;
}

// Holds references to the state and the record, so both must outlive it. It serves for a single
// find(), which moves the collected lines out.
class LineFinder {
public:
    LineFinder(const rules::GameState& state, const rules::ForeignAdvisorRecord& record, int viewer, Page page)
        : m_page(page), m_state(state), m_record(record), m_viewer(state.leader(viewer))
    {
        for (int player = 1; player < core::kPlayerSlots; ++player) {
            // Nations no longer living keep -1, even if the record still has a portrait for them.
            if (state.livingNations().has(player))
                m_slots[player] = slotOf(record, viewer, player);
        }
    }

    std::vector<RelationLine> find()
    {
        const bool agreements = m_page == Page::Agreements;
        findTriples(agreements ? static_cast<int>(Agreement::Alliance) : static_cast<int>(TradeLine::Embargo),
                    agreements ? &rules::Leader::allies : &rules::Leader::embargoPartners);
        for (int k = 1; k < core::kPlayerSlots; ++k) {
            for (int l = k + 1; l < core::kPlayerSlots; ++l) {
                // The slot tests must come first: anySelected uses the slots as array indices, so
                // a -1 must not reach it.
                if (m_slots[k] < 0 || m_slots[l] < 0 || !anySelected({m_slots[k], m_slots[l]}) || !knowsOfAny({k, l}))
                    continue;
                if (agreements)
                    findAgreements(m_state.leader(k), l);
                else
                    findTrade(m_state.leader(k), l);
            }
        }
        return std::move(m_lines);
    }

private:
    // The member pointer lets one search serve alliances and embargoes. The first two slots of a
    // line are the partners and the third is the nation their agreement is against, so the same
    // three nations can give several lines with different third slots.
    void findTriples(int kind, rules::PerPlayer<core::PlayerSet> rules::LeaderRecord::*partnersAgainst)
    {
        if (!isShown(kind))
            return;
        for (int i = 1; i < core::kPlayerSlots; ++i) {
            // Starting above i takes each pair of partners once; only the lower-numbered leader's
            // set is read.
            for (int k = i + 1; k < core::kPlayerSlots; ++k) {
                for (int c = 1; c < core::kPlayerSlots; ++c) {
                    if (m_slots[i] < 0 || m_slots[k] < 0 || m_slots[c] < 0)
                        continue;
                    const rules::Leader& first = m_state.leader(i);
                    if ((first.*partnersAgainst)[c].has(k) && anySelected({m_slots[i], m_slots[k], m_slots[c]}) &&
                        knowsOfAny({i, k, c}))
                        m_lines.push_back({kind, m_slots[i], m_slots[k], m_slots[c]});
                }
            }
        }
    }

    void findAgreements(const rules::Leader& k, int l)
    {
        const bool contact = k.hasContact(l);
        add(Agreement::War, k.isAtWarWith(l), k, l);
        // War rules out Contact, but Contact, Pact and Passage can all hold for one pair and then
        // give a line each.
        add(Agreement::Contact, !k.isAtWarWith(l) && contact, k, l);
        add(Agreement::Pact, contact && k.hasPact(l, rules::Pact::MutualProtection), k, l);
        add(Agreement::Passage, contact && k.hasPact(l, rules::Pact::RightOfPassage), k, l);
    }

    void findTrade(const rules::Leader& k, int l)
    {
        const bool delivers = k.hasAnyGoodFrom(l);
        add(TradeLine::Goods, delivers, k, l);
        // Possible trade is listed only where no goods are delivered, so a pair gets at most one
        // trade line.
        add(TradeLine::Possible, !delivers && k.hasContact(l) && k.canTradeWith(l, true), k, l);
    }

    template <typename Kind>
    void add(Kind kind, bool holds, const rules::Leader& k, int l)
    {
        if (holds && isShown(static_cast<int>(kind)))
            m_lines.push_back({static_cast<int>(kind), m_slots[k.id], m_slots[l]});
    }

    // The kind is a bare index into the current page's switches, so it must come from that page's
    // enum.
    bool isShown(int kind) const
    {
        return m_page == Page::Agreements ? m_record.showAgreement[kind] != 0 : m_record.showTrade[kind] != 0;
    }

    bool anySelected(std::initializer_list<int> slots) const
    {
        return std::ranges::any_of(slots, [&](int slot) { return m_record.portraitSelected[slot] != 0; });
    }

    bool knowsOfAny(std::initializer_list<int> players) const
    {
        // The viewer counts as known, so the viewer's own relations pass without a knowsAbout
        // check.
        return std::ranges::any_of(players,
                                   [&](int player) { return player == m_viewer.id || m_viewer.knowsAbout(player); });
    }

    Page m_page;
    const rules::GameState& m_state;
    const rules::ForeignAdvisorRecord& m_record;
    const rules::Leader& m_viewer;
    // Filled with -1 since 0 is a real slot, the viewer's.
    std::array<int, core::kPlayerSlots> m_slots = [] {
        std::array<int, core::kPlayerSlots> none{};
        none.fill(-1);
        return none;
    }();
    std::vector<RelationLine> m_lines;
};

} // namespace

int slotOf(const rules::ForeignAdvisorRecord& record, int viewer, int player)
{
    if (player == viewer)
        return 0;
    const auto& players = record.portraitPlayer;
    // The search skips entry 0, which is reserved for the viewer, yet the result is still counted
    // from the array's start.
    const auto found = std::ranges::find(players.begin() + 1, players.end(), player);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

std::vector<RelationLine> relationLines(const rules::GameState& state, const rules::ForeignAdvisorRecord& record,
                                        int viewer, Page page)
{
    return LineFinder(state, record, viewer, page).find();
}

std::vector<std::pair<int, int>> crossedPairs(int slotA, int slotB, int slotC)
{
    std::array<int, 3> slots{slotA, slotB, slotC};
    // Makes the order of the arguments irrelevant: 6, 0, 1 becomes 0, 1, 6 and yields the pairs
    // 0-7 and 1-4. A trio not in the table yields an empty list.
    std::ranges::sort(slots);
    for (const CrossedPairs& each : crossings()) {
        if (each.slots == slots)
            return each.pairs;
    }
    return {};
}

base::Point junction(int slotA, int slotB, int slotC)
{
    const base::Point a = portraitCentre(slotA);
    const base::Point b = portraitCentre(slotB);
    const base::Point c = portraitCentre(slotC);
    // The average of the three centres, in whole pixels.
    base::Point meeting{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    if (std::ranges::any_of(std::array{slotA, slotB, slotC},
                            [&](int slot) { return pointInRect(portraitRect(slot), meeting); })) {
        // Only the three portraits being joined are tested, and the point moves once without a
        // second test. A meeting point of 163, 250 would become 263, 300.
        meeting.x += (kRingMiddle.x - meeting.x) / 2;
        meeting.y += (kRingMiddle.y - meeting.y) / 2;
    }
    return meeting;
}

} // namespace screens::foreign
