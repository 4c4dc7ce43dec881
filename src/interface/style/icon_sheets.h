/*
 * Turns the number of an improvement or of a technology's icon into the place of its picture: a
 * file, and the cell or cells within it. Improvements share one sheet per size, with a row for
 * each improvement and a column for each variant. Technologies have a file per icon and size,
 * whose name is put together from a table. Nothing is loaded here and no state is kept; the
 * results depend on the arguments and the constants alone, so the numbers must match how the art
 * is laid out.
 */
#pragma once

#include "interface/style/sheet_cells.h"

#include <string>

// The icons of improvements and technologies.

namespace interface {

// interface_art.h declares this enum ahead without its values. That works because both
// declarations leave the underlying type at int, so a type given here has to be given there too.
enum class IconSize { Small, Large };

/// An improvement may look different in each era or in each culture group.
inline constexpr int kBuildingIconVariants = 5;

/// The variants of an improvement's icon.
constexpr SheetCells buildingIconCells(int improvement, IconSize size)
{
    // Rows are 33 pixels apart for cells of 32, which leaves a line of one pixel between
    // neighbours. Improvement 2 has its row at y = 33 + 33 * 2 = 99, and its variant 3 starts at x
    // = 33 + 3 * 33 = 132. The improvement's number is not checked, so it must be one that has a
    // row in the sheet.
    if (size == IconSize::Small) {
        return {"Art\\city screen\\buildings-small.pcx",
                base::Rect::at(33, 33 + 33 * improvement, 32, 32),
                kBuildingIconVariants,
                {33, 0}};
    }
    // The large cells are 50 by 40, so the step is 51 across but 41 down, again with one pixel
    // between them. The first cell still starts at 33, 33. Improvement 2 has its row at y = 33 +
    // 41 * 2 = 115, and its variant 3 starts at x = 33 + 3 * 51 = 186.
    return {"Art\\city screen\\buildings-large.pcx",
            base::Rect::at(33, 33 + 41 * improvement, 50, 40),
            kBuildingIconVariants,
            {51, 0}};
}

// The two parts of a file name that stand on either side of the size. They are kept apart because
// the size word goes between them, not at the end.
struct TechIconName {
    // Begins with the icon's number in two digits, which has to agree with the entry's position in
    // the table. The spelling must be that of the file, including the spaces that a few names
    // have.
    std::string_view stem;
    // Follows the size word, directly before the extension. Most entries leave it out and get an
    // empty one, which adds nothing to the name.
    std::string_view suffix{};
};

/// By a technology's icon number.
inline constexpr auto kTechIconNames = std::to_array<TechIconName>({{"00-AdvancedFlight"},
                                                                    {"01-alphabet"},
                                                                    {"02-AmphibiousWarfare"},
                                                                    {"03-Astronomy"},
                                                                    {"04-AtomicTheory", "-vp"},
                                                                    {"05-Banking"},
                                                                    {"06-bronzeWorking"},
                                                                    {"07-CeremonialBurial"},
                                                                    {"08-Chemistry"},
                                                                    {"09-Chivalry2"},
                                                                    {"10-CodeOfLaws"},
                                                                    {"11-Combustion", "-vp"},
                                                                    {"12-Communism", "-vp"},
                                                                    {"13-Computers", "-vp"},
                                                                    {"14-Construction"},
                                                                    {"15-Currency"},
                                                                    {"16-democracy"},
                                                                    {"17-Ecology"},
                                                                    {"18-Economics"},
                                                                    {"19-education"},
                                                                    {"20-Electricity", "-vp"},
                                                                    {"21-Electronics"},
                                                                    {"22-engineering"},
                                                                    {"23-espionage"},
                                                                    {"24-feudalism"},
                                                                    {"25-FissionPower"},
                                                                    {"26-Flight"},
                                                                    {"27-freeArtistry"},
                                                                    {"28-futureTechnology"},
                                                                    {"29-Genetics", "-vp"},
                                                                    {"30-gunpowder"},
                                                                    {"31-HorsebackRiding"},
                                                                    {"32-Industrialization"},
                                                                    {"33-integratedDefense"},
                                                                    {"34-Invention-bolt"},
                                                                    {"35-Ironworking"},
                                                                    {"36-literature"},
                                                                    {"37-Magnetism"},
                                                                    {"38-Manufacturing"},
                                                                    {"39-Mapmaking"},
                                                                    {"40-Masonry"},
                                                                    {"41-mathematics"},
                                                                    {"42-Medicine"},
                                                                    {"43-metallurgy"},
                                                                    {"44-militaryTradition"},
                                                                    {"45-Miniaturization"},
                                                                    {"46-Monarchy"},
                                                                    {"47-Monotheism"},
                                                                    {"48-MotorizedTransport"},
                                                                    {"49-musicTheory"},
                                                                    {"50-mysticism"},
                                                                    {"51-Nationalism"},
                                                                    {"52-navigation"},
                                                                    {"53-NuclearPower"},
                                                                    {"54-Philosophy"},
                                                                    {"55-physics"},
                                                                    {"56-Polytheism"},
                                                                    {"57-Pottery"},
                                                                    {"58-printing press"},
                                                                    {"59-Radio"},
                                                                    {"60-Recycle"},
                                                                    {"61-Refining"},
                                                                    {"62-ReplaceableParts"},
                                                                    {"63-robotics"},
                                                                    {"64-rocketry"},
                                                                    {"65-sanitation"},
                                                                    {"66-Satellites"},
                                                                    {"67-ScientificMethod"},
                                                                    {"68-SmartWeapons"},
                                                                    {"69-spaceflight"},
                                                                    {"70-Stealth"},
                                                                    {"71-SteamPower"},
                                                                    {"72-Steel"},
                                                                    {"73-Superconductor"},
                                                                    {"74-syntheticFibers"},
                                                                    {"75-Corporation"},
                                                                    {"76-Laser"},
                                                                    {"77-republic"},
                                                                    {"78-TheWheel"},
                                                                    {"79-theology"},
                                                                    {"80-theoryGravity"},
                                                                    {"81-Warrior Code"},
                                                                    {"82-writing"}});

/// Each technology icon is a file of its own. Empty for a number that has none.
inline std::string techIconFile(int icon, IconSize size)
{
    // The table holds the numbers 0 to 82, so -1 and 83 both give an empty name. std::ssize is
    // signed, which keeps the comparison with an int free of a conversion to unsigned. A caller
    // has to expect the empty name; InterfaceArt::picture() answers it with an empty picture.
    if (icon < 0 || icon >= std::ssize(kTechIconNames))
        return {};
    // The position alone selects the entry; the digits in the stem are never read. An entry
    // inserted or removed in the middle would therefore shift every later icon.
    const auto [stem, suffix] = kTechIconNames[icon];
    std::string file = "Art\\tech chooser\\Icons\\";
    // The order is stem, size, suffix, extension. Icon 4 when small ends in
    // "04-AtomicTheory-small-vp.pcx", and icon 0 when large ends in "00-AdvancedFlight-large.pcx".
    return file.append(stem).append(size == IconSize::Small ? "-small" : "-large").append(suffix).append(".pcx");
}

// The part of a technology's file that holds the icon. It starts at the corner of the picture,
// without the margin that the improvements' sheets have, and is the same for every technology.
constexpr base::Rect techIconCell(IconSize size)
{
    // The numbers in the braces are edges, not a size as in Rect::at. From 0, 0 the two come to
    // the same, but a cell moved elsewhere would need its right and bottom edges moved as well.
    return size == IconSize::Small ? base::Rect{0, 0, 32, 32} : base::Rect{0, 0, 128, 128};
}

} // namespace interface
