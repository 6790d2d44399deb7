#pragma once

#include <string>

#include "platform/scene/Node.h"

/// Names a node for a log line.
class TransfromPath {
public:
    /// "/A/B/C", with at most ten ancestors; the bare name for a root.
    static std::string GetTransfromPath(Ref<Node> go);
};
