#pragma once

#include "base/rect.h"
#include "core/scenario/fixed_orders.h"

#include <array>
#include <string_view>

// Where the cities' sprites lie in which file.

namespace core {

enum class CityLook { Town, City, Metropolis, WalledTown };

/// A culture group's two files. Each has a row for every era; the first has a column for each of the three sizes.
struct CitySheets {
    std::string_view sizes;
    std::string_view walled;

    constexpr std::string_view fileOf(CityLook look) const { return look == CityLook::WalledTown ? walled : sizes; }
};

/// By `CultureGroup`.
inline constexpr std::array<CitySheets, kCultureGroupCount> kCitySheets{{
    {"Art\\Cities\\rAMER.pcx", "Art\\Cities\\AMERWALL.pcx"},
    {"Art\\Cities\\rEURO.pcx", "Art\\Cities\\EUROWALL.pcx"},
    {"Art\\Cities\\rROMAN.pcx", "Art\\Cities\\ROMANWALL.pcx"},
    {"Art\\Cities\\rMIDEAST.pcx", "Art\\Cities\\MIDEASTWALL.pcx"},
    {"Art\\Cities\\rASIAN.pcx", "Art\\Cities\\ASIANWALL.pcx"},
}};

/// Where a sprite is kept among all of them.
constexpr int citySpriteIndex(CityLook look, int era, int cultureGroup)
{
    return (static_cast<int>(look) * kEraCount + era) * kCultureGroupCount + cultureGroup;
}

/// A sprite's cell in a file of whatever size. The cell's centre goes on the centre of the tile.
constexpr base::Rect cityCellRect(CityLook look, int era, base::Size sheet)
{
    const bool isWalled = look == CityLook::WalledTown;
    const base::Size cell{isWalled ? sheet.width : sheet.width / kCitySizeLevelCount, sheet.height / kEraCount};
    return base::Rect::at({isWalled ? 0 : static_cast<int>(look) * cell.width, era * cell.height}, cell);
}

} // namespace core
