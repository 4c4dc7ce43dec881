/*
 * Plays a FLIC file by applying its chunks one after another to an 8-bit sprite. Opening loads the
 * bytes into a shared file object and binds the animation's own frame set; further frame sets
 * share the file but keep their own sprite and position. A request turns a frame number into a
 * group, then moves forward from the stored group and step. A failed decode forgets that position,
 * so the next request starts again from a first picture.
 */
#include "engine/graphics/flic_animation.h"

#include "base/math.h"
#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

/// A sprite's pixels, open for writing while this lives.
class LockedPixels {
public:
    explicit LockedPixels(const Sprite& sprite) : m_sprite(*sprite.librarySprite()), m_pixels(m_sprite.lock()) {}
    // A copy would unlock the sprite a second time.
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    ~LockedPixels() { m_sprite.unlock(); }

    std::span<std::uint8_t> get() const { return m_pixels; }

private:
    // Must stay declared before the pixels: members are initialised in this order, and the lock is
    // taken through this reference.
    zdraw::SpriteSurface& m_sprite;
    std::span<std::uint8_t> m_pixels;
};

} // namespace

Status FrameSet::build(const FlicAnimation& animation, GroupSprites groupSprites)
{
    if (!animation.isOpen())
        return Status::NotInitialised;
    release();
    m_engine = animation.m_engine;
    m_file = animation.m_file;
    m_palette = animation.m_palette;

    Status status = createSprite(m_sprite);
    // Comes before the first decode, which can then copy group 0 from its kept picture.
    if (status == Status::Ok && groupSprites == GroupSprites::Yes)
        status = buildGroupSprites();
    if (status == Status::Ok && !decodeFrame(0, kGroupItself))
        status = Status::Failed;
    if (status != Status::Ok)
        release();
    return status;
}

Status FrameSet::createSprite(Sprite& sprite) const
{
    const Status status = sprite.createBlank8(*m_engine, m_file->size());
    sprite.setCell(m_file->extension().fullSize, m_file->extension().offset);
    sprite.setPalette(m_palette ? m_palette : m_engine->currentPalette());
    return status;
}

Status FrameSet::buildGroupSprites()
{
    const FlicExtension& extension = m_file->extension();
    m_groupSprites.resize(extension.groupCount);
    for (int group = 0; group < extension.groupCount; ++group) {
        if (extension.groupMask != 0 && (extension.groupMask >> group % 32 & 1) == 0)
            continue;
        if (const Status status = createSprite(m_groupSprites[group]); status != Status::Ok)
            return status;
        // The temporary lock lasts until the whole condition is evaluated, so the sprite stays
        // locked throughout the decoding.
        if (!decodeChunk(group, 0, LockedPixels(m_groupSprites[group]).get()))
            return Status::Failed;
    }
    return Status::Ok;
}

const Sprite* FrameSet::groupSprite(int group) const
{
    const bool kept = base::inRange(group, std::ssize(m_groupSprites)) && m_groupSprites[group];
    return kept ? &m_groupSprites[group] : nullptr;
}

const Sprite* FrameSet::decodeFrame(int frame, int step)
{
    if (!m_sprite || step < kGroupItself)
        return nullptr;
    const FlicExtension& extension = m_file->extension();
    // A frame number without a group becomes -1, which the range check turns away.
    const int group = step == kGroupItself ? frame : m_file->groupOf(frame).value_or(-1);
    if (!base::inRange(group, extension.groupCount))
        return nullptr;
    // With 8 steps per group, step 10 shows step 2; kGroupItself is raised to step 0.
    if (seek(group, std::max(step, 0) % extension.stepsPerGroup))
        return &m_sprite;
    // The sprite may be half changed, so its position no longer describes it.
    m_group = -1;
    return nullptr;
}

bool FrameSet::seek(int group, int step)
{
    if (group == m_group && step == m_step)
        return true;
    const LockedPixels pixels(m_sprite);
    if (group != m_group) {
        m_group = group;
        m_step = 0;
        if (const Sprite* ready = groupSprite(group))
            std::ranges::copy(ready->librarySprite()->pixels(), pixels.get().begin());
        else if (!decodeChunk(group, 0, pixels.get()))
            return false;
    }
    // After the last step comes the ring frame, which turns it back into the first.
    for (; m_step != step; m_step = (m_step + 1) % m_file->extension().stepsPerGroup)
        if (!decodeChunk(group, m_step + 1, pixels.get()))
            return false;
    return true;
}

bool FrameSet::decodeChunk(int group, int index, std::span<std::uint8_t> pixels)
{
    if (!m_palette || !m_file->hasColours(group, index))
        return m_file->decodeChunk(group, index, pixels, nullptr);
    // Starts from the present colours because a chunk may replace only some of them. The palette
    // is updated only after the chunk has decoded without error.
    base::RgbPalette colours = m_palette.colours();
    return m_file->decodeChunk(group, index, pixels, &colours) &&
           m_palette.setFromColourTable(*m_engine, colours) == Status::Ok;
}

Status FlicAnimation::open(Engine& engine, std::string_view file, GroupSprites groupSprites)
{
    Palette own;
    return open(engine, file, &own, groupSprites);
}

Status FlicAnimation::open(Engine& engine, std::string_view file, Palette* palette, GroupSprites groupSprites)
{
    if (palette && !*palette)
        palette->create(engine);
    // Copied before close(), because the caller may pass this animation's own palette(), which
    // close() empties.
    Palette colours = palette ? *palette : Palette{};
    close();
    m_engine = &engine;
    m_palette = std::move(colours);

    const Status status = read(file, groupSprites);
    if (status != Status::Ok) {
        engine.log().reportUnreadable(std::string(file), status);
        close();
    }
    return status;
}

Status FlicAnimation::read(std::string_view file, GroupSprites groupSprites)
{
    std::optional<base::Bytes> bytes = m_engine->assets().openAssetFile(file);
    if (!bytes)
        return Status::FileNotFound;
    const auto flic = std::make_shared<FlicFile>();
    if (const Status status = flic->open(std::move(*bytes)); status != Status::Ok)
        return status;
    // Must be set before build(), which refuses an animation that is not open.
    m_file = flic;
    const Status status = m_frames.build(*this, groupSprites);
    return status == Status::Failed ? Status::NotFlic : status;
}

} // namespace engine
