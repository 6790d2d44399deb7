#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace engine {

class Component;
class Scene;

/// What happens to a node's place when it gets a new parent.
enum class Keep { World, Local };

/// `dynamic_cast<T*>`, remembered for each class of component that it has met on this thread. A cast that fails
/// walks the class's bases and, between shared libraries, compares their names; a lookup by type does that for every
/// component of the node it passes. What is remembered is the distance from the component to its `T`, which is the
/// same for every object of a class that has no virtual bases, as no component has.
template <class T, class Base>
T* CastComponent(Base* component) {
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool matches = false;
    };
    thread_local std::array<Known, 8> known{};
    thread_local std::size_t next = 0;
    const std::type_info* type = &typeid(*component);
    auto* const bytes = reinterpret_cast<char*>(component);
    for (const Known& entry : known) {
        if (entry.type == type) return entry.matches ? reinterpret_cast<T*>(bytes + entry.offset) : nullptr;
    }
    T* const cast = dynamic_cast<T*>(component);
    known[next++ % known.size()] = {type, cast ? reinterpret_cast<char*>(cast) - bytes : 0, cast != nullptr};
    return cast;
}

/// One object of a scene: a name, a place in the hierarchy and in space, and the components that make it something.
///
/// Paths are child names joined by "/". They find hidden nodes, and may hold "..", "." and a trailing "/".
class Node final : public Object {
public:
    /// Without a parent it joins the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    /// A node outside every scene. Nothing below it ever wakes; it is there to be cloned.
    static Ref<Node> CreateTemplate(std::string name);
    /// The first visible node of any scene that the path ends at; its first step may lie at any depth.
    static Ref<Node> FindInWorld(std::string_view path);
    static Ref<Node> FindWithTag(std::string_view tag);

    ~Node() override;

    /// A copy with this node's own activity and local transform, named with "(Clone)". Components carry over their
    /// FIELDS, and references to nodes inside the copied tree are remapped.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;
    /// A copy that wakes at a world position and rotation.
    Ref<Node> Clone(Vec3 position, Quat rotation, Ref<Node> parent = nullptr) const;
    /// Takes effect at the end of the frame in which the delay, in scaled seconds, runs out.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Deferred, like Destroy.
    void DestroyChildren();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down.
    std::string Path() const;
    std::string Describe() const override { return Path(); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// 0 to 31; see Layers.h.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// Its own switch.
    bool IsActive() const { return m_Active; }
    /// Active, as are all its ancestors, and in a scene.
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Node> Parent() const { return m_Parent; }
    Ref<Node> Root() const;
    /// Without a parent it becomes a root of its scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    /// True also for the node itself.
    bool IsWithin(Ref<Node> ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Node> ChildAt(int index) const { return m_Children.at(index); }
    /// A copy, so the hierarchy may be changed while it is walked.
    std::vector<Ref<Node>> Children() const { return {m_Children.begin(), m_Children.end()}; }
    /// For walks that cannot afford a copy or a look at each child; valid until a child is added, removed or moved.
    const std::vector<Node*>& AllChildren() const { return m_Children; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();
    /// Empty for a template.
    Ref<Scene> GetScene() const;
    /// Lets its root survive scene loads.
    void MakePersistent();

    /// The node at a path, or a component of it. Throws NullReference, naming both paths, when there is none.
    template <class T = Node>
    Ref<T> Child(std::string_view path) const {
        const Ref<T> found = Find<T>(path);
        if (!found) ThrowMissing(path, typeid(T));
        return found;
    }
    /// Like Child, but comes back empty and reports nothing.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const {
        Node* node = FindNode(path);
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
    /// The first node of that name at any depth below.
    Ref<Node> FindDescendant(std::string_view name) const;

    // Components

    /// On a visible node the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(Attach([]() -> Component* { return new T; }));
    }
    /// Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : m_Components) {
            if (T* match = CastComponent<T>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    /// For walks that cannot afford a copy; valid until a component is added or removed.
    const std::vector<Component*>& AllComponents() const { return m_Components; }
    /// Looks at this node, then depth first below it. Hidden branches are passed over unless asked for.
    template <class T>
    Ref<T> FindInChildren(bool includeHidden = false) const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        for (const Node* child : m_Children) {
            if (!child->m_Active && !includeHidden) continue;
            if (const Ref<T> found = child->FindInChildren<T>(includeHidden)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(bool includeHidden = false) const {
        std::vector<Ref<T>> found;
        AppendFromBranch(found, includeHidden);
        return found;
    }
    /// Looks at this node, then at its ancestors.
    template <class T>
    Ref<T> FindInParents() const {
        for (const Node* node = this; node; node = node->m_Parent) {
            if (const Ref<T> found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Transform

    Vec3 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return m_Rotation.ToEuler(); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }
    /// Local position zero, no rotation, scale one.
    void ResetTransform();

    Vec3 Position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return Rotation().ToEuler(); }
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }

    void LookAt(Vec3 target, Vec3 up = Vec3::Up());
    /// Moves and turns along its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation((m_Rotation * Quat::Euler(degrees)).Normalized()); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& LocalToWorld() const {
        if (m_WorldStale) RefreshWorld();
        return m_World;
    }
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().TransformPoint(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return WorldToLocal().TransformPoint(worldPoint); }
    /// Changes whenever LocalToWorld may have, so that what is derived from it can be cached.
    uint32_t TransformVersion() const {
        LocalToWorld();
        return m_TransformVersion;
    }

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    using ComponentFactory = Component* (*)();

    explicit Node(std::string name) : m_Name(std::move(name)) {}

    Node* FindNode(std::string_view path) const;
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
    Component* Attach(ComponentFactory create);
    Component* AttachAsleep(ComponentFactory create);

    std::vector<Node*>* Siblings() const;
    void Link(Node* parent, Scene* scene);
    void Unlink();
    void MoveTo(Node* parent, Scene* scene);
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Ref<Component>>& affected);
    void AnnounceHierarchyChange();
    void CollectComponents(std::vector<Ref<Component>>& components) const;
    void RetireBranch();
    void MarkMoved();
    /// The children's list changed: their places are numbered again at the next walk, which marks all of them.
    void ChildrenReordered();
    void RefreshWorld() const;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (Component* component : m_Components) {
            if (T* match = CastComponent<T>(component)) found.push_back(match);
        }
    }
    template <class T>
    void AppendFromBranch(std::vector<Ref<T>>& found, bool includeHidden) const {
        AppendComponents(found);
        for (const Node* child : m_Children) {
            if (child->m_Active || includeHidden) child->AppendFromBranch(found, includeHidden);
        }
    }

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    /// Set on roots only.
    Scene* m_Scene = nullptr;
    /// Both owned.
    std::vector<Node*> m_Children;
    std::vector<Component*> m_Components;
    Vec3 m_Position;
    Quat m_Rotation = Quat::Identity();
    Vec3 m_Scale = Vec3::One();
    mutable Mat4 m_World;
    uint32_t m_TransformVersion = 1;
    int m_Layer = 0;
    /// Which children may have a fresh world: bit i for the child at `m_ChildPlace` i, the last bit for those at 63 and
    /// beyond. A moved node marks only those stale, since a stale child's branch is stale already; a bit may be set for
    /// a stale child, never clear for a fresh one. All are set while the children's places are unnumbered.
    mutable uint64_t m_FreshChildren = ~uint64_t{0};
    /// Its place among its parent's children, while the parent's `m_ChildrenNumbered`.
    uint32_t m_ChildPlace = 0;
    /// Every child's `m_ChildPlace` holds; a change to the list of children undoes it, the next walk that marks them
    /// all stale numbers them again.
    bool m_ChildrenNumbered = false;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dying = false;
    mutable bool m_WorldStale = true;
};

}  // namespace engine

using engine::Node;
