#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Panel.h"

namespace ui {
class Panel;
}

/// A panel of the HUD that holds things which float over the home base, and fades as a whole. It starts invisible.
class OverlayLayer : public engine::Component {
protected:
    explicit OverlayLayer(int depth) : m_Depth(depth) {}

    void TakePanel();
    void FadeTo(float alpha) { m_TargetAlpha = alpha; }
    /// A copy of the template, as the layer's last child.
    Ref<Node> AddFromTemplate(std::string_view path);

private:
    void OnFrame() override;

    int m_Depth = 0;
    Ref<ui::Panel> m_Panel;
    float m_CurrAlpha = 0;
    float m_TargetAlpha = 0;
};
