/*
 * Lets a camera draw the lord's figure into a texture that a picture on the page shows. The stage
 * owns the texture, while camera and picture only point to it, so both are linked on creation and
 * unlinked on destruction.
 */
#include "client/lord/pages/LordFigureStage.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(LordFigureStage);

namespace {

constexpr int kWidth = 512, kHeight = 640;

}  // namespace

Ref<Node> LordFigureStage::FloorOf(const Ref<Node>& node) {
    if (!node || !node->GetScene()) return nullptr;
    // Looks only at the scene's root nodes; a stage placed deeper is not found.
    for (const Ref<Node>& root : node->GetScene()->Roots()) {
        if (root->GetComponent<LordFigureStage>()) return root->Find("Floor");
    }
    return nullptr;
}

void LordFigureStage::OnCreated() {
    const Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!camera || !picture) return;
    texture_ = std::make_unique<engine::RenderTexture>(kWidth, kHeight);
    camera->target = texture_.get();
    picture->SetTexture(texture_.get());
}

void LordFigureStage::OnDestroyed() {
    // Both pointers are cleared here, before the member texture_ is freed along with the
    // component.
    if (const Ref<engine::Camera> camera = GetComponent<engine::Camera>()) camera->target = nullptr;
    if (picture) picture->SetTexture(nullptr);
}
