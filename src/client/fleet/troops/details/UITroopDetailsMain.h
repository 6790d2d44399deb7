#pragma once

#include <any>
#include <array>
#include <map>
#include <vector>

#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}
class InfiniteScrollView2;

/// Who takes part in one rally, in the defence of a member under a rally attack, or in one reinforcement team: a
/// recycling list of a tap-to-join row, a message row and one member row per troop, each opened member row followed by
/// its ships. While it shows, it asks the core every second to bring the members' ships up to date.
///
/// A hosting page calls `SetUp`, `SetTroopDetailsScene` and registers its join action, then starts a rally with
/// `DetectRallyInfo` and `SetUpRallyInfoTroopDetails`, or a team with `RegisterSetUpReinforceInfoTroopDetails` and
/// `DetectReinforceInfo`, whose rows follow when the core has answered.
class UITroopDetailsMain : public engine::Component {
public:
    using TroopDetailsScene = TroopDetailsEnums::TroopDetailsScene;
    using ReinforceShow = ReinforceInfoEnums::ReinforceShow;
    using Groups = std::map<int, TroopDetailsGroup>;

    void SetUp();
    void SetTroopDetailsScene(TroopDetailsScene scene) { m_CurrTroopDetailsScene = scene; }
    void RegisterOnClickJoinRallyCallback(Action<> callback) { OnClickJoinRallyCallback = callback; }
    void RegisterOnClickJoinReinforceCallback(Action<> callback) { OnClickJoinReinforceCallback = callback; }
    void RegisterSetUpReinforceInfoTroopDetails();
    void DetectRallyInfo(int rallyID);
    void SetUpRallyInfoTroopDetails(int rallyID);
    void DetectReinforceInfo(int reinforceID, ReinforceShow reinforceShow, int64_t objID, uint8_t objType,
                             int64_t leaderMovObjID);
    void SetUpReinforceInfoTroopDetails(int reinforceID, ReinforceShow reinforceShow);
    void DetectReinforceMsgItem();
    void Clear();
    static void OnRespQueryLordDetail();

    /// What the list holds now, for tests and the hosting page.
    const std::vector<std::any>& GetDataList() const { return m_DataList; }
    const std::vector<int>& GetPoolIDList() const { return m_PoolIDList; }

    static constexpr const char* kRallySyncID = "DetectRallyInfo";
    static constexpr const char* kReinforceSyncID = "DetectReinforceInfo";
    static constexpr const char* kRallyRecheckID = "CheckIsRallyOverLimitTime";

private:
    enum Pool { TAP_TO_JOIN, MSG_1, MSG_2, EXPAND, SUB_1, SUB_2, SUB_3, SUB_4, SUB_5, POOL_COUNT };

    void OnDisabled() override;
    void InitTroopDetails();
    void InitInfiniteScrollView();
    void InitRegister();
    void GenerateSubItems();
    void GenerateTroopDetailsGroup();
    void AddRallyHeadRows();
    void AddReinforceHeadRows();
    void AddBeRallyHeadRows();
    void ShowInList(int startIndex);
    void RecheckRally();
    /// Brings the ship row of the member row just opened into view.
    void RevealOpened();
    void LoadTeam();
    /// Once a second while a team shows.
    void SyncTeam();
    void OnRequestAllDataChange(std::any data, int dataIndex);
    void QueryLordDetails();

    void AddTapToJoinItem(std::any data);
    void AddMsgItem(std::any data, TroopDetailsEnums::TroopDetailsMsgItemHeight height);
    void AddExpandItem(std::any data);
    void AddSubItem(std::any data, TroopDetailsEnums::TroopDetailsSubItemHeight height);
    void Add(std::any data, int pool);
    /// The tap-to-join row is always the first.
    void RemoveTapToJoinItem(const std::any& data);

    /// The row templates and their pools, in the order of `Pool`.
    std::array<Ref<Node>*, POOL_COUNT> Prefabs();
    std::array<int*, POOL_COUNT> PoolIDs();
    int PoolID(int pool);

    Ref<InfiniteScrollView2> m_InfiniteScrollView;
    Ref<Node> m_TroopDetailsTapToJoinItemPrefabObj, m_TroopDetailsMsgItem1PrefabObj, m_TroopDetailsMsgItem2PrefabObj,
        m_TroopDetailsExpandItemPrefabObj, m_TroopDetailsSubItem1PrefabObj, m_TroopDetailsSubItem2PrefabObj,
        m_TroopDetailsSubItem3PrefabObj, m_TroopDetailsSubItem4PrefabObj, m_TroopDetailsSubItem5PrefabObj;
    int m_TapToJoinItemPoolID = 0, m_MsgItem1PoolID = 0, m_MsgItem2PoolID = 0, m_ExpandItemPoolID = 0,
        m_SubItem1PoolID = 0, m_SubItem2PoolID = 0, m_SubItem3PoolID = 0, m_SubItem4PoolID = 0, m_SubItem5PoolID = 0;
    Ref<Node> m_HintObj;
    Ref<ui::Label> m_HintLabel;
    std::vector<std::any> m_DataList;
    std::vector<int> m_PoolIDList;
    std::map<int, bool> m_ExpandStatusMap;
    bool m_IsExpandStatus = true;
    Maybe<Groups> m_TroopDetailsGroupMap = Groups{};
    TroopDetailsScene m_CurrTroopDetailsScene = TroopDetailsScene::NULL_;
    ReinforceShow m_ReinforceShow = ReinforceShow::NORMAL;
    int64_t m_TargetObjID = 0;
    uint8_t m_TargetObjType = 0;
    int64_t m_LeaderMovObjID = 0;
    int m_RallyID = 0, m_RallyMemberCount = 0;
    /// The entry of the ship row that a member row just opened, until the list has shown it; -1 for none.
    int m_OpenedIndex = -1;
    Maybe<RallyInfo> m_SelectRallyInfo;
    /// Kept for the rally's ships; the rows read them from the groups.
    std::vector<RallyMemberShipInfo> m_RallyMemberShipInfoList;
    bool m_IsRallyCreator = false, m_IsRallyJoiner = false, m_IsRallyFull = false, m_IsRallyInWaitTime = false;
    int m_ReinforceID = 0, m_ReinforceMemberCount = 0;
    /// The members at the last load.
    int m_LoadedMemberCount = 0;
    bool m_IsReinforceJoiner = false, m_IsReinforceJoinMoreTimes = false, m_IsBeRallyPlayer = false;
    bool m_IsShowReinforceMsg = false;
    std::vector<int64_t> m_MovObjIDs;
    Action<> OnClickJoinRallyCallback, OnClickJoinReinforceCallback;
};
