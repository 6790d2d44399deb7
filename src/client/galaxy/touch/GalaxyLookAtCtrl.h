#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"

/// Keeps a piece of an effect facing the galaxy camera, once an effect has handed it the camera.
class GalaxyLookAtCtrl : public OverridableSceneBehaviour {
public:
    Ref<Node> m_CameraTransform;

private:
    void OnUpdate() override;
};
