#include "client/hud/MainUIMgr.h"

#include "client/home/BuildingMenu.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "platform/base/NotBuilt.h"

void MainUIMgr::SetPlayerInfo() {
    NotBuilt("MainUIMgr::SetPlayerInfo");
}

void MainUIMgr::ShowMainUI(bool, bool) {
    NotBuilt("MainUIMgr::ShowMainUI");
}

void MainUIMgr::SceneMainUISet(int) {
    NotBuilt("MainUIMgr::SceneMainUISet");
}

void MainUIMgr::BlockMainUITouch(bool) {
    NotBuilt("MainUIMgr::BlockMainUITouch");
}

void MainUIMgr::Galaxy_SetSpacePopUp(bool) {
    NotBuilt("MainUIMgr::Galaxy_SetSpacePopUp");
}

void MainUIMgr::SetMiniMapCameraViewport() {
    NotBuilt("MainUIMgr::SetMiniMapCameraViewport");
}

void MainUIMgr::InitBuffBar() {
    NotBuilt("MainUIMgr::InitBuffBar");
}

void MainUIMgr::ShowActivity(Ref<Node>) {
    NotBuilt("MainUIMgr::ShowActivity");
}

void MainUIMgr::BtnClick_Galaxy(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_Galaxy");
}

void MainUIMgr::PlayWarningRedEff_Tutorial() {
    NotBuilt("MainUIMgr::PlayWarningRedEff_Tutorial");
}

Ref<Node> MainUIMgr::MissionDoneAnchor() {
    NotBuilt("MainUIMgr::MissionDoneAnchor");
    return {};
}

void MainUIMgr::ShowTroopInfoQueueList(bool) {
    NotBuilt("MainUIMgr::ShowTroopInfoQueueList");
}

Ref<BuildingMenu> MainUIMgr::GetBuildingMenu() {
    return Find<BuildingMenu>("Main/BuildingMenu");
}

Ref<BuildingProgressManager> MainUIMgr::GetBuildingProgressMgr() {
    return Find<BuildingProgressManager>("Main/BuildingProgressManager");
}

Ref<BuildingNameManager> MainUIMgr::GetBuildingNameMgr() {
    return Find<BuildingNameManager>("Main/BuildingNameManager");
}

void MainUIMgr::UpdatePlayerInfo() {
    NotBuilt("MainUIMgr::UpdatePlayerInfo");
}

void MainUIMgr::SetVIPRewardActive(bool) {
    NotBuilt("MainUIMgr::SetVIPRewardActive");
}

bool MainUIMgr::IsLeft_QueueListActive() {
    NotBuilt("MainUIMgr::IsLeft_QueueListActive");
    return {};
}

void MainUIMgr::SceneFinish(Ref<engine::Scene>) {
    NotBuilt("MainUIMgr::SceneFinish");
}

void MainUIMgr::HideMainUI(Ref<engine::Scene>) {
    NotBuilt("MainUIMgr::HideMainUI");
}

void MainUIMgr::TechSceneCB(Ref<engine::Scene>) {
    NotBuilt("MainUIMgr::TechSceneCB");
}

void MainUIMgr::BtnClick_Factory_Ship_New(Ref<Node>, int) {
    NotBuilt("MainUIMgr::BtnClick_Factory_Ship_New");
}

void MainUIMgr::BtnClick_MeritLotteryStore(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_MeritLotteryStore");
}

void MainUIMgr::BtnClick_Store(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_Store");
}

void MainUIMgr::BtnClick_VIP_Store(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_VIP_Store");
}

void MainUIMgr::BtnClick_Guild(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_Guild");
}

void MainUIMgr::ShowDailyReward(Ref<Node>) {
    NotBuilt("MainUIMgr::ShowDailyReward");
}

void MainUIMgr::BtnClick_HomeBuff(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_HomeBuff");
}

Ref<engine::Camera> MainUIMgr::GetMainUICamera() {
    return engine::Camera::ForLayer(engine::kUiLayer);
}

Ref<UI_AddResEffectCtrl> MainUIMgr::GetAddResEffectCtrl() {
    NotBuilt("MainUIMgr::GetAddResEffectCtrl");
    return {};
}
