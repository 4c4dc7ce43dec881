#pragma once

#include "screens/advisors/advisor_page.h"
#include "screens/advisors/page_layouts.h"
#include "screens/advisors/trade_ledger.h"
#include "screens/common/label_section.h"

#include <span>

namespace screens {

/// The lines of the trade advisor's labels.
enum class TradeLabel {
    Title,
    GoodsHeading,
    Own,
    Exports,
    Imports,
    Connected,
    Unconnected = 8,
    Partners = 11,
    NoTrade,
    NoContacts,
    Road,
    SeaRoute,
    WeNeed,
    From,
    SourceNear,
    TradeIn,
    AtWar,
    OurEmbargo,
    TheirEmbargo,
    Count,
};

/// The nation's goods, which of its cities get them, and with whom it can trade.
class TradeAdvisorScreen final : public AdvisorPage {
public:
    explicit TradeAdvisorScreen(AdvisorScreen& screen);

    void loadArt() override;
    void forgetGame() override;
    void prepare() override;

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    void onLeftDoubleClick(engine::Point at) override;
    void onRightClick(engine::Point at) override;
    void onMouseWheel(int delta, engine::Point at) override;

private:
    using Layout = TradeLayout;

    /// A row of the list of nations: one of them, or else a heading.
    struct PartnerRow {
        GoodsHolder nation{};
        TradeLabel heading = TradeLabel::Partners;
    };

    /// What the pointer is on.
    struct Item {
        std::string hint;
        /// A right click opens the page of the good or, for a missing route, that of trade.
        int good = -1;
        bool isAboutRoute = false;
    };

    std::span<const TradedGood> goodsInRow(int row) const;
    /// Null unless the pointer is on a nation's row.
    const GoodsHolder* nationAt(engine::Point at) const;
    std::optional<Item> itemAt(engine::Point at) const;
    std::optional<Item> goodAt(int row, int x) const;
    std::optional<Item> offerAt(const GoodsHolder& nation, int x) const;
    std::optional<Item> obstacleTo(const rules::Leader& other) const;
    std::optional<Item> missingRouteTo(const rules::City* city) const;
    std::string goodsOf(int nation, int good) const;

    void drawGoodsRows();
    void drawCities();
    void drawPartners();
    void drawGoods(std::span<const int> goods, engine::Point first, int width);
    void drawHolder(std::string_view name, std::span<const int> goods, engine::Point nameAt, engine::Point goodsAt,
                    const engine::Rect& row);

    LabelSection<TradeLabel> m_labels;
    ScrolledList m_connectedList{engine(), Layout::kConnected.count};
    ScrolledList m_unconnectedList{engine(), Layout::kUnconnected.count};
    ScrolledList m_partnerList{engine(), Layout::kPartners.count};
    TradeLedger m_ledger;
    std::vector<PartnerRow> m_partnerRows;
};

} // namespace screens
