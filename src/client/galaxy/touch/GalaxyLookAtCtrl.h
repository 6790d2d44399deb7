#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"

/// Keeps a piece of an effect facing the galaxy camera, once an effect has handed it the camera.
class GalaxyLookAtCtrl : public OverridableSceneBehaviour {
public:
    Ref<Node> m_CameraTransform;

    /// Turns a node's forward axis towards a point; a node at the point stays as it is.
    static void Face(const Ref<Node>& node, Vec3 point);

private:
    void OnUpdate() override;
};
