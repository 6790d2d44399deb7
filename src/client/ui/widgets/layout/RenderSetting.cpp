/*
 * Sets the layer on a node and, by recursion, on its whole branch; a node with particles may keep
 * its own layer while its children are still visited.
 */
#include "client/ui/widgets/layout/RenderSetting.h"

#include "platform/render/effects/Particles.h"
#include "platform/scene/Layers.h"

void RenderSetting::ChangeLayers(Ref<Node> node, std::string_view layerName, bool excludeParticle) {
    if (!excludeParticle || !node->GetComponent<engine::Particles>()) node->SetLayer(engine::LayerNamed(layerName));
    for (const Ref<Node>& child : node->Children()) ChangeLayers(child, layerName, excludeParticle);
}
