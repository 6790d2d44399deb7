/*
 * Copies a branch so that it is complete before its components wake. The first pass builds nodes
 * and sleeping components outside every scene and pairs each original with its twin in a CloneMap;
 * the second copies the fields with that map at hand. Wake then links the copy to its parent or
 * the active scene and refreshes its activity.
 */
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

namespace engine {

/// Copies a tree in two passes, so that every copy exists before a field is pointed at it.
class Cloner {
public:
    static Node* Copy(const Node& source) {
        Cloner cloner;
        Node* copy = cloner.CopyBranch(source);
        copy->m_Name += "(Clone)";
        // Remap searches by halves, so the map must be sorted after the last Add and before the
        // first field is copied.
        cloner.m_Work->map.Seal();
        cloner.CopyFields();
        return copy;
    }

    static Ref<Node> Wake(Node* copy, Ref<Node> parent) {
        copy->Link(parent.Get(), parent ? nullptr : Scene::Active().Get());
        // Link leaves this to its callers. A world matrix worked out before the copy had its
        // parent would otherwise stay in use.
        copy->MarkMoved();
        copy->RefreshActivity();
        return copy;
    }

private:
    /// What one copy needs on the side. Kept from one copy to the next, so that a list of rows allocates it once.
    struct Work {
        CloneMap map;
        std::vector<std::pair<const Component*, Component*>> components;
    };

    Cloner() {
        std::vector<std::unique_ptr<Work>>& spare = Spare();
        if (spare.empty()) {
            m_Work = std::make_unique<Work>();
        } else {
            m_Work = std::move(spare.back());
            spare.pop_back();
        }
    }

    ~Cloner() {
        // Emptied before it goes back to the spares, since the next Cloner takes it as it finds
        // it.
        m_Work->map.Clear();
        m_Work->components.clear();
        Spare().push_back(std::move(m_Work));
    }

    Cloner(const Cloner&) = delete;
    Cloner& operator=(const Cloner&) = delete;

    /// One for each copy in progress on the thread, should a copy ever begin inside another.
    static std::vector<std::unique_ptr<Work>>& Spare() {
        thread_local std::vector<std::unique_ptr<Work>> spare;
        return spare;
    }

    Node* CopyBranch(const Node& source) {
        Node* copy = new Node(source.m_Name);
        copy->m_Tag = source.m_Tag;
        copy->m_Layer = source.m_Layer;
        copy->m_Active = source.m_Active;
        copy->m_Position = source.m_Position;
        copy->m_Rotation = source.m_Rotation;
        copy->m_Scale = source.m_Scale;
        m_Work->map.Add(&source, copy);
        copy->m_Components.reserve(source.m_Components.size());
        for (const Component* component : source.m_Components) {
            Component* twin = copy->AttachAsleep(component->m_Factory);
            twin->m_Enabled = component->m_Enabled;
            m_Work->map.Add(component, twin);
            m_Work->components.emplace_back(component, twin);
        }
        copy->m_Children.reserve(source.m_Children.size());
        // A child's own branch is complete before it is linked, and children are linked in the
        // source's order, so sibling places match.
        for (const Node* child : source.m_Children) CopyBranch(*child)->Link(copy, nullptr);
        return copy;
    }

    void CopyFields() const {
        for (const auto& [source, copy] : m_Work->components) {
            for (const ComponentType* type : ComponentType::Of(*source)) {
                if (type->copyFields) type->copyFields(*source, *copy, m_Work->map);
            }
        }
    }

    std::unique_ptr<Work> m_Work;
};

Ref<Node> Node::Clone(Ref<Node> parent) const {
    return Cloner::Wake(Cloner::Copy(*this), parent);
}

Ref<Node> Node::Clone(Vec3 position, Quat rotation, Ref<Node> parent) const {
    Node* copy = Cloner::Copy(*this);
    // The copy has no parent yet, so the world place is first put into the coming parent's space.
    // Doing this before Wake lets the hooks find the node where it belongs.
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation.Normalized() : rotation);
    return Cloner::Wake(copy, parent);
}

void CloneMap::Seal() {
    // std::less gives a total order even to pointers to unrelated objects, which a plain
    // comparison does not promise.
    std::ranges::sort(m_Pairs, std::less<>(), &std::pair<const Object*, const Object*>::first);
}

void CloneMap::Remap(RefBase& ref) const {
    const Object* target = ref.Target();
    if (!target) return;
    const auto found =
        std::ranges::lower_bound(m_Pairs, target, std::less<>(), &std::pair<const Object*, const Object*>::first);
    // A target outside the copied branch has no pair, so the reference goes on naming the original
    // object.
    if (found != m_Pairs.end() && found->first == target) ref = RefBase(found->second);
}

void CloneMap::Remap(Action<>& action) const {
    // The owner is changed in place; an action without one stays as it is.
    if (RefBase* owner = action.MethodOwner()) Remap(*owner);
}

}  // namespace engine
