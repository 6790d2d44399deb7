#include "client/hud/touch/LinkHomeTouch.h"

#include <string>

#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(LinkHomeTouch);

bool LinkHomeTouch::ReadAttribute(std::string_view name, std::string_view value) {
    if (name != "hitLayers") return false;
    for (const std::string& layer : engine::Split(value, ' ', engine::EmptyParts::Drop))
        HitLayerMask |= engine::MaskOf(engine::LayerNamed(layer));
    return true;
}

void LinkHomeTouch::OnCreated() {
    instance = this;
    m_GameTouchHome = MakeShared<GameTouch::GameTouchHome>();
}

void LinkHomeTouch::OnEnabled() {
    instance = this;
    m_GameTouchHome->layerGround = HitLayerMask;
}

void LinkHomeTouch::OnDisabled() {
    if (instance.Get() == this) instance = nullptr;
}

void LinkHomeTouch::OnFrame() {
    ShowDebugOverlay();
    if (Pause) return;
    m_GameTouchHome->FollowUiBlock();
    m_GameTouchHome->FrameStep();
}

void LinkHomeTouch::ShowDebugOverlay() {
    if (m_Debug && !m_Overlay) m_Overlay = LoadPart("UI/Main/TouchDebug")->Clone();
    ShowIfPresent(m_Overlay, m_Debug);
    if (!m_Debug) return;
    m_Overlay->Child<ui::Label>("Box/Text")
        ->SetText(engine::Concat("[GameTouchHome]\nbUIPress : ", m_GameTouchHome->bBlockTouch, "\nPause : ", Pause,
                                 "\n\n", m_GameTouchHome->DescribeState()));
}
