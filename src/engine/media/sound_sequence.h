#pragma once

#include "engine/media/sound_object.h"

namespace engine {

/// Up to 40 files of music that follow each other without a gap, in the order in which they are selected.
class SoundSequence : public SoundObject {
public:
    explicit SoundSequence(Engine& engine) : SoundObject(engine, sound::SoundType::Sequence) {}

    Status create() { return createObject(); }
    /// `sound::kSequenceFull` for one too many. A file that is missing makes a part that ends at once.
    Status addPart(const std::string& name)
    {
        return object() ? object()->addPart(pathOf(name)) : Status::NoSoundObject;
    }
    /// So many of the first parts repeat until another is selected.
    void setRepeatingParts(int count)
    {
        if (object())
            object()->setRepeatingParts(count);
    }
    /// Falls silent and forgets its parts.
    void clear()
    {
        if (object())
            object()->clearParts();
    }

    /// The part that is to follow the present one.
    Status selectPart(int index) { return object() ? object()->selectPart(index) : Status::NoSoundObject; }
    bool hasPartEnded() const { return object() && !object()->hasPartToPlay(); }
    /// It keeps its parts.
    Status stop() override { return object() ? object()->stop() : Status::Ok; }
};

} // namespace engine
