#pragma once

#include "interface/animation/animation_instance.h"

namespace interface {

class Context;

enum class AmbientSounds { No, Yes };

/// Loads each animation set once for all who play it, and keeps it for a while after the last has let go.
class AnimationManager {
public:
    /// At how many ends of turn a set may be found unused before it is dropped.
    static constexpr int kIdleTurns = 10;

    explicit AnimationManager(Context& context) : m_context(context) {}

    /// Binds the instance to the set of a description file. When that cannot be read the instance is left unbound, and
    /// the file is named in the log.
    void acquire(std::string_view path, AnimationInstance& instance, AmbientSounds ambient = AmbientSounds::Yes);
    /// Once at the end of every turn.
    void ageIdleSets();
    /// The next game may have other art under the same names. Instances keep what they are bound to.
    void forgetSets() { m_sets.clear(); }

private:
    struct CachedSet {
        std::shared_ptr<const AnimationData> set;
        int turnsLeft = kIdleTurns;
    };

    std::shared_ptr<const AnimationData> findOrLoad(std::string_view path);

    Context& m_context;
    std::map<std::string, CachedSet, std::less<>> m_sets;
};

} // namespace interface
