#pragma once

#include <vector>

#include "client/pve/UI_QuestMgr.h"
#include "client/ui/widgets/lists/InfiniteItem.h"
#include "platform/scene/Component.h"

class InfiniteScrollView;
class UniversalButton;
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// One quest: its name and description, its progress against its goal, and by its state the claim, go or abort
/// button or the taken mark.
class UI_QuestChallengeContent : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void Setup_MainQuest(const UI_QuestMgr::QuestContentData& row);
    void RefreshContent();
    void OnClickInfo(Ref<Node> tapped);
    void OnClickGetReward();
    void OnClickGo();
    void OnClickAbort();
    const UI_QuestMgr::QuestContentData& Data() const { return currData; }

private:
    void OnCreated() override { FindObjs(); }
    void FindObjs();

    Ref<ui::Label> labelTitle, labelDescription, labelProgress;
    Ref<ui::ProgressBar> progress;
    Ref<Node> objUnComplete, objComplete;
    Ref<UniversalButton> btnGet, btnGo, btnAbort;
    UI_QuestMgr::QuestContentData currData;
};

/// The challenge tab: the main quest in its slot at the top, the other challenge quests below with the ready ones
/// first, and one button that claims every ready reward of the list.
class UI_QuestChallenge : public engine::Component {
public:
    void ShowPage(bool bShow, bool bRefreshData);
    void ShowPage();
    void OnClickTab();
    void OnGainAllReward(Ref<Node> tapped = nullptr);
    bool IsPageShow() const { return bCurOpenStatus; }
    Ref<Node> TutorialStep27_Obj() const;
    Ref<Node> TutorialStep30_Obj() const;

    const std::vector<UI_QuestMgr::QuestContentData>& Listed() const { return listQuest; }
    Ref<UI_QuestChallengeContent> MainQuest() const { return QCC_MainQuestData; }
    bool HasMainQuest() const { return hasMainQuest_; }

private:
    Ref<Node> objRoot;
    std::vector<int> listQuestData;
    std::vector<UI_QuestMgr::QuestContentData> listQuest;
    Ref<UI_QuestChallengeContent> QCC_MainQuestData;
    Ref<Node> m_MainQuestEmptyNotify, objEmptyNotify, labelRefreshTime, m_BtnGainAllReward;
    Ref<InfiniteScrollView> scrollView;
    bool scrollViewSetUp_ = false;
    bool m_HasQuestReward = false;
    bool hasMainQuest_ = false;
    bool bCurOpenStatus = false;
};
