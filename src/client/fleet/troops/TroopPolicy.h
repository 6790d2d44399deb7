#pragma once

#include "platform/scene/Node.h"

/// Names a troop's policy (the policy byte of its record) on the child "Label" of a node.
class TroopPolicy {
public:
    static void _SetTroopPolicy(const Ref<Node>& obj, int policy);
};
