/*
 * Works out what two leaders could trade and keeps the result as rows grouped by item kind.
 * DealTable::survey empties the categories and lets a short-lived Surveyor push the rows, flagged
 * by who could offer an item and who may give it, and count them per side. Afterwards row looks an
 * item up, and mark moves it on or off a side's list and adjusts the count. Pointers from row and
 * listedRows point into the category vectors, so they hold only until the next survey.
 */
#include "screens/negotiation/deal_table.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace screens {
namespace {

using rules::DealItem;
using rules::Leader;

// The fields stand in the same order as the flags of DealRow. knowledge, goods and gold fill them
// by position, so reordering them would silently swap the sides.
struct Offers {
    bool weCanOffer = false;
    bool weCanGive = false;
    bool theyCanOffer = false;
    bool theyCanGive = false;

    static Offers both(bool possible) { return {possible, possible, possible, possible}; }
    static Offers ours(bool possible) { return {possible, possible, false, false}; }
    static Offers theirs(bool possible) { return {false, false, possible, possible}; }
};

class Surveyor {
public:
    Surveyor(const Leader& local, const Leader& other, std::array<DealCategory, kCategoryCount>& categories)
        : m_local(local), m_other(other), m_state(local.state), m_categories(categories)
    {}

    /// Gives the row its offers. Resources count what could be offered at all; everything else, what may be given.
    void add(const DealItem& item, Offers offers)
    {
        DealCategory& category = m_categories[static_cast<int>(item.type)];
        // The two list marks keep their default of false, so a fresh row is on nobody's list. Rows
        // are pushed even when all four flags are false: row then finds the item, while listedRows
        // leaves it out.
        category.rows.push_back({item, offers.weCanOffer, offers.weCanGive, offers.theyCanOffer, offers.theyCanGive});
        // Goods are the one kind where offering and giving can differ. Counting the offer flag for
        // them makes the count equal the rows that listedRows returns after a survey; the other
        // kinds pass both flags equal.
        const bool isGood = item.isGood();
        countIn(category, Side::Ours, isGood ? offers.weCanOffer : offers.weCanGive);
        countIn(category, Side::Theirs, isGood ? offers.theyCanOffer : offers.theyCanGive);
    }

    void treaties(TableTerms terms, bool warOnly)
    {
        const int other = m_other.id;
        const bool lenient = !m_other.isHuman();
        add(DealItem::treaty(rules::Treaty::Peace), Offers::both(terms.atWar || terms.peaceAtStake));
        add(DealItem::treaty(rules::Treaty::MutualProtection),
            Offers::both(!warOnly && m_local.canSignMutualProtection(other, lenient)));
        add(DealItem::treaty(rules::Treaty::RightOfPassage),
            Offers::both(!warOnly && m_local.canAgreeRightOfPassage(other)));
    }

    void sanctions()
    {
        const int other = m_other.id;
        const bool lenient = !m_other.isHuman();
        for (const int third : thirdParties()) {
            const bool bothKnow = m_local.hasContact(third) && m_other.hasContact(third);
            add(DealItem::alliance(third),
                Offers::both(bothKnow && m_local.canFormAllianceAgainst(other, third, lenient)));
        }
        for (const int third : thirdParties()) {
            const bool bothKnow = m_local.hasContact(third) && m_other.hasContact(third);
            add(DealItem::embargo(third), Offers::both(bothKnow && m_local.canAgreeEmbargo(other, third, lenient)));
        }
    }

    void knowledge()
    {
        const bool maps = m_local.canTradeMaps(m_other.id);
        add(DealItem::map(rules::MapKind::World), Offers::both(maps));
        add(DealItem::map(rules::MapKind::Territory), Offers::both(maps));
        const bool contacts = m_local.canTradeCommunications(m_other.id);
        for (const int third : thirdParties()) {
            const bool weKnow = m_local.hasContact(third);
            const bool theyKnow = m_other.hasContact(third);
            // Contact passes only from the side that has it to the side that lacks it. When
            // contacts can be traded, we know player 5 and they don't, the flags are true, true,
            // false, false; if both or neither know that player, all four are false.
            add(DealItem::communications(third), {contacts && weKnow && !theyKnow, contacts && weKnow && !theyKnow,
                                                  contacts && theyKnow && !weKnow, contacts && theyKnow && !weKnow});
        }
        for (int tech = 0; tech < std::ssize(m_state.scenario.techs); ++tech) {
            add(DealItem::technology(tech),
                {m_local.hasTech(tech) && m_other.canResearch(tech), m_local.hasTech(tech) && m_other.canResearch(tech),
                 m_other.hasTech(tech) && m_local.canResearch(tech),
                 m_other.hasTech(tech) && m_local.canResearch(tech)});
        }
    }

    void goods()
    {
        constexpr rules::GoodTerms kAny{.refuseAtWar = false, .needRoute = false};
        constexpr rules::GoodTerms kByRoute{.refuseAtWar = false, .needRoute = true};
        for (const bool strategic : {true, false}) {
            for (int good = 0; good < std::ssize(m_state.scenario.goods); ++good) {
                const core::Good& record = m_state.scenario.goods[good];
                // A good that is neither strategic nor luxury fails both passes and gets no row.
                if (strategic ? !record.isStrategic() : !record.isLuxury())
                    continue;
                const DealItem item = strategic ? DealItem::strategicGood(good) : DealItem::luxuryGood(good);
                const int local = m_local.id;
                const int other = m_other.id;
                // The receiving side is asked twice, first without the route condition and then
                // with it. A good held back only by a missing route gets offer true and give
                // false, so it is listed and counted but may not be given yet.
                add(item, {m_other.canReceiveGood(local, good, kAny), m_other.canReceiveGood(local, good, kByRoute),
                           m_local.canReceiveGood(other, good, kAny), m_local.canReceiveGood(other, good, kByRoute)});
            }
        }
    }

    void gold()
    {
        add(DealItem::gold(rules::Payment::PerTurn, 0), Offers::both(true));
        // A lump sum needs at least 1 gold in the treasury, while per-turn gold is open even to a
        // side with none. With our 0 gold against their 50, the flags are false, false, true,
        // true.
        add(DealItem::gold(rules::Payment::LumpSum, 0),
            {m_local.gold >= 1, m_local.gold >= 1, m_other.gold >= 1, m_other.gold >= 1});
    }

    void cities()
    {
        for (const rules::City& city : m_state.cities) {
            const bool ours = city.ownerId == m_local.id && !city.isCapital();
            const bool theirs = city.ownerId == m_other.id && !city.isCapital();
            if (ours || theirs)
                add(DealItem::city(city.id), ours ? Offers::ours(true) : Offers::theirs(true));
        }
    }

    void workers()
    {
        if (!m_local.sharesContinentWith(m_other.id))
            return;
        // Either capital can be null; that side then has no workers to give, and the null test has
        // to come before pos is read.
        const rules::City* ourCapital = m_local.capital();
        const rules::City* theirCapital = m_other.capital();
        for (const rules::Unit& unit : m_state.units) {
            if (unit.type != m_state.scenario.rules.capturedUnit || unit.hasStrategy(core::Strategy::Defence))
                continue;
            // A side gives only its own workers, never another nation's standing in its capital.
            const bool ours = unit.owner == m_local.id && ourCapital && unit.pos == ourCapital->pos();
            const bool theirs = unit.owner == m_other.id && theirCapital && unit.pos == theirCapital->pos();
            if (ours || theirs)
                add(DealItem::unit(unit.id), ours ? Offers::ours(true) : Offers::theirs(true));
        }
    }

private:
    std::vector<int> thirdParties() const
    {
        std::vector<int> players;
        for (const int third : m_local.thirdParties(m_other.id))
            players.push_back(third);
        return players;
    }

    static void countIn(DealCategory& category, Side side, bool offered)
    {
        if (!offered)
            return;
        // mark never clears this flag, so a kind stays available after its last row has gone onto
        // the list and its count has dropped to 0.
        category.available[static_cast<int>(side)] = true;
        ++category.count[static_cast<int>(side)];
    }

    const Leader& m_local;
    const Leader& m_other;
    const rules::GameState& m_state;
    std::array<DealCategory, kCategoryCount>& m_categories;
};

} // namespace

std::vector<const DealRow*> DealCategory::listedRows(Side side) const
{
    std::vector<const DealRow*> listed;
    for (const DealRow& row : rows) {
        if (row.canOffer(side) && !row.isOn(side))
            listed.push_back(&row);
    }
    return listed;
}

void DealTable::survey(const Leader& local, const Leader& other, TableTerms terms, const rules::IntList& ourItems)
{
    // During a war, or with peace at stake, only treaties are surveyed until peace is among our
    // own items; then the full range opens. The other side's items are not consulted.
    const bool warOnly =
        (terms.atWar || terms.peaceAtStake) && !rules::holdsItem(ourItems, DealItem::treaty(rules::Treaty::Peace));
    // The old rows go together with their marks, so items already on the table have to be marked
    // again after each survey.
    m_categories = {};
    Surveyor surveyor(local, other, m_categories);
    surveyor.treaties(terms, warOnly);
    if (warOnly)
        return;
    surveyor.sanctions();
    surveyor.knowledge();
    surveyor.goods();
    surveyor.gold();
    surveyor.cities();
    surveyor.workers();
}

DealRow* DealTable::row(const DealItem& item)
{
    const auto index = static_cast<std::size_t>(item.type);
    if (index >= m_categories.size())
        return nullptr;
    std::vector<DealRow>& rows = m_categories[index].rows;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const DealRow& row) { return row.item.matches(item); });
    return found == rows.end() ? nullptr : &*found;
}

const DealRow* DealTable::row(const DealItem& item) const
{
    return const_cast<DealTable&>(*this).row(item);
}

void DealTable::mark(const DealItem& item, Side side, bool onTable)
{
    DealRow* found = row(item);
    if (!found)
        return;
    bool& mark = side == Side::Ours ? found->onOurList : found->onTheirList;
    // Marking twice must not count twice. With a count of 3, putting a row on the list makes it 2,
    // a second call leaves 2, and taking it off restores 3.
    if (mark == onTable)
        return;
    mark = onTable;
    category(item.type).count[static_cast<int>(side)] += onTable ? -1 : 1;
}

} // namespace screens
