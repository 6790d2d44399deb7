#pragma once

#include "client/events/special/UI_SV_ActivityListPage.h"

/// The page of a designate activity: one row per quest, whose reward is claimed here once the quest is done. On a
/// schedule of type 0 the page shows no times, and its tab goes once every quest is complete.
class UI_SV_ActivityType04 : public UI_SV_ActivityListPage {
public:
    static inline Ref<UI_SV_ActivityType04> instance;

    void EnterPage(const ActivityData& aData) override;
    /// Quests whose reward is ready.
    static int GetRewardRedPoint(int aActivityID);
    /// Whether the tab is to go: a schedule of type 0 and every known quest complete.
    static bool CheckCompleted(int aActivityID);
    void OnGetReward(int idx);
    static void OnRespGetRewardActivity(int result, int dropID);
    /// The positions in the quest list of its positive entries.
    static std::vector<int> Positions(const ActivityData& data) { return PositivePositions(data.m_ConditionType); }

protected:
    int FilingKey() const override { return CurActivityData->m_ActGroupID; }
    std::vector<int> ListEntries() const override { return Positions(*CurActivityData); }
    void InitObjExtra() override;
    void AddRow(int k, int entry) override;
    void RefreshRows() override;
};

/// One quest of a designate activity.
class UI_SV_ActivityType04_Content : public engine::Component {
public:
    void Setup(const ActivityData& aData, int conditionIdx);
    void Refresh();
    int Index() const { return m_Index; }

private:
    void OnGetRewardClick();
    void OnGoToBtnClick();

    MissionRowParts m_Parts;
    ActivityData CurActivityData;
    int m_Index = 0;
};
