/*
 * Runs the daily quest tab: the day's score with its bar, marks and chests, the open daily quests
 * and the countdown to the reset. ShowPage drives it, setting up the parts through InitObjs and
 * then rebuilding the rows, the claim-all button and the countdown. Marks and chests read their
 * progress afresh from SyspluginQuest in each Setup. A tap on a ready chest sends a request;
 * GetDailyTargetRewardCB, registered while the page is shown, presents the reward and redraws the
 * chests through the static instance.
 */
#include "client/pve/UI_QuestDaily.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/hud/MainUIMgr.h"
#include "client/pve/UI_QuestChallenge.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "core_api/enums/QuestType.h"
#include "platform/base/Checked.h"
#include "platform/base/DateTime.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_QuestDaily);
REGISTER_COMPONENT(UIDQ_ActivityProgressRate);
REGISTER_COMPONENT(UIDQ_RewardBtn);

namespace {

constexpr TextId kResetsIn{100000023};
constexpr TextId kScore{205000005}, kNoQuest{205000007}, kNeedsScore{205000006}, kTaken{100004006},
    kClaimAll{100006030}, kContents{100006022};
constexpr int kFullScore = 100;
constexpr float kTakenAlpha = 0.6f;
constexpr std::string_view kRoot = "Panel_Main/Page_DailyQuest";

// Steps count from 1 in the quest plugin, here and in Taken, while marks, chests and reward rows
// count from 0. The mark at position 0 therefore asks about step 1.
bool Reached(int step) {
    return SyspluginQuest::IsDailyTargetDone(step);
}

bool Taken(int step) {
    return SyspluginQuest::IsDailyTargetReward(static_cast<int8_t>(step));
}

void SetFirstLabel(const Ref<Node>& node, TextId text) {
    if (!node) return;
    if (const Ref<ui::Label> label = node->FindInChildren<ui::Label>(true)) label->SetText(Format::GetTextData(text));
}

}  // namespace

// A score mark

void UIDQ_ActivityProgressRate::Setup(int index) {
    // Part lookups are kept once they succeed, but the threshold and colour are read on every
    // call, so a mark follows a score that has risen since the last showing.
    m_ObjIdx = index;
    if (!m_Bg) m_Bg = GetComponent<ui::Sprite>();
    if (!m_Fg) m_Fg = Find<ui::Sprite>("Sp_APR_FG");
    if (!m_LblProgressRate) m_LblProgressRate = Find<ui::Label>("Lbl_APR");
    m_ObjProgressRate = UI_QuestMgr::GetDailyRewardModulusDataPara(index, 0);
    if (m_LblProgressRate) m_LblProgressRate->SetText(std::to_string(m_ObjProgressRate));
    ShowIfPresent(m_Fg, false);
    SetupStatus(Reached(index + 1) ? Idle : Disable);
}

void UIDQ_ActivityProgressRate::SetupStatus(State state) {
    switch (state) {
        case Disable:
            if (m_Bg) m_Bg->SetColor(Color::Bytes(97, 99, 99, 255));
            if (m_LblProgressRate) m_LblProgressRate->SetColor(Color::White());
            break;
        // Awake is Idle plus the foreground sprite, so it falls through to get the same orange
        // background and black number.
        case Awake: ShowIfPresent(m_Fg, true); [[fallthrough]];
        case Idle:
            if (m_Bg) m_Bg->SetColor(Color::Bytes(255, 186, 0, 255));
            if (m_LblProgressRate) m_LblProgressRate->SetColor(Color::Black());
            break;
    }
}

// A chest

void UIDQ_RewardBtn::Setup(int index) {
    m_BtnIdx = index;
    if (!m_RewardIcon) {
        m_RewardIcon = Find("Texture_DQR");
        // Attached only when the icon is first found, because Setup runs again on each showing and
        // after each chest claim.
        if (m_RewardIcon) ui::Listen(m_RewardIcon).click = {this, [this] { OnClick(m_RewardIcon); }};
    }
    if (!m_Obj_Receiv) m_Obj_Receiv = Find("Receiv");
    if (!m_Lbl_Receiv) {
        m_Lbl_Receiv = Find<ui::Label>("Receiv/Lbl_Receiv");
        if (m_Lbl_Receiv) m_Lbl_Receiv->SetText(Format::GetTextData(kTaken));
    }
    if (!m_Obj_Treasure_Light) m_Obj_Treasure_Light = Find("Treasure_Light");
    const bool taken = Taken(index + 1), reached = Reached(index + 1);
    // An unreached score outranks the taken flag: not reached gives COUNTING whatever taken says,
    // reached and taken gives COMPLETE, reached but not taken gives REWARD. The glow, the taken
    // mark, the dimming and OnClick all follow this one value.
    m_CurBtnState = !reached ? QuestInfo::STATE_COUNTING : taken ? QuestInfo::STATE_COMPLETE : QuestInfo::STATE_REWARD;
    ShowIfPresent(m_Obj_Treasure_Light, m_CurBtnState == QuestInfo::STATE_REWARD);
    ShowIfPresent(m_Obj_Receiv, m_CurBtnState == QuestInfo::STATE_COMPLETE);
    // A chest once taken stands dimmed and grey beside those still to take.
    if (const Ref<ui::Widget> chest = m_RewardIcon ? m_RewardIcon->GetComponent<ui::Widget>() : nullptr) {
        chest->SetGrey(m_CurBtnState == QuestInfo::STATE_COMPLETE);
        chest->SetAlpha(m_CurBtnState == QuestInfo::STATE_COMPLETE ? kTakenAlpha : 1);
    }
}

// Acts on the state stored by the last Setup. Only a waiting reward is claimed; the other two
// states show the contents. The look stays as it is until GetDailyTargetRewardCB redraws the
// chests.
void UIDQ_RewardBtn::OnClick(Ref<Node>) {
    switch (m_CurBtnState) {
        case QuestInfo::STATE_REWARD:
            SentOrTold(SyspluginQuest::DailyTargetReward(static_cast<int8_t>(m_BtnIdx + 1)));
            break;
        case QuestInfo::STATE_COUNTING:
        case QuestInfo::STATE_COMPLETE: ShowRewordInfo(m_CurBtnState); break;
        default: break;
    }
}

void UIDQ_RewardBtn::ShowRewordInfo(int state) {
    // Element 1 of the chest's reward row is its drop group; element 0, used in the heading below,
    // is the score it needs.
    const Maybe<DropGroupData> group =
        SysPluginMall::GetDropGroupData(UI_QuestMgr::GetDailyRewardModulusDataPara(m_BtnIdx, 1));
    if (!group) return;
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(group->m_ID, items, counts, equipment, equipmentCounts);
    const std::string heading = state == QuestInfo::STATE_COMPLETE ? Format::GetTextData(kContents)
                                : state == QuestInfo::STATE_COUNTING
                                    ? Format::Text(kNeedsScore, UI_QuestMgr::GetDailyRewardModulusDataPara(m_BtnIdx, 0))
                                    : std::string{};
    UI_QuestMgr::PopUpItemHint(heading, items, counts, GetNode()->Position());
}

// The page

int UI_QuestDaily::DailyTargetScore() {
    return SyspluginQuest::GetDailyTargetScore();
}

void UI_QuestDaily::InitObjs() {
    if (!objRoot) return;
    if (!m_Lbl_DQ_Activity) m_Lbl_DQ_Activity = objRoot->Find<ui::Label>("Wid_Upper/Lbl_DQ_Activity");
    if (m_Lbl_DQ_Activity)
        m_Lbl_DQ_Activity->SetText(Format::Fill("{0}{1}", Format::GetTextData(kScore), DailyTargetScore()));
    if (!m_Lbl_DQ_RefreshTime) m_Lbl_DQ_RefreshTime = objRoot->Find<ui::Label>("Wid_Upper/Lbl_DQ_RefreshTime");
    // The kept grid reference guards the loop, since InitObjs runs on every showing and would
    // otherwise append the same children again. Child order matters: the first child becomes
    // position 0, and so step 1.
    if (!m_Grid_DQ_Reward_Btn) {
        m_Grid_DQ_Reward_Btn = objRoot->Find("Wid_Upper/Grid_DQ_Reward_Btn");
        if (m_Grid_DQ_Reward_Btn) {
            for (const Ref<Node>& child : m_Grid_DQ_Reward_Btn->Children()) {
                m_UIDQ_RewardBtnsAy.push_back(child->GetOrAddComponent<UIDQ_RewardBtn>());
            }
        }
    }
    if (!m_Grid_DQ_ActivityProgressRate) {
        m_Grid_DQ_ActivityProgressRate = objRoot->Find("Wid_Upper/Grid_DQ_ActivityProgressRate");
        if (m_Grid_DQ_ActivityProgressRate) {
            for (const Ref<Node>& child : m_Grid_DQ_ActivityProgressRate->Children()) {
                m_UIDQ_ActivityProgressRates.push_back(child->GetOrAddComponent<UIDQ_ActivityProgressRate>());
            }
        }
    }
    if (!m_PB_DQ_ActivityProgress)
        m_PB_DQ_ActivityProgress = objRoot->Find<ui::ProgressBar>("Wid_Upper/PB_DQ_ActivityProgress");
    if (!m_Btn_GainAllReward) {
        m_Btn_GainAllReward = objRoot->Find("Wid_Bottom/Btn_GainAllReward");
        if (m_Btn_GainAllReward) {
            SetFirstLabel(m_Btn_GainAllReward, kClaimAll);
            ui::Listen(m_Btn_GainAllReward).click = {this, [this] { OnGainAllReward(m_Btn_GainAllReward); }};
        }
    }
    if (!m_EmptyObj) {
        m_EmptyObj = objRoot->Find("Wid_Bottom/Main/EmptyObj");
        SetFirstLabel(m_EmptyObj, kNoQuest);
    }
    if (!m_ScrollView) m_ScrollView = objRoot->FindInChildren<InfiniteScrollView>(true);
    if (m_ScrollView && !scrollViewSetUp_) {
        m_ScrollView->SetUp(false);
        scrollViewSetUp_ = true;
    }
    for (int i = 0; i < std::ssize(m_UIDQ_ActivityProgressRates); ++i) m_UIDQ_ActivityProgressRates[i]->Setup(i);
    RefreshDQ_RewardBtn();
}

void UI_QuestDaily::RefreshDQ_RewardBtn() {
    for (int i = 0; i < std::ssize(m_UIDQ_RewardBtnsAy); ++i) m_UIDQ_RewardBtnsAy[i]->Setup(i);
}

// With bShow false the page only gives up its callback and hides; its lists stay. With
// bRefreshData false a showing reuses the quest ids fetched last, though each quest's state is
// still read anew through ContentOf.
void UI_QuestDaily::ShowPage(bool bShow, bool bRefreshData) {
    instance = this;
    bCurOpenStatus = bShow;
    // Hiding puts an empty callback in place of the page's own. This comes before the root lookup,
    // so it happens even when the root cannot be found.
    SyspluginQuest::RegistDailyTargetReward(
        bShow ? OnRespNotifyCallBack_Int(CoreCallback<&UI_QuestDaily::GetDailyTargetRewardCB>)
              : OnRespNotifyCallBack_Int{});
    if (!objRoot) objRoot = Find(kRoot);
    if (!objRoot) return;
    if (!bShow) return objRoot->SetActive(false);
    InitObjs();
    // The root has to be active before UpdateRefreshTime is called below, as that method returns
    // early on an inactive one and would leave the old time standing.
    objRoot->SetActive(true);
    m_DQ_ResetTime = SysPlugin::GetResetTime();
    if (bRefreshData) listChallengeData = SyspluginQuest::GetNewChallenge();
    m_DQ_List.clear();
    bool ready = false;
    const int score = DailyTargetScore();
    if (m_PB_DQ_ActivityProgress) {
        // The cast comes before the division, because whole numbers would give 0 for any score
        // from 0 to 99. A score of 45 gives 0.45; 100 and 130 both give 1.
        m_PB_DQ_ActivityProgress->SetValue(score >= kFullScore ? 1.f : static_cast<float>(score) / kFullScore);
    }
    for (const int id : listChallengeData) {
        // ContentOf casts the id to unsigned for its table lookup, so a negative id would become a
        // huge key.
        if (id <= 0) continue;
        UI_QuestMgr::QuestContentData row = UI_QuestMgr::ContentOf(id);
        if (!row.info || !row.HasData() || row.data.m_Type != QuestType::QUEST_DAILY) continue;
        if (row.State() == QuestInfo::STATE_COMPLETE) continue;
        ready = ready || row.State() == QuestInfo::STATE_REWARD;
        m_DQ_List.push_back(std::move(row));
    }
    m_RewardWaiting = ready;
    UI_QuestMgr::ShowCollectAll(m_Btn_GainAllReward, ready);
    // Stable, so rows that compare equal keep the order in which the plugin listed them.
    std::ranges::stable_sort(m_DQ_List, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    ShowIfPresent(m_EmptyObj, m_DQ_List.empty());
    if (m_ScrollView)
        m_ScrollView->GenerateDataList(std::vector<std::any>(m_DQ_List.begin(), m_DQ_List.end()), {}, false);
    UpdateRefreshTime();
    if (UI_QuestMgr::Instance()) UI_QuestMgr::Instance()->RefreshRedPoint();
}

void UI_QuestDaily::OnGainAllReward(Ref<Node>) {
    if (!m_RewardWaiting || !SysPlugin::instance || !SysPlugin::instance->Quest) return;
    // The answer may come after this page is gone, so the handler captures nothing and looks the
    // plugin up again.
    SentOrTold(SysPlugin::instance->Quest->QuestAllReward(
        QuestType::QUEST_DAILY, SyspluginQuest::RewardCallback::Ownerless([](int id, std::span<const int> gained) {
            if (SysPlugin::instance && SysPlugin::instance->Quest)
                SysPlugin::instance->Quest->OnRespQuestAllReward(id, gained);
        })));
}

// Static, so it can run without a live page: the reward window and the red points do not need one.
// Steps outside 1 to kSteps are ignored; step 5 reads reward row 4, while step 0 would read the
// row before the first.
void UI_QuestDaily::GetDailyTargetRewardCB(int step) {
    if (step < 1 || step > kSteps) return;
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(UI_QuestMgr::GetDailyRewardModulusDataPara(step - 1, 1), items, counts,
                                                 equipment, equipmentCounts);
    SoundMgr::SoundPlay(SoundMgr::Reward);
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward) {
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts, true);
    }
    if (instance) instance->RefreshDQ_RewardBtn();
    if (MainUIMgr::instance) MainUIMgr::instance->MissionDone_RefreshCurrent();
    if (UI_QuestMgr::Instance()) UI_QuestMgr::Instance()->RefreshRedPoint();
}

void UI_QuestDaily::UpdateRefreshTime() {
    if (!objRoot || !objRoot->IsActiveInHierarchy() || !m_Lbl_DQ_RefreshTime) return;
    // Against the server's clock as last heard, carried on by the real time since; to the nearest second, halves to
    // the even one.
    const engine::DateTime reset = engine::DateTime::FromUnixSeconds(m_DQ_ResetTime);
    // Negative once the reset time has passed, which the label shows as zero. With 90.6 seconds
    // left it counts 91, with 90.5 it counts 90.
    const double left = (reset - SysPlugin::CurServerDateTime()).TotalSeconds();
    // The countdown says what it counts down to.
    m_Lbl_DQ_RefreshTime->SetText(
        Format::Text(kResetsIn, Format::ConvertToTimeFormat(left <= 0 ? 0 : engine::ToInt(std::nearbyint(left)))));
}

void UI_QuestDaily::OnDestroyed() {
    // Cleared only if it still points here, so destroying an old page cannot drop the reference to
    // a newer one.
    if (instance == this) instance = nullptr;
}
