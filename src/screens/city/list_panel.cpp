/*
 * Shows a city's build queue above the list of what it can build, and turns clicks and keys into
 * changes to the city. The panel keeps no copy of the queue: open stores a pointer to the city,
 * and after a change refresh fills both lists from it again. A null pointer means closed, which
 * refresh, setQueueAdding and onQueueKey test before they touch the city. The number of queue rows
 * decides where the production list starts.
 */
#include "screens/city/list_panel.h"

#include "interface/context.h"
#include "interface/map/map_labels.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_style.h"
#include "platform/backend.h"
#include "rules/city/city.h"
#include "rules/ports/sound.h"
#include "screens/city/build_orders.h"
#include "screens/city/city_art.h"
#include "screens/city/city_panels.h"
#include "screens/city/city_rows.h"
#include "screens/city/city_texts.h"

#include <fmt/core.h>

namespace screens {
namespace {

using engine::Key;
using engine::ListWidget;
using engine::Rect;
using rules::Build;

constexpr int kMargin = 5;
constexpr int kQueueTop = 32;
constexpr int kQueueRowHeight = 17;
constexpr int kProductionRowHeight = 40;
constexpr int kFontSize = 10;

} // namespace

ListPanel::ListPanel(interface::Context& context, const CityArt& art, const CityTexts& texts)
    : ImageWidget(context.engine()), m_context(context), m_art(art), m_texts(texts), m_queueList(context.engine()),
      m_productionList(context.engine())
{
    m_queueList.setName("build queue");
    m_productionList.setName("production list");
}

void ListPanel::open(rules::City& city)
{
    // Set first, as refresh does nothing while the pointer is null.
    m_city = &city;
    refresh();
    show();
}

void ListPanel::close()
{
    hide();
    m_queueList.reset();
    m_productionList.reset();
    m_city = nullptr;
    m_queueAdding = false;
}

void ListPanel::refresh()
{
    if (!isOpen())
        return;
    // The lists show what is drawn beneath them.
    redraw();
    interface::useSmallScrollBarArt(m_context);
    buildQueueList();
    buildProductionList();
}

void ListPanel::setQueueAdding(bool adding)
{
    // The exchange stores the new state and tells whether it differs, so a repeated call with the
    // same state causes no refill. While the panel is closed the flag is left as it is.
    if (isOpen() && std::exchange(m_queueAdding, adding) != adding)
        refresh();
}

void ListPanel::onQueueKey(engine::KeyCode key)
{
    if (!isOpen())
        return;
    if (key.key == Key::Q)
        key.shift() ? saveQueueTemplate(*m_city) : loadQueueTemplate(*m_city);
    else if (key.key == Key::Delete)
        key.shift() ? m_city->clearBuildQueue() : m_city->removeFromBuildQueue(queueCursor(*m_city));
    refresh();
}

void ListPanel::draw()
{
    // Cleared before the test, so that a closed panel is left blank.
    canvas().clear(canvas().colourKey());
    if (!isOpen())
        return;
    m_art.listPanel.draw(canvas(), {});
    m_art.listPanelBar.draw(canvas(), {3, queueBottom() + 10});
    canvas().setFonts(m_context.fonts().getFont(kFontSize, engine::FontStyle::Bold));
    canvas().setTextColours(m_queueAdding ? kWarningRed : interface::kBlack);
    canvas().drawText(m_queueAdding ? m_texts.queueAddingTitle : m_texts.queueTitle, {kMargin, 11});
}

int ListPanel::queueBottom() const
{
    // Needs an open panel. With 8 rows the queue ends at 32 + 17 * 8 = 168, the bar is drawn at
    // 178 and the production list starts at 188.
    return kQueueTop + kQueueRowHeight * queueRowCount(*m_city);
}

void ListPanel::buildQueueList()
{
    m_queueList.prepare({kMargin, kQueueTop, clientSize().width - kMargin, queueBottom()}, kQueueRowHeight,
                        m_context.fonts().getFont(kFontSize));
    const std::span<const Build> queue = m_city->buildQueue();
    for (int row = 0; row < queueRowCount(*m_city); ++row) {
        // The current build is the first.
        const std::string_view name = row < std::ssize(queue) ? m_city->nameOf(queue[row]) : m_texts.freeQueueRow;
        m_queueList.addRow(fmt::format("{}.  {}", row + 2, name), row);
    }
    // The list's selection and the city's queueScroll get the same row here, and a later selection
    // is written back to the city.
    m_queueList.model().selectedIndex = m_city->queueScroll = queueCursor(*m_city);
    m_queueList.onSelect = [this](int row) { m_city->queueScroll = row; };
    m_queueList.showIn(*this);
}

void ListPanel::buildProductionList()
{
    OwnerDrawList& list = m_productionList;
    // Read before the rows are replaced, so that the place can be restored at the end.
    const int top = list.top();
    list.prepare({kMargin, queueBottom() + 20, clientSize().width - kMargin, clientSize().height - 10},
                 kProductionRowHeight, m_context.fonts().getFont(kFontSize));

    // Drawing and selection look builds up here by row number, so the order must match that of the
    // rows added below.
    m_builds = offeredBuilds(*m_city);
    for (const Build build : m_builds)
        list.addRow(productionRowText(build), list.itemCount(), !m_queueAdding && isDimmed(*m_city, build));
    list.onRowDraw = [this](ListWidget&, int index, int, const Rect& row, std::string_view text) {
        drawBuildIcon(m_context, m_productionList.canvas(), *m_city, m_builds[index], row.topLeft());
        drawProductionRowText(row, text);
        return true;
    };
    list.onSelect = [this](int index) { onProductionChosen(m_builds[index]); };

    list.showIn(*this);
    // Two quick clicks queue two units.
    list.setFlag(engine::WidgetFlag::NoDoubleClicks);
    // The list may have become shorter: with 20 items and room for 10, an old top of 12 becomes
    // 10.
    list.scrollTo(std::min(top, list.itemCount() - list.capacity()));
}

std::string ListPanel::productionRowText(Build build) const
{
    const int turns = interface::turnsToBuild(*m_city, build, /*subtractStored=*/!m_queueAdding);
    const std::string title = buildTitle(*m_city, build);
    // The bar parts the title from the turns for drawProductionRowText. A build that would not be
    // completed gets no bar and no turns.
    return turns < rules::kNeverCompleted ? title + "|" + m_texts.turnsText(turns) : title;
}

void ListPanel::drawProductionRowText(const Rect& row, std::string_view text)
{
    constexpr int kIndent = 38;
    engine::Canvas& target = m_productionList.canvas();
    const std::size_t bar = text.rfind('|');
    const std::string_view title = text.substr(0, bar);
    const int half = row.width() / 2;
    // A title narrower than half the row is taken to fit on one line and starts lower, nearer the
    // row's middle.
    const int y = row.top + (target.textWidth(title) < half ? 12 : 6);

    if (bar == std::string_view::npos) {
        target.drawTextLeftInRect(title, {row.left + kIndent, row.top, row.right, row.bottom - 8});
        return;
    }
    target.drawWrappedText(title, {row.left + kIndent, y, half + kIndent, row.bottom});
    target.drawWrappedText(text.substr(bar + 1), {half + kIndent + 4, y, row.right, row.bottom});
}

// Takes the build by value: refresh assigns m_builds anew, so a reference into it would not last.
void ListPanel::onProductionChosen(Build build)
{
    m_context.playSound(rules::Sound::WhatToBuild);
    if (platform::backend().modifiers().has(platform::Modifier::Shift))
        queueAtCursor(*m_city, build);
    else if (!isPlanned(*m_city, build))
        m_city->setProduction(build, /*ask=*/true);

    refresh();
    parent()->redraw();
}

} // namespace screens
