/*
 * Keeps loaded animation sets by path, so that instances playing the same one share it. Acquiring
 * a set renews its time in the cache, and ageing drops those that have gone unused for long
 * enough.
 */
#include "interface/animation/animation_manager.h"

#include "engine/engine.h"
#include "interface/context.h"

namespace interface {

void AnimationManager::acquire(std::string_view path, AnimationInstance& instance, AmbientSounds ambient)
{
    // A set that cannot be loaded comes as null, which unbinds the instance; no ambient sounds are
    // then opened.
    instance.bind(findOrLoad(path));
    if (ambient == AmbientSounds::Yes)
        instance.loadAmbientSounds(m_context.audio());
}

void AnimationManager::ageIdleSets()
{
    for (auto& [path, cached] : m_sets)
        cached.turnsLeft = cached.set.use_count() > 1 ? kIdleTurns : cached.turnsLeft - 1;
    // Erased in a second pass, as erasing inside the loop above would invalidate its iterator.
    std::erase_if(m_sets, [](const auto& entry) { return entry.second.turnsLeft == 0; });
}

std::shared_ptr<const AnimationData> AnimationManager::findOrLoad(std::string_view path)
{
    if (const auto found = m_sets.find(path); found != m_sets.end()) {
        found->second.turnsLeft = kIdleTurns;
        return found->second.set;
    }
    const auto set = std::make_shared<AnimationData>();
    // A failure is not cached, so the next request for this path tries the file again.
    if (const auto status = set->load(m_context.engine(), m_context.audio(), path); status != engine::Status::Ok) {
        m_context.engine().log().reportUnreadable(std::string(path), status);
        return nullptr;
    }
    m_sets.emplace(path, CachedSet{set});
    return set;
}

} // namespace interface
