/*
 * Shows a station's model as a picture inside the interface. setGameObject swaps the model under
 * this node and moves it to the hologram layer, and the camera draws that layer into a texture
 * owned by the component. The node's scale is corrected again in each late frame once that texture
 * exists.
 */
#include "client/mail/report_views/SpaceStationRenderTexture.h"

#include "client/ui/widgets/Parts.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"

REGISTER_COMPONENT(SpaceStationRenderTexture);

namespace {

constexpr Vec3 kFarAway{-100000, -142, 1230};

}  // namespace

Ref<engine::RenderTexture> DrawHologramLayer(const Ref<engine::Camera>& camera,
                                             std::unique_ptr<engine::RenderTexture>& texture, int width, int height) {
    if (!camera) return {};
    if (!texture) texture = std::make_unique<engine::RenderTexture>(width, height);
    camera->layerMask = engine::MaskOf(engine::LayerNamed(SpaceStationRenderTexture::kLayer));
    camera->clear = engine::ClearMode::Color;
    camera->background = Color();
    camera->target = texture.get();
    KeepWorldScaleOne(camera->GetNode()->Parent());
    return texture.get();
}

void KeepWorldScaleOne(const Ref<Node>& node) {
    if (!node) return;
    const Ref<Node> parent = node->Parent();
    // Only the vertical scale is read, so scales are taken to be uniform. Under a parent scaled
    // 0.004 the node gets 1 / 0.004 = 250, and the two multiply to one.
    const float inherited = parent ? parent->WorldScale().y : 1;
    // A parent shrunk to zero has no inverse, so the node keeps its scale until a later call.
    if (inherited == 0) return;
    const float wanted = 1 / inherited;
    if (node->LocalScale().y != wanted) node->SetLocalScale(wanted);
}

void TransformTool::ChangeLayersRecursively(const Ref<Node>& node, std::string_view layerName) {
    if (node) node->SetLayerRecursively(engine::LayerNamed(layerName));
}

Ref<engine::RenderTexture> SpaceStationRenderTexture::Texture() {
    return DrawHologramLayer(m_Camera, m_Texture, kTextureSize, kTextureSize);
}

void SpaceStationRenderTexture::OnLateFrame() {
    if (m_Texture) KeepWorldScaleOne(GetNode());
}

void SpaceStationRenderTexture::setGameObject(int level) {
    Texture();
    const Ref<Node> keep = m_Camera ? m_Camera->GetNode() : Ref<Node>();
    // The camera may be among the children and must survive; the rest is discarded from a copy of
    // the list.
    const std::vector<Ref<Node>> children = GetNode()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child != keep) Discard(*child);
    }
    const Ref<Node> source = LoadPart("bigmap/Prefabs/base_lv" + std::to_string(level) + "_holo");
    if (!source) return;
    const Ref<Node> model = source->Clone(GetNode());
    TransformTool::ChangeLayersRecursively(model, kLayer);
    model->SetLocalPosition(kFarAway);
    model->SetLocalScale(1);
    model->SetActive(true);
}
