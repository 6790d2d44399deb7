/*
 * Builds the challenge page: one card for the main quest and a scrolling list for the others.
 * ShowPage turns the quest ids from SyspluginQuest into rows, drops the finished ones, routes each
 * to the card or the list, and lets OnClickTab fill the list. The card and the list rows share one
 * class, which paints itself from a row's state. Claims of a single reward go through UI_QuestMgr,
 * while claiming all and aborting send their requests from here.
 */
#include "client/pve/UI_QuestChallenge.h"

#include <algorithm>
#include <any>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "core_api/enums/QuestType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_QuestChallenge);
REGISTER_COMPONENT(UI_QuestChallengeContent);

namespace {

constexpr TextId kMainHeading{205000002}, kListHeading{205000003}, kNoMainQuest{205000009}, kNoQuest{205000010},
    kClaimAll{100006030}, kProgress{100002003}, kCollect{100004005}, kGo{100004003}, kAbort{900086}, kDone{900070},
    kAbortTitle{901024}, kAbortQuestion{900088}, kYes{100004001}, kNo{100004002};
constexpr int kQuestRedPoint = 1;
constexpr std::string_view kRoot = "Panel_Main/Page_Challenge";

void SetFirstLabel(const Ref<Node>& node, TextId text) {
    if (!node) return;
    if (const Ref<ui::Label> label = node->FindInChildren<ui::Label>(true)) label->SetText(Format::GetTextData(text));
}

}  // namespace

// A row

void UI_QuestChallengeContent::FindObjs() {
    // Each member is searched for only while it is empty, so both ways of filling a row can call
    // this first without registering a click twice.
    if (!labelTitle) labelTitle = Find<ui::Label>("Label_Name");
    if (!labelDescription) labelDescription = Find<ui::Label>("Label_Description");
    if (!labelProgress) labelProgress = Find<ui::Label>("Label_Progress");
    if (!progress) progress = Find<ui::ProgressBar>("Progress");
    if (!objUnComplete) {
        objUnComplete = Find("UnComplete");
        if (const Ref<Node> info = objUnComplete ? objUnComplete->Find("Btn_Info") : nullptr) {
            // The tapped node is kept in the callback so that the reward hint can be placed at it.
            ui::Listen(info).click = {this, [this, info] { OnClickInfo(info); }};
        }
    }
    // Sets up one button the first time it is found. It depends on objUnComplete, looked up just
    // above; while that is missing, the button is left for a later call.
    const auto button = [this](Ref<UniversalButton>& field, std::string_view path, ButtonEnum::eStatus look,
                               TextId text, Action<> click) {
        if (field || !objUnComplete) return;
        field = objUnComplete->Find<UniversalButton>(path);
        if (!field) return;
        field->SetUp(look, std::move(click));
        field->ShowText(Format::GetTextData(text));
    };
    button(btnGet, "Btn_Get/UniversalButton", ButtonEnum::YELLOW, kCollect,
           {this, &UI_QuestChallengeContent::OnClickGetReward});
    button(btnGo, "Btn_Go/UniversalButton", ButtonEnum::BLUE, kGo, {this, &UI_QuestChallengeContent::OnClickGo});
    button(btnAbort, "Btn_Abort/UniversalButton", ButtonEnum::RED_S, kAbort,
           {this, &UI_QuestChallengeContent::OnClickAbort});
    if (!objComplete) {
        objComplete = Find("Complete");
        if (objComplete) SetTextAt(objComplete, "Label", Format::GetTextData(kDone));
    }
}

// Entry point for rows of the scrolling list. The base class takes the list and index first,
// because GetEntry is then asked for the row that belongs to them.
void UI_QuestChallengeContent::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    FindObjs();
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    currData = GetEntry<UI_QuestMgr::QuestContentData>();
    RefreshContent();
}

// Entry point for the main quest's card, which is no part of the list and so gets its row
// directly.
void UI_QuestChallengeContent::Setup_MainQuest(const UI_QuestMgr::QuestContentData& row) {
    FindObjs();
    currData = row;
    RefreshContent();
}

void UI_QuestChallengeContent::RefreshContent() {
    const QuestData& data = currData.data;
    if (labelTitle) labelTitle->SetText(UI_QuestMgr::QuestText(data.m_NameID, data));
    if (labelDescription) labelDescription->SetText(UI_QuestMgr::QuestText(data.m_DescriptionID, data));
    // A row without quest info counts as no progress.
    const int count = currData.info ? currData.info->m_Count : 0;
    const int goal = data.m_ConditionValue1;
    // A goal of 0 reads as done rather than dividing by it.
    if (progress)
        progress->SetValue(goal > 0 ? std::min(1.f, static_cast<float>(count) / static_cast<float>(goal)) : 1.f);
    // The count is capped at the goal: 7 of 5 reads as 5 of 5 with a full bar, while 3 of 5 fills
    // the bar to 0.6.
    if (labelProgress) {
        labelProgress->SetText(
            Format::Text(kProgress, Format::ValueFormat(std::min(count, goal)), Format::ValueFormat(goal)));
    }
    // Switches the button's parent, such as "Btn_Get", rather than the button itself, so whatever
    // else sits under that node goes with it.
    const auto show = [](const Ref<UniversalButton>& button, bool shown) {
        if (button && button->GetNode()->Parent()) button->GetNode()->Parent()->SetActive(shown);
    };
    switch (currData.State()) {
        case QuestInfo::STATE_COMPLETE:
            ShowIfPresent(objUnComplete, false);
            ShowIfPresent(objComplete, true);
            break;
        // The reward is ready, so collecting is the only one of the three buttons offered.
        case QuestInfo::STATE_REWARD:
            ShowIfPresent(objUnComplete, true);
            ShowIfPresent(objComplete, false);
            show(btnGet, true);
            show(btnGo, false);
            show(btnAbort, false);
            break;
        case QuestInfo::STATE_COUNTING:
            ShowIfPresent(objUnComplete, true);
            ShowIfPresent(objComplete, false);
            show(btnGet, false);
            // A quest still counting offers one of two buttons: go on tab 0, abort on any other
            // tab.
            show(btnGo, currData.tabIndex == 0);
            show(btnAbort, currData.tabIndex != 0);
            break;
        // Any other state leaves the parts as they were last shown.
        default: break;
    }
}

void UI_QuestChallengeContent::OnClickInfo(Ref<Node> tapped) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!UI_QuestMgr::Instance() || !currData.HasData()) return;
    // The hint is placed at the tapped node, or at the row itself when there is none.
    UI_QuestMgr::ShowRewardHint(currData.data.m_Drop1, tapped ? tapped : GetNode());
}

void UI_QuestChallengeContent::OnClickGetReward() {
    const Ref<UI_QuestMgr> window = UI_QuestMgr::Instance();
    if (!window || !currData.HasData() || !currData.info) return;
    // Asked before the state is looked at, so a tap on a reward that is not ready passes through
    // the delay check as well.
    if (!window->CheckClickRewardDelay(currData.info->m_ID)) return;
    // Only a reward that is ready is asked for.
    if (currData.State() != QuestInfo::STATE_REWARD) return;
    window->QuestReward(currData.info->m_ID);
}

void UI_QuestChallengeContent::OnClickGo() {
    if (FlowMgr::instance) FlowMgr::instance->QuestGotoFunc(currData.data.m_GotoType, currData.data.m_GotoRef);
}

void UI_QuestChallengeContent::OnClickAbort() {
    if (!PopWindowManager::instance || !currData.info) return;
    // The id is copied because the dialog may be answered after this row has been given another
    // quest or is gone. The confirm action holds only this number and no owner.
    const int quest = currData.info->m_ID;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kAbortTitle), {Format::GetTextData(kAbortQuestion)},
        Action<>::Ownerless([quest] { SentOrTold(SyspluginQuest::DeleteQuest(quest)); }), nullptr,
        Format::GetTextData(kYes), Format::GetTextData(kNo));
}

// The page

void UI_QuestChallenge::ShowPage() {
    // Finds the page's parts and writes its fixed texts. Parts already found are kept; without the
    // root nothing else can be found, and the other overload stops there too.
    if (!objRoot) objRoot = Find(kRoot);
    if (!objRoot) return;
    if (!QCC_MainQuestData) {
        if (const Ref<Node> slot = objRoot->Find("Horizontal/MainQuest")) {
            // The slot gets the same component as a list row, added here if the layout does not
            // carry it.
            QCC_MainQuestData = slot->GetOrAddComponent<UI_QuestChallengeContent>();
        }
    }
    if (!m_MainQuestEmptyNotify) {
        m_MainQuestEmptyNotify = objRoot->Find("Horizontal/EmptyObj");
        if (m_MainQuestEmptyNotify) SetTextAt(m_MainQuestEmptyNotify, "Label", Format::GetTextData(kNoMainQuest));
    }
    if (!objEmptyNotify) {
        objEmptyNotify = objRoot->Find("Scrollview/Main/EmptyObj");
        if (objEmptyNotify) SetTextAt(objEmptyNotify, "Label", Format::GetTextData(kNoQuest));
    }
    if (!labelRefreshTime) labelRefreshTime = objRoot->Find("Scrollview/Main/LabelRefreshTime");
    if (!m_BtnGainAllReward) {
        m_BtnGainAllReward = objRoot->Find("Horizontal/Btn_GainAllReward");
        if (m_BtnGainAllReward) {
            SetFirstLabel(m_BtnGainAllReward, kClaimAll);
            ui::Listen(m_BtnGainAllReward).click = {this, [this] { OnGainAllReward(m_BtnGainAllReward); }};
        }
    }
    if (!scrollView) {
        if (const Ref<Node> list = objRoot->Find("Scrollview"))
            scrollView = list->FindInChildren<InfiniteScrollView>(true);
    }
    SetTextAt(objRoot, "Horizontal/Lbl_MainQuest", Format::GetTextData(kMainHeading));
    SetTextAt(objRoot, "Scrollview/Lbl_SubQuest", Format::GetTextData(kListHeading));
}

void UI_QuestChallenge::ShowPage(bool bShow, bool bRefreshData) {
    ShowPage();
    // Recorded even if the root is missing, so it holds what was asked for, not what is on screen.
    bCurOpenStatus = bShow;
    if (!objRoot) return;
    // Hiding stops here and keeps the rows and flags of the last build.
    if (!bShow) return objRoot->SetActive(false);
    objRoot->SetActive(true);
    // Without a refresh the ids of the last fetch are used again, but each row's content is still
    // looked up anew below.
    if (bRefreshData) listQuestData = SyspluginQuest::GetNewHistory();
    // The loop only adds rows and only raises the flags, so all three must be reset or the
    // previous build would show through.
    listQuest.clear();
    m_HasQuestReward = false;
    hasMainQuest_ = false;
    for (const int id : listQuestData) {
        if (id <= 0) continue;
        UI_QuestMgr::QuestContentData row = UI_QuestMgr::ContentOf(id);
        // Skips ids with no quest info or no quest data, and quests of other types. Later code
        // relies on this: OnGainAllReward reads row.info without testing it.
        if (!row.info || !row.HasData() || row.data.m_Type != QuestType::QUEST_MAIN_AND_SUB) continue;
        if (row.State() == QuestInfo::STATE_COMPLETE) continue;
        // Set before the split below, so a ready reward on the main quest lights the claim-all
        // button too.
        if (row.State() == QuestInfo::STATE_REWARD) m_HasQuestReward = true;
        // Group type 0 is the main quest. Should several pass the filters, each overwrites the
        // card and the last one in the list stays.
        if (row.data.m_GroupType == 0) {
            hasMainQuest_ = true;
            if (QCC_MainQuestData) QCC_MainQuestData->Setup_MainQuest(row);
        } else {
            listQuest.push_back(std::move(row));
        }
    }
    // Rows that compare equal keep the order of listQuestData, so they do not change places from
    // one rebuild to the next.
    std::ranges::stable_sort(listQuest, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    UI_QuestMgr::ShowCollectAll(m_BtnGainAllReward, m_HasQuestReward);
    ShowIfPresent(m_MainQuestEmptyNotify, !hasMainQuest_);
    // The card and the empty notice exclude each other. Hiding the card also keeps a main quest
    // from an earlier build out of sight.
    if (QCC_MainQuestData) QCC_MainQuestData->GetNode()->SetActive(hasMainQuest_);
    if (scrollView && !scrollViewSetUp_) {
        // Done once per page object and before OnClickTab hands over any rows.
        scrollView->SetUp(false);
        scrollViewSetUp_ = true;
    }
    OnClickTab();
}

void UI_QuestChallenge::OnClickTab() {
    ShowIfPresent(labelRefreshTime, false);
    ShowIfPresent(objEmptyNotify, listQuest.empty());
    // The rows are copied into std::any, so the list does not depend on listQuest. SetUp of a row
    // must ask GetEntry for the type stored here, QuestContentData.
    if (scrollView) scrollView->GenerateDataList(std::vector<std::any>(listQuest.begin(), listQuest.end()), {}, false);
    SysPluginRedPoint::ClearRedpointByIndex(kQuestRedPoint, -1, -1);
    // Follows the clearing, so the window redraws its marks from the new state.
    if (UI_QuestMgr::Instance()) UI_QuestMgr::Instance()->RefreshRedPoint();
}

void UI_QuestChallenge::OnGainAllReward(Ref<Node>) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const Ref<UI_QuestMgr> window = UI_QuestMgr::Instance();
    // Uses its own key, kAllRewards, where a single claim passes its quest's id.
    if (!window || !window->CheckClickRewardDelay(UI_QuestMgr::kAllRewards)) return;
    if (!m_HasQuestReward || !SysPlugin::instance || !SysPlugin::instance->Quest) return;
    SyspluginQuest& quests = *SysPlugin::instance->Quest;
    // The list is shared through the quest plug-in, so ids from an earlier claim must go first. It
    // is filled before the request is sent, so that it is complete when the answer arrives.
    quests.m_CurCompleteQuestIDList.clear();
    for (const UI_QuestMgr::QuestContentData& row : listQuest) {
        if (row.State() == QuestInfo::STATE_REWARD) quests.m_CurCompleteQuestIDList.push_back(row.info->m_ID);
    }
    // The answer goes to the quest plug-in and not to this page, which may be closed by then.
    SentOrTold(quests.QuestAllReward(QuestType::QUEST_MAIN_AND_SUB,
                                     SyspluginQuest::RewardCallback::Ownerless([](int id, std::span<const int> gained) {
                                         // Tested again, since the plug-in found at the click may
                                         // be gone when the answer arrives.
                                         if (SysPlugin::instance && SysPlugin::instance->Quest)
                                             SysPlugin::instance->Quest->OnRespQuestAllReward(id, gained);
                                     })));
}

Ref<Node> UI_QuestChallenge::TutorialStep27_Obj() const {
    // The full path from this component's own node is used, so the step does not depend on objRoot
    // having been found. Like any lookup it can come back empty.
    return Find("Panel_Main/Page_Challenge/Horizontal/MainQuest/UnComplete/Btn_Get/UniversalButton");
}

Ref<Node> UI_QuestChallenge::TutorialStep30_Obj() const {
    // The close button lies outside kRoot, in the window's title bar.
    return Find("Panel_Main/TitleBg01/Btns/CloseBtn/Btn");
}
