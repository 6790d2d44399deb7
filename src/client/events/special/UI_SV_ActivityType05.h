#pragma once

#include "client/events/special/UI_SV_ActivityListPage.h"
#include "platform/base/Task.h"

/// The page of a daily check-in: one row per day, built one a frame behind the wait veil, then scrolled to the
/// first day not taken.
class UI_SV_ActivityType05 : public UI_SV_ActivityListPage {
public:
    static inline Ref<UI_SV_ActivityType05> instance;

    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override;
    /// 1 when the day after the last one taken can be claimed now.
    static int GetRewardRedPoint(int aActivityID);
    void OnGetReward(int day);
    static void OnRespGetRewardActivity(int result, int dropID);
    static std::vector<int> DayRows(const ActivityData& data);
    /// Draws each day's row anew from the core.
    void RefreshRows() override;

protected:
    int FilingKey() const override { return CurActivityData->m_CheckInGroup; }
    int ReadingKey() const override { return CurActivityData->m_CheckInGroup; }
    std::vector<int> ListEntries() const override { return DayRows(*CurActivityData); }
    void InitTable() override;
    void AddRow(int k, int entry) override;

private:
    Task SetTable();
    /// -1 while no rows are being built.
    int InitIndex = -1;
};

/// One day of a check-in.
class UI_SV_ActivityType05_Content : public engine::Component {
public:
    void Setup(const ActivityData& aData, int checkinDayIdx);
    void Refresh();

private:
    void OnGetRewardClick();
    void OnNotYetDueClick();

    MissionRowParts m_Parts;
    ActivityData CurActivityData;
    int m_Index = 0;
};
