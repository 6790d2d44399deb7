/*
 * Fills a scrolled table with rows cloned from prefabs, chosen by whether the player already has a
 * troop in the team. DetectReinforceTroopMine makes the choice: a non-member's rows are made at
 * once, while a member's wait for the troop group that ReinforceInfoMgr passes to
 * JoinedReinforceItem. A one-second tween runs SyncTeam, which asks for the members' ships and
 * unloads the scene once a member's own troop is gone. InitTroopMine, the record and the join
 * callback must come before the detection, which otherwise returns early or makes no rows.
 */
#include "client/fleet/reinforce/UIReinforceInfoTroopMine.h"

#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIReinforceInfoTroopMine);

namespace {

using engine::Tween;
using engine::Tweens;

constexpr TextId kJoinOrLeave = 201030004;
constexpr TextId kTeamFull = 201030005;
/// The rows settle over a second as their parts take their sizes.
constexpr int kRelayouts = 100;
constexpr float kRelayoutEvery = 0.01f;

}  // namespace

void UIReinforceInfoTroopMine::InitTroopMine() {
    m_TapToJoinItemPrefab = LoadPart("UI/TroopDetails/TroopDetailsTapToJoinItem");
    m_MsgItemPrefab = LoadPart("UI/TroopDetails/TroopDetailsMsgItem1");
    m_ExpandItemPrefab = LoadPart("UI/TroopDetails/TroopDetailsExpandItem");
    // The part names count from 1 and the array from 0, so index 0 holds TroopDetailsSubItem1 and
    // index 4 holds TroopDetailsSubItem5.
    for (int i = 0; i < 5; ++i)
        m_SubItemPrefabs[i] = LoadPart("UI/TroopDetails/TroopDetailsSubItem" + std::to_string(i + 1));
    m_ReinforceTable = Find<ui::Table>("ScrollView/Table");
}

// Makes a row once: `made` is the caller's own member, and while it is set, or when the prefab or
// table is missing, the answer is null. Callers take null as a reason to skip the row's setup, so
// a repeated call neither doubles a row nor registers its callbacks again.
Ref<Node> UIReinforceInfoTroopMine::MakeRow(Ref<Node>& made, const Ref<Node>& prefab) {
    if (made || !prefab || !m_ReinforceTable) return nullptr;
    made = prefab->Clone(m_ReinforceTable->GetNode());
    PlaceUnder(made, nullptr);
    made->SetActive(true);
    return made;
}

void UIReinforceInfoTroopMine::Relayout() {
    if (m_ReinforceTable) m_ReinforceTable->Reposition();
}

void UIReinforceInfoTroopMine::DetectReinforceTroopMine(int reinforceID) {
    if (!OnClickJoinReinforceCallback || !m_ReinforceInfo) return;
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    std::vector<int64_t> marches;
    m_IsReinforceJoiner = reinforcements.IsMineJoinReinforce(reinforceID, true, m_ReinforceInfo->m_TargetID,
                                                             m_ReinforceInfo->m_TargetObjType,
                                                             m_ReinforceInfo->m_LeaderMovObjID, marches);
    TroopDetailsMgr& details = TroopDetailsMgr::Instance();
    details.SetCurrIsRallyOrReinforce(TroopDetailsEnums::TroopDetailsScene::REINFORCE);
    details.RegistRallyAndSupportMemberShip();
    m_ReinforceID = reinforceID;
    m_MovObjIDs = marches;
    // Detection may run again, so the tween under this id is killed first and one sync runs at a
    // time.
    Tweens::Kill(kSyncID);
    Tween::Every(1, {this, &UIReinforceInfoTroopMine::SyncTeam}).Id(kSyncID);
    // A member's rows need the troop's data, so they are left to the callback, and neither the
    // join row nor the full-team message is made here.
    if (m_IsReinforceJoiner) {
        ReinforceInfoMgr::RegisterOnShowJoinedReinforceItem({this, &UIReinforceInfoTroopMine::JoinedReinforceItem});
        return;
    }
    // A full team gets the message row alone; one with room gets the join row and, below it, the
    // message.
    const bool full = ReinforceInfoMgr::IsFullReinforce(reinforceID);
    if (!full && MakeRow(m_TapToJoinItemObj, m_TapToJoinItemPrefab)) {
        m_TapToJoinItem = m_TapToJoinItemObj->Find<UITroopDetailsTapToJoinItem>(".");
        m_TapToJoinItem->SetUpTapToJoinItem();
        m_TapToJoinItem->RegisterOnClickTapToJoinItemCallback(OnClickJoinReinforceCallback);
    }
    if (MakeRow(m_MsgItemObj, m_MsgItemPrefab)) {
        m_MsgItem = m_MsgItemObj->Find<UITroopDetailsMsgItem>(".");
        m_MsgItem->SetUpMsgItem();
        m_MsgItem->SetMsgLabel(full ? kTeamFull : kJoinOrLeave);
    }
    Relayout();
}

void UIReinforceInfoTroopMine::SyncTeam() {
    // The player's troop has left the team, by recall, defeat or the host's order: its row has nothing to show.
    if (m_IsReinforceJoiner && !ReinforceInfoMgr::Instance().IsMineJoinReinforce(
                                   m_ReinforceID, m_ReinforceInfo->m_TargetID, m_ReinforceInfo->m_TargetObjType)) {
        // The troop's departure is the answer a recall waits for, so the wait ends here along with
        // the sync, before the scene is unloaded.
        Tweens::Kill(kSyncID);
        m_Recall.End();
        return TroopDetailsMgr::UnloadReinforceScene();
    }
    // These are the march ids gathered at detection; with none there is nothing to ask for.
    if (!m_MovObjIDs.empty())
        TroopDetailsMgr::SynSupportMemberShip(m_ReinforceID, static_cast<int>(m_MovObjIDs.size()), m_MovObjIDs);
}

void UIReinforceInfoTroopMine::JoinedReinforceItem(TroopDetailsGroup group) {
    // The unit is read below for its height, so a group without one is ignored.
    if (!group.m_TroopDetailsUnit) return;
    m_TroopDetailsGroup = group;
    if (MakeRow(m_ExpandItemObj, m_ExpandItemPrefab)) {
        m_ExpandItem = m_ExpandItemObj->Find<UITroopDetailsExpandItem>(".");
        m_ExpandItem->SetUpExpandItem();
        m_ExpandItem->SetExpandItemUseIn(TroopDetailsEnums::ExpandItemUseIn::NORMAL_REINFORCE);
        m_ExpandItem->SetTroopDetailsGroup(group);
        m_ExpandItem->RegisterOnRefreshTroopMineCallback({this, &UIReinforceInfoTroopMine::GoHome});
    }
    // The height picks one of the five prefabs and is held to their indices: 7 gives index 4, and
    // -1 gives index 0.
    const int height = static_cast<int>(group.m_TroopDetailsUnit->m_TroopDetailsSubItemHeight);
    if (MakeRow(m_SubItemObj, m_SubItemPrefabs[std::clamp(height, 0, 4)])) {
        // The detail row starts hidden; the expand row, made before it, shows and hides it through
        // ShowSubItem.
        m_SubItemObj->SetActive(false);
        m_SubItem = m_SubItemObj->Find<UITroopDetailsSubItem>(".");
        m_SubItem->SetUp();
        m_SubItem->SetTroopDetailsUnit(group.m_TroopDetailsUnit);
        if (m_ExpandItem) m_ExpandItem->RegisterOnShowSubItemCallback({this, &UIReinforceInfoTroopMine::ShowSubItem});
    }
    if (MakeRow(m_MsgItemObj, m_MsgItemPrefab)) {
        m_MsgItem = m_MsgItemObj->Find<UITroopDetailsMsgItem>(".");
        m_MsgItem->SetUpMsgItem();
        m_MsgItem->SetMsgLabel(kJoinOrLeave);
    }
    Relayout();
    Tween::Sequence().Call({this, &UIReinforceInfoTroopMine::Relayout}).Wait(kRelayoutEvery).Loops(kRelayouts);
}

void UIReinforceInfoTroopMine::ShowSubItem(bool shown) {
    if (m_SubItemObj) m_SubItemObj->SetActive(shown);
    // The unit is set again from the kept group at each opening, so the row shows the group
    // received last.
    if (shown && m_SubItem && m_TroopDetailsGroup)
        m_SubItem->SetTroopDetailsUnit(m_TroopDetailsGroup->m_TroopDetailsUnit);
    Relayout();
}

void UIReinforceInfoTroopMine::GoHome(int64_t marchID, int) {
    // A second tap while a recall is awaited is ignored, which keeps one order on its way.
    if (m_Recall.Awaited() > 0) return;
    // The section stays until the troop has left the team (`SyncTeam`), so that a recall that the core refuses or the
    // lost connection takes is not taken for one that went.
    m_Recall.Start(true);
    s_Recalling = this;
    // When the order is not accepted for sending, the wait just started is ended at once, and the
    // button can be used again.
    if (!GalaxyMain::SetFreeGoInHome(marchID)) m_Recall.EndLast();
}

// The notice may concern some other request, so nothing happens unless a section is remembered and
// still awaits its recall. The result code plays no part.
void UIReinforceInfoTroopMine::OnRefused(int) {
    const Ref<UIReinforceInfoTroopMine> section = s_Recalling;
    if (!section || section->m_Recall.Awaited() == 0) return;
    section->m_Recall.EndOne();
}

// Cuts both ways by which calls reach this section from outside: the sync tween and the manager's
// callback.
void UIReinforceInfoTroopMine::OnDisabled() {
    Tweens::Kill(kSyncID);
    ReinforceInfoMgr::RegisterOnShowJoinedReinforceItem(nullptr);
}
