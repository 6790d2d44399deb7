/*
 * Base of the HUD layers that fill themselves from templates and fade as one; until TakePanel has
 * found the panel, OnFrame does nothing.
 */
#include "client/home/overlays/OverlayLayer.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/home/overlays/OverlayLayer.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(OverlayLayer);

namespace {

constexpr float kFadePerSecond = 3;

}  // namespace

void OverlayLayer::TakePanel() {
    if (!m_Panel) m_Panel = GetComponent<ui::Panel>();
}

Ref<Node> OverlayLayer::AddFromTemplate(std::string_view path) {
    return ui::AddChild(GetNode(), ResourcesLoader::Instance()->GetAssetObject<Node>(path));
}

void OverlayLayer::OnFrame() {
    if (!m_Panel) return;
    if (m_Panel->Depth() != m_Depth) m_Panel->SetDepth(m_Depth);
    const float step = Time::Delta() * kFadePerSecond;
    // The clamp keeps the alpha from overshooting: with frames of 0.1 seconds it goes 0, 0.3, 0.6,
    // 0.9, 1.
    m_CurrAlpha += std::clamp(m_TargetAlpha - m_CurrAlpha, -step, step);
    m_Panel->SetAlpha(m_CurrAlpha);
}
