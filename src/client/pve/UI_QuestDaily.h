#pragma once

#include <vector>

#include "client/pve/UI_QuestMgr.h"
#include "platform/scene/Component.h"

class InfiniteScrollView;
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// A score mark on the daily bar: grey below it, orange once the day's score reaches it.
class UIDQ_ActivityProgressRate : public engine::Component {
public:
    enum State { Disable, Awake, Idle };
    void Setup(int index);
    void SetupStatus(State state);
    int Threshold() const { return m_ObjProgressRate; }

private:
    Ref<ui::Sprite> m_Bg, m_Fg;
    Ref<ui::Label> m_LblProgressRate;
    int m_ObjIdx = -1;
    int m_ObjProgressRate = 0;
};

/// A daily chest: counting below its score, glowing once reached, marked once taken.
class UIDQ_RewardBtn : public engine::Component {
public:
    void Setup(int index);
    void OnClick(Ref<Node> tapped = nullptr);
    void ShowRewordInfo(int state);
    int CurBtnState() const { return m_CurBtnState; }

private:
    Ref<Node> m_RewardIcon, m_Obj_Receiv, m_Obj_Treasure_Light;
    Ref<ui::Label> m_Lbl_Receiv;
    int m_BtnIdx = -1;
    int m_CurBtnState = QuestInfo::STATE_COUNTING;
};

/// The daily tab: the day's score with its bar, five marks and five chests, the time to the reset, and the open
/// daily quests with one claim-all button.
class UI_QuestDaily : public engine::Component {
public:
    static constexpr int kSteps = 5;
    static inline Ref<UI_QuestDaily> instance;

    void ShowPage(bool bShow, bool bRefreshData);
    void InitObjs();
    void RefreshDQ_RewardBtn();
    void OnGainAllReward(Ref<Node> tapped = nullptr);
    static void GetDailyTargetRewardCB(int step);
    void UpdateRefreshTime();
    bool IsPageShow() const { return bCurOpenStatus; }
    static int DailyTargetScore();

    const std::vector<UI_QuestMgr::QuestContentData>& Listed() const { return m_DQ_List; }
    const std::vector<Ref<UIDQ_RewardBtn>>& Chests() const { return m_UIDQ_RewardBtnsAy; }
    const std::vector<Ref<UIDQ_ActivityProgressRate>>& Marks() const { return m_UIDQ_ActivityProgressRates; }

private:
    void OnFixedStep() override { UpdateRefreshTime(); }
    void OnDestroyed() override;

    Ref<Node> objRoot;
    Ref<ui::Label> m_Lbl_DQ_Activity, m_Lbl_DQ_RefreshTime;
    Ref<Node> m_Grid_DQ_Reward_Btn, m_Grid_DQ_ActivityProgressRate;
    std::vector<Ref<UIDQ_RewardBtn>> m_UIDQ_RewardBtnsAy;
    std::vector<Ref<UIDQ_ActivityProgressRate>> m_UIDQ_ActivityProgressRates;
    Ref<ui::ProgressBar> m_PB_DQ_ActivityProgress;
    Ref<Node> m_Btn_GainAllReward, m_EmptyObj;
    /// Whether a daily quest has its reward waiting: Claim all stands grey, and claims nothing, while none has.
    bool m_RewardWaiting = false;
    Ref<InfiniteScrollView> m_ScrollView;
    bool scrollViewSetUp_ = false;
    std::vector<int> listChallengeData;
    std::vector<UI_QuestMgr::QuestContentData> m_DQ_List;
    uint32_t m_DQ_ResetTime = 0;
    bool bCurOpenStatus = false;
};
