#include "client/lord/LordInfoNewMgr.h"

#include "platform/device/Pictures.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/UI_LordInfo_HeadImg.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(LordInfoNewMgr);

namespace {

// The waits of the profile's requests, one for each request away. Each answer, also one that comes after the profile
// closed, ends one; the close ends none, as that of a portrait still away.
TimeoutManager::Waits g_ProfileWaits;

constexpr TextId kUnlocked{200010022};
constexpr const char* kPanelNames[] = {"MainPanel", "DetailInfoPanel", "HeadPanel"};

bool Succeeded(int result) {
    return result == 0 || result == GameResult::BASIC_SUCCESS || result == GameResult::BASIC_CHECK_SUCCESS;
}

}  // namespace

void LordInfoNewMgr::OnCreated() {
    Instance = this;
    LordImgPath = engine::Pictures::Folder();
    SetUp();
}

void LordInfoNewMgr::StartWait() {
    g_ProfileWaits.Start(true);
}

void LordInfoNewMgr::EndWait(std::source_location by) {
    g_ProfileWaits.EndOne(by);
}

void LordInfoNewMgr::SetUp() {
    for (int i = 0; i < PANEL_MAX; ++i) InfoPanel.at(i) = GetNode()->Find(kPanelNames[i]);
    if (InfoPanel.at(PANEL_MAIN)) {
        MainPanel = InfoPanel.at(PANEL_MAIN)->GetOrAddComponent<UI_LordInfo_MainPanel>();
        MainPanel->SetUp();
    }
    if (InfoPanel.at(PANEL_HEAD)) {
        HeadPanel = InfoPanel.at(PANEL_HEAD)->GetOrAddComponent<UI_LordInfo_HeadImg>();
        HeadPanel->SetUp();
    }
    SetPlayerID();
}

void LordInfoNewMgr::SetPanelAlpha(float alpha) {
    const Ref<Node> shown = InfoPanel.at(CurrentPanel);
    if (const Ref<ui::Panel> panel = shown ? shown->GetComponent<ui::Panel>() : nullptr) panel->SetAlpha(alpha);
}

void LordInfoNewMgr::SetPlayerID() {
    if (PlayerID == 0) {
        if (MainPanel) MainPanel->SetPlayerData(SysPluginPlayer::GetUserID());
        return;
    }
    // Nearly invisible until the answer fills it.
    SetPanelAlpha(0.01f);
    StartWait();
    // Unsent, the ask brings no answer to fill the page: it goes, as without the commander's details.
    if (!SentOrTold(SysPluginLord::QueryLordDetail(PlayerID, CoreCallback<&LordInfoNewMgr::OnRespQueryPlayerDetail>))) {
        EndWait();
        CloseUI(false);
    }
}

// The answer ends the veil whatever it holds: a refused ask brings none, and nothing else would end it. Without the
// commander's details the page has nothing to show, and goes with a word why.
void LordInfoNewMgr::OnRespQueryPlayerDetail() {
    EndWait();
    if (!Instance) return;
    const Maybe<QueryLordDetailInfo> detail = SysPluginLord::GetQueryLordDetailInfo();
    if (!detail || detail->UserId <= 0) {
        Msg::ShowResult(GameResult::BASIC_FAIL);
        return Instance->CloseUI(false);
    }
    Instance->m_QueryDetailInfo = *detail;
    if (Instance->MainPanel) Instance->MainPanel->SetPlayerData(detail->UserId);
    Instance->SetPanelAlpha(1);
}

void LordInfoNewMgr::SwitchPanel(int panel) {
    if (panel < 0 || panel >= PANEL_MAX) return;
    if (const Ref<Node> shown = InfoPanel.at(CurrentPanel)) shown->SetActive(false);
    CurrentPanel = panel;
    if (const Ref<Node> next = InfoPanel.at(CurrentPanel)) next->SetActive(true);
}

void LordInfoNewMgr::Show() {
    GetNode()->SetActive(true);
}

void LordInfoNewMgr::Hide() {
    GetNode()->SetActive(false);
}

void LordInfoNewMgr::CloseUI(bool RefreshHome) {
    PlayerID = 0;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (RefreshHome && MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
}

void LordInfoNewMgr::Leave() {
    CloseUI(true);
    if (MainUIMgr::instance) MainUIMgr::instance->GoOnAfterNaming();
}

Ref<Node> LordInfoNewMgr::Tutorial_Step123Btn() const {
    return GetNode()->Find("MainPanel/Name/BtnEdit");
}

void LordInfoNewMgr::GetDetail(int64_t id) {
    StartWait();
    if (!SentOrTold(SysPluginLord::QueryLordStatistics(id, CoreCallback<&LordInfoNewMgr::OnRespQueryLordStatistics>)))
        EndWait();
}

void LordInfoNewMgr::OnRespQueryLordStatistics() {
    EndWait();
    if (!Instance) return;
    const Maybe<QueryLordStatistics> figures = SysPluginLord::GetQueryLordStatistics();
    if (!figures) return;
    Instance->m_DetailValue = *figures;
    if (Instance->MainPanel) Instance->MainPanel->FillDetail();
}

void LordInfoNewMgr::SendGameImgToServer(int id) {
    StartWait();
    m_PendingLord = id;
    if (!SysPluginLord::SetLord(id, CoreCallback<&LordInfoNewMgr::OnRespSetLordCB>))
        OnRespSetLordCB(GameResult::CONNECTION_LOST, id);
}

void LordInfoNewMgr::OnRespSetLordCB(int result, int lordID) {
    EndWait();
    // Only a change that the core made is shown; a refusal leaves the portrait and the HUD as they were.
    if (!Succeeded(result)) {
        if (Instance) SysPlugin::ShowResultCode(result);
        return;
    }
    RallyInfoMgr::m_PlayerLordIDMap[SysPluginPlayer::GetUserID()] = lordID;
    // The HUD wears the new face at once, also when the profile was closed before the answer came.
    if (MainUIMgr::instance) MainUIMgr::instance->HeadChanged();
    if (!Instance) return;
    if (lordID > 0 && Instance->MainPanel) Instance->MainPanel->SetTextureHeadByID(lordID);
    if (lordID == 0 && Instance->MainPanel) Instance->MainPanel->SetPlayerData(Instance->MainPanel->PlayerID);
}

void LordInfoNewMgr::LordUnlock(int id) {
    StartWait();
    if (!SysPluginLord::LordUnlock(id, CoreCallback<&LordInfoNewMgr::OnRespLordUnlock>))
        OnRespLordUnlock(GameResult::CONNECTION_LOST, id);
}

void LordInfoNewMgr::OnRespLordUnlock(int result, int id) {
    EndWait();
    // A refused unlock spent nothing, and says why rather than leaving the portrait locked without a word.
    if (result != GameResult::BASIC_SUCCESS && result != GameResult::BASIC_CHECK_SUCCESS)
        return Msg::ShowResult(result);
    if (Instance && Instance->HeadPanel) Instance->HeadPanel->Unlocked(id);
    const Designer_CommanderData& row = DataTableManager::GetCommanderData(static_cast<uint32_t>(id));
    if (row.ID != id) return;
    Msg::Show(Format::Text(kUnlocked, Format::GetTextData(row.NameID)));
    // Nothing waits for it: a mark that did not go out leaves the new portrait's dot, seen again at the next look.
    Unawaited(SysPluginPlayer::SendReqHaveSawNewCommanderHead());
}
