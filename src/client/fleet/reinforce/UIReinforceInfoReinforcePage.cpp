/*
 * Fills the reinforcement page for one record. The show mode and the target's type together choose
 * the title, the capacity item and one of two sections: the player's own troop for a base, or the
 * list of the team's troops. The record must be set first, because the later steps read it.
 * Capacity items are cloned on first need and reused. A click on join from either section turns
 * the record into an order, closes the window and opens the troop panel with that order.
 */
#include "client/fleet/reinforce/UIReinforceInfoReinforcePage.h"

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/UIReinforceInfoTroopMine.h"
#include "client/fleet/reinforce/capacity/UIReinforceInfoGuildBuildCapacityItem.h"
#include "client/fleet/reinforce/capacity/UIReinforceInfoManageCapacityItem.h"
#include "client/fleet/reinforce/capacity/UIReinforceInfoNormalCapacityItem.h"
#include "client/fleet/reinforce/capacity/UIReinforceInfoStarBuildCapacityItem.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/fleet/troops/details/UITroopDetailsMain.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/territory/GuildObjectIds.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIReinforceInfoReinforcePage);

namespace {

using Show = ReinforceInfoEnums::ReinforceShow;

constexpr TextId kReinforceTitle = 202001004;
constexpr TextId kManageTitle = 201030001;
constexpr TextId kConstructTitle = 202001007;
constexpr TextId kMiningTitle = 202001005;

// These targets have a capacity item of their own, but share the troop list with guild buildings.
bool IsStarBuilding(int type) {
    return type == ObjectType::STAR_CICLE || type == ObjectType::LEAGUE_GATE;
}

// The id is made from the target's map and coordinates. It is compared with the id of a destroyed
// building and names the target to the troop details, so both must use this one form.
int64_t KeyOf(const ReinforceInfo& reinforce) {
    return SysPluginGalaxy::MakeStaticMapObjId(reinforce.m_TargetMapID, reinforce.m_TargetMapX, reinforce.m_TargetMapY);
}

}  // namespace

void UIReinforceInfoReinforcePage::SetUp() {
    InitReinforcePage();
    InitTitleCtrl();
}

void UIReinforceInfoReinforcePage::InitReinforcePage() {
    // Only the prefabs are loaded here; `ShowItem` clones the one that the record calls for.
    m_ManageCapacityItemPrefab = LoadPart("UI/ReinforceInfo/ReinforceInfoManageCapacityItem");
    m_NormalCapacityItemPrefab = LoadPart("UI/ReinforceInfo/ReinforceInfoNormalCapacityItem");
    m_StarBuildCapacityItemPrefab = LoadPart("UI/ReinforceInfo/ReinforceInfoStarBuildCapacityItem");
    m_GuildBuildCapacityItemPrefab = LoadPart("UI/ReinforceInfo/ReinforceInfoGuildBuildCapacityItem");
    m_ReinforceItemObj = Find("ReinforceItem");
    m_TroopMineObj = Find("TroopMine");
    if (m_TroopMineObj) m_TroopMine = m_TroopMineObj->Find<UIReinforceInfoTroopMine>(".");
    m_TroopDetailsObj = Find("TroopDetails");
    if (m_TroopDetailsObj) m_TroopDetailsMain = m_TroopDetailsObj->Find<UITroopDetailsMain>(".");
}

void UIReinforceInfoReinforcePage::InitTitleCtrl() {
    m_TitleBgCtrl = Find<UITitleBgCtrl>("Static/TitleBg01");
    if (!m_TitleBgCtrl) return;
    m_TitleBgCtrl->SetActive(true);
    m_TitleBgCtrl->SetUp();
    // The back button is left without a handler; the close button carries the way out.
    m_TitleBgCtrl->RegisterOnClickBackBtnCallback(nullptr);
    m_TitleBgCtrl->RegisterOnClickCloseBtnCallback(Action<>(&UIReinforceInfoReinforcePage::OnClickCloseBtn));
    // Blank until `ToggleReinforceShow` knows the mode.
    m_TitleBgCtrl->SetTitleText("");
}

void UIReinforceInfoReinforcePage::OnEnabled() {
    // Bound to this object, so `OnDisabled` must remove the same pair, or the event would still
    // reach a hidden page.
    GalaxyGuildAreaManager::Instance().OnRecvDestroyGuildBuildingEvent +=
        {this, &UIReinforceInfoReinforcePage::OnRecvDestroyGuildBuilding};
    // The UI manager gets the same close handler as the title's button, so both ways out end in
    // the main scene.
    UIManager::Instance().AddUI(GetNode(), Action<>(&UIReinforceInfoReinforcePage::OnClickCloseBtn), false);
}

void UIReinforceInfoReinforcePage::OnDisabled() {
    GalaxyGuildAreaManager::Instance().OnRecvDestroyGuildBuildingEvent -=
        {this, &UIReinforceInfoReinforcePage::OnRecvDestroyGuildBuilding};
    // Zooming and moving the camera are switched on whichever way the page goes away.
    TouchBase::SwitchZoomAndCamMove(true);
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void UIReinforceInfoReinforcePage::OnRecvDestroyGuildBuilding(int64_t buildingID) {
    // Other buildings' destruction is ignored; only the loss of the target on show closes the
    // window.
    if (m_SelectReinforceInfo && buildingID == KeyOf(*m_SelectReinforceInfo)) OnClickCloseBtn();
}

void UIReinforceInfoReinforcePage::OnClickCloseBtn() {
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene(true);
}

void UIReinforceInfoReinforcePage::SetReinforceInfo(const Shared<ReinforceInfo>& reinforce) {
    // Stored before the toggle, which reads the target type from it.
    m_SelectReinforceInfo = reinforce;
    if (reinforce) ToggleReinforceShow(reinforce->m_ReinforceShow);
}

void UIReinforceInfoReinforcePage::ShowTitle(int textID) {
    if (m_TitleBgCtrl) m_TitleBgCtrl->SetTitleText(Format::GetTextData(textID));
}

// Chooses the visible section and title from the mode and, for `NORMAL`, the target's type. If
// either section node is missing, nothing changes, not even the title.
void UIReinforceInfoReinforcePage::ToggleReinforceShow(ReinforceShow show) {
    if (!m_TroopMineObj || !m_TroopDetailsObj) return;
    // Both nodes are set from one flag, so the two sections are never shown together by this call.
    const auto sections = [this](bool mine, int title) {
        m_TroopMineObj->SetActive(mine);
        m_TroopDetailsObj->SetActive(!mine);
        ShowTitle(title);
    };
    // Without a record the type is 0; the modes other than `NORMAL` do not look at it.
    const int type = m_SelectReinforceInfo ? m_SelectReinforceInfo->m_TargetObjType : 0;
    switch (show) {
        case Show::NORMAL:
            if (IsStarBuilding(type) || guild_object::IsBuildingType(type)) return sections(false, kReinforceTitle);
            if (type == ObjectType::PLAYER_BASE) return sections(true, kReinforceTitle);
            // Any other target keeps the sections and title as they stood.
            return;
        case Show::MANAGE: return sections(false, kManageTitle);
        case Show::CONSTRUCT: return sections(false, kConstructTitle);
        case Show::MINING: return sections(false, kMiningTitle);
        default: return;
    }
}

// Makes an item at most once and gives it the current record on each call. `made` and `item` are
// the caller's members, which is how the clone is found again next time.
template <class Item>
void UIReinforceInfoReinforcePage::ShowItem(const Ref<Node>& prefab, Ref<Node>& made, Ref<Item>& item) {
    if (!made) {
        // Nothing is stored here, so a later call can try again once the prefab and the parent are
        // there.
        if (!prefab || !m_ReinforceItemObj) return;
        made = prefab->Clone(m_ReinforceItemObj);
        PlaceUnder(made, nullptr);
        item = made->Find<Item>(".");
        // The clone stays in `made` even without its component, so later calls do not clone again
        // and stop at the test below.
        if (!item) return;
        item->SetUp();
    }
    if (!item) return;
    // The record comes before activation, so a reused item does not appear with the previous
    // target's data.
    item->SetReinforceInfo(m_SelectReinforceInfo);
    made->SetActive(true);
}

// Picks the capacity item, then fills the matching section. The types must agree with
// `ToggleReinforceShow`, which decides what is visible; otherwise the filled section would be the
// hidden one.
void UIReinforceInfoReinforcePage::DetectReinforcePage() {
    if (!m_SelectReinforceInfo) return;
    const int type = m_SelectReinforceInfo->m_TargetObjType;
    const Show show = m_SelectReinforceInfo->m_ReinforceShow;
    switch (show) {
        case Show::NORMAL:
            if (guild_object::IsBuildingType(type)) {
                ShowItem(m_GuildBuildCapacityItemPrefab, m_GuildBuildCapacityItemObj, m_GuildBuildCapacityItem);
                return SetTroopDetails(show);
            }
            if (IsStarBuilding(type)) {
                ShowItem(m_StarBuildCapacityItemPrefab, m_StarBuildCapacityItemObj, m_StarBuildCapacityItem);
                return SetTroopDetails(show);
            }
            // Whatever is neither a guild building nor a star building is treated like a player's
            // base: normal capacity and the own troop.
            ShowItem(m_NormalCapacityItemPrefab, m_NormalCapacityItemObj, m_NormalCapacityItem);
            return SetTroopMine();
        case Show::MANAGE:
            ShowItem(m_ManageCapacityItemPrefab, m_ManageCapacityItemObj, m_ManageCapacityItem);
            return SetTroopDetails(show);
        case Show::CONSTRUCT:
            // Construction applies to guild buildings alone; for another type the page is left as
            // it is.
            if (!guild_object::IsBuildingType(type)) return;
            ShowItem(m_GuildBuildCapacityItemPrefab, m_GuildBuildCapacityItemObj, m_GuildBuildCapacityItem);
            return SetTroopDetails(show);
        case Show::MINING:
            // Mining accepts a league planet only and borrows the guild building's capacity item.
            if (type != ObjectType::LEAGUE_PLANET) return;
            ShowItem(m_GuildBuildCapacityItemPrefab, m_GuildBuildCapacityItemObj, m_GuildBuildCapacityItem);
            return SetTroopDetails(show);
        default: return;
    }
}

void UIReinforceInfoReinforcePage::SetTroopDetails(ReinforceShow show) {
    if (!m_TroopDetailsMain) return;
    // Dereferenced untested: `DetectReinforcePage` has already returned when there is no record.
    const ReinforceInfo& reinforce = *m_SelectReinforceInfo;
    m_ReinforceID = reinforce.m_ReinforceID;
    m_TroopDetailsMain->SetUp();
    m_TroopDetailsMain->SetTroopDetailsScene(TroopDetailsEnums::TroopDetailsScene::REINFORCE);
    m_TroopDetailsMain->RegisterOnClickJoinReinforceCallback(
        {this, &UIReinforceInfoReinforcePage::OnClickJoinReinforceItem});
    m_TroopDetailsMain->RegisterSetUpReinforceInfoTroopDetails();
    // Last, because the scene and the callbacks it may use have to be in place before the team is
    // looked up.
    m_TroopDetailsMain->DetectReinforceInfo(m_ReinforceID, show, KeyOf(reinforce), reinforce.m_TargetObjType,
                                            reinforce.m_LeaderMovObjID);
}

void UIReinforceInfoReinforcePage::SetTroopMine() {
    // The section may be absent from the scene, and then the capacity item alone is shown.
    if (!m_TroopMine || !m_SelectReinforceInfo) return;
    m_ReinforceID = m_SelectReinforceInfo->m_ReinforceID;
    m_TroopMine->InitTroopMine();
    m_TroopMine->SetReinforceInfo(m_SelectReinforceInfo);
    m_TroopMine->RegisterOnClickJoinReinforceCallback({this, &UIReinforceInfoReinforcePage::OnClickJoinReinforceItem});
    // The section gets its record and join handler before it is asked to look up the team.
    m_TroopMine->DetectReinforceTroopMine(m_ReinforceID);
}

void UIReinforceInfoReinforcePage::OnClickJoinReinforceItem() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    m_SelectFreeGoInfo = ReinforceInfoMgr::DetectFreeGoInfo(m_SelectReinforceInfo);
    // The troop panel outlives this window, so it is set up by what runs after the window has closed.
    const Shared<FreeGoInfo> order = m_SelectFreeGoInfo;
    // Local shared copies keep the order and the record alive even if unloading the scenes
    // destroys this page and its members.
    const Shared<ReinforceInfo> reinforce = m_SelectReinforceInfo;
    if (FlowMgr::instance) {
        FlowMgr::instance->UnLoadScene(Scene::ReinforceInfo);
        FlowMgr::instance->UnLoadScene(Scene::GuildMain);
    }
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    // Without a troop panel the window still closes, and the order is dropped.
    if (!panel) return;
    // Order and target go in before the panel is shown and its list built, so the list starts out
    // with the team to join.
    panel->SetFreeGoInfo(order);
    panel->SetReinforceInfo(reinforce);
    panel->ShowTroopInfoMain(true);
    panel->SetTroopListEvent(TroopInfoEnums::TroopListEvent::REINFORCE);
    panel->ShowTroopInfoList(TroopInfoEnums::IconTroopType::TROOP);
}
