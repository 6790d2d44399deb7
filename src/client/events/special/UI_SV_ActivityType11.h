#pragma once

#include <array>
#include <map>
#include <vector>

#include "client/events/special/UI_SV_ActivityTypeBase.h"

class TabButton;
class UI_SV_Activity_Tab;
class UniversalButton;
namespace ui {
class ScrollView;
class Slider;
}  // namespace ui

/// The page of a group of quest events: a day tab for each day, up to three member events of the chosen day as
/// mission tabs, their quests as rows, the group's progress, and a treasure that the ended group gives while it
/// collects its results, once a part of it is done.
class UI_SV_ActivityType11 : public UI_SV_ActivityTypeBase {
public:
    static constexpr int kDays = 5, kMissions = 3, kTreasureIcons = 3;
    static inline Ref<UI_SV_ActivityType11> instance;

    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override;
    void RefreshRedPoint() override;
    void RefreshAllRedPoints();

    void OnTabDayClick(int BtnIdx);
    void OnTabMissionClick(int BtnIdx);
    void OnMissionChange();
    bool IsInGetTreasuerRewardPeriod() const;
    static void OnRespGetRewardActivity(int result, int dropID);
    /// The quests of the chosen day and mission.
    const std::vector<int>* GetQuestList() const;
    /// Ready rewards first, then the quest window's order; quests the player has no record of go last.
    static void SortQuests(std::vector<int>& quests);

    int CurActiveDayTabIdx = 0;
    int CurActiveMissionTabIdx = 0;

private:
    void OnFixedStep() override;
    void InitDic();
    void RefreshDaysDone();
    void InitObj();
    void InitTable();
    void InitRankReward();
    void SetupTabDailyAvailable();
    void RefreshProgress();
    void RefreshRemainTime(bool bForce);
    void OnTreasureClick();
    int ChosenGroup() const;

    std::map<int, std::map<int, std::vector<int>>> m_QuestDic;
    std::array<Ref<UI_SV_Activity_Tab>, kDays> m_Tab_DayAy{};
    std::array<Ref<TabButton>, kMissions> m_Tab_MissionAy{};
    std::array<bool, kDays> m_TabDayAvailableAy{};
    Maybe<GroupActivityRewardRedPoint> m_RedPointData;
    Ref<ui::Label> m_Lbl_Received, m_Lbl_Progress, m_Lbl_ActivityRemainingTime;
    Ref<Node> m_Treasure_Light, m_Table_Treasure, m_TreasureTemplate, m_OriginalObj;
    Ref<ui::Slider> m_Sld_Progress;
    Ref<ui::ScrollView> m_Scrollview;
    Ref<ui::Table> m_Table;
    bool m_Bound = false;
};

/// One quest of a group event's page.
class UI_SV_ActivityType11_Content : public engine::Component {
public:
    void Setup(int aQuestID);
    void RefreshContent();
    static void OnRespQuestReward(int id, std::span<const int> gained);
    int CurQuestID = 0;

private:
    void OnFixedStep() override;
    void OnGoToBtnClick();
    void OnClickGetReward();

    Ref<ui::Label> m_Lbl_Title, m_Lbl_Counter, m_Lbl_Status;
    Ref<Node> m_Claim, m_RewardTemplate;
    Ref<UniversalButton> m_Btn;
    float WaitToSetupReward = 0;
};
