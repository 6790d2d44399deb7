#pragma once

#include "platform/scene/Component.h"

/// The HUD that the home base and the galaxy map share.
class MainUIMgr : public engine::Component {
public:
    static inline Ref<MainUIMgr> instance;
    /// A tester's switch: items show their ids.
    bool OpenItemID = false;
    void SetPlayerInfo();
    void ShowMainUI(bool bShow, bool bGradient);
    void SceneMainUISet(int SceneFlow);
    void BlockMainUITouch(bool flag);
    void Galaxy_SetSpacePopUp(bool bOpen);
    void SetMiniMapCameraViewport();
    void InitBuffBar();
    void ShowActivity(Ref<Node> btn);
    void BtnClick_Galaxy(Ref<Node> btn);
    void PlayWarningRedEff_Tutorial();
    Ref<Node> MissionDoneAnchor();
    int currentFlow = -1;
    void ShowTroopInfoQueueList(bool bShow);
};
