#pragma once

#include <string>
#include <vector>

#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"
#include "platform/tween/Tween.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class ButtonEvent;
class Lord_Head;
class UITroopInfoIconHero;
class UITroopInfoIconPairHero;

/// One member troop of a rally or a reinforcement team: portrait, name, captains, ships, march state, and the
/// buttons the viewing player may use on it (kick, leave or recall; open the ship row; hand over the lead). In a list
/// it asks the list to rebuild when what it shows changes; the reinforcement window uses one directly for the
/// player's own troop. Every frame it re-reads the portrait, the march state and the back button; every second the
/// ship total, from the groups of `TroopDetailsMgr` whose player or march is still its own.
class UITroopDetailsExpandItem : public InfiniteItem2 {
public:
    using ExpandItemUseIn = TroopDetailsEnums::ExpandItemUseIn;
    using ReinforceShow = ReinforceInfoEnums::ReinforceShow;
    using RallyStatus = RallyInfoEnums::RallyStatus;

    /// The list's entry is a `Shared<Data>`, which the row changes.
    struct Data {
        int32_t m_ID = 0;
        int32_t m_GroupIndex = 0;
        int64_t m_PlayerID = 0;
        std::string m_PlayerName;
        int64_t m_LeaderID = 0;
        bool m_IsLeader = false;
        int32_t m_Hero1ID = 0, m_Hero1Lv = 0;
        std::string m_Hero1Name;
        int32_t m_Hero2ID = 0, m_Hero2Lv = 0;
        std::string m_Hero2Name;
        int32_t m_ShipCount = 0;
        ExpandItemUseIn m_ExpandItemUseIn = ExpandItemUseIn::NULL_;
        ReinforceShow m_ReinforceShow = ReinforceShow::NULL_;
        Shared<RallyInfoTimeCtrl> m_RallyTimeCtrl;
        Shared<ReinforceInfoTimeCtrl> m_ReinforceInfoTimeCtrl;
        int64_t m_MovObjID = 0;
        int64_t m_ObjID = 0;
        uint8_t m_ObjType = 0;
        int32_t m_MoveState = 0;
        int32_t m_MoveTime = 0;
        int32_t m_CreateTime = 0;
        /// The row shows its ship row.
        bool m_IsExpand = false;
        bool m_IsRemove = false;
        /// Run after a kick or a leader change has been answered.
        Action<> m_RefreshTroopDetailsGroupMapCallback;
    };
    static constexpr const char* kReinforcePollID = "DetectTroopDetailsExpandItemReinforceShipCount";
    static constexpr const char* kRallyPollID = "DetectTroopDetailsExpandItemRallyShipCount";

    void SetUp() override;
    void InitExpandItem();
    void SetUpExpandItem() { InitExpandItem(); }
    void SetExpandItemUseIn(ExpandItemUseIn useIn) { m_ExpandItemUseIn = useIn; }
    /// For the player's own troop, outside the list.
    void SetTroopDetailsGroup(const TroopDetailsGroup& group);
    /// The march, then the team: the own-troop view orders that march home.
    void RegisterOnRefreshTroopMineCallback(Action<int64_t, int> callback) { OnRefreshTroopMineCallback = callback; }
    void RegisterOnShowSubItemCallback(Action<bool> callback) { OnShowSubItemCallback = callback; }
    void RegisterOnClickBackBtnCallback(Action<> callback) { OnClickBackBtnCallback = callback; }
    void DetectExpandItemBtns();
    void SetExpandItem(const Shared<Data>& data);
    void DetectFullRallyStatus();
    void DetectArriveStatus();
    void RefreshChangeLeaderOverrideAllDataChange(int64_t userID, bool isLeader);
    /// The answer to a kick or a leader change: 1 or 2.
    void RefreshReinforceOverrideAllDataChange(int reinforceID, int command);
    /// The quit notice after a kick: only that rally's and that member's.
    void RefreshOverrideAllDataChange(int64_t rallyID, int64_t userID);
    void RefreshRallyMemberShipInfoOverrideAllDataChange(int rallyID);
    void CheckIsCurrShowHint();
    static void OnRespQueryLordDetail();
    const Shared<Data>& GetData() const { return m_Data; }

private:
    void OnDataChange();
    /// Takes the data to show, with its kind of row and the buttons' actions.
    void ObjectToData(const Shared<Data>& entry);
    /// The own troop's group as row data, with no list to refresh.
    static Shared<Data> ChangeTroopDetailsGroupToData(const TroopDetailsGroup& group);
    void OnFrame() override;
    void OnDisabled() override;

    void SetShowLeaderIcon();
    void SetIconLord();
    void DetectIcon();
    void SetHeroInfoLabel();
    void DetectIconHero();
    void StartShipCountPoll();
    void PollReinforceShipCount(Shared<Data> started);
    void PollRallyShipCount(Shared<Data> started);
    void SetShipCountLabel(int count);
    void SetShowBackBtn();
    void SetShowExpandBtn();
    void SetShowChangeLeaderBtn();
    void SetShowMiningProgress();
    void SetRepeat();
    void CancelRepeats();
    void SetStayTime();
    void SetGuildCoin();
    void RepeatToSetTimeAndGuildIcon();
    void RepeatToSetProgressBar();
    void RefreshReinforceMovObjInfo();
    void SetArriveHintLabel(const std::string& text);
    std::string MarchText(bool arrived, bool marching, uint32_t remain, bool mining) const;
    void RequestRebuild();

    void OnClickRallyBackBtn();
    void OnClickManageReinforceBackBtn();
    void OnClickNormalBackBtn();
    void OnClickOverrideExpandBtn();
    void OnClickNormalExpandBtn();
    void OnClickChangeLeaderBtn();
    void DetectChangeLeader();
    void KickRallyMember();
    void KickReinforceMember();
    /// Plays the sound and closes the hint; false without data.
    bool BeginClick(bool closeHint = true);

    Ref<Node> m_LeaderIconObj, m_HeadObj, m_IconLordObj;
    Ref<Lord_Head> m_IconLord;
    int m_ShownLordID = 0;
    Ref<ui::Label> m_PlayerNameLabel, m_HeroInfoLabel, m_ShipCountLabel, m_ArriveHintLabel;
    Ref<Node> m_OneHeroObj, m_IconHeroObj, m_TwoHeroObj, m_IconPairHeroObj;
    Ref<UITroopInfoIconHero> m_IconHero;
    Ref<UITroopInfoIconPairHero> m_IconPairHero;
    Ref<Node> m_BackBtn1Obj, m_BackBtn2Obj;
    Ref<ButtonEvent> m_BackBtn;
    Ref<Node> m_ExpandBtnObj, m_ExpandIcon;
    Ref<ButtonEvent> m_ExpandBtn;
    Ref<Node> m_ChangeLeaderBtnObj;
    Ref<ButtonEvent> m_ChangeLeaderBtn;
    Ref<Node> m_GuildCointObj, m_StayTimeObj, m_ProgressBarObj;
    Ref<Node> m_HintChangeLeaderItemPrefabObj;
    std::vector<Ref<Node>> m_HintObjArr;

    Shared<Data> m_Data;
    Shared<Data> m_PrevData;
    ExpandItemUseIn m_ExpandItemUseIn = ExpandItemUseIn::NULL_;
    Maybe<TroopDetailsGroup> m_TroopDetailsGroup;
    RallyStatus m_CurrFullRallyStatus = RallyStatus::NULL_;
    RallyStatus m_CurrTroopRallyStatus = RallyStatus::NULL_;
    ReinforceInfoEnums::ReinforceStatus m_CurrReinforceStatus = ReinforceInfoEnums::ReinforceStatus::NULL_;
    uint32_t m_RemainTime = 0;
    bool m_IsCountDown = false;
    Maybe<RallyInfo> m_SelectRallyInfo;
    Maybe<GuildAttackByInfo> m_SelectGuildAttackByInfo;
    uint32_t m_StaySecond = 0;
    int64_t m_PlayerID = 0, m_ObjectID = 0;
    Action<> OnClickBackBtnCallback;
    Action<bool> OnShowSubItemCallback;
    Action<int64_t, int> OnRefreshTroopMineCallback;
    engine::Tween m_ShipCountPoll;
};
