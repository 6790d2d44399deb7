/*
 * Shows one selected rally or attack: its war line and the troops that take part.
 * SetSelectRallyInfoWarItemInfo only stores the selection and asks for data; the answer comes back
 * to a DetectWarDetailsPage overload, which fills the troop list and then makes or refreshes the
 * line. Guild notices registered in SetUpRegister update the page, or send it back to the list
 * when the selected rally or attack ends. The join buttons lead to RallyInfoMgr for a rally and to
 * SendTroopsToDefend for an attack.
 */
#include "client/fleet/rally/UIRallyInfoWarDetailsPage.h"

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/UIRallyInfoWarItem.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/fleet/troops/details/UITroopDetailsMain.h"
#include "client/guild/GuildManager.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIRallyInfoWarDetailsPage);

namespace {

using Page = RallyInfoEnums::RallyPage;
using Scene_ = TroopDetailsEnums::TroopDetailsScene;

constexpr TextId kTitle{201020011};

}  // namespace

void UIRallyInfoWarDetailsPage::SetUp() {
    InitWarDetailsPage();
    InitTitleCtrl();
    SetUpRegister();
}

void UIRallyInfoWarDetailsPage::InitWarDetailsPage() {
    m_RallyItemPrefabObj = LoadPart(RALLY_ITEM_PREFAB_PATH);
    m_WarDetailsObj = Find("WarItem");
    m_TroopDetailsObj = Find("TroopDetails");
    m_TroopDetailsMain = Find<UITroopDetailsMain>("TroopDetails");
}

void UIRallyInfoWarDetailsPage::InitTitleCtrl() {
    m_TitleBgCtrl = Find<UITitleBgCtrl>("Static/TitleBg01");
    if (!m_TitleBgCtrl) return;
    m_TitleBgCtrl->GetNode()->SetActive(true);
    m_TitleBgCtrl->SetUp();
    m_TitleBgCtrl->RegisterOnClickBackBtnCallback({this, &UIRallyInfoWarDetailsPage::OnClickBackBtn});
    m_TitleBgCtrl->RegisterOnClickCloseBtnCallback({this, &UIRallyInfoWarDetailsPage::OnClickCloseBtn});
    m_TitleBgCtrl->SetTitleText(Format::GetTextData(kTitle));
}

void UIRallyInfoWarDetailsPage::SetUpRegister() {
    GuildManager::RegisterOnRecvRallyDismiss2({this, &UIRallyInfoWarDetailsPage::RefreshRallyDismiss});
    GuildManager::RegisterOnRecvDismissGuildAttack2({this, &UIRallyInfoWarDetailsPage::RefreshBeRallyDismiss});
    // DetectWarDetailsPage is overloaded, and the lambda settles without a cast that the int
    // version is meant.
    GuildManager::RegisterOnQueryRallyMemberShipInfoComplet(
        {this, [this](int rallyID) { DetectWarDetailsPage(rallyID); }});
    GuildManager::RegisterOnRecvRallyTimeOut1({this, &UIRallyInfoWarDetailsPage::RefreshRallyTimeOut});
    GuildManager::RegisterOnRecvRallyMemberJoin1({this, &UIRallyInfoWarDetailsPage::RefreshRallyMemberJoin});
    GuildManager::RegisterOnRecvUpdateRallyTargetPos({this, &UIRallyInfoWarDetailsPage::RefreshUpdateRallyTargetPos});
}

bool UIRallyInfoWarDetailsPage::IsRallySelected(int rallyID) const {
    // The optional record is tested before the id, so an empty selection, or one without a rally,
    // matches no notice and the page stays put.
    return m_RallyInfoWarItemInfo && m_RallyInfoWarItemInfo->m_RallyInfo &&
           m_RallyInfoWarItemInfo->m_RallyInfo->rally_id == rallyID;
}

void UIRallyInfoWarDetailsPage::SetSelectRallyInfoWarItemInfo(Item item) {
    m_RallyInfoWarItemInfo = std::move(item);
    if (!m_RallyInfoWarItemInfo) return;
    // A line that holds a rally is treated as one and returns here; m_GuildAttackByInfo is looked
    // at only when there is no m_RallyInfo.
    if (m_RallyInfoWarItemInfo->m_RallyInfo) {
        GuildManager::RegisterOnQueryRallyMemberShipInfoComplet(
            {this, [this](int rallyID) { DetectWarDetailsPage(rallyID); }});
        // Nothing is drawn yet. The page fills when the answer reaches DetectWarDetailsPage(int),
        // which is why the callback is registered before the query goes out.
        GuildManager::QueryRallyMemberShipInfo(m_RallyInfoWarItemInfo->m_RallyInfo->rally_id);
        return;
    }
    if (m_RallyInfoWarItemInfo->m_GuildAttackByInfo)
        UIRallyInfoWarItem::FindDefenders(*m_RallyInfoWarItemInfo->m_GuildAttackByInfo,
                                          {this, [this](Shared<ReinforceInfo> team) { DetectWarDetailsPage(team); }});
}

void UIRallyInfoWarDetailsPage::DetectWarDetailsPage(int) {
    // SetTroopDetails goes first because it may replace m_RallyInfoWarItemInfo with the manager's
    // refreshed line, and the war line below has to show that one. The id is not used; the current
    // selection is what gets drawn.
    SetTroopDetails();
    // The line is cloned on the first answer; later selections reuse it with a new item.
    m_RallyInfoWarItem ? RefreshWarItem() : SetWarItem();
}

void UIRallyInfoWarDetailsPage::DetectWarDetailsPage(Shared<ReinforceInfo> reinforcement) {
    if (!reinforcement) return;
    reinforcement->m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::BE_RALLY;
    // The team is kept because SetTroopDetails needs its id and leader, and
    // OnClickJoinReinforceItem needs the record to build the order. A null answer changes nothing.
    m_SelectReinforceInfo = reinforcement;
    m_ReinforceID = static_cast<int>(reinforcement->m_ReinforceID);
    DetectWarDetailsPage(0);
}

void UIRallyInfoWarDetailsPage::SetTroopDetails() {
    if (!m_TroopDetailsMain || !m_RallyInfoWarItemInfo) return;
    if (m_RallyInfoWarItemInfo->m_RallyInfo) {
        const int rallyID = m_RallyInfoWarItemInfo->m_RallyInfo->rally_id;
        m_TroopDetailsMain->SetUp();
        m_TroopDetailsMain->SetTroopDetailsScene(Scene_::RALLY);
        m_TroopDetailsMain->RegisterOnClickJoinRallyCallback({this, &UIRallyInfoWarDetailsPage::OnClickJoinRallyItem});
        m_TroopDetailsMain->DetectRallyInfo(rallyID);
        RallyInfoMgr& rallies = RallyInfoMgr::Instance();
        rallies.RefreshRallyInfoWarItemInfo(rallyID);
        // A rally gone from the core keeps the selection it had, so the page still shows what was tapped.
        if (const Item refreshed = rallies.GetRallyInfoWarItemInfoByRallyID(rallyID)) {
            m_RallyInfoWarItemInfo = refreshed;
            m_TroopDetailsMain->SetUpRallyInfoTroopDetails(rallyID);
        }
        return;
    }
    if (!m_RallyInfoWarItemInfo->m_GuildAttackByInfo) return;
    m_TroopDetailsMain->SetUp();
    m_TroopDetailsMain->SetTroopDetailsScene(Scene_::BE_RALLY);
    m_TroopDetailsMain->RegisterOnClickJoinReinforceCallback(
        {this, &UIRallyInfoWarDetailsPage::OnClickJoinReinforceItem});
    m_TroopDetailsMain->RegisterSetUpReinforceInfoTroopDetails();
    // While no team is known, the leader's id is passed as 0.
    m_TroopDetailsMain->DetectReinforceInfo(m_ReinforceID, ReinforceInfoEnums::ReinforceShow::BE_RALLY,
                                            m_RallyInfoWarItemInfo->m_GuildAttackByInfo->target_member_id,
                                            ObjectType::PLAYER_BASE,
                                            m_SelectReinforceInfo ? m_SelectReinforceInfo->m_LeaderMovObjID : 0);
}

void UIRallyInfoWarDetailsPage::SetWarItem() {
    if (!m_RallyItemPrefabObj || !m_WarDetailsObj || !m_RallyInfoWarItemInfo) return;
    m_RallyInfoWarItemObj = m_RallyItemPrefabObj->Clone(m_WarDetailsObj);
    PlaceUnder(m_RallyInfoWarItemObj, nullptr);
    m_RallyInfoWarItem = m_RallyInfoWarItemObj->GetComponent<UIRallyInfoWarItem>();
    if (!m_RallyInfoWarItem) return;
    m_RallyInfoWarItem->SetUp();
    m_RallyInfoWarItem->SetRallyInfoWarItem(m_RallyInfoWarItemInfo);
    m_RallyInfoWarItemObj->SetActive(true);
}

void UIRallyInfoWarDetailsPage::RefreshWarItem() {
    if (!m_RallyInfoWarItem) return;
    m_RallyInfoWarItem->SetRallyInfoWarItem(m_RallyInfoWarItemInfo);
    m_RallyInfoWarItemObj->SetActive(true);
}

void UIRallyInfoWarDetailsPage::DetectRallyInfoWarItemInfo(int rallyID, int moveTime) {
    RallyInfoMgr& rallies = RallyInfoMgr::Instance();
    rallies.SetMoveTimeRallyInfoWarItemInfoByRallyID(rallyID, moveTime);
    // Takes whatever the manager returns, unlike SetTroopDetails. If that is empty,
    // SetTroopDetails returns at once and the line keeps its last item, since SetRallyInfoWarItem
    // ignores null.
    m_RallyInfoWarItemInfo = rallies.GetRallyInfoWarItemInfoByRallyID(rallyID);
}

void UIRallyInfoWarDetailsPage::RefreshRallyTimeOut(int rallyID, int moveTime) {
    // Notices about other rallies are dropped here; otherwise the next step would replace the
    // selection with a rally the player did not open.
    if (!IsRallySelected(rallyID)) return;
    DetectRallyInfoWarItemInfo(rallyID, moveTime);
    RefreshWarItem();
}

void UIRallyInfoWarDetailsPage::RefreshUpdateRallyTargetPos(int rallyID) {
    if (!IsRallySelected(rallyID)) return;
    DetectRallyInfoWarItemInfo(rallyID, 0);
    // A moved target touches the troop list too, while a time-out only redraws the line.
    SetTroopDetails();
    RefreshWarItem();
}

void UIRallyInfoWarDetailsPage::RefreshWarDetailsPage(int) {
    SetTroopDetails();
    RefreshWarItem();
}

void UIRallyInfoWarDetailsPage::RefreshRallyMemberJoin(int64_t rallyID) {
    // There is no check against the selection and no redraw: the manager is told about whichever
    // rally gained a member, and the line's OnFrame refreshes its phase and buttons by itself.
    RallyInfoMgr::Instance().SetWaitTimeRallyInfoWarItemInfoByRallyID(static_cast<int>(rallyID));
}

void UIRallyInfoWarDetailsPage::RefreshRallyDismiss(int rallyID) {
    if (IsRallySelected(rallyID)) ToggleRallyInfoPage(Page::WAR_PAGE);
}

void UIRallyInfoWarDetailsPage::RefreshBeRallyDismiss(int64_t attackerID) {
    // The notice names the attacker, so it is compared with player_id and not with
    // target_member_id, the member under attack.
    const bool isShown = m_RallyInfoWarItemInfo && m_RallyInfoWarItemInfo->m_GuildAttackByInfo &&
                         m_RallyInfoWarItemInfo->m_GuildAttackByInfo->player_id == attackerID;
    if (isShown) ToggleRallyInfoPage(Page::WAR_PAGE);
}

void UIRallyInfoWarDetailsPage::OnClickBackBtn() {
    ToggleRallyInfoPage(Page::WAR_PAGE);
}

void UIRallyInfoWarDetailsPage::ToggleRallyInfoPage(Page page) {
    if (OnToggleRallyInfoPageCallback) OnToggleRallyInfoPageCallback(page);
}

void UIRallyInfoWarDetailsPage::OnClickCloseBtn() {
    // The callback runs while the window still exists; the unload comes after it.
    if (m_OnClickCloseBtn) m_OnClickCloseBtn();
    FlowMgr::instance->UnLoadScene(Scene::RallyInfo);
}

void UIRallyInfoWarDetailsPage::OnClickJoinRallyItem() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!UITroopInfoMain::instance || !m_RallyInfoWarItemInfo || !m_RallyInfoWarItemInfo->m_RallyInfo) return;
    RallyInfoMgr::Instance().JoinRallyByRallyInfo(m_RallyInfoWarItemInfo->m_RallyInfo, ObjectType::PLAYER_BASE,
                                                  Maybe<MarchObjectData>(), m_RallyInfoWarItemInfo->m_TargetID,
                                                  GetNode());
}

void UIRallyInfoWarDetailsPage::OnClickJoinReinforceItem() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!m_SelectReinforceInfo) return;
    m_SelectFreeGoInfo = ReinforceInfoMgr::Instance().DetectFreeGoInfo(*m_SelectReinforceInfo);
    // An empty order must not get past here, because SendTroopsToDefend reads the order's target
    // without a test of its own.
    if (!m_SelectFreeGoInfo) return;
    UIRallyInfoWarItem::SendTroopsToDefend(m_SelectFreeGoInfo, m_SelectReinforceInfo);
}

void UIRallyInfoWarDetailsPage::OnEnabled() {
    // The back key goes up to the list of wars, as the title's back button does; the close button closes the window.
    UIManager::Instance().AddUI(GetNode(), {this, &UIRallyInfoWarDetailsPage::OnClickBackBtn});
}

void UIRallyInfoWarDetailsPage::OnDisabled() {
    TouchBase::SwitchZoomAndCamMove(true);
    // Undoes the AddUI of OnEnabled for the same node, so that a hidden page no longer takes the
    // back key.
    UIManager::Instance().RemoveUI(GetNode(), false);
}
