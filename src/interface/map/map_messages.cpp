/*
 * Keeps the short texts that stand over tiles, from the popup script to the screen. A caller reads
 * a section into a message, asks hasRoom and then hands it to add, which does not check the limit
 * itself but finds a place and starts the clock. Boxes are not stored: layout works them out from
 * the view each time, so messages follow the map as it scrolls. Expired ones go only when hasRoom
 * or draw is called.
 */
#include "interface/map/map_messages.h"

#include "base/math.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/popups/popup_defaults.h"
#include "interface/context.h"
#include "interface/map/map_view.h"
#include "interface/popups/script_keywords.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/ports/host.h"

namespace interface {
namespace {

using engine::Rect;

constexpr int kTextSize = 10;
constexpr int kPadding = 2;
constexpr int kShadePercent = 40;
constexpr platform::Microseconds kReadingTime = platform::kSecond;
/// A message that is still up so long after it appeared counts its time from then on.
constexpr platform::Microseconds kRenewalTime = 5 * platform::kSecond;

/// False for one that is no directive at all, and so the heading of the next section.
bool applyDirective(std::string_view directive, MapMessage& message)
{
    // The popups' own directives may stand in the section but have no effect on a map message.
    if (engine::isPopupDirective(directive))
        return true;
    const std::optional<ScriptKeyword> keyword = matchScriptKeyword(directive);
    if (keyword == ScriptKeyword::Timer)
        message.duration = base::saturate(std::int64_t{1000} * base::leadingInt(directive));
    return keyword.has_value();
}

} // namespace

std::optional<MapMessage> MapMessages::read(core::TilePos pos, std::string_view key) const
{
    engine::Engine& engine = m_context.engine();
    engine::SectionTextFile script(engine);
    if (!script.openSection(engine.shared<engine::PopupDefaults>().scriptFile, key))
        return std::nullopt;

    MapMessage message{.pos = pos, .text = {}};
    while (const std::optional<std::string_view> source = script.nextLine()) {
        const std::string line = engine.substitutions().expandText(*source);
        // Judged before the expansion, so that a name which the player has typed cannot be a directive.
        if (!source->starts_with('#'))
            message.text += line;
        else if (!applyDirective(std::string_view(line).substr(line.empty() ? 0 : 1), message))
            break;
    }
    message.text.resize(std::min(message.text.size(), kLongestText));
    return message;
}

bool MapMessages::hasRoom()
{
    dropExpired();
    return m_shown.size() < kMostShown;
}

void MapMessages::add(MapMessage message)
{
    // Layout depends on the flag, so the first test is of the usual place and the second of the
    // one a row down. If both are taken the message returns to the usual place, and all that
    // overlap it there are removed.
    message.shifted = isInTheWay(message);
    if (message.shifted && isInTheWay(message)) {
        message.shifted = false;
        const Rect box = layout(message);
        std::erase_if(m_shown, [&](const MapMessage& older) { return layout(older).intersects(box); });
    }
    message.startTime = platform::backend().now();
    m_shown.push_back(std::move(message));
}

Rect MapMessages::layout(const MapMessage& message) const
{
    if (!m_view.isTileInView(message.pos))
        return {};
    const Rect tile = m_view.tileBox(message.pos);
    const int width = font().textWidth(message.text) + 2 * kPadding;
    // The box is one line high and ends just above the tile, or one row lower when shifted.
    const int bottom = tile.top - kPadding + (message.shifted ? m_view.step().y : 0);
    const int left = tile.centre().x - kPadding - width / 2;
    return {left, bottom - font().lineHeight(), left + width, bottom};
}

Rect MapMessages::draw(engine::Canvas& layer, const engine::Canvas& map)
{
    dropExpired();
    layer.clearLinks();
    Rect covered;
    for (const MapMessage& message : m_shown) {
        const Rect box = layout(message);
        if (box.empty())
            continue;
        // Only the shading is clipped to the layer; the text keeps the whole box, so it does not
        // move at the screen's edge.
        layer.darkenRect(box.intersected(layer.bounds()), map, kShadePercent, m_context.art().explosionColours);
        layer.setTextColours(kWhite);
        layer.withFont(font())->drawTextInRect(message.text, box);
        // The tails of letters hang below the box.
        covered = covered.united(box.inflated(kPadding, kPadding));
    }
    return covered;
}

void MapMessages::waitUntilRead()
{
    while (!m_shown.empty() && !m_context.host().quitGame) {
        // The newest is at the back, so once it has had its second the older ones have too. Looked
        // up again each round, because pumping messages may change the list.
        const platform::Microseconds deadline = m_shown.back().startTime + kReadingTime;
        if (platform::backend().now() >= deadline)
            return;
        m_context.engine().messages().pumpOrWaitMessage(deadline);
    }
}

const engine::Font& MapMessages::font() const
{
    return m_context.fonts().getFont(kTextSize);
}

void MapMessages::dropExpired()
{
    const platform::Microseconds now = platform::backend().now();
    const auto msSince = [&](platform::Microseconds time) { return (now - time) / platform::kMillisecond; };
    // Renewal must come before the removal, or a message of exactly 5000 ms could be dropped
    // instead of renewed. One of 8000 ms stays for about 13 seconds in all; the default of 3000 is
    // too short to be renewed.
    for (MapMessage& message : m_shown) {
        if (!message.renewed && now - message.startTime >= kRenewalTime &&
            kRenewalTime / platform::kMillisecond <= message.duration) {
            message.startTime += kRenewalTime;
            message.renewed = true;
        }
    }
    std::erase_if(m_shown, [&](const MapMessage& message) { return msSince(message.startTime) > message.duration; });
}

// For a message that is not yet in the list, as it would otherwise be in its own way.
bool MapMessages::isInTheWay(const MapMessage& message) const
{
    const Rect box = layout(message);
    return std::any_of(m_shown.begin(), m_shown.end(),
                       [&](const MapMessage& other) { return layout(other).intersects(box); });
}

} // namespace interface
