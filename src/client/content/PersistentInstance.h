#pragma once

#include <string_view>

#include "platform/scene/Component.h"

/// The manager that `instance` holds; made first, when there is none, on a new node that survives scene loads.
template <class Manager>
Ref<Manager> PersistentInstance(Ref<Manager>& instance, std::string_view nodeName) {
    if (instance) return instance;
    const Ref<Node> node = Node::Create(std::string(nodeName));
    node->MakePersistent();
    // Asleep until it is stored, since its first hooks may ask for it.
    node->SetActive(false);
    instance = node->AddComponent<Manager>();
    node->SetActive(true);
    return instance;
}
