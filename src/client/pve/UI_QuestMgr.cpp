/*
 * Runs the quest window: a title, a tab bar and two pages, challenge and daily, which are
 * components on the window's own node. OnCreated registers the callbacks; ShowPage later finds the
 * parts, creates the pages and opens the current tab. SetSubPage shows one page and hides the
 * other, and OnMissionChange redraws the open one when a quest changes. Static helpers supply row
 * data, quest texts, reward hints and claim requests.
 */
#include "client/pve/UI_QuestMgr.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/pve/UI_QuestChallenge.h"
#include "client/pve/UI_QuestDaily.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintItemObject.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_QuestMgr);

namespace {

constexpr TextId kTitle{205000001}, kDailyTabTitle{205000004}, kDailyReset{205000012}, kManyPoints{100004012},
    kRewardTitle{900076}, kRewardHeading{100006018};
constexpr float kHintWidth = 300;
constexpr int kMostShownCount = 99;

std::string CountText(int count) {
    return count > kMostShownCount ? Format::GetTextData(kManyPoints) : std::to_string(count);
}

}  // namespace

// Rows

UI_QuestMgr::QuestContentData UI_QuestMgr::ContentOf(int questID) {
    return {SyspluginQuest::GetQuestInfo(questID),
            DataTableManager::GetQuestData(static_cast<uint32_t>(questID)).ToQuestData()};
}

// Slot {0} of the text is filled with 0, {1} with the first condition value and {2} with the
// second, so a text must number its slots to match.
std::string UI_QuestMgr::QuestText(int textID, const QuestData& data) {
    return Format::Fill(Format::GetTextData(TextId{textID}), 0, Format::ValueFormat(data.m_ConditionValue1),
                        Format::ValueFormat(data.m_ConditionValue2));
}

int UI_QuestMgr::GetDailyRewardModulusDataPara(int step, int element) {
    // Step counts from 0 here: step 3 reads row DQ_FIRST_REWARD_ID + 3. The daily page takes
    // element 0 as the score needed and element 1 as the drop group.
    return SysPluginData::GetModulusValue(DQ_FIRST_REWARD_ID + step, element);
}

void UI_QuestMgr::ShowRewardHint(int dropGroup, const Ref<Node>& at) {
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, items, counts, equipment, equipmentCounts);
    if (items.empty()) return;
    PopUpItemHint(Format::GetTextData(kRewardHeading), items, counts, at ? at->Position() : Vec3{});
}

// The heading is the first line, followed by one line for each item that has data. If the item
// part cannot be loaded the loop does not start, and the heading pops up alone.
void UI_QuestMgr::PopUpItemHint(std::string_view heading, const std::vector<int>& items, const std::vector<int>& counts,
                                Vec3 at) {
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    std::vector<Ref<Node>> lines{HintLabelItem::Create(heading, kHintWidth)->GetNode()};
    const Ref<Node> source = LoadPart("UI/Common/Hint/Item/HintItemObject");
    for (size_t i = 0; i < items.size() && source; ++i) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(items[i]);
        if (!item) continue;
        const Ref<Node> line = source->Clone();
        const Ref<HintItemObject> object = line->GetOrAddComponent<HintItemObject>();
        object->SetUp();
        object->SetLabelColor(Color::Black());
        // Items and counts are matched by index. With three items and two counts, the third line
        // gets 0.
        object->SetItemData(*item, i < counts.size() ? counts[i] : 0);
        lines.push_back(line);
    }
    PopWindowManager::instance->hintWindow->PopUp(at, lines, ui::Pivot::Left, true);
}

// The window

void UI_QuestMgr::OnCreated() {
    _instance = this;
    // The tabs and pages are set up by the first showing, once the scene's parts have all been made.
    if (SysPlugin::instance && SysPlugin::instance->Quest) {
        // The handler is bound to this object, so OnDestroyed must remove it with the same object
        // and method; otherwise a quest change could call into a destroyed window.
        SysPlugin::instance->Quest->RegistMissionStateChangeNotify({this, &UI_QuestMgr::OnMissionChange});
    }
    SyspluginQuest::RegistDailyTargetUpdate(CoreCallback<&UI_QuestMgr::OnCrossDayNotify>);
    UIManager::Instance().AddUI(GetNode(), {this, &UI_QuestMgr::CloseUI}, false);
}

void UI_QuestMgr::OnDestroyed() {
    TouchBase::SwitchZoomAndCamMove(true);
    m_CurrChallengeIndex = kChallengeTab;
    if (SysPlugin::instance && SysPlugin::instance->Quest) {
        SysPlugin::instance->Quest->RemoveMissionStateChangeNotify({this, &UI_QuestMgr::OnMissionChange});
    }
    SyspluginQuest::RegistDailyTargetUpdate({});
    UIManager::Instance().RemoveUI(GetNode(), false);
    if (_instance == this) _instance = nullptr;
}

// Runs on every showing, so the lookups and handlers are guarded to be set once. The two pages
// need no guard, as GetOrAddComponent returns the existing component on later calls.
void UI_QuestMgr::InitObjs() {
    if (!m_TitleBg) {
        m_TitleBg = Find<UITitleBgCtrl>("Panel_Main/TitleBg01");
        if (m_TitleBg) m_TitleBg->SetUp(Format::GetTextData(kTitle), nullptr, {this, &UI_QuestMgr::CloseUI});
    }
    if (!panel) panel = Find<ui::Panel>("Panel_Main");
    if (!TabObjLect) {
        TabObjLect = Find<LeftTabController>("Panel_Main/TabLeft");
        if (TabObjLect) {
            TabObjLect->SetUp({Format::GetTextData(kTitle), Format::GetTextData(kDailyTabTitle)},
                              {"Icon_Tab_QuestMission", "Icon_Tab_QuestDaily"}, kChallengeTab);
            TabObjLect->RegisterOnClickPage({this, &UI_QuestMgr::OnClickChangeTab});
        }
    }
    objChallenge = GetNode()->GetOrAddComponent<UI_QuestChallenge>();
    objDaily = GetNode()->GetOrAddComponent<UI_QuestDaily>();
}

// InitObjs must come first, since SetSubPage uses the page references without a check. SetSubPage
// is called directly, so a page opens even when no tab bar was found.
void UI_QuestMgr::ShowPage() {
    InitObjs();
    if (TabObjLect) TabObjLect->SetStartIndex(m_CurrChallengeIndex);
    SetSubPage(m_CurrChallengeIndex);
    RefreshRedPoint();
}

// Only the page being shown fetches its data again. An index that is neither tab leaves both pages
// as they are.
void UI_QuestMgr::SetSubPage(int page) {
    if (page == kChallengeTab) {
        objChallenge->ShowPage(true, true);
        objDaily->ShowPage(false, false);
    } else if (page == kDailyTab) {
        objChallenge->ShowPage(false, false);
        objDaily->ShowPage(true, true);
    }
}

void UI_QuestMgr::OnClickChangeTab(int index, int) {
    SetSubPage(index);
}

void UI_QuestMgr::RefreshRedPoint() {
    if (!TabObjLect) return;
    const int challenges = MainUIMgr::instance ? MainUIMgr::instance->CompleteQuestNums() : 0;
    const int daily = MainUIMgr::instance ? MainUIMgr::instance->CompleteDQ_Nums() : 0;
    TabObjLect->SetHint(kChallengeTab, challenges > 0, CountText(challenges));
    TabObjLect->SetHint(kDailyTab, daily > 0, CountText(daily));
}

void UI_QuestMgr::QuestReward(int questID) {
    if (!SysPlugin::instance || !SysPlugin::instance->Quest) return;
    SentOrTold(SysPlugin::instance->Quest->QuestReward(
        questID, SyspluginQuest::RewardCallback::Ownerless([](int id, std::span<const int> gained) {
            if (SysPlugin::instance && SysPlugin::instance->Quest)
                SysPlugin::instance->Quest->OnRespQuestReward(id, gained);
        })));
}

// Changes only the look. The button still takes taps when grey, so the daily page tests
// m_RewardWaiting before it claims.
void UI_QuestMgr::ShowCollectAll(const Ref<Node>& button, bool ready) {
    if (!button) return;
    if (const auto look = button->GetComponent<ui::Sprite>()) look->SetSprite(ready ? "btn_yellow" : "btn_gray");
}

// Stops a repeated tap on one reward: the same id is refused until the pause has run out, and a
// refusal does not restart it. A different id passes at once and starts its own pause. After 7 is
// claimed, a second 7 is refused but 8 is accepted.
bool UI_QuestMgr::CheckClickRewardDelay(int what) {
    if (ClickRewardDelay > 0 && what == lastClaimed_) return false;
    ClickRewardDelay = kClaimPause;
    lastClaimed_ = what;
    return true;
}

// Takes off one fixed step per call, so the pause keeps its length only if this runs once per
// fixed step. It may end slightly below zero, which counts as run out.
void UI_QuestMgr::CalcClickRewardDelay() {
    if (ClickRewardDelay > 0) ClickRewardDelay -= engine::Time::kFixedStep;
}

int UI_QuestMgr::GetCurrDepth() const {
    return panel ? panel->Depth() : 0;
}

void UI_QuestMgr::OnMissionChange() {
    // Both page references are empty until the first showing, and a quest can change before then,
    // hence the checks.
    if (objChallenge && objChallenge->IsPageShow()) {
        objChallenge->ShowPage(true, true);
    } else if (objDaily) {
        objDaily->ShowPage(true, true);
    }
}

// Static, so the notice appears even when no window exists; only the closing needs one.
void UI_QuestMgr::OnCrossDayNotify() {
    Msg::Show(kDailyReset);
    if (_instance) _instance->CloseUI();
}

void UI_QuestMgr::CloseUI() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene(true);
}

void UI_QuestMgr::ShowRewardInfo(const std::vector<int>& items, const std::vector<int>& counts) {
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward) {
        // The last argument names a text for the prize line; the window shows none.
        PopWindowManager::instance->ui_GetReward->ShowPage(items, counts, Format::GetTextData(kRewardTitle), false, "",
                                                           0);
    }
}
