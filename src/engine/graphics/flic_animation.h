#pragma once

#include "engine/graphics/flic_file.h"
#include "engine/graphics/sprite.h"

namespace engine {

class FlicAnimation;

/// Whether the first picture of every group is kept ready, which makes changing groups cheap.
enum class GroupSprites { No, Yes };

/// A position in an animation, and the sprite that shows it. Any number can play one animation; each keeps the file's
/// bytes alive, so the animation may be closed first.
class FrameSet {
public:
    /// In place of a step: the first picture of the group with that very number, whatever the group mask says.
    static constexpr int kGroupItself = -1;

    /// Binds the animation and shows its first picture. The sprite takes the animation's palette, else the current one.
    Status build(const FlicAnimation& animation, GroupSprites groupSprites = GroupSprites::No);
    void release() { *this = {}; }

    /// Null while nothing is bound.
    const Sprite* sprite() const { return m_file ? &m_sprite : nullptr; }
    /// Null for a group whose first picture is not kept.
    const Sprite* groupSprite(int group) const;

    /// Shows a step, counted round and round, of the group for frame number `frame`. Steps are decoded forward only, so
    /// the next one is cheap and the one before costs a whole cycle. Null for an absent group or damaged data.
    const Sprite* decodeFrame(int frame, int step);

private:
    Status createSprite(Sprite& sprite) const;
    Status buildGroupSprites();
    bool seek(int group, int step);
    bool decodeChunk(int group, int index, std::span<std::uint8_t> pixels);

    Engine* m_engine = nullptr;
    std::shared_ptr<const FlicFile> m_file;
    Palette m_palette;
    Sprite m_sprite;
    std::vector<Sprite> m_groupSprites;
    int m_group = -1;
    int m_step = 0;
};

/// An open FLIC file with the palette that its colours go to.
class FlicAnimation {
public:
    /// Opens a file of the asset path, with a palette of its own. A file that cannot be read is named in the log.
    Status open(Engine& engine, std::string_view file, GroupSprites groupSprites = GroupSprites::No);
    /// The colours go to `palette`, or nowhere when it is null.
    Status open(Engine& engine, std::string_view file, Palette* palette, GroupSprites groupSprites = GroupSprites::No);
    void close() { *this = {}; }
    bool isOpen() const { return m_file != nullptr; }

    /// All zeros while it is closed.
    FlicExtension extension() const { return m_file ? m_file->extension() : FlicExtension{}; }
    int groupCount() const { return extension().groupCount; }
    int stepsPerGroup() const { return extension().stepsPerGroup; }

    Palette& palette() { return m_palette; }
    /// The animation's own position, for a caller that needs only one.
    FrameSet& frames() { return m_frames; }

private:
    friend class FrameSet;

    Status read(std::string_view file, GroupSprites groupSprites);

    Engine* m_engine = nullptr;
    std::shared_ptr<const FlicFile> m_file;
    Palette m_palette;
    FrameSet m_frames;
};

} // namespace engine
