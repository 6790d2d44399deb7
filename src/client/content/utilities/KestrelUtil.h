#pragma once

#include <string_view>

#include "platform/scene/Node.h"

/// Searches and changes of a whole branch of nodes.
class KestrelUtil {
public:
    /// The name or path directly below the parent, else below any descendant, depth first.
    static Ref<Node> FindDeepChild(Ref<Node> aParent, std::string_view aName);
    /// Leaves the parent's own layer as it is.
    static void ChangeLayerDeepChild(Ref<Node> aParent, int LayerID);
};
