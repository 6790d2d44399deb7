#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pivot.h"

/// Keeps its node over a 3D object, and parks it far away while that is off the screen.
class UI_3DAnchor : public OverridableSceneBehaviour {
public:
    Ref<Node> Target;
    /// In the node's own units.
    float offsetX = 0;
    float offsetY = 0;

    /// The cameras default to the main one and the interface's.
    void SetAnchor(Ref<Node> obj, Ref<engine::Camera> gameCamera = nullptr, Ref<engine::Camera> uiCamera = nullptr);
    /// From now on the node is pushed outwards the further it is from the screen's middle, whatever the argument.
    void SetAutoOffset(bool /*use*/) { m_UseAutoOffset = true; }
    void SetAutoOffsetMaxValue(float offsetTop, float offsetBottom, float offsetRight, float offsetLeft) {
        m_AutoOffset = {offsetLeft, offsetTop, offsetRight, offsetBottom};
    }

private:
    void OnUpdate() override;
    Maybe<Vec3> PlaceOverTarget() const;

    bool m_UseAutoOffset = false;
    ui::Insets m_AutoOffset;
    Ref<engine::Camera> currGameCamera;
    Ref<engine::Camera> currUIUseCamera;
    FIELDS(Target, offsetX, offsetY);
};
