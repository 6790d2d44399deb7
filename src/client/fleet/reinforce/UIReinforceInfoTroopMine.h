#pragma once

#include <vector>

#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Table;
}
class UITroopDetailsExpandItem;
class UITroopDetailsMsgItem;
class UITroopDetailsSubItem;
class UITroopDetailsTapToJoinItem;

/// The player's own place in a team at a base: a row to tap to join, or the own troop with its ships and a button
/// to call it home, or word that the team is full. While it shows, it asks the core every second to bring the
/// members' ships up to date. A recall waits under the network-wait veil: the section closes once the troop has left
/// the team, and a refused recall leaves it open, its button offering the recall again.
class UIReinforceInfoTroopMine : public engine::Component {
public:
    static constexpr const char* kSyncID = "Sequence2";

    void SetUp() { InitTroopMine(); }
    void InitTroopMine();
    void SetReinforceInfo(const Shared<ReinforceInfo>& reinforce) { m_ReinforceInfo = reinforce; }
    void RegisterOnClickJoinReinforceCallback(Action<> callback) { OnClickJoinReinforceCallback = callback; }
    void SetFreeGoInfo(const Shared<FreeGoInfo>& order) { m_SelectFreeGoInfo = order; }
    void DetectReinforceTroopMine(int reinforceID);
    bool IsReinforceJoiner() const { return m_IsReinforceJoiner; }
    /// The core's error notice, the only answer of a refused recall.
    static void OnRefused(int result);

private:
    void OnDisabled() override;
    /// Once a second while the section shows.
    void SyncTeam();
    void JoinedReinforceItem(TroopDetailsGroup group);
    void ShowSubItem(bool shown);
    /// Calls the own troop home.
    void GoHome(int64_t marchID, int reinforceID);
    Ref<Node> MakeRow(Ref<Node>& made, const Ref<Node>& prefab);
    void Relayout();

    Ref<Node> m_TapToJoinItemPrefab, m_MsgItemPrefab, m_ExpandItemPrefab;
    Ref<Node> m_SubItemPrefabs[5];
    Ref<Node> m_TapToJoinItemObj, m_MsgItemObj, m_ExpandItemObj, m_SubItemObj;
    Ref<UITroopDetailsTapToJoinItem> m_TapToJoinItem;
    Ref<UITroopDetailsMsgItem> m_MsgItem;
    Ref<UITroopDetailsExpandItem> m_ExpandItem;
    Ref<UITroopDetailsSubItem> m_SubItem;
    Ref<ui::Table> m_ReinforceTable;
    Shared<ReinforceInfo> m_ReinforceInfo;
    bool m_IsReinforceJoiner = false;
    int m_ReinforceID = 0;
    std::vector<int64_t> m_MovObjIDs;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    Maybe<TroopDetailsGroup> m_TroopDetailsGroup;
    Action<> OnClickJoinReinforceCallback;
    /// The recall on its way, whose answer is the troop leaving the team, or the error notice.
    TimeoutManager::Waits m_Recall;
    /// The section whose recall is on its way, for the error notice, which names no request.
    static inline Ref<UIReinforceInfoTroopMine> s_Recalling;
};
