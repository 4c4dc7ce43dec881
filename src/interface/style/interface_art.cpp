/*
 * Loads the shared pictures, cuts them out of their sheets and hands them to the screens. The work
 * is split by when it is needed: loadInterfaceArt() covers popups and controls, loadGameArt() the
 * map and the advisors, and loadRulesArt() what depends on the rules. Improvement names and whole
 * picture files are not loaded up front; iconEntry() and picture() fetch them on demand and store
 * them until loadRulesArt() empties both stores. Lookups that find nothing return one shared empty
 * sprite, so callers always get a valid reference.
 */
#include "interface/style/interface_art.h"

#include "base/math.h"
#include "core/mapdraw/city_sheets.h"
#include "core/scenario/rule_set.h"
#include "engine/engine.h"
#include "engine/popups/gamma_dialog.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/sheet.h"
#include "interface/style/widget_sheets.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {

namespace {

using engine::Sprite;

/// In some sheets this index is as transparent as 255.
constexpr int kSecondTransparent = 253;
constexpr std::uint8_t kPopupFillKey = 7;

// One static sprite serves every failed lookup, because the lookups return references and need
// something that outlives the call.
const Sprite& noPicture()
{
    static const Sprite empty;
    return empty;
}

void cutFrame(FrameArt& frame, const Sheet& sheet, const FrameCells& cells, std::uint8_t fillKey)
{
    const std::pair<Sprite&, FrameCells::Piece> pieces[] = {
        {frame.topLeft, FrameCells::TopLeft},   {frame.top, FrameCells::Top},
        {frame.topRight, FrameCells::TopRight}, {frame.left, FrameCells::Left},
        {frame.right, FrameCells::Right},       {frame.bottomLeft, FrameCells::BottomLeft},
        {frame.bottom, FrameCells::Bottom},     {frame.bottomRight, FrameCells::BottomRight},
    };
    for (const auto& [sprite, piece] : pieces)
        sprite = sheet.cut(cells[piece]);

    const base::Rect fill = cells[FrameCells::Fill];
    // A transparent first pixel marks a frame without a filling. The canvas then stays empty, and
    // borderSet() passes a null pointer for it.
    if (sheet.canvas().getPixel(fill.topLeft()) != zdraw::kTransparentIndex)
        sheet.copyCell(frame.fill, fill);
    frame.fillKey = fillKey;
}

void cutScrollBar(ScrollBarArt& bar, const Sheet& sheet, const ScrollBarCells& cells)
{
    sheet.cut(bar.left, cells.left);
    sheet.cut(bar.right, cells.right);
    sheet.cut(bar.up, cells.up);
    sheet.cut(bar.down, cells.down);
    // The thumb and the track have one look each, so only the first cell is cut, while the four
    // arrows get all their states.
    bar.thumb = sheet.cut(cells.thumb.first);
    bar.track = sheet.cut(cells.track.first);
}

/// The marks lie in the row above the cell and in the column to its left; the last of each counts.
base::Point hotSpotOf(const engine::Canvas& sheet, const base::Rect& cell)
{
    // Without a mark the spot stays at 0 in that direction. A mark 5 pixels along the row above
    // and one 9 pixels down the left column give 5, 9.
    base::Point spot;
    // The width bounds both directions, so the cells are taken to be square.
    for (int offset = 0; offset < cell.width(); ++offset) {
        if (sheet.getPixel({cell.left + offset, cell.top - 1}) == kHotSpotIndex)
            spot.x = offset;
        if (sheet.getPixel({cell.left - 1, cell.top + offset}) == kHotSpotIndex)
            spot.y = offset;
    }
    return spot;
}

} // namespace

// The set holds pointers into this frame, which must stay where it is for as long as the set is
// used.
engine::BorderSet FrameArt::borderSet() const
{
    return {&topLeft, &topRight, &bottomLeft, &bottomRight,           &top,
            &bottom,  &left,     &right,      fill ? &fill : nullptr, fillKey};
}

void applyGammaCorrection(base::RgbPalette& colours, int gammaPercent)
{
    // A setting of 150 becomes 1.5, and 0 becomes 1.0.
    const auto gamma = static_cast<float>((gammaPercent > 0 ? gammaPercent : 100) * 0.01);
    engine::correctGamma(colours, gamma);
}

InterfaceArt::InterfaceArt(engine::Engine& owner) : engine(owner) {}

void InterfaceArt::loadInterfaceArt(int gammaPercent)
{
    // The colours are copied out of a sheet that lives for this line only. The correction works on
    // the copy, and the palette is made from it afterwards.
    base::RgbPalette colours = Sheet(engine, kInterfacePaletteFile).canvas().palette().colours();
    applyGammaCorrection(colours, gammaPercent);
    palette.setFromColourTable(engine, colours);

    loadPopupArt();
    loadControlArt();
}

void InterfaceArt::loadPopupArt()
{
    popupBackground.loadPcx(kPopupBackgroundFile);
    titlePicture.loadPcx(kTitleFile);

    const Sheet buttons(engine, kConfirmCells.file);
    buttons.cut(popupButtonsA, kConfirmCells);
    buttons.cut(popupButtonsB, kCancelCells);

    cutFrame(popupBorders, Sheet(engine, kPopupBorderCells.file), kPopupBorderCells, kPopupFillKey);
    // Replaces whatever filling cutFrame() took from the border sheet, so it has to come after it.
    popupBorders.fill.loadPcx(kPopupBackgroundFile);
    cutFrame(popupInlay, Sheet(engine, kPopupInlayCells.file), kPopupInlayCells, 0);
    cutFrame(progressBarPieces, Sheet(engine, kProgressBarCells.file), kProgressBarCells, 0);
}

void InterfaceArt::loadControlArt()
{
    Sheet faces(engine, kButtonFacesFile);
    // The frames are cut before index 253 is made transparent in the sheet, and take it as their
    // fill key instead. The button bars below come from the same sheet but need 253 transparent,
    // so the order matters.
    for (std::size_t state = 0; state < frameStyles.size(); ++state)
        cutFrame(frameStyles[state], faces, kButtonFrameCells[state], kSecondTransparent);
    faces.withTransparent(kSecondTransparent);
    // The cells are grouped by piece and then by look, the bars by look and then by piece, so the
    // indices swap.
    for (int look = 0; Sprites<3> & bar : buttonBars) {
        for (std::size_t piece = 0; piece < bar.size(); ++piece)
            bar[piece] = faces.cut(kButtonBarCells[piece][look]);
        ++look;
    }

    loadCells(engine, checkBoxPictures, kListCheckBoxCells);
    loadCells(engine, comboButtons, kComboButtonCells);
    const Sheet field(engine, kComboFieldCells.file);
    SheetCells fieldCells = kComboFieldCells;
    // The cell is stretched to the bottom of the sheet, whose height is known only once it is
    // open.
    fieldCells.first.bottom = field.size().height;
    field.cut(comboTopbar, fieldCells);

    const Sheet options(engine, kOptionButtonsFile);
    options.cut(smallButtons, kPopupRadioCells);
    options.cut(optionButtons.checkBox, kCheckBoxCells);
    options.cut(optionButtons.smallRadio, kSmallRadioCells);
    options.cut(optionButtons.radio, kRadioCells);

    const Sheet scrollBars(engine, kScrollBarFile);
    cutScrollBar(largeScrollBar, scrollBars, kLargeScrollBarCells);
    cutScrollBar(smallScrollBar, scrollBars, kSmallScrollBarCells);
    pulldownArrows = {loadCell(engine, kMenuUpArrowCells), loadCell(engine, kMenuDownArrowCells)};
}

void InterfaceArt::loadGameArt()
{
    loadCityPictures();
    airportAndHarbour = {loadCell(engine, kAirTradeCells), loadCell(engine, kWaterTradeCells)};
    loadCells(engine, cityStatusIcons, kCityStatusCells);
    loadCells(engine, movementLights, kMovementLightCells);
    loadCursors();

    loadCells(engine, closeButtonStates, kCloseButtonCells);
    exitBoxBackground = Sheet(engine, kExitBoxBackgroundFile).whole();
    loadCells(engine, exitBoxStates, kExitBoxCells);
    loadCells(engine, exitBoxCross, kExitBoxCrossCells);
    domesticHeaderIcon = loadCell(engine, kUpkeepIconCells);
    Sheet(engine, kForeignTabCells.file).withTransparent(kSecondTransparent).cut(foreignTabs, kForeignTabCells);
    engine::loadColourTable(engine, explosionColours, kExplosionPaletteFile);
}

void InterfaceArt::loadCityPictures()
{
    using core::CityLook;
    for (int group = 0; group < core::kCultureGroupCount; ++group) {
        const Sheet sizes(engine, core::kCitySheets[group].sizes);
        const Sheet walled(engine, core::kCitySheets[group].walled);
        for (const CityLook look : {CityLook::Town, CityLook::City, CityLook::Metropolis, CityLook::WalledTown}) {
            // Walled towns have a sheet of their own; the other three looks share one.
            const Sheet& sheet = look == CityLook::WalledTown ? walled : sizes;
            for (int era = 0; era < core::kEraCount; ++era) {
                cityMapPictures[core::citySpriteIndex(look, era, group)] =
                    sheet.cut(core::cityCellRect(look, era, sheet.size()), engine::Trim::Yes);
            }
        }
    }
}

void InterfaceArt::loadCursors()
{
    const Sheet sheet(engine, kCursorCells.file);
    for (int index = 0; index < kCursorCount; ++index)
        cursorPictures[index] = {sheet.cut(kCursorCells[index]), hotSpotOf(sheet.canvas(), kCursorCells[index])};
    // These are cut from the cursors' sheet, which is already open, so their cells must lie in
    // that file.
    tileHighlights = {sheet.cut(kUnitMarkerCells[0]), sheet.cut(kUnitMarkerCells[1]),
                      sheet.cut(kTileHighlightCells.first)};
}

void InterfaceArt::loadRulesArt(const core::RuleSet& rules)
{
    // Ends every reference that picture(), techIcon() or iconEntry() has given out; callers must
    // ask again after a change of rules. The table is built anew at the next iconEntry().
    m_wholePictures.clear();
    m_iconTable.clear();
    loadUnitIcons(rules.unitTypeCount());
}

void InterfaceArt::loadUnitIcons(int unitTypeCount)
{
    unitIcons.clear();
    // With 100 unit types there are 109 icons. Clearing first makes every sprite start out empty,
    // so none is left from the previous rules.
    unitIcons.resize(unitTypeCount > 0 ? unitTypeCount + kExtraUnitIcons : 0);
    Sheet(engine, kUnitIconCells.file).withTransparent(kSecondTransparent).cut(unitIcons, kUnitIconCells);
    loadCells(engine, planePictures, kPlaneCells);
    loadCells(engine, smallPlanePictures, kPlaneShadowCells);
}

const Sprite& InterfaceArt::cityMapPicture(int sizeClass, int era, int cultureGroup) const
{
    // The cast relies on the looks being numbered in the order of the size classes, with the
    // walled town last.
    const auto look = static_cast<core::CityLook>(sizeClass);
    if (sizeClass < 0 || look > core::CityLook::WalledTown || !base::inRange(era, core::kEraCount) ||
        !base::inRange(cultureGroup, core::kCultureGroupCount))
        return noPicture();
    return cityMapPictures[core::citySpriteIndex(look, era, cultureGroup)];
}

void InterfaceArt::drawUnitIcon(engine::Canvas& canvas, const rules::Unit& unit, engine::Point at) const
{
    const rules::Leader& owner = unit.leader();
    const Sprite& icon = unitIcon(unit.state().scenario, unit.type, owner.era);
    icon.draw(canvas, at, playerColours.dress(icon.palette(), owner.colour));
}

const Sprite& InterfaceArt::unitIcon(const core::RuleSet& rules, int unitType, int era) const
{
    // A unit type out of range becomes -1, which the check below turns into the empty picture.
    // That check also catches an index past the loaded icons, which unitIconIndex() may return.
    const int index = base::inRange(unitType, rules.unitTypeCount()) ? unitIconIndex(rules, unitType, era) : -1;
    return base::inRange(index, static_cast<int>(unitIcons.size())) ? unitIcons[index] : noPicture();
}

const IconEntry& InterfaceArt::iconEntry(const core::RuleSet& rules, int improvement)
{
    // The rules are read only while the table is empty. Other rules passed later would still get
    // the old entries unless loadRulesArt() has run in between.
    if (m_iconTable.empty())
        m_iconTable = buildIconTable(engine, rules);
    // Throws std::out_of_range for an improvement that is not in the table.
    return m_iconTable.at(improvement);
}

const Sprite& InterfaceArt::techIcon(const core::RuleSet& rules, int tech, IconSize size)
{
    // A technology whose icon number has no file yields an empty name, and so the empty picture.
    return base::inRange(tech, rules.techCount()) ? picture(techIconFile(rules.techs[tech].icon, size)) : noPicture();
}

const Sprite& InterfaceArt::picture(std::string_view file)
{
    if (file.empty())
        return noPicture();
    auto known = m_wholePictures.find(file);
    // The result is stored whatever it is, so a file is tried once only. Adding to a std::map
    // moves none of its elements, so references given out earlier remain good.
    if (known == m_wholePictures.end())
        known = m_wholePictures.emplace(file, Sheet(engine, base::PathResolver::confined(file)).whole()).first;
    return known->second;
}

} // namespace interface
