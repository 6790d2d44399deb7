/*
 * Hands out copies of template nodes and takes them back for reuse. For each template a pool keeps
 * two lists, the resting copies and those that are out; Spawn moves a copy from the first to the
 * second, and Return moves it back. Delayed returns and culling run through Tween and look their
 * entry up again when they fire. A static list of the pools serves Find.
 */
#include "platform/scene/SpawnPool.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

namespace engine {

Ref<SpawnPool> SpawnPool::Create(std::string name, Ref<Node> parent) {
    const Ref<Node> node = Node::Create(name + "Pool", std::move(parent));
    const Ref<SpawnPool> pool = node->AddComponent<SpawnPool>();
    pool->poolName = std::move(name);
    std::erase_if(s_Pools, [](const Ref<SpawnPool>& old) { return !old; });
    s_Pools.push_back(pool);
    return pool;
}

Ref<SpawnPool> SpawnPool::Find(std::string_view name) {
    for (const Ref<SpawnPool>& pool : s_Pools) {
        if (pool && pool->poolName == name) return pool;
    }
    return nullptr;
}

void SpawnPool::OnDestroyed() {
    std::erase_if(s_Pools, [this](const Ref<SpawnPool>& pool) { return !pool || pool.Get() == this; });
}

// The pointer leads into m_Kept, so it holds only until AddTemplate next adds an entry.
SpawnPool::Kept* SpawnPool::KeptFor(const Ref<Node>& prefab) {
    const auto found = std::ranges::find_if(m_Kept, [&](const Kept& kept) { return kept.prefab == prefab; });
    return found == m_Kept.end() ? nullptr : &*found;
}

const SpawnPool::Kept* SpawnPool::KeptFor(const Ref<Node>& prefab) const {
    return const_cast<SpawnPool*>(this)->KeptFor(prefab);
}

SpawnPool::Kept* SpawnPool::Owner(const Ref<Node>& copy) {
    for (Kept& kept : m_Kept) {
        if (std::ranges::find(kept.out, copy) != kept.out.end()) return &kept;
    }
    return nullptr;
}

void SpawnPool::AddTemplate(const Ref<Node>& prefab, Settings settings) {
    // The first settings win. Spawn adds an unknown template with the defaults, so AddTemplate
    // must come before the first Spawn for its settings to count.
    if (!prefab || KeptFor(prefab)) return;
    Kept& kept = m_Kept.emplace_back(Kept{prefab, settings, {}, {}});
    for (int made = 0; made < settings.preload; ++made) kept.resting.push_back(MakeCopy(kept));
}

bool SpawnPool::HasTemplate(const Ref<Node>& prefab) const {
    return KeptFor(prefab) != nullptr;
}

Ref<Node> SpawnPool::FindTemplate(std::string_view name) const {
    for (const Kept& kept : m_Kept) {
        if (kept.prefab && kept.prefab->Name() == name) return kept.prefab;
    }
    return nullptr;
}

Ref<Node> SpawnPool::MakeCopy(Kept& kept) {
    const Ref<Node> copy = kept.prefab->Clone(GetNode());
    copy->SetName(kept.prefab->Name());
    copy->SetActive(false);
    return copy;
}

Ref<Node> SpawnPool::Spawn(const Ref<Node>& prefab, Vec3 position, Quat rotation, Ref<Node> parent) {
    if (!prefab) return nullptr;
    if (!KeptFor(prefab)) AddTemplate(prefab, {});
    Kept& kept = *KeptFor(prefab);
    // Copies destroyed from outside leave empty Refs, which must go before back() is handed out.
    std::erase_if(kept.resting, [](const Ref<Node>& copy) { return !copy; });
    Ref<Node> copy;
    if (kept.resting.empty()) {
        copy = MakeCopy(kept);
    } else {
        copy = kept.resting.back();
        kept.resting.pop_back();
    }
    std::erase_if(kept.out, [](const Ref<Node>& old) { return !old; });
    // Listed as out before it is activated, so code that runs on activation can already despawn
    // it.
    kept.out.push_back(copy);
    copy->SetParent(parent ? parent : GetNode(), Keep::Local);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    // A reused copy may have been scaled during its last use. Other changes made to it are not
    // undone here.
    copy->SetLocalScale(kept.prefab->LocalScale());
    copy->SetActive(true);
    return copy;
}

bool SpawnPool::IsSpawned(const Ref<Node>& copy) const {
    return copy && const_cast<SpawnPool*>(this)->Owner(copy) != nullptr;
}

void SpawnPool::Despawn(const Ref<Node>& copy, float delay) {
    if (!IsSpawned(copy)) return;
    if (delay <= 0) return Return(copy);
    Tween::After(delay, {this, [this, copy] { Return(copy); }});
}

void SpawnPool::Return(Ref<Node> copy) {
    Kept* kept = copy ? Owner(copy) : nullptr;
    if (!kept) return;
    // Off the list first, so a Despawn made while the copy is being hidden finds no owner and does
    // nothing. It rests only after it is hidden and moved, so Spawn cannot pick it too early.
    std::erase(kept->out, copy);
    copy->SetActive(false);
    copy->SetParent(GetNode(), Keep::Local);
    kept->resting.push_back(copy);
    if (kept->settings.cull && static_cast<int>(kept->resting.size()) > kept->settings.cullAbove) {
        // Captures the template, not `kept`, which may have moved by the time the delay is over.
        Tween::After(kept->settings.cullDelay, {this, [this, prefab = kept->prefab] { Cull(prefab); }});
    }
}

void SpawnPool::Cull(Ref<Node> prefab) {
    Kept* kept = KeptFor(prefab);
    if (!kept) return;
    std::erase_if(kept->resting, [](const Ref<Node>& copy) { return !copy; });
    // The limit counts resting and spawned copies together, but only resting ones are destroyed.
    // With cullAbove 5, 6 resting and 2 out, three go and three still rest.
    while (static_cast<int>(kept->resting.size() + kept->out.size()) > kept->settings.cullAbove &&
           !kept->resting.empty()) {
        kept->resting.back()->Destroy();
        kept->resting.pop_back();
    }
}

int SpawnPool::CountResting(const Ref<Node>& prefab) const {
    const Kept* kept = KeptFor(prefab);
    return kept ? static_cast<int>(std::ranges::count_if(kept->resting, [](const auto& copy) { return !!copy; })) : 0;
}

int SpawnPool::CountSpawned(const Ref<Node>& prefab) const {
    const Kept* kept = KeptFor(prefab);
    return kept ? static_cast<int>(std::ranges::count_if(kept->out, [](const auto& copy) { return !!copy; })) : 0;
}

}  // namespace engine
