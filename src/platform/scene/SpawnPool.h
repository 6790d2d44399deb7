#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

/// A named store of copies of templates, so that effects that come and go often are made once and reused. It sits on
/// the node that holds the copies while they rest; a copy is handed out active and comes back inactive under it.
class SpawnPool : public Component {
public:
    /// How one template is kept.
    struct Settings {
        int preload = 0;
        /// Resting copies beyond `cullAbove` are destroyed `cullDelay` seconds after they came back.
        bool cull = false;
        int cullAbove = 0;
        float cullDelay = 5;
    };

    /// A new node of that name holding a pool of that name.
    static Ref<SpawnPool> Create(std::string name, Ref<Node> parent = nullptr);
    /// The live pool of that name, or none.
    static Ref<SpawnPool> Find(std::string_view name);

    /// Makes `preload` resting copies at once. A template that already has its pool keeps it.
    void AddTemplate(const Ref<Node>& prefab, Settings settings);
    bool HasTemplate(const Ref<Node>& prefab) const;
    /// By the template's node name.
    Ref<Node> FindTemplate(std::string_view name) const;
    /// A resting copy, or a new one, at that place. A template without a pool gets one first.
    Ref<Node> Spawn(const Ref<Node>& prefab, Vec3 position = {}, Quat rotation = Quat::Identity(),
                    Ref<Node> parent = nullptr);
    /// Whether the copy came from this pool and is out.
    bool IsSpawned(const Ref<Node>& copy) const;
    /// Takes a copy back, after `delay` scaled seconds when it is more than 0. Anything that the pool did not hand out,
    /// or that is already back, is left alone.
    void Despawn(const Ref<Node>& copy, float delay = 0);
    int CountResting(const Ref<Node>& prefab) const;
    int CountSpawned(const Ref<Node>& prefab) const;

    std::string poolName;

protected:
    void OnDestroyed() override;

private:
    struct Kept {
        Ref<Node> prefab;
        Settings settings;
        std::vector<Ref<Node>> resting;
        std::vector<Ref<Node>> out;
    };

    Kept* KeptFor(const Ref<Node>& prefab);
    const Kept* KeptFor(const Ref<Node>& prefab) const;
    Kept* Owner(const Ref<Node>& copy);
    Ref<Node> MakeCopy(Kept& kept);
    void Return(Ref<Node> copy);
    void Cull(Ref<Node> prefab);

    std::vector<Kept> m_Kept;
    static inline std::vector<Ref<SpawnPool>> s_Pools;
};

}  // namespace engine
