#pragma once

#include <string_view>
#include <vector>

#include "client/core_bridge/records/QuestContentData.h"
#include "core_api/records/ActivityRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class LeftTabController;
class UITitleBgCtrl;
class UI_QuestChallenge;
class UI_QuestDaily;
namespace ui {
class Panel;
}

/// The quest window: the main and challenge quests on one tab, the daily quests with the day's score chests on the
/// other. The window holds the claim pause that both pages share, which drops a second claim of the same thing at once
/// after the first, and reloads the page that is up whenever the player's quests change; the daily reset closes it.
class UI_QuestMgr : public engine::Component {
public:
    using QuestContentData = ::QuestContentData;

    static constexpr int DQ_FIRST_REWARD_ID = 1791;
    static constexpr int kChallengeTab = 0, kDailyTab = 1;
    static constexpr float kClaimPause = .2f;

    static Ref<UI_QuestMgr> Instance() { return _instance; }
    /// The tab that the next window opens on; back to the challenges when a window closes.
    static inline int m_CurrChallengeIndex = 0;

    /// The player's record and the designer row of a quest.
    static QuestContentData ContentOf(int questID);
    /// Element 0 (the score) or 1 (the drop group) of daily step `step` + 1.
    static int GetDailyRewardModulusDataPara(int step, int element);
    /// The words of a quest's name or description, filled with its condition values.
    static std::string QuestText(int textID, const QuestData& data);
    /// The items of a drop group under a heading, at `at`; nothing when the group holds no item.
    static void ShowRewardHint(int dropGroup, const Ref<Node>& at);
    /// The collect-all button of a page: lit while it has a reward to collect, grey while it has none.
    static void ShowCollectAll(const Ref<Node>& button, bool ready);
    /// The hint of a list of items under a heading: a line for each item that the tables know, with its count.
    static void PopUpItemHint(std::string_view heading, const std::vector<int>& items, const std::vector<int>& counts,
                              Vec3 at);

    void ShowPage();
    void SetSubPage(int page);
    void OnClickChangeTab(int index, int value);
    void RefreshRedPoint();
    void QuestReward(int questID);
    /// What a claim asks for: a quest by its id, or all of a page's rewards at once.
    static constexpr int kAllRewards = 0;
    /// False while a claim of the same `what` was accepted less than a pause ago, a bounce of the finger; else accepts
    /// this one. A claim of another quest just after is the player's own tap, and goes.
    bool CheckClickRewardDelay(int what);
    void CalcClickRewardDelay();
    int GetCurrDepth() const;
    void OnMissionChange();
    static void OnCrossDayNotify();
    void CloseUI();
    void ShowRewardInfo(const std::vector<int>& items, const std::vector<int>& counts);

    Ref<UI_QuestChallenge> Challenge() const { return objChallenge; }
    Ref<UI_QuestDaily> Daily() const { return objDaily; }
    Ref<LeftTabController> Tabs() const { return TabObjLect; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFixedStep() override { CalcClickRewardDelay(); }
    void InitObjs();

    static inline Ref<UI_QuestMgr> _instance;
    Ref<UITitleBgCtrl> m_TitleBg;
    Ref<ui::Panel> panel;
    Ref<LeftTabController> TabObjLect;
    Ref<UI_QuestChallenge> objChallenge;
    Ref<UI_QuestDaily> objDaily;
    float ClickRewardDelay = 0;
    int lastClaimed_ = kAllRewards;
};
