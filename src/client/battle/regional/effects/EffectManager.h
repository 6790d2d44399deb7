#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/battle/regional/effects/EffectBase.h"

namespace engine {
class SpawnPool;
}

/// The pooled effects of the regional and base-war battles: templates are found in a list of folders on first use and
/// kept in the spawn pool "Effect". It counts the effects that are out, and the battle ends only when none is.
class EffectManager : public engine::Component {
public:
    static constexpr int kPreloadAmount = 5;

    /// The current one; failing that the scene's, failing that a new node "EffectManager" with one.
    static Ref<EffectManager> Instance();
    /// Makes the pool and names the folders: "Effect/StarWarEffect/Prefabs/", then "RegionalWar/Prefabs/".
    void SetUp();
    /// None when no folder holds the effect.
    Ref<Node> Spawn(std::string_view effectName, Vec3 pos, Quat rot, Ref<Node> parent);
    /// The sound emitter "fx_sound", whatever the sound; the caller asks the scene's sound rule first.
    Ref<Node> SpawnSound(std::string_view soundName, bool loop, float loopDuration, Vec3 pos, Quat rot,
                         Ref<Node> parent);
    void Despawn(const Ref<Node>& effect);
    /// A sound emitter back to the pool before its time, off the list of its sound.
    void DespawnSound(std::string_view soundName, const Ref<Node>& effect);
    Ref<EffectBase> GetEffectBase(const Ref<Node>& effect);
    /// Every effect back to the pool.
    void Clear();
    int GetCurrentActiveEffectCount() const { return static_cast<int>(activeEffectList_.size()); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Ref<EffectManager> instance_;
    std::string poolsName_ = "Effect";
    std::vector<std::string> resPathList_;
    std::vector<Ref<Node>> activeEffectList_;
    std::unordered_map<std::string, std::vector<Ref<Node>>> activeSoundMap_;
    std::unordered_map<const Node*, Ref<EffectBase>> effectBaseMap;
    Ref<engine::SpawnPool> pool_;
};
