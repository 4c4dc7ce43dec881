/*
 * Reads a description file into clips and sounds for each action. The path is kept first, as the
 * names in the description are resolved against its folder. Clips are stored once per file and
 * shared by the actions that name it, while ambient sounds are kept only as paths for each
 * instance to open.
 */
#include "interface/animation/animation_data.h"

#include "engine/engine.h"
#include "engine/text/ini_file.h"
#include "interface/ports/audio.h"
#include "platform/process.h"

namespace interface {
namespace {

constexpr std::string_view kAmbientMark = "amb";
constexpr float kSecondsPerMillisecond = 0.001F;

} // namespace

engine::Status AnimationData::load(engine::Engine& engine, Audio& audio, std::string_view path)
{
    if (!engine.assets().findAssetFile(path))
        return engine::Status::FileNotFound;
    m_path = path;

    engine::IniFile description(engine, path);
    description.setSection("Speed");
    // A missing, zero or negative speed leaves the default of 150, which keeps it fit to divide
    // by.
    if (const int speed = description.getInt("Fast Speed").value_or(0); speed > 0)
        m_speed = speed;
    description.setSection("Version");
    m_version = description.getInt("VERSION").value_or(0);

    loadClips(engine, description);
    loadSounds(audio, description);
    return engine::Status::Ok;
}

float AnimationData::frameTime(Action action) const
{
    return hasAction(action) ? static_cast<float>(clip(action)->frameTime()) * kSecondsPerMillisecond : 0.0F;
}

/// Only a backslash ends the description's folder.
std::string AnimationData::fileBeside(std::string_view name) const
{
    // "Art\Unit\Unit.ini" and "Run.flc" give "Art\Unit\Run.flc"; a path without a backslash gives
    // "Run.flc" alone.
    const std::size_t slash = m_path.rfind('\\');
    return m_path.substr(0, slash == std::string::npos ? 0 : slash + 1).append(name);
}

void AnimationData::loadClips(engine::Engine& engine, engine::IniFile& description)
{
    description.setSection("Animations");
    for (int action = 0; action < kActionCount; ++action) {
        const std::optional<std::string> name = description.getString(kActionNames[action]);
        if (!name)
            continue;
        const std::string file = fileBeside(*name);
        // Two actions naming one file get the same clip. The entries may point into the map,
        // because its elements do not move when others are added or erased.
        const auto [place, isNew] = m_clips.try_emplace(file);
        if (!isNew || place->second.open(engine, file)) {
            m_entries[action].clip = &place->second;
        } else {
            // The empty clip must not stay, or the next action naming this file would take it for
            // an opened one.
            m_clips.erase(place);
            platform::debugLine(file + " Animation File not Found\n");
        }
    }
}

void AnimationData::loadSounds(Audio& audio, engine::IniFile& description)
{
    description.setSection("Sound Effects");
    for (int action = 0; action < kActionCount; ++action) {
        const std::optional<std::string> name = description.getString(kActionNames[action]);
        if (!name)
            continue;
        // The mark counts anywhere in the name, but only in lower case.
        if (name->find(kAmbientMark) != std::string::npos)
            m_entries[action].ambientPath = fileBeside(*name);
        else
            m_entries[action].sound = audio.openActionSound(fileBeside(*name));
    }
}

} // namespace interface
