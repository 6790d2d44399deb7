#pragma once

#include "platform/scene/Node.h"

/// Small operations that belong to no one class.
class CommonFunction {
public:
    /// Puts the child at its new parent's origin, at scale one.
    static void AddChild(Ref<Node> child, Ref<Node> parent) {
        child->SetParent(parent, engine::Keep::Local);
        child->SetLocalPosition({});
        child->SetLocalScale(1);
    }

    /// The descriptor of an enumerator, such as a table's EnumClassValue; nothing when it has none.
    template <class Descriptor, class Enum>
    static auto RetrieveEnum(Enum value) {
        return Descriptor::Retrieve(value);
    }
};

/// The body of an `Instance()` whose component lives on a persistent node of its own, made on first use.
template <class T>
T& PersistentInstance(const char* nodeName) {
    static Ref<T> instance;
    if (!instance) {
        const Ref<Node> node = Node::Create(nodeName);
        node->MakePersistent();
        instance = node->AddComponent<T>();
    }
    return *instance;
}
