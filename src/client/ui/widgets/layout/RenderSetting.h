#pragma once

#include <string_view>

#include "platform/scene/Node.h"

/// Moves a tree of nodes to a render layer.
class RenderSetting {
public:
    static void SetLayer(Ref<Node> go, std::string_view layerName, bool excludeParticle) {
        ChangeLayers(go, layerName, excludeParticle);
    }
    static void ChangeLayers(Ref<Node> node, std::string_view layerName, bool excludeParticle);
};
