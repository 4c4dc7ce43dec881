/*
 * Draws the box of the selected unit, its cargo and the player's lines, and handles the
 * end-of-turn button. The upper half shows the cargo, the lower half the unit or a prompt. Clicks
 * and hovering change a few remembered values and report whether a redraw is due; the next drawing
 * picks them up. Blinking is counted while drawing, so drawing itself changes state.
 */
#include "interface/panel/unit_box.h"

#include "base/math.h"
#include "interface/animation/animator.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "interface/orders/unit_description.h"
#include "interface/panel/panel_art.h"
#include "interface/panel/panel_facts.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

namespace interface {
namespace {

using engine::Canvas;
using engine::Point;
using engine::Rect;
using rules::Unit;

// From the corner of the box's lower half.
constexpr Point kWarmingIcon{37, 14};
constexpr Point kTitle{27, 20};
constexpr Point kText{27, 27};
constexpr int kTextWidth = 230;
constexpr int kPlayerLinesLeft = 32;
constexpr int kPlayerLinesWidth = 240;
constexpr int kCrampedFontSize = 10;
constexpr int kPictureTop = 11;
constexpr int kPictureMargin = 27;

// In its upper half.
constexpr int kCargoBoxTop = 9;
constexpr int kCargoMargin = 42;
constexpr auto kShownUnitFrame = engine::Colour::raw(0x001F);

// So many blinks are heard in one wait for the end of the turn; later ones are silent.
constexpr int kAudibleBlinks = 3;

} // namespace

UnitBox::UnitBox(Context& context, const PanelArt& art, const Rect& area) : m_context(context), m_art(art), m_area(area)
{}

Rect UnitBox::endTurnButton() const
{
    return Rect::at(corner(), kEndTurnCells.size());
}

bool UnitBox::isAwaitingEndOfTurn() const
{
    const HumanTurn& turn = ordersOf(m_context).turn;
    // A selected unit still wants orders, so the button stays dead until there is none.
    return turn.isInHumanTurn() && turn.isAtEndOfTurn() && !selectedUnit(m_context);
}

void UnitBox::drawUnitBox(Canvas& canvas)
{
    const rules::GameState& state = m_context.game();
    const Unit* selected = selectedUnit(m_context);
    const int selectedId = selected ? selected->id : -1;
    // A new selection drops the passenger picked from the former one. -1 stands for no unit in
    // both ids.
    if (std::exchange(m_selectedUnitId, selectedId) != selectedId)
        m_shownUnitId = -1;
    if (selected && selected->countCargo() > 0)
        drawUnitStack(canvas, *selected);

    // The end-of-turn button lies partly on the box and partly on the map, and must blend with both.
    const Canvas& map = m_context.mainScreen().canvas();
    map.copyAreaTo(canvas, endTurnButton());
    m_art.unitBox.draw(canvas, corner(), map);
    // Levels count from 1 and pictures from 0; level 0 has no picture.
    if (state.game.warmingLevel > 0)
        m_art.globalWarming[state.game.warmingLevel - 1].draw(canvas, corner() + kWarmingIcon);

    canvas.setFonts(m_context.fonts().small());
    canvas.setTextColours(kBlack);
    EndTurnLook look = EndTurnLook::Normal;
    if (selected) {
        const Unit* passenger = state.units.objectAt(m_shownUnitId);
        // The passenger is looked up by id at every drawing and must still be aboard the selected
        // unit. If it has left or is gone, the carrier is shown instead.
        const Unit& shown = passenger && passenger->carrier() == selected ? *passenger : *selected;
        drawUnitPicture(canvas, shown);
        drawUnitLines(canvas, shown);
        m_blinkCount = 0;
    } else {
        look = drawPrompt(canvas);
    }
    // Hovering makes the button one step brighter: Normal becomes Dark and Dark becomes Lit, while
    // Lit stays.
    if (m_endTurnHovered && look != EndTurnLook::Lit)
        look = look == EndTurnLook::Normal ? EndTurnLook::Dark : EndTurnLook::Lit;
    // The canvas is its own underlay here, because it already holds the copied piece of map with
    // the box over it.
    m_art.endTurn[base::toInt(look)].draw(canvas, corner(), canvas);
    drawPlayerLines(canvas);
}

const engine::Sprite& UnitBox::iconOf(const Unit& unit) const
{
    return m_context.art().unitIcon(unit.state().scenario, unit.type, unit.leader().era);
}

UnitBox::CargoRow UnitBox::cargoRow(const Unit& carrier) const
{
    CargoRow row;
    for (const Unit& unit : rules::unitsAt(carrier.state(), carrier.pos)) {
        // The carrier is part of the row, so the passengers are one fewer than the units.
        if (&unit == &carrier || unit.container == carrier.id)
            row.units.push_back(&unit);
    }
    // At least 1, which keeps the limits of the clamp in order and the step fit to divide by when
    // a click is resolved.
    const int iconWidth = std::max(iconOf(carrier).width(), 1);
    const int passengers = std::max(static_cast<int>(row.units.size()) - 1, 1);
    // Icons overlap when they would not fit. In a box 294 wide with icons of 32, 178 pixels are
    // shared out: three passengers would get 59, cut to 32, and eight get 22.
    row.step = std::clamp((m_area.width() - 2 * kCargoMargin - iconWidth) / passengers, 1, iconWidth);
    return row;
}

void UnitBox::drawUnitStack(Canvas& canvas, const Unit& carrier) const
{
    m_art.cargoBox.draw(canvas, m_area.topLeft() + Point{0, kCargoBoxTop}, m_context.mainScreen().canvas());
    const CargoRow row = cargoRow(carrier);
    const engine::Size icon = iconOf(carrier).size();
    // A quarter of the box's height is the middle of its upper half.
    Point at = m_area.topLeft() + Point{kCargoMargin, m_area.height() / 4 - icon.height / 2};
    for (const Unit* unit : row.units) {
        m_context.art().drawUnitIcon(canvas, *unit, at);
        if (unit->id == m_shownUnitId)
            canvas.drawBevelRect(Rect::at(at, icon), kShownUnitFrame, kShownUnitFrame);
        at.x += row.step;
    }
}

void UnitBox::drawUnitPicture(Canvas& canvas, const Unit& unit) const
{
    // The bottom is kept free for two lines of text and a margin.
    const Rect area{m_area.left, corner().y + kPictureTop, m_area.right - kPictureMargin,
                    m_area.bottom - 2 * canvas.capHeight() - kPictureMargin};
    // The animator has the first try; the plain icon is centred in the area if it draws nothing.
    if (m_context.mainScreen().animator().drawPortrait(unit, canvas, area))
        return;
    const engine::Size icon = iconOf(unit).size();
    m_context.art().drawUnitIcon(canvas, unit, area.centre() - Point{icon.width / 2, icon.height / 2});
}

void UnitBox::drawUnitLines(Canvas& canvas, const Unit& unit) const
{
    const int height = canvas.capHeight();
    const auto write = [&](const std::string& text, int down) {
        canvas.drawTextRightInWidth(text, corner() + kText + Point{0, down}, kTextWidth);
    };
    canvas.drawTextRightInWidth(unitTitle(unit), corner() + kTitle, kTextWidth);
    if (unit.isCombatant())
        write(unit.experienceLevel().name, height - 1);
    // With capitals 8 high, a combatant has its level at 7, its stats at 21 and its place at 32.
    // Others have no level, so their stats move up to 7 and their place to 18.
    const int linesAbove = unit.isCombatant() ? 2 : 1;
    write(formatUnitStats(unit), linesAbove * (height + 6) - 7);
    write(placeOf(unit), (linesAbove + 1) * (height + 6) - 10);
}

UnitBox::EndTurnLook UnitBox::drawPrompt(Canvas& canvas)
{
    const auto write = [&](rules::Label text) {
        canvas.drawTextRightInWidth(m_context.label(text), corner() + kText, kTextWidth);
    };
    const bool lit = isAwaitingEndOfTurn() && ordersOf(m_context).turn.isBlinkLit();
    // The exchange stands first so that the former state is updated at every call. True just once
    // per blink, however often the box is redrawn.
    const bool justLit = !std::exchange(m_wasLit, lit) && lit;
    if (!isAwaitingEndOfTurn()) {
        // The next wait for the end of the turn may then be heard again.
        m_blinkCount = 0;
        write(rules::Label::PleaseWait);
        return EndTurnLook::Normal;
    }
    if (!lit)
        return EndTurnLook::Dark;
    // The count goes up only when the prompt has just lit, thanks to the order of the operands.
    if (justLit && m_blinkCount++ < kAudibleBlinks)
        m_context.playSound(rules::Sound::SelectOption);
    write(rules::Label::EndTurnPrompt);
    return EndTurnLook::Lit;
}

void UnitBox::drawPlayerLines(Canvas& canvas) const
{
    const rules::Leader& viewer = m_context.viewer();
    const int step = canvas.capHeight() + 4;
    Point at = corner() + Point{kPlayerLinesLeft, kText.y + 4 * step + 8};
    for (const std::string& line : playerLines(m_context, viewer)) {
        const Fonts& fonts = m_context.fonts();
        // A line too wide for the small font is set in the cramped one, measured anew for each
        // line.
        canvas.withFont(canvas.textWidth(line) > kTextWidth ? fonts.getFont(kCrampedFontSize) : fonts.small())
            ->drawTextCentredInWidth(line, at, kPlayerLinesWidth);
        at.y += step;
    }
}

bool UnitBox::onUnitBoxClick(Point at)
{
    const Unit* selected = selectedUnit(m_context);
    if (at.y >= corner().y) {
        const bool onButton = endTurnButton().contains(at);
        // Off the button, a click in the lower half centres the map on the selected unit and needs
        // no redraw.
        if (selected && !onButton)
            m_context.mainScreen().view().centreOn(selected->pos);
        else if (onButton && isAwaitingEndOfTurn())
            ordersOf(m_context).turn.endTurn();
        return onButton;
    }

    const int along = at.x - m_area.left - kCargoMargin;
    if (!selected || selected->countCargo() == 0 || along < 0)
        return false;
    // The same row as in the drawing, so that a click finds the icon seen there.
    const CargoRow row = cargoRow(*selected);
    const auto index = static_cast<std::size_t>(along / row.step);
    // One step past the end still counts as the last unit, whose icon may be wider than a step.
    // With nine units at a step of 22, a click 200 along gives index 9 and picks the unit at 8.
    if (index > row.units.size())
        return false;
    m_shownUnitId = row.units[std::min(index, row.units.size() - 1)]->id;
    return true;
}

bool UnitBox::hover(std::optional<Point> at)
{
    const bool hovered = at && endTurnButton().contains(*at);
    // True only when the state has changed, which spares a redraw at every move of the mouse.
    return std::exchange(m_endTurnHovered, hovered) != hovered;
}

} // namespace interface
