#pragma once

#include "client/events/special/UI_SV_ActivityListPage.h"

/// The page of a score activity: one row per positive threshold, claimable once the score reaches it, and a button
/// to the activity's ranking.
class UI_SV_ActivityType03 : public UI_SV_ActivityListPage {
public:
    static inline Ref<UI_SV_ActivityType03> instance;

    void EnterPage(const ActivityData& aData) override;
    /// Reached thresholds whose reward is not taken.
    static int GetRewardRedPoint(int aActivityID);
    void OnGetReward(int idx);
    static void OnRespGetRewardActivity(int result, int dropID);
    /// The positions of the positive thresholds; row k shows the one stored at k.
    static std::vector<int> Positions(const ActivityData& data) { return PositivePositions(data.m_Integral); }

protected:
    int FilingKey() const override { return CurActivityData->m_ActGroupID; }
    std::vector<int> ListEntries() const override { return Positions(*CurActivityData); }
    void InitObjExtra() override;
    void AddRow(int k, int entry) override;
    void RefreshRows() override;
    void OnInfoClick(Ref<Node> obj) override { UI_SV_ActivityTypeBase::OnInfoClick(obj); }
    void OnRankClick();

private:
    bool m_Bound = false;
};

/// One threshold of a score activity.
class UI_SV_ActivityType03_Content : public engine::Component {
public:
    void Setup(const ActivityData& aData, int integralIdx, int gotoRef);
    void Refresh();
    int IntegralIdx() const { return m_IntegralIdx; }

private:
    void OnGetRewardClick();
    void OnGoToBtnClick();

    MissionRowParts m_Parts;
    ActivityData CurActivityData;
    int m_IntegralIdx = 0;
    int m_GotoRef = 0;
};
