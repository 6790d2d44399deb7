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
