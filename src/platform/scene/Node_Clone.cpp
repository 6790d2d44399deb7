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
        cloner.CopyFields();
        return copy;
    }

    static Ref<Node> Wake(Node* copy, Ref<Node> parent) {
        copy->Link(parent.Get(), parent ? nullptr : Scene::Active().Get());
        copy->MarkMoved();
        copy->RefreshActivity();
        return copy;
    }

private:
    Node* CopyBranch(const Node& source) {
        Node* copy = new Node(source.m_Name);
        copy->m_Tag = source.m_Tag;
        copy->m_Layer = source.m_Layer;
        copy->m_Active = source.m_Active;
        copy->m_Position = source.m_Position;
        copy->m_Rotation = source.m_Rotation;
        copy->m_Scale = source.m_Scale;
        m_Map.Add(&source, copy);
        for (const Component* component : source.m_Components) {
            Component* twin = copy->AttachAsleep(component->m_Factory);
            twin->m_Enabled = component->m_Enabled;
            m_Map.Add(component, twin);
            m_Components.emplace_back(component, twin);
        }
        copy->m_Children.reserve(source.m_Children.size());
        for (const Node* child : source.m_Children) CopyBranch(*child)->Link(copy, nullptr);
        return copy;
    }

    void CopyFields() const {
        for (const auto& [source, copy] : m_Components) {
            for (const ComponentType* type : ComponentType::Of(*source)) {
                if (type->copyFields) type->copyFields(*source, *copy, m_Map);
            }
        }
    }

    CloneMap m_Map;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

Ref<Node> Node::Clone(Ref<Node> parent) const {
    return Cloner::Wake(Cloner::Copy(*this), parent);
}

Ref<Node> Node::Clone(Vec3 position, Quat rotation, Ref<Node> parent) const {
    Node* copy = Cloner::Copy(*this);
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation.Normalized() : rotation);
    return Cloner::Wake(copy, parent);
}

void CloneMap::Remap(RefBase& ref) const {
    const Object* target = ref.Target();
    if (!target) return;
    for (const auto& [source, copy] : m_Pairs) {
        if (source == target) return void(ref = RefBase(copy));
    }
}

void CloneMap::Remap(Action<>& action) const {
    if (RefBase* owner = action.MethodOwner()) Remap(*owner);
}

}  // namespace engine
