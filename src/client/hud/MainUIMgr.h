#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

class UI_AddResEffectCtrl;

class BuildingProgressManager;

class BuildingNameManager;

class BuildingMenu;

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
    Ref<BuildingMenu> GetBuildingMenu();
    Ref<BuildingProgressManager> GetBuildingProgressMgr();
    Ref<BuildingNameManager> GetBuildingNameMgr();
    void UpdatePlayerInfo();
    void SetVIPRewardActive(bool active);
    bool IsLeft_QueueListActive();
    void SceneFinish(Ref<engine::Scene> scene);
    void HideMainUI(Ref<engine::Scene> scene);
    void TechSceneCB(Ref<engine::Scene> scene);
    void BtnClick_Factory_Ship_New(Ref<Node> btn, int listType);
    void BtnClick_MeritLotteryStore(Ref<Node> btn);
    void BtnClick_Store(Ref<Node> btn);
    void BtnClick_VIP_Store(Ref<Node> btn);
    void BtnClick_Guild(Ref<Node> btn);
    void ShowDailyReward(Ref<Node> btn);
    Ref<Node> m_BuffHint;
    void BtnClick_HomeBuff(Ref<Node> btn);
    Ref<engine::Camera> GetMainUICamera();
    Ref<UI_AddResEffectCtrl> GetAddResEffectCtrl();

private:
    void OnCreated() override { instance = this; }
};
