#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

/// The camera of the portrait choice. This build's platform has no camera capture, so the panel opens, says that the
/// device has no camera, and closes by its button or the back key; the capture, switch and preview controls stay
/// hidden because no camera picture exists to show in them.
class UI_LordInfo_Camera : public engine::Component {
public:
    /// Set when a pictures-folder panel is first set up; the folder panel reads its list again while it is set.
    static inline bool NewCaptrue = false;
    static constexpr int ImgWidth = 1136, ImgHeight = 640;

    /// The exit action of the first set-up stays.
    void SetUp(Action<> exit);
    /// Leaves the panel through the exit action.
    void Exit();

    int CameraIndex = 0;

private:
    void OnDisabled() override;
    void StartCamera();

    Ref<Node> Inner, ImgView, ObjCapture, ObjSwitchCam;
    Action<> BackToGameChoose;
};
