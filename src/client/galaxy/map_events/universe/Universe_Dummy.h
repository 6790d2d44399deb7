#pragma once

#include "platform/scene/Component.h"

/// One anchor of the 3D universe, where a world's galaxy appears: its icon, with the world's name under it, turns
/// every frame to face the universe's camera.
class Universe_Dummy : public engine::Component {
public:
    void OpenIcon();
    void CloseIcon();
    /// The icon stands as set up, not turned to the camera.
    void ResetUI();

    Ref<Node> icon;
    Ref<Node> Cam;
    bool needreset = true;

private:
    void OnLateFrame() override;

    bool m_Reported = false;
    FIELDS(icon, Cam, needreset);
};
