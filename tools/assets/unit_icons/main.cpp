#include "assets/kit/contact_sheet.h"
#include "assets/kit/default_rules.h"
#include "assets/kit/parallel.h"
#include "assets/kit/player_colours.h"
#include "assets/scene/sprites.h"
#include "assets/troops/catalogue.h"
#include "assets/troops/exposure.h"
#include "interface/style/widget_sheets.h"

#include <fmt/core.h>

namespace {

using interface::SheetCells;
using scene::Colour;
using scene::Render;
using scene::Texel;

/// Their icons follow those of the unit types.
constexpr std::array kLaterLooks{"Leader Middle Ages", "Leader Industrial", "Leader Modern",  "Army Middle",
                                 "Army Industrial",    "Army Modern",       "Settler Modern", "Worker Modern"};

/// For the ordinary draw: no shadow, and a dark line that sets the figure off from any panel.
Render outlined(const Render& render)
{
    const auto isSolid = [&](int x, int y) {
        return render.bounds().contains(base::Point{x, y}) && render(x, y).coverage >= 0.3F;
    };
    return Render::from(render.size(), [&](int x, int y) {
        Texel texel = render(x, y);
        texel.coverage = kit::mix(texel.coverage, 1.0F, 0.5F);
        if (isSolid(x, y))
            return texel;
        const bool isBeside = isSolid(x - 1, y) || isSolid(x + 1, y) || isSolid(x, y - 1) || isSolid(x, y + 1);
        return isBeside ? Texel{.coverage = 1, .colour = kit::rgb(0x241c14)} : Texel{};
    });
}

/// A small picture loses its folds and edges to the render's smoothing: shading is pushed away from the local mean
/// so that arms, heads and tools stand apart at the size the lists show them.
Render sharpened(const Render& render)
{
    constexpr float kAmount = 0.7F;
    return Render::from(render.size(), [&](int x, int y) {
        Texel texel = render(x, y);
        if (texel.coverage <= 0)
            return texel;
        Colour sum{0};
        float brightness = 0;
        float weight = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!render.bounds().contains(base::Point{x + dx, y + dy}))
                    continue;
                const Texel& near = render(x + dx, y + dy);
                if (near.coverage <= 0)
                    continue;
                sum += near.colour;
                brightness += near.playerBrightness;
                weight += 1;
            }
        }
        texel.colour = max(texel.colour + (texel.colour - sum / weight) * kAmount, Colour{0});
        texel.playerBrightness =
            std::max(texel.playerBrightness + (texel.playerBrightness - brightness / weight) * kAmount, 0.0F);
        return texel;
    });
}

kit::Indices laidOut(const SheetCells& cells, const std::vector<kit::Indices>& pictures, int count)
{
    base::Rect area{0, 0, 1, 1};
    for (int index = 0; index < count; ++index)
        area = area.united(cells[index]);
    kit::Indices sheet({area.right + 1, area.bottom + 1}, kit::kClearIndex);
    for (int index = 0; index < std::ssize(pictures); ++index)
        sheet.paste(pictures[index], cells[index].topLeft());
    return sheet;
}

void writeSheet(const kit::Workshop& workshop, const SheetCells& cells, const std::vector<Render>& renders, int count)
{
    const scene::Sprites sprites = scene::unitSprites(renders);
    workshop.writePcx(cells.file, kit::withPalette(laidOut(cells, sprites.frames, count), sprites.palette));
}

void makeIcons(const kit::Workshop& workshop)
{
    const core::RuleSet rules = kit::defaultRules(workshop);
    std::vector<std::string> names(rules.unitTypes.size());
    for (const core::UnitType& type : rules.unitTypes)
        names.at(type.icon) = type.name;
    names.insert(names.end(), kLaterLooks.begin(), kLaterLooks.end());

    const base::Rect cell = base::Rect::at({}, interface::kUnitIconCells.size());
    // Rows of icons step by the cell's width with a health bar at each one's left edge, so the figure stands clear
    // of its own bar (and of a list's frame) and keeps a margin on its right for the next one's.
    const base::Rect figureArea{4, 1, cell.width() - 4, cell.height() - 1};
    const auto count = static_cast<int>(names.size());
    const auto icons = kit::parallelMap(count, [&](int index) {
        const Render figure = troops::closeUpOf(names[index], figureArea.size());
        return outlined(sharpened(figure).cropped(cell.moved(-figureArea.topLeft())));
    });
    // The game cuts one more than it uses.
    writeSheet(workshop, interface::kUnitIconCells, icons, count + 1);
}

/// The ground shadow drawn closer under the aircraft, so that it stays clear of the caption below the picture.
Render liftedShadow(const Render& render)
{
    constexpr int kLift = 12;
    return Render::from(render.size(), [&](int x, int y) {
        Texel texel = render(x, y);
        const base::Point below{x, y + kLift};
        texel.shadow = render.bounds().contains(below) ? render(below.x, below.y).shadow : 0;
        return texel;
    });
}

void makePlanes(const kit::Workshop& workshop)
{
    const SheetCells& cells = interface::kPlaneCells;
    const core::RuleSet rules = kit::defaultRules(workshop);
    scene::Settings settings{.light = troops::unitLight(), .samples = 4};
    settings.light.sunDirection = normalize(kit::Vec3{0, -0.1F, 1});
    const scene::Camera camera = scene::Camera::map(cells.size(), {38, 54}, 0.82F);

    std::vector<Render> planes;
    std::vector<kit::Indices> shadows;
    for (int index = 0; index < cells.count; ++index) {
        const std::string& name = rules.unitTypes.at(interface::kFirstPlaneType + index).name;
        const Render render = scene::render(troops::modelOf(name), camera, settings);
        planes.push_back(outlined(render));
        shadows.push_back(scene::shadowOf(liftedShadow(render), scene::ShadowMode::Darkness));
    }
    writeSheet(workshop, cells, planes, cells.count);
    workshop.writePcx(interface::kPlaneShadowCells.file, kit::withPalette(laidOut(cells, shadows, cells.count), {}));
}

/// A still picture on an opaque ground whose cloth of the player's colour takes the palette's player shades, as the
/// unit sprites do, so that the game can dress it for any owner; the palette holds colour number 1's.
base::IndexedImage dressable(const Render& seen, Colour ground)
{
    constexpr float kCloth = 0.25F;
    const auto isPlayers = [](const Texel& texel) { return texel.coverage >= kCloth && texel.playerShare >= 0.5F; };
    const kit::Image rest = kit::Image::from(seen.size(), [&](int x, int y) -> kit::Pixel {
        const Texel& texel = seen(x, y);
        if (isPlayers(texel))
            return {};
        return {kit::mix(ground * (1 - texel.shadow), texel.colour, texel.coverage), 1};
    });
    const kit::Palette palette({&rest, 1}, kit::kUnitColours);
    kit::Indices indices = palette.remap(rest, kit::Dither::Diffused);
    for (int y = 0; y < seen.size().height; ++y) {
        for (int x = 0; x < seen.size().width; ++x) {
            const Texel& texel = seen(x, y);
            // An edge of cloth darkens toward the slate, as the shades run down to nearly black.
            if (isPlayers(texel))
                indices(x, y) = kit::playerShadeIndex(texel.playerBrightness * kit::mix(0.45F, 1.0F, texel.coverage));
        }
    }
    base::RgbPalette entries = palette.entries();
    kit::applyPlayerColour(entries, kit::playerColour(1));
    return kit::withPalette(indices, entries);
}

/// The large picture of each unit type's page in the encyclopedia, which the icon list names.
void makeEncyclopediaPictures(const kit::Workshop& workshop)
{
    constexpr base::Size kLarge{128, 128};
    const core::RuleSet rules = kit::defaultRules(workshop);
    const auto count = static_cast<int>(rules.unitTypes.size());
    const auto pictures = kit::parallelMap(count, [&](int index) {
        return dressable(troops::portraitRenderOf(rules.unitTypes[index].name, kLarge), kit::rgb(0x121b25));
    });
    for (int index = 0; index < count; ++index)
        workshop.writePcx(fmt::format("Art/Units/{}/large.pcx", rules.unitTypes[index].name), pictures[index]);
}

/// Every unit as the map shows it, and close to.
void makeParade(const kit::Workshop& workshop)
{
    if (!workshop.wantsContactSheets())
        return;
    const troops::Roster& all = troops::catalogue();
    const auto count = static_cast<int>(all.size());
    const auto colourOf = [](int index) { return kit::playerColour(1 + index % 8); };
    const auto onMap = kit::parallelMap(count, [&](int index) {
        const troops::Frame frame = all[index].design().clips.at(troops::Action::Default).frameAt(0);
        const troops::Exposure exposure = troops::expose(frame, std::array{troops::kSouthEast}, 3).front();
        const Render cell = exposure.render.cropped(base::Rect{-52, -78, 60, 28}.moved(-exposure.corner));
        const scene::Sprites sprites = scene::unitSprites({&cell, 1});
        return scene::shownAsUnit(sprites.frames.front(), sprites.palette, colourOf(index));
    });
    const auto portraits = kit::parallelMap(count, [&](int index) {
        return troops::portraitOf(all[index].name, {180, 180}, colourOf(index));
    });
    const kit::Image parade = kit::contactSheet(onMap, 10);
    // Zoomed out, the game shows every other pixel.
    const auto everyOther = [&](int x, int y) { return parade(2 * x, 2 * y); };
    workshop.writeContactSheet("parade", parade);
    workshop.writeContactSheet("parade_far", kit::Image::from({parade.width() / 2, parade.height() / 2}, everyOther));
    workshop.writeContactSheet("portraits", kit::contactSheet(portraits, 10, kit::rgb(0xdcc79b)));
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the units' still pictures.",
                          {{"icons", makeIcons},
                           {"planes", makePlanes},
                           {"encyclopedia", makeEncyclopediaPictures},
                           {"parade", makeParade}});
}
