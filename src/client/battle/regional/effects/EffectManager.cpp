/*
 * Lends battle effects out of one spawn pool and keeps the list of those that are out. A spawn
 * finds the template in the pool or loads it from the folders, then records the new node; a
 * despawn takes the node off the list and returns it. The base class of the effects is tied in
 * here too, as its `Despawn` goes through the manager so that the count stays right. The
 * controller of each node is remembered after its first lookup.
 */
#include "client/battle/regional/effects/EffectManager.h"

#include <algorithm>

#include "client/battle/regional/effects/EffectControllers.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/SpawnPool.h"

REGISTER_COMPONENT(EffectManager);

void EffectBase::Despawn() {
    EffectManager::Instance()->Despawn(GetNode());
}

void EffectBase::NotSupported(const char* slot) const {
    throw std::logic_error(engine::Concat(GetNode() ? GetNode()->Name() : "effect", ": ", slot, " is not supported"));
}

Ref<EffectManager> EffectManager::Instance() {
    if (instance_) return instance_;
    for (const Ref<Node>& root : {Node::FindInWorld("EffectManager")}) {
        if (root) {
            if (const Ref<EffectManager> found = root->GetComponent<EffectManager>()) return instance_ = found;
        }
    }
    return instance_ = Node::Create("EffectManager")->AddComponent<EffectManager>();
}

void EffectManager::OnCreated() {
    // The first manager stays the current one; a later one does not replace it.
    if (!instance_) instance_ = this;
}

void EffectManager::OnDestroyed() {
    // A manager that is not the current one must leave the shared reference alone when it goes.
    if (instance_.Get() == this) instance_ = nullptr;
}

void EffectManager::SetUp() {
    resPathList_ = {"Effect/StarWarEffect/Prefabs/", "RegionalWar/Prefabs/"};
    if (!pool_) pool_ = engine::SpawnPool::Create(poolsName_, GetNode());
    activeEffectList_.clear();
}

Ref<Node> EffectManager::Spawn(std::string_view effectName, Vec3 pos, Quat rot, Ref<Node> parent) {
    // The pool is made on first use, so a spawn needs no earlier `SetUp`.
    if (!pool_) SetUp();
    Ref<Node> prefab = pool_->FindTemplate(effectName);
    if (!prefab) {
        for (const std::string& folder : resPathList_) {
            // The first folder that holds the name wins, so the order in `SetUp` decides between
            // effects of the same name.
            if ((prefab = LoadPart(engine::Concat(folder, effectName)))) break;
        }
        if (!prefab) return nullptr;
        pool_->AddTemplate(prefab, {.preload = kPreloadAmount});
        // A template whose own name differs from the one asked for cannot be found by it.
        if (!pool_->FindTemplate(effectName)) return nullptr;
    }
    const Ref<Node> effect = pool_->Spawn(prefab, pos, rot, std::move(parent));
    if (effect) activeEffectList_.push_back(effect);
    return effect;
}

Ref<Node> EffectManager::SpawnSound(std::string_view soundName, bool, float, Vec3 pos, Quat rot, Ref<Node> parent) {
    const Ref<Node> emitter = Spawn("fx_sound", pos, rot, std::move(parent));
    if (const Ref<SoundEmitter> sound = GetEffectBase(emitter).As<SoundEmitter>()) sound->Play(soundName);
    return emitter;
}

void EffectManager::Despawn(const Ref<Node>& effect) {
    // Removed from the list even when there is no pool, so that the active count cannot be held up
    // by it.
    std::erase(activeEffectList_, effect);
    if (pool_ && effect) pool_->Despawn(effect);
}

void EffectManager::DespawnSound(std::string_view soundName, const Ref<Node>& effect) {
    if (const auto found = activeSoundMap_.find(std::string(soundName)); found != activeSoundMap_.end())
        std::erase(found->second, effect);
    Despawn(effect);
}

Ref<EffectBase> EffectManager::GetEffectBase(const Ref<Node>& effect) {
    if (!effect) return nullptr;
    const auto found = effectBaseMap.find(effect.Get());
    // An empty entry is looked up again, so a controller added to the node later is still found.
    if (found != effectBaseMap.end() && found->second) return found->second;
    return effectBaseMap[effect.Get()] = effect->GetComponent<EffectBase>();
}

void EffectManager::Clear() {
    // The list is emptied before any node goes back, so a despawn that reaches this manager during
    // the loop cannot change the list being walked.
    const std::vector<Ref<Node>> out = std::exchange(activeEffectList_, {});
    if (!pool_) return;
    for (const Ref<Node>& effect : out) {
        if (effect) pool_->Despawn(effect);
    }
}
