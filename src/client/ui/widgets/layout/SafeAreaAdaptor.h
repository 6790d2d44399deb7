#pragma once

#include <array>

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/ui/Anchors.h"

/// Pulls the live anchors of its node's widget in from the screen's edges, clear of a notch or rounded corners.
class SafeAreaAdaptor : public engine::Component {
public:
    /// The insets, in interface units.
    int UI_OFFSET_X = 0;
    int UI_OFFSET_Y = 0;
    /// Keeps both sides clear, instead of following the notch as the device turns.
    bool bIgnoreRotation = true;

    /// Calling it again changes nothing.
    void UpdateAdapts();
    void RegistOnRotation(Action<> callback) { _OnRotation = callback; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void InitObjs();
    void SetAdapt(ui::Edge edge);
    /// Whether an anchor at the low (left, bottom) or high end of its target is to move now.
    bool IsBesideNotch(ui::Edge edge, bool atLowEnd) const;

    engine::Orientation prevOrient = engine::Orientation::LandscapeLeft;
    Ref<ui::Anchors> m_Anchors;
    /// The offsets that the anchors were designed with, by edge.
    std::array<float, 4> m_Designed{};
    Action<> _OnRotation;
    bool bInit = false;
    FIELDS(bIgnoreRotation);
};
