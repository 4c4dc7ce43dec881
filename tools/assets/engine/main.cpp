// The engine's own sheet: three file icons, a pointer and two check boxes.
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "engine/engine_sheet.h"

#include <vector>

namespace {

using namespace kit;
namespace sheet = engine::sheet;

using Points = std::vector<Vec2>;

constexpr int kSamples = 4;
constexpr std::uint32_t kInk = 0x33261a;
constexpr std::uint32_t kParchment = 0xf5ecd3;
constexpr std::uint32_t kOldParchment = 0xdcc79b;
constexpr std::uint32_t kGold = 0xf6e3a1;
constexpr std::uint32_t kOldGold = 0xc9a04e;
constexpr std::uint32_t kBronze = 0x7d5a22;
constexpr std::uint32_t kEnamel = 0x3d6f8e;
constexpr std::uint32_t kAccent = 0x8c2420;

/// The engine reads the pointer ten entries up, into its grey ramp, which runs between these indices of the sheet;
/// so the pointer's clear pixels are stored ten below the clear index.
constexpr int kPointerShift = 10;
constexpr std::uint8_t kRampBlack = 0;
constexpr std::uint8_t kRampWhite = 235;
constexpr std::uint8_t kPointerClear = kClearIndex - kPointerShift;

// Walks the path segment by segment and keeps the smallest distance. A path of fewer than two
// points has no segment and yields 1e6, which is too far for the widths used here, so stroke
// paints nothing.
float distanceToPath(Vec2 point, const Points& path)
{
    float nearest = 1e6F;
    for (std::size_t i = 1; i < path.size(); ++i)
        nearest =
            std::min(nearest, distance(point, mix(path[i - 1], path[i], nearestAlong(point, path[i - 1], path[i]))));
    return nearest;
}

// Even-odd test: an edge crossed to the right of the point flips the answer. The last point must
// repeat the first, or the closing side is missing; shape sees to that.
bool encloses(const Points& closedPath, Vec2 point)
{
    bool inside = false;
    for (std::size_t i = 1; i < closedPath.size(); ++i) {
        const Vec2 a = closedPath[i - 1];
        const Vec2 b = closedPath[i];
        // An edge counts only if exactly one of its ends has a larger y than the point, so a
        // corner shared by two edges is not counted twice. Level edges drop out, which also keeps
        // the division from meeting zero. For the folder's front panel and the point (3, 8), the
        // right side at 14.5 flips the answer and the left side at 0.5 does not, so the point is
        // inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

void stroke(Image& image, const Points& path, std::uint32_t colour, float width = 1)
{
    // A width of 1 reaches half a unit to either side of the path, so a line at y 7.5 fills 7 to
    // 8. The corners placed on halves rely on this.
    draw(image, paint(image.size(), kSamples, [&](Vec2 point) {
             return Pixel{rgb(colour), distanceToPath(point, path) <= width / 2 ? 1.0F : 0.0F};
         }));
}

/// A polygon shaded from the top of the image to its bottom, with an outline.
void shape(Image& image, Points corners, std::uint32_t top, std::uint32_t bottom, std::uint32_t outline)
{
    // Closes the outline for both encloses and stroke. The list is the function's own copy, and it
    // must hold at least one corner.
    corners.push_back(corners.front());
    draw(image, paint(image.size(), kSamples, [&](Vec2 point) {
             // The blend runs over the height of the image, not of the polygon, so a polygon that
             // starts lower begins part of the way towards `bottom`.
             const Colour colour = mix(rgb(top), rgb(bottom), point.y / static_cast<float>(image.height()));
             return Pixel{colour, encloses(corners, point) ? 1.0F : 0.0F};
         }));
    // Comes after the fill, because half of the line's width lies over the polygon's edge.
    stroke(image, corners, outline);
}

Image folder()
{
    Image icon(sheet::kFolderIcon.size());
    shape(icon, {{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {14.5, 4.5}, {14.5, 13.5}, {0.5, 13.5}}, kOldGold, kBronze,
          kBronze);
    shape(icon, {{0.5, 6.5}, {14.5, 6.5}, {14.5, 13.5}, {0.5, 13.5}}, kGold, kOldGold, kBronze);
    return icon;
}

Image parentFolder()
{
    Image icon = folder();
    shape(icon, {{7.5, 4.5}, {11.5, 8.5}, {8.5, 8.5}, {8.5, 11.5}, {6.5, 11.5}, {6.5, 8.5}, {3.5, 8.5}}, kEnamel,
          kEnamel, kEnamel);
    return icon;
}

Image file()
{
    Image icon(sheet::kFileIcon.size());
    shape(icon, {{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 14.5}, {2.5, 14.5}}, kParchment, kOldParchment, kBronze);
    shape(icon, {{9.5, 0.5}, {13.5, 4.5}, {9.5, 4.5}}, kOldParchment, kOldParchment, kBronze);
    for (const float y : {7.5F, 9.5F, 11.5F})
        stroke(icon, {{5.5, y}, {10.5, y}}, kInk);
    return icon;
}

Image emptyBox()
{
    Image box(sheet::kEmptyBox.size());
    shape(box, {{7.5, 7.5}, {24.5, 7.5}, {24.5, 24.5}, {7.5, 24.5}}, kGold, kBronze, kInk);
    // The shading runs the other way from the rim's, dark at the top and light below, so the
    // middle looks sunken.
    shape(box, {{9.5, 9.5}, {22.5, 9.5}, {22.5, 22.5}, {9.5, 22.5}}, kOldParchment, kParchment, kBronze);
    return box;
}

Image tickedBox()
{
    Image box = emptyBox();
    stroke(box, {{12, 16.5}, {15, 20}, {20.5, 12}}, kAccent, 2.6F);
    return box;
}

Indices pointer()
{
    Image arrow(sheet::kCursor.size());
    shape(arrow, {{0.5, 0.5}, {10.5, 10.5}, {6.5, 10.5}, {8.5, 14.5}, {6, 15.5}, {4, 11}, {0.5, 14}}, 0xffffff,
          0xffffff, 0);
    // Sets the indices directly instead of going through quantised(), so the arrow holds exactly
    // three values. Less than half coverage counts as clear.
    return arrow.map([](Pixel pixel) {
        return pixel.alpha < 0.5F ? kPointerClear : luminance(pixel.colour) < 0.5F ? kRampBlack : kRampWhite;
    });
}

void makeSheet(const Workshop& workshop)
{
    Image all(sheet::kSize);
    draw(all, folder(), sheet::kFolderIcon.topLeft());
    draw(all, file(), sheet::kFileIcon.topLeft());
    draw(all, parentFolder(), sheet::kParentFolderIcon.topLeft());
    draw(all, emptyBox(), sheet::kEmptyBox.topLeft());
    draw(all, tickedBox(), sheet::kTickedBox.topLeft());

    // The icons get the range from 1 to 234, which leaves 0 and 235 to the pointer's black and
    // white.
    const base::IndexedImage icons =
        quantised(hardened(all, rgb(kParchment)), Dither::None, {kRampBlack + 1, kRampWhite - 1});
    Indices indices = indicesOf(icons);
    // Pasted after the quantising, since the pointer's entries are already final indices and no
    // longer colours.
    indices.paste(pointer(), sheet::kCursor.topLeft());
    base::RgbPalette palette = icons.palette;
    palette[kRampWhite] = {255, 255, 255};
    workshop.writePcx("zindle.pcx", withPalette(indices, palette));
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the engine's own picture sheet.", {{"sheet", makeSheet}});
}
