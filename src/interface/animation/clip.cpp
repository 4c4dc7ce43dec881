/*
 * Decodes the pictures of one animation file on demand and colours them for their owners.
 * picture() finds the block for a direction and has decodeBlock fill it once; palette() builds one
 * palette per livery and keeps it. open() must have succeeded first, because the frame and group
 * counts it checks are used as divisors.
 */
#include "interface/animation/clip.h"

#include "interface/animation/actions.h"
#include "interface/style/player_colours.h"

#include <algorithm>

namespace interface {
namespace {

using Shades = std::array<engine::Rgb, core::kPlayerShadeEntries>;

constexpr int kMostArmyRuns = 4;
constexpr int kEntriesPerMember = core::kPlayerShadeEntries / kMostArmyRuns;

Shades shadesOf(const base::RgbPalette& player, const Livery& livery)
{
    Shades shades{};
    if (!livery.armyMembers) {
        std::copy_n(player.begin(), shades.size(), shades.begin());
        return shades;
    }
    const bool empty = *livery.armyMembers <= 0;
    const int runs = empty ? kMostArmyRuns : std::min(*livery.armyMembers, kMostArmyRuns);
    // Each member of an army gets a run at the start of its own quarter of the entries, so two
    // members fill two quarters and leave the rest zero; members beyond the fourth add nothing. An
    // empty army gets four runs packed end to end instead.
    for (int run = 0; run < runs; ++run)
        std::copy_n(player.begin(), kArmyShadeCount, &shades[run * (empty ? kArmyShadeCount : kEntriesPerMember)]);
    return shades;
}

} // namespace

bool Clip::open(engine::Engine& engine, std::string_view file)
{
    m_engine = &engine;
    return m_flic.open(engine, file) == engine::Status::Ok && m_flic.stepsPerGroup() > 0 && m_flic.groupCount() > 0;
}

engine::Milliseconds Clip::frameTime() const
{
    // A whole cycle is shared among the frames and rounded down: 1000 ms over 15 frames gives 66.
    // The floor of 1 covers cycles shorter than their frame count.
    return std::max(m_flic.extension().cycleMilliseconds / frameCount(), 1);
}

const engine::Sprite& Clip::picture(int direction, int frame)
{
    // A file with fewer groups than directions wraps round; with a single group, every direction
    // shows the same one.
    const int block = blockOfDirection(direction) % m_flic.groupCount();
    std::vector<engine::Sprite>& frames = m_blocks[block];
    if (frames.empty())
        frames = decodeBlock(block);
    return frames[std::clamp(frame, 0, frameCount() - 1)];
}

std::vector<engine::Sprite> Clip::decodeBlock(int block)
{
    std::vector<engine::Sprite> frames(frameCount());
    for (int step = 0; step < frameCount(); ++step) {
        // A frame that fails to decode stays an empty sprite. The block still has its full length,
        // so it is not decoded again at the next request.
        if (const engine::Sprite* decoded = m_flic.frames().decodeFrame(block, step))
            frames[step].copyFrom(*m_engine, *decoded);
    }
    return frames;
}

const engine::Palette& Clip::palette(const PlayerColours& players, const Livery& livery)
{
    const engine::Palette& player = players.palette(livery.colour);
    if (!player)
        return m_flic.palette();
    engine::Palette& tinted = m_palettes[livery];
    if (!tinted) {
        tinted.setFromColourTable(*m_engine, m_flic.palette().colours());
        // The shades go over the file's colours, so this has to come second.
        tinted.setFromColourTable(*m_engine, shadesOf(player.colours(), livery));
    }
    return tinted;
}

} // namespace interface
