#include "client/galaxy/map_events/HunterUIMgr.h"

#include <utility>

#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/hunter/HunterUIPanels.h"
#include "client/galaxy/map_events/hunter/HunterUIPosSearchWindow.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(HunterUIMgr);

void HunterUIMgr::SetUp() {
    if (!Instance) Instance = Ref<HunterUIMgr>(this);
    PreInit();
    InitPosSearchWindow();
    InitHunterUI();
    TakeBackKey();
}

void HunterUIMgr::TakeBackKey() {
    // Once nothing over the ground is left to close, the back key leaves it as Exit does, where on the bare map it
    // asks to quit. Taken as a light pop-up, the ground lies under those that come up over it later (an object's
    // pop-up, a fleet's menu) and leaves the map its touches, which a stacked window would stop.
    if (std::exchange(m_TakesBackKey, true)) return;
    UIManager::Instance().AddLightPopUp(GetNode(), Action<>::Ownerless(&HunterUIEventInfo::Leave));
}

void HunterUIMgr::PreInit() {
    m_UIRootPanel = GetComponent<ui::Panel>();
    // The HUD's camera draws the page; a camera that the scene brings is set to match.
    m_UICameraObj = engine::FindOptional(GetNode(), "Camera");
    m_UICamera = m_UICameraObj ? m_UICameraObj->GetComponent<engine::Camera>() : nullptr;
    if (!m_UICamera) return;
    m_UICamera->clear = engine::ClearMode::Depth;
    m_UICamera->layerMask = engine::MaskOf({"UI", "SystemUI", "BuildingUI"});
}

void HunterUIMgr::InitPosSearchWindow() {
    m_PosSearchWindowObj = Find("PosSearchWindow");
    if (!m_PosSearchWindowObj) return;
    m_PosSearchWindowObj->SetActive(false);
    if (!(m_PosSearchWindow = m_PosSearchWindowObj->GetComponent<HunterUIPosSearchWindow>())) return;
    m_PosSearchWindow->SetUp();
    HunterManager::RegisterOnShowPosSearchWindowCallback(
        {m_PosSearchWindow.Get(), &HunterUIPosSearchWindow::ShowPosSearchWindow});
}

void HunterUIMgr::InitHunterUI() {
    if ((m_PlayerInfo = Find<HunterUIPlayerInfo>("PlayerInfo"))) {
        m_PlayerInfo->SetUp();
        m_PlayerInfo->SetLordHead();
        m_PlayerInfo->SetMight(HunterManager::Instance()->GetPlayerCombatPoint());
        m_PlayerInfo->RefreshPlayerInfo();
    }
    if ((m_BattleInfo = Find<HunterUIBattleInfo>("BattleInfo"))) m_BattleInfo->SetUp();
    if ((m_EventInfo = Find<HunterUIEventInfo>("EventInfo"))) m_EventInfo->SetUp();
    if ((m_MapInfo = Find<HunterUIMapInfo>("MapInfo"))) m_MapInfo->SetUp();
    m_PopupUIObj = Find("ObjectMenu/MenuRoot/TestMenu");
}

std::vector<Ref<Node>> HunterUIMgr::InterfaceParts() const {
    std::vector<Ref<Node>> parts;
    for (const Ref<Node>& part :
         {m_PlayerInfo ? m_PlayerInfo->GetNode() : nullptr, m_BattleInfo ? m_BattleInfo->GetNode() : nullptr,
          m_EventInfo ? m_EventInfo->GetNode() : nullptr, m_MapInfo ? m_MapInfo->GetNode() : nullptr, m_PopupUIObj,
          m_PosSearchWindowObj}) {
        if (part) parts.push_back(part);
    }
    return parts;
}

void HunterUIMgr::ShowHunterUI(bool show) {
    if (m_UIRootPanel) m_UIRootPanel->GetNode()->SetActive(show);
    if (m_UICameraObj) m_UICameraObj->SetActive(show);
}

void HunterUIMgr::ShowZoomLevel(int level) {
    if (m_PlayerInfo) m_PlayerInfo->ShowZoomLevel(level);
    if (m_BattleInfo) m_BattleInfo->ShowZoomLevel(level);
    if (m_EventInfo) m_EventInfo->ShowZoomLevel(level);
    if (m_MapInfo) m_MapInfo->ShowZoomLevel(level);
}
