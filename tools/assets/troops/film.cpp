#include "assets/troops/film.h"

#include "assets/kit/contact_sheet.h"
#include "assets/kit/flic.h"
#include "assets/kit/parallel.h"
#include "assets/kit/player_colours.h"
#include "assets/scene/sprites.h"
#include "assets/troops/exposure.h"
#include "base/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace troops {
namespace {

struct Cel {
    base::Point corner; ///< From the pixel on which the unit stands.
    kit::Indices indices;

    base::Rect area() const { return indices.bounds().moved(corner); }

    /// `box` is measured like the corner.
    kit::Indices placedIn(base::Rect box) const { return indices.cropped(box.moved(-corner), kit::kClearIndex); }
};

/// A clip as filmed.
struct Reel {
    Action action{};
    int milliseconds = 0;
    base::RgbPalette palette{};
    /// `cels[facing][step]`.
    std::vector<std::vector<Cel>> cels;
};

/// What stands still is looked at longest; movement hides rougher edges.
int samplesFor(Action action)
{
    return action == Action::Default || action == Action::Fortify ? 3 : 2;
}

void layVeils(kit::Indices& indices, const Exposure& exposure)
{
    for (int y = 0; y < exposure.veils.height(); ++y) {
        for (int x = 0; x < exposure.veils.width(); ++x) {
            constexpr int kPositive = 1024;
            const Veil veil = exposure.veils(x, y);
            const float grain = kit::ditherAt(x + exposure.corner.x + kPositive, y + exposure.corner.y + kPositive);
            const auto strength = static_cast<int>(veil.opacity * (kit::kTintStrengths + 1) + 0.2F + 0.6F * grain);
            if (strength > 0)
                indices(x, y) = kit::tintIndex(veil.tint, std::min(strength, kit::kTintStrengths));
        }
    }
}

/// Spreads the folds of a banner over the few shades that an army has.
void keepToArmyShades(kit::Indices& indices)
{
    constexpr int kBrightest = 3;
    constexpr int kShadesToOne = 4;
    for (std::uint8_t& index : indices) {
        if (index < kit::kPlayerShadeCount)
            index = std::min(kBrightest + index / kShadesToOne, interface::kArmyShadeCount - 1);
    }
}

Reel film(const Design& design, Action action)
{
    const Clip& clip = design.clips.at(action);
    std::vector<int> facings(clip.hasFacings ? kFacingCount : 1);
    std::iota(facings.begin(), facings.end(), kSouthWest);
    auto exposures = kit::parallelMap(
        clip.steps, [&](int step) { return expose(clip.frameAt(clip.timeOf(step)), facings, samplesFor(action)); });

    std::vector<Render> renders;
    for (std::vector<Exposure>& step : exposures) {
        for (Exposure& exposure : step)
            renders.push_back(std::move(exposure.render));
    }
    Sprites sprites = unitSprites(renders);

    Reel reel{action, clip.milliseconds, sprites.palette, std::vector<std::vector<Cel>>(facings.size())};
    auto indices = sprites.frames.begin();
    for (const std::vector<Exposure>& step : exposures) {
        for (const int facing : facings) {
            layVeils(*indices, step[facing]);
            if (design.isArmy)
                keepToArmyShades(*indices);
            reel.cels[facing].push_back({step[facing].corner, std::move(*indices++)});
        }
    }
    return reel;
}

base::Rect areaOf(const Reel& reel)
{
    base::Rect area;
    for (const std::vector<Cel>& group : reel.cels) {
        for (const Cel& cel : group)
            area = area.united(cel.area());
    }
    return area;
}

/// The game puts the middle of a frame's box on the unit's place, also at half size.
base::Rect boxAround(const std::vector<Reel>& reels)
{
    base::Rect area;
    for (const Reel& reel : reels)
        area = area.united(areaOf(reel));
    const auto evenReach = [](int low, int high) { return (std::max(-low, high) + 1) / 2 * 2; };
    const int across = evenReach(area.left, area.right);
    const int down = evenReach(area.top, area.bottom);
    return {-across, -down, across, down};
}

/// Whether a pixel may keep index `before` where the next step has `now`: a colour of the model at most two steps of
/// the game's 15-bit colour away, or the next shade of the player's colour or of a shadow. The eye cannot tell them
/// apart on a moving unit, while the file need not store the noise of tracing as change.
bool isCloseEnough(std::uint8_t before, std::uint8_t now, const base::RgbPalette& palette, bool isArmy)
{
    constexpr int kTwoSteps = 17;
    constexpr int kFirstOwnColour = kit::kUnitColours.first;
    constexpr int kLastOwnColour = kit::kUnitColours.first + kit::kUnitColours.count - 1;
    constexpr int kFirstShadow = 240;
    const auto within = [](int index, int first, int last) { return index >= first && index <= last; };
    if (within(before, kFirstOwnColour, kLastOwnColour) && within(now, kFirstOwnColour, kLastOwnColour)) {
        const base::Rgb a = palette[before];
        const base::Rgb b = palette[now];
        return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <= kTwoSteps;
    }
    // An army's banner has only a few shades, each as far from the next as four of another unit's.
    const bool arePlayers = !isArmy && before < kit::kPlayerShadeCount && now < kit::kPlayerShadeCount;
    const bool areShadows =
        within(before, kFirstShadow, kit::kClearIndex - 1) && within(now, kFirstShadow, kit::kClearIndex - 1);
    return (arePlayers || areShadows) && std::abs(before - now) <= 1;
}

/// Each step keeps the indices of the step before where they are close enough, so that only what moves is stored.
void steady(std::vector<kit::Indices>& frames, const base::RgbPalette& palette, bool isArmy)
{
    for (std::size_t step = 1; step < frames.size(); ++step) {
        frames[step].merge(frames[step - 1], {}, [&](std::uint8_t before, std::uint8_t now) {
            return now != before && isCloseEnough(before, now, palette, isArmy) ? before : now;
        });
    }
}

base::Bytes encode(const Reel& reel, base::Rect box, bool isArmy)
{
    kit::Animation animation{{}, reel.palette, reel.milliseconds};
    for (const std::vector<Cel>& group : reel.cels) {
        std::vector<kit::Indices>& frames = animation.groups.emplace_back();
        for (const Cel& cel : group)
            frames.push_back(cel.placedIn(box));
        steady(frames, reel.palette, isArmy);
    }
    return kit::encodeFlic(animation);
}

std::string fileOf(Action action)
{
    std::string name(interface::kActionNames[static_cast<int>(action)]);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + ".flc";
}

/// The action whose clip is shown for this one, if any is. The game plays the three attacks in turn.
std::optional<Action> shownFor(const Design& design, Action action)
{
    if (design.clips.contains(action))
        return action;
    if (design.standIns.contains(action))
        return design.standIns.at(action);
    if (action == Action::Attack2 || action == Action::Attack3)
        return shownFor(design, Action::Attack1);
    return std::nullopt;
}

/// `ownFolder`, `unitsFolder` and `dataFolder` lead there from wherever the game starts to look.
std::string describe(const Design& design, std::string_view ownFolder, std::string_view unitsFolder,
                     std::string_view dataFolder)
{
    std::string animations;
    std::string sounds;
    for (int number = 0; number < interface::kActionCount; ++number) {
        const std::string_view key = interface::kActionNames[number];
        const std::optional<Action> shown = shownFor(design, static_cast<Action>(number));
        const std::string_view sound = shown ? design.clips.at(*shown).sound : "";
        if (!shown)
            animations += fmt::format("{}=\n", key);
        else if (const auto shared = design.sharedWith.find(*shown); shared != design.sharedWith.end())
            animations += fmt::format("{}={}{}\\{}\n", key, unitsFolder, shared->second, fileOf(*shown));
        else
            animations += fmt::format("{}={}{}\n", key, ownFolder, fileOf(*shown));
        sounds += sound.empty() ? fmt::format("{}=\n", key)
                                : fmt::format("{}={}Sounds\\Units\\{}.wav\n", key, dataFolder, sound);
    }
    return fmt::format("[Speed]\nNormal Speed={0}\nFast Speed={0}\n\n[Version]\nVERSION=1\n\n"
                       "[Animations]\n{1}\n[Sound Effects]\n{2}",
                       design.speed, animations, sounds);
}

kit::Image contactSheetOf(const std::vector<Reel>& reels)
{
    std::vector<kit::Image> rows;
    base::Size size;
    for (const Reel& reel : reels) {
        std::vector<const Cel*> cels;
        if (reel.action == Action::Default && reel.cels.size() > 1) {
            for (const std::vector<Cel>& group : reel.cels)
                cels.push_back(&group.front());
        } else {
            for (const Cel& cel : reel.cels[kSouthEast % reel.cels.size()])
                cels.push_back(&cel);
        }
        base::Rect area;
        for (const Cel* cel : cels)
            area = area.united(cel->area());
        std::vector<kit::Image> pictures;
        for (const Cel* cel : cels)
            pictures.push_back(shownAsUnit(cel->placedIn(area), reel.palette, kit::playerColour(1)));
        const kit::Image& row = rows.emplace_back(kit::contactSheet(pictures, static_cast<int>(pictures.size())));
        size = {std::max(size.width, row.width()), size.height + row.height()};
    }
    kit::Image sheet(size, rows.front()(0, 0));
    int top = 0;
    for (const kit::Image& row : rows) {
        sheet.paste(row, {0, top});
        top += row.height();
    }
    return sheet;
}

} // namespace

void publish(const kit::Workshop& workshop, const Design& design, std::string_view path)
{
    std::vector<Action> actions;
    for (const auto& [action, clip] : design.clips)
        actions.push_back(action);
    const std::vector<Reel> reels =
        kit::parallelMap(static_cast<int>(actions.size()), [&](int index) { return film(design, actions[index]); });

    const std::string_view name = base::fileNameOf(path);
    const std::string folder(path.substr(0, path.size() - name.size()));
    const base::Rect box = boxAround(reels);
    for (const Reel& reel : reels) {
        if (!design.sharedWith.contains(reel.action))
            workshop.write(folder + fileOf(reel.action), encode(reel, box, design.isArmy));
    }

    // The game looks for files beside the description only if its path has backslashes.
    std::string wayUp;
    for (auto depth = std::count(folder.begin(), folder.end(), '\\'); depth > 0; --depth)
        wayUp += "..\\";
    const std::size_t parent = base::folderOf(base::folderOf(path)).size();
    const std::string unitsFolder = !wayUp.empty() ? "..\\" : parent == 0 ? "" : folder.substr(0, parent + 1);
    const std::string description = describe(design, wayUp.empty() ? folder : "", unitsFolder, wayUp);
    workshop.write(path, base::Bytes(description.begin(), description.end()));

    if (workshop.wantsContactSheets())
        workshop.writeContactSheet(name.substr(0, name.rfind('.')), contactSheetOf(reels));
}

} // namespace troops
